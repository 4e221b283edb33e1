#pragma once
// unitIdioma: the language state of one library and a text look-up in that library's own string
// table. It is an object library compiled into each library that uses it, so every library has
// its own state and reads its own strings (HInstance()).
//
// Languages: 1 Portuguese (Brazil, locale 1046), 2 French (1036), any other English (United
// States, 1033). Text n of language L in module M is string n + 10000 × M + 1000 × L; while
// neither number is set, text n is string n itself. A missing or empty string reads
// "ERRO TRADUCAO".

#include <string>

// Hidden: two libraries that both contain the unit must never bind to each other's state.
#pragma GCC visibility push(hidden)

// 1046 for 1, 1036 for 2, 1033 for any other number.
int GetLCIDIdioma(int nIdioma);
// The locale's display name in the language of the user's locale (LC_ALL, LC_MESSAGES, then
// LANG; English for C and POSIX), as ICU names it ("French (France)", "francês (França)"); empty
// for a locale identifier ICU does not know.
std::string GetNomeIdioma(int nLCID);
// Stores the module and language numbers, then the locale identifier and its display name.
void DefinirIdioma(int n, int nIdioma);
// String nTexto + 10000 × module + 1000 × language of this library, at most 259 characters.
std::string CarregarTextoIdioma(int nTexto);

// The unit's state.
int IdiomaAtual();
int ModuloIdioma();
int LCIDIdioma();
const std::string& NomeIdioma();

#pragma GCC visibility pop
