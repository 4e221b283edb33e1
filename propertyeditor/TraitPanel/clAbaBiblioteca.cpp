#include "propertyeditor/TraitPanel/clAbaBiblioteca.h"

#include <exception>
#include <functional>
#include <utility>

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleGeral.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Alerts.h"
#include "platform/Paths.h"

namespace TraitPanel {

namespace {

// Runs one call into the element's library and tells whether it returned. A failure is shown to
// the user instead of going on into the panel and its host; a failed load has already been
// reported by its loader, so it is not shown twice. The caller then keeps its neutral answer.
bool NaBiblioteca(const std::function<void()>& pChamada) {
  try {
    pChamada();
    return true;
  } catch (const EDllLoadError&) {
    return false;
  } catch (const std::exception& e) {
    platform::ShowMessage(e.what());
    return false;
  }
}

}  // namespace

TClass TGridEspecial::ClassInfo() {
  using C = TGridEspecial;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TGridEspecial")
                                     .Publicar("OnPropriedadeModificada", &C::fOnPropriedadeModificada)
                                     .Publicar("OnExisteErro", &C::fOnExisteErro)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnBloquearInteracaoUser", &C::fOnBloquearInteracaoUser)
                                     .Publicar("Dll", &C::Dll)
                                     .Montar();
  return &info;
}

TGridEspecial::TGridEspecial(const std::string& pID, platform::TWinControl* pParente, int pLeft, int pTop,
                             int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { Reposicionar(); };
  fOnCoresModificadas = [this] { RepassarCores(); };
  ID = pID;
  SetMargem(0);
  Mostrar();
}

TGridEspecial::~TGridEspecial() {
  BeforeDestruction();
  Descarregar();
}

// The loader's own release, with the object's Finalizar guarded: it runs inside the loader's
// destructor, where a failure would end the program. The object is finalised and freed here,
// in the loader's order, so the loader only frees the library.
void TGridEspecial::Descarregar() {
  if (!Dll) return;
  if (TClasseBaseDLL* objeto = std::exchange(Dll->DllBase, nullptr)) {
    NaBiblioteca([objeto] { objeto->Finalizar(); });
    delete objeto;
  }
  delete std::exchange(Dll, nullptr);
}

std::string TGridEspecial::CaminhoDll(int nItem, const TSetupGlobal& pDados) {
  const TSetupItem item = pDados.GetItem(nItem);
  return platform::ProgramFolder() + item.GetPropriedadeValorItem("FolderDLL", 0) + "\\" +
         item.GetPropriedadeValorItem("NomeDLL", 0);
}

TControleGeral* TGridEspecial::Editor() const { return Dll ? Dll->ControleGeral() : nullptr; }

void TGridEspecial::AdicionarAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  if (Dll) return;  // one editor per tab
  if (!NaBiblioteca([&] { Dll = new TBaseDLL(CaminhoDll(nItem, pDados)); })) return;  // the tab stays empty
  TClasseBaseDLL& objeto = *Dll->DllBase;
  objeto.fOnExisteErro = [this](bool pValor) {
    if (fOnExisteErro) fOnExisteErro(ID, pValor);
  };
  objeto.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
  objeto.fOnBloquearInteracaoUser = [this](bool pValor) {
    if (fOnBloquearInteracaoUser) fOnBloquearInteracaoUser(pValor);
  };
  // An editor that failed half-way is not kept: the library goes and the tab stays empty.
  if (!NaBiblioteca([&] { objeto.EditarPropriedadeEspecial(nItem, nPropriedade, pDados, Janela()); })) {
    Descarregar();
    return;
  }
  // Sizes and colours follow through the tab's events, once its holder places and colours it.
  if (TControleGeral* editor = Editor()) NaBiblioteca([editor] { editor->Mostrar(); });
}

void TGridEspecial::UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  if (Dll) NaBiblioteca([&] { Dll->DllBase->UpdatePropriedadeEspecial(nItem, nPropriedade, pDados); });
}

void TGridEspecial::AdicionarPropriedades(const TSetupItem&) { Reposicionar(); }

TVetorStr TGridEspecial::GetResultadoAbaEspecial(const std::string& pIDAba) {
  TVetorStr copia;
  if (Dll) NaBiblioteca([&] { CopiarVetorStr(copia, Dll->DllBase->GetResultadoAbaEspecial(pIDAba)); });
  return copia;
}

TCuboStr TGridEspecial::GetResultadoScript(const std::string& pIDAba) {
  TCuboStr copia;
  if (Dll) NaBiblioteca([&] { CopiarCuboStr(copia, Dll->DllBase->GetResultadoScript(pIDAba)); });
  return copia;
}

void TGridEspecial::Reposicionar() {
  if (TControleGeral* editor = Editor())
    NaBiblioteca([&] { editor->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil()); });
}

// The editor's border is drawn in the tab's background colour.
void TGridEspecial::RepassarCores() {
  if (TControleGeral* editor = Editor()) NaBiblioteca([&] {
      editor->setCorFundo(CorFundo());
      editor->setCorBorda(CorFundo());
    });
}

}  // namespace TraitPanel
