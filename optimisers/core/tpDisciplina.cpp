// A discipline: its problem taken from the study's settings, and the questions the optimisers
// ask of it (ranges, grids, feasibility, model columns).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "optimisers/core/ValorNaGrade.h"
#include "optimisers/core/VariaveisEstudo.h"
#include "optimisers/core/tpOtimizacao.h"

namespace {

const double kInfinito = std::numeric_limits<double>::infinity();
const char* const kComum = "VariavelComum";
const char* const kRelativa = "VariavelRelativa";

// The group of each item of a store (value line 0 of its property "Grupo"; empty when it has
// none), found once: the discipline selects by six groups, and a study of thousands of variables
// looked each item's group up six times.
std::vector<std::string_view> GruposDosItens(const TSetupGlobal& dados) {
  std::vector<std::string_view> grupos(static_cast<std::size_t>(dados.Item.Length()));
  for (int i = 0; i < dados.Item.Length(); ++i) {
    const TPropriedade* grupo = dados.Item[i].Procurar("Grupo");
    if (grupo && grupo->Valor.Length() > 0) grupos[static_cast<std::size_t>(i)] = grupo->Valor[0];
  }
  return grupos;
}

// The items of a store taken by ID, or by group when pGrupos gives the items' groups, in their
// order. The list is its own, its items share their properties and rules with the store's (see
// AdicionarDisciplina).
TSetupGlobal Selecionar(const TSetupGlobal& dados, std::string_view chave,
                        const std::vector<std::string_view>* pGrupos = nullptr) {
  TSetupGlobal lista;
  for (int i = 0; i < dados.Item.Length(); ++i) {
    const TSetupItem& item = dados.Item[i];
    const bool toma = pGrupos ? (*pGrupos)[static_cast<std::size_t>(i)] == chave : item.ID == chave;
    if (toma) lista.Item.Append(item);
  }
  return lista;
}

void Acrescentar(TSetupGlobal& lista, const TSetupGlobal& mais) {
  for (const TSetupItem& item : mais.Item) lista.Item.Append(item);
}

int NivelMaximo(const TSetupGlobal& lista, int maximo) {
  for (const TSetupItem& item : lista.Item) {
    int nivel = item.GetPropriedadeInteiroItem("Nivel", 0);
    if (nivel > maximo) maximo = nivel;
  }
  return maximo;
}

}  // namespace

TSetupGlobal VariaveisDoEstudo(const TSetupGlobal& pDados) {
  const std::vector<std::string_view> grupos = GruposDosItens(pDados);
  return Selecionar(pDados, "Variavel", &grupos);
}

void TDisciplina::AdicionarDisciplina(const TSetupGlobal& d) {
  const std::vector<std::string_view> grupos = GruposDosItens(d);
  Variaveis = Selecionar(d, "Variavel", &grupos);
  Parametro = Selecionar(d, "Parametro");
  AtributoRestricao = Selecionar(d, "Restricao");
  for (const TSetupItem& item : AtributoRestricao.Item) {
    TSaida saida;
    saida.Objeto = item;
    saida.Limite = item.GetPropriedadeNumeroItem("Limite", 0);
    std::string sinal = item.GetPropriedadeValorItem("Sinal", 0);
    saida.Sinal = sinal == "Maior que" ? 1 : sinal == "Menor que" ? -1 : 0;
    Restricao.Append(std::move(saida));
  }
  AtributoObjetivo = Selecionar(d, "Objetivo");
  for (const TSetupItem& item : AtributoObjetivo.Item) {
    TSaida saida;
    saida.Objeto = item;
    saida.Sinal = item.GetPropriedadeValorItem("Sinal", 0) == "Minimizar" ? 1 : -1;
    Objetivo.Append(std::move(saida));
  }
  Procedimento = Selecionar(d, "Otimizacao");
  Acrescentar(Procedimento, Selecionar(d, "Analises"));
  Acrescentar(Procedimento, Selecionar(d, "Interpolacao"));
  Acelerador = Selecionar(d, "Acelerador", &grupos);
  AtributoPassagem = Selecionar(d, "AtributoPassagem");
  AtributoMonitorado = Selecionar(d, "AtributoMonitorado");
  Aplicativo = Selecionar(d, "Solver", &grupos);
  DOE = Selecionar(d, "DOE", &grupos);
  Otimizador = Selecionar(d, "Otimizador", &grupos);
  Grafico = Selecionar(d, "Grafico", &grupos);
}

