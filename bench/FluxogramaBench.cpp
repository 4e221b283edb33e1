// One model change of a flowchart tab on 500 and 5,000 nodes with two links each, off screen, with
// NodeCanvas, TileBoard, CaptionFrame, PickStack and GridSheet loaded from the program folder: the
// undo snapshot taken and compared with the newest entry (and pushed, since every change differs),
// and the mini-map rebuilt from the diagram. It runs after every change the user makes; it aims at
// under 16 ms, one frame. A node added by the diagram's command is timed with the tab's own
// response to it (the mini-map follows, the change is notified and recorded for undo).
// On 500 and 5,000 nodes, with the ratio of the smallest processor times ("razao", near 10 when
// the time grows with the nodes): the model check with a script of every section (one existence
// rule, one link rule, the property checks, one feasibility group and the levels), which runs when
// a long edit ends and on every verification, aimed at under 100 ms (4.5 ms and 133 ms, a ratio
// of 30, while each node of a group or type and each node's links were found by a walk of every
// node or link; now about 2.2 ms and 9.6 ms), and the same check of a flowchart without links,
// which lists one finding per node in the error table (about 6 ms and 45 ms); every other node
// deleted by the Delete key (the diagram, its
// settings, the mini-map, the model check; 0.34 s and 19 s, a ratio of 56, while the mini-map
// drew itself after every node and link removed; now about 0.08 s and 0.9 s), and one undo with
// its redo.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/RazaoTamanhos.h"
#include "flowchart/FlowBoard/clFluxogramaWithErroCheck.h"
#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"

using namespace platform;

namespace {

constexpr int kPorLinha = 25;

struct Aba {
  std::unique_ptr<TForm> form;
  std::unique_ptr<FlowBoard::TFluxogramaWithErroCheck> aba;

  explicit Aba(int pNos, bool pLigados = true) {
    // The application's keyboard monitor, as the desktop program has it: the diagram's Delete
    // key goes through it.
    static THookTeclado* monitor = [] {
      auto* m = new THookTeclado;
      m->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
        static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
      };
      return m;
    }();
    (void)monitor;
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1200, 800);
    form->Show();
    Application->SetMainForm(form.get());
    aba = std::make_unique<FlowBoard::TFluxogramaWithErroCheck>(form.get(), 0, 0, 1200, 800);
    aba->AdicionarFerramenta("Modelo", "Blocos", "Bloco", "Bloco", "Bloco", 60, 45);
    aba->ConfigurarTipoNos("Bloco", ntEntrada, ntEntrada, ntSaida, ntSaida);
    aba->AdicionarPropriedade("Bloco", "Descricao", "Descrição", itTexto, TVetorStr{"b"}, {});
    aba->AdicionarPropriedade("Bloco", "Passo", "Passo", itReal, TVetorStr{"0.5"}, {});
    aba->AdicionarPropriedade("Bloco", "Nivel", "Nivel", itNivel, TVetorStr{"0"}, {});
    aba->ScriptCheck = TVetorStr{"[Existencia]", "Bloco#10#false#-1", "", "[Conexao]", "Bloco#Blocos#2#19", "",
                                 "[Propriedades]", "", "[Viabilidade]", "Blocos", ""};
    aba->ConfiguracaoGeral(false, true, true);
    FlowBoard::TWorkStation& w = *aba->GetWorkStation();
    // Built in one editing span: no snapshot per node while the study is set up.
    aba->SetEditando(true);
    for (int i = 0; i < pNos; ++i)
      w.ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"Bloco"}, {std::to_string(100 + (i % kPorLinha) * 120)},
                                   {std::to_string(100 + (i / kPorLinha) * 90)}});
    // Each node feeds the next one (right to left) and the one below it (bottom to top).
    auto ligar = [&](int de, int para, const char* porta1, const char* porta2) {
      w.ProcessaComando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(de)}, {std::to_string(para)}, {porta1}, {porta2}});
    };
    for (int i = 0; pLigados && i < pNos; ++i) {
      ligar(i, (i + 1) % pNos, "2", "4");
      ligar(i, (i + kPorLinha) % pNos, "3", "1");
    }
    aba->SetEditando(false);
    Application->ProcessMessages();
    aba->RegistrarHistoricoAcao();
  }
};

// One tab per size and use (the additions grow theirs), built when first asked for and kept.
Aba& GetAba(int pNos, bool pParaAdicoes = false) {
  static std::map<std::pair<int, bool>, std::unique_ptr<Aba>> abas;
  std::unique_ptr<Aba>& aba = abas[{pNos, pParaAdicoes}];
  if (!aba) aba = std::make_unique<Aba>(pNos);
  return *aba;
}

