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
// SSE4.2's crc32 instruction: eight bytes an instruction.
__attribute__((target("sse4.2"))) std::uint32_t Crc32cInstrucao(std::string_view texto) {
  const char* p = texto.data();
  std::size_t n = texto.size();
  std::uint64_t crc = 0xFFFFFFFFu;
  // Four steps a turn, written out: a record line is about ten steps, and the loop's own count
  // and test were a third of the work.
  for (; n >= 32; n -= 32, p += 32) {
    std::uint64_t blocos[4];
    std::memcpy(blocos, p, 32);
    crc = _mm_crc32_u64(crc, blocos[0]);
    crc = _mm_crc32_u64(crc, blocos[1]);
    crc = _mm_crc32_u64(crc, blocos[2]);
    crc = _mm_crc32_u64(crc, blocos[3]);
  }
  for (; n >= 8; n -= 8, p += 8) {
    std::uint64_t bloco;
    std::memcpy(&bloco, p, 8);
    crc = _mm_crc32_u64(crc, bloco);
  }
  auto c = static_cast<std::uint32_t>(crc);
  // The last seven bytes at most: four, two and one.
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
