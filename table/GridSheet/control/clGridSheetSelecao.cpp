// TGridSheet: selection and sorting.
#include "table/GridSheet/control/clGridSheet.h"

#include "framework/clRegional.h"
#include "table/types/clRankearDados.h"

using namespace tpGridSheet;

int TGridSheet::Selecionado() const {
  for (int n = 0; n < Itens.Length(); ++n)
    if (Itens[n].Selecionado) return n;
  return -1;
}

// The handler of OnItemSelecionado sees the item before its flag is set.
void TGridSheet::SetSelecionado(int nItem) {
  if (!fPermiteSelecao || !ItemValido(nItem)) return;
  if (!fMultiplicidade) {
    for (int k : fItensSelecionados)
      if (ItemValido(k)) Itens[k].Selecionado = false;
    fItensSelecionados = TVetorInt();
  }
  if (fOnItemSelecionado) fOnItemSelecionado(nItem);
  if (!ItemValido(nItem)) return;  // the handler may have removed items
  AdicionarUnicoVetorInt(fItensSelecionados, nItem);
  Itens[nItem].Selecionado = true;
  AtualizarBarraSetup();
  RefreshSeAtualizando();
}

void TGridSheet::DesselecionarAllItens() {
  for (int k : fItensSelecionados)
    if (ItemValido(k)) Itens[k].Selecionado = false;
  fItensSelecionados = TVetorInt();
  AtualizarBarraSetup();
  RefreshSeAtualizando();
}

// While screen updating is suspended (a batch of rows, a key's navigation) the paint is left to
// the end of the batch: painting the stale screen first doubled the cost of appending a row.
void TGridSheet::RefreshSeAtualizando() {
  if (UpdateTela()) Refresh();
}

void TGridSheet::DesselecionarItem(int nItem) {
  if (!ItemValido(nItem) || !Itens[nItem].Selecionado) return;
  Itens[nItem].Selecionado = false;
  RemoverValorVetorInt(fItensSelecionados, nItem);
  AtualizarBarraSetup();
  if (fOnItemDesselecionado) fOnItemDesselecionado(nItem);
  ReDesenhar();
}

TVetorInt TGridSheet::ItensSelecionados() const {
  TVetorInt copia;
  CopiarVetorInt(copia, fItensSelecionados);
  return copia;
}

TVetorStr TGridSheet::ItemSelecionado() const {
  const int n = Selecionado();
  TVetorStr v;
  if (n < 0) return v;
  if (ColunaID()) v.Append(IntToTexto(Itens[n].ID));
  v.AppendAll(GetItem(n));
  return v;
}

// The selection list in item order: the items not hidden that keep their flag.
void TGridSheet::ReconstruirSelecao() {
  TVetorInt lista;
  for (int n = 0; n < Itens.Length(); ++n)
    if (!Itens[n].Oculto && Itens[n].Selecionado) lista.Append(n);
  fItensSelecionados = lista;
}

void TGridSheet::Indexar() {
  if (ColunaValida(Indexador.Coluna)) {
    const int c = Indexador.Coluna;
    // Handed over, not shared: with no other handle to them the items are moved into the new order.
    TArrayItem itens = std::move(Itens);
    RankearItens(Itens, std::move(itens), IndiceValor(c), Colunas[c].Tipo, Indexador.Crescente);
  }
  PosicionarItens(true);
  if (fItensSelecionados.Length() > 0) SetSelecionado(fItensSelecionados[0]);
  else SetDeslocamentoVertical(0);
  ScrollItemNaTela(Selecionado());
}

// A column index outside the columns (other than -1, no sort column) changes nothing.
void TGridSheet::Indexar(int pColunaIndexadora) {
  if (pColunaIndexadora != -1 && !ColunaValida(pColunaIndexadora)) return;
  if (pColunaIndexadora == Indexador.Coluna) {
    Indexador.Crescente = !Indexador.Crescente;
  } else {
    Indexador.Crescente = true;
    Indexador.Coluna = pColunaIndexadora;
  }
  Indexar();
}

void TGridSheet::Indexar(int pColunaIndexadora, bool pCrescente) { Indexar(TTabIndexador{pColunaIndexadora, pCrescente}); }

void TGridSheet::Indexar(const TTabIndexador& pIndexador) {
  if (pIndexador.Coluna != -1 && !ColunaValida(pIndexador.Coluna)) return;
  Indexador = pIndexador;
  Indexar();
}
