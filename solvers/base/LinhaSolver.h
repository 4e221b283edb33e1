#pragma once
// A solver's input and output lines ("symbol (caption) > model name") and the design value an
// input symbol names. The solver base, the solvers that place inputs and the study check read
// the lines here, so that a change to how a line is split or to what a symbol names reaches
// every reader at once.

#include <optional>
#include <string>
#include <string_view>

#include "optimisers/core/tpOtimizacao.h"

// A line split in two, each part without its blanks: the symbol is what stands before the first
// '>' and before any '(' in it; the model name is everything after the first '>', a further '>'
// included, since the name is the model's and the line has no escape (empty without a '>').
struct TLinhaSolver {
  std::string simbolo, nome;
};
TLinhaSolver LerLinhaSolver(std::string_view pLinha);

// The vector of a design that an input symbol's letter names: "X" X, "V" W (the final value of
// the relative variable, not V), "Y" the current model's Y, "K" K.
enum class TVetorEntrada { X, W, Y, K };
// An input symbol read: its vector and the number after the letter, from 1 (0 when no whole
// number follows).
struct TLugarEntrada {
  TVetorEntrada vetor;
  int numero;
};
// Nothing when the first letter names no vector (the letter is case-sensitive): such a symbol
// places no input.
std::optional<TLugarEntrada> LugarEntrada(std::string_view pSimbolo);
// An output symbol read: the attribute's letter ('Y' pass-through, 'M' monitored) and its place
// from 0. Nothing unless the letter is one of the two and a whole number from 1 follows ("Y0",
// "Y-3" and "Y-2147483648" name no attribute).
struct TLugarSaida {
  char vetor;
  int indice;
};
std::optional<TLugarSaida> LugarSaida(std::string_view pSimbolo);
// The design's vector of that kind; null for Y when Atual names none of its models.
const TVetor* VetorEntrada(const TSolucaoItem& pSolucao, TVetorEntrada pVetor);
// The value of the design that an input symbol names: element n (from 1) of its vector. Nothing
// when the letter names no vector, or the number lies outside the vector.
std::optional<double> ValorEntrada(const TSolucaoItem& pSolucao, std::string_view pSimbolo);
