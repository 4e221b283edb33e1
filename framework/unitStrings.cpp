#include "framework/unitStrings.h"

#include <algorithm>
#include <cctype>

namespace {
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string Trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsTrimmed(text[begin])) ++begin;
  while (end > begin && IsTrimmed(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

TVetorStr SepararCampos(std::string_view pTexto, std::string_view pSeparadores) {
  std::string text = Trim(pTexto);
  TVetorStr fields;
  std::size_t start = 0;
  while (true) {
    std::size_t end = pSeparadores.empty() ? std::string::npos : text.find_first_of(pSeparadores, start);
    fields.Append(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return fields;
}

std::string ExtrairCampo(std::string_view pTexto, std::string_view pSeparadores, int nCampo) {
  TVetorStr fields = SepararCampos(pTexto, pSeparadores);
  if (nCampo < 0 || nCampo >= fields.Length()) return {};
  return Trim(fields[nCampo]);
}

std::string RemoverSemCaixa(std::string_view pTexto, std::string_view pParte) {
  auto igual = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  std::string r;
  std::size_t i = 0;
  while (i < pTexto.size()) {
    if (!pParte.empty() && pTexto.size() - i >= pParte.size() &&
        std::equal(pParte.begin(), pParte.end(), pTexto.begin() + static_cast<std::ptrdiff_t>(i), igual)) {
      i += pParte.size();
      continue;
    }
    r += pTexto[i++];
  }
  return r;
}
