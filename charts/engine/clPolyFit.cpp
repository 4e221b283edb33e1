#include "charts/engine/clPolyFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Rounding.h"
#include "framework/Somas.h"
#include "framework/clRegional.h"

namespace {

// The points the fit uses: as many as both arrays have.
int ContarPontos(const TVetor& pX, const TVetor& pY) { return std::min(pX.Length(), pY.Length()); }

// True when the first n x values hold at least m distinct values (the normal system of a
// polynomial with m coefficients is regular exactly then).
bool TemValoresDistintos(const TVetor& x, int n, int m) {
  std::vector<double> vistos;
  for (int i = 0; i < n && static_cast<int>(vistos.size()) < m; ++i)
    if (std::find(vistos.begin(), vistos.end(), x[i]) == vistos.end()) vistos.push_back(x[i]);
  return static_cast<int>(vistos.size()) >= m;
}

// Gauss-Jordan elimination with full pivoting of the m x m system a c = r (row-major a); r
// becomes the solution. Returns false when the system is singular: a pivot column met twice,
// or a pivot that is zero or negligible beside the first one.
bool ResolverGaussJordan(std::vector<double>& a, std::vector<double>& r, int m) {
  auto at = [&](int i, int j) -> double& { return a[static_cast<std::size_t>(i * m + j)]; };
  std::vector<int> pivotado(static_cast<std::size_t>(m), 0);
  double primeiroPivo = 0;
  for (int passo = 0; passo < m; ++passo) {
    double maior = 0;
    int linha = -1, coluna = -1;
    for (int i = 0; i < m; ++i) {
      if (pivotado[static_cast<std::size_t>(i)] == 1) continue;
      for (int j = 0; j < m; ++j) {
        if (pivotado[static_cast<std::size_t>(j)] > 1) return false;
        if (pivotado[static_cast<std::size_t>(j)] == 0 && std::fabs(at(i, j)) > maior) {
          maior = std::fabs(at(i, j));
          linha = i;
          coluna = j;
        }
      }
    }
    if (coluna < 0) return false;  // nothing but zeros left
    ++pivotado[static_cast<std::size_t>(coluna)];
    if (linha != coluna) {
      for (int j = 0; j < m; ++j) std::swap(at(linha, j), at(coluna, j));
      std::swap(r[static_cast<std::size_t>(linha)], r[static_cast<std::size_t>(coluna)]);
    }
    double pivo = at(coluna, coluna);
    if (passo == 0) primeiroPivo = std::fabs(pivo);
    if (!(std::fabs(pivo) > primeiroPivo * 1e-15)) return false;
    at(coluna, coluna) = 1;
    for (int j = 0; j < m; ++j) at(coluna, j) /= pivo;
    r[static_cast<std::size_t>(coluna)] /= pivo;
    for (int i = 0; i < m; ++i) {
      if (i == coluna) continue;
      double fator = at(i, coluna);
      if (fator == 0) continue;
      at(i, coluna) = 0;
      for (int j = 0; j < m; ++j) at(i, j) -= at(coluna, j) * fator;
      r[static_cast<std::size_t>(i)] -= r[static_cast<std::size_t>(coluna)] * fator;
    }
  }
  for (int j = 0; j < m; ++j)
    if (pivotado[static_cast<std::size_t>(j)] != 1) return false;
  return true;
}

}  // namespace

// A coefficient rounded to 4 decimals. Beyond 1.8e304 the product by 10000 is no double (the text
// read +INF); such a coefficient has no decimals to round and is written as it is.
std::string TextoCoeficiente(double c) {
  const double dezMilesimos = c * 10000;
  return FloatToTexto(std::isfinite(dezMilesimos) ? RoundToEven(dezMilesimos) / 10000 : c);
}

void TPolyFit::Media(const TVetor& pX, const TVetor& pY) {
  CopiarVetor(X, pX);
  CopiarVetor(Y, pY);
  fCorrel = 0;
  error = pY.Empty();
  if (error) {  // a mean of no values does not exist
    nTermos = 0;
    Coef = TVetor();
    return;
  }
  nTermos = 1;
  Coef = TVetor{MediaValores({pY.data(), static_cast<std::size_t>(pY.Length())})};
}

