// TGridCaixas: placing the rows, painting the captions, the scroll range, the wheel and the keys.
#include "framework/Rounding.h"
#include "panels/contracts/intMosaico.h"
#include "platform/Canvas.h"
#include "propertyeditor/grid/clGridCaixas.h"

bool TGridCaixas::Exibida(int nItem) { return !Controles->getOculto(nItem) && !Controles->getOcultoByRegra(nItem); }

int TGridCaixas::GetAlturaTotal() {
  return YUtil() + GetAlturaItensVisiveis() + fGapInicial + fGapFinal + MargemInferior();
}

int TGridCaixas::GetAlturaItensVisiveis() { return GetAlturaItensVisiveis(Controles->TotalItens() - 1); }

int TGridCaixas::GetAlturaItensVisiveis(int nItens) {
  int altura = 0;
  for (int n = 0; n <= nItens && n < Controles->TotalItens(); ++n)
    if (Exibida(n) && !Controles->getCombinadoPos2(n)) altura += fAlturaControles + fGapVertical;
  return altura - fGapVertical;
}

void TGridCaixas::Reposicionar() {
  AjustarCapacidade();
  Mosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  PosicionarCaixas();
}

void TGridCaixas::AjustarCapacidade() {
  CampoDireito->SetCapacidadeVertical(fAutoSizeVertical ? 0 : GetAlturaTotal());
  PosicionarCaixas();
}

// Rows go down from the first; a CombinadoPos2 row goes back to the line of the row before it.
// Hidden rows are placed too but take no line. Only a box whose rectangle or visibility changes
// is touched, since each placing or showing of a box repaints it: so a keystroke that changes
// nothing of the layout costs no repaint of the boxes. A box keeps the focus: it is never hidden
// here, and is shown again when its row is shown in the column.
void TGridCaixas::PosicionarCaixas() {
  if (Editando() || Reposicionando) return;
  Reposicionando = true;
  const int x = CampoDireito->XUtil();
  const int largura = CampoDireito->LarguraUtil();
  const int passo = fAlturaControles + fGapVertical;
  const int h = static_cast<int>(Round((largura + 1) / 2.0));
  int y = CampoDireito->YUtil() + fGapInicial - CampoDireito->DeslocamentoVertical();
  for (int n = 0; n < Controles->TotalItens(); ++n) {
    TintGlobalEdit& caixa = *Controles->Caixa(n);
    const bool exibida = Exibida(n);
    const bool pos1 = Controles->getCombinadoPos1(n);
    const bool pos2 = Controles->getCombinadoPos2(n);
    if (exibida && pos2) y -= passo;
    const int esquerda = pos2 ? h - 1 : x;
    const int larguraCaixa = pos2 ? x + largura - h + 1 : pos1 ? h + 1 : largura + 1;
    const bool noLugar = caixa.getEsquerda() == esquerda && caixa.getSuperior() == y &&
                         caixa.getLargura() == larguraCaixa && caixa.getAltura() == fAlturaControles;
    if (!noLugar) caixa.Posiciona(esquerda, y, larguraCaixa, fAlturaControles);
    if (exibida) y += passo;
    const bool visivel = exibida && caixa.getIsInParentArea();
    if (visivel != caixa.getVisivel() && (visivel || !caixa.getIsFocused())) caixa.setVisivel(visivel);
  }
  Reposicionando = false;
  // The captions follow the rows. (The grid's own face lies under the mosaic: painting it
  // would show nothing.)
  CampoEsquerdo->ReDesenhar();
}

