#pragma once
// Ranking of table items by one column: the column's cells become a key vector (the item ID,
// numbers, or upper-cased texts), TObjSortTim sorts it with the items' positions as
// identifiers, and the items come back in the new order: deep copies, or the items themselves
// when the list given holds the only handle to its block (a table sorting its own items moves
// them, as nothing else can see the old order).

#include "table/types/tpGridSheet.h"

// pResultado := the items of pItens (see above) ordered by the key of value index nValor (see
// tpGridSheet.h) of a column of kind pTipo:
// - tpTab_ID: the item's ID;
// - tpTab_Numero, tpTab_Inteiro: TextoToFloat of the cell (text that is no number counts as 0);
// - tpTab_Texto, tpTab_Boolean, tpTab_Escolha: the cell in simple Unicode upper case (the same
//   on every machine), compared by UTF-16 code units.
// A missing cell (the item has fewer cells than nValor + 1) counts as "".
void RankearItens(tpGridSheet::TArrayItem& pResultado, tpGridSheet::TArrayItem pItens, int nValor,
                  tpGridSheet::TGridSheetTipo pTipo, bool pCrescente);
