// One generation of the hybrid engine: tournaments, crossover, mutation, the grid and the batch
// evaluation. The ranking and the reduction are in clSeekHybridReducao.cpp.
#include "optimisers/SeekHybrid/clSeekHybrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "framework/Random.h"
#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "optimisers/core/unitPotencia.h"

namespace SeekHybrid {

TClass THDGA::ClassInfo() {
  static const TClassInfo info = rtti::Classe<THDGA, TOptBaseGenetico>("THDGA")
                                     .Publicar("OnMutacao", &THDGA::fOnMutacao)
                                     .Publicar("OnCruzamento_X_Unique", &THDGA::fOnCruzamento_X_Unique)
                                     .Publicar("OnCruzamento_V_Unique", &THDGA::fOnCruzamento_V_Unique)
                                     .Montar();
  return &info;
}

THDGA::THDGA() {
  fOnIniciar = [this] { Iniciar(); };
  fOnReIniciar = [this] { ReIniciar(); };
  fOnFinalizar = [this] { Finalizar(); };
  fOnGerarPopulacaoInicial = [this](int tamanho) { return GerarPopulacaoInicial(tamanho); };
  fOnGerarNovaGeracao = [this](const TPopulacao& matriz) { return GerarNovaGeracao(matriz); };
  TagGenetico = "seekHybrid";
}

void THDGA::Iniciar() {
  AtualizarLog("Algoritmo HDGA iniciado com " + IntToTexto(Geracoes) + " gerações com " +
               IntToTexto(TamanhoPopulacao) + " individuos");
}

void THDGA::ReIniciar() {
  AtualizarLog("Algoritmo HDGA reiniciado faltando " + IntToTexto(static_cast<long long>(Geracoes) - Generation) +
               " gerações com " + IntToTexto(TamanhoPopulacao) + " individuos");
}

void THDGA::Finalizar() { AtualizarLog("Algoritmo HDGA encerrado"); }

TPopulacao THDGA::GerarPopulacaoInicial(int Tamanho) { return PopulacaoInicial(Tamanho, TagGenetico); }

TPopulacao THDGA::GerarNovaGeracao(const TPopulacao& Matriz) {
  // A cycle limit below 1 counts as 1: the regeneration must end even when the design space
  // holds fewer distinct designs than the population size.
  const int ciclos = std::max(1, static_cast<int>(MaxNTryingNewGeneration));
  // Parents of the engine's own last generation are on the grids already. The union is only
  // evaluated and then ranked as new individuals, so it is kept as the designs to send, with
  // room for the parents and a cycle's children (at most a child and its mutant a parent) taken
  // at once.
  TVetorSolucaoItem uniao;
  uniao.Reserve(3 * Matriz.Length());
  for (const TIndividuo& pai : Matriz) uniao.Append(pai.Dados);
  bool naGrade = PopulacaoDaUltimaGeracao();
  int i = 0;
  do {
    ++i;
    TPopulacao pais = SelecionarPais(Matriz);  // always the generation's parents
    AcrescentarFilhos(uniao, GerarFilhos(pais), naGrade, i < ciclos);  // the last cycle keeps repeats
    naGrade = true;
  } while (uniao.Length() < TamanhoPopulacao && i < ciclos);
  if (PararExterno()) return VetorSolucaoItemToPopulacao(std::move(uniao));
  if (i == ciclos)
    AtualizarLog(TagGenetico + " interrompeu geração de filhos únicos após " + IntToTexto(i) + " tentativas");
  TVetorSolucaoItem avaliados = fOnAnalisarPontos(uniao);
  // Repeats left the union in its last cycle unless that cycle kept them: no two of its designs
  // have equal inputs, hence none are equal designs, as long as the answer kept the inputs.
  const bool distinta = i < ciclos && MesmasEntradas(uniao, avaliados);
  if (distinta && Disciplina.IsMonoObjetive()) return ReduzirProjetosUmObjetivo(std::move(avaliados), TamanhoPopulacao);
  return Reduzir(VetorSolucaoItemToPopulacao(std::move(avaliados)), TamanhoPopulacao, distinta);
}

namespace {

// Tournaments of two among n candidates: each takes two of those still in play at random, and
// the better (by IndicePiorDoPar of their marks, marcas(i)) joins the pool, as vencedor(i)
// gives it; the one left over of an odd number joins it too.
template <class Marcas, class Vencedor>
TPopulacao Torneios(int n, Marcas marcas, Vencedor vencedor) {
  // The candidates still in play, by index: taking one out keeps the others' order.
  std::vector<int> restantes(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) restantes[static_cast<std::size_t>(i)] = i;
  auto retirar = [&restantes] {
    auto k = restantes.begin() + Random(static_cast<int>(restantes.size()));
    int indice = *k;
    restantes.erase(k);
    return indice;
  };
  TPopulacao pool;
  pool.Reserve((n + 1) / 2);  // a winner for every two, and the one left over
  while (restantes.size() >= 2) {
    int primeiro = retirar();
    int segundo = retirar();
    pool.Append(vencedor(THDGA::IndicePiorDoPar(marcas(primeiro), marcas(segundo)) == 0 ? segundo : primeiro));
  }
  if (!restantes.empty()) pool.Append(vencedor(restantes.front()));
  return pool;
}

THDGA::TMarcas MarcasDe(const TIndividuo& i) { return {i.Rank, i.Delta, i.CrowIndex}; }

}  // namespace

TPopulacao THDGA::SelecionarPais(const TPopulacao& pPopulacao) {
  const bool propria = PopulacaoDaUltimaGeracao();
  if (propria && Disciplina.IsMonoObjetive()) {
    // The engine's own last generation with one objective: its members are distinct and keep
    // the ranks that the reduction counted, and their evaluation would only give each the same
    // marks (after its stop poll): so the tournaments read the parents themselves, and only
    // the winners are copied, with those marks, instead of a copy of every parent.
    const bool marcar = !PararExterno();
    const double kInfinito = std::numeric_limits<double>::infinity();
    return Torneios(
        pPopulacao.Length(),
        [&](int i) {
          const TIndividuo& p = pPopulacao[i];
          return marcar ? TMarcas{p.Rank, kInfinito, 1} : MarcasDe(p);
        },
        [&](int i) {
          TIndividuo vencedor = pPopulacao[i];
          if (marcar) {
            vencedor.Delta = kInfinito;
            vencedor.CrowIndex = 1;
          }
          return vencedor;
        });
  }
  // The candidates share their designs with the parents: they are only ranked and measured.
  // The engine's own last generation holds no repeats (its reduction removed them).
  TPopulacao candidatos = propria ? pPopulacao.Clone() : IndividuosDistintos(pPopulacao);
  // The survivors of the engine's last generation, all distinct, keep the ranks that the
  // reduction counted; only their distances and marks are measured anew.
  const bool ranksContados = propria && candidatos.Length() == pPopulacao.Length();
  Avaliar(candidatos, !ranksContados);
  // candidatos is this call's own and each candidate plays once: the winner moves to the pool.
  return Torneios(
      candidatos.Length(), [&](int i) { return MarcasDe(candidatos[i]); },
      [&](int i) { return std::move(candidatos[i]); });
}

TPopulacao THDGA::GerarFilhos(const TPopulacao& pPais) {
  // n parents give 2n - 1 children (two a crossover, n - 1 crossovers, and the one left over);
  // the engine's mutations give at most one mutant a child. The room for all of them is taken
  // at once, so that no child is moved to a larger block as they come.
  const int criar = std::max(2 * pPais.Length() - 1, 0);
  TPopulacao filhos;
  filhos.Reserve(ManterFilhoPreMutacao ? 2 * criar : criar);
  std::vector<int> pais(static_cast<std::size_t>(pPais.Length()));
  for (int i = 0; i < pPais.Length(); ++i) pais[static_cast<std::size_t>(i)] = i;
  while (pais.size() > 1) {
    int n = static_cast<int>(pais.size());
    int a = Random(n);
    int b;
    do b = Random(n);
    while (b == a);
    const TIndividuo& paiA = pPais[pais[static_cast<std::size_t>(a)]];
    const TIndividuo& paiB = pPais[pais[static_cast<std::size_t>(b)]];
    AcrescentarCruzamento(filhos, paiA, paiB);
    // The better parent may mate again.
    pais.erase(pais.begin() + (IndicePiorDoPar(paiA, paiB) == 1 ? b : a));
  }
  if (!pais.empty()) filhos.Append(pPais[pais.front()]);
  // The mutants follow the children they came from when those are kept: appended to the
  // children as they come (each child is read by the event before its mutants are appended),
  // instead of gathered apart and moved after them.
  if (ManterFilhoPreMutacao) {
    const int criados = filhos.Length();
    for (int k = 0; k < criados; ++k) fOnMutacao(filhos[k], filhos);
    return filhos;
  }
  TPopulacao mutantes;
  mutantes.Reserve(filhos.Length());
  for (const TIndividuo& filho : filhos) fOnMutacao(filho, mutantes);
  return mutantes;
}

namespace {

// a when c holds, b otherwise, chosen by masks of their bits: a compiler keeps a branch for a
// plain choice between values it can work out lazily, and this choice is as good as random to
// the processor.
inline double Escolher(bool c, double a, double b) {
  const std::uint64_t mascara = std::uint64_t{0} - static_cast<std::uint64_t>(c);
  return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mascara) |
                               (std::bit_cast<std::uint64_t>(b) & ~mascara));
}