void TGridCaixas::DesenharDescricoes() {
  if (Editando()) return;
  platform::TCanvas& tela = *CampoEsquerdo->Tela();
  // Painting goes to the column's buffer, whose font is its own: the column's font text (the
  // caption colour and size) is applied to it.
  SubstituirTextoFonte(CampoEsquerdo->Fonte(), tela.Font);
  const int a = fAlturaControles;
  const int w = CampoEsquerdo->Largura();
  int y = CampoDireito->YUtil() + fGapInicial - CampoDireito->DeslocamentoVertical();
  for (int n = 0; n < Controles->TotalItens(); ++n) {
    if (!Exibida(n) || Controles->getCombinadoPos2(n)) continue;
    // Only the captions that reach the column are drawn; the rows above still count.
    if (y + a >= 0 && y <= CampoEsquerdo->Altura()) {
      // The cell, pen and brush of one colour: filled as such in one go.
      tela.Brush.SetStyle(platform::bsSolid);
      tela.Brush.SetColor(fCorFundoListaEsquerda);
      tela.FillRect(platform::Rect(0, y, w, y + a));
      tela.Pen.SetStyle(platform::psSolid);
      // A border line of the cell's colour would change no pixel: it is left out.
      auto linha = [this, &tela](platform::TColor cor, int x1, int y1, int x2, int y2) {
        if (cor == fCorFundoListaEsquerda) return;
        tela.Pen.SetColor(cor);
        tela.MoveTo(x1, y1);
        tela.LineTo(x2, y2);
      };
      linha(fCorBordaEsquerdaListaEsquerda, 0, y, 0, y + a);
      linha(fCorBordaDireitaListaEsquerda, w, y, w, y + a);
      linha(fCorBordaSuperiorListaEsquerda, 0, y, w, y);
      linha(fCorBordaInferiorListaEsquerda, 0, y + a - 1, w, y + a - 1);
      const std::string texto = Controles->getDescricao(n);
      tela.Brush.SetStyle(platform::bsClear);
      const platform::TRect corte =
          platform::Rect(fMargemTextoEsquerda, y + 1,
                         fMargemTextoEsquerda + CampoEsquerdo->LarguraUtil() - fMargemTextoDireita, y + a - 1);
      tela.TextRect(corte, fMargemTextoEsquerda, y + static_cast<int>(Round(a / 2.0 - tela.TextHeight(texto) / 2.0)),
                    texto);
    }
    y += Controles->getAltura(n) + fGapVertical;
  }
}

// a is the bottom of the row below the first row's top. Scrolled up when the box's top edge is
// above the column, so a row reached upwards is seen whole (not only when all of it is above);
// scrolled down when the box and one row's step after it pass the column's bottom.
void TGridCaixas::MostrarCaixa(const std::string& pIDItem) {
  const int a = GetAlturaItensVisiveis(Controles->getNumItem(pIDItem));
  const int passo = fAlturaControles + fGapVertical;
  if (a - fAlturaControles + fGapInicial - CampoDireito->DeslocamentoVertical() < CampoDireito->YUtil())
    CampoDireito->SetDeslocamentoVertical(a - passo);
  if (a + passo - CampoDireito->DeslocamentoVertical() > CampoDireito->YUtil() + CampoDireito->AlturaUtil())
    CampoDireito->SetDeslocamentoVertical(a + fGapInicial - CampoDireito->AlturaUtil() - CampoDireito->YUtil());
}

void TGridCaixas::RodaParaCima() { Rodar(-1); }
void TGridCaixas::RodaParaBaixo() { Rodar(1); }

void TGridCaixas::Rodar(int pSentido) {
  if (Travado() || Editando()) return;
  CampoDireito->SetDeslocamentoVertical(CampoDireito->DeslocamentoVertical() +
                                        pSentido * CampoDireito->LargeVerticalChange());
  if (pSentido < 0) {
    if (fOnMouseWheelUp) fOnMouseWheelUp();
  } else if (fOnMouseWheelDown) {
    fOnMouseWheelDown();
  }
}

// The window system moves the focus among the boxes on screen only; rows scrolled out of view
// have no box shown. So the grid leads Tab itself: from the row the key came from to the next
// shown, enabled row in that direction, scrolled in and focused. Past the last row (or before
// the first) the focus goes where the window system sent it.
void TGridCaixas::Tabular(int nItem, bool pVoltar) {
  if (nItem < 0) return;
  const int passo = pVoltar ? -1 : 1;
  for (int n = nItem + passo; n >= 0 && n < Controles->TotalItens(); n += passo) {
    if (!Exibida(n) || !Controles->getAtivado(n)) continue;
    MostrarCaixa(Controles->getID(n));
    TintGlobalEdit& caixa = *Controles->Caixa(n);
    if (!caixa.getVisivel()) caixa.setVisivel(true);
    caixa.Focus();
    return;
  }
}
