// The bit strings of the multi-objective engine: chromosome lengths, encoding on the variables'
// grids, and the one-point crossover with bit mutation.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/Random.h"
#include "framework/Rounding.h"
#include "optimisers/SeekParetoGen/clSeekParetoGen.h"

namespace SeekParetoGen {

namespace {

// A double holds 53 bits: a longer string would add no grid level, and its largest value would
// not fit.
constexpr int kMaxBits = 53;

// 2^L - 1, the largest value of L bits.
double MaiorValor(int pBits) { return std::ldexp(1.0, pBits) - 1; }

TMOGA::TCromossomo Codificar(double x, double pMinimo, double pMaximo, int pBits) {
  TMOGA::TCromossomo cromossomo{};
  const double maior = MaiorValor(pBits);
  const double amplitude = pMaximo - pMinimo;
  double d = amplitude > 0 ? RoundToEven((x - pMinimo) / amplitude * maior) : 0;
  // A value outside its range is coded as the nearest bound.
  const std::uint64_t valor = d > 0 ? static_cast<std::uint64_t>(std::min(d, maior)) : 0;
  for (int i = 0; i < pBits; ++i)  // element L - 1 is the least significant bit
    cromossomo[static_cast<std::size_t>(i)] = (valor >> (pBits - 1 - i)) & 1;
  return cromossomo;
}

double Decodificar(const TMOGA::TCromossomo& c, double pMinimo, double pMaximo, double pResolucao, int pBits) {
  // A variable without a positive step or range has one level: its minimum.
  if (!(pResolucao > 0) || !(pMaximo - pMinimo > 0)) return pMinimo;
  std::uint64_t a = 0;
  for (int i = 0; i < pBits; ++i) a = 2 * a + (c[static_cast<std::size_t>(i)] ? 1 : 0);
  double k = RoundToEven((pMaximo - pMinimo) / pResolucao * static_cast<double>(a) / MaiorValor(pBits));
  return pMinimo + k * pResolucao;
}

}  // namespace

bool Sortear(double p) { return p >= 1 || Random() < p; }

int TamanhoCromossomo(double pMinimo, double pMaximo, double pResolucao) {
  double passos = (pMaximo - pMinimo) / pResolucao;
  // Less than one step, no step or no range: one bit (the model checks keep such variables out).
  if (!(passos >= 1) || !std::isfinite(passos)) return 1;
  // log2 is exact at the powers of two, where one bit more or less is a level lost.
  return static_cast<int>(std::min<double>(kMaxBits, std::trunc(std::log2(passos)) + 1));
}

void TMOGA::CalculaTamanhoCromossomos() {
  auto medir = [](int nVariaveis, auto faixa) {
    TXIntArray tamanhos;
    for (int i = 0; i < nVariaveis; ++i) {
      const TFaixa f = faixa(i);
      tamanhos.Append(TamanhoCromossomo(f.Minimo, f.Maximo, f.Resolucao));
    }
    return tamanhos;
  };
  Ambiente.XChromLength =
      medir(Disciplina.Variaveis.GetTotalItensTipo("VariavelComum"), [this](int i) { return FaixaX(i); });
  Ambiente.VChromLength =
      medir(Disciplina.Variaveis.GetTotalItensTipo("VariavelRelativa"), [this](int i) { return FaixaV(i); });
}

namespace {

// The length computed by CalculaTamanhoCromossomos, or from the range for a variable it did not
// see.
int Bits(const TVetorInt& pTamanhos, int n, double pMinimo, double pMaximo, double pResolucao) {
  if (n >= 0 && n < pTamanhos.Length()) return pTamanhos[n];
  return TamanhoCromossomo(pMinimo, pMaximo, pResolucao);
}

}  // namespace

TMOGA::TVariavel TMOGA::VariavelX(int n) const {
  const TFaixa f = FaixaX(n);
  return {f, Bits(Ambiente.XChromLength, n, f.Minimo, f.Maximo, f.Resolucao)};
}

TMOGA::TVariavel TMOGA::VariavelV(int n) const {
  const TFaixa f = FaixaV(n);
  return {f, Bits(Ambiente.VChromLength, n, f.Minimo, f.Maximo, f.Resolucao)};
}

TMOGA::TCromossomo TMOGA::CodificaX(double x, int n) {
  const TVariavel v = VariavelX(n);
  return Codificar(x, v.faixa.Minimo, v.faixa.Maximo, v.bits);
}

TMOGA::TCromossomo TMOGA::CodificaV(double x, int n) {
  const TVariavel v = VariavelV(n);
  return Codificar(x, v.faixa.Minimo, v.faixa.Maximo, v.bits);
}

double TMOGA::DeCodificaX(const TCromossomo& Cromo, int n) {
  const TVariavel v = VariavelX(n);
  return Decodificar(Cromo, v.faixa.Minimo, v.faixa.Maximo, v.faixa.Resolucao, v.bits);
}

double TMOGA::DeCodificaV(const TCromossomo& Cromo, int n) {
  const TVariavel v = VariavelV(n);
  return Decodificar(Cromo, v.faixa.Minimo, v.faixa.Maximo, v.faixa.Resolucao, v.bits);
}

void TMOGA::CruzamentoX(double xPar1, double xPar2, double& xChild1, double& xChild2, int n) {
  Cruzar(xPar1, xPar2, xChild1, xChild2, VariavelX(n));
}

void TMOGA::CruzamentoV(double xPar1, double xPar2, double& xChild1, double& xChild2, int n) {
  Cruzar(xPar1, xPar2, xChild1, xChild2, VariavelV(n));
}

// Bits before the cut come from the child's own parent, bits from the cut on from the other;
// every copied bit is inverted with the per-variable mutation probability, one trial per bit
// and child. Without crossover (the cut at L) the children are mutated copies of the parents.
void TMOGA::Cruzar(double xPar1, double xPar2, double& xChild1, double& xChild2, const TVariavel& v) {
  const TCromossomo c1 = Codificar(xPar1, v.faixa.Minimo, v.faixa.Maximo, v.bits);
  const TCromossomo c2 = Codificar(xPar2, v.faixa.Minimo, v.faixa.Maximo, v.bits);
  const int corte = Sortear(ProbCruzamento) ? 1 + Random(v.bits - 1) : v.bits;  // L = 1: the cut is 1
  TCromossomo filho1{}, filho2{};
  for (int i = 0; i < v.bits; ++i) {
    const std::size_t b = static_cast<std::size_t>(i);
    const bool bit1 = i < corte ? c1[b] : c2[b];
    const bool bit2 = i < corte ? c2[b] : c1[b];
    filho1[b] = Sortear(ProbMutacaoPerVariavel) ? !bit1 : bit1;
    filho2[b] = Sortear(ProbMutacaoPerVariavel) ? !bit2 : bit2;
  }
  xChild1 = Decodificar(filho1, v.faixa.Minimo, v.faixa.Maximo, v.faixa.Resolucao, v.bits);
  xChild2 = Decodificar(filho2, v.faixa.Minimo, v.faixa.Maximo, v.faixa.Resolucao, v.bits);
}

}  // namespace SeekParetoGen
