// TGridSheet: in-place editing. One edit box is moved over the cell and set up for the column's
// kind; confirming stores its value (through OnGetRealTexto when assigned) and raises
// OnCellEditado only when the stored text changed; a value the box reports as wrong is dropped.
// Tab and Enter move the edit on, Esc cancels it.
#include "framework/clRegional.h"
#include "platform/Keys.h"
#include "table/GridSheet/control/EditorCampo.h"
#include "table/GridSheet/control/clGridSheet.h"

using namespace tpGridSheet;

namespace {

platform::TAlignment Alinhamento(TAlinhamento a) {
  switch (a) {
    case alEsquerda:
      return platform::taLeftJustify;
    case alDireita:
      return platform::taRightJustify;
    case alCentro:
      break;
  }
  return platform::taCenter;
}

}  // namespace

// The open edit is confirmed first because confirming reads ItemEditado and ColunaEditada, which
// are overwritten just below. Both move even when the checks then refuse the cell, so
// fEditandoCampo alone tells whether a box is open.
void TGridSheet::IniciarEdicaoCampo(int nItem, int nColuna) {
  ConfirmarEdicaoCampo();
  SetSelecionado(nItem);
  ItemEditado = nItem;
  ColunaEditada = nColuna;
  ScrollItemNaTela(nItem);
  if (!ItemValido(nItem) || !ColunaValida(nColuna) || IndiceValor(nColuna) < 0 || !fControleTemp) return;
  if (fOnCanEditarItem && !fOnCanEditarItem(nItem, nColuna)) return;
  TEditorCampo& box = *fControleTemp;
  const TColuna& c = Colunas[nColuna];
  fEditandoCampo = true;
  box.LimparConteudo();
  const platform::TRect r = GetCellScreenRect(nItem, nColuna);
  int topo = r.Top;
  switch (c.Tipo) {
    case tpTab_Boolean:
      ++topo;  // the box sits one pixel lower over a check box
      box.setTipo(tpeBoolean);
      box.setAlignment(Alinhamento(c.Alinhamento));
      box.setCorFundoAtivo(fCorItemSelecionado);
      // Check boxes and choices load the stored text, while the default kinds load the displayed
      // one, which OnGetRealTexto can turn back when the edit is confirmed.
      box.setValor(TVetorStr{TextoArmazenado(nItem, nColuna)});
      break;
    case tpTab_Escolha:
      box.setTipo(tpeEscolha);
      box.setAlignment(Alinhamento(c.Alinhamento));
      box.setCorFundoAtivo(platform::clWhite);
      box.setValor(TVetorStr{TextoArmazenado(nItem, nColuna)});
      box.setOpcoes(c.Opcoes);
      break;
    default:
      box.setTipo(c.Tipo == tpTab_Numero ? tpeDouble : c.Tipo == tpTab_Inteiro ? tpeInteger : tpeString);
      box.setAlignment(platform::taLeftJustify);
      box.setCorFundoAtivo(platform::clWhite);
      box.setValor(TVetorStr{GetTextoExibido(nItem, nColuna)});
  }
  // The left edge moves in by one pixel and the width shrinks by one, so the right edge stays put:
  // a cell from 100 to 150 gets a box at 101, 49 wide.
  box.Posiciona(r.Left + 1, topo, r.Width() - 1, r.Height());
  box.Mostrar();
  box.Focus();
  box.GoToTextEnd();
}

void TGridSheet::EditarCell(int nItem, int nColuna) {
  if (!ItemValido(nItem) || !ColunaValida(nColuna)) return;
  // IniciarEdicaoCampo asks this handler again, so an ordinary edit calls it twice; the quick
  // toggle below depends on this call alone.
  if (fOnCanEditarItem && !fOnCanEditarItem(nItem, nColuna)) return;
  if (Colunas[nColuna].Tipo == tpTab_Boolean && fPermiteQuickEditBoolean) {
    // "True" turns off; anything else, "Sim" and "1" included, turns on as "True".
    if (TTabValor* celula = CelulaParaGravar(nItem, nColuna))
      celula->Valor = celula->Valor == "True" ? "False" : "True";
    if (fOnCellEditado) fOnCellEditado(nItem, nColuna);
    ReDesenhar();
    return;
  }
  IniciarEdicaoCampo(nItem, nColuna);
}

