#pragma once
// The workbook plan's "Entradas": one range line per design variable, key + ">" + range text,
// that the editor, the study check and the generation all read the same way.
//
// A variable's key is "#" + box + "#" + item ID + occurrence: box "Comuns" for the items
// "VariavelComum", "Relativas" for "VariavelRelativa" ("#Relativas#VariavelRelativa2" is the
// second relative variable). A range text is empty (no run) or row + "#" + column + "#" +
// orientation ("Vertical" or "Horizontal"), the run's first cell with the row from 0 and the
// column from 1.

#include <string>
#include <vector>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

namespace PlanWorkbook {

// One design variable of the study, in the plan's order (common variables first).
struct TVariavelEntrada {
  std::string Box;        // "Comuns" or "Relativas"
  std::string EntradaID;  // item ID + occurrence: "VariavelComum3"
  std::string Texto;      // what the list shows: item ID + " " + occurrence + " (" + description + ")"
  bool Comum = true;
  std::string Chave() const { return "#" + Box + "#" + EntradaID; }
};

// The study's variables: every "VariavelComum" in occurrence order, then every
// "VariavelRelativa".
std::vector<TVariavelEntrada> VariaveisDoEstudo(const TSetupGlobal& pDados);

// The range text of the key in the lines: the part after the first ">", trimmed, of the first
// line whose text before its first ">" is the key itself; empty when there is none. The match is
// exact, so the key of variable 1 never takes the line of variable 10.
std::string ProcurarFaixa(const TVetorStr& pLinhas, const std::string& pChave);
// The index of the key's line, or -1.
int IndiceDaChave(const TVetorStr& pLinhas, const std::string& pChave);

// A range text's three fields; empty for an empty text.
TVetorStr CamposDaFaixa(const std::string& pFaixa);

// The range text of a selection (first and last cell): a vertical or horizontal run, and a
// single cell when the plan has one point (a run of length 1, stored as vertical); otherwise,
// and without a selection, the empty text.
std::string FaixaDaSelecao(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal, int pNumPontos);

// The messages of a study check: the spreadsheet application missing, then one message per
// variable without a run ("Variável comum não foi definida no DOE" or "Variável relativa não
// foi definida no DOE").
TVetorStr VerificarEntradas(const TSetupGlobal& pDados, const TVetorStr& pLinhas, bool pExcelInstalado);

}  // namespace PlanWorkbook
