/*
 * Connects the window's verify event to a round trip through the MATLAB automation server. Testar
 * creates a TObjetoMatLab for the one test, sends its log to the window and passes the result of
 * Verificar on.
 */
#include "solvers/EvalNumPro/clOMatLabOleSetup.h"

#include <memory>

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"
#include "solvers/EvalNumPro/clObjetoMatLab.h"

namespace EvalNumPro {

TClass TOMatLabOleSetup::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TOMatLabOleSetup, TJanelaTeste>("TOMatLabOleSetup").Montar();
  return &info;
}

TOMatLabOleSetup::TOMatLabOleSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TJanelaTeste(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnVerificar = [this] { Testar(); };
}

TOMatLabOleSetup::~TOMatLabOleSetup() { BeforeDestruction(); }

void TOMatLabOleSetup::Testar() {
  platform::Screen->SetCursor(platform::crHourGlass);
  LimparLog();
  EscreverLog("Iniciando teste com solver MatLab ...");
  auto matLab = std::make_unique<TObjetoMatLab>();
  matLab->fOnAtualizarLog = [this](const std::string& pTexto) { EscreverLog(pTexto); };
  // No script and blank input lines are enough: Verificar sets its own input line, X1 into X, and
  // Analisar skips an empty script path.
  matLab->Iniciar("", TVetorStr{""}, TVetorStr{""}, true);
  // Verificar ends with its own Finalizar, so no closing callback is passed here.
  ConcluirVerificacao(matLab->Verificar());
  matLab.reset();
  platform::Screen->SetCursor(platform::crDefault);
}

}  // namespace EvalNumPro
