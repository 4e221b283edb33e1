// One model change of a flowchart tab on 500 nodes and 1,000 links, off screen, with NodeCanvas,
// TileBoard, CaptionFrame, PickStack and GridSheet loaded from the program folder: the undo
// snapshot taken and compared with the newest entry (and pushed, since every change differs), and
// the mini-map rebuilt from the diagram. It runs after every change the user makes; it aims at
// under 16 ms, one frame. Also the model check of that flowchart with a script of every section
// (one existence rule, one link rule, the property checks, one feasibility group and the levels),
// which runs when a long edit ends and on every verification; it aims at under 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "flowchart/FlowBoard/clFluxogramaWithErroCheck.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

constexpr int kNos = 500;
constexpr int kPorLinha = 25;

struct Aba {
  std::unique_ptr<TForm> form;
  std::unique_ptr<FlowBoard::TFluxogramaWithErroCheck> aba;

  Aba() {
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
    for (int i = 0; i < kNos; ++i)
      w.ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"Bloco"}, {std::to_string(100 + (i % kPorLinha) * 120)},
                                   {std::to_string(100 + (i / kPorLinha) * 90)}});
    // Each node feeds the next one (right to left) and the one below it (bottom to top).
    auto ligar = [&](int de, int para, const char* porta1, const char* porta2) {
      w.ProcessaComando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(de)}, {std::to_string(para)}, {porta1}, {porta2}});
    };
    for (int i = 0; i < kNos; ++i) {
      ligar(i, (i + 1) % kNos, "2", "4");
      ligar(i, (i + kPorLinha) % kNos, "3", "1");
    }
    aba->SetEditando(false);
    Application->ProcessMessages();
    aba->RegistrarHistoricoAcao();
  }
};

Aba& GetAba() {
  static Aba aba;
  return aba;
}

void BM_MudancaModelo(benchmark::State& state) {
  Aba& a = GetAba();
  FlowBoard::TWorkStation& w = *a.aba->GetWorkStation();
  static int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The change itself (a property value of one node) is the diagram's; what is timed is the
    // tab's work after it.
    w.ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {std::to_string(n % kNos)}, {"Descricao"}, {std::to_string(n)}});
    ++n;
    state.ResumeTiming();
    a.aba->RegistrarHistoricoAcao();
    a.aba->AtualizarJanelaPan();
  }
  state.counters["nos"] = double(w.ContaControles());
  state.counters["ligacoes"] = double(a.aba->GetHistoricoAcao().Ligacoes.Length());
  state.counters["desfazer"] = double(a.aba->GetNumberAcoesDesfazer());
}

BENCHMARK(BM_MudancaModelo)->Unit(benchmark::kMillisecond);

void BM_ChecagemModelo(benchmark::State& state) {
  Aba& a = GetAba();
  for (auto _ : state) a.aba->VerificarFluxograma();
  state.counters["achados"] = double(a.aba->GetWorkStation()->ExportarErrosModelo().Length());
}

BENCHMARK(BM_ChecagemModelo)->Unit(benchmark::kMillisecond);

}  // namespace
