// TResultados: construction, the run start and end, and the calls passed on to the result
// station (clResultadosGraficos.cpp: the charts).
#include "maininterface/MainDesk/clResultados.h"

#include <algorithm>

#include "framework/RttiRegistro.h"
#include "framework/unitStrings.h"
#include "platform/Colors.h"

namespace MainDesk {

namespace {

// The station's lines as a list of the caller's own: a list the station made for the call (no
// other handle to it) is already one; a shared one is copied. A run's history or log is over a
// million lines, and the copy of a list made for the call doubled the save's work.
TVetorStr CopiaPropria(TVetorStr pLinhas) {
  // The parameter is itself one handle, so a count of 1 means nobody else holds the list.
  // TInterfaceCentral::ExportarProblema moves the lines out of what it receives, so a list the
  // station still holds must not be returned as it is.
  if (pLinhas.RefCount() > 1) CopiarVetorStr(pLinhas, pLinhas);
  return pLinhas;
}

}  // namespace

// The class record is built on the first call and kept in a static, so the returned address stays
// valid and is the same on each call.
TClass TResultados::ClassInfo() {
  using C = TResultados;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TResultados")
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnAtualizarSetupGrafico", &C::fOnAtualizarSetupGrafico)
                                     .Publicar("OnGetIndexParametro", &C::fOnGetIndexParametro)
                                     .Publicar("OnGetDescricaoParametro", &C::fOnGetDescricaoParametro)
                                     .Publicar("OnGetSerieFiltrada", &C::fOnGetSerieFiltrada)
                                     .Montar();
  return &info;
}

// The number is zero-based and joined without a space: 0 gives "Disciplina0", which must stay
// equal to kAbaPrimeira.
std::string AbaDisciplina(int nDisc) { return "Disciplina" + std::to_string(nDisc); }

// The three handlers set first reach the station through OutcomeBay, which is still null at that
// point. Nothing that raises them may run before the station is created below.
TResultados::TResultados(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { Estacao().Posiciona(0, 0, Largura(), Altura()); };
  fOnBeforeMostrar = [this] { Estacao().Mostrar(); };
  fOnTravarConteudo = [this](bool v) { Estacao().SetTravado(v); };

  // The station starts with an empty rectangle; the size handler above is what stretches it over
  // the whole area.
  OutcomeBay = std::make_unique<TOutcomeBayDll>(Janela(), 0, 0, 0, 0);
  TintOutcomeBay& estacao = Estacao();
  // This runs opposite to fOnTravarConteudo: here the station asks for the area to be locked,
  // there the area's lock is carried to the station.
  estacao.fOnTravarInterface = [this](bool v) { SetTravado(v); };
  RepassarEvento(estacao.fOnAtualizarProgresso, fOnAtualizarProgresso);
  RepassarEvento(estacao.fOnAtualizarStatus, fOnAtualizarStatus);
  estacao.fOnModificarGrafico = [this](const std::string& pIDAba, const std::string& pIDGrafico,
                                       const TSetupData& pSetupData) { ModificarGrafico(pIDAba, pIDGrafico, pSetupData); };
  RepassarEvento(estacao.fOnEditarEspecial, fOnEditarEspecial);
  estacao.SetCorFundo(platform::clSilver);
  estacao.SetCorBorda(0xC0C0C0);
  estacao.ConfiguraVisual(0xF2F2F0, 0xC0C0C0, 0xF2F2F0, 0x808080);
  estacao.ConfiguraAbaAtiva(0xFFFFFF, 0xC0C0C0);
  estacao.Mostrar();
  Mostrar();
}

// The order matters: LimparConteudo still calls the station, so the station can be released only
// after it.
TResultados::~TResultados() {
  BeforeDestruction();
  LimparConteudo();
  OutcomeBay.reset();
}

// Looks in the area's own list and not in the station, so asking about an unknown tab raises no
// warning box. The match is exact, letter case included.
bool TResultados::ExisteAba(const std::string& pIDAba) const {
  return std::find(Abas.begin(), Abas.end(), pIDAba) != Abas.end();
}

// The editors close first because the options they edit lie in records owned by Grafico, which the
// next step frees. With Abas empty, the questions about history and results answer -1 and False
// until PrepararOtimizacao runs again.
void TResultados::LimparConteudo() {
  Estacao().OcultarJanelaEdicao();
  Grafico.clear();
  Abas.clear();
  Estacao().LimparConteudo();
}

bool TResultados::CanEncerrarPrograma() {
  Estacao().OcultarJanelaEdicao();
  return true;
}

void TResultados::SelecionarItem(const std::string& pIDAba, const std::string& pIDItem) {
  Estacao().SelecionarItem(pIDAba, pIDItem);
}

// The tab is made before its charts, which are registered on it. Chart IDs restart in each
// discipline: with nDisc 1 and two chart items, the tab "Disciplina1" gets "G0" and "G1", the same
// IDs as in "Disciplina0".
void TResultados::PrepararOtimizacao(const TDisciplina& pDisciplina, int nDisc) {
  const std::string aba = AbaDisciplina(nDisc);
  Estacao().AdicionarItem(aba, "Disciplina " + std::to_string(nDisc));
  // Preparing the same discipline again must not list its tab twice.
  if (!ExisteAba(aba)) Abas.push_back(aba);
  for (int i = 0; i < pDisciplina.Grafico.GetTotalItens(); ++i)
    AdicionarGrafico(aba, IDGrafico(i), pDisciplina.Grafico.GetItem(i));
  Estacao().SelecionarItem(aba, "Historico");
}

// A run that is not analytic leaves the charts' settings as they are.
void TResultados::ProcessoIniciado(bool pIsAnalitico) {
  Estacao().ProcessoIniciado(pIsAnalitico);
  if (pIsAnalitico) AjustarGraficosParaExecucao(1500, false);
}

// Restores fixed values, no delay and highlighting on, whatever kind of run ended. After
// LimparConteudo, as in TInterfaceCentral::DesabilitarResultados, there are no charts left and
// only the station is told.
void TResultados::ProcessoFinalizado() {
  Estacao().ProcessoFinalizado();
  AjustarGraficosParaExecucao(0, true);
}

// Each chart in turn takes both settings, the delay first.
void TResultados::AjustarGraficosParaExecucao(int pAtrasoMs, bool pDestacarDadosMouse) {
  for (const auto& carregador : Grafico) {
    // Dereferenced without a test, which relies on Grafico holding loaded charts only.
    TDllGrafico& grafico = *carregador.Carregador->DllGrafico;
    // The value goes by address, and that address is the parameter's own, valid only until this
    // method returns.
    grafico.Acao(TVetorStr(), stDelayUpdateTela, &pAtrasoMs);
    grafico.Acao(TVetorStr(), stDestacarDadosMouse, &pDestacarDadosMouse);
  }
}

void TResultados::DeSelecionar() { Estacao().OcultarJanelaEdicao(); }

// Every station command names its tab second in row 0.
TVetorStr TResultados::ProcessaComando(const TMatrizStr& pComando) {
  // The tests run left to right, so the sizes are checked before the cell is read. A row
  // "GetLogGlobal", "Disciplina0" gives an empty answer until that tab is prepared, then goes to
  // the station.
  if (pComando.Length() == 0 || pComando[0].Length() < 2 || !ExisteAba(pComando[0][1])) return {};
  return Estacao().ProcessaComando(pComando);
}

void TResultados::DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao) {
  Estacao().DoeDone(pIDAba, pSolucao);
  SubstituirGraficoDados(pIDAba, "AnaliseNova", pSolucao);
}

