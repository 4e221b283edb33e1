#pragma once
// Cutting the project text into its blocks. The project text is a list of lines made of tagged
// blocks: an opening line "<T>", body lines, a closing line "</T>", where T is "Fluxograma = ",
// "Historico = ", "Grafico = " or "TaskJournal = " followed by an identifier.
//
// A block ends as follows. Inside a block opened by "<T>" only the line "</T>" ends it, so a body
// line that merely begins like a block end (a typed value "</Grafico = x") stays body. Outside a
// block a line ends one when it begins with "</Fluxograma =", "</Historico =", "</Grafico =" or
// "</TaskJournal =" (case-sensitive); that is the rule every text the export writes splits by.
// Each block is handed over with every line since the previous block end (stray lines travel
// with the next block); lines after the last block end are dropped.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/tpMatrix.h"

namespace MainDesk {

// The kind of block a closing line ends; 0 for any other line.
enum TTipoBloco : std::uint8_t { tbNenhum = 0, tbFluxograma = 1, tbHistorico = 2, tbGrafico = 3, tbTaskJournal = 4 };

// The kind of the line by its first characters alone.
TTipoBloco TipoFimBloco(std::string_view pLinha);

// Hands pRecebedor every block of kind pTipo of pTexto, in order. A block copied out of the text
// is handed over (moved), so the receiver may keep or change it without another copy.
void DividirBlocos(const TVetorStr& pTexto, TTipoBloco pTipo, const std::function<void(TVetorStr)>& pRecebedor);

// The history, chart and run-log blocks of pTexto, each kind in the text's order, as DividirBlocos
// hands them over. A text handed over (no other handle) is taken apart: its lines are moved, not
// copied, and it is left empty.
struct TBlocosResultados {
  std::vector<TVetorStr> historicos, graficos, logs;
};
TBlocosResultados CortarBlocosResultados(TVetorStr pTexto);

}  // namespace MainDesk
