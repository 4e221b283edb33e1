// TControleBase: the painting pipeline. Desenhar paints now (or, out of sight, owes the
// painting); AtualizarTela paints when the control is showing, painting is on and the throttle
// allows it.
#include <atomic>

#include "framework/Rounding.h"
#include "framework/controls/ContagemPinturas.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleBaseInterno.h"
#include "platform/System.h"

using namespace platform;

namespace {
// Opacity of the veil over a locked control: 0.3 transparent.
constexpr double kTransparenciaVeu = 0.3;

std::atomic<long> gPinturas{0};
}  // namespace

long PinturasDeControles() { return gPinturas.load(std::memory_order_relaxed); }

void TControleBase::AtualizarTela() {
  if (!Showing() || !fUpdateTela) return;
  // A skipped paint is not queued: the next call after the delay paints.
  if (fDelayUpdateTela > 0 && GetTickCount64() - UltimoUpdateTela < std::uint64_t(fDelayUpdateTela)) return;
  Desenhar();
}

// Out of sight, the picture is owed instead: it is painted once, when it is next used (the
// control comes on screen, its picture is read, copied or drawn on), not at every size a layout
// passes through while the window is being built. So it is while the end of an edit is being
// handled: the end paints once (SetEditando). A transparent control paints at once: its
// picture is what lies under it at this moment.
void TControleBase::Desenhar() {
  if (fEditando || Encerrando || Largura() <= 0 || Altura() <= 0) return;
  if ((!Showing() || fFechandoEdicao) && !fTransparente) {
    if (fFechandoEdicao) fPinturaPedidaAoFecharEdicao = true;
    imgMoldura->Picture()->Bitmap()->DeferPaint([this] { Pintar(); });
    return;
  }
  Pintar();
}

void TControleBase::Pintar() {
  if (fEditando || Encerrando || Largura() <= 0 || Altura() <= 0) return;
  gPinturas.fetch_add(1, std::memory_order_relaxed);
  // Painting now settles what was owed.
  imgMoldura->Picture()->Bitmap()->DeferPaint(nullptr);
  // Tela is the image's canvas again when painting ends, even when a handler throws.
  struct VoltarTela {
    TControleBase& controle;
    ~VoltarTela() { controle.cvTela = controle.imgMoldura->Canvas(); }
  };
  {
    VoltarTela volta{*this};
    if (fBuffered) cvTela = imgBuffer->Canvas();
    if (fOnDesenharFundo) fOnDesenharFundo();
    else DesenharFundoPadrao();
    Disparar(fOnDesenharComplemento);
    if (fTravado && Showing()) PreencherRetanguloTransparente(kTransparenciaVeu, 0, 0, Largura(), Altura(), clBlack);
  }
  // The picture takes the buffer's pixels, shared until either is drawn on again: the same
  // pixels a copy would give, without filling the picture first only to copy over all of it.
  if (fBuffered) imgMoldura->Picture()->Bitmap()->Assign(*imgBuffer);
  UltimoUpdateTela = GetTickCount64();
}

void TControleBase::DesenharFundoPadrao() {
  if (fTransparente) DesenharFundoTransparente();
  else DesenharFundoSolido();
}

void TControleBase::DesenharFundoSolido() {
  TCanvas& tela = *cvTela;
  tela.Pen.SetWidth(1);
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(CorFundo());
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(CorFundo());
  const int w = imgMoldura->Width(), h = imgMoldura->Height();
  tela.Rectangle(0, 0, w, h);
  const TBorda& borda = SetupBase.Borda;
  const TCorBorda& cor = SetupBase.CorBorda;
  if (borda.Superior) {
    tela.Pen.SetColor(cor.Superior);
    TracarLinha(0, 0, w, 0);
  }
  if (borda.Inferior) {
    tela.Pen.SetColor(cor.Inferior);
    TracarLinha(0, h - 1, w, h - 1);
  }
  if (borda.Esquerda) {
    tela.Pen.SetColor(cor.Esquerda);
    TracarLinha(0, 0, 0, h);
  }
  if (borda.Direita) {
    tela.Pen.SetColor(cor.Direita);
    TracarLinha(w - 1, 0, w - 1, h);
  }
}

// The picture of what lies behind the control: the source (OnGetOrigemImagemFundo, else the
// parent) is painted while the control is hidden, and the control's rectangle of it copied.
// Showing the control again paints it once more, this time while it counts as hidden, so the
// nesting ends there.
void TControleBase::DesenharFundoTransparente() {
  TWinControl* origem = fOnGetOrigemImagemFundo ? fOnGetOrigemImagemFundo() : fParente;
  const bool estavaVisivel = fVisivel;
  Ocultar();
  if (origem) {
    if (!imgFundoOriginal) imgFundoOriginal = std::make_unique<TBitmap>();
    imgFundoOriginal->SetSize(origem->ClientWidth(), origem->ClientHeight());
    TCanvas& fundo = *imgFundoOriginal->Canvas();
    fundo.Lock();
    origem->PaintTo(fundo, 0, 0);
    fundo.Unlock();
    cvTela->CopyRect(Rect(0, 0, Largura(), Altura()), fundo,
                     Rect(Esquerda(), Superior(), Esquerda() + Largura(), Superior() + Altura()));
  }
  if (estavaVisivel) Mostrar();
}

// A line from the first point to the second; the end point itself is not drawn.
void TControleBase::TracarLinha(int x1, int y1, int x2, int y2) {
  cvTela->MoveTo(x1, y1);
  cvTela->LineTo(x2, y2);
}

// Covers the rectangle with the colour at opacity Round((1 - t) * 255).
void TControleBase::PreencherRetanguloTransparente(double t, int x1, int y1, int x2, int y2, TColor cor) {
  TBitmap camada(x2 - x1, y2 - y1);
  TCanvas& c = *camada.Canvas();
  c.Brush.SetStyle(bsSolid);
  c.Brush.SetColor(cor);
  c.Pen.SetStyle(psSolid);
  c.Pen.SetColor(cor);
  c.Rectangle(0, 0, camada.Width(), camada.Height());
  cvTela->Draw(x1, y1, camada, std::uint8_t(Round((1 - t) * 255)));
}