// The station's blocks, copied so that the caller's text shares nothing with the station.
TVetorStr TResultados::ExportarLogs() { return CopiaPropria(Estacao().ExportarTaskJournal()); }
// Taken by value and moved on, so a caller that moves its block in hands over a long log without
// copying its lines.
void TResultados::ImportarLog(TVetorStr pDados) { Estacao().ImportarTaskJournal(std::move(pDados)); }

// This and the other forwarding calls that add or change something do not check the tab, so it
// must have been prepared first.
void TResultados::AdicionarLog(const std::string& pIDAba, const std::string& pIDLog, const std::string& pTexto) {
  Estacao().AdicionarLog(pIDAba, pIDLog, pTexto);
}
void TResultados::Log_AdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo,
                                        const std::string& pValor) {
  Estacao().AdicionarMensagem(pIDAba, pCodigo, pValor);
}
void TResultados::Log_AdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao) {
  Estacao().AdicionarIteracao(pIDAba, pDadosIteracao);
}
void TResultados::Log_AdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs,
                                                 const TVetorStr& pDescricao, const TVetor& pValores,
                                                 const TVetorInt& pCores) {
  Estacao().AdicionarGraficoAvaliacoes(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TResultados::Log_AdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                                  const TVetorStr& pDescricao, const TVetor& pValores,
                                                  const TVetorInt& pCores) {
  Estacao().AdicionarGraficoViabilidade(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TResultados::AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes) {
  Estacao().AdicionarItemHistorico(pIDAba, pSolucoes);
}
void TResultados::AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                                         const TVetorInt& pSolucoesIniciais) {
  Estacao().AtualizarItemHistorico(pIDAba, pSolucoesAtuais, pSolucoesIniciais);
}
// -1 tells a tab that was not prepared from one whose history is empty.
int TResultados::GetTotalItensHistorico(const std::string& pIDAba) {
  return ExisteAba(pIDAba) ? Estacao().GetTotalItensHistorico(pIDAba) : -1;
}
bool TResultados::ExisteResultados(const std::string& pIDAba) {
  return ExisteAba(pIDAba) && Estacao().ExisteResultados(pIDAba);
}
TVetorStr TResultados::ExportarHistoricos() { return CopiaPropria(Estacao().ExportarHistoricos()); }
void TResultados::ImportarHistorico(TVetorStr pDados) { Estacao().ImportarHistorico(std::move(pDados)); }

// The central area turns this on for the first tab when a run starts and off when it ends.
void TResultados::Historico_SetAutoScrollItemInserido(const std::string& pIDAba, bool pValor) {
  Estacao().SetAutoScrollItemInserido(pIDAba, pValor);
}
// The column "ID", for example, is added with pOcultavel and pFiltravel both False and precision
// 0. A column has to be added before the two calls below name it.
void TResultados::Historico_AdicionarColuna(const std::string& pIDAba, const std::string& pIDColuna,
                                            const std::string& pTexto, TAlinhamento pAlinhamento, bool pOcultavel,
                                            bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao) {
  Estacao().AdicionarColunaHistorico(pIDAba, pIDColuna, pTexto, pAlinhamento, pOcultavel, pFiltravel, pTipo, pPrecisao);
}
void TResultados::Historico_SetColunaVisivel(const std::string& pIDAba, const std::string& pIDColuna, bool pValor) {
  Estacao().SetColunaVisivel(pIDAba, pIDColuna, pValor);
}
void TResultados::Historico_SetColunaSecundaria(const std::string& pIDAba, const std::string& pIDColuna, bool pValor) {
  Estacao().SetColunaSecundaria(pIDAba, pIDColuna, pValor);
}

}  // namespace MainDesk
