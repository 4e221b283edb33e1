// The language unit compiled into this program: locale identifiers, display names in the user's
// language, and texts read from this program's own string table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bars/idioma/unitIdioma.h"

namespace {

// Sets the locale variables for one test and puts the old values back.
class Locale {
 public:
  explicit Locale(const char* lang) {
    for (const char* v : kVariaveis) {
      const char* antigo = std::getenv(v);
      antigos_.push_back(antigo ? std::optional<std::string>(antigo) : std::nullopt);
      unsetenv(v);
    }
    if (lang) setenv("LANG", lang, 1);
  }
  ~Locale() {
    for (std::size_t i = 0; i < antigos_.size(); ++i) {
      if (antigos_[i]) setenv(kVariaveis[i], antigos_[i]->c_str(), 1);
      else unsetenv(kVariaveis[i]);
    }
  }

 private:
  static constexpr const char* kVariaveis[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> antigos_;
};

TEST(UnitIdioma, LocaleIdentifiers) {
  EXPECT_EQ(GetLCIDIdioma(1), 1046);
  EXPECT_EQ(GetLCIDIdioma(2), 1036);
  for (int n : {0, 3, -1}) EXPECT_EQ(GetLCIDIdioma(n), 1033) << n;
}

TEST(UnitIdioma, DisplayNamesAreInTheUsersLanguage) {
  {
    Locale c("C");
    EXPECT_EQ(GetNomeIdioma(1036), "French (France)");
    EXPECT_EQ(GetNomeIdioma(1046), "Portuguese (Brazil)");
  }
  {
    Locale frances("fr_FR.UTF-8");
    EXPECT_EQ(GetNomeIdioma(1036), "français (France)");
  }
  {
    Locale nenhum(nullptr);
    EXPECT_EQ(GetNomeIdioma(1033), "English (United States)");
  }
}

TEST(UnitIdioma, TextsComeFromThisProgramsStringTable) {
  DefinirIdioma(0, 0);
  EXPECT_EQ(CarregarTextoIdioma(5), "texto sem idioma");
  DefinirIdioma(0, 2);
  EXPECT_EQ(IdiomaAtual(), 2);
  EXPECT_EQ(LCIDIdioma(), 1036);
  EXPECT_EQ(CarregarTextoIdioma(5), "texte en français");
  EXPECT_EQ(CarregarTextoIdioma(6), "ERRO TRADUCAO");
  DefinirIdioma(1, 1);  // module 1: string 11005, which the table lacks
  EXPECT_EQ(CarregarTextoIdioma(5), "ERRO TRADUCAO");
  DefinirIdioma(0, 0);
}

}  // namespace
