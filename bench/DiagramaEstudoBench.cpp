// The property-carrying diagram on a study flowchart of 500 nodes and 1,000 links whose tools
// come from the real Variaveis, CoreElements and EvalFormula libraries: AtualizarEntradas (levels,
// every solver's input and output lines, numbering) and GetHistoricoAcao (the undo snapshot),
// both run at every model change and check; each aims at under 16 ms. And a variable feeding 500
// and 5,000 solvers renamed, and AtualizarEntradas of 500 and 5,000 variables feeding one solver
// (3.4 ms and 340 ms, a ratio of 100, while each of the solver's lines was looked for among all
// its old lines; now about 0.3 ms and 5 ms), with the ratio of the processor times.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "diagram/NodeCanvas/clDiagramaWithErroCheck.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

// Node counts by tool: 100 variables, 50 parameters, 100 solvers, 150 attributes, 50
// constraints and 50 objectives.
constexpr int kVariaveis = 100, kParametros = 50, kSolvers = 100, kAtributos = 150, kRestricoes = 50,
              kObjetivos = 50;

// The property-carrying diagram in a window of its own, its tools those of the real Variaveis,
// CoreElements and EvalFormula libraries.
struct DiagramaDeEstudo {
  std::unique_ptr<TForm> form;
  std::unique_ptr<NodeCanvas::TDiagramaWithErroCheck> d;

  DiagramaDeEstudo() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1024, 700);
    d = std::make_unique<NodeCanvas::TDiagramaWithErroCheck>(form.get(), 0, 0, 1024, 700);
    for (const char* arquivo : {"Basico\\Variaveis.dll", "Basico\\CoreElements.dll", "Solver\\EvalFormula.dll"}) {
      TBaseDLL referencia(arquivo);
      for (const TSetupItem& item : referencia.DllBase->Setup.Item) {
        const std::string grupo = item.GetPropriedadeValorItem("Grupo", 0);
        d->AdicionarGrupo(grupo);
        d->AdicionarFerramenta("Modelo", grupo, item.ID, item.ID, 45, 45);
        d->ConfigurarTipoNos(item.ID, ntEntrada, ntInativo, ntSaida, ntInativo);
        for (const TPropriedade& p : item.Propriedade)
          d->AdicionarPropriedade(item.ID, p.ID, p.Descricao, p.Tipo, p.ValorPadrao, p.Opcoes);
      }
    }
    d->ConfiguracaoGeral(true, true, true);
  }
};

struct Estudo : DiagramaDeEstudo {
  int ligacoes = 0;

  Estudo() {
    NodeCanvas::TDiagrama& g = d->GetDiagrama();
    g.IniciarEdicaoLonga();
    int n = 0;
    auto adicionar = [&](const char* id, int quantos) {
      const int primeiro = n;
      for (int i = 0; i < quantos; ++i, ++n) g.AdicionarControle(id, 100 + (n % 25) * 120, 100 + (n / 25) * 90);
      return primeiro;
    };
    const int v = adicionar("VariavelComum", kVariaveis);
    const int p = adicionar("Parametro", kParametros);
    const int s = adicionar("EvalAlgebra", kSolvers);
    const int a = adicionar("AtributoPassagem", kAtributos);
    const int r = adicionar("Restricao", kRestricoes);
    const int o = adicionar("Objetivo", kObjetivos);
    auto ligar = [&](int de, int para) {
      g.AdicionarLigacao(de, para, 2, 4);
      ++ligacoes;
    };
    // Every variable feeds five solvers, every parameter two.
    for (int i = 0; i < kVariaveis; ++i)
      for (int k = 0; k < 5; ++k) ligar(v + i, s + (i * 7 + k * 13) % kSolvers);
    for (int i = 0; i < kParametros; ++i)
      for (int k = 0; k < 2; ++k) ligar(p + i, s + (i * 2 + k) % kSolvers);
    // Every solver writes its attribute, every other one a second; attribute i feeds solver
    // i + 1, so the solvers form a chain deeper than the levels go.
    for (int i = 0; i < kSolvers; ++i) ligar(s + i, a + i);
    for (int i = 0; i < kSolvers; i += 2) ligar(s + i, a + kSolvers + i / 2);
    for (int i = 0; i + 1 < kSolvers; ++i) ligar(a + i, s + i + 1);
    for (int i = 0; i < kRestricoes; ++i) ligar(a + i, r + i);
    for (int i = 0; i < kObjetivos; ++i) ligar(a + kRestricoes + i, o + i);
    for (int i = 0; ligacoes < 1000; ++i) ligar(a + kSolvers + i, s + (i * 3) % kSolvers);
    g.FinalizarEdicaoLonga();
  }
};

Estudo& GetEstudo() {
  static Estudo estudo;
  return estudo;
}

