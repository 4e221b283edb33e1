/*
 * Lays out a run's global log: a message table that fills the area, and a chart panel that joins
 * it beside a movable split once evaluation data arrives or an import brings charts. A mosaic
 * places both controls, and fCamposGraficos records whether the panel is currently in it. Messages
 * and commands go to the table and chart data to the panel, while export and import carry the two
 * contents as separate named blocks.
 */
#include "monitors/RunMonitor/clLogGlobal.h"

#include "framework/RttiRegistro.h"
#include "framework/clFileVetorStr.h"
#include "platform/Colors.h"

namespace RunMonitor {

namespace {

constexpr const char* kCampoTabela = "tbGlobal";
constexpr const char* kCampoGraficos = "grAvaliacoes";
constexpr const char* kSplit = "V1";
constexpr double kPosicaoSplit = 0.8;

}  // namespace

TClass TLogGlobal::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TLogGlobal, TControleBase>("TLogGlobal").Montar();
  return &info;
}

TLogGlobal::TLogGlobal(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // The handler is installed before the mosaic is created, so a resize that comes too early must
  // find the null pointer and do nothing.
  fOnTamanhoModificado = [this] {
    if (Mosaico) Mosaicos().Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnTravarConteudo = [this](bool pValor) { Mosaicos().setTravado(pValor); };

  TabelaLogGlobal = new TTabelaLog(Janela(), 0, 0, 0, 0);
  TabelaLogGlobal->SetBordas(false);
  TabelaLogGlobal->SetCorBordaDireita(platform::clGray);

  Mosaico = std::make_unique<TMosaicoDll>(Janela(), pLeft, pTop, pLargura, pAltura);
  Mosaicos().setBordas(false);
  // The mosaic receives the address of the member pointer, not the control itself, so the field
  // must be cleared before that variable goes away.
  Mosaicos().AdicionarCampo(kCampoTabela, &TabelaLogGlobal, caControle, "", "", "", "");
  Mosaicos().Mostrar();

  // Created here but not added to the mosaic, so the panel can take data and be exported before
  // ExibirCamposGraficos gives it a place.
  LogGraficos = new TLogGraficos(Janela(), 0, 0, 0, 0);
  Mosaicos().Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  Mostrar();
}

TLogGlobal::~TLogGlobal() {
  BeforeDestruction();
  // The mosaic holds both controls by their variables: it forgets them before they go.
  if (Mosaico) Mosaicos().LimparCampos();
  delete LogGraficos;
  LogGraficos = nullptr;
  delete TabelaLogGlobal;
  TabelaLogGlobal = nullptr;
  Mosaico.reset();
}

void TLogGlobal::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Mosaicos().SetaIdioma(nIdioma);
}

TVetorStr TLogGlobal::ProcessaComando(const TMatrizStr& pComando) {
  // The lengths are tested first, so an empty command or an empty first row gets the empty answer
  // instead of an out-of-range read.
  if (pComando.Length() > 0 && pComando[0].Length() > 0 && pComando[0][0] == "GetLogGlobal")
    return TabelaLogGlobal->ExportarConteudo();
  return {};
}

void TLogGlobal::AdicionarMensagemLog(const std::string& pValor) { TabelaLogGlobal->AdicionarMensagem(pValor); }

// Repeated calls return at once, which lets each new set of evaluations call it freely. The split
// is added before the two fields that name it as an edge.
void TLogGlobal::ExibirCamposGraficos() {
  if (fCamposGraficos) return;
  fCamposGraficos = true;
  Mosaicos().setEditando(true);
  TabelaLogGlobal->SetMargemDireita(1);
  LogGraficos->SetBordas(false);
  LogGraficos->SetBordaEsquerda(true);
  LogGraficos->SetCorBorda(platform::clGray);
  Mosaicos().AdicionarSplitV(kSplit, kPosicaoSplit, sbMovel);
  Mosaicos().AdicionarCampo(kCampoGraficos, &LogGraficos, caControle, kSplit, "", "", "");
  Mosaicos().PosicionarCampo(kCampoTabela, "", kSplit, "", "");
  Mosaicos().setEditando(false);
}

// Undoes ExibirCamposGraficos: the chart field leaves before the split it leans on, then the table
// is released from that split. The panel is only hidden, not deleted, so later calls can still use
// it.
void TLogGlobal::RemoverCamposGraficos() {
  if (!fCamposGraficos) return;
  fCamposGraficos = false;
  Mosaicos().setEditando(true);
  TabelaLogGlobal->SetMargemDireita(0);
  Mosaicos().RemoverCampo(kCampoGraficos);
  Mosaicos().RemoverSplit(kSplit);
  Mosaicos().PosicionarCampo(kCampoTabela, "", "", "", "");
  Mosaicos().setEditando(false);
  LogGraficos->Ocultar();
}

void TLogGlobal::AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                            const TVetor& pValores, const TVetorInt& pCores) {
  ExibirCamposGraficos();
  LogGraficos->AdicionarGraficoAvaliacoes(pIDs, pDescricao, pValores, pCores);
}

void TLogGlobal::AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                             const TVetor& pValores, const TVetorInt& pCores) {
  // Unlike the evaluations, this leaves the layout alone: feasibility data sent first goes to a
  // panel that is not yet in the mosaic.
  LogGraficos->AdicionarGraficoViabilidade(pIDs, pDescricao, pValores, pCores);
}

TVetorStr TLogGlobal::ExportarConteudo() {
  TVetorStr linhas = CriarBloco("Mensagens", TabelaLogGlobal->ExportarConteudo());
  linhas.AppendAll(CriarBloco("Graficos", LogGraficos->ExportarConteudo()));
  return linhas;
}

bool TLogGlobal::ImportarConteudo(TVetorStr pDados) {
  // The pies' few lines are taken first, so that the messages (a line per design of a long run)
  // can be moved out of a list given over rather than copied.
  const bool graficos = ExisteBloco("Graficos", pDados);
  // Must be read before the next line, which moves pDados away.
  const TVetorStr linhasGraficos = graficos ? GetConteudoBloco("Graficos", pDados) : TVetorStr();
  const TVetorStr mensagens = GetConteudoBloco("Mensagens", std::move(pDados));
  // An empty table keeps its columns: a missing block reads as a log without messages, and so
  // does a block the table refuses (it would keep the rows it had).
  const bool lidas = mensagens.Length() == 0 || TabelaLogGlobal->ImportarConteudo(mensagens);
  // With no messages, lidas is true and the table is emptied; with a refused block, lidas is false
  // and the old rows go too.
  if (!lidas || mensagens.Length() == 0) TabelaLogGlobal->RemoverItens();
  if (graficos) {
    ExibirCamposGraficos();
    LogGraficos->ImportarConteudo(linhasGraficos);
  }
  // The result speaks for the messages only: charts are imported even when the table refused its
  // block.
  return lidas;
}

TVetorStr TLogGlobal::ExportarLogGlobalAsTexto() { return TabelaLogGlobal->ExportarLogGlobalAsTexto(); }

void TLogGlobal::setDelayUpdateTela(int pValor) { TabelaLogGlobal->setDelayUpdateTela(pValor); }

}  // namespace RunMonitor
