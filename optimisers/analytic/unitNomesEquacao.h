#pragma once
// TNomesEquacao: the model names of an equation's inputs, found in the equation's text in one
// pass over it.
//
// A name is found as the longest-first replacement finds it: without regard to ASCII letter
// case, anywhere in the text (inside a longer word too), the longer names first (in characters;
// among names of one length, the one listed first), each name from left to right, and never in
// a part of the text that a longer name (or an earlier one of its length) already took. A name
// is only looked for in the equation's own text, never in what stands for another name.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/tpMatrix.h"

class TNomesEquacao {
 public:
  struct TOcorrencia {
    std::size_t inicio = 0;   // byte offset in the text
    std::size_t tamanho = 0;  // in bytes
    int nome = 0;             // index in the names given to the constructor
  };

  // The table of names is built once here; empty names are never found.
  explicit TNomesEquacao(const TVetorStr& pNomes);

  // The names found in pTexto, in the order they stand in it, none overlapping another.
  std::vector<TOcorrencia> Ocorrencias(std::string_view pTexto) const;

  // pTexto with every name found replaced by its symbol pSimbolos[k]; a name without a symbol
  // becomes the marker "$k$", which no equation may hold.
  std::string TrocarPorSimbolos(std::string_view pTexto, const TVetorStr& pSimbolos) const;

 private:
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Name in upper case -> the first index that has it.
  std::unordered_map<std::string, int, THash, std::equal_to<>> indices_;
  std::vector<int> ordem_;              // per index: its rank in the longest-first order
  std::vector<std::size_t> tamanhos_;   // the distinct lengths of the names, in bytes
  std::array<bool, 256> primeiros_{};   // the bytes a name begins with, in upper case
};
