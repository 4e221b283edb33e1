// TGridSheet: adding and removing items.
#include "table/GridSheet/control/clGridSheet.h"

using namespace tpGridSheet;

// Rows longer than the value columns are cut, shorter ones padded with empty cells.
// Screen updating is suspended throughout, so measuring, selecting and scrolling to the new item
// end in one repaint.
void TGridSheet::AdicionarItens(const TMatrizStr& pItem) {
  ConfirmarEdicao();
  // The previous state is put back at the end, so a caller that had already suspended updating
  // keeps it suspended.
  const bool atualizava = UpdateTela();
  SetUpdateTela(false);
  const bool editandoAntes = Editando();
  SetEditando(true);
  const int nValores = TotalColunasValor();
  bool cresceu = false;
  for (const TVetorStr& linha : pItem) {
    TItem item;
    item.Valores.SetLength(nValores);
    const int n = linha.Length() < nValores ? linha.Length() : nValores;
    for (int k = 0; k < n; ++k) item.Valores[k].Valor = linha[k];
    // The ID is the one-based position: with 3 items present, the new one gets 4.
    item.ID = Itens.Length() + 1;
    item.Ativo = true;
    Itens.Append(std::move(item));
    // The call stands before the || so that it runs for every row; the other way round, rows after
    // the first growth would be skipped.
    cresceu = AcolherItemAdicionado(Itens.High()) || cresceu;
  }
  if (cresceu) PosicionarColunas();
  SetEditando(editandoAntes);
  FinalizarItensAdicionados();
  SetUpdateTela(atualizava);
}

bool TGridSheet::AcolherItemAdicionado(int nItem) {
  bool cresceu = false;
  if (!Itens[nItem].Oculto) {
    // Placed before fUltimoItemNaoOculto moves on, since the new item goes right below the item
    // that field still names.
    PosicionarItemAdicionado(nItem);
    ++fTotalItensNaoOcultos;
    if (fPrimeiroItemNaoOculto < 0) fPrimeiroItemNaoOculto = nItem;
    fUltimoItemNaoOculto = nItem;
  }
  // While painting is suspended the item's cells wait, with the other appended items', until
  // it resumes.
  if (Editando()) {
    // Only the lowest waiting index is kept: after 10, 11 and 12 are appended it is still 10.
    if (ItensRequerMedicao < 0 || nItem < ItensRequerMedicao) ItensRequerMedicao = nItem;
    return false;
  }
  for (int c = 0; c < Colunas.Length(); ++c) cresceu = MedirCelula(c, nItem) || cresceu;
  return cresceu;
}

void TGridSheet::FinalizarItensAdicionados() {
  if (Itens.Length() == 0) return;
  if (fAutoSelecionarItemInserido) SetSelecionado(Itens.High());
  if (fAutoScrollItemInserido) ScrollItemNaTela(Itens.High());
  else AtualizarItensNaTela();
}

void TGridSheet::AtualizarItens(const TMatrizStr& pItem) {
  RemoverItens();
  AdicionarItens(pItem);
}

void TGridSheet::RemoverItens() {
  ConfirmarEdicao();
  Itens = TArrayItem();
  fItensSelecionados = TVetorInt();
  fTotalItensNaoOcultos = 0;
  fPrimeiroItemNaoOculto = -1;
  fUltimoItemNaoOculto = -1;
  PrimeiroItemNaTela = -1;
  UltimoItemNaTela = -1;
  if (!ItemValido(ItemCopiado)) ItemCopiado = -1;
  // Measuring only ever raises a width, so the columns do not shrink when the items go.
  MedirTodasColunas();
  PosicionarItens(true);
}

void TGridSheet::RemoverItem(int nItem) {
  ConfirmarEdicao();
  if (!ItemValido(nItem)) return;
  // Counted before the deletion, while the index still names this item.
  if (!Itens[nItem].Oculto) --fTotalItensNaoOcultos;
  Itens.Delete(nItem);
  if (fAutoRenumerarID)
    for (int k = 0; k < Itens.Length(); ++k) Itens[k].ID = k + 1;
  // The copied item is followed by index: with 5 copied, removing 2 makes it 4, and removing 5
  // forgets it.
  if (ItemCopiado == nItem) ItemCopiado = -1;
  else if (ItemCopiado > nItem) --ItemCopiado;
  PosicionarItens(true);
  MedirTodasColunas();
  if (!fAutoSelecionarItemRemovido) return;
  // Selects the nearest shown item above, or else the first shown one, which PosicionarItens(true)
  // has just found again.
  for (int k = nItem - 1; k >= 0; --k)
    if (!Itens[k].Oculto) {
      SetSelecionado(k);
      return;
    }
  SetSelecionado(fPrimeiroItemNaoOculto);
}

void TGridSheet::RemoverItemAtual() {
  const int n = Selecionado();
  if (n < 0) return;
  // An assigned handler replaces the removal itself. The event after it receives the old index,
  // which may by then name the following item or lie past the end.
  if (fOnDeletarItem) fOnDeletarItem(n);
  else RemoverItem(n);
  if (fOnItemDeletadoByUser) fOnItemDeletadoByUser(n);
}

void TGridSheet::AdicionarItemByUser() {
  if (fOnAdicionarItem) {
    fOnAdicionarItem();
  } else {
    TMatrizStr linha;
    linha.Append(ItemDefault());
    AdicionarItens(linha);
  }
  if (fOnItemAdicionadoByUser) fOnItemAdicionadoByUser(Itens.High());
}

void TGridSheet::LimparConteudo() {
  // Items go first, so an open edit is confirmed while its column still exists.
  RemoverItens();
  RemoverColunas();
}
