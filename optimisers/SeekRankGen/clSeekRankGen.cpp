// One generation of the non-dominated sorting engine: the mating pool by tournaments, the
// children bred until the union of parents and children holds a population of distinct designs,
// one batch evaluation of the union, and the survivors by rank and crowding distance. The
// crossover and mutation are in clSeekRankGenOperadores.cpp.
#include "optimisers/SeekRankGen/clSeekRankGen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"

namespace SeekRankGen {

namespace {
const double kInfinito = std::numeric_limits<double>::infinity();
}

TClass TNSGA2::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TNSGA2, TOptBaseGenetico>("TNSGA2").Montar();
  return &info;
}

TNSGA2::TNSGA2() {
  fOnIniciar = [this] { Iniciar(); };
  fOnReIniciar = [this] { ReIniciar(); };
  fOnFinalizar = [this] { Finalizar(); };
  fOnGerarPopulacaoInicial = [this](int tamanho) { return GerarPopulacaoInicial(tamanho); };
  fOnGerarNovaGeracao = [this](const TPopulacao& matriz) { return GerarNovaGeracao(matriz); };
  TagGenetico = "seekRankGen";
}

void TNSGA2::Iniciar() {
  AtualizarLog("Algoritmo NSGA2 iniciado com " + IntToTexto(Geracoes) + " gerações com " +
               IntToTexto(TamanhoPopulacao) + " individuos");
}

void TNSGA2::ReIniciar() {
  AtualizarLog("Algoritmo NSGA2 reiniciado faltando " + IntToTexto(static_cast<long long>(Geracoes) - Generation) +
               " gerações com " + IntToTexto(TamanhoPopulacao) + " individuos");
}

void TNSGA2::Finalizar() { AtualizarLog("Algoritmo NSGA2 encerrado"); }

TPopulacao TNSGA2::GerarPopulacaoInicial(int Tamanho) { return PopulacaoInicial(Tamanho, TagGenetico); }

// Children are bred from the generation's parents until the union holds TamanhoPopulacao
// distinct designs, for at most MaxNTryingNewGeneration cycles (the last keeps its repeats), so
// a design space with fewer distinct designs than the population still ends the generation.
// The stop asked from outside is polled after every cycle.
TPopulacao TNSGA2::GerarNovaGeracao(const TPopulacao& Matriz) {
  const int ciclos = std::max(1, static_cast<int>(MaxNTryingNewGeneration));
  // Parents of the engine's own last generation are on the grids already.
  TPopulacao uniao = Matriz;
  bool naGrade = PopulacaoDaUltimaGeracao();
  int i = 0;
  bool parar = false;
  do {
    ++i;
    TPopulacao pais = SelecionarPorTorneio(Matriz);  // always the generation's parents
    if (pais.Length() < 2) {
      AtualizarLog("Algoritmo NSGA2 interrompido: o cruzamento precisa de pelo menos 2 pais, e uma população de " +
                   IntToTexto(Matriz.Length()) + " individuos dá " + IntToTexto(pais.Length()) +
                   " (são necessários pelo menos 4 individuos)");
      EncerrarExecucao();
      return CalcularRanks(Matriz);
    }
    AcrescentarFilhos(uniao, GerarDescendentes(pais), naGrade, i < ciclos);  // the last cycle keeps repeats
    naGrade = true;
    parar = PararExterno();
  } while (!parar && uniao.Length() < TamanhoPopulacao && i < ciclos);
  if (parar) return uniao;  // not evaluated: the driver ends the run
  if (i == ciclos)
    AtualizarLog(TagGenetico + " interrompeu geração de filhos únicos após " + IntToTexto(i) + " tentativas");
  uniao = VetorSolucaoItemToPopulacao(fOnAnalisarPontos(ProjetosDaPopulacao(uniao)));
  return SelecionarSobreviventes(uniao);
}

// Each entry of the taken list gets the winner of two candidates drawn among the members not
// yet taken: the lower rank, or on equal rank the larger crowding distance, the second drawn
// on a tie. No member wins twice; a loser may be drawn again.
TPopulacao TNSGA2::SelecionarPorTorneio(const TPopulacao& pPopulacao) {
  std::vector<int> tomados(static_cast<std::size_t>(pPopulacao.Length() / 2), -1);
  // The survivors of the last generation keep the ranks that the reduction counted.
  const TPopulacao q = CalcularCrowding(PopulacaoDaUltimaGeracao() ? pPopulacao : CalcularRanks(pPopulacao));
  auto livre = [&tomados](int candidato, int outro) {
    return candidato != outro && std::find(tomados.begin(), tomados.end(), candidato) == tomados.end();
  };
  TPopulacao pool;
  for (int& entrada : tomados) {
    int c0 = -1, c1 = -1;
    do c0 = SortearIndividuo(q);
    while (!livre(c0, c1));
    do c1 = SortearIndividuo(q);
    while (!livre(c1, c0));
    const bool segundo = q[c0].Rank > q[c1].Rank || (q[c0].Rank == q[c1].Rank && q[c1].Delta >= q[c0].Delta);
    entrada = segundo ? c1 : c0;
    pool.Append(q[entrada]);
  }
  return pool;
}

// Each individual's distance is the sum over the objectives of the normalised spacing of its
// nearest neighbours of the same rank; the best rank-1 individual of each objective is never
// crowded out.
TPopulacao TNSGA2::CalcularCrowding(const TPopulacao& pPopulacao) {
  TPopulacao resultado = pPopulacao.Clone();  // only the distances change
  if (resultado.Empty()) return resultado;
  TVetor minimo, maximo;
  LimitesObjetivos(resultado, minimo, maximo);
  for (TIndividuo& individuo : resultado) individuo.Delta = 0;
  const int objetivos = resultado[0].Dados.Modelo().G.Length();
  std::vector<int> inferior, superior;
  for (int n = 0; n < objetivos; ++n) {
    VizinhosObjetivo(resultado, n, minimo, maximo, inferior, superior);
    for (int k = 0; k < resultado.Length(); ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      resultado[k].Delta +=
          DistanciaObjetivoNormalizada(resultado[superior[i]].Dados, resultado[inferior[i]].Dados, n, minimo, maximo);
    }
  }
  for (int n = 0; n < objetivos; ++n) {
    const int melhor = IndiceMelhorObjetivo(resultado, n);
    if (melhor >= 0) resultado[melhor].Delta = kInfinito;
  }
  return resultado;
}

TPopulacao TNSGA2::SelecionarSobreviventes(const TPopulacao& pPopulacao) {
  TPopulacao ordenada = CalcularCrowding(CalcularRanks(pPopulacao));
  // A distance that is not a number counts as the smallest, so the order stays a strict one.
  auto distancia = [](const TIndividuo& i) { return std::isnan(i.Delta) ? -kInfinito : i.Delta; };
  std::stable_sort(ordenada.begin(), ordenada.end(), [&](const TIndividuo& a, const TIndividuo& b) {
    return a.Rank < b.Rank || (a.Rank == b.Rank && distancia(a) > distancia(b));
  });
  if (ordenada.Length() > TamanhoPopulacao) ordenada.SetLength(TamanhoPopulacao);
  return ordenada;
}

}  // namespace SeekRankGen
