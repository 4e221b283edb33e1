// TBar: drawing, over the base control's background. Grid arrangements draw icon tiles, the list
// arrangements rows of icon and text on a dotted or solid line from the call line, the special
// list whatever the holder draws.
#include "framework/Rounding.h"
#include "framework/controls/clBar.h"
#include "framework/controls/clControleBaseInterno.h"
#include "framework/controls/unitImagens.h"

using namespace platform;

namespace {

// The key colour of icons drawn centred and of icons in list rows.
constexpr TColor kCorTransparente = 0x7D00FF;
constexpr int kFolgaIcone = 5;  // before and after the icon of a list row

enum : int { kIconeNoCanto = 1, kIconeEsticado = 2, kIconeCentralizado = 3 };

int Metade(double inicio, double tamanho, double conteudo) { return int(Round(inicio + tamanho / 2 - conteudo / 2)); }

}  // namespace

void TBar::DesenharBar() {
  if (Editando()) return;
  Disparar(fOnDesenharBar);
  // The tool under the mouse, when it is still one of the visible tools.
  if (IndiceValido(ItemSelecionado) && !Ferramentas[ItemSelecionado].Oculto) DesenharItemDestacado(ItemSelecionado);
  for (int i = 0; i < int(Ferramentas.size()); ++i) {
    const TFerramenta& f = Ferramentas[i];
    if (f.Oculto) continue;
    // A selected tool that is inactive is drawn as an inactive tool, so disabling a bar never
    // makes its selected tools vanish.
    if (f.Selecionada && f.Ativo) DesenharItemDestacado(i);
    else DesenharItem(i);
  }
  if (Setup.LinhaChamada) DesenharLinhaChamada();
}

void TBar::DesenharItemDestacado(int i) {
  const TFerramenta& f = Ferramentas[i];
  if (!f.Ativo) return;
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(f.CorBorda);
  tela.Brush.SetColor(f.CorInterna);
  tela.Brush.SetStyle(bsSolid);
  if (Setup.Orientacao == TOrientacao::VerticalEspecial)
    tela.Rectangle(0, f.y - 1, Largura(), f.y + f.AlturaPlotada);
  else
    tela.Rectangle(f.x, f.y, f.x + f.LarguraPlotada, f.y + f.AlturaPlotada);
  DesenharItem(i);
}

void TBar::DesenharItem(int i) {
  const TFerramenta& f = Ferramentas[i];
  if (f.Oculto) return;
  switch (Setup.Orientacao) {
    case TOrientacao::Vertical:
    case TOrientacao::Horizontal: DesenharIconeTile(f); break;
    case TOrientacao::VerticalAlinhado:
    case TOrientacao::VerticalLista: DesenharLinhaLista(f); break;
    case TOrientacao::VerticalEspecial: Disparar(fOnDesenharItemEspecial, i); break;
  }
}

// An inactive tool shows its icon in grey.
void TBar::DesenharIconeTile(const TFerramenta& f) {
  TCanvas& tela = *Tela();
  tela.Brush.SetColor(CorFundo());
  tela.Brush.SetStyle(bsSolid);
  tela.Font.SetColor(Setup.CorTexto);
  if (f.Icone) {
    const TBitmap& icone = *f.Icone;
    TRect desenhado;
    switch (f.PosIcone) {
      case kIconeNoCanto:
        tela.Draw(f.x, f.y, icone);
        desenhado = Bounds(f.x, f.y, icone.Width(), icone.Height());
        break;
      case kIconeEsticado:
        desenhado = Rect(f.x, f.y, f.x + f.LarguraPlotada, f.y + f.AlturaPlotada);
        tela.StretchDraw(desenhado, icone);
        break;
      case kIconeCentralizado: {
        const int ix = Metade(f.x, f.LarguraPlotada, icone.Width());
        const int iy = Metade(f.y, f.AlturaPlotada, icone.Height());
        DesenharBitmapTransparente(tela, icone, kCorTransparente, ix, iy);
        desenhado = Bounds(ix, iy, icone.Width(), icone.Height());
        break;
      }
      default: break;
    }
    if (!f.Ativo && !desenhado.IsEmpty())
      ConverterTonsCinza(tela, desenhado.Left, desenhado.Top, desenhado.Right, desenhado.Bottom);
  }
  if (f.Erro) DesenharErro(f);
}

void TBar::DesenharLinhaLista(const TFerramenta& f) {
  TCanvas& tela = *Tela();
  const int cy = int(Round(f.y + f.AlturaPlotada / 2.0));
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(fLinhaCentral_Cor);
  DesenharLinha(tela, Setup.Recuo, cy, Setup.Recuo + f.x, cy, !fLinhaCentral_Solida);
  int xt = Setup.Recuo + f.x + kFolgaIcone;
  if (f.Icone) {
    const TBitmap& icone = *f.Icone;
    const int iy = int(Round(cy - icone.Height() / 2.0));
    DesenharBitmapTransparente(tela, icone, kCorTransparente, xt, iy);
    if (!f.Ativo) ConverterTonsCinza(tela, xt, iy, xt + icone.Width(), iy + icone.Height());
    xt += icone.Width() + kFolgaIcone;
  }
  tela.Brush.SetStyle(bsClear);
  tela.Font.SetColor(Setup.CorTexto);
  const int ty = int(Round(cy - tela.TextHeight(f.Texto) / 2.0));
  tela.TextRect(Rect(xt, f.y, f.x + f.LarguraPlotada, f.y + f.AlturaPlotada), xt, ty, f.Texto);
  if (f.Erro) DesenharErro(f);
}

// A small red disc in the tool's top-right corner.
void TBar::DesenharErro(const TFerramenta& f) {
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(clRed);
  tela.Brush.SetColor(clRed);
  tela.Brush.SetStyle(bsSolid);
  const int direita = f.x + f.LarguraPlotada;
  tela.Ellipse(direita - 8, f.y + 2, direita - 2, f.y + 8);
}

// From the top of the bar down to the middle of the last visible tool.
void TBar::DesenharLinhaChamada() {
  const TFerramenta* ultima = nullptr;
  for (const TFerramenta& f : Ferramentas)
    if (!f.Oculto) ultima = &f;
  if (!ultima) return;
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(fLinhaCentral_Cor);
  DesenharLinha(tela, Setup.Recuo, 0, Setup.Recuo, int(Round(ultima->y + ultima->AlturaPlotada / 2.0)),
                !fLinhaCentral_Solida);
}
