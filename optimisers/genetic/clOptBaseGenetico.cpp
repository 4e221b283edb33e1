// The run of the generation driver: fresh and resumed runs, the reports of each generation and
// the stop rules. The services the engines share are in clOptBaseGeneticoServicos.cpp.
#include "optimisers/genetic/clOptBaseGenetico.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "framework/NumeroSalvo.h"
#include "framework/Random.h"
#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "optimisers/genetic/unitDataHora.h"

TClass TOptBaseGenetico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TOptBaseGenetico, TOptBase>("TOptBaseGenetico")
                                     .Publicar("OnIniciar", &TOptBaseGenetico::fOnIniciar)
                                     .Publicar("OnReIniciar", &TOptBaseGenetico::fOnReIniciar)
                                     .Publicar("OnFinalizar", &TOptBaseGenetico::fOnFinalizar)
                                     .Publicar("OnGerarPopulacaoInicial", &TOptBaseGenetico::fOnGerarPopulacaoInicial)
                                     .Publicar("OnGerarNovaGeracao", &TOptBaseGenetico::fOnGerarNovaGeracao)
                                     .Publicar("TamanhoPopulacao", &TOptBaseGenetico::TamanhoPopulacao)
                                     .Publicar("Geracoes", &TOptBaseGenetico::Geracoes)
                                     .Publicar("ProbCruzamento", &TOptBaseGenetico::ProbCruzamento)
                                     .Publicar("ProbMutacao", &TOptBaseGenetico::ProbMutacao)
                                     .Publicar("IndiceDistribuicaoMutacao", &TOptBaseGenetico::IndiceDistribuicaoMutacao)
                                     .Publicar("ManterFilhoPreMutacao", &TOptBaseGenetico::ManterFilhoPreMutacao)
                                     .Publicar("MaxNTryingNewGeneration", &TOptBaseGenetico::MaxNTryingNewGeneration)
                                     .Publicar("UsarNTryingsRank1", &TOptBaseGenetico::UsarNTryingsRank1)
                                     .Publicar("MaxNTryingsRank1", &TOptBaseGenetico::MaxNTryingsRank1)
                                     .Publicar("UsarNTryingsEqualF", &TOptBaseGenetico::UsarNTryingsEqualF)
                                     .Publicar("MaxNTryingsEqualF", &TOptBaseGenetico::MaxNTryingsEqualF)
                                     .Montar();
  return &info;
}

namespace {

// A stagnation limit below 1 counts as 1: the criterion then holds the first time its condition
// does, instead of holding while the condition fails (counter 0 equal to limit 0) and dividing
// the progress by zero.
int LimiteEstagnacao(int pLimite) { return pLimite < 1 ? 1 : pLimite; }

}  // namespace

TOptBaseGenetico::TOptBaseGenetico() {
  fOnMetodoOtimizacao = [this] { MetodoOtimizacao(); };
  fOnMetodoResume = [this] { MetodoResume(); };
}

void TOptBaseGenetico::AdicionarDisciplina(const TDisciplina& pDisciplina) {
  TOptBase::AdicionarDisciplina(pDisciplina);
  nOcurOfEqualF = 0;
  nOcurOfRank1 = 0;
  contagensFeitas_ = false;
  anteriorSemRanks_ = false;
  encerrar_ = false;
  Generation = 0;
  PorcentagemProcesso = 0;
  TVetor zeros;
  zeros.SetLength(number_of_Objetivos);
  fAverage = zeros;
  // Without variables there is nothing to mutate: the share is 0 rather than a division by zero.
  int variaveis = Disciplina.Variaveis.GetTotalItens();
  ProbMutacaoPerVariavel = variaveis > 0 ? ProbMutacao / variaveis : 0;
  faixas_ = Disciplina.Grades();
}

// The same sum as the discipline's DistanciaEntradas: variables without a positive range add
// nothing.
double TOptBaseGenetico::DistanciaEntradasFaixas(const TSolucaoItem& a, const TSolucaoItem& b) const {
  double soma = 0;
  auto somar = [&soma](const TVetor& va, const TVetor& vb, const std::vector<TFaixa>& faixas) {
    int n = std::min({va.Length(), vb.Length(), static_cast<int>(faixas.size())});
    for (int i = 0; i < n; ++i) {
      double m = faixas[static_cast<std::size_t>(i)].Minimo, M = faixas[static_cast<std::size_t>(i)].Maximo;
      if (M - m > 0) {
        double d = (va[i] - m) / (M - m) - (vb[i] - m) / (M - m);
        soma += d * d;
      }
    }
  };
  somar(a.X, b.X, faixas_.Comuns);
  somar(a.V, b.V, faixas_.Relativas);
  return std::sqrt(soma);
}

