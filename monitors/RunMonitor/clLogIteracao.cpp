/*
 * Stores the iterations of a run and fills three grids with the chosen one. A move of the scale
 * goes through LerEscala and SetIteracaoAtual to ExibirIteracao, which fills the information and
 * points grids and then has the statistics computed from the cells of the points grid. The columns
 * come from the events when the first iteration is added or a log is read, so the events must be
 * assigned before that. AnalisarColuna leaves its figures in the shared member Estatistica, which
 * the grid and the workbook export both read.
 */
#include "monitors/RunMonitor/clLogIteracao.h"

#include "framework/RttiRegistro.h"
#include "framework/Rounding.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "framework/tpEscala.h"
#include "monitors/RunMonitor/clTabelaLog.h"
#include "platform/Colors.h"

namespace RunMonitor {

namespace {

constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr int kBarraEstatistica = 24;
constexpr const char* kColunaViavel = "Viável";
// The order is the row order of the statistics grid: AtualizarEstatisticas writes the maximum to
// row 0, the minimum to 1, the mean to 2 and the deviation to 3.
constexpr const char* kRotulosEstatistica[] = {"Máximo", "Mínimo", "Média", "Desvio Padrão"};

}  // namespace

TClass TLogIteracao::ClassInfo() {
  using C = TLogIteracao;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TLogIteracao")
                                     .Publicar("OnGetFirstItemInColuna", &C::fOnGetFirstItemInColuna)
                                     .Publicar("OnGetColunas", &C::fOnGetColunas)
                                     .Publicar("OnGetColunasByTipo", &C::fOnGetColunasByTipo)
                                     .Montar();
  return &info;
}

TLogIteracao::TLogIteracao(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  using namespace tpGridSheet;
  fOnCoresModificadas = [this] { SetCorFundo(platform::clWhite); };
  // Set before the controls exist, which is why Layout tests for them.
  fOnTamanhoModificado = [this] { Layout(); };
  fOnTravarConteudo = [this](bool pValor) {
    BarraAbas->DllBarraAbas->setTravado(pValor);
    Escala().setTravado(pValor);
  };

  tbInformacoes = std::make_unique<TGridSheetDll>(Janela(), 0, 0, 0, 0);
  TintGridSheet& info = Informacoes();
  info.setColunaID(false);
  info.setAutoSelecionarItemInserido(false);
  info.setExibirLinhasVerticais(false);
  info.setExibirLinhaZero(false);
  info.setPermiteCopiarItem(false);
  info.setPermiteRedimensionarColunas(false);
  info.setBordas(false);
  AdicionarColunasMensagem(info);

  tpPontos = std::make_unique<TGridSheetDll>(Janela(), 0, 0, 0, 0);
  Pontos().setBordas(false);

  tpStats = std::make_unique<TGridSheetDll>(Janela(), 0, 0, 0, 0);
  Stats().setPermiteRankear(false);
  Stats().setPermiteOcultar(false);
  Stats().setBordas(false);

  SetupStats = new TBar(Janela(), 0, 0, 0, 0);
  // Tied to the event after the selection because AnalisarColuna asks the bar which filters are
  // on, and must find the new state.
  SetupStats->fOnAfterSelecionarItem = [this](const std::string&, const std::string&) { AtualizarEstatisticas(); };
  SetupStats->AdicionarSetupDLL(kArquivoBarras, kBarraEstatistica);
  // Both filters can be switched off again, and with multiple selection below they can be on
  // together.
  SetupStats->PermitirDesselecionar("StatsInfFiltro", true);
  SetupStats->PermitirDesselecionar("StatsInviavelFiltro", true);
  SetupStats->SetPermitirSelecao(true);
  SetupStats->SetMultiplicidade(true);
  SetupStats->SetBordas(false);

  BarraAbas = std::make_unique<TBarraAbasDll>(Janela(), 0, 0, 0, 0);
  TintBarraAbas& abas = *BarraAbas->DllBarraAbas;
  abas.setBordas(false);
  abas.setCorFundo(platform::clSilver);
  abas.setCorBarra(platform::clWhite);
  abas.setCorAbaSelecionada(platform::clSilver);
  abas.setCorAbaDesselecionada(platform::clWhite);
  abas.setCorBordaInterna(platform::clGray);
  abas.setCorBordaExterna(platform::clGray);
  abas.setEstiloAbas(eAbasSuperior);
  // The tabs receive the address of each grid's interface pointer, so the TGridSheetDll objects
  // must stay alive until LimparAbas has run.
  abas.AdicionarAba("Informacoes", "Informações", &tbInformacoes->DllGridSheet, caControleDll);
  abas.AdicionarAba("Pontos", "Pontos", &tpPontos->DllGridSheet, caControleDll);
  abas.AdicionarAba("Estatistica", "Estatística", &tpStats->DllGridSheet, caControleDll);
  abas.AdicionarBarraControle("Estatistica", SetupStats, true);
  abas.SelecionarAba("Informacoes");

  ScrollIteracao = std::make_unique<TGlobalEditDll>(Janela(), 0, 0, 200, 20);
  TintGlobalEdit& escala = Escala();
  escala.setTipo(tpeEscala);
  escala.setValorTexto(fEscala);
  // Assigned after the starting value, so the empty scale never names an iteration.
  escala.fOnModificado = [this](const std::string&) { LerEscala(); };
  escala.setHintStyle(hstOnlyOverMark);
  escala.setCorBordaIluminado(0x00D77800);
  escala.setCorBordaIluminadoFocused(0x00D77800);
  escala.Mostrar();

  Layout();
  Mostrar();
}

// The tabs are emptied first, because they refer to the grids and to SetupStats, which are freed
// next; the tab control itself goes last.
TLogIteracao::~TLogIteracao() {
  BeforeDestruction();
  if (BarraAbas) BarraAbas->DllBarraAbas->LimparAbas();
  ScrollIteracao.reset();
  tbInformacoes.reset();
  tpPontos.reset();
  tpStats.reset();
  delete SetupStats;
  SetupStats = nullptr;
  BarraAbas.reset();
}

void TLogIteracao::Layout() {
  if (!BarraAbas || !ScrollIteracao) return;
  const int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  Escala().Posiciona(x + 20, y + 20, w - 40, 24);
  // With y = 0 and h = 500 the scale takes 20 to 44, and the tabs start at 64 with a height of
  // 436.
  BarraAbas->DllBarraAbas->Posiciona(x, y + 64, w, h - (y + 64));
}

void TLogIteracao::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Informacoes().SetaIdioma(nIdioma);
  Pontos().SetaIdioma(nIdioma);
}

