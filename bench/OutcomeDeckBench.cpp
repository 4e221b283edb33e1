// The results area's cost to a run: the formula-solver analysis of 200,000 designs as host_bench
// runs it (a run of seconds, so that the area's first paint is not the measure; the second
// argument sets another number), bare and with OutcomeDeck off screen fed as the main interface
// feeds it (the history rows of every evaluated batch, the log lines as coded messages, the
// iterations; throttled to one repaint in 2,000 ms by ProcessoIniciado); then the cost of
// appending one history row at 100 and at 100,000 rows, ExportarHistoricos of 100,000 rows, the
// end of a plan of that size (DoeDone) and an iteration of 1,000 points shown over that history.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/OffscreenApplication.h"
#include "framework/clRegional.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "monitors/contracts/intOutcomeBay.h"
#include "platform/Forms.h"

namespace {

using Relogio = std::chrono::steady_clock;
using namespace tpGridSheet;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

// The results area on a form with one tab "D" whose history has the columns of a design row with
// two variables and one result.
struct TDeck {
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TOutcomeBayDll> deck;

  TDeck() {
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(0, 0, 1000, 600);
    form->Show();
    deck = std::make_unique<TOutcomeBayDll>(form.get(), 0, 0, 1000, 600);
    D().AdicionarItem("D", "D");
    const struct {
      const char* id;
      TGridSheetTipo tipo;
    } colunas[] = {{"ID", tpTab_Inteiro},     {"x1", tpTab_Numero},       {"x2", tpTab_Numero},
                   {"f", tpTab_Numero},       {"Viável", tpTab_Boolean},  {"Erro", tpTab_Boolean},
                   {"Descartada", tpTab_Boolean}, {"Ótimo", tpTab_Boolean}, {"NivelInviabilidade", tpTab_Numero},
                   {"Tag", tpTab_Texto}};
    for (const auto& c : colunas) D().AdicionarColunaHistorico("D", c.id, c.id, alCentro, false, true, c.tipo, 4);
    D().Mostrar();
    // Its first paint happens before the run, as the main window shows the area before a run.
    platform::Application->ProcessMessages();
  }
  ~TDeck() {
    deck.reset();
    form.reset();
  }
  TintOutcomeBay& D() { return *deck->DllOutcomeBay; }
};

TSolucaoItem Projeto(int pID) {
  TSolucaoItem s;
  s.ID = pID;
  s.X = TVetor{pID * 0.5, pID * 0.25};
  s.Models[0].Y = TVetor{static_cast<double>(pID % 97)};
  s.Models[0].Viavel = pID % 3 != 0;
  return s;
}

double gFinal = 1e9;  // the fed run's closing repaint (ProcessoFinalizado), best of the runs
int gModo = 3;  // 1: messages and iterations, 2: history rows, 3: both (as the main interface)
int gProjetos = 200000;
double gHistorico = 0;  // time inside AdicionarItemHistorico in the run being measured

double Analise(TDeck* pDeck, int* pProjetos) {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{IntToTexto(gProjetos)});
  for (int n = 1; n <= 2; ++n) estudo.SetPropriedadeValor("VariavelComum", n, "Resolucao", TVetorStr{"0.0001"});
  hostcore::TExecucaoEstudo execucao(estudo);
  TVetorSolucaoItem lote;
  if (pDeck) {
    TintOutcomeBay& d = pDeck->D();
    d.ProcessoIniciado(true);
    if (gModo & 1) execucao.OnLog = [&d](const std::string& linha) { d.AdicionarMensagem("D", TVetorInt{1}, linha); };
    if (gModo & 1) execucao.OnIteracao = [&d](const TDadosIteracao& dados) { d.AdicionarIteracao("D", dados); };
    if (gModo & 2) {
      execucao.Avaliador().OnNovaAvaliacao = [&lote](const TSolucaoItem& p) { lote.Append(p); };
      execucao.Avaliador().OnLoteAvaliado = [&d, &lote] {
        const auto inicio = Relogio::now();
        d.AdicionarItemHistorico("D", lote);
        lote = TVetorSolucaoItem();
        gHistorico += Segundos(inicio);
      };
    }
  }
  auto inicio = Relogio::now();
  execucao.Executar(false, TOptStatus());
  const double execucaoSo = Segundos(inicio);
  if (pDeck) pDeck->D().ProcessoFinalizado();
  platform::Application->ProcessMessages();
  const double tempo = Segundos(inicio);
  if (pDeck) gFinal = std::min(gFinal, tempo - execucaoSo);
  *pProjetos = execucao.Avaliador().NumAvaliacoesUnicas();
  return tempo;
}