void TOptBaseGenetico::MetodoOtimizacao() {
  populacaoPropria_ = false;
  if (fOnIniciar.Assigned()) fOnIniciar();
  // The engine's start population, taken as each generation's is (a copy only when shared).
  TomarPopulacao(Populacao, fOnGerarPopulacaoInicial(TamanhoPopulacao));
  ExecutarGeracoes();
}

void TOptBaseGenetico::MetodoResume() {
  populacaoPropria_ = false;
  bool restaurado = false;
  if (!LastOptStatus.DadosGerais.Empty()) {
    // The generation comes from a file: one that is not a whole number, is negative or is so
    // large that the generations to come would overflow it is not resumed; the run starts again.
    // So does a state without its population: a generation counted on over a population drawn
    // anew would go on from a state the run never reached.
    std::optional<int> geracao =
        TextoToIntNoIntervalo(LastOptStatus.DadosGerais[0], 0, std::numeric_limits<std::int32_t>::max() / 2);
    if (geracao && !LastOptStatus.PontosGerais.Empty()) {
      Generation = *geracao;
      Populacao = VetorSolucaoItemToPopulacao(LastOptStatus.PontosGerais);
      restaurado = true;
    } else {
      AtualizarLog(kEstadoIncompleto);
      Generation = 0;
      Populacao = TPopulacao();
    }
  } else if (Populacao.Empty()) {
    // Nothing saved and no population left by an earlier run of this engine to breed from: the
    // resume is a new run, and says so rather than pass for one that goes on.
    AtualizarLog(kEstadoIncompleto);
    Generation = 0;
  }
  if (fOnReIniciar.Assigned()) fOnReIniciar();  // after the restore, so it sees the generation
  // The run goes on from the saved generation unless the engine refused the restored population
  // (and starts again from a new one): then with the counts the stop test of that generation
  // left, as the unbroken run did.
  if (restaurado && !Populacao.Empty()) {
    RestaurarEstagnacao(LastOptStatus.DadosGerais);
    anteriorSemRanks_ = true;
  }
  if (Populacao.Empty()) TomarPopulacao(Populacao, fOnGerarPopulacaoInicial(TamanhoPopulacao));
  // The next generation is bred from the restored one as the unbroken run bred it after saving
  // that state: with the draws it went on with, when the caller kept them beside the state.
  if (restaurado) RetomarSorteios();
  ExecutarGeracoes();
}

void TOptBaseGenetico::ExecutarGeracoes() {
  do {
    // The individuals' own marks are copied; their designs are shared, since nothing writes
    // into a member's design in place.
    PopulacaoAnterior = Populacao.Clone();
    if (anteriorSemRanks_) {
      anteriorSemRanks_ = false;
      // The ranks the saved generation ended with: the engines' generations end ranked by
      // dominance count within the population.
      if (UsarNTryingsEqualF) ContarRanks(PopulacaoAnterior);
    }
    ++Generation;
    AtualizarLog("Geração " + IntToTexto(Generation) + " iniciada pelo " + TagGenetico);
    TomarPopulacao(Populacao, fOnGerarNovaGeracao(Populacao));
    populacaoPropria_ = true;
    contagensFeitas_ = false;
    // A stop from outside ends the run at once: nothing of this generation is reported, the
    // optimum is not rebuilt and the engine's end is not called.
    if (PararExterno()) return;
    double porcentagem = GetPorcentagemProcesso();
    // One list of the population's designs for the chart and the status: the receivers only
    // read what they are handed.
    const TVetorSolucaoItem projetos = ProjetosDaPopulacao(Populacao);
    EnviarGraficos(projetos);
    PlotarBarraProgresso(porcentagem);
    EnviarIteracao(porcentagem);
    EnviarStatus(projetos);
  } while (!ChecaParada());
  TVetorSolucaoItem otimo;
  for (const TIndividuo& individuo : Populacao)
    if (individuo.Rank == 1) AdicionarSolucaoItem(otimo, individuo.Dados);
  Otimo = otimo;
  if (fOnFinalizar.Assigned()) fOnFinalizar();
}

