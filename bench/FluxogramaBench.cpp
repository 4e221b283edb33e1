// One model change of a flowchart tab on 500 and 5,000 nodes with two links each, off screen, with
// NodeCanvas, TileBoard, CaptionFrame, PickStack and GridSheet loaded from the program folder: the
// undo snapshot taken and compared with the newest entry (and pushed, since every change differs),
// and the mini-map rebuilt from the diagram. It runs after every change the user makes; it aims at
// under 16 ms, one frame. A node added by the diagram's command is timed with the tab's own
// response to it (the mini-map follows, the change is notified and recorded for undo). Also the
// model check of the 500-node flowchart with a script of every section
// (one existence rule, one link rule, the property checks, one feasibility group and the levels),
// which runs when a long edit ends and on every verification; it aims at under 100 ms.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "flowchart/FlowBoard/clFluxogramaWithErroCheck.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

constexpr int kPorLinha = 25;

struct Aba {
  std::unique_ptr<TForm> form;
  std::unique_ptr<FlowBoard::TFluxogramaWithErroCheck> aba;

  explicit Aba(int pNos) {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1200, 800);
    form->Show();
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
    for (int i = 0; i < pNos; ++i) {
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

void BM_ChecagemModelo(benchmark::State& state) {
  Aba& a = GetAba(500);
  for (auto _ : state) a.aba->VerificarFluxograma();
  state.counters["achados"] = double(a.aba->GetWorkStation()->ExportarErrosModelo().Length());
}

BENCHMARK(BM_ChecagemModelo)->Unit(benchmark::kMillisecond);

}  // namespace