TVetorStr TLogIteracao::PerguntarPrimeiroItem(const std::string& pIDColuna, const std::string& pValor) {
  return fOnGetFirstItemInColuna ? fOnGetFirstItemInColuna(pIDColuna, pValor) : TVetorStr();
}

// Asks the events for two column sets: all the columns for the points grid, and the numeric ones
// for the statistics grid. Each grid gets a text column of its own in front, so the results
// columns start at index 1.
void TLogIteracao::ConfigurarColunas() {
  using namespace tpGridSheet;
  TMegaValue leitor("tpGridSheet.TColuna");
  TArrayColuna todas;
  leitor.ImportarArray(todas, fOnGetColunas ? fOnGetColunas() : TVetorStr());
  Pontos().LimparConteudo();
  Pontos().AdicionarColuna("Descricao", "Descrição", alCentro, false, false, tpTab_Texto, 2);
  Pontos().AdicionarColuna(todas);
  // Must follow the order in which the columns were added above, since the workbook export finds a
  // cell by its index in this list. With results columns "ID" and "Custo" the list is "Descricao",
  // "ID", "Custo", and "Custo" is cell 2 of a points row.
  IDsPontos = TVetorStr{"Descricao"};
  for (const TColuna& c : todas) IDsPontos.Append(c.ID);

  TArrayColuna numericas;
  leitor.ImportarArray(numericas, fOnGetColunasByTipo ? fOnGetColunasByTipo(tpTab_Numero) : TVetorStr());
  Colunas = numericas;
  Stats().LimparConteudo();
  Stats().AdicionarColuna("Parametro", "Parâmetro", alCentro, false, false, tpTab_Texto, 2);
  Stats().AdicionarColuna(Colunas);
}

void TLogIteracao::AdicionarIteracao(const TDadosIteracao& pDadosIteracao) {
  AdicionarDadosIteracao(DadosIteracao, pDadosIteracao);
  TEscala escala = SetEscalaMinimo(fEscala, 1);
  // Each added iteration raises the maximum by one: with two stored the maximum is 2, and the
  // third makes it 3.
  escala = SetEscalaMaximo(escala, RoundToInt(GetEscalaMaximo(escala)) + 1);
  // The new iteration is already stored at this point, so a length of 1 means it is the first.
  if (DadosIteracao.Length() == 1) {
    ConfigurarColunas();
    escala = SetEscalaValor(escala, 1);
    fIteracaoAtual = 0;
    // Called directly, because SetIteracaoAtual returns without showing anything when the index is
    // already 0.
    ExibirIteracao(0);
  }
  fEscala = escala;
  Escala().setValorTexto(escala);
}

void TLogIteracao::AdicionarMensagem(const TMatrizStr& pValor) { Informacoes().AdicionarItens(pValor); }

void TLogIteracao::LerEscala() {
  // The scale counts from 1 and the stored iterations from 0: a scale value of 3 selects index 2.
  SetIteracaoAtual(RoundToInt(GetEscalaValor(Escala().getValorTexto())) - 1);
}

// The index is stored without a range test; ExibirIteracao ignores one outside the iterations, and
// code that indexes DadosIteracao with fIteracaoAtual must test it first.
void TLogIteracao::SetIteracaoAtual(int pValor) {
  if (pValor == fIteracaoAtual) return;
  fIteracaoAtual = pValor;
  ExibirIteracao(pValor);
}

