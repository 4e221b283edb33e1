/*
 * Turns the lines of an update description into a TDadosUpdate, or into nothing when a fixed line
 * fails its check; the description block is read only after those checks pass.
 */
#include "splash/update/unitDadosUpdate.h"

#include <regex>

#include "framework/clFileVetorStr.h"

namespace {

bool IsVersao(const std::string& texto) {
  static const std::regex versao("[0-9A-Za-z._-]+");
  return std::regex_match(texto, versao);
}

// Folds A-F to lower case, the form Sha256Arquivo produces, because the two texts are compared as
// strings.
std::optional<std::string> Sha256(const std::string& texto) {
  if (texto.size() != 64) return std::nullopt;
  std::string minusculas;
  for (char c : texto) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    minusculas += c;
  }
  return minusculas;
}

std::optional<std::int64_t> NumeroInteiro(const std::string& texto) {
  // At most fifteen digits keep the value far below the 64-bit limit, and exact in the double that
  // TUpdate stores.
  if (texto.empty() || texto.size() > 15) return std::nullopt;
  std::int64_t valor = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return std::nullopt;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

}  // namespace

std::optional<TDadosUpdate> LerDadosUpdate(const TVetorStr& pLinhas) {
  if (pLinhas.Length() < 4 || pLinhas[0] != "Orvalis Update" || !IsVersao(pLinhas[1])) return std::nullopt;
  std::optional<std::string> hash = Sha256(pLinhas[2]);
  std::optional<std::int64_t> tamanho = NumeroInteiro(pLinhas[3]);
  if (!hash || !tamanho) return std::nullopt;
  TDadosUpdate dados;
  dados.Versao = pLinhas[1];
  dados.Sha256 = *hash;
  dados.Tamanho = *tamanho;
  dados.Descricao = GetConteudoBloco("Descricao", pLinhas);
  return dados;
}
