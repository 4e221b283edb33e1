/*
 * Reads a key's default value through the platform layer and turns each way of failing, from an
 * unreadable key to an over-long text, into an empty string.
 */
#include "framework/clRegistro.h"

#include "framework/Utf8.h"

std::string LerValorRegistro(HKEY pRaiz, std::string_view pChave) {
  constexpr std::size_t kMaxLength = 260;
  if (ContarCaracteres(pChave) > kMaxLength) return {};
  std::optional<std::string> value = platform::ReadRegistryValue(pRaiz, pChave);
  if (!value) return {};
  std::string text = value->substr(0, value->find('\0'));
  if (ContarCaracteres(text) > kMaxLength) return {};
  return text;
}
