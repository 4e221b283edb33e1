#include "host/orvalis/ComandoRun.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "framework/Random.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/RegistroSolucoes.h"
#include "host/hostcore/TabelaResultados.h"
#include "platform/Paths.h"

namespace orvalis {

namespace {

volatile sig_atomic_t pararPedido = 0;

// The first Ctrl-C asks the run to stop cleanly; a second one ends the program at once.
void AoInterromper(int) {
  pararPedido = 1;
  ::signal(SIGINT, SIG_DFL);
}

// The one-line progress display of a terminal.
class TProgresso {
 public:
  explicit TProgresso(bool ativo) : ativo_(ativo && ::isatty(STDERR_FILENO)), inicio_(std::chrono::steady_clock::now()) {}
  void Mostrar(int avaliacoes, int distintos, const std::string& melhor) {
    if (!ativo_) return;
    double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
    std::string linha = std::to_string(avaliacoes) + " evaluations, " + std::to_string(distintos) + " distinct";
    if (!melhor.empty()) linha += ", best " + melhor;
    linha += ", " + FloatToTextoDigitos(segundos, 1) + " s";
    std::fprintf(stderr, "\r\033[K%s", linha.c_str());
    std::fflush(stderr);
    visivel_ = true;
  }
  // Clears the line so that other output starts on a clean line.
  void Limpar() {
    if (!visivel_) return;
    std::fprintf(stderr, "\r\033[K");
    visivel_ = false;
  }

 private:
  bool ativo_;
  bool visivel_ = false;
  std::chrono::steady_clock::time_point inicio_;
};

// The best value of the first objective among the feasible designs, as "<name> = <value>".
class TMelhor {
 public:
  TMelhor(const TDisciplina& d, std::string nome) : sinal_(d.Objetivo.Empty() ? 0 : d.Objetivo[0].Sinal), nome_(std::move(nome)) {}
  void Considerar(const TSolucaoItem& s) {
    const TSolucaoSolver& m = s.Modelo();
    if (sinal_ == 0 || !m.Viavel || m.G.Empty()) return;
    double v = m.G[0];
    if (!existe_ || sinal_ * v < sinal_ * melhor_) melhor_ = v;
    existe_ = true;
  }
  std::string Texto() const { return existe_ ? nome_ + " = " + FloatToTexto(melhor_) : std::string(); }

 private:
  int sinal_;
  std::string nome_;
  bool existe_ = false;
  double melhor_ = 0;
};

std::string NomeDoPrimeiroObjetivo(const hostcore::TTabelaResultados& tabela) {
  const std::vector<std::string>& colunas = tabela.Colunas();
  return colunas.size() >= 2 ? colunas[colunas.size() - 2] : std::string();
}

bool Gravar(const std::string& arquivo, const std::string& conteudo) {
  if (platform::WriteFileAtomic(arquivo, conteudo)) return true;
  std::fprintf(stderr, "orvalis: cannot write %s\n", arquivo.c_str());
  return false;
}

void ImprimirOtimo(const hostcore::TTabelaResultados& tabela, const std::vector<TSolucaoItem>& otimo) {
  std::printf(otimo.size() == 1 ? "\nOptimum:\n" : "\nNon-dominated designs (%zu):\n", otimo.size());
  for (const TSolucaoItem& s : otimo) {
    std::printf("  design %d%s\n", s.ID, s.Modelo().Viavel ? "" : " (infeasible)");
    for (const auto& [nome, valor] : tabela.Valores(s)) std::printf("    %-24s %s\n", nome.c_str(), valor.c_str());
  }
}

}  // namespace

int ComandoRun(const TArgumentosRun& a) {
  if (a.semente) FixarSemente(*a.semente);
  TSetupGlobal estudo;
  std::unique_ptr<hostcore::TExecucaoEstudo> execucao;
  try {
    estudo = hostcore::LerEstudo(a.estudo);
    execucao = std::make_unique<hostcore::TExecucaoEstudo>(estudo);
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "orvalis: %s\n", erro.what());
    return kFalhou;
  }
  if (execucao->Avaliador().NumEtapas() == 0) {
    std::fprintf(stderr, "orvalis: the study has no solver that this program can run\n");
    return kFalhou;
  }
  const std::string pasta = platform::IncludeTrailingSlash(a.saida);
  if (!platform::ForceDirectories(pasta)) {
    std::fprintf(stderr, "orvalis: cannot create the results folder %s\n", pasta.c_str());
    return kFalhou;
  }
  const std::string arquivoStatus = pasta + "status.txt", arquivoAvaliacoes = pasta + "evaluations.txt";

