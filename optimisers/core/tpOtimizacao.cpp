// Copies, comparisons, distances and flattening of the optimisation records.
#include "optimisers/core/tpOtimizacao.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "framework/clRegional.h"

namespace {
const double kInfinito = std::numeric_limits<double>::infinity();

TVetor Copia(const TVetor& v) {
  TVetor c;
  CopiarVetor(c, v);
  return c;
}
}  // namespace

void CopiarSolucaoSolver(TSolucaoSolver& pDestino, const TSolucaoSolver& pOrigem) {
  pDestino.ID_Label = pOrigem.ID_Label;
  pDestino.Y = Copia(pOrigem.Y);
  pDestino.M = Copia(pOrigem.M);
  pDestino.R = Copia(pOrigem.R);
  pDestino.G = Copia(pOrigem.G);
  pDestino.OcorreuErro = pOrigem.OcorreuErro;
  pDestino.Descartada = pOrigem.Descartada;
  pDestino.Viavel = pOrigem.Viavel;
  pDestino.Otimo = pOrigem.Otimo;
  pDestino.NivelInviabilidade = pOrigem.NivelInviabilidade;
  CopiarVetorStr(pDestino.TagSolver, pOrigem.TagSolver);
}

void CopiarVetorSolucaoSolver(TVetorSolucaoSolver& pDestino, const TVetorSolucaoSolver& pOrigem) {
  TVetorSolucaoSolver copia;  // built apart: destination and origin may be one vector
  copia.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) CopiarSolucaoSolver(copia[i], pOrigem[i]);
  pDestino = copia;
}

void CopiarSolucaoItem(TSolucaoItem& pDestino, const TSolucaoItem& pOrigem) {
  pDestino.ID = pOrigem.ID;
  pDestino.X = Copia(pOrigem.X);
  pDestino.V = Copia(pOrigem.V);
  pDestino.W = Copia(pOrigem.W);
  pDestino.K = Copia(pOrigem.K);
  pDestino.Atual = pOrigem.Atual;
  CopiarVetorSolucaoSolver(pDestino.Models, pOrigem.Models);
  pDestino.Tag = pOrigem.Tag;
}

void CopiarVetorSolucaoItem(TVetorSolucaoItem& pDestino, const TVetorSolucaoItem& pOrigem) {
  TVetorSolucaoItem copia;
  copia.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) CopiarSolucaoItem(copia[i], pOrigem[i]);
  pDestino = copia;
}

void CopiarSaida(TSaida& pDestino, const TSaida& pOrigem) {
  pDestino.Limite = pOrigem.Limite;
  pDestino.Sinal = pOrigem.Sinal;
  CopiarSetupItem(pDestino.Objeto, pOrigem.Objeto);
}

void CopiarDisciplina(TDisciplina& pDestino, const TDisciplina& pOrigem) {
  auto saidas = [](const TVetorSaida& origem) {
    TVetorSaida copia;
    copia.SetLength(origem.Length());
    for (int i = 0; i < origem.Length(); ++i) CopiarSaida(copia[i], origem[i]);
    return copia;
  };
  pDestino.Restricao = saidas(pOrigem.Restricao);
  pDestino.Objetivo = saidas(pOrigem.Objetivo);
  CopiarSetupGlobal(pDestino.Variaveis, pOrigem.Variaveis);
  CopiarSetupGlobal(pDestino.Parametro, pOrigem.Parametro);
  CopiarSetupGlobal(pDestino.Aplicativo, pOrigem.Aplicativo);
  CopiarSetupGlobal(pDestino.DOE, pOrigem.DOE);
  CopiarSetupGlobal(pDestino.Procedimento, pOrigem.Procedimento);
  CopiarSetupGlobal(pDestino.AtributoPassagem, pOrigem.AtributoPassagem);
  CopiarSetupGlobal(pDestino.AtributoMonitorado, pOrigem.AtributoMonitorado);
  CopiarSetupGlobal(pDestino.AtributoRestricao, pOrigem.AtributoRestricao);
  CopiarSetupGlobal(pDestino.AtributoObjetivo, pOrigem.AtributoObjetivo);
  CopiarSetupGlobal(pDestino.Otimizador, pOrigem.Otimizador);
  CopiarSetupGlobal(pDestino.Acelerador, pOrigem.Acelerador);
  CopiarSetupGlobal(pDestino.Grafico, pOrigem.Grafico);
}

