/*
 * Loads the class of a chart plug-in from the path the setup item gives, creates and starts its
 * object, and holds it until the destructor finishes and frees it. If Criar never succeeded,
 * DllGrafico is still null and destruction has nothing to do.
 */
#include "monitors/chartloader/inGrafico.h"

#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/unitCarregarDll.h"

namespace inGrafico {

TClass TGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGrafico, TClasseInsideDLL>("TGrafico").Montar();
  return &info;
}

TGrafico::TGrafico(platform::TWinControl* pParente, const TSetupItem& pSetup) { Criar(pParente, pSetup); }

void TGrafico::Criar(platform::TWinControl* pParente, const TSetupItem& pSetup) {
  const std::string caminho =
      pSetup.GetPropriedadeValorItem("FolderDLL", 0) + "\\" + pSetup.GetPropriedadeValorItem("NomeDLL", 0);
  TClass classe = CarregarClasseDll(*this, caminho, TDllGrafico::ClassInfo());
  // The smart pointer owns the object until DllGrafico holds it, so a failed cast or an exception
  // from Padrao or Iniciar frees the object and leaves DllGrafico as it was.
  std::unique_ptr<TObject> objeto(classe->Create());
  auto* grafico = dynamic_cast<TDllGrafico*>(objeto.get());
  if (grafico == nullptr) throw EDllLoadError(caminho);
  grafico->Padrao();
  grafico->Iniciar(pParente, pSetup);
  DllGrafico = grafico;
  objeto.release();
}

TGrafico::~TGrafico() {
  if (DllGrafico == nullptr) return;
  try {
    DllGrafico->Finalizar();
  } catch (...) {
    // A chart that fails while finishing is freed all the same: a destructor must not throw.
  }
  delete DllGrafico;
  DllGrafico = nullptr;
}

}  // namespace inGrafico