bool TDisciplina::IsMonoObjetive() const { return Objetivo.Length() == 1; }

int TDisciplina::GetNivelMaximoSolver() const { return NivelMaximo(AtributoPassagem, NivelMaximo(Aplicativo, -1)); }

int TDisciplina::GetNivelMaximoVarRelativa() const {
  int maximo = -1;
  for (const TSetupItem& item : Variaveis.Item)
    if (item.ID == kRelativa) maximo = std::max(maximo, item.GetPropriedadeInteiroItem("Nivel", 0));
  return maximo;
}

double TDisciplina::GetMaxNumeroCombinacoes() const {
  if (Variaveis.GetTotalItens() == 0) return 0;
  double produto = 1;
  for (const TSetupItem& item : Variaveis.Item) {
    double resolucao = item.GetPropriedadeNumeroItem("Resolucao", 0);
    if (resolucao == 0) continue;
    double faixa = item.GetPropriedadeNumeroItem("Maximo", 0) - item.GetPropriedadeNumeroItem("Minimo", 0);
    produto *= RoundToEven(faixa / resolucao) + 1;
  }
  return produto;
}

double TDisciplina::PropriedadeVariavel(std::string_view pTipoVariavel, int nVariavel,
                                        std::string_view pPropriedade) const {
  int indice = Variaveis.ProcurarItemOcorrencia(pTipoVariavel, nVariavel + 1, true);
  if (indice < 0) return 0;
  return Variaveis.Item[indice].GetPropriedadeNumeroItem(pPropriedade, 0);
}

namespace {
thread_local std::uint64_t gradesLidas = 0;
}  // namespace

std::uint64_t TDisciplina::GradesLidas() { return gradesLidas; }

std::vector<TDisciplina::TGradeVariavel> TDisciplina::GradesVariaveis(std::string_view pTipoVariavel) const {
  ++gradesLidas;
  std::vector<TGradeVariavel> grades;
  for (const TSetupItem& item : Variaveis.Item)
    if (item.ID == pTipoVariavel)
      grades.push_back({item.GetPropriedadeNumeroItem("Minimo", 0), item.GetPropriedadeNumeroItem("Maximo", 0),
                        item.GetPropriedadeNumeroItem("Resolucao", 0)});
  return grades;
}

TDisciplina::TGradeVariavel TDisciplina::GradeDasPropriedades(std::string_view pTipoVariavel, int nVariavel) const {
  return {PropriedadeVariavel(pTipoVariavel, nVariavel, "Minimo"), PropriedadeVariavel(pTipoVariavel, nVariavel, "Maximo"),
          PropriedadeVariavel(pTipoVariavel, nVariavel, "Resolucao")};
}

namespace {
double PropriedadeXVWK(const TDisciplina& d, int nVariavel, TVariavelTipo pTipo, std::string_view propriedade) {
  switch (pTipo) {
    case vtComum: return d.PropriedadeVariavel(kComum, nVariavel, propriedade);
    case vtRelativa: return d.PropriedadeVariavel(kRelativa, nVariavel, propriedade);
    case vtAll:
      if (nVariavel < 0 || nVariavel >= d.Variaveis.GetTotalItens()) return 0;
      return d.Variaveis.Item[nVariavel].GetPropriedadeNumeroItem(propriedade, 0);
    default: return -1;
  }
}
}  // namespace

double TDisciplina::MaximoXVWK(int nVariavel, TVariavelTipo pTipo) const {
  return PropriedadeXVWK(*this, nVariavel, pTipo, "Maximo");
}

double TDisciplina::MinimoXVWK(int nVariavel, TVariavelTipo pTipo) const {
  return PropriedadeXVWK(*this, nVariavel, pTipo, "Minimo");
}

double TDisciplina::DeltaXVWK(int nVariavel, TVariavelTipo pTipo) const {
  return MaximoXVWK(nVariavel, pTipo) - MinimoXVWK(nVariavel, pTipo);
}

double TDisciplina::ResolucaoXVWK(int nVariavel, TVariavelTipo pTipo) const {
  return PropriedadeXVWK(*this, nVariavel, pTipo, "Resolucao");
}

bool TDisciplina::ExistePontoViavel(const TVetorSolucaoItem& pSolucao) const {
  for (const TSolucaoItem& s : pSolucao)
    if (IsPontoViavel(s)) return true;
  return false;
}

