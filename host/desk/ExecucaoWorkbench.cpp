#include "host/desk/ExecucaoWorkbench.h"

#include <exception>
#include <optional>
#include <utility>

#include "framework/Exceptions.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ArquivoRecuperacao.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/ProgramasExecucao.h"
#include "framework/TextoIdiomas.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/ServerCalls.h"

namespace hostdesk {

namespace {

using Relogio = std::chrono::steady_clock;

// How often the window's messages are handled during a run (every few hundredths of a second,
// and at least every few designs, so that a stop takes effect within a few designs however fast
// they come). The new designs reach the history at the first of those moments that comes a few
// hundredths of a second after the last batch: each batch repaints the results area, and a
// batch every few designs of a fast solver repainted it hundreds of times a second (a plan of
// 100,000 formula designs spent 14.5 s of a 21.5 s run handling the messages, most of it
// painting). The recovery copy's pace is TRitmoRecuperacao's.
constexpr auto kIntervaloAtendimento = std::chrono::milliseconds(40);
constexpr int kProjetosPorAtendimento = 16;
// The lower bar's progress: region 2 is its first value, region 1 with 0 hides the bar.
constexpr platform::TColor kCorProgresso = 0x009B4B20;
constexpr int kRegiaoValor = 2;
constexpr int kRegiaoOcultar = 1;
// The log pies' colours: new, repeated and failed evaluations; feasible and infeasible designs.
constexpr int kCorNovas = 0x00C08040, kCorRepetidas = 0x00A0A0A0, kCorFalhas = 0x000000C0;
constexpr int kCorViaveis = 0x00008000, kCorInviaveis = 0x000080FF;

std::vector<std::string> TextoEstudo(const TSetupGlobal& pDados) {
  const TVetorStr linhas = pDados.ExportToVetorStr();
  return std::vector<std::string>(linhas.begin(), linhas.end());
}

std::string TextoProblemas(const hostcore::TVerificacaoEstudo& pVerificacao, int pIdioma) {
  std::string texto = Traduzir({"O estudo não pode ser executado:", "L'étude ne peut pas être exécutée :",
                                          "The study cannot be run:"},
                                         pIdioma);
  for (const hostcore::TProblemaEstudo& p : pVerificacao.problemas)
    texto += "\n" + hostcore::TextoProblema("Fluxograma", p, pIdioma);
  return texto;
}

}  // namespace

void TExecucaoWorkbench::Esquecer() {
  projetos_.clear();
  estudo_.clear();
  otimo_ = TVetorInt();
  status_ = TOptStatus();
  temStatus_ = false;
  avaliacoesStatus_ = 0;
  projetosStatus_ = 0;
  sorteiosStatus_ = TEstadoRandom{};
  sorteiosInicio_ = TEstadoRandom{};
}

bool TExecucaoWorkbench::PodeRetomar(const TSetupGlobal& pDados) const {
  return !projetos_.empty() && TextoEstudo(pDados) == estudo_;
}

// A copy that cannot be written takes the copy left by an earlier write with it: the content puts
// whatever copy it finds over the project file, and an older one would undo the project's text.
std::string TExecucaoWorkbench::GravarRecuperacao() {
  const auto inicio = Relogio::now();
  std::string arquivo;
  try {
    arquivo = ArquivoRecuperacao();
    ChecarPropriedadesProjeto(arquivo, desk_.GetDadosControles());
    GravarArquivoProjeto(arquivo, desk_.ExportarProjeto());
    ritmoRecuperacao_.Gravada(inicio, Relogio::now());
    return {};
  } catch (const std::exception& erro) {
    ritmoRecuperacao_.Gravada(inicio, Relogio::now());
    if (!arquivo.empty()) platform::DeleteFile(arquivo);
    return Traduzir({"A cópia de recuperação não pôde ser gravada: %1",
                               "La copie de récupération n'a pas pu être enregistrée : %1",
                               "The recovery copy could not be written: %1"},
                              platform::InterfaceLanguage(), {erro.what()});
  }
}

// The failure goes to the run's log; telling it must not itself fail over the error being told.
void TExecucaoWorkbench::RegistrarFalhaRecuperacao(const std::string& pFalha) {
  try {
    desk_.Loggar(kAbaDisciplina, pFalha);
  } catch (const std::exception&) {
    // The content that cannot log has its own error to show; this one is not worth more.
  }
}

// During a run the copy is a safety net only: a write that fails does not end the run (the next
// one may succeed, and the write at the run's end decides); it is logged once per run.
void TExecucaoWorkbench::GravarRecuperacaoPeriodica(bool& pFalhaRegistrada) {
  if (!ritmoRecuperacao_.Devida(Relogio::now())) return;
  const std::string falha = GravarRecuperacao();
  if (falha.empty() || std::exchange(pFalhaRegistrada, true)) return;
  RegistrarFalhaRecuperacao(falha);
}

void TExecucaoWorkbench::EnviarGraficos(int pNovas, int pRepetidas, int pFalhas, int pViaveis, int pInviaveis) {
  desk_.LogAdicionarGraficoAvaliacoes(kAbaDisciplina, TVetorStr{"Novas", "Repetidas", "Falhas"},
                                      TVetorStr{"Avaliações novas", "Avaliações repetidas", "Avaliações com erro"},
                                      TVetor{double(pNovas), double(pRepetidas), double(pFalhas)},
                                      TVetorInt{kCorNovas, kCorRepetidas, kCorFalhas});
  desk_.LogAdicionarGraficoViabilidade(kAbaDisciplina, TVetorStr{"Viaveis", "Inviaveis"},
                                       TVetorStr{"Projetos viáveis", "Projetos inviáveis"},
                                       TVetor{double(pViaveis), double(pInviaveis)},
                                       TVetorInt{kCorViaveis, kCorInviaveis});
}

// The content puts the recovery copy over the project file after every run, also one that could
// not run: the copy is then the project as it stands, neither missing nor an earlier run's.
// A run that failed is told by its own error: a copy that cannot be written then is only noted in
// the run's log (the content says that it found no copy to put over the project). At the end of a
// run that went well, a copy that cannot be written is the run's failure: its results are not in
// the copy.
TExecucaoWorkbench::TExecucaoWorkbench(TintInterface& pDesk) : desk_(pDesk) {}

TExecucaoWorkbench::~TExecucaoWorkbench() = default;

void TExecucaoWorkbench::Parar() {
  parar_ = true;
  // A run still loading its solvers has no programs of its own yet: the hook that Rodar installs
  // for the loading ends a server that one of them waits on, once the events this stop came in
  // have been handled.
  if (execucao_) execucao_->Parar();
}

void TExecucaoWorkbench::Executar(const TSetupGlobal& pDados, bool pRetomar, const std::string& pPastaProjeto) {
  try {
    Rodar(pDados, pRetomar, pPastaProjeto);
  } catch (...) {
    const std::string falha = GravarRecuperacao();
    if (!falha.empty()) RegistrarFalhaRecuperacao(falha);
    throw;
  }
  const std::string falha = GravarRecuperacao();
  if (!falha.empty()) throw EFCreateError(falha);
}

void TExecucaoWorkbench::Rodar(const TSetupGlobal& pDados, bool pRetomar, const std::string& pPastaProjeto) {
  paradaPeloUsuario_ = false;
  // The workbench's messages are in its interface language.
  const int idioma = platform::InterfaceLanguage();
  hostcore::TVerificacaoEstudo verificacao = hostcore::VerificarEstudo(pDados, idioma);
  if (!verificacao.Valido()) throw hostcore::EEstudoInvalido(TextoProblemas(verificacao, idioma));
  // A stop asked before the run exists (as the window was locked, or during an event handled while
  // the solvers load) stays in force while they load: a call of theirs that waits then (a
  // workbook's open on an office that stopped answering), or already waited when the stop came,
  // ends the server it waits on.
  std::optional<platform::ServerCallsWaitHook> paradaNaCarga(std::in_place, [this] {
    if (parar_) hostcore::TProgramasExecucao::EncerrarAguardados();
  });
  hostcore::TExecucaoEstudo execucao(std::move(verificacao.estudo), numSlots_);
  paradaNaCarga.reset();
  execucao.PastaArquivos = pPastaProjeto;
  execucao.Idioma = idioma;
  hostcore::TAvaliadorEstudo& avaliador = execucao.Avaliador();
  if (avaliador.NumEtapas() == 0)
    throw hostcore::EEstudoInvalido(Traduzir({"O estudo não tem solver que este programa execute",
                                                        "L'étude n'a aucun solveur que ce programme exécute",
                                                        "The study has no solver that this program runs"},
                                                       idioma));

  const bool analise = hostcore::AvaliaPlano(execucao.Disciplina());
  const bool retomar = pRetomar && PodeRetomar(pDados);
  if (!retomar) {
    Esquecer();
    estudo_ = TextoEstudo(pDados);
  }
  for (const TSolucaoItem& s : projetos_) avaliador.Lembrar(s);
  const std::size_t guardados = projetos_.size();  // the kept run's designs, not this run's

  // New designs go to the history in batches, at most one a kIntervaloAtendimento between the
  // iterations (an iteration, the run's end and a failure send what waits at once).
  TVetorSolucaoItem pendentes;
  auto enviarPendentes = [&] {
    if (pendentes.Length() == 0) return;
    desk_.AdicionarItemHistorico(kAbaDisciplina, pendentes);
    pendentes = TVetorSolucaoItem();
    ++lotesHistorico_;
  };
  Relogio::time_point ultimoLote{};  // when the last batch was sent by the pace below
  int desdeAtendimento = 0;  // designs evaluated since the messages were last handled
  bool falhaRegistrada = false;  // a failed write of the recovery copy is in the log already
  auto atender = [&](bool agora) {
    const auto instante = Relogio::now();
    if (!agora && desdeAtendimento < kProjetosPorAtendimento && instante - ultimoAtendimento_ < kIntervaloAtendimento)
      return;
    desdeAtendimento = 0;
    if (pendentes.Length() > 0 && (agora || instante - ultimoLote >= kIntervaloAtendimento)) {
      enviarPendentes();
      ultimoLote = instante;
    }
    ultimoAtendimento_ = instante;
    if (AoAtenderMensagens) AoAtenderMensagens();
    platform::Application->ProcessMessages();
  };
  avaliador.OnNovaAvaliacao = [&](const TSolucaoItem& s) {
    projetos_.push_back(s);
    pendentes.Append(s);
    ++desdeAtendimento;
    atender(false);
  };
  execucao.OnLog = [&](const std::string& linha) { desk_.Loggar(kAbaDisciplina, linha); };
  execucao.OnIteracao = [&](const TDadosIteracao& dados) {
    enviarPendentes();
    desk_.LogAdicionarIteracao(kAbaDisciplina, dados);
    GravarRecuperacaoPeriodica(falhaRegistrada);
  };
  execucao.OnStatus = [&](const TOptStatus& s) {
    CopiarOptStatus(status_, s);
    temStatus_ = true;
    avaliacoesStatus_ = avaliador.NumAvaliacoesTotais();
    projetosStatus_ = avaliador.NumAvaliacoesUnicas();
    sorteiosStatus_ = execucao.SorteiosStatus();
  };
  execucao.OnProgresso = [&](double valor) { desk_.AtualizaProgresso(valor, kCorProgresso, kRegiaoValor); };
  // The optimiser's live charts, and a response surface's fit as it trains, reach the results
  // area's charts whose series name them.
  execucao.OnGrafico = [&](const std::string& id, const TVetorSolucaoItem& solucoes) {
    desk_.PlotarGrafico(kAbaDisciplina, id, solucoes);
    // A surface's training raises its fit every 500 cycles: the window is kept alive through a
    // long training, and shows the fit as it improves.
    atender(false);
  };
  execucao.OnParar = [&] {
    atender(false);
    return parar_;
  };

  // With several analysis slots a window beside the main one shows each slot's designs; it stays
  // with the last batch's states until the next run.
  // The last run's window is hidden, not freed: the key or click that started this run may be on
  // its way to that window (F5 pressed in it), and is handed on to it once the run returns. It
  // is freed when the next run puts this one aside.
  monitorAnterior_ = std::move(monitorSlots_);
  if (monitorAnterior_) monitorAnterior_->Janela().Hide();
  if (execucao.NumSlots() > 1) {
    monitorSlots_ = std::make_unique<TMonitorSlots>(execucao.NumSlots(), idioma);
    execucao.OnLoteSlots = [this](const TVetorSolucaoItem& projetos) { monitorSlots_->Lote(projetos); };
    execucao.OnSlotIniciado = [this](int slot, const TSolucaoItem& s) { monitorSlots_->Iniciado(slot, s); };
    execucao.OnSlotConcluido = [this](int slot, const TSolucaoItem& s, bool avaliado) { monitorSlots_->Concluido(slot, s, avaliado); };
  }
  // An optimisation goes on from its optimiser's last state; without one it starts again,
  // answering the designs it evaluated before from the record. The run's count of evaluations goes
  // on from the state's too: the optimiser's limit on them and the log's chart count the whole
  // run, as if it had never stopped. A plan, or an optimiser started again, asks again for the
  // designs it evaluated before, and each counts as it did then.
  if (retomar && !analise && temStatus_) avaliador.RetomarContagem(avaliacoesStatus_, projetosStatus_);
  // A resume draws what the run it goes on with drew, as `orvalis run --resume` starts again from
  // the run's seed: a random plan made again from other draws would be another plan, its designs
  // after the stop not those of the plan begun, and an optimiser started again before its first
  // saved state would ask for other designs than those kept.
  // The draws come from the program's one sequence alone, as the command line's do: the reseeds
  // from the clock that optimisers and networks make as they start are turned off (for the rest of
  // the program, as orvalis run turns them off), and the sequence is set back where it stood.
  if (!retomar) sorteiosInicio_ = EstadoRandom();
  FixarSemente(0);
  RestaurarRandom(sorteiosInicio_);
  execucao_ = &execucao;
  try {
    execucao.Executar(retomar && (analise || temStatus_), status_, sorteiosStatus_);
  } catch (...) {
    execucao_ = nullptr;
    enviarPendentes();
    desk_.AtualizaProgresso(0, kCorProgresso, kRegiaoOcultar);
    throw;
  }
  execucao_ = nullptr;
  enviarPendentes();
  paradaPeloUsuario_ = parar_;
  desk_.AtualizaProgresso(0, kCorProgresso, kRegiaoOcultar);

  int viaveis = 0, falhas = 0;
  for (const TSolucaoItem& s : projetos_) {
    if (s.Modelo().OcorreuErro) ++falhas;
    else if (s.Modelo().Viavel) ++viaveis;
  }
  // The whole run's evaluations, a resumed run's before its stop too.
  const int novas = avaliador.NumAvaliacoesUnicas();
  const int repetidas = avaliador.NumAvaliacoesTotais() - novas;
  EnviarGraficos(novas, repetidas, falhas, viaveis, static_cast<int>(projetos_.size()) - viaveis - falhas);
  // The history's "Ótimo" column: the best designs now, and no longer the earlier ones.
  TVetorInt otimo;
  for (const TSolucaoItem& s : execucao.Otimo()) otimo.Append(s.ID);
  desk_.AtualizarItemHistorico(kAbaDisciplina, otimo, otimo_);
  otimo_ = otimo;
  if (analise) {
    TVetorSolucaoItem plano;
    for (const TSolucaoItem& s : projetos_) plano.Append(s);
    desk_.DoeDone(kAbaDisciplina, plano);
    // The plan's evaluated designs reach the charts whose series is the plan's graphic output
    // (beside a response surface's fit, the values it learnt from).
    const TSetupGlobal& planos = execucao.Disciplina().DOE;
    const std::string serie = planos.GetTotalItens() > 0 ? hostcore::SerieGrafica(planos.Item[0]) : std::string();
    if (!serie.empty()) desk_.PlotarGrafico(kAbaDisciplina, serie, plano);
  }
  // A run that evaluated nothing says so: without a word the user could not tell it from a run
  // that never started.
  if (avaliador.NumAvaliacoesUnicas() == 0 && !paradaPeloUsuario_) {
    const TDisciplina& d = execucao.Disciplina();
    throw hostcore::EEstudoInvalido(
        analise && d.DOE.GetTotalItens() > 0
            ? Traduzir({"A execução terminou sem avaliar nenhum projeto: o plano \"%1\" não gerou nenhum projeto",
                                  "L'exécution s'est terminée sans évaluer aucune conception : le plan \"%1\" n'a produit aucune conception",
                                  "The run ended without evaluating any design: the plan \"%1\" gave no design"},
                                 idioma, {d.DOE.Item[0].ID})
            : Traduzir({"A execução terminou sem avaliar nenhum projeto: o procedimento \"%1\" não pediu nenhuma avaliação",
                                  "L'exécution s'est terminée sans évaluer aucune conception : la procédure \"%1\" n'a demandé aucune évaluation",
                                  "The run ended without evaluating any design: the procedure \"%1\" asked for no evaluation"},
                                 idioma, {d.Procedimento.Item[0].ID}));
  }
  // A run whose every new design failed ends as failed, with the first reason, as orvalis run
  // ends: the failures are in the log one by one, but nothing else would tell the run from one
  // that found designs (a resumed run's earlier designs are not looked at again).
  const int novos = static_cast<int>(projetos_.size() - guardados);
  if (novos > 0 && avaliador.NumFalhas() == novos && !paradaPeloUsuario_)
    throw hostcore::EEstudoInvalido(Traduzir({"Todos os projetos falharam na avaliação; a primeira falha: %1",
                                              "Toutes les conceptions ont échoué à l'évaluation ; le premier échec : %1",
                                              "Every design failed to evaluate; the first failure: %1"},
                                             idioma, {avaliador.PrimeiraFalha()}));
}

}  // namespace hostdesk
