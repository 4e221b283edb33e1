/*
 * Finds the program behind a file extension, picks the design value for an input symbol and reads
 * back a number from the program's answer. The three functions share no state and can be called in
 * any order. An empty text or optional means nothing was found, and only a symbol without a value
 * throws.
 */
#include "solvers/batch/unitProgramaExterno.h"

#include <cmath>
#include <stdexcept>

#include "framework/clRegional.h"
#include "framework/clRegistro.h"
#include "solvers/base/intSolver.h"

std::string ProgramaAssociado(std::string_view pExtensao) {
  const std::string tipo = LerValorRegistro(HKEY_CLASSES_ROOT, pExtensao);
  if (tipo.empty()) return "";
  const std::string comando = LerValorRegistro(HKEY_CLASSES_ROOT, tipo + "\\shell\\open\\command");
  const std::size_t abre = comando.find('"');
  if (abre == std::string::npos) return "";
  const std::size_t fecha = comando.find('"', abre + 1);
  if (fecha == std::string::npos) return "";
  // Leaves both quotes out: with quotes at 0 and 13, it takes 12 characters from position 1.
  return comando.substr(abre + 1, fecha - abre - 1);
}

std::optional<double> ValorParaPrograma(const TSolucaoItem& pSolucao, std::string_view pSimbolo) {
  if (!LugarEntrada(pSimbolo)) return std::nullopt;
  std::optional<double> valor = ValorEntrada(pSolucao, pSimbolo);
  if (!valor) throw std::invalid_argument("O símbolo " + std::string(pSimbolo) + " não indica um valor do projeto");
  return valor;
}

std::optional<double> LerNumeroPrograma(const std::string& pLinha) {
  if (IsNumero(pLinha)) return TextoToFloat(pLinha);
  std::string texto = pLinha;
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (texto == "inf" || texto == "+inf") return HUGE_VAL;
  if (texto == "-inf") return -HUGE_VAL;
  return std::nullopt;
}
