// The services the genetic engines share: start population, random pick, ranking by dominance
// count, objective limits, best individual and nearest neighbours on an objective.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/Random.h"
#include "optimisers/genetic/clOptBaseGenetico.h"
#include "optimisers/genetic/unitContagemDominancia.h"

namespace {

const double kInfinito = std::numeric_limits<double>::infinity();

// The n-th objective value of a design's current model; false when the model has no such value.
bool Objetivo(const TSolucaoItem& pSolucao, int n, double& pValor) {
  const TVetor& g = pSolucao.Modelo().G;
  if (n < 0 || n >= g.Length()) return false;
  pValor = g[n];
  return true;
}

}  // namespace

bool TOptBaseGenetico::PararExterno() { return fOnChecaPararExterno.Assigned() && fOnChecaPararExterno(); }

TPopulacao TOptBaseGenetico::PopulacaoInicial(int nTamanho, const std::string& pTexto) {
  return VetorSolucaoItemToPopulacao(GetPontosIniciais(nTamanho, pTexto));
}

TVetorSolucaoItem TOptBaseGenetico::NaGrade(TVetorSolucaoItem pProjetos) {
  return fOnAjustarResolucaoVariaveis.Assigned() ? fOnAjustarResolucaoVariaveis(std::move(pProjetos))
                                                 : Disciplina.AjustaEntradasResolucao(std::move(pProjetos), faixas_);
}

TPopulacao TOptBaseGenetico::NaGrade(TPopulacao pPopulacao) {
  return VetorSolucaoItemToPopulacao(NaGrade(ProjetosDaPopulacao(std::move(pPopulacao))));
}

void TOptBaseGenetico::AcrescentarFilhos(TPopulacao& pUniao, TPopulacao pFilhos, bool pUniaoNaGrade,
                                         bool pSemRepetidos) {
  if (pUniaoNaGrade) {
    AcrescentarMovendo(pUniao, NaGrade(std::move(pFilhos)));
  } else {
    AcrescentarMovendo(pUniao, std::move(pFilhos));
    pUniao = NaGrade(std::move(pUniao));
  }
  if (pSemRepetidos) RemoverEntradasRepetidas(pUniao);
}

void TOptBaseGenetico::AcrescentarFilhos(TVetorSolucaoItem& pUniao, TPopulacao pFilhos, bool pUniaoNaGrade,
                                         bool pSemRepetidos) {
  if (pUniaoNaGrade) {
    AcrescentarMovendo(pUniao, NaGrade(ProjetosDaPopulacao(std::move(pFilhos))));
  } else {
    AcrescentarMovendo(pUniao, ProjetosDaPopulacao(std::move(pFilhos)));
    pUniao = NaGrade(std::move(pUniao));
  }
  if (pSemRepetidos) RemoverEntradasRepetidas(pUniao);
}

int TOptBaseGenetico::SortearIndividuo(const TPopulacao& pPopulacao) {
  return pPopulacao.Empty() ? -1 : Random(pPopulacao.Length());
}

TPopulacao TOptBaseGenetico::CalcularRanks(const TPopulacao& pPopulacao) {
  ContarRanks(pPopulacao);
  return pPopulacao.Clone();
}

// The outside stop is polled once per individual, before the questions to the host: polling
// before every comparison asked the caller N x N times per ranking. A stop gives the
// individuals it was polled for rank 1. Without a stop the counts come from the confirmed guess
// of unitContagemDominancia when the host's answers confirm it, from every pair otherwise.
void TOptBaseGenetico::ContarRanks(const TPopulacao& pPopulacao) {
  const std::vector<int> ranks = Ranks(pPopulacao.Length(), [&pPopulacao](int k) -> const TSolucaoItem& { return pPopulacao[k].Dados; });
  for (int k = 0; k < pPopulacao.Length(); ++k) pPopulacao[k].Rank = ranks[static_cast<std::size_t>(k)];
}

std::vector<int> TOptBaseGenetico::Ranks(const TVetorSolucaoItem& pProjetos) {
  return Ranks(pProjetos.Length(), [&pProjetos](int k) -> const TSolucaoItem& { return pProjetos[k]; });
}

std::vector<int> TOptBaseGenetico::Ranks(int n, const std::function<const TSolucaoItem&(int)>& pProjeto) {
  // The designs looked up once: the counts ask for them again for every question to the host.
  std::vector<const TSolucaoItem*> projetos(static_cast<std::size_t>(std::max(n, 0)));
  for (int k = 0; k < n; ++k) projetos[static_cast<std::size_t>(k)] = &pProjeto(k);
  std::vector<char> parado(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) parado[static_cast<std::size_t>(k)] = PararExterno();
  std::vector<int> contagem;
  const bool semParada = std::none_of(parado.begin(), parado.end(), [](char c) { return c != 0; });
  if (!semParada || !ContarPelaPrevisao(projetos, contagem)) {
    contagem.assign(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n; ++k) {
      if (parado[static_cast<std::size_t>(k)]) continue;
      for (int i = 0; i < n; ++i)
        if (i != k && fOnA_Domina_B(*projetos[static_cast<std::size_t>(i)], *projetos[static_cast<std::size_t>(k)]))
          ++contagem[static_cast<std::size_t>(k)];
    }
  }
  for (int& c : contagem) ++c;
  return contagem;
}

