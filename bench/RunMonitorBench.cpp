// The run monitor's cost to a run: the formula-solver analysis as host_bench runs it, of 200,000
// designs (a run of seconds, so that the monitor's first paint is not the measure; the second
// argument sets another number), bare and with RunMonitor off screen fed every log line and
// iteration while a results table (GridSheet) takes every design, both throttled to one repaint
// in 2,000 ms as the result station sets them during a run; and the time an iteration of 1,000
// points takes to show over a results table of 100,000 rows (column set-up, points rows,
// statistics).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "bench/OffscreenApplication.h"
#include "framework/clRegional.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "monitors/contracts/intProgressStation.h"
#include "platform/Forms.h"
#include "table/types/intGridSheet.h"

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

// A results table and a run monitor on one form, wired as the result station wires them.
struct TMonitor {
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TGridSheetDll> resultados;
  std::unique_ptr<TProgressStationDll> estacao;
  int linhasLog = 0;
  TMatrizStr lote;                              // the designs of the batch being evaluated
  std::unordered_map<std::string, int> linhaDoID;  // the results row of each ID

  TMonitor() {
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(0, 0, 900, 600);
    form->Show();
    resultados = std::make_unique<TGridSheetDll>(form.get(), 0, 0, 900, 200);
    TintGridSheet& r = *resultados->DllGridSheet;
    r.setColunaID(false);
    using namespace tpGridSheet;
    r.AdicionarColuna("ID", "ID", alCentro, false, false, tpTab_Texto, 0);
    for (const char* c : {"x1", "x2", "f"}) r.AdicionarColuna(c, c, alCentro, false, false, tpTab_Numero, 4);
    r.AdicionarColuna("Viável", "Viável", alCentro, false, false, tpTab_Texto, 0);
    r.Mostrar();
    estacao = std::make_unique<TProgressStationDll>(form.get(), 0, 200, 900, 400);
    TintProgressStation& s = *estacao->DllProgressStation;
    s.fOnGetColunas = [&r] { return r.ExportarColunas(); };
    s.fOnGetColunasByTipo = [&r](tpGridSheet::TGridSheetTipo t) { return r.ExportarColunasByTipo(t); };
    // The result station answers a look-up by ID from its index of the table's IDs, other
    // columns by the table's search.
    s.fOnGetFirstItemInColuna = [this, &r](const std::string& pColuna, const std::string& pValor) {
      int n = -1;
      if (pColuna == "ID") {
        auto it = linhaDoID.find(pValor);
        n = it == linhaDoID.end() ? -1 : it->second;
      } else {
        n = r.GetFirstItemIndexInColuna(pColuna, pValor);
      }
      return n < 0 ? TVetorStr() : r.GetItem(n);
    };
    s.Preparar();
    s.Mostrar();
  }
  ~TMonitor() {
    estacao.reset();
    resultados.reset();
  }
  TintGridSheet& R() { return *resultados->DllGridSheet; }
  TintProgressStation& S() { return *estacao->DllProgressStation; }
};

int gModo = 3;  // 1: the station only, 2: the results table only, 3: both
// Time spent inside the results table's feeding, best fed run: designs turned into rows, and the
// rows added to the table.
double gConversao = 0, gAdicao = 0;
int gProjetos = 200000;  // designs of the study: a run of a few seconds, as a user runs one

double Analise(TMonitor* pMonitor, int* pProjetos) {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{IntToTexto(gProjetos)});
  for (int n = 1; n <= 2; ++n) estudo.SetPropriedadeValor("VariavelComum", n, "Resolucao", TVetorStr{"0.0001"});
  hostcore::TExecucaoEstudo execucao(estudo);
  if (pMonitor) {
    TMonitor& m = *pMonitor;
    m.R().setDelayUpdateTela(2000);
    m.S().setDelayUpdateTela(2000);
    if (gModo & 1) execucao.OnLog = [&m](const std::string& linha) {
      ++m.linhasLog;
      m.S().AdicionarMensagemLog(linha);
    };
    if (gModo & 1) execucao.OnIteracao = [&m](const TDadosIteracao& dados) { m.S().AdicionarIteracao(dados); };
    // Every design goes into the results table, a batch of the evaluator at a time, as a result
    // station adds what each batch evaluated.
    if (gModo & 2) {
      execucao.Avaliador().OnNovaAvaliacao = [&m](const TSolucaoItem& p) {
        const auto inicio = Relogio::now();
        TVetorStr linha{IntToTexto(p.ID)};
        for (double x : p.X) linha.Append(FloatToTexto(x));
        const TVetor& y = p.Modelo().Y;
        linha.Append(y.Length() > 0 ? FloatToTexto(y[0]) : std::string());
        linha.Append("True");
        m.lote.Append(linha);
        gConversao += Segundos(inicio);
      };
      execucao.Avaliador().OnLoteAvaliado = [&m] {
        const auto inicio = Relogio::now();
        m.R().AdicionarItens(m.lote);
        m.lote = TMatrizStr();
        gAdicao += Segundos(inicio);
      };
    }
  }
  auto inicio = Relogio::now();
  execucao.Executar(false, TOptStatus());
  platform::Application->ProcessMessages();
  const double tempo = Segundos(inicio);
  *pProjetos = execucao.Avaliador().NumAvaliacoesUnicas();
  if (pMonitor && getenv("ORV_BENCH_LINHAS")) std::printf("%d log lines\n", pMonitor->linhasLog);
  return tempo;
}