// The caller must pass a k within the stored iterations. The number of labels decides the number
// of rows; a label without a matching ID asks for the empty ID, so rows and labels stay in step.
TMatrizStr TLogIteracao::LinhasPontos(int k) {
  const TDadosIteracao& dados = DadosIteracao[k];
  TMatrizStr linhas;
  linhas.SetLength(dados.PontosLabel.Length());
  for (int i = 0; i < dados.PontosLabel.Length(); ++i) {
    const std::string id = i < dados.PontosID.Length() ? dados.PontosID[i] : std::string();
    TVetorStr linha{dados.PontosLabel[i]};
    linha.AppendAll(PerguntarPrimeiroItem("ID", id));
    linhas[i] = linha;
  }
  return linhas;
}

void TLogIteracao::ExibirIteracao(int pnIteracao) {
  if (pnIteracao < 0 || pnIteracao >= DadosIteracao.Length()) return;
  Informacoes().AtualizarItens(DadosIteracao[pnIteracao].Informacoes);
  // The points must be in their grid before the statistics are computed, since
  // AtualizarEstatisticas reads the columns back from it.
  Pontos().AtualizarItens(LinhasPontos(pnIteracao));
  AtualizarEstatisticas();
}

void TLogIteracao::AtualizarEstatisticas() {
  Stats().setEditando(true);
  TMatrizStr rotulos;
  for (const char* r : kRotulosEstatistica) rotulos.Append(TVetorStr{r});
  // Replaces the rows with four that hold only a label, so that rows 0 to 3 exist for the SetCell
  // calls below and no figure of the previous iteration remains.
  Stats().AtualizarItens(rotulos);
  // Without this column the vector is empty, and AnalisarColuna then passes on no feasibility at
  // all instead of marking every point infeasible.
  const TVetorStr viavel = Pontos().ExisteColuna(kColunaViavel) ? Pontos().GetItensColuna(kColunaViavel) : TVetorStr();
  for (const tpGridSheet::TColuna& c : Colunas) {
    if (c.Tipo != tpGridSheet::tpTab_Numero || !Pontos().ExisteColuna(c.ID) || !Stats().ExisteColuna(c.ID)) continue;
    AnalisarColuna(Pontos().GetItensColuna(c.ID), viavel);
    Stats().SetCell(0, c.ID, FloatToTexto(Estatistica.Maximo));
    Stats().SetCell(1, c.ID, FloatToTexto(Estatistica.Minimo));
    Stats().SetCell(2, c.ID, FloatToTexto(Estatistica.Media));
    Stats().SetCell(3, c.ID, FloatToTexto(Estatistica.Desvio));
  }
  Stats().setEditando(false);
}

void TLogIteracao::AnalisarColuna(const TVetorStr& pCelulas, const TVetorStr& pViavel) {
  TVetor valores;
  TVetorBool viabilidade;
  for (int i = 0; i < pCelulas.Length(); ++i) {
    // A cell that holds no number has no value to count: a point without a results row (its cells
    // are empty) or a design whose result is not a number ("NAN"). The number text reads either
    // as 0, which moved the minimum or maximum, the mean and the deviation.
    const double valor = TextoToFloat(pCelulas[i]);
    // A written "0" is a number and is kept; the value is tested first, so only cells that read as
    // 0 need the check of their text.
    if (valor == 0 && !IsNumero(pCelulas[i])) continue;
    valores.Append(valor);
    // Appended only for cells that were kept, so that both vectors have the same indexes. With
    // cells "5", "", "7" and the points feasible, infeasible, feasible, the values are 5 and 7 and
    // the feasibilities true and true. A point past the end of pViavel counts as infeasible.
    if (pViavel.Length() > 0) viabilidade.Append(i < pViavel.Length() && TextoToBool(pViavel[i]));
  }
  // The result overwrites that of the previous column, so callers copy the four figures before
  // they analyse the next one.
  Estatistica.Analisar(valores, SetupStats->IsFerramentaSelecionada("StatsInfFiltro"),
                       SetupStats->IsFerramentaSelecionada("StatsInviavelFiltro"), viabilidade);
}

TVetorStr TLogIteracao::ExportarConteudo() {
  TVetorStr linhas;
  VetorDadosIteracaoToVetorStr(linhas, DadosIteracao);
  return linhas;
}

void TLogIteracao::ImportarConteudo(const TVetorStr& pDados) {
  // Read into a local first, so that a text without iterations does not touch the stored ones.
  TVetorDadosIteracao lidos;
  VetorStrToVetorDadosIteracao(lidos, pDados);
  if (lidos.Length() == 0) return;
  DadosIteracao = lidos;
  ConfigurarColunas();
  // Value 1, minimum 1, the iteration count as maximum, step 1: five iterations give "1;1;5;1".
  // The data and columns are set before this text reaches the scale, whose change handler may show
  // an iteration.
  fEscala = "1;1;" + FloatToTexto(DadosIteracao.Length()) + ";1";
  Escala().setValorTexto(fEscala);
  fIteracaoAtual = 0;
  ExibirIteracao(0);
}

void TLogIteracao::setDelayUpdateTela(int pValor) {
  Informacoes().setDelayUpdateTela(pValor);
  Pontos().setDelayUpdateTela(pValor);
  Stats().setDelayUpdateTela(pValor);
}

}  // namespace RunMonitor