bool TOptBaseGenetico::ContarPelaPrevisao(const std::vector<const TSolucaoItem*>& pProjetos, std::vector<int>& pContagem) {
  contagem_dominancia::TPerfis perfis;
  perfis.n = static_cast<int>(pProjetos.size());
  perfis.m = number_of_Objetivos;
  if (perfis.m < 1 || sinal_objetivo.Length() < perfis.m) return false;
  perfis.valores.reserve(static_cast<std::size_t>(perfis.n) * static_cast<std::size_t>(perfis.m));
  perfis.viavel.reserve(pProjetos.size());
  perfis.nivel.reserve(pProjetos.size());
  for (const TSolucaoItem* projeto : pProjetos) {
    const TSolucaoSolver& modelo = projeto->Modelo();
    if (modelo.G.Length() < perfis.m) return false;
    for (int j = 0; j < perfis.m; ++j) perfis.valores.push_back(sinal_objetivo[j] * modelo.G[j]);
    perfis.viavel.push_back(modelo.Viavel ? 1 : 0);
    perfis.nivel.push_back(modelo.NivelInviabilidade);
  }
  return contagem_dominancia::ContarDominantes(
      perfis,
      [&](int a, int b) {
        return fOnA_Domina_B(*pProjetos[static_cast<std::size_t>(a)], *pProjetos[static_cast<std::size_t>(b)]);
      },
      pContagem);
}

void TOptBaseGenetico::LimitesObjetivos(const TPopulacao& pPopulacao, TVetor& pMinimo, TVetor& pMaximo) {
  TVetor minimo, maximo;
  if (!pPopulacao.Empty()) {
    int objetivos = pPopulacao[0].Dados.Modelo().G.Length();
    minimo.SetLength(objetivos);
    maximo.SetLength(objetivos);
    for (int n = 0; n < objetivos; ++n) {
      minimo[n] = kInfinito;
      maximo[n] = -kInfinito;
    }
    for (const TIndividuo& individuo : pPopulacao)
      for (int n = 0; n < objetivos; ++n) {
        double g;
        if (!Objetivo(individuo.Dados, n, g)) continue;
        if (g < kInfinito && g > maximo[n]) maximo[n] = g;
        if (g > -kInfinito && g < minimo[n]) minimo[n] = g;
      }
  }
  pMinimo = minimo;
  pMaximo = maximo;
}

int TOptBaseGenetico::MenorRank(const TPopulacao& pPopulacao) {
  if (pPopulacao.Empty()) return -1;
  int menor = pPopulacao[0].Rank;
  for (const TIndividuo& individuo : pPopulacao) menor = std::min(menor, individuo.Rank);
  return menor;
}

int TOptBaseGenetico::MaiorRank(const TPopulacao& pPopulacao) {
  if (pPopulacao.Empty()) return -1;
  int maior = pPopulacao[0].Rank;
  for (const TIndividuo& individuo : pPopulacao) maior = std::max(maior, individuo.Rank);
  return maior;
}

int TOptBaseGenetico::MaiorCrowIndex(const TPopulacao& pPopulacao) {
  if (pPopulacao.Empty()) return -1;
  int maior = 0;
  for (const TIndividuo& individuo : pPopulacao) maior = std::max(maior, individuo.CrowIndex);
  return maior;
}

int TOptBaseGenetico::IndiceRank(const TPopulacao& pPopulacao, int nRank) {
  for (int i = 0; i < pPopulacao.Length(); ++i)
    if (pPopulacao[i].Rank == nRank) return i;
  return -1;
}

int TOptBaseGenetico::IndiceCrowIndex(const TPopulacao& pPopulacao, int nCrowIndex) {
  for (int i = 0; i < pPopulacao.Length(); ++i)
    if (pPopulacao[i].CrowIndex == nCrowIndex) return i;
  return -1;
}

int TOptBaseGenetico::IndiceMenorRank(const TPopulacao& pPopulacao) {
  return IndiceRank(pPopulacao, MenorRank(pPopulacao));
}

int TOptBaseGenetico::IndiceMelhorObjetivo(const TPopulacao& pPopulacao, int nObjetivo) {
  int melhor = IndiceMenorRank(pPopulacao);
  if (melhor < 0) return -1;
  double sinal = nObjetivo >= 0 && nObjetivo < sinal_objetivo.Length() ? sinal_objetivo[nObjetivo] : 1;
  for (int i = 0; i < pPopulacao.Length(); ++i) {
    double candidato, atual;
    if (pPopulacao[i].Rank != 1 || !Objetivo(pPopulacao[i].Dados, nObjetivo, candidato)) continue;
    // A held individual without the value gives way to any that has it.
    if (!Objetivo(pPopulacao[melhor].Dados, nObjetivo, atual) || sinal * candidato < sinal * atual)
      melhor = i;
  }
  return melhor;
}