void AnaliseComMonitor() {
  int projetos = 0;
  double bare = 1e9, monitorado = 1e9;
  Analise(nullptr, &projetos);  // warms the libraries and the caches
  double conversao = 0, adicao = 0;
  for (int vez = 0; vez < 7; ++vez) {
    bare = std::min(bare, Analise(nullptr, &projetos));
    TMonitor monitor;
    gConversao = gAdicao = 0;
    const double tempo = Analise(&monitor, &projetos);
    if (tempo < monitorado) {
      monitorado = tempo;
      conversao = gConversao;
      adicao = gAdicao;
    }
  }
  std::printf("(mode %d: 1 the station fed the log lines and iterations, 2 the results table fed every design, 3 both)\n", gModo);
  std::printf("analysis of %d designs: bare %.3f s (%.0f designs/s), with RunMonitor and the results table %.3f s "
              "(%.0f designs/s): %+.1f %%\n",
              projetos, bare, projetos / bare, monitorado, projetos / monitorado, (monitorado / bare - 1) * 100);
  // This in-process analysis runs several times faster than a whole run with its files written
  // (host_bench: about 50,000 designs a second), which is what a user watches.
  const double custo = (monitorado - bare) / projetos;
  std::printf("the monitor's cost: %.2f us a design, %.1f %% of a design at 50,000 designs a second\n", custo * 1e6,
              custo * 50000 * 100);
  if (gModo & 2)
    std::printf("(inside the results table's feeding: designs turned into rows %.2f us, rows added %.2f us a design)\n",
                conversao / projetos * 1e6, adicao / projetos * 1e6);
}

void IteracaoGrande() {
  TMonitor m;
  constexpr int kLinhas = 100000, kPontos = 1000;
  TMatrizStr linhas;
  linhas.SetLength(kLinhas);
  for (int i = 0; i < kLinhas; ++i)
    linhas[i] = TVetorStr{IntToTexto(i + 1), FloatToTexto(i * 0.5), FloatToTexto(i % 97), FloatToTexto(i * 0.25),
                          i % 3 ? "True" : "False"};
  m.R().setEditando(true);
  m.R().AdicionarItens(linhas);
  m.R().setEditando(false);
  TDadosIteracao dados;
  dados.Informacoes = TMatrizStr{TVetorStr{"Geração 1"}};
  for (int k = 0; k < kPontos; ++k) {
    dados.PontosLabel.Append("p" + IntToTexto(k));
    dados.PontosID.Append(IntToTexto(1 + (k * 99991) % kLinhas));  // spread over the whole table
  }
  double melhor = 1e9;
  for (int vez = 0; vez < 3; ++vez) {
    TMonitor fresco;
    fresco.R().setEditando(true);
    fresco.R().AdicionarItens(linhas);
    fresco.R().setEditando(false);
    const TVetorStr ids = fresco.R().GetItensColuna("ID");
    for (int i = 0; i < ids.Length(); ++i) fresco.linhaDoID.emplace(ids[i], i);
    auto inicio = Relogio::now();
    fresco.S().AdicionarIteracao(dados);
    melhor = std::min(melhor, Segundos(inicio));
  }
  auto inicio = Relogio::now();
  for (int k = 0; k < kPontos; ++k) m.R().GetItem(m.R().GetFirstItemIndexInColuna("ID", dados.PontosID[k]));
  std::printf("(the same %d look-ups by the table's own search instead of an index: %.1f ms)\n", kPontos, Segundos(inicio) * 1000);
  std::printf("first iteration of %d points over %d results rows shown: %.1f ms (best of 3)\n", kPontos, kLinhas,
              melhor * 1000);
}

}  // namespace

// With arguments (the mode above, then the number of designs) only the fed run is measured.
int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  if (argc > 1) gModo = std::atoi(argv[1]);
  if (argc > 2) gProjetos = std::atoi(argv[2]);
  if (argc == 1) IteracaoGrande();
  AnaliseComMonitor();
  return 0;
}
