// TGridSheet: the monitored keys. Up, Down, Page Up/Down, Home and End move the single selection
// (or only the view when there is none), Left and Right scroll by columns, Insert and Delete add
// and remove as the user, Esc drops the copy marks, Ctrl+C and Ctrl+V copy and paste the item.
// Each key suspends screen updating while it works, so it repaints once.
#include "table/GridSheet/control/clGridSheet.h"

#include <algorithm>

#include "platform/Keys.h"

using namespace tpGridSheet;

namespace {
// Suspends screen updating for a scope and restores what was there (one repaint at the end).
class TUpdateSuspenso {
 public:
  // The earlier state is read before updating is switched off. Nested scopes therefore work: an
  // inner one restores false and only the outermost brings updating back.
  explicit TUpdateSuspenso(TControleBase& c) : fControle(c), fAntes(c.UpdateTela()) { c.SetUpdateTela(false); }
  ~TUpdateSuspenso() { fControle.SetUpdateTela(fAntes); }
  // A copy would restore the state a second time, at the end of another scope.
  TUpdateSuspenso(const TUpdateSuspenso&) = delete;
  TUpdateSuspenso& operator=(const TUpdateSuspenso&) = delete;

 private:
  TControleBase& fControle;
  bool fAntes;
};
}  // namespace

bool TGridSheet::SelecaoUnica() const { return fPermiteSelecao && fItensSelecionados.Length() == 1; }

void TGridSheet::SelecionarNavegando(int nItem) {
  if (!ItemValido(nItem)) return;
  // With multiple selection SetSelecionado adds to the list, so the old selection is dropped
  // first; otherwise it clears the list itself.
  if (fMultiplicidade) DesselecionarAllItens();
  SetSelecionado(nItem);
}

void TGridSheet::TeclaPressionada(int pVK_Key, bool pCtrl) {
  if (!HookTecladoAtivado() || Editando() || !Ativado()) return;
  if (pCtrl) {
    // While a field is being edited, Ctrl combinations do not copy or paste items.
    if (fEditandoCampo) return;
    if ((pVK_Key == 67 || pVK_Key == 99) && fPermiteCopiarItem) CopiarItemSelecionado();
    if ((pVK_Key == 86 || pVK_Key == 118) && fPermiteColarItem) ColarItemSelecionado();
    return;
  }
  switch (pVK_Key) {
    case platform::VK_ESCAPE:
      // Esc and the vertical keys are handled ahead of the fEditandoCampo test because they also
      // end an edit: Esc cancels it, the others confirm it before the selection moves.
      CancelarEdicao();
      if (ItemCopiado >= 0 || ColunaCopiado >= 0) {
        ItemCopiado = ColunaCopiado = -1;
        ReDesenhar();
      }
      return;
    case platform::VK_UP:
    case platform::VK_DOWN:
    case platform::VK_PRIOR:
    case platform::VK_NEXT:
      ConfirmarEdicao();
      TeclaVertical(pVK_Key);
      return;
    default:
      break;
  }
  // From here on the keys belong to the field while one is edited, so Delete cannot remove the
  // item and Home cannot move the selection.
  if (fEditandoCampo) return;
  const TUpdateSuspenso suspenso(*this);
  switch (pVK_Key) {
    case platform::VK_HOME:
      SetDeslocamentoVertical(0);
      // With no item or several selected, only the view moves.
      if (fItensSelecionados.Length() == 1) SelecionarNavegando(fPrimeiroItemNaoOculto);
      AtualizarItensNaTela();
      break;
    case platform::VK_END:
      SetDeslocamentoVertical(DeslocamentoVerticalMax());
      if (fItensSelecionados.Length() == 1) SelecionarNavegando(fUltimoItemNaoOculto);
      AtualizarItensNaTela();
      break;
    case platform::VK_LEFT:
      TeclaHorizontal(false);
      break;
    case platform::VK_RIGHT:
      TeclaHorizontal(true);
      break;
    case platform::VK_INSERT:
      if (fPermiteAdicionar) AdicionarItemByUser();
      break;
    case platform::VK_DELETE:
      if (fPermiteRemover) RemoverItemAtual();
      break;
    default:
      break;
  }
}

