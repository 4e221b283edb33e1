// The study desk's text library "DLLs\StudyDesk.DLL", loaded from the program folder: every text
// the desk reads, at language * 1000 + n, in Portuguese, French and English.
#include <gtest/gtest.h>

#include "platform/Library.h"
#include "platform/Resources.h"

namespace {

TEST(StudyDeskTexts, TheTextLibraryHoldsItsNumbersInThreeLanguages) {
  // The assertion ends the test here if the library did not load, so the module handle below is
  // never taken from a null library handle.
  platform::LibraryHandle biblioteca = platform::LoadLibrary("DLLs\\StudyDesk.DLL");
  ASSERT_NE(biblioteca, nullptr);
  const platform::ModuleHandle modulo = platform::ModuleOfLibrary(biblioteca);
  struct Caso {
    int n;
    const char* textos[3];
  };
  const Caso casos[] = {
      {2, {"Novo idioma configurado", "Nouvelle langue choisie", "New language set"}},
      {3, {"Novo problema", "Nouveau problème", "New problem"}},
      {11, {"Novo problema iniciado", "Nouveau problème initié", "New problem"}},
      {12, {"Problema finalizado", "Problème fini", "Close problem"}},
      {13, {"Problema aberto", "Problème ouvert", "Open problem"}},
      {14, {"Problema salvo", "Problème sauver", "Save problem"}},
      {21, {"Otimizando...", "Optimisation...", "Optimizing..."}},
      {22, {"Otimização concluída", "Optimisation conclu", "Optimization finished"}},
      {31, {"Erros encontrados", "Les erreurs constatées", "Errors found"}},
      {32,
       {"Foram encontrados erros nos dados do problema", "Des erreurs ont été trouvées dans les données du problème",
        "Errors were found in the problem data"}},
  };
  // Languages count from 1 and the array from 0, hence idioma - 1: with n = 11 and idioma = 2 the
  // text 2011 must be "Nouveau problème initié". A number without text becomes "", which equals no
  // expected text, so the check fails and prints the number.
  for (const Caso& c : casos)
    for (int idioma = 1; idioma <= 3; ++idioma)
      EXPECT_EQ(platform::LoadResourceString(modulo, idioma * 1000 + c.n).value_or(""), c.textos[idioma - 1])
          << idioma * 1000 + c.n;
  // Number 1 is not in the table, and its Portuguese place must have no text at all, not an empty
  // one.
  EXPECT_FALSE(platform::LoadResourceString(modulo, 1001).has_value());
  // Freed last, since modulo was obtained from this library handle.
  platform::FreeLibrary(biblioteca);
}

}  // namespace
