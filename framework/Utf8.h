#pragma once
// Strings are UTF-8; where the components count, cut or pad characters they count code points.
// Positions are code point indexes from 0. A byte that continues a sequence belongs to the code
// point before it, so text is never cut inside a code point (malformed text included).

#include <cstddef>
#include <string>
#include <string_view>

// The number of code points.
std::size_t ContarCaracteres(std::string_view text);
// The byte offset at which code point nCaractere starts; the text's size when it has no such
// code point.
std::size_t PosicaoDoCaractere(std::string_view text, std::size_t nCaractere);
// The first nCaracteres code points (the whole text when it is shorter).
std::string PrimeirosCaracteres(std::string_view text, std::size_t nCaracteres);
// nCaracteres code points from code point nInicio; fewer at the end of the text, none past it.
std::string CopiarCaracteres(std::string_view text, std::size_t nInicio, std::size_t nCaracteres);
// The text followed (CompletarADireita) or preceded (CompletarAEsquerda) by as many copies of
// the one-character fill as bring it to nCaracteres code points; a longer text is returned
// unchanged.
std::string CompletarADireita(std::string_view text, std::size_t nCaracteres,
                              std::string_view preenchimento = " ");
std::string CompletarAEsquerda(std::string_view text, std::size_t nCaracteres,
                               std::string_view preenchimento = " ");