bool TDisciplina::IsPontoViavel(const TSolucaoItem& pSolucao) const {
  if (pSolucao.Modelo().OcorreuErro) return false;
  return ChecaRegiaoViavel(pSolucao) && ChecaRestricoes(pSolucao);
}

bool TDisciplina::ChecaRegiaoViavel(const TSolucaoItem& pSolucao) const { return ChecaRegiaoViavel(pSolucao, Grades()); }

bool TDisciplina::ChecaRegiaoViavel(const TSolucaoItem& pSolucao, const TGrades& pGrades) const {
  auto dentro = [&](const TVetor& valores, const std::vector<TGradeVariavel>& grades, const char* tipo) {
    for (int i = 0; i < valores.Length(); ++i) {
      const TGradeVariavel g = GradeVariavel(grades, tipo, i);
      double a = g.Minimo, b = g.Maximo;
      double x = valores[i];
      // The tolerance is never negative: a value within the range needs none worked out (two
      // powers of ten for each value of every design).
      if (x >= a && x <= b) continue;
      if (x < a - GetToleranciaRelativa(1e-6, a, x)) return false;
      if (x > b + GetToleranciaRelativa(1e-6, x, b)) return false;
    }
    return true;
  };
  return dentro(pSolucao.X, pGrades.Comuns, kComum) && dentro(pSolucao.V, pGrades.Relativas, kRelativa);
}

bool TDisciplina::ChecaRestricoes(const TSolucaoItem& pSolucao) const {
  const TVetor& r = pSolucao.Modelo().R;
  for (int i = 0; i < Restricao.Length(); ++i) {
    const TSaida& s = Restricao[i];
    double valor = i < r.Length() ? r[i] : 0;
    if (s.Sinal == -1 && valor > s.Limite) return false;
    if (s.Sinal == 1 && valor < s.Limite) return false;
    if (s.Sinal == 0 && std::fabs(valor - s.Limite) > 0.001) return false;
  }
  return true;
}

double TDisciplina::AjustaEntradaResolucao(double pValor, double pMin, double pMax, double pRes) const {
  return ValorNaGrade(pValor, pMin, pMax, pRes);
}

double TDisciplina::AjustaEntradaResolucao(double pValor, std::string_view pTipoVariavel, int pNumVariavel) const {
  return AjustaEntradaResolucao(pValor, PropriedadeVariavel(pTipoVariavel, pNumVariavel, "Minimo"),
                                PropriedadeVariavel(pTipoVariavel, pNumVariavel, "Maximo"),
                                PropriedadeVariavel(pTipoVariavel, pNumVariavel, "Resolucao"));
}

namespace {
template <class Ajuste>
TVetorSolucaoItem ParaCada(const TVetorSolucaoItem& itens, Ajuste ajuste) {
  TVetorSolucaoItem resultado;
  resultado.SetLength(itens.Length());
  for (int i = 0; i < itens.Length(); ++i) resultado[i] = ajuste(itens[i]);
  return resultado;
}
}  // namespace

