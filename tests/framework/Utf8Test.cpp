/*
 * Checks that UTF-8 text is counted, cut and padded by code points rather than bytes, and that a
 * cut starting past the end gives empty text.
 */
#include "framework/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, CountingAndCuttingByCodePoints) {
  struct Case { const char* text; std::size_t count; std::size_t start, n; const char* cut; };
  const Case cases[] = {
      {"", 0, 0, 2, ""},
      {"abc", 3, 1, 5, "bc"},
      {"ação", 4, 1, 2, "çã"},
      {"日本語", 3, 2, 1, "語"},
      {"a😀b", 3, 1, 1, "😀"},
      {"ab", 2, 5, 1, ""},
      {"\x80" "a", 2, 0, 1, "\x80"},  // a stray continuation byte stands for a code point
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContarCaracteres(c.text), c.count) << c.text;
    EXPECT_EQ(CopiarCaracteres(c.text, c.start, c.n), c.cut) << c.text;
  }
  EXPECT_EQ(PrimeirosCaracteres("ação", 3), "açã");
  EXPECT_EQ(PrimeirosCaracteres("ação", 9), "ação");
  // The result is a byte offset: a takes one byte and ç two, so ã starts at 3; index 4, the count
  // itself, gives the length, 6.
  EXPECT_EQ(PosicaoDoCaractere("ação", 2), 3u);
  EXPECT_EQ(PosicaoDoCaractere("ação", 4), 6u);
}

TEST(Utf8, PaddingToACountOfCodePoints) {
  EXPECT_EQ(CompletarADireita("ção", 5), "ção  ");
  EXPECT_EQ(CompletarAEsquerda("7", 3, "0"), "007");
  EXPECT_EQ(CompletarAEsquerda("ab", 4, "·"), "··ab");
  EXPECT_EQ(CompletarADireita("longer", 3), "longer");
}
