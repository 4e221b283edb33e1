/*
 * Counts, cuts and pads UTF-8 text by code point, telling where one starts from the top two bits
 * of each byte. Cutting goes through PosicaoDoCaractere, which turns a code point index into a
 * byte offset; padding goes through ContarCaracteres, which tells how much is missing. Both take a
 * continuation byte at offset 0 as a start, so their counts agree on malformed text.
 */
#include "framework/Utf8.h"

namespace {
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string Repeated(std::string_view fill, std::size_t times) {
  std::string text;
  text.reserve(fill.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += fill;
  return text;
}

std::size_t MissingCharacters(std::string_view text, std::size_t nCaracteres) {
  std::size_t length = ContarCaracteres(text);
  // The test keeps the unsigned subtraction from wrapping: 7 characters for a width of 5 give 0,
  // not a huge count.
  return length < nCaracteres ? nCaracteres - length : 0;
}
}  // namespace

std::size_t ContarCaracteres(std::string_view text) {
  // A stray continuation byte at the very start stands for a code point of its own.
  std::size_t count = !text.empty() && Continues(text[0]) ? 1 : 0;
  for (char c : text)
    if (!Continues(c)) ++count;
  return count;
}

std::size_t PosicaoDoCaractere(std::string_view text, std::size_t nCaractere) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Continues(text[i]) && i > 0) continue;
    // Compared before it is raised: in "éa", index 1 skips the second byte of "é" and returns
    // offset 2.
    if (seen++ == nCaractere) return i;
  }
  return text.size();
}

std::string PrimeirosCaracteres(std::string_view text, std::size_t nCaracteres) {
  return std::string(text.substr(0, PosicaoDoCaractere(text, nCaracteres)));
}

std::string CopiarCaracteres(std::string_view text, std::size_t nInicio, std::size_t nCaracteres) {
  // The offset is at most text.size(), which substr accepts, so a start past the end gives an
  // empty text and no exception.
  std::string_view rest = text.substr(PosicaoDoCaractere(text, nInicio));
  return PrimeirosCaracteres(rest, nCaracteres);
}

std::string CompletarADireita(std::string_view text, std::size_t nCaracteres,
                              std::string_view preenchimento) {
  return std::string(text) + Repeated(preenchimento, MissingCharacters(text, nCaracteres));
}

std::string CompletarAEsquerda(std::string_view text, std::size_t nCaracteres,
                               std::string_view preenchimento) {
  return Repeated(preenchimento, MissingCharacters(text, nCaracteres)) + std::string(text);
}
