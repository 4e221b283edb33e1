#include "host/orvalis/ComandoRun.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <random>

#include "framework/Random.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/GravacaoResultados.h"
#include "host/hostcore/RegistroExecucao.h"
#include "host/hostcore/TabelaResultados.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "host/orvalis/LimiteMemoria.h"
#include "host/orvalis/Resumo.h"
#include "host/orvalis/VigiaInterrupcao.h"
#include "platform/Paths.h"

namespace orvalis {

namespace {

// Set by the Ctrl-C handler; read by the run between designs and by the Ctrl-C watch's thread.
// A lock-free atomic is what a signal handler may write and another thread read: a plain
// sig_atomic_t orders nothing between threads, and the handler may run on either of them.
std::atomic<int> pararPedido{0};
static_assert(std::atomic<int>::is_always_lock_free);

// How the optimisers' log line giving the reason they stopped begins.
constexpr const char* kCriterioParada = "Critério de parada";

// The stop's cause as the messages name it: Ctrl-C, or the signal a batch system or a closed
// terminal sends to end a program.
std::string Parada() {
  const int sinal = pararPedido.load();
  return sinal == SIGTERM ? "SIGTERM" : sinal == SIGHUP ? "SIGHUP" : "Ctrl-C";
}

// What a run stopped before its first design says, whether the run or the watch ends it.
std::string ParadoAntesDoPrimeiro() { return "orvalis: stopped by " + Parada() + " before the first design; nothing was written\n"; }

// The first Ctrl-C (or SIGTERM, or SIGHUP) asks the run to stop cleanly, which ends what its
// solvers started; a second one ends the program at once, since the handler is installed for one
// call (SA_RESETHAND) and does nothing but note the request.
void AoInterromper(int sinal) { pararPedido.store(sinal); }

// The signals that stop a run cleanly.
constexpr int kSinaisDeParada[] = {SIGINT, SIGTERM, SIGHUP};

// The one-line progress display of a terminal. It is asked after every design, but redrawn at
// most ten times a second: a run of a million quick designs would otherwise spend more on
// writing the line (and building its best value's text) than on its designs. Off a terminal,
// or quiet, nothing is built.
class TProgresso {
 public:
  explicit TProgresso(bool ativo) : ativo_(ativo && ::isatty(STDERR_FILENO)), inicio_(std::chrono::steady_clock::now()) {}
  void Mostrar(int avaliacoes, int distintos, const std::function<std::string()>& pMelhor) {
    if (!ativo_) return;
    const auto agora = std::chrono::steady_clock::now();
    if (visivel_ && agora - mostrada_ < std::chrono::milliseconds(100)) return;
    mostrada_ = agora;
    double segundos = std::chrono::duration<double>(agora - inicio_).count();
    std::string linha = std::to_string(avaliacoes) + (avaliacoes == 1 ? " evaluation, " : " evaluations, ") +
                        std::to_string(distintos) + " distinct";
    if (const std::string melhor = pMelhor(); !melhor.empty()) linha += ", best " + melhor;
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
  std::chrono::steady_clock::time_point inicio_, mostrada_;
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

// An argument as it is typed in a shell: quoted when it holds anything but plain characters.
std::string TextoDeComando(const std::string& argumento) {
  if (!argumento.empty() && argumento.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./+,:=@%") == std::string::npos)
    return argumento;
  std::string texto = "'";
  for (char c : argumento) texto += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return texto + "'";
}

// True when the run evaluated designs and every one of them failed (a resumed run's earlier
// designs are not looked at again).
bool TodosFalharam(const hostcore::TAvaliadorEstudo& avaliador, int recuperados) {
  const int novos = avaliador.NumAvaliacoesUnicas() - recuperados;
  return novos > 0 && avaliador.NumFalhas() == novos;
}

// "Response surface 'net' (64 designs): f RMS error 0.0012, largest 0.0034"; "(64 designs, 61
// learnt)" when some designs had outputs that are no finite numbers.
std::string TextoAjuste(const hostcore::TAjusteSuperficie& a) {
  std::string texto = "Response surface '" + a.nome + "' (" + ComMilhares(static_cast<long long>(a.reais.size()), "design", "designs");
  if (a.aprendidos < a.reais.size()) texto += ", " + ComMilhares(static_cast<long long>(a.aprendidos)) + " learnt";
  texto += "):";
  for (std::size_t j = 0; j < a.saidas.size(); ++j)
    texto += std::string(j ? "," : "") + " " + a.saidas[j].nome + " RMS error " + FloatToTextoAuto(a.erroMedio[j], 6, true) +
             ", largest " + FloatToTextoAuto(a.erroMaximo[j], 6, true);
  return texto + "; all in surface.csv";
}

}  // namespace

int ComandoRun(const TArgumentosRun& a) {
  const auto inicio = std::chrono::steady_clock::now();
  const std::uint64_t limiteMemoria = LimitarMemoria();
  bool semMemoria = false;
  // Every run has a seed, printed in its summary, so that any run can be repeated exactly.
  std::uint64_t semente = a.semente ? *a.semente : std::random_device()();
  FixarSemente(semente);
  std::unique_ptr<hostcore::TExecucaoEstudo> execucao;
  try {
    // The study is checked whole before anything runs or is written: a faulty study ends here,
    // one line per problem, and the results of an earlier run stay as they were.
    hostcore::TVerificacaoEstudo verificacao = hostcore::VerificarEstudo(hostcore::LerEstudo(a.estudo));
    if (!verificacao.Valido()) {
      for (const hostcore::TProblemaEstudo& p : verificacao.problemas)
        std::fprintf(stderr, "%s\n", hostcore::TextoProblema(a.estudo, p).c_str());
      return kFalhou;
    }
    execucao = std::make_unique<hostcore::TExecucaoEstudo>(std::move(verificacao.estudo));
    execucao->PastaArquivos = platform::ExtractFilePath(platform::SlashPath(a.estudo));
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "orvalis: %s\n", erro.what());
    return kFalhou;
  }
  if (execucao->Avaliador().NumEtapas() == 0) {
    std::fprintf(stderr, "orvalis: the study has no solver that this program can run\n");
    return kFalhou;
  }
  if (a.retomar && !hostcore::TGravacaoResultados::TemRegistro(a.saida)) {
    std::fprintf(stderr, "orvalis: nothing to resume in %s\n", platform::IncludeTrailingSlash(a.saida).c_str());
    return kFalhou;
  }
  std::unique_ptr<hostcore::TGravacaoResultados> gravacao;
  try {
    gravacao = std::make_unique<hostcore::TGravacaoResultados>(a.saida, execucao->Disciplina());
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "orvalis: %s\n", erro.what());
    return kFalhou;
  }
  const std::string pasta = gravacao->Pasta();