void TGridSheet::TeclaVertical(int pVK_Key) {
  const TUpdateSuspenso suspenso(*this);
  const bool paraCima = pVK_Key == platform::VK_UP || pVK_Key == platform::VK_PRIOR;
  const bool pagina = pVK_Key == platform::VK_PRIOR || pVK_Key == platform::VK_NEXT;
  const int passo = (pagina ? LargeVerticalChange() : SmallVerticalChange()) * (paraCima ? -1 : 1);
  // Brings PrimeiroItemNaTela and UltimoItemNaTela up to date before they are compared with the
  // selection. Each scroll below is followed by the same call for that reason.
  AtualizarItensNaTela();
  if (!SelecaoUnica()) {
    SetDeslocamentoVertical(DeslocamentoVertical() + passo);
    AtualizarItensNaTela();
    return;
  }
  const int selecionado = fItensSelecionados[0];
  const int naBorda = paraCima ? PrimeiroItemNaTela : UltimoItemNaTela;
  // A page key first goes to the edge of the screen and scrolls only from there. With items 10 to
  // 19 showing and 14 selected, Page Down selects 19; the next one scrolls a page and selects the
  // new last item.
  if (pagina) {
    if (selecionado == naBorda) {
      SetDeslocamentoVertical(DeslocamentoVertical() + passo);
      AtualizarItensNaTela();
    }
    // Read again instead of using naBorda, which is out of date after a scroll.
    SelecionarNavegando(paraCima ? PrimeiroItemNaTela : UltimoItemNaTela);
  } else if (selecionado == naBorda) {
    SetDeslocamentoVertical(DeslocamentoVertical() + passo);
    AtualizarItensNaTela();
    SelecionarNavegando(paraCima ? PrimeiroItemNaTela : UltimoItemNaTela);
  } else {
    // Hidden items are skipped: with 5 hidden, Down goes from 4 to 6. With no neighbour left,
    // SelecionarNavegando ignores the invalid index.
    const int vizinho = paraCima ? AnteriorNaoOculto(selecionado - 1) : ProximoNaoOculto(selecionado + 1, Itens.Length());
    SelecionarNavegando(vizinho);
  }
  // The selection handler may have removed items and left the list empty, so the length is checked
  // again.
  if (fItensSelecionados.Length() > 0) ScrollItemNaTela(fItensSelecionados[0]);
}

// Finds the first and last columns that fit whole in the view, then brings in the nearest shown
// column beyond them on the side asked for.
void TGridSheet::TeclaHorizontal(bool pDireita) {
  const int dx = DeslocamentoHorizontal();
  const int esquerda = XUtil(), direita = std::max(XUtil() + LarguraUtil(), 0);
  int primeiraInteira = -1, ultimaInteira = -1;
  for (int c = 0; c < Colunas.Length(); ++c) {
    if (!ColunaExibida(c) || Colunas[c].Xi - dx < esquerda || Colunas[c].Xf - dx > direita) continue;
    if (primeiraInteira < 0) primeiraInteira = c;
    ultimaInteira = c;
  }
  // When no column fits whole, as when one is wider than the view, the key does nothing.
  if (primeiraInteira < 0) return;
  if (!pDireita) {
    int anterior = -1;
    for (int c = 0; c < primeiraInteira; ++c)
      if (ColunaExibida(c)) anterior = c;
    if (anterior >= 0) ScrollColunaNaTela(anterior);
    else SetDeslocamentoHorizontal(0);
    return;
  }
  int proxima = -1;
  // Going downwards, the last assignment is the nearest column: with 4 the last whole one, 5
  // hidden and 6 and 7 shown, the result is 6.
  for (int c = Colunas.High(); c > ultimaInteira; --c)
    if (ColunaExibida(c)) proxima = c;
  if (proxima >= 0) ScrollColunaNaTela(proxima);
  else SetDeslocamentoHorizontal(CapacidadeHorizontal() - LarguraUtil());
}
