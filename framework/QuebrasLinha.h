#pragma once
// The line breaks among sixteen bytes of a text, found at once where the processor compares
// sixteen bytes together: how texts of millions of short lines (a large study) are split and
// checked without a step per byte. One place for the rule of what ends a line, so that the
// splitter and the study's check count the same lines.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct TDezesseisBytes {
  // The bytes that end a line, one bit a byte from the lowest: each LF, and each CR that no LF
  // follows (CR LF is one break, ended by its LF).
  unsigned quebras;
  // The CRs among the sixteen, one bit a byte, so that a reader can tell a line ended by CR LF
  // from its mask (an LF whose byte before is a CR) instead of reading the bytes again.
  unsigned crs;
  // Whether all sixteen are plain text (the blank to '~') or line breaks.
  bool simples;
};

// The LFs among the sixteen bytes from p, all readable, one bit a byte from the lowest: where a
// text's only line end is the LF.
inline unsigned LfsEntreDezesseis(const char* p) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
#else
  unsigned lfs = 0;
  for (int i = 0; i < 16; ++i) lfs |= static_cast<unsigned>(p[i] == '\n') << i;
  return lfs;
#endif
}

// Among the sixteen bytes from p, all readable, one bit a byte from the lowest: those equal to
// pCaractere, and those outside plain text (below the blank, or from DEL on). How a field
// separator is counted and a row's text checked in one pass.
struct TMarcasDezesseis {
  unsigned iguais;
  unsigned fora;
};

inline TMarcasDezesseis MarcarDezesseis(const char* p, char pCaractere) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto iguais = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(pCaractere))));
  // Compared as signed, the bytes from 0x80 are below the blank too.
  const auto fora = static_cast<unsigned>(_mm_movemask_epi8(
      _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(127)))));
  return {iguais, fora};
#else
  unsigned iguais = 0, fora = 0;
  for (int i = 0; i < 16; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    iguais |= static_cast<unsigned>(p[i] == pCaractere) << i;
    fora |= static_cast<unsigned>(c < ' ' || c >= 127) << i;
  }
  return {iguais, fora};
#endif
}

// The sixteen bytes from p, all readable. pDepois is the byte after them, which says whether a CR
// in the last place ends a line: '\0' where the text ends there.
inline TDezesseisBytes LerDezesseisBytes(const char* p, char pDepois) {
  unsigned lfs = 0, crs = 0, outros = 0;
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
  crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  // Compared as signed, the bytes from 0x80 are below the blank too.
  outros = static_cast<unsigned>(_mm_movemask_epi8(
      _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(127)))));
#else
  for (int i = 0; i < 16; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    lfs |= static_cast<unsigned>(c == '\n') << i;
    crs |= static_cast<unsigned>(c == '\r') << i;
    outros |= static_cast<unsigned>(c < ' ' || c >= 127) << i;
  }
#endif
  unsigned crsSos = crs & ~(lfs >> 1);
  if (pDepois == '\n') crsSos &= 0x7FFFu;  // the CR in the last place begins a CR LF
  return {lfs | crsSos, crs, outros == (lfs | crs)};
}
