// Simple upper case of UTF-8 text.
#include <gtest/gtest.h>

#include "platform/Unicode.h"

using platform::MaiusculasSimples;

TEST(Unicode, SimpleUpperCaseKeepsOneCharacterPerCharacter) {
  struct Caso {
    const char* texto;
    const char* esperado;
  };
  const Caso casos[] = {
      {"", ""},
      {"abc xyz 09_", "ABC XYZ 09_"},
      {"ação", "AÇÃO"},
      {"straße", "STRAßE"},      // no "SS": one character stays one character
      {"iı", "II"},              // the same on every locale (no Turkish dotted capital)
      {"ǆ", "Ǆ"},
      {"ωσς", "ΩΣΣ"},
      {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},  // Deseret small long i, outside the BMP
      {"a\xFF" "b\xC3", "A\xFF" "B\xC3"},        // malformed bytes kept
  };
  for (const Caso& c : casos) EXPECT_EQ(MaiusculasSimples(c.texto), c.esperado) << c.texto;
}