void CopiarOptStatus(TOptStatus& pDestino, const TOptStatus& pOrigem) {
  CopiarVetorStr(pDestino.DadosGerais, pOrigem.DadosGerais);
  CopiarVetorSolucaoItem(pDestino.tbDOE, pOrigem.tbDOE);
  CopiarVetorSolucaoItem(pDestino.tbHistorico, pOrigem.tbHistorico);
  CopiarVetorSolucaoItem(pDestino.tbOtimo, pOrigem.tbOtimo);
  CopiarVetorSolucaoItem(pDestino.PontosGerais, pOrigem.PontosGerais);
  CopiarVetorSolucaoItem(pDestino.PontosEspeciais, pOrigem.PontosEspeciais);
}

void LimparOptStatus(TOptStatus& pOptStatus) { pOptStatus = TOptStatus(); }

void AdicionarSolucaoItem(TVetorSolucaoItem& pVetor, const TSolucaoItem& pItem) {
  TSolucaoItem copia;
  CopiarSolucaoItem(copia, pItem);
  pVetor.Append(std::move(copia));
}

void AdicionarVetorSolucaoItem(TVetorSolucaoItem& pVetor, const TVetorSolucaoItem& pItens) {
  TVetorSolucaoItem itens = pItens;  // held apart: pVetor and pItens may be one vector
  for (const TSolucaoItem& item : itens) AdicionarSolucaoItem(pVetor, item);
}

void RemoverSolucaoItem(TVetorSolucaoItem& pVetor, int nIndice) {
  if (nIndice < 0 || nIndice >= pVetor.Length()) return;
  TVetorSolucaoItem restantes;
  for (int i = 0; i < pVetor.Length(); ++i)
    if (i != nIndice) AdicionarSolucaoItem(restantes, pVetor[i]);
  pVetor = restantes;
}

namespace {

// What the search for equal designs needs of a design: the sum of its values, the sum of their
// sizes, their number, and whether all are finite.
struct TResumoValores {
  double soma = 0, absoluta = 0;
  int valores = 0;
  bool finito = true;
};

TResumoValores Resumir(const TSolucaoItem& s, bool pComTodos) {
  TResumoValores r;
  auto somar = [&r](const TVetor& v) {
    for (double x : v) {
      r.soma += x;
      r.absoluta += std::fabs(x);
      ++r.valores;
      r.finito &= std::isfinite(x);  // no branch per value
    }
  };
  somar(s.X);
  somar(s.V);
  if (pComTodos) {
    somar(s.W);
    somar(s.K);
  }
  return r;
}

}  // namespace