void BM_MudancaModelo(benchmark::State& state) {
  const int nos = int(state.range(0));
  Aba& a = GetAba(nos);
  FlowBoard::TWorkStation& w = *a.aba->GetWorkStation();
  static int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The change itself (a property value of one node) is the diagram's; what is timed is the
    // tab's work after it.
    w.ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {std::to_string(n % nos)}, {"Descricao"}, {std::to_string(n)}});
    ++n;
    state.ResumeTiming();
    a.aba->RegistrarHistoricoAcao();
    a.aba->AtualizarJanelaPan();
  }
  state.counters["nos"] = double(w.ContaControles());
  state.counters["ligacoes"] = double(a.aba->GetHistoricoAcao().Ligacoes.Length());
  state.counters["desfazer"] = double(a.aba->GetNumberAcoesDesfazer());
}

BENCHMARK(BM_MudancaModelo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// A node added outside an editing span, as a drop from the palette adds it: the diagram's work
// and the tab's response to the change are timed together.
void BM_AdicionarNo(benchmark::State& state) {
  Aba& a = GetAba(int(state.range(0)), true);
  FlowBoard::TWorkStation& w = *a.aba->GetWorkStation();
  const int antes = w.ContaControles();
  for (auto _ : state) w.ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"Bloco"}, {"40"}, {"40"}});
  state.counters["nos"] = double(w.ContaControles());
  if (w.ContaControles() != antes + int(state.iterations())) state.SkipWithError("a node was not added");
}

BENCHMARK(BM_AdicionarNo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Every other node marked and deleted by the Delete key, as the user deletes part of a flowchart:
// the diagram, its settings store, the mini-map and the undo history follow. The time should grow
// with the nodes, not their square.
void BM_DeletarMetadeAba(benchmark::State& state) {
  const int nos = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto a = std::make_unique<Aba>(nos);
    FlowBoard::TWorkStation& w = *a->aba->GetWorkStation();
    THistoricoAcao h = w.GetHistoricoAcao();
    for (int i = 0; i < nos; i += 2) h.Controles[i].Marcado = true;
    w.SetHistoricoAcao(h);
    a->aba->RegistrarHistoricoAcao();
    state.ResumeTiming();
    const double inicio = orvbench::ProcessadorAgora();
    SimulateKeyPress(VK_DELETE);
    Application->ProcessMessages();
    const double segundos = orvbench::ProcessadorAgora() - inicio;
    state.PauseTiming();
    orvbench::AnotarRazao(state, "DeletarMetadeAba", nos, segundos);
    const bool certo = w.ContaControles() == nos - (nos + 1) / 2;
    a.reset();
    if (!certo) {
      state.SkipWithError("wrong number of nodes left");
      break;
    }
    state.ResumeTiming();
  }
}

BENCHMARK(BM_DeletarMetadeAba)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Undo of the last change and its redo, on a flowchart whose history holds two states.
void BM_DesfazerRefazer(benchmark::State& state) {
  Aba& a = GetAba(int(state.range(0)));
  FlowBoard::TWorkStation& w = *a.aba->GetWorkStation();
  static int n = 0;
  w.ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"0"}, {"Descricao"}, {"u" + std::to_string(n++)}});
  a.aba->RegistrarHistoricoAcao();
  for (auto _ : state) {
    const double inicio = orvbench::ProcessadorAgora();
    a.aba->DesfazerAcao();
    a.aba->RefazerAcao();
    orvbench::AnotarRazao(state, "DesfazerRefazer", int(state.range(0)), orvbench::ProcessadorAgora() - inicio);
  }
  state.counters["desfazer"] = double(a.aba->GetNumberAcoesDesfazer());
}

BENCHMARK(BM_DesfazerRefazer)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ChecagemModelo(benchmark::State& state) {
  const int nos = int(state.range(0));
  Aba& a = GetAba(nos);
  for (auto _ : state) {
    const double inicio = orvbench::ProcessadorAgora();
    a.aba->VerificarFluxograma();
    orvbench::AnotarRazao(state, "ChecagemModelo", nos, orvbench::ProcessadorAgora() - inicio);
  }
  state.counters["achados"] = double(a.aba->GetWorkStation()->ExportarErrosModelo().Length());
}

BENCHMARK(BM_ChecagemModelo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The model check of a flowchart whose nodes have no links: each node's missing link is a
// finding, a row of the error table and an error mark on the node.
void BM_ChecagemAchados(benchmark::State& state) {
  const int nos = int(state.range(0));
  static std::map<int, std::unique_ptr<Aba>> abas;
  auto& a = abas[nos];
  if (!a) a = std::make_unique<Aba>(nos, false);
  for (auto _ : state) {
    const double inicio = orvbench::ProcessadorAgora();
    a->aba->VerificarFluxograma();
    orvbench::AnotarRazao(state, "ChecagemAchados", nos, orvbench::ProcessadorAgora() - inicio);
  }
  state.counters["achados"] = double(a->aba->GetWorkStation()->ExportarErrosModelo().Length());
}

BENCHMARK(BM_ChecagemAchados)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