void TOptBaseGenetico::EnviarGraficos(const TVetorSolucaoItem& pProjetos) {
  if (!fOnPlotarGrafico.Assigned()) return;
  fOnPlotarGrafico("SolucaoAtual", pProjetos);
  TVetorSolucaoItem frente;
  for (const TIndividuo& individuo : Populacao)
    if (individuo.Rank == 1) frente.Append(individuo.Dados);
  fOnPlotarGrafico("SolucaoOtimaAtual", frente);
}

void TOptBaseGenetico::EnviarIteracao(double pPorcentagem) {
  TDadosIteracao dados;
  dados.Informacoes = TMatrizStr{
      TVetorStr{"Geração " + IntToTexto(Generation) + " finalizada em " + DataAtualTexto() + " " + HoraAtualTexto()},
      TVetorStr{"Porcentagem do processo: " + FloatToTextoDigitos(100 * pPorcentagem, 2) + "%"}};
  // The labels depend only on the population's size: written once, then shared by every record
  // (nothing writes into a record it is handed).
  if (rotulosPontos_.Length() != Populacao.Length()) {
    TVetorStr rotulos;
    for (int n = 0; n < Populacao.Length(); ++n) rotulos.Append("Ponto " + IntToTexto(n + 1));
    rotulosPontos_ = rotulos;
  }
  dados.PontosLabel = rotulosPontos_;
  dados.PontosID.SetLength(Populacao.Length());
  // The ID's number text, as AdicionarVetorIntToVetorStr writes it (a whole number of 32 bits
  // prints as its plain digits), without the detour through a double's shortest digits.
  for (int n = 0; n < Populacao.Length(); ++n) dados.PontosID[n] = IntToTexto(Populacao[n].Dados.ID);
  AdicionarIteracaoLog(dados);
}

void TOptBaseGenetico::EnviarStatus(const TVetorSolucaoItem& pProjetos) {
  if (PararExterno()) return;
  TOptStatus status;
  LimparOptStatus(status);
  // The generation, then what the stop rules carry from one generation to the next: the two
  // stagnation counters and the progress, which never goes down.
  AdicionarFloatToVetorStr(status.DadosGerais, Generation);
  const TContagensEstagnacao& contagens = ContagensDaGeracao();
  AdicionarFloatToVetorStr(status.DadosGerais, contagens.Rank1);
  AdicionarFloatToVetorStr(status.DadosGerais, contagens.OtimoConstante);
  status.DadosGerais.Append(TextoNumeroSalvo(PorcentagemProcesso));
  status.PontosGerais = pProjetos;
  AtualizarOptStatus(status);
}

int TOptBaseGenetico::ChecaCriterioParadaGenetico() {
  int codigo = ChecaCriterioParada();
  if (codigo > 0) return codigo;
  if (encerrar_) return kEncerradaPeloMotor;
  if (Generation >= Geracoes) return 11;
  if (CriterioRank1()) return 12;
  if (CriterioOtimoConstante()) return 13;
  return 0;
}

bool TOptBaseGenetico::ChecaParada() {
  int codigo = ChecaCriterioParadaGenetico();
  if (codigo > 0 && codigo < 10) AtualizarLog(std::string(kCriterioParada) + MensagensParada[codigo - 1]);
  else if (codigo > 10 && codigo < 90)
    AtualizarLog(std::string(kCriterioParada) + MensagensParadaGenetico[codigo - 11]);
  return codigo > 0;
}

double TOptBaseGenetico::GetPorcentagemProcesso() {
  // With no generations to run the generation limit is already reached.
  double p = std::max(GetPorcentagemAvaliacoes(), Geracoes > 0 ? static_cast<double>(Generation) / Geracoes : 1.0);
  if (UsarNTryingsRank1) p = std::max(p, static_cast<double>(nOcurOfRank1) / LimiteEstagnacao(MaxNTryingsRank1));
  if (UsarNTryingsEqualF) p = std::max(p, static_cast<double>(nOcurOfEqualF) / LimiteEstagnacao(MaxNTryingsEqualF));
  p = std::min(p, 1.0);
  PorcentagemProcesso = std::max(p, PorcentagemProcesso);
  return PorcentagemProcesso;
}

