#pragma once
// The Sobol low-discrepancy sequence with the direction numbers of Joe and Kuo's published table
// new-joe-kuo-6.21201 (dimension 1 is the van der Corput sequence, the table gives dimensions 2 to
// 21201). Coordinates are 32-bit fractions: a value v stands for v / 2^32. The points are those of
// the unscrambled sequence, in its usual order, from point 1 on (point 0 is all zeros).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace PlanLowDisc {

// The 32 direction numbers of one dimension, V[k] = m_(k+1) shifted to the top of 32 bits.
using TDirecoesSobol = std::array<std::uint32_t, 32>;

// The dimensions that the table can give: 1 plus the table's 21200 lines.
inline constexpr int kMaxDimensoesJoeKuo = 21201;

// The direction numbers of the first nDimensoes dimensions, read from the table's text: a header
// line, then one line per dimension d from 2 on with d, s (the degree of the primitive
// polynomial), a (its coefficients) and m_1 ... m_s, separated by runs of blanks or tabs. Lines
// that are not such a line (the header, blank lines) are skipped; reading stops at the first
// dimension beyond nDimensoes. The result is shorter than asked when the text holds fewer
// dimensions (it ends at the first dimension missing).
std::vector<TDirecoesSobol> LerDirecoesJoeKuo(std::string_view pTabela, int nDimensoes);

class TSequenciaSobol {
 public:
  explicit TSequenciaSobol(const std::vector<TDirecoesSobol>& pDirecoes);

  int Dimensoes() const { return static_cast<int>(ponto_.size()); }
  // The next point, one coordinate per dimension; the first call gives point 1. Null after point
  // 2^32 - 1, where the 32-bit sequence would start again (and always without dimensions).
  const std::uint32_t* Proximo() {
    if (contador_ >= 0xFFFFFFFFu) return nullptr;
    ++contador_;
    // Point b is the xor of the direction numbers of the bits set in the Gray code of b; the Gray
    // codes of b - 1 and b differ in the lowest set bit of b only, so one xor per dimension
    // moves from one point to the next. Inline: a plan draws millions of points of a few
    // dimensions, and a call costs as much as the step.
    const int bit = std::countr_zero(static_cast<std::uint32_t>(contador_));
    const std::size_t n = ponto_.size();
    const std::uint32_t* direcoes = porBit_.data() + static_cast<std::size_t>(bit) * n;
    std::uint32_t* ponto = ponto_.data();
    for (std::size_t i = 0; i < n; ++i) ponto[i] ^= direcoes[i];
    return ponto;
  }
  // The number of the point Proximo gave last (0 before the first call).
  std::uint64_t Contador() const { return contador_; }

 private:
  // The direction numbers by bit: the k-th number of every dimension side by side, so that a step
  // runs over contiguous memory.
  std::vector<std::uint32_t> porBit_;
  std::vector<std::uint32_t> ponto_;
  std::uint64_t contador_ = 0;
};

}  // namespace PlanLowDisc
