#include "framework/unitStrings.h"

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
