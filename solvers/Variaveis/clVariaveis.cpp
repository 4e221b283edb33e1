#include "solvers/Variaveis/clVariaveis.h"

#include <algorithm>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"

// The discipline as the type of a published property: an object value, copied whole.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TDisciplina>) {
  static const rtti::TTypeInfo tipo = rtti::detalhe::Base<TDisciplina>("tpOtimizacao.TDisciplina", rtti::TTypeKind::tkClass);
  return &tipo;
}

namespace Variaveis {

TClass TObjetoVariaveis::ClassInfo() {
  using C = TObjetoVariaveis;
  static const TClassInfo info =
      rtti::Classe<C, TObject>("TObjetoVariaveis").Publicar("Disciplina", &C::Disciplina, &C::SetDisciplina).Montar();
  return &info;
}

namespace {

constexpr std::string_view kComum = "VariavelComum";
constexpr std::string_view kRelativa = "VariavelRelativa";

// The 0-based position of a relative variable's base in the discipline's list ("NumeroVariavel"
// counts from 1); -1 when the number names no position, the smallest Integer included (taking 1
// from it overflowed).
int IndiceBase(const TSetupItem& pRelativa) {
  const int numero = pRelativa.GetPropriedadeInteiroItem("NumeroVariavel", 0);
  return numero >= 1 ? numero - 1 : -1;
}

}  // namespace

double AplicarOperacao(std::string_view pOperacao, double a, double b) {
  if (pOperacao == "Adição") return a + b;
  if (pOperacao == "Subtração") return a - b;
  if (pOperacao == "Multiplicação") return a * b;
  if (pOperacao == "Divisão" && b != 0) return a / b;
  return -1;
}

void TObjetoVariaveis::SetDisciplina(const TDisciplina& pValor) {
  CopiarDisciplina(fDisciplina, pValor);
  NivelMaximoVarRelativa = fDisciplina.GetNivelMaximoVarRelativa();
  // A level is whatever whole number the study holds: walking every level up to the largest
  // took 2^31 passes a design for a level of 2147483647 (and the count overflowed, so the run
  // never ended). The levels held are the same passes in the same order.
  NiveisUsados.clear();
  for (const TSetupItem& item : fDisciplina.Variaveis.Item) {
    if (item.ID != kRelativa) continue;
    const int nivel = item.GetPropriedadeInteiroItem("Nivel", 0);
    if (nivel >= 1 && nivel <= NivelMaximoVarRelativa) NiveisUsados.push_back(nivel);
  }
  std::sort(NiveisUsados.begin(), NiveisUsados.end());
  NiveisUsados.erase(std::unique(NiveisUsados.begin(), NiveisUsados.end()), NiveisUsados.end());
}

double TObjetoVariaveis::GetValorFinalMaximo(int nVariavel) const {
  const std::optional<TFaixa> faixa = FaixaFinal(nVariavel, 0);
  return faixa ? faixa->maximo : -1;
}

double TObjetoVariaveis::GetValorFinalMinimo(int nVariavel) const {
  const std::optional<TFaixa> faixa = FaixaFinal(nVariavel, 0);
  return faixa ? faixa->minimo : -1;
}

std::optional<TObjetoVariaveis::TFaixa> TObjetoVariaveis::FaixaFinal(int nVariavel, int nProfundidade) const {
  const TVetorSetupItem& itens = fDisciplina.Variaveis.Item;
  // A chain longer than the list has come back on itself.
  if (nVariavel < 0 || nVariavel >= itens.Length() || nProfundidade > itens.Length()) return std::nullopt;
  const TSetupItem& item = itens[nVariavel];
  const double minimo = item.GetPropriedadeNumeroItem("Minimo", 0);
  const double maximo = item.GetPropriedadeNumeroItem("Maximo", 0);
  if (item.ID == kComum) return TFaixa{minimo, maximo};
  const std::optional<TFaixa> base = FaixaFinal(IndiceBase(item), nProfundidade + 1);
  if (!base) return std::nullopt;
  const std::string operacao = item.GetPropriedadeValorItem("Operacao", 0);
  const double candidatos[] = {AplicarOperacao(operacao, base->maximo, maximo), AplicarOperacao(operacao, base->maximo, minimo),
                               AplicarOperacao(operacao, base->minimo, maximo), AplicarOperacao(operacao, base->minimo, minimo)};
  return TFaixa{*std::min_element(std::begin(candidatos), std::end(candidatos)),
                *std::max_element(std::begin(candidatos), std::end(candidatos))};
}

TVetorSolucaoItem TObjetoVariaveis::AjustarVariaveis(const TVetorSolucaoItem& pSolucoes) const {
  TVetorSolucaoItem ajustadas;
  for (const TSolucaoItem& solucao : pSolucoes) {
    TSolucaoItem s;
    CopiarSolucaoItem(s, solucao);
    CopiarVetor(s.W, s.V);
    AjustarSolucao(s);
    ajustadas.Append(std::move(s));
  }
  return ajustadas;
}

void TObjetoVariaveis::AjustarSolucao(TSolucaoItem& s) const {
  const TSetupGlobal& variaveis = fDisciplina.Variaveis;
  for (const int nivel : NiveisUsados) {
    for (int j = 0; j < s.W.Length(); ++j) {
      const int a = variaveis.GetNumItemTipo(kRelativa, j + 1);
      if (a < 0 || variaveis.Item[a].GetPropriedadeInteiroItem("Nivel", 0) != nivel) continue;
      const TSetupItem& relativa = variaveis.Item[a];
      const int r = IndiceBase(relativa);
      // The base's value: a common variable's X, or the W a lower level already adjusted.
      std::optional<double> base;
      if (r >= 0 && r < variaveis.GetTotalItens()) {
        const int k = variaveis.GetNumItemTipoNoGrupo(r);
        const TVetor& valores = variaveis.Item[r].ID == kComum ? s.X : s.W;
        if (k >= 0 && k < valores.Length()) base = valores[k];
      }
      s.W[j] = base ? AplicarOperacao(relativa.GetPropriedadeValorItem("Operacao", 0), *base, s.V[j]) : -1;
    }
  }
}

TVetorStr VerificarFaixaVariavel(const TSetupItem& pItem) {
  TVetorStr mensagens;
  const double minimo = pItem.GetPropriedadeNumeroItem("Minimo", 0);
  const double maximo = pItem.GetPropriedadeNumeroItem("Maximo", 0);
  const double resolucao = pItem.GetPropriedadeNumeroItem("Resolucao", 0);
  if (resolucao > maximo - minimo) mensagens.Append(kMsgResolucaoMaiorQueFaixa);
  if (pItem.GetPropriedadeValorItem("Resolucao", 0).find(',') == std::string::npos && resolucao == 0)
    mensagens.Append(kMsgResolucaoZero);
  if (resolucao != 0 && ContarCasasDecimais((maximo - minimo) / resolucao) > 0) mensagens.Append(kMsgMaximoForaDaResolucao);
  return mensagens;
}

}  // namespace Variaveis
