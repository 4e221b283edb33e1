/*
 * Splits a solver line into symbol and model name, and resolves a symbol to a place in a design.
 * For an input, ValorEntrada chains the steps: LugarEntrada reads letter and number, VetorEntrada
 * picks the vector, and the number is checked against its length. Nothing is kept between calls.
 */
#include "solvers/base/LinhaSolver.h"

#include <algorithm>

#include "framework/clRegional.h"
#include "framework/unitStrings.h"

TLinhaSolver LerLinhaSolver(std::string_view pLinha) {
  // Without a '>' the position is npos, so the whole line goes to the symbol. "X1 (Largura) > B3"
  // gives "X1" and "B3".
  const std::size_t seta = FimChaveLigacao(pLinha);
  TLinhaSolver linha;
  linha.simbolo = ExtrairCampo(pLinha.substr(0, seta), "(", 0);
  if (seta != std::string_view::npos) linha.nome = Trim(pLinha.substr(seta + 1));
  return linha;
}

std::optional<TLugarEntrada> LugarEntrada(std::string_view pSimbolo) {
  if (pSimbolo.empty()) return std::nullopt;
  TLugarEntrada lugar{};
  switch (pSimbolo[0]) {
    case 'X': lugar.vetor = TVetorEntrada::X; break;
    case 'V': lugar.vetor = TVetorEntrada::W; break;
    case 'Y': lugar.vetor = TVetorEntrada::Y; break;
    case 'K': lugar.vetor = TVetorEntrada::K; break;
    default: return std::nullopt;
  }
  const std::string_view numero = pSimbolo.substr(1);
  // A negative number becomes 0, so "X-3" still counts as an input place, which ValorEntrada then
  // refuses.
  lugar.numero = IsInteiro(numero) ? std::max(TextoToInt(numero), 0) : 0;
  return lugar;
}

std::optional<TLugarSaida> LugarSaida(std::string_view pSimbolo) {
  if (pSimbolo.size() < 2 || (pSimbolo[0] != 'Y' && pSimbolo[0] != 'M')) return std::nullopt;
  const std::string_view numero = pSimbolo.substr(1);
  if (!IsInteiro(numero)) return std::nullopt;
  const int n = TextoToInt(numero);
  // Tested before the subtraction, which would overflow for the smallest int. "Y2" gives index 1.
  if (n < 1) return std::nullopt;
  return TLugarSaida{pSimbolo[0], n - 1};
}

// The pointer leads into pSolucao and must not outlive it.
const TVetor* VetorEntrada(const TSolucaoItem& pSolucao, TVetorEntrada pVetor) {
  switch (pVetor) {
    case TVetorEntrada::X: return &pSolucao.X;
    case TVetorEntrada::W: return &pSolucao.W;
    case TVetorEntrada::K: return &pSolucao.K;
    case TVetorEntrada::Y:
      return pSolucao.Atual >= 0 && pSolucao.Atual < pSolucao.Models.Length() ? &pSolucao.Models[pSolucao.Atual].Y
                                                                              : nullptr;
  }
  return nullptr;
}

std::optional<double> ValorEntrada(const TSolucaoItem& pSolucao, std::string_view pSimbolo) {
  const std::optional<TLugarEntrada> lugar = LugarEntrada(pSimbolo);
  if (!lugar) return std::nullopt;
  const TVetor* vetor = VetorEntrada(pSolucao, lugar->vetor);
  if (!vetor || lugar->numero < 1 || lugar->numero > vetor->Length()) return std::nullopt;
  return (*vetor)[lugar->numero - 1];
}
