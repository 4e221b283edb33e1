#pragma once
// The update description "DadosUpdate.txt" that the server publishes for an installed version:
//   line 1  exactly "Orvalis Update"
//   line 2  the version offered (letters, digits, ".", "_" and "-" only)
//   line 3  the SHA-256 of the installer, 64 hexadecimal digits
//   line 4  the installer's size in bytes, a whole number
//   a block "<Descricao> =" ... "</Descricao>" anywhere: what the new version brings
// A description that breaks any of these rules offers nothing, so that a damaged or forged file
// can never lead to running an installer that nobody can check.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/tpMatrix.h"

struct TDadosUpdate {
  std::string Versao;
  std::string Sha256;  // lower case
  std::int64_t Tamanho = 0;
  TVetorStr Descricao;
};

// The description read from its lines; nothing when a rule above is broken.
std::optional<TDadosUpdate> LerDadosUpdate(const TVetorStr& pLinhas);
