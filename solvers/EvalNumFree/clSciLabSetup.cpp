/*
 * Connects the test window's verify event to one pass over a temporary model object, which lives
 * only for the length of that test and writes its messages to the window's log.
 */
#include "solvers/EvalNumFree/clSciLabSetup.h"

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"

namespace EvalNumFree {

TClass TSciLabSetup::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TSciLabSetup, TJanelaTeste>("TSciLabSetup").Montar();
  return &info;
}

TSciLabSetup::TSciLabSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TJanelaTeste(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnVerificar = [this] { Testar(); };
}

// Called here, while SciLab and the rest of this class still exist; in the base destructor they
// would already be gone.
TSciLabSetup::~TSciLabSetup() { BeforeDestruction(); }

void TSciLabSetup::Testar() {
  platform::Screen->SetCursor(platform::crHourGlass);
  LimparLog();
  const bool interna = Setup.GetPropriedadeBinarioItem("EvalNumFree", "DllInterna", 0);
  const std::string externa = Setup.GetPropriedadeValorItem("EvalNumFree", "DllExterna", 0);
  EscreverLog(interna ? "Iniciando teste com Dll interna ..." : "Iniciando teste com Dll externa (" + externa + ") ...");
  SciLab = std::make_unique<TObjetoSciLab>();
  // Connected before DefinirExecutavel, so that messages from preparing the library also reach the
  // window.
  SciLab->fOnAtualizarLog = [this](const std::string& pTexto) { EscreverLog(pTexto); };
  SciLab->DefinirExecutavel(interna, externa, false);
  ConcluirVerificacao(SciLab->Verificar());
  SciLab.reset();
  platform::Screen->SetCursor(platform::crDefault);
}

}  // namespace EvalNumFree