// The spread factor of the bounded crossover for a bound ratio beta, one fresh draw each.
// From beta = 8 on, beta^-(index + 1) is at most 2^-57, far below half a unit in the last place
// of 2, so 2 minus it is 2 exactly and the power is skipped: the usual case once the parents lie
// close together against their distance to the bounds, with the same alfa to the last bit.
double Espalhamento(double pBeta) {
  const double expoente = kIndiceCruzamento + 1;
  static_assert(kIndiceCruzamento + 1 >= 19, "8^-(index + 1) must stay below 2^-54");
  double u = Random();
  // With alfa exactly 2, 1 / alfa is 0.5 and u * alfa is 2u, both exact: written so, the usual
  // case waits on no division before its power. Both bases are worked out and one is chosen
  // without a branch (Escolher), so that a wrong guess of the draw's side throws no work away.
  if (pBeta >= 8) {
    const double abaixo = 2 * u, acima = 1 / (2 - 2 * u);
    return std::pow(Escolher(u <= 0.5, abaixo, acima), 1 / expoente);
  }
  double alfa = 2 - std::pow(pBeta, -expoente);
  const double abaixo = u * alfa, acima = 1 / (2 - u * alfa);
  return std::pow(Escolher(u <= 1 / alfa, abaixo, acima), 1 / expoente);
}

}  // namespace

