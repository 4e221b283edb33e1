/*
 * Ties the test window's check to one start, check and finish of a TObjetoAnsys that lives only
 * for that check and writes into the window's log.
 */
#include "solvers/EvalStructural/clAnsysSetup.h"

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"
#include "solvers/EvalStructural/clObjetoAnsys.h"

namespace EvalStructural {

TClass TAnsysSetup::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TAnsysSetup, TJanelaTeste>("TAnsysSetup").Montar();
  return &info;
}

TAnsysSetup::TAnsysSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TJanelaTeste(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnVerificar = [this] { Testar(); };
}

TAnsysSetup::~TAnsysSetup() { BeforeDestruction(); }

void TAnsysSetup::Testar() {
  platform::Screen->SetCursor(platform::crHourGlass);
  LimparLog();
  EscreverLog("Iniciando teste com solver Ansys ...");
  TObjetoAnsys ansys;
  ansys.fOnAtualizarLog = [this](const std::string& pTexto) { EscreverLog(pTexto); };
  // The input lists can stay blank because Verificar runs its own macro and does not go through
  // ColocarEntradas.
  ansys.Iniciar(Setup.GetPropriedadeValorItem("EvalStructural", "Executavel", 0), TVetorStr{""}, TVetorStr{""},
                Setup.GetPropriedadeValorItem("EvalStructural", "ExibirLog", 0) == "Sim", true);
  // Verificar runs before ConcluirVerificacao is entered. The closure refers to the local object,
  // so it is valid only until Testar returns.
  ConcluirVerificacao(ansys.Verificar(), [&ansys](bool pLogarSucesso) { ansys.Finalizar(pLogarSucesso); });
  platform::Screen->SetCursor(platform::crDefault);
}

}  // namespace EvalStructural