namespace {
// ValorNaGrade of two values at once, with the same operations on each value, so the same bits:
// every case is worked out and the first one that applies is chosen by masks. A design's inputs
// are then divided two an instruction, and no branch waits on a value (a scalar loop's division
// and rounding took about a twentieth of a genetic run's processor time).
using TPar = double __attribute__((vector_size(16)));
using TMascaraPar = std::int64_t __attribute__((vector_size(16)));

inline TPar EscolherPar(TMascaraPar c, TPar a, TPar b) {
  return reinterpret_cast<TPar>((reinterpret_cast<TMascaraPar>(a) & c) | (reinterpret_cast<TMascaraPar>(b) & ~c));
}

inline TPar ValoresNaGrade(TPar v, TPar pMin, TPar pMax, TPar pRes) {
  const TPar zero = {0, 0};
  const TPar k2p52 = {4503599627370496.0, 4503599627370496.0};
  const TMascaraPar sinal = {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};
  // RoundToEven of the grid's step count: the magnitude rounded by adding and taking back 2^52,
  // the sign put back; from 2^52 on (or not a number) the count as it is.
  const TPar passos = (v - pMin) / pRes;
  const TMascaraPar bitsPassos = reinterpret_cast<TMascaraPar>(passos);
  const TPar magnitude = reinterpret_cast<TPar>(bitsPassos & ~sinal);
  const TPar redondo = reinterpret_cast<TPar>(reinterpret_cast<TMascaraPar>((magnitude + k2p52) - k2p52) | (bitsPassos & sinal));
  const TPar naGrade = pMin + EscolherPar(magnitude < k2p52, redondo, passos) * pRes;
  // The cases of ValorNaGrade, the last first, so that the earlier ones take precedence.
  const TPar abaixo = pMin - v, acima = v - pMax;
  TPar r = EscolherPar(pRes > zero, naGrade, v);
  r = EscolherPar(acima > zero, pMax, r);
  r = EscolherPar(acima > pRes, v, r);
  r = EscolherPar(abaixo > zero, pMin, r);
  return EscolherPar(abaixo > pRes, v, r);
}

// Puts every input of a design on its variable's grid, the grids read before. Inputs that
// another handle shares are copied first, so that only this design changes; the rest of the
// record, which nothing writes into in place, stays shared with the design it was copied from.
void NaGradeNoLugar(const TDisciplina& d, TSolucaoItem& s, const std::vector<TDisciplina::TGradeVariavel>& pComuns,
                    const std::vector<TDisciplina::TGradeVariavel>& pRelativas) {
  if (s.X.RefCount() > 1) s.X = s.X.Clone();
  if (s.V.RefCount() > 1) s.V = s.V.Clone();
  auto ajustar = [&d](TVetor& valores, const std::vector<TDisciplina::TGradeVariavel>& grades, const char* tipo) {
    // The values and the grids read through plain pointers held for the loop: written through
    // the array's handle, every value made the compiler read the array's and the grids' bounds
    // again, and copy each grid through the stack (about twice the instructions a value).
    double* v = valores.data();
    const int n = valores.Length();
    const int comGrade = std::min(n, static_cast<int>(grades.size()));
    const TDisciplina::TGradeVariavel* g = grades.data();
    int i = 0;
    for (; i + 1 < comGrade; i += 2) {
      const TPar par = ValoresNaGrade(TPar{v[i], v[i + 1]}, TPar{g[i].Minimo, g[i + 1].Minimo},
                                      TPar{g[i].Maximo, g[i + 1].Maximo}, TPar{g[i].Resolucao, g[i + 1].Resolucao});
      v[i] = par[0];
      v[i + 1] = par[1];
    }
    if (i < comGrade) v[i] = ValorNaGrade(v[i], g[i].Minimo, g[i].Maximo, g[i].Resolucao);
    for (int i = comGrade; i < n; ++i) {
      const TDisciplina::TGradeVariavel sem = d.GradeVariavel(grades, tipo, i);
      v[i] = ValorNaGrade(v[i], sem.Minimo, sem.Maximo, sem.Resolucao);
    }
  };
  ajustar(s.X, pComuns, kComum);
  ajustar(s.V, pRelativas, kRelativa);
}

// A copy of the design with every input on its variable's grid.
TSolucaoItem NaGrade(const TDisciplina& d, const TSolucaoItem& pSolucao,
                     const std::vector<TDisciplina::TGradeVariavel>& pComuns,
                     const std::vector<TDisciplina::TGradeVariavel>& pRelativas) {
  TSolucaoItem s = pSolucao;
  NaGradeNoLugar(d, s, pComuns, pRelativas);
  return s;
}
}  // namespace

TSolucaoItem TDisciplina::AjustaEntradasResolucao(const TSolucaoItem& pSolucao) const {
  return NaGrade(*this, pSolucao, GradesVariaveis(kComum), GradesVariaveis(kRelativa));
}

TDisciplina::TGrades TDisciplina::Grades() const { return {GradesVariaveis(kComum), GradesVariaveis(kRelativa)}; }

TVetorSolucaoItem TDisciplina::AjustaEntradasResolucao(const TVetorSolucaoItem& pSolucao) const {
  return AjustaEntradasResolucao(pSolucao, Grades());
}

TVetorSolucaoItem TDisciplina::AjustaEntradasResolucao(TVetorSolucaoItem pSolucao, const TGrades& pGrades) const {
  // A list shared with another handle is copied (a new design would first build a model of its
  // own, only to drop it): its designs then share their inputs, which are copied as they are
  // put on the grids.
  if (pSolucao.RefCount() > 1) pSolucao = pSolucao.Clone();
  for (TSolucaoItem& s : pSolucao) NaGradeNoLugar(*this, s, pGrades.Comuns, pGrades.Relativas);
  return pSolucao;
}