const TOptBaseGenetico::TContagensEstagnacao& TOptBaseGenetico::ContagensDaGeracao() {
  if (contagensFeitas_) return contagensGeracao_;
  contagensGeracao_ = {nOcurOfRank1, nOcurOfEqualF};
  if (UsarNTryingsRank1) {
    bool todosRank1 = std::all_of(Populacao.begin(), Populacao.end(), [](const TIndividuo& i) { return i.Rank == 1; });
    contagensGeracao_.Rank1 = todosRank1 ? nOcurOfRank1 + 1 : 0;
  }
  if (UsarNTryingsEqualF) contagensGeracao_.OtimoConstante = FrenteMantida() && MelhorMantido() ? nOcurOfEqualF + 1 : 0;
  contagensFeitas_ = true;
  return contagensGeracao_;
}

void TOptBaseGenetico::RestaurarEstagnacao(const TVetorStr& pDados) {
  // A counter that is no whole number below its limit (a status edited, or the limit lowered
  // since) counts from 0: one at or above it would never equal it again.
  const auto contador = [&pDados](int n, int pLimite) {
    std::optional<int> lido =
        pDados.Length() > n ? TextoToIntNoIntervalo(pDados[n], 0, LimiteEstagnacao(pLimite) - 1) : std::nullopt;
    return lido ? *lido : 0;
  };
  nOcurOfRank1 = UsarNTryingsRank1 ? contador(1, MaxNTryingsRank1) : 0;
  nOcurOfEqualF = UsarNTryingsEqualF ? contador(2, MaxNTryingsEqualF) : 0;
  if (pDados.Length() > 3) {
    const double progresso = TextoToFloatSalvo(pDados[3]);
    if (progresso >= 0 && progresso <= 1) PorcentagemProcesso = progresso;
  }
}

bool TOptBaseGenetico::CriterioRank1() {
  if (!UsarNTryingsRank1) return false;
  nOcurOfRank1 = ContagensDaGeracao().Rank1;
  return nOcurOfRank1 == LimiteEstagnacao(MaxNTryingsRank1);
}

bool TOptBaseGenetico::CriterioOtimoConstante() {
  if (!UsarNTryingsEqualF) return false;
  nOcurOfEqualF = ContagensDaGeracao().OtimoConstante;
  return nOcurOfEqualF == LimiteEstagnacao(MaxNTryingsEqualF);
}

namespace {
int ContarRank1(const TPopulacao& p) {
  return static_cast<int>(std::count_if(p.begin(), p.end(), [](const TIndividuo& i) { return i.Rank == 1; }));
}
}  // namespace

// The front is kept when it has as many members as before and each former member lies, on
// average, within 1e-6 (normalised inputs) of some design of the new population. Without a
// front there is nothing kept.
bool TOptBaseGenetico::FrenteMantida() {
  int a = ContarRank1(PopulacaoAnterior);
  if (a == 0 || a != ContarRank1(Populacao)) return false;
  double soma = 0;
  for (const TIndividuo& antigo : PopulacaoAnterior) {
    if (antigo.Rank != 1) continue;
    // A distance is never below 0 (a square root), so a design found unmoved ends the search
    // (an elitist engine keeps its best ones, often early in the population).
    double menor = std::numeric_limits<double>::infinity();
    for (int k = 0; k < Populacao.Length() && menor != 0; ++k)
      menor = std::min(menor, DistanciaEntradasFaixas(antigo.Dados, Populacao[k].Dados));
    soma += menor;
  }
  return soma / a < 1e-6;
}

// The best design of every objective is kept when, on average over the objectives, it moved by
// less than 1e-6 of the objective's range. Without objectives only the front decides.
bool TOptBaseGenetico::MelhorMantido() {
  if (Populacao.Empty() || PopulacaoAnterior.Empty()) return false;
  TVetor minimo, maximo;
  LimitesObjetivos(Populacao, minimo, maximo);
  int objetivos = minimo.Length();
  if (objetivos == 0) return true;
  double soma = 0;
  for (int n = 0; n < objetivos; ++n) {
    const TSolucaoItem& antes = PopulacaoAnterior[IndiceMelhorObjetivo(PopulacaoAnterior, n)].Dados;
    const TSolucaoItem& agora = Populacao[IndiceMelhorObjetivo(Populacao, n)].Dados;
    if (antes.Modelo().G.Length() <= n || agora.Modelo().G.Length() <= n) return false;
    soma += DistanciaObjetivoNormalizada(antes, agora, n, minimo, maximo);
  }
  return soma / objetivos < 1e-6;
}