void BM_AtualizarEntradas(benchmark::State& state) {
  Estudo& e = GetEstudo();
  for (auto _ : state) e.d->AtualizarEntradas();
  state.counters["nos"] = double(e.d->ContaControles());
  state.counters["ligacoes"] = double(e.d->GetDiagrama().Dados.Ligacoes.Length());
}

void BM_GetHistoricoAcao(benchmark::State& state) {
  Estudo& e = GetEstudo();
  for (auto _ : state) benchmark::DoNotOptimize(e.d->GetHistoricoAcao());
  state.counters["nos"] = double(e.d->ContaControles());
}

// One variable feeding n formula solvers, each writing an attribute: the variable renamed, then
// what every model change runs (AtualizarEntradas, which writes the new name into every solver's
// input line, and the undo snapshot), at 500 and 5,000 solvers; "razao" is the larger size's
// processor time over the smaller's (near 10: linear).
struct Leque : DiagramaDeEstudo {

  explicit Leque(int pSolvers) {
    NodeCanvas::TDiagrama& g = d->GetDiagrama();
    g.IniciarEdicaoLonga();
    g.AdicionarControle("VariavelComum", 100, 100);
    for (int i = 0; i < pSolvers; ++i) {
      g.AdicionarControle("EvalAlgebra", 300 + (i % 25) * 120, 100 + (i / 25) * 180);
      g.AdicionarControle("AtributoPassagem", 300 + (i % 25) * 120, 190 + (i / 25) * 180);
      g.AdicionarLigacao(0, 1 + 2 * i, 2, 4);
      g.AdicionarLigacao(1 + 2 * i, 2 + 2 * i, 2, 4);
    }
    g.FinalizarEdicaoLonga();
    d->AtualizarEntradas();
  }
};

void BM_RenomearVariavel(benchmark::State& state) {
  static std::map<int, double> menores;
  const int n = int(state.range(0));
  Leque l(n);
  int k = 0;
  for (auto _ : state) {
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    l.d->SetValorItem(0, "Descricao", "v" + std::to_string(k++));
    l.d->AtualizarEntradas();
    benchmark::DoNotOptimize(l.d->GetHistoricoAcao());
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    const double s = double(b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) * 1e-9;
    double& menor = menores[n];
    if (menor == 0 || s < menor) menor = s;
  }
  const std::string linha = l.d->GetItem(1).GetPropriedadeValor("Entrada").Length() > 0
                                ? l.d->GetItem(1).GetPropriedadeValor("Entrada")[0]
                                : std::string();
  if (linha.find("v" + std::to_string(k - 1)) == std::string::npos) state.SkipWithError("the new name did not reach the solvers");
  state.counters["ms_processador"] = menores[n] * 1e3;
  if (menores.count(n / 10)) state.counters["razao"] = menores[n] / menores[n / 10];
}

BENCHMARK(BM_RenomearVariavel)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// n variables feeding one formula solver that writes one attribute: what every model change runs
// (AtualizarEntradas, which writes the solver's n input lines, each keeping the user's text of
// the old line with its key), at 500 and 5,000 variables; "razao" as above.
struct Funil : DiagramaDeEstudo {
  explicit Funil(int pVariaveis) {
    NodeCanvas::TDiagrama& g = d->GetDiagrama();
    g.IniciarEdicaoLonga();
    g.AdicionarControle("EvalAlgebra", 100, 100);
    g.AdicionarControle("AtributoPassagem", 200, 100);
    g.AdicionarLigacao(0, 1, 2, 4);
    for (int i = 0; i < pVariaveis; ++i) {
      g.AdicionarControle("VariavelComum", 300 + (i % 25) * 120, 100 + (i / 25) * 90);
      g.AdicionarLigacao(2 + i, 0, 2, 4);
    }
    g.FinalizarEdicaoLonga();
    d->AtualizarEntradas();
  }
};

void BM_AtualizarEntradasFunil(benchmark::State& state) {
  static std::map<int, double> menores;
  const int n = int(state.range(0));
  Funil f(n);
  for (auto _ : state) {
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    f.d->AtualizarEntradas();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    const double s = double(b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) * 1e-9;
    double& menor = menores[n];
    if (menor == 0 || s < menor) menor = s;
  }
  if (f.d->GetItem(0).GetPropriedadeValor("Entrada").Length() != n) state.SkipWithError("the solver does not list every variable");
  state.counters["ms_processador"] = menores[n] * 1e3;
  if (menores.count(n / 10)) state.counters["razao"] = menores[n] / menores[n / 10];
}

BENCHMARK(BM_AtualizarEntradasFunil)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtualizarEntradas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetHistoricoAcao)->Unit(benchmark::kMillisecond);

}  // namespace