TSolucaoItem TDisciplina::AjustaParametros(const TSolucaoItem& pSolucao) const {
  TSolucaoItem s;
  CopiarSolucaoItem(s, pSolucao);
  TVetor k;
  for (const TSetupItem& item : Parametro.Item) k.Append(item.GetPropriedadeNumeroItem("Valor", 0));
  s.K = k;
  return s;
}

TVetorSolucaoItem TDisciplina::AjustaParametros(const TVetorSolucaoItem& pSolucao) const {
  return ParaCada(pSolucao, [this](const TSolucaoItem& s) { return AjustaParametros(s); });
}

TSolucaoItem TDisciplina::AjustaTamAtributos(const TSolucaoItem& pSolucao) const {
  TSolucaoItem s;
  CopiarSolucaoItem(s, pSolucao);
  TSolucaoSolver& modelo = s.Modelo();
  modelo.R.SetLength(Restricao.Length());
  modelo.G.SetLength(Objetivo.Length());
  modelo.Y.SetLength(AtributoPassagem.GetTotalItens());
  modelo.M.SetLength(AtributoMonitorado.GetTotalItens());
  return s;
}

TVetorSolucaoItem TDisciplina::AjustaTamAtributos(const TVetorSolucaoItem& pSolucao) const {
  return ParaCada(pSolucao, [this](const TSolucaoItem& s) { return AjustaTamAtributos(s); });
}

TSolucaoItem TDisciplina::GeraSolucaoViavelDominada(const TSolucaoItem& pSolucaoBase) const {
  TSolucaoItem s;
  CopiarSolucaoItem(s, pSolucaoBase);
  TSolucaoSolver& modelo = s.Modelo();
  PreencherVetor(modelo.Y, kInfinito);
  PreencherVetor(modelo.M, kInfinito);
  for (int i = 0; i < Restricao.Length() && i < modelo.R.Length(); ++i) {
    const TSaida& r = Restricao[i];
    if (r.Sinal == -1) modelo.R[i] = r.Limite - 0.0001;
    else if (r.Sinal == 0) modelo.R[i] = r.Limite;
    else if (r.Sinal == 1) modelo.R[i] = r.Limite + 0.0001;
  }
  for (int i = 0; i < Objetivo.Length() && i < modelo.G.Length(); ++i) modelo.G[i] = Objetivo[i].Sinal * kInfinito;
  modelo.NivelInviabilidade = 0;
  modelo.Viavel = true;
  return s;
}

TSolucaoItem TDisciplina::GeraSolucaoNaoViavel(const TSolucaoItem& pSolucaoBase) const {
  TSolucaoItem s;
  CopiarSolucaoItem(s, pSolucaoBase);
  TSolucaoSolver& modelo = s.Modelo();
  PreencherVetor(modelo.Y, kInfinito);
  PreencherVetor(modelo.M, kInfinito);
  for (int i = 0; i < Restricao.Length() && i < modelo.R.Length(); ++i) {
    int sinal = Restricao[i].Sinal;
    if (sinal == 0 || sinal == -1) modelo.R[i] = kInfinito;
    else if (sinal == 1) modelo.R[i] = -kInfinito;
  }
  for (int i = 0; i < Objetivo.Length() && i < modelo.G.Length(); ++i) modelo.G[i] = Objetivo[i].Sinal * kInfinito;
  modelo.NivelInviabilidade = kInfinito;
  modelo.Viavel = false;
  return s;
}

TMatrizStr TDisciplina::GetParametrosModelo() const {
  TMatrizStr colunas{TVetorStr{"ID", "ID"}};
  auto linhas = [&](const TSetupGlobal& lista, const std::string& tipo, const std::string& prefixo) {
    int n = 0;
    for (const TSetupItem& item : lista.Item)
      if (item.ID == tipo) colunas.Append(TVetorStr{prefixo + " " + IntToTexto(++n), item.GetPropriedadeValorItem("Descricao", 0)});
  };
  linhas(Variaveis, kComum, kComum);
  linhas(Variaveis, kRelativa, std::string(kRelativa) + "V");
  linhas(Variaveis, kRelativa, std::string(kRelativa) + "W");
  linhas(Parametro, "Parametro", "Parametro");
  linhas(AtributoMonitorado, "AtributoMonitorado", "AtributoMonitorado");
  linhas(AtributoRestricao, "Restricao", "Restricao");
  linhas(AtributoObjetivo, "Objetivo", "Objetivo");
  colunas.Append(TVetorStr{"NivelInviabilidade", "Nível de inviabilidade"});
  return colunas;
}
