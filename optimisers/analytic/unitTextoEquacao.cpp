/*
 * Reads and rewrites equation text byte by byte: it finds and replaces without regard to case,
 * judges characters, reads numbers and cuts a sum into terms. Both replacing functions run through
 * one loop built on PosicaoSemCaixa, while model names are handed to TNomesEquacao. SepararTermos
 * asks IsSinalDeExpoente about a sign before cutting at it. Nothing is kept between calls, so they
 * may come in any order.
 */
#include "optimisers/analytic/unitTextoEquacao.h"

#include <algorithm>
#include <limits>

#include "framework/clRegional.h"
#include "optimisers/analytic/unitNomesEquacao.h"

namespace {

bool IsDigito(char c) { return c >= '0' && c <= '9'; }

bool IsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Copies the stretches between matches and puts pPara in place of each match. An empty pDe is
// never found, so the text comes back unchanged.
std::string Trocar(std::string_view pTexto, std::string_view pDe, std::string_view pPara, bool pTodos) {
  std::string resultado;
  std::size_t inicio = 0;
  for (std::size_t achado; (achado = PosicaoSemCaixa(pTexto, pDe, inicio)) != std::string_view::npos;) {
    resultado.append(pTexto.substr(inicio, achado - inicio)).append(pPara);
    // The search goes on after the match in the source text, not in the result, so a pPara that
    // contains pDe cannot make the loop endless. Matches do not overlap: "aa" in "aaa" is replaced
    // once and the last "a" stays.
    inicio = achado + pDe.size();
    if (!pTodos) break;
  }
  resultado.append(pTexto.substr(inicio));
  return resultado;
}

}  // namespace

std::size_t PosicaoSemCaixa(std::string_view pTexto, std::string_view pBusca, std::size_t nInicio) {
  // std::search finds an empty pattern at once, and Trocar would then never move forward. A start
  // equal to the size is allowed and finds nothing; a larger one would form an iterator outside
  // the text.
  if (pBusca.empty() || nInicio > pTexto.size()) return std::string_view::npos;
  auto achado = std::search(pTexto.begin() + static_cast<std::ptrdiff_t>(nInicio), pTexto.end(), pBusca.begin(),
                            pBusca.end(), [](char a, char b) { return Maiuscula(a) == Maiuscula(b); });
  return achado == pTexto.end() ? std::string_view::npos : static_cast<std::size_t>(achado - pTexto.begin());
}

std::string TrocarPrimeiro(std::string_view pTexto, std::string_view pDe, std::string_view pPara) {
  return Trocar(pTexto, pDe, pPara, false);
}

std::string TrocarTodos(std::string_view pTexto, std::string_view pDe, std::string_view pPara) {
  return Trocar(pTexto, pDe, pPara, true);
}

std::string TrocarNomesPorSimbolos(std::string_view pTexto, const TVetorStr& pSimbolos, const TVetorStr& pNomes) {
  return TNomesEquacao(pNomes).TrocarPorSimbolos(pTexto, pSimbolos);
}

bool IsLetraEquacao(char c) { return IsLetra(c); }

bool IsCaractereEquacao(std::string_view pCaractere) {
  if (pCaractere.size() != 1) return false;  // no character outside ASCII is allowed
  const char c = pCaractere[0];
  return IsLetra(c) || IsDigito(c) || std::string_view("+-*/^@= ().").find(c) != std::string_view::npos;
}