void THDGA::CruzarVariaveis(const TVetor& pPai1, const TVetor& pPai2, TVetor& pFilho1, TVetor& pFilho2, bool pRelativas,
                            const EOnCruzamento_X_Unique& pUnico) {
  const int n = std::min({pPai1.Length(), pPai2.Length(), pFilho1.Length(), pFilho2.Length()});
  // The values through plain pointers held for the loop: through the handles, the compiler read
  // the blocks again after every spread factor (each calls a power).
  const double* pai1 = pPai1.data();
  const double* pai2 = pPai2.data();
  double* filho1 = pFilho1.data();
  double* filho2 = pFilho2.data();
  for (int i = 0; i < n; ++i) {
    double y1 = std::min(pai1[i], pai2[i]);
    double y2 = std::max(pai1[i], pai2[i]);
    const TFaixa faixa = pRelativas ? FaixaV(i) : FaixaX(i);
    double r = faixa.Resolucao;
    // Equal values count as within one step, so a variable without a positive resolution never
    // divides by a zero distance between its parents.
    if (r > y2 - y1 || !(y2 > y1)) {
      filho1[i] = pUnico(i, pai1[i], kIndiceCruzamento);
      filho2[i] = pUnico(i, pai1[i], kIndiceCruzamento);
      continue;
    }
    double a = faixa.Minimo, b = faixa.Maximo;
    double q1 = Espalhamento(1 + (y1 - a) / (y2 - y1));
    filho1[i] = ((1 + q1) * y1 + (1 - q1) * y2) / 2;
    double q2 = Espalhamento(1 + (b - y2) / (y2 - y1));
    filho2[i] = ((1 - q2) * y1 + (1 + q2) * y2) / 2;
  }
}

TPopulacao THDGA::Cruzamento(const TIndividuo& pPai1, const TIndividuo& pPai2) {
  TPopulacao filhos;
  AcrescentarCruzamento(filhos, pPai1, pPai2);
  return filhos;
}

