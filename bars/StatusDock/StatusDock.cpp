// The lower bar plug-in: one TLowerBand behind the contract TintLowerBand. Every operation is
// passed to the bar unchanged; Preparar hands the events that the client assigned on this object
// to the bar's events of the same names (events assigned later do not reach the bar).
#include "bars/StatusDock/clLowerBand.h"
#include "bars/contracts/intLowerBand.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace StatusDock {

// Wraps one TLowerBand in the plug-in's contract class: the five-argument Iniciar creates the bar,
// Preparar connects the events, the operations forward to it and Finalizar destroys it. The
// forwarding calls use LowerBand without testing it, so they are valid only between that Iniciar
// and Finalizar. The class adds no state of its own beyond this pointer.
class TCustomDLLLowerBand : public TintLowerBand {
  ORV_CLASSE(TCustomDLLLowerBand)
  using TintLowerBand::Iniciar;
  using S = const std::string&;

  // The contract's clients never call these; they do nothing rather than fail.
  void Padrao() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  // This overload builds the bar; the TSetupItem overload above leaves LowerBand null. The general
  // control is opened first, with the same parent and rectangle as the bar.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    LowerBand = new TLowerBand(pParente, pLeft, pTop, pLargura, pAltura);
    // Receives the address of the member, not the bar itself, so the call depends on where this
    // object keeps its pointer.
    AdicionarControleGeral(&LowerBand, caControle);
  }

  void Preparar() override { CopiarEventos(*this, *LowerBand); }

  void Finalizar() override {
    delete LowerBand;
    // Cleared before the general control is closed, so a read through the address given in Iniciar
    // finds null and not a deleted bar. A repeated delete would then do nothing.
    LowerBand = nullptr;
    FecharControleGeral();
  }

  void ConfiguracaoPadrao() override { LowerBand->ConfiguracaoPadrao(); }
  void AdicionarCampoIdioma() override { LowerBand->AdicionarCampoIdioma(); }
  void AdicionarCampoTexto() override { LowerBand->AdicionarCampoTexto(); }
  void AdicionarBarraAbas() override { LowerBand->AdicionarBarraAbas(); }
  void AdicionarBarraProgresso() override { LowerBand->AdicionarBarraProgresso(); }
  void AdicionarCampoModificado() override { LowerBand->AdicionarCampoModificado(); }
  void AdicionarCampoProtegido() override { LowerBand->AdicionarCampoProtegido(); }
  void AdicionarCampoInternet() override { LowerBand->AdicionarCampoInternet(); }
  void AdicionarCampoMemoria() override { LowerBand->AdicionarCampoMemoria(); }
  void DeSelecionar() override { LowerBand->DeSelecionar(); }
  void SelecionarAbaCentral(S pIDAba) override { LowerBand->SelecionarAbaCentral(pIDAba); }
  void HabilitarResultados() override { LowerBand->HabilitarResultados(); }
  void DesabilitarResultados() override { LowerBand->DesabilitarResultados(); }
  void ProcessoIniciado(bool pIsResume) override { LowerBand->ProcessoIniciado(pIsResume); }
  void ProcessoFinalizado(bool pUserStop) override { LowerBand->ProcessoFinalizado(pUserStop); }
  void ProjetoModificado() override { LowerBand->ProjetoModificado(); }
  // The one forwarded operation with a result: the caller gets the bar's answer as it is.
  bool InterromperOtimizacao() override { return LowerBand->InterromperOtimizacao(); }
  void ProjetoInterrompido() override { LowerBand->ProjetoInterrompido(); }
  void CriarInterfaceProblema() override { LowerBand->CriarInterfaceProblema(); }
  void DestruirInterfaceProblema() override { LowerBand->DestruirInterfaceProblema(); }
  void ExibirAviso(S pID) override { LowerBand->ExibirAviso(pID); }
  void AtualizaStatus(S pID, bool pValor) override { LowerBand->AtualizaStatus(pID, pValor); }
  void AtualizaStatusTexto(S pTexto) override { LowerBand->AtualizaStatusTexto(pTexto); }
  void AtualizaStatusInternet(bool pStatus) override { LowerBand->AtualizaStatusInternet(pStatus); }
  void AtualizaProgresso(double Valor, platform::TColor Cor, int Regiao) override {
    LowerBand->AtualizaProgresso(Valor, Cor, Regiao);
  }
  void AtualizaConsumoMemoria() override { LowerBand->AtualizaConsumoMemoria(); }

 private:
  TLowerBand* LowerBand = nullptr;
};

TClass TCustomDLLLowerBand::ClassInfo() {
  // Built on the first call and kept from then on, so the returned address stays valid.
  static const TClassInfo info = rtti::Classe<TCustomDLLLowerBand, TintLowerBand>("TCustomDLLLowerBand").Montar();
  return &info;
}

}  // namespace StatusDock

ORV_DLLFUNC(StatusDock::TCustomDLLLowerBand)
