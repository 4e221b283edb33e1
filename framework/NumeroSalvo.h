#pragma once
// Numbers of a saved state: written so that they read back exactly, and read back from a file
// anyone may have changed, so a number that is not what the program wrote is refused instead of
// overflowing the counters it sets.

#include <optional>
#include <string>
#include <string_view>

// A number as a saved state writes it: the shortest text that TextoToFloat reads back as exactly
// the same value ("0.7290000000000001" where the 15 significant digits of FloatToTexto give
// "0.729", another value), so that a resumed run goes on from the values the stopped run held.
// The infinities and NaN are written as FloatToTexto writes them.
std::string TextoNumeroSalvo(double pValor);
// A number as TextoNumeroSalvo writes it, read back: "NAN" is NaN (TextoToFloat reads it as 0, so
// a design whose result was no number would come back as one that scored 0); anything else as
// TextoToFloat reads it.
double TextoToFloatSalvo(std::string_view pTexto);

// A whole number between pMinimo and pMaximo, or nothing when the text is anything else.
std::optional<int> TextoToIntNoIntervalo(std::string_view pTexto, int pMinimo, int pMaximo);