  hostcore::TAvaliadorEstudo& avaliador = execucao->Avaliador();
  const hostcore::TTabelaResultados& tabela = gravacao->TabelaOtimo();
  TMelhor melhor(execucao->Disciplina(), tabela.NomeObjetivo(0));
  TResumoExecucao resumo;
  resumo.semente = semente;
  resumo.pasta = pasta;
  resumo.linhasMaximas = ::isatty(STDOUT_FILENO) ? 20 : SIZE_MAX;
  auto imprimirResumo = [&](const std::vector<TSolucaoItem>& otimo, int avaliacoes) {
    resumo.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    resumo.avaliacoes = avaliacoes;
    resumo.distintos = avaliador.NumAvaliacoesUnicas();
    ImprimirResumo(stdout, execucao->Disciplina(), tabela, otimo, resumo);
  };
  // An optimisation resumes from its optimiser's saved state; an analysis only needs the designs
  // it has evaluated so far.
  const bool otimizacao = !hostcore::AvaliaPlano(execucao->Disciplina());
  hostcore::TRetomada retomada;
  try {
    if (a.retomar) {
      retomada = gravacao->Ler(otimizacao, avaliador);
      // A resume draws what the run it goes on with drew: a random plan made again with another
      // seed would be another plan, and an optimiser started again before its first saved state
      // would start from other designs than those recorded.
      if (retomada.temSemente) {
        if (a.semente && *a.semente != retomada.semente && !retomada.concluido)
          throw hostcore::ERegistroInvalido("the run in " + pasta + " began with seed " + std::to_string(retomada.semente) +
                                            ", which a resume goes on with; give that --seed or none");
        semente = retomada.semente;
        resumo.semente = semente;
      } else if (retomada.projetos > 0) {
        // A record written before runs kept their seed: its designs were drawn from a seed no file
        // keeps, and the resume draws from a new one.
        resumo.origemSemente = retomada.concluido ? TResumoExecucao::TOrigemSemente::kDesconhecida
                                                  : TResumoExecucao::TOrigemSemente::kRetomada;
      }
      // The best recovered value is among the recovered optimum's designs: a design of the best
      // first objective is either kept there or beaten or equalled in it by one that is.
      for (const TSolucaoItem& s : gravacao->Otimo()) melhor.Considerar(s);
      // A plan's remaining designs are indexed beside the recovered ones: the index is sized for
      // the whole plan at once.
      const int previstos = otimizacao ? 0 : std::max(0, execucao->ProjetosDoPlano());
      if (const int repetido = avaliador.IndexarRecuperados(static_cast<std::size_t>(previstos)))
        throw hostcore::ERegistroInvalido(pasta + "/evaluations.txt: design " + std::to_string(repetido) +
                                          " repeats a design recorded before it");
      for (const std::string& aviso : retomada.avisos) std::fprintf(stderr, "orvalis: warning: %s\n", aviso.c_str());
      gravacao->Iniciar(true, avaliador.Projetos(), semente);
    }
  } catch (const hostcore::ERegistroInvalido& erro) {
    std::fprintf(stderr, "orvalis: cannot resume: %s; the files are left as they are\n", erro.what());
    return kFalhou;
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "orvalis: %s\n", erro.what());
    return kFalhou;
  }
  if (retomada.concluido) {
    std::printf("The run in %s is finished; nothing to resume.\n", pasta.c_str());
    resumo.motivoParada = "the run had finished before";
    // This command evaluated nothing, and the record counts the run's designs, not its
    // evaluations: an optimisation's are known as they were at its last saved state, and said to
    // be that; a plan's are not known.
    resumo.avaliacoesDoEstado = true;
    imprimirResumo(gravacao->Otimo(), otimizacao ? retomada.avaliacoes : -1);
    return kConcluido;
  }
  // An optimiser that goes on from its state goes on counting the run's evaluations from it: its
  // limit on them holds for the whole run, and the summary counts the whole run. One started
  // again asks again for the designs recorded, each counted as it was.
  if (retomada.temStatus && retomada.avaliacoes > 0) avaliador.RetomarContagem(retomada.avaliacoes, retomada.projetosEstado);
  if (a.retomar && otimizacao && !retomada.temStatus && !retomada.estadoDescartado)
    std::fprintf(stderr, "orvalis: the optimiser saved no state yet; it starts again, reusing the %s evaluated\n",
                 ComMilhares(retomada.projetos, "design", "designs").c_str());

