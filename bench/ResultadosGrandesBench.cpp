// Large results in the desktop program, each at two sizes ten times apart with the growth of its
// time (near 10 is linear, near 100 quadratic) and its peak memory:
// - the save of a project (the content's save event, what Ctrl+S runs) whose run history
//   has 10,000 and 100,000 rows, with the memory the save takes above what the open project
//   holds;
// - the open of such a project in a fresh workbench (the history read back into the results
//   table, the run log into the run monitor), at 100,000 and 1,000,000 rows;
// - the run monitor's log page with 100,000 and 1,000,000 lines: the lines appended one at a time
//   as a run writes them, the log opened from its saved text, and a wheel notch over it.
// Each measure runs in a child process of its own (arguments "gerar", "salvar", "abrir", "log"),
// so that its peak memory is its own; the projects are Box's study with made-up rows, written by
// the workbench itself. Times are processor times.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/MedidaProcesso.h"
#include "bench/HistoricoBox.h"
#include "bench/OffscreenApplication.h"
#include "bench/RazaoTamanhos.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/Workbench.h"
#include "maininterface/intInterface.h"
#include "monitors/contracts/intProgressStation.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/TempFolder.h"

namespace {

const std::string kProjetoBox = std::string(ORV_SOURCE_DIR) + "/examples/box.orv";

double LerStatusMB(const char* pCampo) {
  std::ifstream estado("/proc/self/status");
  for (std::string linha; std::getline(estado, linha);)
    if (linha.rfind(pCampo, 0) == 0) return std::stod(linha.substr(std::string(pCampo).size())) / 1024.0;
  return 0;
}
// The present resident set, after the peak was reset to it.
double ReiniciarPico() {
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  return LerStatusMB("VmRSS:");
}
double PicoMB() { return LerStatusMB("VmHWM:"); }

// The first child: Box's study run in the workbench, its history and run log then grown to
// pLinhas rows and about as many lines, as a longer run leaves them, and the project saved to
// pArquivo.
int Gerar(int pLinhas, const std::string& pArquivo) {
  orvbench::StartOffscreenApplication();
  // A copy is opened, so that nothing the workbench does to its project reaches the example.
  std::filesystem::copy_file(kProjetoBox, pArquivo, std::filesystem::copy_options::overwrite_existing);
  hostdesk::TWorkbench workbench(hostdesk::TOpcoesWorkbench{"bench", pArquivo});
  TintInterface& desk = workbench.Area().Desk();
  const std::string aba = hostdesk::kAbaDisciplina;
  // Box's study run as the user runs it (F5), then its history and log grown.
  desk.ProcessaComando(TMatrizStr{{"ForcedExecutar"}});
  while (workbench.Area().Estado().emProcessamento) orvbench::ProcessEvents(10);
  orvbench::ProcessEvents(100);
  const int antes = desk.GetTotalItensHistorico(aba);
  {
    TVetorSolucaoItem lote;
    for (int id = antes + 1; id <= pLinhas; ++id) {
      lote.Append(orvbench::ProjetoDeBox(id));
      desk.Loggar(aba, "Projeto " + std::to_string(id) + " avaliado");
      if (lote.Length() == 100 || id == pLinhas) {
        desk.AdicionarItemHistorico(aba, lote);
        lote = TVetorSolucaoItem();
      }
    }
  }
  orvbench::ProcessEvents(100);
  if (desk.GetTotalItensHistorico(aba) != pLinhas) {
    std::fprintf(stderr, "%d history rows made, not %d\n", desk.GetTotalItensHistorico(aba), pLinhas);
    return 2;
  }
  desk.fOnSalvarProjeto(pArquivo);
  return 0;
}

// The second child: pArquivo opened in the workbench and saved three times to another file; the
// best save's processor time and the peak memory the saves took above the open project's.
int Salvar(const std::string& pArquivo, const std::string& pSaida) {
  orvbench::StartOffscreenApplication();
  hostdesk::TWorkbench workbench(hostdesk::TOpcoesWorkbench{"bench", pArquivo});
  orvbench::ProcessEvents(100);
  const double base = ReiniciarPico();
  double melhor = 1e9;
  for (int vez = 0; vez < 3; ++vez) {
    const double antes = orvbench::ProcessadorAgora();
    workbench.Area().Desk().fOnSalvarProjeto(pArquivo + ".salvo");
    melhor = std::min(melhor, orvbench::ProcessadorAgora() - antes);
  }
  const bool igual = std::filesystem::file_size(pArquivo) == std::filesystem::file_size(pArquivo + ".salvo");
  std::ofstream(pSaida) << melhor << " " << PicoMB() - base << " " << base << " " << igual << "\n";
  return 0;
}

// The third child: pArquivo opened in a fresh workbench, with the events that follow.
int Abrir(const std::string& pArquivo, const std::string& pSaida) {
  orvbench::StartOffscreenApplication();
  const double antes = orvbench::ProcessadorAgora();
  hostdesk::TWorkbench workbench(hostdesk::TOpcoesWorkbench{"bench", pArquivo});
  orvbench::ProcessEvents(100);
  const double tempo = orvbench::ProcessadorAgora() - antes;
  const int linhas = workbench.Area().Desk().GetTotalItensHistorico(hostdesk::kAbaDisciplina);
  std::ofstream(pSaida) << tempo << " " << linhas << "\n";
  return 0;
}

// A run monitor on its own form, throttled to a repaint in 2,000 ms as during a run.
struct TMonitor {
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TProgressStationDll> estacao;
  TMonitor() {
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(0, 0, 900, 600);
    form->Show();
    estacao = std::make_unique<TProgressStationDll>(form.get(), 0, 0, 900, 600);
    S().Preparar();
    S().Mostrar();
    S().setDelayUpdateTela(2000);
  }
  ~TMonitor() { estacao.reset(); }
  TintProgressStation& S() { return *estacao->DllProgressStation; }
};

// The fourth child: pLinhas log lines appended one at a time, the log's text opened in a fresh
// monitor (with its paint), and ten wheel notches down over it; the time of each step (a notch's
// is the mean) and the peak memory of the process.
int Log(int pLinhas, const std::string& pSaida) {
  orvbench::StartOffscreenApplication();
  TVetorStr texto;
  double adicionar = 0;
  {
    TMonitor m;
    const double antes = orvbench::ProcessadorAgora();
    for (int i = 1; i <= pLinhas; ++i) m.S().AdicionarMensagemLog("Projeto " + std::to_string(i) + " avaliado");
    orvbench::ProcessEvents(10);
    adicionar = orvbench::ProcessadorAgora() - antes;
    texto = m.S().ExportarTaskJournal();
  }
  TMonitor m;
  m.S().setDelayUpdateTela(0);
  double antes = orvbench::ProcessadorAgora();
  m.S().ImportarTaskJournal(texto);
  m.form->Repaint();
  platform::Application->ProcessMessages();
  const double abrir = orvbench::ProcessadorAgora() - antes;
  orvbench::ProcessEvents(50);
  antes = orvbench::ProcessadorAgora();
  for (int notch = 0; notch < 10; ++notch) {
    platform::SimulateMouseWheel(*m.form, 300, 300, -120);
    platform::Application->ProcessMessages();
  }
  const double rolar = (orvbench::ProcessadorAgora() - antes) / 10;
  std::ofstream(pSaida) << adicionar << " " << abrir << " " << rolar << " " << PicoMB() << "\n";
  return 0;
}

std::vector<double> LerNumeros(const std::string& pArquivo) {
  std::vector<double> v;
  std::ifstream f(pArquivo);
  for (double x; f >> x;) v.push_back(x);
  return v;
}

std::string gPrograma;

// Runs this program with the arguments and reads the numbers its child wrote; empty on a failure.
std::vector<double> Filho(std::vector<std::string> pArgumentos, const std::string& pSaida, double* pPicoMB = nullptr) {
  pArgumentos.insert(pArgumentos.begin(), gPrograma);
  pArgumentos.push_back(pSaida);
  std::filesystem::remove(pSaida);
  const orvbench::TMedida m = orvbench::Medir(pArgumentos);
  if (m.status != 0) {
    std::printf("  %s %s: the child ended with status %d\n", pArgumentos[1].c_str(), pArgumentos[2].c_str(), m.status);
    return {};
  }
  if (pPicoMB) *pPicoMB = m.picoMB;
  return LerNumeros(pSaida);
}

void Medidas() {
  const std::string pasta = platform::PrivateTempFolder() + "/resultados_bench";
  std::filesystem::create_directories(pasta);
  auto projeto = [&](int n) {
    const std::string arquivo = pasta + "/box-" + std::to_string(n) + ".orv";
    if (!std::filesystem::exists(arquivo)) {
      const orvbench::TMedida m = orvbench::Medir({gPrograma, "gerar", std::to_string(n), arquivo});
      if (m.status != 0) std::printf("  the project of %d rows could not be made (status %d)\n", n, m.status);
    }
    return arquivo;
  };

  std::printf("save of Box's project with a run history (the content's save event, best of 3):\n");
  double porLinha[2] = {};
  const int salvar[2] = {10000, 100000};
  for (int k = 0; k < 2; ++k) {
    const std::string arquivo = projeto(salvar[k]);
    const std::vector<double> r = Filho({"salvar", arquivo}, pasta + "/salvar.txt");
    if (r.size() < 4) return;
    porLinha[k] = r[0] / salvar[k];
    std::printf("  %7d rows (%.0f MB file): %.0f ms, %.2f us a row; the save's peak %.0f MB above the open "
                "project's %.0f MB%s\n",
                salvar[k], std::filesystem::file_size(arquivo) / 1048576.0, r[0] * 1000, porLinha[k] * 1e6, r[1],
                r[2], r[3] ? "" : " (THE FILE WRITTEN DIFFERS)");
  }
  std::printf("  growth of the time from %d to %d rows: %.1fx\n", salvar[0], salvar[1],
              porLinha[1] * salvar[1] / (porLinha[0] * salvar[0]));

  std::printf("open of Box's project with a run history and a run log of as many lines, in a fresh workbench:\n");
  const int abrir[2] = {100000, 1000000};
  double tempos[2] = {};
  for (int k = 0; k < 2; ++k) {
    const std::string arquivo = projeto(abrir[k]);
    double pico = 0;
    const std::vector<double> r = Filho({"abrir", arquivo}, pasta + "/abrir.txt", &pico);
    if (r.size() < 2) return;
    tempos[k] = r[0];
    std::printf("  %7d rows (%.0f MB file): %.2f s (start-up included), %.0f rows read; peak %.0f MB\n", abrir[k],
                std::filesystem::file_size(arquivo) / 1048576.0, r[0], r[1], pico);
  }
  std::printf("  growth of the time from %d to %d rows: %.1fx\n", abrir[0], abrir[1], tempos[1] / tempos[0]);

  std::printf("the run monitor's log page:\n");
  const int log[2] = {100000, 1000000};
  std::vector<double> l[2];
  for (int k = 0; k < 2; ++k) {
    double pico = 0;
    l[k] = Filho({"log", std::to_string(log[k])}, pasta + "/log.txt", &pico);
    if (l[k].size() < 4) return;
    std::printf("  %7d lines: appended one at a time %.2f s (%.2f us a line), opened from its text %.0f ms, a wheel "
                "notch %.2f ms; peak %.0f MB\n",
                log[k], l[k][0], l[k][0] / log[k] * 1e6, l[k][1] * 1000, l[k][2] * 1000, pico);
  }
  std::printf("  growth from %d to %d lines: appending %.1fx, opening %.1fx, a notch %.1fx\n", log[0], log[1],
              l[1][0] / l[0][0], l[1][1] / l[0][1], l[1][2] / l[0][2]);
}

}  // namespace

int main(int argc, char** argv) {
  gPrograma = std::filesystem::canonical("/proc/self/exe").string();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string modo = argc > 1 ? argv[1] : "";
  if (modo == "gerar" && argc > 3) return Gerar(std::atoi(argv[2]), argv[3]);
  if (modo == "salvar" && argc > 3) return Salvar(argv[2], argv[3]);
  if (modo == "abrir" && argc > 3) return Abrir(argv[2], argv[3]);
  if (modo == "log" && argc > 3) return Log(std::atoi(argv[2]), argv[3]);
  Medidas();
  return 0;
}
