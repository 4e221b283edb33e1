#include "host/hostcore/SomaCrc32c.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace hostcore {

namespace {

constexpr std::uint32_t kPolinomio = 0x82F63B78u;  // the Castagnoli polynomial, bits reflected

constexpr std::array<std::uint32_t, 256> TabelaCrc() {
  std::array<std::uint32_t, 256> tabela{};
  for (std::uint32_t b = 0; b < 256; ++b) {
    std::uint32_t c = b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ ((c & 1) ? kPolinomio : 0);
    tabela[b] = c;
  }
  return tabela;
}
constexpr std::array<std::uint32_t, 256> kTabela = TabelaCrc();

#if defined(__x86_64__)
// SSE4.2's crc32 instruction: eight bytes an instruction. A text of eight bytes or more is taken
// as whole words, with no step of four, two or one byte at its end: its first word is the bytes
// that do not fill a word, after as many zero bytes. Zero bytes leave a CRC of zero as it is, and
// starting from the CRC's start value is the same as starting from zero with that value put onto
// the text's first four bytes (the instruction puts the CRC so onto the next word): so the first
// word is taken from zero with the start value on it. Record lines are of every length: the steps
// at the end, one branch each on the length, cost more than the checksum's words.
__attribute__((target("sse4.2"))) std::uint32_t Crc32cInstrucao(std::string_view texto) {
  const char* p = texto.data();
  const std::size_t n = texto.size();
  if (n >= 8) {
    const unsigned zeros = static_cast<unsigned>(-n & 7);  // before the text, in its first word
    std::uint64_t palavra;
    std::memcpy(&palavra, p, 8);
    // The start value's four bytes on the text's first four, in the first word and, for those that
    // the zeros push past it, in the second.
    std::uint64_t crc = _mm_crc32_u64(0, (palavra ^ 0xFFFFFFFFu) << (8 * zeros));
    std::uint64_t resto = 0xFFFFFFFFull >> (63 - 8 * zeros) >> 1;
    for (const char* q = p + 8 - zeros; q != p + n; q += 8) {
      std::memcpy(&palavra, q, 8);
      crc = _mm_crc32_u64(crc, palavra ^ resto);
      resto = 0;
    }
    return ~static_cast<std::uint32_t>(crc);
  }
  std::uint32_t c = 0xFFFFFFFFu;
  // Seven bytes at most: four, two and one.
  if (n & 4) {
    std::uint32_t bloco;
    std::memcpy(&bloco, p, 4);
    c = _mm_crc32_u32(c, bloco);
    p += 4;
  }
  if (n & 2) {
    std::uint16_t bloco;
    std::memcpy(&bloco, p, 2);
    c = _mm_crc32_u16(c, bloco);
    p += 2;
  }
  if (n & 1) c = _mm_crc32_u8(c, static_cast<unsigned char>(*p));
  return ~c;
}

bool TemInstrucao() {
  static const bool tem = __builtin_cpu_supports("sse4.2");
  return tem;
}
#endif

}  // namespace

std::uint32_t Crc32cTabela(std::string_view pTexto) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : pTexto) c = (c >> 8) ^ kTabela[(c ^ b) & 0xFF];
  return ~c;
}

std::uint32_t Crc32c(std::string_view pTexto) {
#if defined(__x86_64__)
  if (TemInstrucao()) return Crc32cInstrucao(pTexto);
#endif
  return Crc32cTabela(pTexto);
}

}  // namespace hostcore
