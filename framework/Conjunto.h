#pragma once
// TConjunto<E>: a set of the values of an enumeration with at most 64 values.

#include <cstdint>
#include <initializer_list>

template <class E>
class TConjunto {
 public:
  TConjunto() = default;
  TConjunto(std::initializer_list<E> membros) {
    for (E m : membros) Incluir(m);
  }
  bool Contem(E m) const { return (bits_ >> static_cast<unsigned>(m)) & 1u; }
  void Incluir(E m) { bits_ |= std::uint64_t{1} << static_cast<unsigned>(m); }
  void Excluir(E m) { bits_ &= ~(std::uint64_t{1} << static_cast<unsigned>(m)); }
  bool Vazio() const { return bits_ == 0; }
  bool operator==(const TConjunto&) const = default;

 private:
  std::uint64_t bits_ = 0;
};