// Two designs of n values that are equal value by value within 1e-8 have sums less than
// n x 1e-8 apart, plus what rounding adds to each sum (at most n x machine epsilon x the sum of
// the sizes): that width is largura. Each design is compared only with the kept designs whose
// sums lie within largura of its own. They are found through a hash table of the kept designs by
// their sum's bucket of width 2 x largura: a sum within largura of another lies in the same
// bucket or a neighbouring one, so three buckets are looked at instead of sorting the sums.
// Designs with an infinite or undefined value are compared with each other, one by one.
std::vector<int> IndicesDistintos(int nSolucoes, const std::function<const TSolucaoItem&(int)>& pSolucao,
                                  bool pComTodos) {
  auto igual = pComTodos ? IsSolucaoIgual : IsEntradaIgual;
  const std::size_t n = static_cast<std::size_t>(std::max(nSolucoes, 0));
  std::vector<TResumoValores> resumos(n);
  int valores = 0;
  double absoluta = 0;
  for (int i = 0; i < nSolucoes; ++i) {
    const TResumoValores& r = resumos[static_cast<std::size_t>(i)] = Resumir(pSolucao(i), pComTodos);
    valores = std::max(valores, r.valores);
    if (r.finito) absoluta = std::max(absoluta, r.absoluta);
  }
  const double largura =
      valores * 1e-8 * (1 + 1e-6) + 4 * valores * std::numeric_limits<double>::epsilon() * absoluta;
  auto soma = [&resumos](int i) { return resumos[static_cast<std::size_t>(i)].soma; };
  // The bucket of a sum. Two sums within largura have quotients less than 1/2 + their rounding
  // apart, and the quotients stay below 2^50 (|sum| <= absoluta, largura >= 4 eps absoluta), so
  // their buckets differ by at most 1. Without a finite positive width (no values, or sums too
  // large for a double) every design shares one bucket, and the width test below decides alone.
  const double passo = 2 * largura;
  const bool comBaldes = passo > 0 && std::isfinite(passo);
  auto balde = [&](int i) -> std::int64_t {
    if (!comBaldes) return 0;
    return static_cast<std::int64_t>(std::clamp(std::floor(soma(i) / passo), -0x1p60, 0x1p60));
  };
  // The table: slots of (bucket, first kept design of the bucket); the kept designs of a bucket
  // are chained through proximo, the latest first.
  // At least four slots a design: a look-up (four a design, three of them for buckets mostly
  // empty) then seldom walks past a taken slot, a branch the processor cannot foresee.
  int bits = 4;
  while ((std::size_t{1} << bits) < 4 * n) ++bits;
  const std::size_t mascara = (std::size_t{1} << bits) - 1;
  struct TVaga {
    std::int64_t balde;
    int primeiro;  // -1: a free slot
  };
  std::vector<TVaga> tabela(mascara + 1, TVaga{0, -1});
  std::vector<int> proximo(n, -1);
  auto vaga = [&](std::int64_t b) -> TVaga& {
    // The high bits of a multiplicative hash: neighbouring buckets land far apart.
    std::size_t v = static_cast<std::size_t>((static_cast<std::uint64_t>(b) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    while (tabela[v].primeiro >= 0 && tabela[v].balde != b) v = (v + 1) & mascara;
    return tabela[v];
  };
  std::vector<int> especiais, distintos;
  distintos.reserve(n);
  for (int i = 0; i < nSolucoes; ++i) {
    if (!resumos[static_cast<std::size_t>(i)].finito) {
      bool repetido = false;
      for (int k : especiais) repetido = repetido || igual(pSolucao(i), pSolucao(k));
      if (repetido) continue;
      especiais.push_back(i);
      distintos.push_back(i);
      continue;
    }
    const std::int64_t b = balde(i);
    bool repetido = false;
    TVaga* propria = nullptr;  // the design's own bucket's slot, found on the way: it joins it
    for (std::int64_t vizinho = b - 1; vizinho <= b + 1 && !repetido; ++vizinho) {
      TVaga& s = vaga(vizinho);
      if (vizinho == b) propria = &s;
      for (int j = s.primeiro; j >= 0 && !repetido; j = proximo[static_cast<std::size_t>(j)])
        repetido = !(std::fabs(soma(j) - soma(i)) > largura) && igual(pSolucao(i), pSolucao(j));
    }
    if (repetido) continue;
    TVaga& v = *propria;
    v.balde = b;
    proximo[static_cast<std::size_t>(i)] = v.primeiro;
    v.primeiro = i;
    distintos.push_back(i);
  }
  return distintos;
}

namespace {
void RemoverRepetidas(TVetorSolucaoItem& pDestino, const TVetorSolucaoItem& pOrigem, bool pComTodos) {
  const TVetorSolucaoItem origem = pOrigem;  // held: destination and origin may be one vector
  TVetorSolucaoItem unicos;
  for (int i : IndicesDistintos(origem.Length(), [&origem](int k) -> const TSolucaoItem& { return origem[k]; }, pComTodos))
    AdicionarSolucaoItem(unicos, origem[i]);
  pDestino = unicos;
}
}  // namespace

void RemoverSolucoesRepetidas(TVetorSolucaoItem& pDestino, const TVetorSolucaoItem& pOrigem) {
  RemoverRepetidas(pDestino, pOrigem, true);
}

void RemoverEntradasRepetidas(TVetorSolucaoItem& pDestino, const TVetorSolucaoItem& pOrigem) {
  RemoverRepetidas(pDestino, pOrigem, false);
}

bool IsSolucaoIgual(const TSolucaoItem& a, const TSolucaoItem& b) {
  return IsVetorIgual(a.X, b.X) && IsVetorIgual(a.V, b.V) && IsVetorIgual(a.W, b.W) && IsVetorIgual(a.K, b.K);
}

bool IsEntradaIgual(const TSolucaoItem& a, const TSolucaoItem& b) {
  return IsVetorIgual(a.X, b.X) && IsVetorIgual(a.V, b.V);
}

bool ExisteSolucao(const TSolucaoItem& pItem, const TVetorSolucaoItem& pVetor) {
  for (const TSolucaoItem& item : pVetor)
    if (IsSolucaoIgual(pItem, item)) return true;
  return false;
}

bool ExisteEntrada(const TSolucaoItem& pItem, const TVetorSolucaoItem& pVetor) {
  for (const TSolucaoItem& item : pVetor)
    if (IsEntradaIgual(pItem, item)) return true;
  return false;
}

double DistanciaEntradas(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b) {
  double soma = 0;
  auto somar = [&](const TVetor& va, const TVetor& vb, const char* tipo) {
    const std::vector<TDisciplina::TGradeVariavel> grades = pDisciplina.GradesVariaveis(tipo);
    for (int i = 0; i < va.Length(); ++i) {
      const TDisciplina::TGradeVariavel g = pDisciplina.GradeVariavel(grades, tipo, i);
      double m = g.Minimo;
      double M = g.Maximo;
      if (M - m > 0) {
        double d = (va[i] - m) / (M - m) - (vb[i] - m) / (M - m);
        soma += d * d;
      }
    }
  };
  somar(a.X, b.X, "VariavelComum");
  somar(a.V, b.V, "VariavelRelativa");
  return std::sqrt(soma);
}

double DistanciaObjetivoInfinita(const TSolucaoItem& a, const TSolucaoItem& b, int nObjetivo) {
  double ga = a.Modelo().G[nObjetivo], gb = b.Modelo().G[nObjetivo];
  bool ia = std::isinf(ga), ib = std::isinf(gb);
  if (ia && ib) return (ga > 0) == (gb > 0) ? 0 : kInfinito;
  if (ia || ib) return kInfinito;
  return -1;
}

double DistanciaObjetivo(const TSolucaoItem& a, const TSolucaoItem& b, int nObjetivo) {
  double regra = DistanciaObjetivoInfinita(a, b, nObjetivo);
  if (regra != -1) return regra;
  return std::fabs(a.Modelo().G[nObjetivo] - b.Modelo().G[nObjetivo]);
}

double DistanciaObjetivoNormalizada(const TSolucaoItem& a, const TSolucaoItem& b, int nObjetivo,
                                    const TVetor& pMinimo, const TVetor& pMaximo) {
  double regra = DistanciaObjetivoInfinita(a, b, nObjetivo);
  if (regra != -1) return regra;
  double ga = a.Modelo().G[nObjetivo], gb = b.Modelo().G[nObjetivo];
  double d = pMaximo[nObjetivo] - pMinimo[nObjetivo];
  if (d == 0) return std::fabs(ga - gb);
  return std::fabs((ga - pMinimo[nObjetivo]) / d - (gb - pMinimo[nObjetivo]) / d);
}

namespace {
template <class Termo>
double Euclidiana(const TSolucaoItem& a, Termo termo) {
  double soma = 0;
  for (int n = 0; n < a.Modelo().G.Length(); ++n) {
    double t = termo(n);
    if (std::isinf(t)) return kInfinito;
    soma += t * t;
  }
  return std::sqrt(soma);
}
}  // namespace

double DistanciaObjetivosNormalizada(const TSolucaoItem& a, const TSolucaoItem& b, const TVetor& pMinimo,
                                     const TVetor& pMaximo) {
  return Euclidiana(a, [&](int n) { return DistanciaObjetivoNormalizada(a, b, n, pMinimo, pMaximo); });
}

double DistanciaObjetivos(const TSolucaoItem& a, const TSolucaoItem& b) {
  return Euclidiana(a, [&](int n) { return DistanciaObjetivo(a, b, n); });
}

bool IsEntradaDistinta(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b) {
  // Value i against the grid step of the i-th variable of its kind, the variables walked once
  // beside the values; values beyond the variables read their step as PropriedadeVariavel does.
  auto distinta = [&](const TVetor& va, const TVetor& vb, const char* tipo) {
    int i = 0;
    for (const TSetupItem& item : pDisciplina.Variaveis.Item) {
      if (i >= va.Length()) return false;
      if (item.ID != tipo) continue;
      if (std::fabs(va[i] - vb[i]) > item.GetPropriedadeNumeroItem("Resolucao", 0)) return true;
      ++i;
    }
    for (; i < va.Length(); ++i)
      if (std::fabs(va[i] - vb[i]) > pDisciplina.PropriedadeVariavel(tipo, i, "Resolucao")) return true;
    return false;
  };
  return distinta(a.X, b.X, "VariavelComum") || distinta(a.V, b.V, "VariavelRelativa");
}

void SolucaoItemToVetor(TVetor& v, const TSolucaoItem& pSolucao) {
  const TSolucaoSolver& modelo = pSolucao.Modelo();
  TVetor r{static_cast<double>(pSolucao.ID)};
  for (const TVetor* parte : {&pSolucao.X, &pSolucao.V, &pSolucao.W, &pSolucao.K, &modelo.Y, &modelo.M, &modelo.R,
                              &modelo.G})
    AdicionarVetorToVetor(r, *parte);
  r.Append(modelo.Otimo ? 1 : 0);
  r.Append(modelo.Viavel ? 1 : 0);
  r.Append(modelo.NivelInviabilidade);
  v = r;
}

TCubo VetorSolucaoItemToCubo(const TVetorSolucaoItem& pSolucoes) {
  TMatriz linhas;
  for (const TSolucaoItem& s : pSolucoes) {
    TVetor v;
    SolucaoItemToVetor(v, s);
    linhas.Append(v);
  }
  return TCubo{linhas};
}

// Each text is appended in its place, without a vector of its own for each part: a result
// station turns every evaluated design into such a row while a study runs. (A row sized exactly
// at once fed the history faster, but the freed rows of a long history left later large blocks,
// such as its record text, on cold memory: several times slower on the build machines.)
void SolucaoItemToVetorStr(TVetorStr& v, const TSolucaoItem& pSolucao) {
  const TSolucaoSolver& modelo = pSolucao.Modelo();
  TVetorStr r{IntToTexto(pSolucao.ID)};
  for (const TVetor* parte : {&pSolucao.X, &pSolucao.V, &pSolucao.W, &pSolucao.K, &modelo.Y, &modelo.M, &modelo.R,
                              &modelo.G})
    for (double x : *parte) r.Append(FloatToTexto(x));
  for (bool b : {modelo.Viavel, modelo.OcorreuErro, modelo.Descartada, modelo.Otimo}) r.Append(BoolToTexto(b));
  r.Append(FloatToTexto(modelo.NivelInviabilidade));
  r.Append(pSolucao.Tag);
  for (const std::string& t : modelo.TagSolver) r.Append(t);
  v = r;
}

TMatrizStr VetorSolucaoItemToMatrizStr(const TVetorSolucaoItem& pSolucoes) {
  TMatrizStr linhas;
  for (const TSolucaoItem& s : pSolucoes) {
    TVetorStr v;
    SolucaoItemToVetorStr(v, s);
    linhas.Append(v);
  }
  return linhas;
}

void CopiarProblema(TProblema& pDestino, const TProblema& pOrigem) {
  pDestino.Modificado = pOrigem.Modificado;
  pDestino.Fechado = pOrigem.Fechado;
  pDestino.Protegido = pOrigem.Protegido;
  pDestino.EmProcessamento = pOrigem.EmProcessamento;
  pDestino.Arquivo = pOrigem.Arquivo;
  TVetorDisciplina disciplinas;
  disciplinas.SetLength(pOrigem.D.Length());
  for (int i = 0; i < pOrigem.D.Length(); ++i) CopiarDisciplina(disciplinas[i], pOrigem.D[i]);
  pDestino.D = disciplinas;
}

bool IsProblemaSemSolverReservado(const TProblema& pProblema) {
  for (const TDisciplina& d : pProblema.D)
    for (const TSetupItem& item : d.Aplicativo.Item)
      if (item.ID != "EvalAlgebra") return false;
  return true;
}
