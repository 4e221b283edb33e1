/*
 * Turns typed texts into error messages and repeat flags, keeping no state between calls. A text
 * is first tested for being a number and only then compared with the limits and the resolution;
 * rows are compared with each other separately. VerificarPontos runs these same checks over all
 * rows but reduces them to one message per kind.
 */
#include "plans/PlanManual/clVerificacaoPontos.h"

#include <cmath>

#include "framework/clRegional.h"

namespace PlanManual {

namespace {

constexpr double kTolerancia = 1e-6;

std::string Mensagem(int nPonto, const char* pProblema, int nVariavel) {
  return "O ponto " + IntToTexto(nPonto + 1) + " tem valor " + pProblema + " na variável " + IntToTexto(nVariavel + 1);
}

// True when every value of the row is a number.
bool LinhaNumerica(const TVetorStr& pLinha) {
  // A row without texts passes the loop and counts as numeric.
  for (const std::string& t : pLinha)
    if (!IsNumero(t)) return false;
  return true;
}

}  // namespace

TVetorStr VerificarValor(double pValor, int nPonto, int nVariavel, const TLimitesVariavel& pLimites) {
  TVetorStr r;
  const double xmin = pLimites.Minimo, xmax = pLimites.Maximo;
  // A value at a limit skips the resolution test as well. With limits 0 and 1 and resolution 0.3,
  // the value 1 is accepted here although steps of 0.3 from 0 do not reach it.
  if (std::fabs(xmin - pValor) < kTolerancia || std::fabs(xmax - pValor) < kTolerancia) return r;
  if (xmin - pValor > GetToleranciaRelativa(kTolerancia, xmin, pValor))
    r.Append(Mensagem(nPonto, "abaixo do limite inferior", nVariavel));
  if (pValor - xmax > GetToleranciaRelativa(kTolerancia, pValor, xmax))
    r.Append(Mensagem(nPonto, "acima do limite superior", nVariavel));
  // Tested independently of the limits, so a value beyond a limit can get a second message here.
  // The grid is counted from the minimum.
  if (!IsResolucaoValida(xmin, pValor, pLimites.Resolucao))
    r.Append(Mensagem(nPonto, "fora da resolução", nVariavel));
  return r;
}

TVetorStr VerificarTexto(const std::string& pTexto, int nPonto, int nVariavel, const TLimitesVariavel& pLimites) {
  if (!IsNumero(pTexto)) return TVetorStr{Mensagem(nPonto, "não numérico", nVariavel)};
  return VerificarValor(TextoToFloat(pTexto), nPonto, nVariavel, pLimites);
}

TVetorBool MarcarDuplicados(const TMatrizStr& pLinhas) {
  // Only the rows of numbers are compared, so that a row of zeros is never called a repeat of a
  // row whose text is no number (which is reported on its own).
  TMatriz numeros;
  // Entry k is the row of pLinhas that numeros[k] came from. For the rows "1", "x", "1" it holds 0
  // and 2; the flags false, true then become false, false, true.
  TVetorInt origem;
  for (int i = 0; i < pLinhas.Length(); ++i) {
    if (!LinhaNumerica(pLinhas[i])) continue;
    TVetor valores;
    for (const std::string& t : pLinhas[i]) valores.Append(TextoToFloat(t));
    numeros.Append(valores);
    origem.Append(i);
  }
  TVetorBool repetidaNumeros;
  MarcarLinhasRepetidas(repetidaNumeros, numeros);
  TVetorBool repetida;
  // Starting with one false per row keeps the result as long as pLinhas, and the rows left out of
  // the comparison stay unmarked.
  for (int i = 0; i < pLinhas.Length(); ++i) repetida.Append(false);
  for (int k = 0; k < repetidaNumeros.Length() && k < origem.Length(); ++k) repetida[origem[k]] = repetidaNumeros[k];
  return repetida;
}

TVetorStr VerificarPontos(const TMatrizStr& pLinhas, int pNumPontos, const TArray<TLimitesVariavel>& pLimites,
                          const std::string& pTag) {
  TVetorStr r;
  const std::string sufixo = " (" + pTag + ")";
  // A negative number cannot also trigger the next message, since no row count is below it. More
  // rows than asked for are accepted.
  if (pNumPontos < 0) r.Append("Foi definido um número de pontos menor do que 0" + sufixo);
  if (pLinhas.Length() < pNumPontos)
    r.Append("A quantidade de pontos gerados é menor do que o número de pontos definido" + sufixo);
  // Every row, not only the first: a shorter row would otherwise be generated with -1 for its
  // missing values.
  bool tamanhoDiferente = false;
  for (int i = 0; i < pLinhas.Length() && !tamanhoDiferente; ++i) tamanhoDiferente = pLinhas[i].Length() != pLimites.Length();
  if (tamanhoDiferente) r.Append("Número de variáveis é diferente da quantidade de dados inseridos" + sufixo);

  // The first wrong value ends both loops, as one message stands for all. Rows beyond pNumPontos
  // are checked too. The second bound on j keeps a row that is too long from reading past
  // pLimites; its surplus is reported by the length test above.
  bool foraDosLimites = false;
  for (int i = 0; i < pLinhas.Length() && !foraDosLimites; ++i)
    for (int j = 0; j < pLinhas[i].Length() && j < pLimites.Length() && !foraDosLimites; ++j)
      foraDosLimites = VerificarTexto(pLinhas[i][j], i, j, pLimites[j]).Length() > 0;
  if (foraDosLimites) r.Append("Existem valores fora do limite de validade das variáveis" + sufixo);

  // Repeats are also searched among all rows, and the first one found is enough for the message.
  const TVetorBool repetida = MarcarDuplicados(pLinhas);
  for (bool r2 : repetida)
    if (r2) {
      r.Append("Existem itens duplcados" + sufixo);
      break;
    }
  return r;
}

}  // namespace PlanManual