void TPolyFit::Interpolar(const TVetor& pX, const TVetor& pY, int pnTermos) {
  if (pnTermos < 2) return;
  CopiarVetor(X, pX);
  CopiarVetor(Y, pY);
  const int n = ContarPontos(pX, pY);
  const int m = pnTermos;
  error = false;
  if (n == 0) {
    nTermos = 0;
    Coef = TVetor();
    fCorrel = 1;
    return;
  }
  nTermos = m;
  Coef = TVetor();
  Coef.SetLength(m);
  if (n == 1) {
    Coef[0] = Y[0];
    fCorrel = 1;
    return;
  }

  // The fit runs on y divided by a power of two (exact) when y lies near the ends of the double
  // range: y of 1e307 made the sums of y x^i, and y of 1e300 the squares of the correlation,
  // infinite. The coefficients are multiplied back at the end. Ordinary y are taken as they are.
  const double escala = EscalaPotenciaDois({Y.data(), static_cast<std::size_t>(n)});

  // Normal equations N c = r of the design matrix A[i][j] = x_i^j, built row by row without
  // keeping A: one pass over the points.
  const auto um = static_cast<std::size_t>(m);
  std::vector<double> normal(um * um, 0.0), r(um, 0.0), potencias(um);
  for (int k = 0; k < n; ++k) {
    const double x = X[k], y = Y[k] / escala;
    potencias[0] = 1;
    for (std::size_t j = 1; j < um; ++j) potencias[j] = potencias[j - 1] * x;
    for (std::size_t i = 0; i < um; ++i) {
      r[i] += y * potencias[i];
      for (std::size_t j = i; j < um; ++j) normal[i * um + j] += potencias[i] * potencias[j];
    }
  }
  for (std::size_t i = 0; i < um; ++i)
    for (std::size_t j = 0; j < i; ++j) normal[i * um + j] = normal[j * um + i];

  error = !TemValoresDistintos(X, n, m) || !ResolverGaussJordan(normal, r, m);
  // A coefficient beyond the range of a double (a slope of 2e318) makes no curve either.
  for (int j = 0; j < m; ++j) {
    Coef[j] = r[static_cast<std::size_t>(j)] * escala;
    error = error || !std::isfinite(Coef[j]);
  }
  if (error) {
    fCorrel = 0;
    return;
  }

  // Coefficient of determination, with SST taken about the mean (no cancellation of large sums).
  double media = 0;
  for (int k = 0; k < n; ++k) media += Y[k] / escala;
  media /= n;
  double sse = 0, sst = 0;
  for (int k = 0; k < n; ++k) {
    const double residuo = Calcular(X[k]) / escala - Y[k] / escala;
    sse += residuo * residuo;
    sst += (Y[k] / escala - media) * (Y[k] / escala - media);
  }
  const double q = sst != 0 ? sse / sst : 0;
  fCorrel = q >= 1 ? 0 : 1 - q;
}

double TPolyFit::Calcular(double pX) const {
  // Horner's rule: the same sum of Coef[i] * pX^i.
  double soma = 0;
  for (int i = std::min(nTermos, Coef.Length()) - 1; i >= 0; --i) soma = soma * pX + Coef[i];
  return soma;
}

std::string TPolyFit::Polinomio() const {
  std::string texto;
  auto juntar = [&texto](const std::string& termo) {
    if (!texto.empty()) texto += "+";
    texto += termo;
  };
  const int termos = std::min(nTermos, Coef.Length());
  for (int i = termos - 1; i >= 1; --i)
    if (std::fabs(Coef[i]) > 0.0001) juntar(TextoCoeficiente(Coef[i]) + "*X^" + std::to_string(i));
  if (termos > 0 && std::fabs(Coef[0]) > 0.0001) juntar(TextoCoeficiente(Coef[0]));
  for (std::size_t p = texto.find("+-"); p != std::string::npos; p = texto.find("+-", p)) texto.replace(p, 2, "-");
  return texto.empty() ? "0" : texto;
}
