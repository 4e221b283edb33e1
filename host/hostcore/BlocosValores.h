#pragma once
// A sequence of plain values that only grows, kept in blocks of a fixed size: appending never
// moves what is stored (no doubling that holds the old and the new copy at once, as a vector's
// growth does), and a million values cost a few dozen allocations, not thousands of small ones
// as a deque's nodes do.

#include <cstddef>
#include <memory>
#include <vector>

namespace hostcore {

template <typename T, unsigned kBitsBloco = 14>
class TBlocosValores {
 public:
  std::size_t size() const { return tamanho_; }
  bool empty() const { return tamanho_ == 0; }
  const T& operator[](std::size_t i) const { return blocos_[i >> kBitsBloco][i & kMascara]; }
  const T& back() const { return (*this)[tamanho_ - 1]; }

  void push_back(const T& valor) {
    if ((tamanho_ & kMascara) == 0 && (tamanho_ >> kBitsBloco) == blocos_.size())
      blocos_.push_back(std::make_unique_for_overwrite<T[]>(kTamanhoBloco));
    blocos_[tamanho_ >> kBitsBloco][tamanho_ & kMascara] = valor;
    ++tamanho_;
  }
  // Appends n values, block by block.
  void Acrescentar(const T* valores, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) push_back(valores[k]);
  }

 private:
  static constexpr std::size_t kTamanhoBloco = std::size_t{1} << kBitsBloco;
  static constexpr std::size_t kMascara = kTamanhoBloco - 1;
  std::vector<std::unique_ptr<T[]>> blocos_;
  std::size_t tamanho_ = 0;
};

}  // namespace hostcore