void TGridSheet::ConfirmarEdicaoCampo() {
  if (!fEditandoCampo) return;
  fControleTemp->Ocultar();
  // Cleared before the handlers and the layout run, so a confirmation reached again from them
  // returns at once instead of storing twice.
  fEditandoCampo = false;
  if (!fControleTemp->getError() && ColunaValida(ColunaEditada) && ItemValido(ItemEditado)) {
    const TVetorStr valor = fControleTemp->getValor();
    std::string texto = valor.Length() > 0 ? valor[0] : std::string();
    const TColuna& c = Colunas[ColunaEditada];
    if (fOnGetRealTexto) texto = fOnGetRealTexto(texto, c.ID, Itens[ItemEditado].ID, c.PlotOpcaoAtual);
    // The comparison comes after the conversion, against the stored text, so leaving a cell
    // untouched raises nothing as long as the conversion gives that text back.
    if (texto != TextoArmazenado(ItemEditado, ColunaEditada)) {
      if (TTabValor* celula = CelulaParaGravar(ItemEditado, ColunaEditada)) celula->Valor = texto;
      // Measured after the value is stored, since MedirCelula reads the cell; the columns are laid
      // out again only if this one widened.
      if (MedirCelula(ColunaEditada, ItemEditado)) PosicionarColunas();
      if (fOnCellEditado) fOnCellEditado(ItemEditado, ColunaEditada);
    }
  }
  ReDesenhar();
}

void TGridSheet::CancelarEdicaoCampo() {
  if (!fEditandoCampo) return;
  fControleTemp->Ocultar();
  fEditandoCampo = false;
  ReDesenhar();
}

// Wraps from the last shown item to the first: with items 0 to 4 and 4 hidden, 3 leads to 0. A
// lone shown item leads to itself, and with none shown the result is -1.
int TGridSheet::ProximoItemCircular(int nItem) const {
  const int proximo = ProximoNaoOculto(nItem + 1, Itens.Length());
  return proximo >= 0 ? proximo : fPrimeiroItemNaoOculto;
}

void TGridSheet::TeclaEdicao(std::uint16_t& Key) {
  switch (Key) {
    case platform::VK_TAB: {
      Key = 0;
      const int item = ItemEditado;
      auto editavelApos = [&](int c0) {
        for (int c = c0; c < Colunas.Length(); ++c)
          if (ColunaExibida(c) && Colunas[c].Editavel && IndiceValor(c) >= 0) return c;
        return -1;
      };
      // With columns 0 and 2 editable, Tab goes from 0 to 2, then from 2 to column 0 of the next
      // shown item.
      int coluna = editavelApos(ColunaEditada + 1);
      if (coluna >= 0) {
        IniciarEdicaoCampo(item, coluna);
        return;
      }
      coluna = editavelApos(0);
      if (coluna >= 0) IniciarEdicaoCampo(ProximoItemCircular(item), coluna);
      return;
    }
    case platform::VK_RETURN: {
      Key = 0;
      // Confirmed before the next item is looked up, because OnCellEditado may hide or remove
      // items. When the search comes back to the same item, the box stays closed.
      ConfirmarEdicaoCampo();
      const int proximo = ProximoItemCircular(ItemEditado);
      if (proximo >= 0 && proximo != ItemEditado) IniciarEdicaoCampo(proximo, ColunaEditada);
      return;
    }
    case platform::VK_ESCAPE:
      Key = 0;
      CancelarEdicaoCampo();
      return;
    default:
      return;
  }
}
