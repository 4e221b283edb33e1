// TEditorPropriedade's keyboard. Tab runs index, the open record's rows, edit bar, and round
// again (Shift+Tab backwards), skipping a part that cannot take the focus (the hidden index, no
// row to edit, the bar not shown). The rows lead Tab among themselves; the editor takes over past
// the last (or before the first). In the index and on the bar, Insert acts as "optAdicionar" and
// Delete as "optDeletar" while the bar is shown and the tool enabled; in the rows both keys
// belong to the text.
#include "platform/Keys.h"
#include "propertyeditor/TraitBench/clBarraEdicao.h"
#include "propertyeditor/TraitBench/clEditOpcao.h"
#include "propertyeditor/TraitBench/clEditorPropriedade.h"
#include "propertyeditor/TraitBench/clIndicePropriedade.h"

namespace TraitBench {

namespace {
bool ShiftPressionado() { return platform::GetKeyState(platform::VK_SHIFT) < 0; }
}  // namespace

void TEditorPropriedade::LigarTeclado() {
  fIndice->fOnKeyDown = [this](int pTecla) { Tecla(ptIndice, pTecla); };
  fEditOpcao->fOnKeyDown = [this](int pTecla) { TeclaLinhas(pTecla); };
  fBarraEdicao->fOnKeyDown = [this](int pTecla) { Tecla(ptBarra, pTecla); };
}

// A key the index or the bar leaves unused.
void TEditorPropriedade::Tecla(TParte pParte, int pTecla) {
  if (pTecla == platform::VK_TAB) Tabular(pParte, ShiftPressionado());
  else AtalhoBarra(pTecla);
}

// Raised by the rows after the grid has moved the focus to the next row, when there is one.
void TEditorPropriedade::TeclaLinhas(int pTecla) {
  if (pTecla != platform::VK_TAB) return;
  const bool voltar = ShiftPressionado();
  if (!fEditOpcao->HaLinhaAlem(fEditOpcao->Controles->ItemDaTecla(), voltar)) Tabular(ptLinhas, voltar);
}

void TEditorPropriedade::AtalhoBarra(int pTecla) {
  if (!BarraExibida()) return;
  if (pTecla == platform::VK_INSERT) AcionarBarraEdicao("optAdicionar");
  else if (pTecla == platform::VK_DELETE) AcionarBarraEdicao("optDeletar");
}

// The focus goes to the next part in that direction that can take it; with none, the window
// system moves it on.
void TEditorPropriedade::Tabular(TParte pDe, bool pVoltar) {
  for (int passo = 1; passo < 3; ++passo) {
    const TParte parte = TParte((pDe + (pVoltar ? 3 - passo : passo)) % 3);
    if (FocarParte(parte, pVoltar)) return;
  }
}

bool TEditorPropriedade::FocarParte(TParte pParte, bool pVoltar) {
  switch (pParte) {
    case ptIndice:
      if (!fIndice->Showing()) return false;
      fIndice->Focar();
      return true;
    case ptLinhas: return fEditOpcao->FocarLinha(pVoltar);
    case ptBarra:
      if (!BarraExibida()) return false;
      fBarraEdicao->Janela()->SetFocus();
      return true;
  }
  return false;
}

bool TEditorPropriedade::BarraExibida() const { return fBarraEdicao->Showing(); }

}  // namespace TraitBench
