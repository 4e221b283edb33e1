// MainDesk driven through its contract as the host drives it, off screen: the project text of
// Box's study with 10,000 history rows and three charts written (ExportarProjeto) and read into a
// fresh project (ImportarProjeto), aim under 1 s each; and the classic wizard's script for 50
// variables, 10 constraints and 5 objectives run command by command (ProcessaComando, as a
// script runs), aim under 2 s; then the script of 100 and of 1,000 constraints and as many
// objectives, in processor time per node of the flowchart it draws, and its growth (near 1 is
// linear).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/HistoricoBox.h"
#include "bench/OffscreenApplication.h"
#include "bench/RazaoTamanhos.h"
#include "framework/clFileVetorStr.h"
#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "wizards/contracts/unitScriptWizard.h"

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

constexpr const char* kAba = "Disciplina0";
constexpr int kLinhas = 10000;

// MainDesk in a form with the smallest host: the project is open and saved, its disciplines those
// of the flowchart; the run event writes the history rows the bench asks for.
class TBancada {
 public:
  TBancada() {
    form_ = std::make_unique<platform::TForm>(nullptr);
    form_->SetBounds(0, 0, 1000, 700);
    form_->Show();
    dll_ = std::make_unique<TInterfaceDll>(form_.get(), 0, 0, 1000, 700);
    TintInterface& d = D();
    d.fOnGetProblema = [this] { return problema_; };
    // The disciplines follow the flowchart, read when the model changes, as a host keeps them.
    d.fOnProblemaModificado = [this] {
      TDisciplina disciplina;
      disciplina.AdicionarDisciplina(D().GetDadosControles());
      problema_.D = TVetorDisciplina{disciplina};
    };
    d.fOnGetProblemaFilename = [] { return std::string(); };
    d.fOnSalvarProjeto = [](const std::string&) {};
    d.fOnChecaPararByUser = [] { return false; };
    d.fOnExecutar = [this] { Historico(); };
    d.Preparar();
    d.ConstruirFluxograma();
    platform::Application->ProcessMessages();
  }
  ~TBancada() {
    dll_.reset();
    form_.reset();
  }
  TintInterface& D() { return *dll_->DllInterface; }

 private:
  // kLinhas designs of Box's study, in batches of 100 as a run sends them.
  void Historico() {
    TVetorSolucaoItem lote;
    for (int id = 1; id <= kLinhas; ++id) {
      lote.Append(orvbench::ProjetoDeBox(id));
      if (lote.Length() == 100) {
        D().AdicionarItemHistorico(kAba, lote);
        lote = TVetorSolucaoItem();
      }
    }
  }

  std::unique_ptr<platform::TForm> form_;
  std::unique_ptr<TInterfaceDll> dll_;
  TProblema problema_;
};

void TextoDoProjeto() {
  TBancada bancada;
  TintInterface& d = bancada.D();
  d.ProcessaComando(TMatrizStr{{"NovoForcedProjeto"}});
  d.ImportarProjeto(CarregarVetorStr(std::string(ORV_SOURCE_DIR) + "/examples/box.orv", true));
  for (int g = 0; g < 3; ++g)
    d.ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"PlotPlane"}, {std::to_string(760 + 120 * g)}, {"480"}});
  d.ProcessaComando(TMatrizStr{{"ForcedExecutar"}});
  const int linhas = d.GetTotalItensHistorico(kAba);

  double exportar = 1e9, importar = 1e9;
  TVetorStr texto;
  for (int vez = 0; vez < 3; ++vez) {
    auto inicio = Relogio::now();
    texto = d.ExportarProjeto();
    exportar = std::min(exportar, Segundos(inicio));
    d.ProcessaComando(TMatrizStr{{"NovoForcedProjeto"}});
    inicio = Relogio::now();
    d.ImportarProjeto(texto);
    importar = std::min(importar, Segundos(inicio));
  }
  int graficos = 0;
  for (const std::string& linha : texto) graficos += linha.rfind("<Grafico = ", 0) == 0;
  const TVetorStr lido = d.ExportarProjeto();
  const bool igual = std::equal(lido.begin(), lido.end(), texto.begin(), texto.end());
  std::printf("project text of Box's study, %d history rows, %d charts (%d lines): export %.0f ms, import %.0f ms "
              "(best of 3; read back %s, %d rows)\n",
              linhas, graficos, texto.Length(), exportar * 1000, importar * 1000, igual ? "the same" : "DIFFERENT",
              d.GetTotalItensHistorico(kAba));
}

struct TScript {
  double segundos = 1e9;  // the best run's
  double processador = 1e9;
  int comandos = 0, nos = 0;
};

// The classic wizard's script of 50 variables and the given constraints and objectives, run
// command by command in a fresh workbench pVezes times; the best run.
TScript ScriptClassico(int pRestricoes, int pObjetivos, int pVezes) {
  TMatrizStr variaveis, restricoes, objetivos;
  for (int v = 0; v < 50; ++v) variaveis.Append(TVetorStr{"X" + std::to_string(v + 1), "0", "1", "0.01"});
  for (int r = 0; r < pRestricoes; ++r)
    restricoes.Append(TVetorStr{"R" + std::to_string(r + 1), "EvalAlgebra", "Maior que", "0"});
  for (int o = 0; o < pObjetivos; ++o) objetivos.Append(TVetorStr{"F" + std::to_string(o + 1), "EvalAlgebra", "Minimizar"});
  const TCuboStr script = GerarScriptClassico({"Otimizacao", "SeekTheta", "PlanLowDisc"}, variaveis, restricoes, objetivos);
  TBancada bancada;
  TScript r;
  r.comandos = script.Length();
  for (int vez = 0; vez < pVezes; ++vez) {
    const auto inicio = Relogio::now();
    const double processador = orvbench::ProcessadorAgora();
    for (const TMatrizStr& comando : script) bancada.D().ProcessaComando(comando);
    platform::Application->ProcessMessages();
    r.segundos = std::min(r.segundos, Segundos(inicio));
    r.processador = std::min(r.processador, orvbench::ProcessadorAgora() - processador);
    r.nos = bancada.D().GetDadosControles().GetTotalItens();
  }
  return r;
}

void ScriptsClassicos() {
  const TScript pequeno = ScriptClassico(10, 5, 3);
  std::printf("classic wizard's script, 50 variables, 10 constraints, 5 objectives (%d commands, %d nodes): "
              "%.0f ms (best of 3)\n",
              pequeno.comandos, pequeno.nos, pequeno.segundos * 1000);
  double porNo[2] = {};
  const int tamanhos[2] = {100, 1000};
  for (int k = 0; k < 2; ++k) {
    const TScript s = ScriptClassico(tamanhos[k], tamanhos[k], 2);
    porNo[k] = s.processador / s.nos;
    std::printf("classic wizard's script, 50 variables, %d constraints, %d objectives (%d commands, %d nodes): "
                "%.2f s of processor, %.2f ms a node (best of 2)\n",
                tamanhos[k], tamanhos[k], s.comandos, s.nos, s.processador, porNo[k] * 1000);
  }
  std::printf("growth of the time per node from 100 to 1,000 constraints and objectives: %.2fx\n", porNo[1] / porNo[0]);
}

}  // namespace

int main() {
  orvbench::StartOffscreenApplication();
  TextoDoProjeto();
  ScriptsClassicos();
  return 0;
}