  // Every design, log line and state is written as soon as it comes, so a stopped run loses none.
  // A write that fails stops the run: going on would evaluate designs that cannot be kept.
  // A new run starts its files only when it has something to keep: a run that fails before its
  // first evaluation leaves the results of the previous run as they were. The log lines before
  // that moment wait.
  std::string falhaGravacao;
  std::atomic<bool> iniciado = a.retomar;  // read by the Ctrl-C watch too
  std::vector<std::string> logPendente;
  auto gravar = [&](const auto& acao) {
    if (!falhaGravacao.empty()) return;
    try {
      if (!iniciado) {
        iniciado = true;
        gravacao->Iniciar(false, {}, semente);
        for (const std::string& linha : logPendente) gravacao->Log(linha);
        logPendente.clear();
      }
      acao();
    } catch (const std::exception& erro) {
      falhaGravacao = erro.what();
    }
  };
  TProgresso progresso(!a.silencioso);
  auto mostrar = [&] {
    progresso.Mostrar(avaliador.NumAvaliacoesTotais(), avaliador.NumAvaliacoesUnicas(), [&] { return melhor.Texto(); });
  };
  avaliador.OnNovaAvaliacao = [&](const TSolucaoItem& s) {
    gravar([&] { gravacao->Projeto(s); });
    melhor.Considerar(s);
    mostrar();
  };
  avaliador.OnLoteAvaliado = [&] { gravar([&] { gravacao->Descarregar(); }); };
  execucao->OnLog = [&](const std::string& linha) {
    // An allocation that failed inside a plug-in reaches the log as the failure's reason.
    if (linha.find("bad_alloc") != std::string::npos) semMemoria = true;
    // The optimiser's own account of why it stopped.
    if (linha.find(kCriterioParada) != std::string::npos) resumo.motivoParada = linha.substr(linha.find(kCriterioParada));
    if (iniciado) gravar([&] { gravacao->Log(linha); });
    else logPendente.push_back(linha);
    if (a.silencioso) return;
    progresso.Limpar();
    std::printf("%s\n", linha.c_str());
    std::fflush(stdout);
  };
  execucao->OnStatus = [&](const TOptStatus& s) {
    gravar([&] { gravacao->Status(s, avaliador.NumAvaliacoesTotais(), execucao->SorteiosStatus()); });
  };
  std::vector<hostcore::TAjusteSuperficie> superficies;
  execucao->OnAjuste = [&](const hostcore::TAjusteSuperficie& ajuste) {
    superficies.push_back(ajuste);
    resumo.superficies.push_back(TextoAjuste(ajuste));
    gravar([&] { gravacao->Superficies(superficies); });
  };
  execucao->OnParar = [&] {
    // Asked between designs and while the run waits for designs: the record's lines that have
    // waited long enough are written then, not only when the next design comes.
    if (iniciado) gravar([&] { gravacao->DescarregarAtrasados(); });
    return pararPedido != 0 || !falhaGravacao.empty();
  };

