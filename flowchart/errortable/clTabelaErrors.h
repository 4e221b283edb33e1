#pragma once
// The error list: a GridSheet table set up as a plain list of findings that paints each row
// itself as one line of text. A row holds three hidden values, "Texto" (the line shown),
// "Tipo" (the kind word) and "Controle" (the node the finding concerns, or a negative number).
// Clients fill it through the table's RemoverItens and AdicionarItens between setEditando(true)
// and setEditando(false), so it repaints once.

#include <memory>

#include "framework/controls/clControleBase.h"
#include "table/types/intGridSheet.h"

class TTabelaErrors : public TControleBase {
 public:
  TTabelaErrors(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TTabelaErrors() override;

  // The loader of the table object; its DllGridSheet is the table.
  std::unique_ptr<TGridSheetDll> Tabela;

  // The row painter the table calls instead of its own painting: a selected row gets a light
  // background and a right-pointing arrow, then every row its "Texto" value. Public so that a
  // test can drive it on a recording canvas.
  void DesenharLinhas(platform::TCanvas* pTela, platform::TRect R, tpGridSheet::TArrayItem pItens);

 private:
  TintGridSheet& Grade() { return *Tabela->DllGridSheet; }
};