TLeituraNumero LerNumeroFormula(std::string_view pTexto, std::size_t nInicio) {
  TLeituraNumero leitura;
  std::size_t i = nInicio;
  while (i < pTexto.size()) {
    const char c = pTexto[i];
    // A sign is taken only between an E and a digit, so "1e-5" is read whole while "2e-X1" stops
    // before the sign. Requiring i > nInicio keeps the look back inside this number.
    const bool sinalDeExpoente = (c == '+' || c == '-') && i > nInicio && Maiuscula(pTexto[i - 1]) == 'E' &&
                                 i + 1 < pTexto.size() && IsDigito(pTexto[i + 1]);
    if (!(IsDigito(c) || c == '.' || IsLetra(c) || c == '_' || sinalDeExpoente)) break;
    ++i;
  }
  leitura.fim = i;
  const std::string_view texto = pTexto.substr(nInicio, i - nInicio);
  // The mantissa: digits with at most one point.
  std::size_t p = 0, digitos = 0, pontos = 0;
  for (; p < texto.size() && (IsDigito(texto[p]) || texto[p] == '.'); ++p) (texto[p] == '.' ? pontos : digitos) += 1;
  // A lone "." has no digit and "1.2.3" has two points: both stay Invalido with a NaN value, but
  // fim is already past the whole text, so the caller can go on from there.
  if (digitos == 0 || pontos > 1) return leitura;
  if (p < texto.size()) {
    // An exponent ("1e5", "2.5E-3", "1e400") is told apart from other letters, so that its
    // refusal can say what to write instead.
    std::size_t e = p + 1;
    if (e < texto.size() && (texto[e] == '+' || texto[e] == '-')) ++e;
    // For "1e5", p is 1 and e is 2, and the rest must be all digits. The size test is needed
    // because all_of is true for an empty range, which would let "1e" pass as an exponent.
    const bool expoente = Maiuscula(texto[p]) == 'E' && e < texto.size() &&
                          std::all_of(texto.begin() + static_cast<std::ptrdiff_t>(e), texto.end(), IsDigito);
    if (expoente) {
      leitura.tipo = TNumeroFormula::ComExpoente;
      if (IsNumero(texto)) leitura.valor = TextoToFloat(texto);
    }
    return leitura;
  }
  // The number routines read no number where the digits overflow a double or underflow it.
  leitura.tipo = IsNumero(texto) ? TNumeroFormula::Valido : TNumeroFormula::ForaDoIntervalo;
  if (leitura.tipo == TNumeroFormula::Valido) leitura.valor = TextoToFloat(texto);
  return leitura;
}

bool IsSinalDeExpoente(std::string_view pTexto, std::size_t nPosicao) {
  // The sign needs at least a digit and the E before it and one character after it, which also
  // keeps the reads below in range.
  if (nPosicao < 2 || nPosicao + 1 >= pTexto.size()) return false;
  if (pTexto[nPosicao] != '+' && pTexto[nPosicao] != '-') return false;
  if (Maiuscula(pTexto[nPosicao - 1]) != 'E' || !IsDigito(pTexto[nPosicao + 1])) return false;
  // The mantissa: digits and a point, not the tail of a symbol such as X1.
  std::size_t i = nPosicao - 1;
  bool digitos = false;
  // Walks back from the E over the mantissa, then looks at what stands before it: "2E-5" reaches
  // the start and is a number, "X1E-5" stops at the X and is not, and ".E-5" fails for want of a
  // digit.
  while (i > 0 && (IsDigito(pTexto[i - 1]) || pTexto[i - 1] == '.')) {
    digitos = digitos || IsDigito(pTexto[i - 1]);
    --i;
  }
  return digitos && (i == 0 || !(IsLetra(pTexto[i - 1]) || pTexto[i - 1] == '$' || pTexto[i - 1] == '_'));
}

TVetorStr SepararTermos(std::string_view pTexto) {
  TVetorStr termos;
  std::size_t inicio = 0;
  // Starting at 1 keeps a leading sign in the first term and makes the look at the previous
  // character valid. "2*-3*X1-X2" is cut once, into "2*-3*X1" and "-X2".
  for (std::size_t i = 1; i < pTexto.size(); ++i) {
    if (pTexto[i] != '+' && pTexto[i] != '-') continue;
    char anterior = pTexto[i - 1];
    bool unario = std::string_view("*/^@(+-").find(anterior) != std::string_view::npos;
    if (unario || IsSinalDeExpoente(pTexto, i)) continue;
    termos.Append(std::string(pTexto.substr(inicio, i - inicio)));
    inicio = i;
  }
  // The last term has no sign after it to close it, so it is added here; an empty text gives no
  // terms.
  if (!pTexto.empty()) termos.Append(std::string(pTexto.substr(inicio)));
  return termos;
}

int MaiorSimboloX(std::string_view pTermo, int nVariaveis) {
  int maior = 0;
  for (std::size_t x = pTermo.find('X'); x != std::string_view::npos; x = pTermo.find('X', x + 1)) {
    // Every number that the digits after this X begin with is a symbol that occurs ("X12"
    // holds X1 and X12); numbers never begin with 0.
    long long numero = 0;
    for (std::size_t i = x + 1; i < pTermo.size() && IsDigito(pTermo[i]); ++i) {
      numero = numero * 10 + (pTermo[i] - '0');
      // With nVariaveis 5, "X12" accepts 1 and stops at 12. Stopping at the first number above the
      // limit also keeps a long run of digits from overflowing numero.
      if (numero == 0 || numero > nVariaveis) break;
      maior = std::max(maior, static_cast<int>(numero));
    }
  }
  return maior;
}
