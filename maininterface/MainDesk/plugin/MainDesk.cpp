// The main interface plug-in "Objetos\MainDesk.dll": the study desk behind the contract
// TintInterface. The plug-in object holds no logic of its own: Iniciar builds the study desk in
// the host's window, Preparar hands the host's event handlers to it (matched by name, so the host
// assigns them before Preparar), and every operation of the contract is passed on to it.
// Outside Iniciar .. Finalizar there is no desk, and every operation does nothing and answers
// empty (GetTotalItensHistorico -1, as without a results area).
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "maininterface/MainDesk/clStudyDesk.h"
#include "maininterface/intInterface.h"

namespace MainDesk {

class TCustomDLLInterface : public TintInterface {
  ORV_CLASSE(TCustomDLLInterface)
  using S = const std::string&;
  using TintInterface::Iniciar;

  TStudyDesk* StudyDesk = nullptr;  // owned; exists from Iniciar to Finalizar

  // A host that frees the object without Finalizar still frees the desk.
  ~TCustomDLLInterface() override { delete StudyDesk; }

  // 16: the desk in pParente at that rectangle; the operations of TControleGeral act on it.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    StudyDesk = new TStudyDesk(pParente, pLeft, pTop, pLargura, pAltura);
    AdicionarControleGeral(&StudyDesk, caControle);
  }
  // 1: every "On" property that the desk publishes too gets the host's handler.
  void Preparar() override {
    if (StudyDesk) CopiarEventos(*this, *StudyDesk);
  }
  // 3: the desk closes the project as it goes.
  void Finalizar() override {
    delete StudyDesk;
    StudyDesk = nullptr;
    FecharControleGeral();
  }

  TSetupGlobal GetDadosControles() override { return StudyDesk ? StudyDesk->GetDadosControles() : TSetupGlobal(); }
  void NovoArquivoProblema() override {
    if (StudyDesk) StudyDesk->NovoProjeto();
  }
  void AbrirProjeto(S pArquivo) override {
    if (StudyDesk) StudyDesk->AbrirProjeto(pArquivo);
  }
  void SalvarProjeto(S pArquivo) override {
    if (StudyDesk) StudyDesk->SalvarProjeto(pArquivo, false);
  }
  void ExecutarProjeto() override {
    if (StudyDesk) StudyDesk->ExecutarProjeto();
  }
  void ProjetoInterrompido() override {
    if (StudyDesk) StudyDesk->ProjetoInterrompido();
  }
  void ConstruirFluxograma() override {
    if (StudyDesk) StudyDesk->ConstruirFluxograma();
  }
  void ImportarProjeto(TVetorStr pDados) override {
    if (StudyDesk) StudyDesk->ImportarProjeto(std::move(pDados));
  }
  TVetorStr ExportarProjeto() override { return StudyDesk ? StudyDesk->ExportarProjeto() : TVetorStr(); }
  TVetorStr ProcessaComando(const TMatrizStr& pComando) override {
    return StudyDesk ? StudyDesk->ProcessaComando(pComando) : TVetorStr();
  }
  bool CanEncerrarPrograma() override { return !StudyDesk || StudyDesk->CanEncerrarPrograma(); }
  // 28 and 29 stay abstract.
  void LoteAnalisesFinalizado(S pID, const TVetorSolucaoItem& pSolucao) override {
    if (StudyDesk) StudyDesk->LoteAnalisesFinalizado(pID, pSolucao);
  }
  void AnaliseNovaRealizada(S pID, const TSolucaoItem& pSolucoes) override {
    if (StudyDesk) StudyDesk->AnaliseNovaRealizada(pID, pSolucoes);
  }
  // The plug-in's own string table, read as the desk reads it (with or without a desk).
  std::string inTraducao(int n) override { return TStudyDesk::inTraducao(n); }
  void ExibirAviso(S pID) override {
    if (StudyDesk) StudyDesk->ExibirAviso(pID);
  }
  void AtualizaStatus(S pID, bool pValor) override {
    if (StudyDesk) StudyDesk->AtualizaStatus(pID, pValor);
  }
  void AtualizaStatusTexto(S pTexto) override {
    if (StudyDesk) StudyDesk->AtualizaStatusTexto(pTexto);
  }
  void AtualizaStatusInternet(bool pStatus) override {
    if (StudyDesk) StudyDesk->AtualizaStatusInternet(pStatus);
  }
  void AtualizaProgresso(double Valor, platform::TColor Cor, int Regiao) override {
    if (StudyDesk) StudyDesk->AtualizaProgresso(Valor, Cor, Regiao);
  }
  void AtualizaConsumoMemoria() override {
    if (StudyDesk) StudyDesk->AtualizaConsumoMemoria();
  }
  void DoeDone(S pIDAba, const TVetorSolucaoItem& pSolucao) override {
    if (StudyDesk) StudyDesk->DoeDone(pIDAba, pSolucao);
  }
  void Loggar(S pIDAba, S pValor) override {
    if (StudyDesk) StudyDesk->Loggar(pIDAba, pValor);
  }
  void LogAdicionarIteracao(S pIDAba, const TDadosIteracao& pDadosIteracao) override {
    if (StudyDesk) StudyDesk->LogAdicionarIteracao(pIDAba, pDadosIteracao);
  }
  void LogAdicionarGraficoAvaliacoes(S pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                     const TVetor& pValores, const TVetorInt& pCores) override {
    if (StudyDesk) StudyDesk->LogAdicionarGraficoAvaliacoes(pIDAba, pIDs, pDescricao, pValores, pCores);
  }
  void LogAdicionarGraficoViabilidade(S pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                      const TVetor& pValores, const TVetorInt& pCores) override {
    if (StudyDesk) StudyDesk->LogAdicionarGraficoViabilidade(pIDAba, pIDs, pDescricao, pValores, pCores);
  }
  void PlotarGrafico(S pIDAba, S pIDSerie, const TVetorSolucaoItem& pSolucoes) override {
    if (StudyDesk) StudyDesk->PlotarGrafico(pIDAba, pIDSerie, pSolucoes);
  }
  void AdicionarItemHistorico(S pIDAba, const TVetorSolucaoItem& pSolucoes) override {
    if (StudyDesk) StudyDesk->AdicionarItemHistorico(pIDAba, pSolucoes);
  }
  void AtualizarItemHistorico(S pIDAba, const TVetorInt& pSolucoesAtuais, const TVetorInt& pSolucoesIniciais) override {
    if (StudyDesk) StudyDesk->AtualizarItemHistorico(pIDAba, pSolucoesAtuais, pSolucoesIniciais);
  }
  int GetTotalItensHistorico(S pIDAba) override { return StudyDesk ? StudyDesk->GetTotalItensHistorico(pIDAba) : -1; }
  void setRecoverySaveFilename(S pValor) override {
    if (StudyDesk) StudyDesk->setRecoverySaveFilename(pValor);
  }
};

TClass TCustomDLLInterface::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLInterface, TintInterface>("TCustomDLLInterface").Montar();
  return &info;
}

}  // namespace MainDesk

ORV_DLLFUNC(MainDesk::TCustomDLLInterface)