  hostcore::TAvaliadorEstudo& avaliador = execucao->Avaliador();
  hostcore::TTabelaResultados tabela(execucao->Disciplina());
  TMelhor melhor(execucao->Disciplina(), NomeDoPrimeiroObjetivo(tabela));
  TOptStatus status;
  if (a.retomar) {
    // An optimisation resumes from its saved state; an analysis only needs the designs it has
    // evaluated so far.
    if (!platform::FileExists(arquivoStatus) && !platform::FileExists(arquivoAvaliacoes)) {
      std::fprintf(stderr, "orvalis: nothing to resume in %s\n", pasta.c_str());
      return kFalhou;
    }
    if (platform::FileExists(arquivoStatus)) status = hostcore::ImportarOptStatus(CarregarVetorStr(arquivoStatus, true));
    if (platform::FileExists(arquivoAvaliacoes))
      for (const TSolucaoItem& s : hostcore::ImportarSolucoes(CarregarVetorStr(arquivoAvaliacoes, true))) {
        avaliador.Lembrar(s);
        melhor.Considerar(s);
      }
  } else {
    platform::DeleteFile(arquivoStatus);
  }

  // Every design is saved as soon as it is evaluated, so a stopped run loses none.
  std::ofstream avaliacoes(platform::NativePath(arquivoAvaliacoes), a.retomar ? std::ios::app : std::ios::trunc);
  std::vector<std::string> log;
  TProgresso progresso(!a.silencioso);
  auto mostrar = [&] { progresso.Mostrar(avaliador.NumAvaliacoesTotais(), avaliador.NumAvaliacoesUnicas(), melhor.Texto()); };
  avaliador.OnNovaAvaliacao = [&](const TSolucaoItem& s) {
    for (const std::string& linha : hostcore::ExportarSolucao(s)) avaliacoes << linha << '\n';
    avaliacoes.flush();
    melhor.Considerar(s);
    mostrar();
  };
  execucao->OnLog = [&](const std::string& linha) {
    log.push_back(linha);
    if (a.silencioso) return;
    progresso.Limpar();
    std::printf("%s\n", linha.c_str());
    std::fflush(stdout);
  };
  execucao->OnStatus = [&](const TOptStatus& s) {
    Gravar(arquivoStatus, [&] {
      std::string texto;
      for (const std::string& linha : hostcore::ExportarOptStatus(s)) texto += linha + "\n";
      return texto;
    }());
  };
  execucao->OnParar = [] { return pararPedido != 0; };

  ::signal(SIGINT, AoInterromper);
  int saida = kConcluido;
  try {
    execucao->Executar(a.retomar, status);
  } catch (const std::exception& erro) {
    progresso.Limpar();
    std::fprintf(stderr, "orvalis: %s\n", erro.what());
    saida = kFalhou;
  }
  ::signal(SIGINT, SIG_DFL);
  progresso.Limpar();
  avaliacoes.close();

  std::vector<TSolucaoItem> otimo = execucao->Otimo();
  std::string textoLog;
  for (const std::string& linha : log) textoLog += linha + "\n";
  bool gravou = Gravar(pasta + "history.csv", tabela.Csv(avaliador.Historico())) &&
                Gravar(pasta + "optimum.csv", tabela.Csv(otimo)) && Gravar(pasta + "log.txt", textoLog);
  if (saida == kConcluido && pararPedido) {
    std::fprintf(stderr, "orvalis: the run was stopped; go on with: orvalis run %s --resume\n", a.estudo.c_str());
    saida = kInterrompido;
  }
  if (saida == kConcluido && avaliador.NumAvaliacoesUnicas() == 0) {
    std::fprintf(stderr, "orvalis: the run evaluated no design\n");
    saida = kFalhou;
  }
  if (!otimo.empty()) ImprimirOtimo(tabela, otimo);
  std::printf("\n%d evaluations, %d distinct designs; results in %s\n", avaliador.NumAvaliacoesTotais(),
              avaliador.NumAvaliacoesUnicas(), pasta.c_str());
  return gravou ? saida : kFalhou;
}

}  // namespace orvalis
