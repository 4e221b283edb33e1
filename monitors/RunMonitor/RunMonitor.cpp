// RunMonitor ("Objetos\RunMonitor.dll"): the run monitor behind the contract
// TintProgressStation, one TProgressStation per object. Preparar hands the client's four events
// to the station; the contract's operations go to the station's operations of the same names.
// RunMonitor registers no tool. No error leaves an operation: a failure while feeding the log
// is swallowed so the run goes on (the tables report their own problems to the user).
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "monitors/RunMonitor/clProgressStation.h"
#include "monitors/contracts/intProgressStation.h"

namespace RunMonitor {

namespace {

template <class F>
void Protegido(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

class TCustomDLLProgressStation : public TintProgressStation {
  ORV_CLASSE(TCustomDLLProgressStation)
  using TintProgressStation::Iniciar;

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    ProgressStation = new TProgressStation(pParente, pLeft, pTop, pLargura, pAltura);
    AdicionarControleGeral(&ProgressStation, caControle);
  }

  void Preparar() override {
    if (ProgressStation) CopiarEventos(*this, *ProgressStation);
  }

  void Finalizar() override {
    delete ProgressStation;
    ProgressStation = nullptr;
    FecharControleGeral();
  }

  TVetorStr ProcessaComando(const TMatrizStr& pComando) override {
    TVetorStr r;
    Protegido([&] { r = ProgressStation->ProcessaComando(pComando); });
    return r;
  }
  void AdicionarMensagemLog(const std::string& pValor) override {
    Protegido([&] { ProgressStation->AdicionarMensagemLog(pValor); });
  }
  void AdicionarIteracao(const TDadosIteracao& pDadosIteracao) override {
    Protegido([&] { ProgressStation->AdicionarIteracao(pDadosIteracao); });
  }
  void RemoverCamposGraficos() override {
    Protegido([&] { ProgressStation->RemoverCamposGraficos(); });
  }
  void AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                  const TVetorInt& pCores) override {
    Protegido([&] { ProgressStation->AdicionarGraficoAvaliacoes(pIDs, pDescricao, pValores, pCores); });
  }
  void AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                   const TVetorInt& pCores) override {
    Protegido([&] { ProgressStation->AdicionarGraficoViabilidade(pIDs, pDescricao, pValores, pCores); });
  }
  TVetorStr ExportarTaskJournal() override {
    TVetorStr r;
    Protegido([&] { r = ProgressStation->ExportarTaskJournal(); });
    return r;
  }
  void ImportarTaskJournal(TVetorStr pDados) override {
    Protegido([&] { ProgressStation->ImportarTaskJournal(std::move(pDados)); });
  }
  void SelecionarItem(const std::string& pIDItem) override {
    Protegido([&] { ProgressStation->SelecionarItem(pIDItem); });
  }
  void setDelayUpdateTela(int pValor) override {
    Protegido([&] { ProgressStation->setDelayUpdateTela(pValor); });
  }

  // The station, for the gui tests' pictures and checks (reached through ControleAtual).
  TProgressStation* ProgressStation = nullptr;
};

TClass TCustomDLLProgressStation::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLProgressStation, TintProgressStation>("TCustomDLLProgressStation").Montar();
  return &info;
}

}  // namespace RunMonitor

ORV_DLLFUNC(RunMonitor::TCustomDLLProgressStation)
