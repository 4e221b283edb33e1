#include "optimisers/analytic/clMetodoSimplex.h"

#include <algorithm>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "optimisers/analytic/unitTextoEquacao.h"

TClass TMetodoSimplex::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMetodoSimplex, TSimplexBase>("TMetodoSimplex").Montar();
  return &info;
}

namespace {

std::string SemCaractere(std::string texto, char c) {
  texto.erase(std::remove(texto.begin(), texto.end(), c), texto.end());
  return texto;
}

std::string TrocarPrimeiroExato(std::string texto, std::string_view de, std::string_view para) {
  std::size_t pos = texto.find(de);
  if (pos != std::string::npos) texto.replace(pos, de.size(), para);
  return texto;
}

// The coefficient of a term once its symbol is taken out: "3*" is 3, "/4" is 0.25, "-" is -1,
// "+" and nothing are 1, "2" is 2. A run of signs in front counts as one ("+-3*" is -3).
double Coeficiente(std::string pResto) {
  std::size_t sinais = pResto.find_first_not_of("+-");
  if (sinais == std::string::npos) sinais = pResto.size();
  if (sinais > 1) {
    bool negativo = std::count(pResto.begin(), pResto.begin() + static_cast<std::ptrdiff_t>(sinais), '-') % 2 == 1;
    pResto.replace(0, sinais, negativo ? "-" : "+");
  }
  if (pResto.find('/') != std::string::npos) return 1.0 / TextoToFloat(SemCaractere(pResto, '/'));
  if (pResto.find('*') != std::string::npos) return TextoToFloat(SemCaractere(pResto, '*'));
  if (pResto == "-") return -1;
  if (pResto == "+" || pResto.empty()) return 1;
  return TextoToFloat(pResto);
}

}  // namespace

void TMetodoSimplex::AdicionarEquacoes(const TVetorStr& pEquacoes, int pnVariaveis, int pnRestricoes) {
  CopiarVetorStr(Equacoes, pEquacoes);
  nVariaveis = pnVariaveis;
  nRestricoes = pnRestricoes;
}

// Each term adds its coefficient, with the sign the tableau row wants, to the column of the
// highest-numbered symbol it holds (so X12 is not taken for X1); a term without one is skipped.
void TMetodoSimplex::LerTermos(const std::string& pLadoEsquerdo, int nLinha) {
  for (const std::string& termo : SepararTermos(pLadoEsquerdo)) {
    const int k = MaiorSimboloX(termo, nVariaveis);
    if (k >= 1) A[nLinha][k + 1] -= Coeficiente(TrocarTodos(termo, "X" + std::to_string(k), ""));
  }
}

int TMetodoSimplex::ResolverMetodoSimplex() {
  const int m = std::max(nRestricoes, 0), n = std::max(nVariaveis, 0);
  // Lines are read without blanks; a missing line reads as empty.
  auto linha = [this](int i) { return i < Equacoes.Length() ? SemCaractere(Equacoes[i], ' ') : std::string(); };
  TMatriz tableau;
  for (int r = 0; r < m + 3; ++r) {
    TVetor zeros;
    zeros.SetLength(n + 2);
    tableau.Append(zeros);
  }
  A = tableau;

  // Constraints, grouped: <= lines, then >= lines, then = lines, each group in line order.
  M1 = M2 = M3 = 0;
  TVetorInt menor, maior, igual;
  for (int i = 1; i <= m; ++i) {
    const std::string texto = linha(i);
    const bool temMenor = texto.find('<') != std::string::npos, temMaior = texto.find('>') != std::string::npos;
    if (temMenor) menor.Append(i), ++M1;
    if (temMaior) ++M2;
    if (temMaior && !temMenor) maior.Append(i);
    if (!temMenor && !temMaior) igual.Append(i), ++M3;
  }
  int r = 2;
  for (const TVetorInt& grupo : {menor, maior, igual}) {
    for (int i : grupo) {
      if (r > m + 1) break;
      const std::string texto = linha(i);
      const std::size_t ultima = texto.find_last_of("<>="), primeira = texto.find_first_of("<>=");
      A[r][1] = ultima == std::string::npos ? 0 : TextoToFloat(texto.substr(ultima + 1));
      LerTermos(texto.substr(0, primeira), r);
      ++r;
    }
  }

  // Objective: row 1 holds what is maximised (a minimum is the maximum of the negated objective).
  std::string objetivo = linha(m + 1);
  const bool maximizar = objetivo.find("Max") != std::string::npos;
  objetivo = TrocarPrimeiroExato(TrocarPrimeiroExato(objetivo, "Max", ""), "Min", "");
  A[1][1] = 0;
  LerTermos(objetivo, 1);
  if (maximizar)
    for (int c = 1; c <= n + 1; ++c) A[1][c] = -A[1][c];
  return ResolverSimplex();
}