  struct sigaction interromper {};
  interromper.sa_handler = AoInterromper;
  sigemptyset(&interromper.sa_mask);
  interromper.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int sinal : kSinaisDeParada) ::sigaction(sinal, &interromper, nullptr);
  int saida = kConcluido;
  try {
    const std::string retomar = " in a phase that cannot stop cleanly; go on with: orvalis run " + TextoDeComando(a.estudo) +
                                " --out " + TextoDeComando(a.saida) + " --resume\n";
    // A design under way in this process whose solver waits on a program that does not answer
    // looks at no request: the stop ends the run's programs, so the design comes back and the
    // run stops cleanly, with what those programs started.
    TVigiaInterrupcao vigia(
        pararPedido, [&] { return "\n" + (iniciado ? "orvalis: stopped by " + Parada() + retomar : ParadoAntesDoPrimeiro()); },
        kInterrompido, [&] { execucao->Parar(); });
    // The run's draws start from its seed here, once the study is loaded and the record read, in
    // a new run and in a resume alike.
    FixarSemente(semente);
    execucao->Executar(a.retomar && (!otimizacao || retomada.temStatus), retomada.status, retomada.sorteios);
  } catch (const std::exception& erro) {
    progresso.Limpar();
    // A failed allocation is told once, below, in words and with the memory limit.
    if (dynamic_cast<const std::bad_alloc*>(&erro)) semMemoria = true;
    else std::fprintf(stderr, "orvalis: %s\n", erro.what());
    resumo.motivoParada = std::string("the run failed: ") + erro.what();
    saida = kFalhou;
  }
  for (const int sinal : kSinaisDeParada) ::signal(sinal, SIG_DFL);
  progresso.Limpar();
  if (!falhaGravacao.empty()) {
    std::fprintf(stderr, "orvalis: %s; the run stopped\n", falhaGravacao.c_str());
    return kFalhou;
  }

  if (saida == kConcluido && pararPedido) {
    // Stopped before its first design, the run wrote nothing, so there is nothing to resume: it
    // says what the watch says when it ends such a run.
    if (!iniciado)
      std::fputs(ParadoAntesDoPrimeiro().c_str(), stderr);
    else
      std::fprintf(stderr, "orvalis: the run was stopped; go on with: orvalis run %s --out %s --resume\n",
                   TextoDeComando(a.estudo).c_str(), TextoDeComando(a.saida).c_str());
    saida = kInterrompido;
    resumo.motivoParada = "stopped by " + Parada() + "; go on with --resume";
  }
  if (semMemoria) {
    std::fprintf(stderr, "orvalis: the run ran out of memory (the limit is %s MB, three quarters of this machine's): the study is too large\n",
                 ComMilhares(static_cast<long long>(limiteMemoria >> 20)).c_str());
    resumo.motivoParada = "out of memory";
    if (saida == kConcluido) saida = kFalhou;
  }
  if (saida == kConcluido && avaliador.NumAvaliacoesUnicas() == 0) {
    const TDisciplina& d = execucao->Disciplina();
    const std::string motivo = !otimizacao && d.DOE.GetTotalItens() > 0 ? "the plan " + d.DOE.Item[0].ID + " gave no design"
                                                                         : "the optimiser asked for none";
    std::fprintf(stderr, "orvalis: the run evaluated no design: %s\n", motivo.c_str());
    saida = kFalhou;
  }
  if (saida == kConcluido && TodosFalharam(avaliador, retomada.projetos)) {
    std::fprintf(stderr, "orvalis: every design failed to evaluate; the first failure: %s\n",
                 avaliador.PrimeiraFalha().c_str());
    resumo.motivoParada = "every design failed: " + avaliador.PrimeiraFalha();
    saida = kFalhou;
  }
  if (resumo.motivoParada.empty())
    resumo.motivoParada = otimizacao ? "the optimiser ended its run"
                          : superficies.empty() ? "every design of the plan was evaluated"
                                                : "every design of the plan was evaluated and the response surfaces trained";
  if (!iniciado) {
    // Nothing was evaluated: the folder keeps what an earlier run left.
    return saida == kConcluido ? kFalhou : saida;
  }
  gravar([&] {
    if (saida == kConcluido) gravacao->Concluir();
    else gravacao->GravarOtimo();
  });
  if (!falhaGravacao.empty()) {
    // The end of the run is recorded last, so the record does not say finished and a resume
    // writes the results once there is room; the summary must not say finished either.
    if (saida == kConcluido) {
      std::fprintf(stderr, "orvalis: %s; go on with: orvalis run %s --out %s --resume\n", falhaGravacao.c_str(),
                   TextoDeComando(a.estudo).c_str(), TextoDeComando(a.saida).c_str());
      resumo.motivoParada = "the results could not be written; go on with --resume";
    } else {
      std::fprintf(stderr, "orvalis: %s\n", falhaGravacao.c_str());
    }
    saida = kFalhou;
  }
  imprimirResumo(gravacao->Otimo(), avaliador.NumAvaliacoesTotais());
  return saida;
}

}  // namespace orvalis