namespace {

// The nearest individual of the same rank as k whose objective n lies strictly on one side of
// k's (below when pAbaixo, above otherwise); the individual before k (or the first) without one.
int Vizinho(const TPopulacao& p, int k, int n, bool pAbaixo, const TVetor& pMinimo, const TVetor& pMaximo) {
  if (k < 0 || k >= p.Length()) return -1;
  int vizinho = k > 0 ? k - 1 : 0;
  double gk;
  if (!Objetivo(p[k].Dados, n, gk) || n >= pMinimo.Length() || n >= pMaximo.Length()) return vizinho;
  double melhor = kInfinito;
  for (int i = 0; i < p.Length(); ++i) {
    double gi;
    if (i == k || p[i].Rank != p[k].Rank || !Objetivo(p[i].Dados, n, gi)) continue;
    if (pAbaixo ? !(gi < gk) : !(gi > gk)) continue;
    double d = DistanciaObjetivoNormalizada(p[i].Dados, p[k].Dados, n, pMinimo, pMaximo);
    if (d < melhor) {
      melhor = d;
      vizinho = i;
    }
  }
  return vizinho;
}

}  // namespace

namespace {

// An individual with a finite value on the objective, as the sorted neighbour search holds it.
struct TValorObjetivo {
  int rank;
  double valor;
  int indice;
  bool operator<(const TValorObjetivo& o) const {
    if (rank != o.rank) return rank < o.rank;
    if (valor != o.valor) return valor < o.valor;
    return indice < o.indice;
  }
};

}  // namespace

// The same answers as the scans: within a rank sorted by value, the values strictly below (above)
// an individual's are the entries before (after) its own value, and the distance grows (never
// shrinks) as they move away from it. So the nearest is the closest entry, and among entries at
// that same distance the scan keeps the earliest in the population: the walk goes on while the
// distance stays equal and keeps the smallest index.
void TOptBaseGenetico::VizinhosObjetivo(const TPopulacao& p, int n, const TVetor& pMinimo, const TVetor& pMaximo,
                                        std::vector<int>& pInferior, std::vector<int>& pSuperior) {
  const int total = p.Length();
  pInferior.resize(static_cast<std::size_t>(total));
  pSuperior.resize(static_cast<std::size_t>(total));
  for (int k = 0; k < total; ++k) pInferior[static_cast<std::size_t>(k)] = pSuperior[static_cast<std::size_t>(k)] = k > 0 ? k - 1 : 0;
  if (n >= pMinimo.Length() || n >= pMaximo.Length()) return;
  std::vector<TValorObjetivo> ordem;
  for (int i = 0; i < total; ++i) {
    double g;
    if (Objetivo(p[i].Dados, n, g) && std::isfinite(g)) ordem.push_back({p[i].Rank, g, i});
  }
  std::sort(ordem.begin(), ordem.end());
  auto distancia = [&](int a, int b) { return DistanciaObjetivoNormalizada(p[a].Dados, p[b].Dados, n, pMinimo, pMaximo); };
  const int m = static_cast<int>(ordem.size());
  for (int pos = 0; pos < m; ++pos) {
    const TValorObjetivo& k = ordem[static_cast<std::size_t>(pos)];
    // The entries of the same rank and of a strictly smaller (larger) value, nearest first.
    auto procurar = [&](int passo, int& pVizinho) {
      int j = pos;
      while (j >= 0 && j < m && ordem[static_cast<std::size_t>(j)].rank == k.rank &&
             ordem[static_cast<std::size_t>(j)].valor == k.valor)
        j += passo;
      double melhor = kInfinito;
      for (; j >= 0 && j < m && ordem[static_cast<std::size_t>(j)].rank == k.rank; j += passo) {
        const int i = ordem[static_cast<std::size_t>(j)].indice;
        double d = distancia(i, k.indice);
        if (d > melhor || !(d < kInfinito)) break;
        if (d < melhor || i < pVizinho) pVizinho = i;
        melhor = d;
      }
    };
    procurar(-1, pInferior[static_cast<std::size_t>(k.indice)]);
    procurar(+1, pSuperior[static_cast<std::size_t>(k.indice)]);
  }
}

int TOptBaseGenetico::VizinhoInferior(const TPopulacao& pPopulacao, int nIndividuo, int nObjetivo,
                                      const TVetor& pMinimo, const TVetor& pMaximo) {
  return Vizinho(pPopulacao, nIndividuo, nObjetivo, true, pMinimo, pMaximo);
}

int TOptBaseGenetico::VizinhoSuperior(const TPopulacao& pPopulacao, int nIndividuo, int nObjetivo,
                                      const TVetor& pMinimo, const TVetor& pMaximo) {
  return Vizinho(pPopulacao, nIndividuo, nObjetivo, false, pMinimo, pMaximo);
}
