#pragma once
// The guessed dominance of designs as rows of bits, for the dominance counts
// (unitContagemDominancia): the designs are placed in an order in which none comes before a
// design it dominates, and row a holds the later positions that a is guessed to dominate.

#include <cstdint>
#include <vector>

namespace contagem_dominancia {

using TPalavra = std::uint64_t;

// n rows of n bits, row by row.
class TMatrizBits {
 public:
  TMatrizBits(int n, TPalavra pValor)
      : palavras_((n + 63) / 64), bits_(static_cast<std::size_t>(n) * static_cast<std::size_t>(palavras_), pValor) {}
  TPalavra* Linha(int i) { return bits_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(palavras_); }
  const TPalavra* Linha(int i) const {
    return bits_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(palavras_);
  }
  int Palavras() const { return palavras_; }

 private:
  int palavras_;
  std::vector<TPalavra> bits_;
};

inline TPalavra Bit(int j) { return TPalavra{1} << (j & 63); }

// The designs by position in the order: feasible ones first ([0, viaveis)), ordered by their
// signed objective values in turn; then the infeasible ones by level. colunas holds the values
// objective by objective (n per objective).
struct TPerfisOrdenados {
  int n = 0;
  int m = 0;
  int viaveis = 0;
  std::vector<double> colunas;
  std::vector<double> nivel;
};

// abaixo (n x n, zero): row a := the positions a is guessed to dominate: a feasible design
// every infeasible one, an infeasible one those of a larger level, a feasible one the feasible
// designs no better on any objective and worse on one.
void Prever(const TPerfisOrdenados& p, TMatrizBits& abaixo);

// destino := the transpose of origem (both n x n, destino all zero before).
void Transpor(const TMatrizBits& origem, TMatrizBits& destino, int n);

}  // namespace contagem_dominancia