void AnaliseComDeck() {
  int projetos = 0;
  double bare = 1e9, alimentado = 1e9, historico = 0;
  Analise(nullptr, &projetos);  // warms the libraries and the caches
  for (int vez = 0; vez < 5; ++vez) {
    bare = std::min(bare, Analise(nullptr, &projetos));
    TDeck deck;
    gHistorico = 0;
    const double tempo = Analise(&deck, &projetos);
    if (tempo < alimentado) {
      alimentado = tempo;
      historico = gHistorico;
    }
  }
  std::printf("(of which the closing repaint of the history and the run log: %.0f ms)\n", gFinal * 1000);
  std::printf("(mode %d: 1 messages and iterations, 2 history rows, 3 both)\n", gModo);
  std::printf("analysis of %d designs: bare %.3f s (%.0f designs/s), with OutcomeDeck fed %.3f s (%.0f designs/s): "
              "%+.1f %%\n",
              projetos, bare, projetos / bare, alimentado, projetos / alimentado, (alimentado / bare - 1) * 100);
  // This in-process analysis runs several times faster than a whole run with its files written
  // (host_bench: about 50,000 designs a second), which is what a user watches.
  const double custo = (alimentado - bare) / projetos;
  std::printf("the results area's cost: %.2f us a design, %.1f %% of a design at 50,000 designs a second\n",
              custo * 1e6, custo * 50000 * 100);
  if (gModo & 2) std::printf("(inside AdicionarItemHistorico: %.2f us a design)\n", historico / projetos * 1e6);
}

TVetorStr ExportarHistoricos(TDeck& pDeck) { return pDeck.D().ExportarHistoricos(); }

// The mean cost of appending one row (a batch of one design) to a history of pLinhas rows.
double CustoDeUmaLinha(TDeck& pDeck, int pLinhas) {
  TVetorSolucaoItem todos;
  todos.SetLength(pLinhas);
  for (int i = 0; i < pLinhas; ++i) todos[i] = Projeto(i + 1);
  pDeck.D().ProcessoIniciado(true);
  pDeck.D().AdicionarItemHistorico("D", todos);
  constexpr int kVezes = 200;
  auto inicio = Relogio::now();
  for (int k = 0; k < kVezes; ++k) pDeck.D().AdicionarItemHistorico("D", TVetorSolucaoItem{Projeto(pLinhas + k + 1)});
  const double custo = Segundos(inicio) / kVezes;
  pDeck.D().ProcessoFinalizado();
  return custo;
}

// The end of a plan: every row of the history given the infeasibility level of its design
// (DoeDone with the whole plan, as the workbench calls it when a plan's run ends).
void FimDePlano(TDeck& pDeck) {
  const int linhas = pDeck.D().GetTotalItensHistorico("D");
  TVetorSolucaoItem plano;
  plano.SetLength(linhas);
  for (int i = 0; i < linhas; ++i) plano[i] = Projeto(i + 1);
  auto inicio = Relogio::now();
  pDeck.D().DoeDone("D", plano);
  std::printf("DoeDone of a plan of %d designs over as many rows: %.0f ms\n", linhas, Segundos(inicio) * 1000);
}

// An optimiser's iteration of 1,000 points shown by the run monitor, each point's row found in
// the history by its ID through the result station.
void IteracaoDeMilPontos(TDeck& pDeck) {
  const int linhas = pDeck.D().GetTotalItensHistorico("D");
  TDadosIteracao dados;
  dados.Informacoes = TMatrizStr{TVetorStr{"Geração 1"}};
  for (int k = 0; k < 1000; ++k) {
    dados.PontosLabel.Append("p" + IntToTexto(k));
    dados.PontosID.Append(IntToTexto(1 + (k * 99991) % linhas));  // spread over the whole history
  }
  auto inicio = Relogio::now();
  pDeck.D().AdicionarIteracao("D", dados);
  std::printf("an iteration of 1,000 points shown over %d history rows: %.1f ms\n", linhas, Segundos(inicio) * 1000);
}

void Linhas() {
  TDeck pequeno, grande;
  const double a100 = CustoDeUmaLinha(pequeno, 100);
  const double a100000 = CustoDeUmaLinha(grande, 100000);
  std::printf("one history row appended: %.1f us at 100 rows, %.1f us at 100,000 rows (ratio %.2f)\n", a100 * 1e6,
              a100000 * 1e6, a100000 / a100);
  auto inicio = Relogio::now();
  const int linhas = ExportarHistoricos(grande).Length();
  std::printf("ExportarHistoricos of %d rows: %.0f ms (%d lines)\n", grande.D().GetTotalItensHistorico("D"),
              Segundos(inicio) * 1000, linhas);
  for (int vez = 0; vez < 2; ++vez) {
    auto tabela = Relogio::now();
    grande.D().ProcessaComando(TMatrizStr{TVetorStr{"GetResultados", "D"}});
    std::printf("(the table's own record text of those rows, call %d: %.0f ms)\n", vez + 1, Segundos(tabela) * 1000);
  }
  FimDePlano(grande);
  IteracaoDeMilPontos(grande);
}

}  // namespace

// With arguments (the mode above, then the number of designs) only the fed run is measured.
int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  if (argc == 1) Linhas();
  else gModo = std::atoi(argv[1]);
  if (argc > 2) gProjetos = std::atoi(argv[2]);
  AnaliseComDeck();
  return 0;
}
