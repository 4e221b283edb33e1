#pragma once
// The designs a run has evaluated, kept compactly so that a run of millions of designs fits in
// memory: each design's numbers (X, V, W, K and its current model's Y, M, R, G and infeasibility
// level) one after another in chunked storage, the lengths of its vectors as the index of a
// layout shared by the designs alike, and its flags in a byte. A design is rebuilt on request,
// numbered by its position from 1. The model's labels and tags are not kept: the host uses none.

#include <array>
#include <cstdint>
#include <vector>

#include "host/hostcore/BlocosValores.h"
#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

class THistoricoProjetos {
 public:
  int Tamanho() const { return static_cast<int>(inicio_.size()); }
  void Adicionar(const TSolucaoItem& pSolucao);
  // The same design given as the lengths of its vectors (X, V, W, K, Y, M, R, G), their values one
  // after another, its flags (1 failed, 2 discarded, 4 feasible, 8 optimum) and its infeasibility
  // level, as a record's line holds it: no design object is built for a recorded design.
  void Adicionar(const std::array<std::uint32_t, 8>& pTamanhos, const double* pValores, std::uint8_t pBandeiras, double pNivel);
  // Design i (from 0), with ID i + 1.
  TSolucaoItem Projeto(int i) const;
  // Gives s the results of design i: its model and its final relative variables W.
  void CopiarResultados(int i, TSolucaoItem& s) const;
  // Appends the values of part p of design i (0 X, 1 V, 2 W, 3 K) to pDestino; returns how many.
  int AcrescentarParte(int i, int p, std::vector<double>& pDestino) const;
  // Whether design i's inputs are exactly these: pNumX common values then pNumV relative ones in
  // pEntradas, and the parameters pK.
  bool MesmasEntradas(int i, const double* pEntradas, int pNumX, int pNumV, const TVetor& pK) const;
  // Appends the inputs (X values, then V values) of the designs from the first on to pDestino,
  // up to the first design that has not pNumX common and pNumV relative values and the
  // parameters pK; returns how many designs it appended.
  int AcrescentarEntradas(int pNumX, int pNumV, const TVetor& pK, std::vector<double>& pDestino) const;

 private:
  using TLayout = std::array<std::uint32_t, 8>;  // lengths of X, V, W, K, Y, M, R, G
  // Makes pLayout the layout of the next design: the last one's, or one found among those known,
  // or added (NovoLayout).
  void UsarLayout(const TLayout& pLayout);
  void NovoLayout(const TLayout& pLayout);
  // Where design i's numbers start when it has pNumX common and pNumV relative values and the
  // parameters pK; -1 otherwise.
  std::int64_t InicioEntradas(int i, int pNumX, int pNumV, const TVetor& pK) const;
  TBlocosValores<double> valores_;
  TBlocosValores<std::uint64_t> inicio_;  // where each design's numbers start in valores_
  TBlocosValores<std::uint32_t> layout_;  // each design's layout
  TBlocosValores<std::uint8_t> bandeiras_;
  std::vector<TLayout> layouts_;
  std::uint32_t ultimoLayout_ = 0;  // the layout of the design added last
  // Of that layout: the parts that hold values, in order, and the count of a design's numbers.
  struct TPartesCheias {
    std::uint8_t partes[8];
    std::uint32_t n = 0;
    std::size_t total = 0;
  } cheias_;
};

}  // namespace hostcore
