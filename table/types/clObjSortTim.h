#pragma once
// TObjSortTim: the table's stable sort of number or text keys that carries a vector of integer
// identifiers along with every move, so that the caller can rebuild its records in the new
// order. Runs of 32 keys are sorted by insertion, then merged bottom-up, widths 32, 64, ...;
// equal keys never pass each other, in either direction (a descending sort is not the reverse
// of the ascending one).
//
// Texts compare by UTF-16 code units (case-sensitive; a prefix sorts first), so that the order is
// the same as every other desktop program that sorts by code units; the strings themselves are
// UTF-8.

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/Evento.h"
#include "framework/tpMatrix.h"

enum TrkOption : std::uint8_t { rkCrescente, rkDecrescente };

class TObjSortTim {
 public:
  using EOnChecaNumero = TEvento<bool(double pValor1, double pValor2)>;
  using EOnChecaTexto = TEvento<bool(const std::string& pValor1, const std::string& pValor2)>;

  // The comparisons of the current direction, installed by every Rankear call (whatever they
  // held before is overwritten, so they cannot supply another order).
  EOnChecaNumero OnChecaMelhor;   // pValor1 may stay ahead of pValor2 in a merge
  EOnChecaTexto OnChecaMelhorStr;
  EOnChecaNumero OnChecaPior;     // pValor1 must move behind pValor2 in the insertion pass
  EOnChecaTexto OnChecaPiorStr;

  // Sorts pDados in place and applies every move to pID too. pID must have at least as many
  // elements as pDados (its extra ones are left alone); when it has fewer nothing is sorted.
  void Rankear(TVetorInt& pID, TVetor& pDados, TrkOption pRankOption);
  void Rankear(TVetorInt& pID, TVetorStr& pDados, TrkOption pRankOption);

 private:
  void InstalarComparacoes(TrkOption pRankOption);
};

// a < b by UTF-16 code units, for UTF-8 texts. Inline: the sort calls it a few million times.
inline bool MenorPorCodigoUtf16(const std::string& a, const std::string& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
  const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
  std::size_t i = 0;
  // Eight bytes at a time over the common prefix (table keys often share long prefixes).
  for (std::uint64_t x, y; i + 8 <= n; i += 8) {
    std::memcpy(&x, pa + i, 8);
    std::memcpy(&y, pb + i, 8);
    if (x != y) break;
  }
  while (i < n && pa[i] == pb[i]) ++i;
  if (i == n) return a.size() < b.size();
  // UTF-8 bytes order as code points; UTF-16 differs only where a character past U+FFFF (a
  // surrogate pair, from 0xD800) meets one of U+E000..U+FFFF (lead bytes 0xEE and 0xEF): there
  // the surrogate sorts first. Differences after a shared lead byte are inside one plane.
  const unsigned char x = pa[i], y = pb[i];
  if (x >= 0xF0 && (y == 0xEE || y == 0xEF)) return true;
  if (y >= 0xF0 && (x == 0xEE || x == 0xEF)) return false;
  return x < y;
}
