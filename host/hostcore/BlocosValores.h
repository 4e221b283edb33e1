#pragma once
// A sequence of plain values that only grows, kept in blocks of a fixed size: appending never
// moves what is stored (no doubling that holds the old and the new copy at once, as a vector's
// growth does), and a million values cost a few dozen allocations, not thousands of small ones
// as a deque's nodes do.

#include <algorithm>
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
  // The n values from position i when they lie in one block, as a design's values nearly always
  // do (they are read through one pointer, not found block by block); nullptr otherwise.
  const T* Seguidos(std::size_t i, std::size_t n) const {
    return (i & kMascara) + n <= kTamanhoBloco ? &blocos_[i >> kBitsBloco][i & kMascara] : nullptr;
  }

  // Inline wherever it is called: the history appends to four of these for every design.
  [[gnu::always_inline]] void push_back(const T& valor) {
    if ((tamanho_ & kMascara) == 0 && (tamanho_ >> kBitsBloco) == blocos_.size())
      blocos_.push_back(std::make_unique_for_overwrite<T[]>(kTamanhoBloco));
    blocos_[tamanho_ >> kBitsBloco][tamanho_ & kMascara] = valor;
    ++tamanho_;
  }
  // Room for n more values when the last block holds them (a new block is started when the last
  // is full): they are counted at once and written there by the caller. nullptr when they would
  // cross into another block.
  T* Espaco(std::size_t n) {
    if ((tamanho_ & kMascara) == 0 && (tamanho_ >> kBitsBloco) == blocos_.size())
      blocos_.push_back(std::make_unique_for_overwrite<T[]>(kTamanhoBloco));
    if (kTamanhoBloco - (tamanho_ & kMascara) < n) return nullptr;
    T* espaco = &blocos_[tamanho_ >> kBitsBloco][tamanho_ & kMascara];
    tamanho_ += n;
    return espaco;
  }
  // Appends n values, a block's worth at a time.
  void Acrescentar(const T* valores, std::size_t n) {
    while (n > 0) {
      if ((tamanho_ & kMascara) == 0 && (tamanho_ >> kBitsBloco) == blocos_.size())
        blocos_.push_back(std::make_unique_for_overwrite<T[]>(kTamanhoBloco));
      const std::size_t cabem = std::min(n, kTamanhoBloco - (tamanho_ & kMascara));
      std::copy_n(valores, cabem, &blocos_[tamanho_ >> kBitsBloco][tamanho_ & kMascara]);
      tamanho_ += cabem;
      valores += cabem;
      n -= cabem;
    }
  }

 private:
  static constexpr std::size_t kTamanhoBloco = std::size_t{1} << kBitsBloco;
  static constexpr std::size_t kMascara = kTamanhoBloco - 1;
  std::vector<std::unique_ptr<T[]>> blocos_;
  std::size_t tamanho_ = 0;
};

}  // namespace hostcore