void THDGA::AcrescentarCruzamento(TPopulacao& pFilhos, const TIndividuo& pPai1, const TIndividuo& pPai2) {
  // The children are made in their places at the end of pFilhos (the parents are not in it).
  pFilhos.Append(CopiaParaCruzamento(pPai1));
  pFilhos.Append(CopiaParaCruzamento(pPai2));
  TIndividuo& filho1 = pFilhos[pFilhos.Length() - 2];
  TIndividuo& filho2 = pFilhos[pFilhos.Length() - 1];
  CruzarVariaveis(pPai1.Dados.X, pPai2.Dados.X, filho1.Dados.X, filho2.Dados.X, false, fOnCruzamento_X_Unique);
  CruzarVariaveis(pPai1.Dados.V, pPai2.Dados.V, filho1.Dados.V, filho2.Dados.V, true, fOnCruzamento_V_Unique);
  filho1.Dados.Tag = TagGenetico;
  filho2.Dados.Tag = TagGenetico;
}

namespace {

// The bounded polynomial step of THDGA::Perturbar, with the exponent (the distribution index
// plus 1) and its inverse worked out by the caller, once for all the values it steps. Always
// inline: left to itself the compiler called it from the mutation's loop, passing six values and
// the range through registers that the powers' calls then spill again.
[[gnu::always_inline]] inline double PassoPolinomial(double pValor, double pMinimo, double pMaximo,
                                                     double pResolucao, double pExpoente, double pInverso) {
  // A variable whose range is a single value leaves no room to move.
  double amplitude = pMaximo - pMinimo;
  if (!(amplitude > 0)) return pValor;
  // The position inside the range, held to [0, 1] so that a value outside the range still gets
  // a real step (a fractional power of a negative number would not be one): from below or from
  // above, as the draw says, each worked out only when used.
  double u = Random();
  double delta;
  if (u < 0.5) {
    double abaixo = std::clamp((pValor - pMinimo) / amplitude, 0.0, 1.0);
    double v = 2 * u + (1 - 2 * u) * std::pow(1 - abaixo, pExpoente);
    delta = PotenciaReal(v, pInverso) - 1;
  } else {
    double acima = std::clamp((pMaximo - pValor) / amplitude, 0.0, 1.0);
    double v = 2 * (1 - u) + 2 * (u - 0.5) * std::pow(1 - acima, pExpoente);
    delta = 1 - std::pow(v, pInverso);
  }
  double h = delta * amplitude;
  if (pResolucao > std::fabs(h)) return pValor + pResolucao * ((h > 0) - (h < 0));
  return pValor + h;
}

}  // namespace

double THDGA::Perturbar(double pValor, double pMinimo, double pMaximo, double pResolucao, double pIndice) {
  const double expoente = pIndice + 1;
  return PassoPolinomial(pValor, pMinimo, pMaximo, pResolucao, expoente, 1 / expoente);
}

double THDGA::PerturbarX(int nVariavel, double pValor, double pIndice) {
  const TFaixa f = FaixaX(nVariavel);
  return Perturbar(pValor, f.Minimo, f.Maximo, f.Resolucao, pIndice);
}

double THDGA::PerturbarV(int nVariavel, double pValor, double pIndice) {
  const TFaixa f = FaixaV(nVariavel);
  return Perturbar(pValor, f.Minimo, f.Maximo, f.Resolucao, pIndice);
}

bool THDGA::MutarValores(TSolucaoItem& pDados, double pProbabilidade) {
  const double expoente = IndiceDistribuicaoMutacao + 1, inverso = 1 / expoente;
  // The values through a plain pointer, and the settings and the flag as plain values, held for
  // the loop: through the handle and the captured references, the compiler read them all again
  // after every step (each calls the powers).
  auto mutar = [this, pProbabilidade, expoente, inverso](TVetor& valores, bool relativas) {
    double* v = valores.data();
    const int n = valores.Length();
    bool mudou = false;
    for (int i = 0; i < n; ++i)
      if (Random() < pProbabilidade) {
        const TFaixa f = relativas ? FaixaV(i) : FaixaX(i);
        v[i] = PassoPolinomial(v[i], f.Minimo, f.Maximo, f.Resolucao, expoente, inverso);
        mudou = true;
      }
    return mudou;
  };
  const bool comuns = mutar(pDados.X, false);
  const bool relativas = mutar(pDados.V, true);
  return comuns || relativas;
}

}  // namespace SeekHybrid
