// TAreaGraficaBasica: construction, pens, pixels of points, lines and marks.
#include "charts/engine/clAreaGraficaBasica.h"

#include <algorithm>

#include "framework/controls/unitImagens.h"

using namespace platform;

TAreaGraficaBasica::TAreaGraficaBasica(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  AreaLimitada = false;
}

TAreaGraficaBasica::~TAreaGraficaBasica() {
  BeforeDestruction();
  if (ClipRgnAllowable) DesativarRecorte();
}

void TAreaGraficaBasica::SetCaneta(const TCaneta& pCaneta) {
  TCanvas& tela = *Tela();
  tela.Brush.SetStyle(bsClear);
  tela.Pen.SetWidth(static_cast<int>(pCaneta.Espessura) + 1);
  tela.Pen.SetStyle(pCaneta.Estilo);
  tela.Pen.SetColor(pCaneta.Cor);
}

TCaneta TAreaGraficaBasica::GetCaneta() const {
  const TPen& pen = Tela()->Pen;
  TCaneta c;
  c.Espessura = static_cast<TPenWidth>(std::min(std::max(pen.Width() - 1, 0), static_cast<int>(pw5)));
  c.Estilo = pen.Style();
  c.Cor = pen.Color();
  return c;
}

int TAreaGraficaBasica::Pixel(const EOnPixel& evento, const TVetor& P, bool pAdimensional) const {
  if (!fOnGeraPonto.Assigned() || !fOnX.Assigned() || !fOnY.Assigned()) return 0;
  return evento(fOnGeraPonto(P, pAdimensional));
}

int TAreaGraficaBasica::GetX(const TVetor& P) const { return Pixel(fOnX, P, false); }
int TAreaGraficaBasica::GetY(const TVetor& P) const { return Pixel(fOnY, P, false); }
int TAreaGraficaBasica::GetXAdimensional(const TVetor& P) const { return Pixel(fOnX, P, true); }
int TAreaGraficaBasica::GetYAdimensional(const TVetor& P) const { return Pixel(fOnY, P, true); }

int TAreaGraficaBasica::DescontarDeslocamentoHorizontal(int x) const { return x - DeslocamentoHorizontal(); }

TRect TAreaGraficaBasica::GetAllowableArea() const {
  if (fOnGetAllowableArea.Assigned()) return fOnGetAllowableArea();
  return Rect(XUtil(), YUtil(), XUtil() + LarguraUtil(), YUtil() + AlturaUtil());
}

bool TAreaGraficaBasica::PontoDentroRetangulo(int x, int y, const TRect& r) {
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

bool TAreaGraficaBasica::PontoForaRetangulo(int x, int y, const TRect& r) { return !PontoDentroRetangulo(x, y, r); }

bool TAreaGraficaBasica::PontoNaArea(int x, int y) const { return PontoDentroRetangulo(x, y, GetAllowableArea()); }

void TAreaGraficaBasica::Linha(int x1, int y1, int x2, int y2) {
  Tela()->MoveTo(x1, y1);
  Tela()->LineTo(x2, y2);
}

void TAreaGraficaBasica::LinhaCaneta(int x1, int y1, int x2, int y2, const TCaneta& pCaneta) {
  SetCaneta(pCaneta);
  Linha(x1, y1, x2, y2);
}

void TAreaGraficaBasica::LinhaDados(const TVetor& P1, const TVetor& P2) { Linha(GetX(P1), GetY(P1), GetX(P2), GetY(P2)); }

void TAreaGraficaBasica::LinhaAdimensional(const TVetor& P1, const TVetor& P2) {
  Linha(GetXAdimensional(P1), GetYAdimensional(P1), GetXAdimensional(P2), GetYAdimensional(P2));
}

void TAreaGraficaBasica::LinhaAdimensionalCaneta(const TVetor& P1, const TVetor& P2, const TCaneta& pCaneta) {
  SetCaneta(pCaneta);
  LinhaAdimensional(P1, P2);
}

void TAreaGraficaBasica::RetanguloAdimensional(const TVetor& P1, const TVetor& P2, const TCaneta& pCaneta,
                                               TColor pCor) {
  SetCaneta(pCaneta);
  Tela()->Brush.SetStyle(bsSolid);
  Tela()->Brush.SetColor(pCor);
  Tela()->Rectangle(GetXAdimensional(P1), GetYAdimensional(P1), GetXAdimensional(P2), GetYAdimensional(P2));
}

void TAreaGraficaBasica::PlotarLinha(const TVetor& P1, const TVetor& P2, const TCaneta& pCaneta) {
  if (fOnPlotarLinha.Assigned() && fOnPlotarLinha(P1, P2, pCaneta)) return;
  SetCaneta(pCaneta);
  LinhaDados(P1, P2);
}

// Each row is mapped once. Without the chart type's own line drawing the pen is set once and a
// segment whose ends fall on one pixel is left out: it would draw nothing.
void TAreaGraficaBasica::PlotarPolilinha(const TMatriz& pontos, const TCaneta& pCaneta) {
  TLinhasMapeadas linhas(*this, pontos);
  PlotarPolilinha(linhas, pCaneta);
}

void TAreaGraficaBasica::PlotarPolilinha(TLinhasMapeadas& pLinhas, const TCaneta& pCaneta) {
  const TMatriz& pontos = pLinhas.Linhas();
  if (fOnPlotarLinha.Assigned()) {
    for (int i = 1; i < pontos.Length(); ++i) PlotarLinha(pontos[i], pontos[i - 1], pCaneta);
    return;
  }
  if (pontos.Length() < 2) return;
  SetCaneta(pCaneta);
  DesenharLados(pLinhas.Pixels(), nullptr);
}

// A side p[k] -> p[k - 1] leaves its end pixel out, so the vertical sides of a run of points in
// one pixel column together cover the rows from their lowest to their highest point, each end
// only if some side starts there (and goes elsewhere); every row between is crossed or started
// from. With a solid one-pixel pen those sides are drawn as that one vertical line: the same
// pixels, one canvas call per column instead of one per row (a dense series has hundreds of rows
// per column). Runs that leave the clip rectangle, and other pens, draw side by side.
void TAreaGraficaBasica::DesenharLados(const std::vector<TPoint>& p, const TRect* pArea) {
  auto dentro = [pArea](const TPoint& q) { return !pArea || PontoDentroRetangulo(q.X, q.Y, *pArea); };
  const TCanvas& tela = *Tela();
  const bool juntar = tela.Pen.Width() <= 1 && tela.Pen.Style() == psSolid;
  std::size_t i = 1;
  while (i < p.size()) {
    std::size_t fim = i - 1;  // the run of points in the column of p[i - 1]
    if (juntar && dentro(p[i - 1]))
      while (fim + 1 < p.size() && p[fim + 1].X == p[i - 1].X && dentro(p[fim + 1])) ++fim;
    if (fim > i) {
      int menor = p[i - 1].Y, maior = menor;
      bool menorCoberto = false, maiorCoberto = false;
      for (std::size_t k = i; k <= fim; ++k) {
        menor = std::min(menor, p[k].Y);
        maior = std::max(maior, p[k].Y);
      }
      for (std::size_t k = i; k <= fim; ++k) {
        if (p[k].Y == p[k - 1].Y) continue;
        menorCoberto = menorCoberto || p[k].Y == menor;
        maiorCoberto = maiorCoberto || p[k].Y == maior;
      }
      const int de = menorCoberto ? menor : menor + 1, ate = maiorCoberto ? maior : maior - 1;
      if (de <= ate) Linha(p[i - 1].X, de, p[i - 1].X, ate + 1);
      i = fim + 1;
      continue;
    }
    if (!(p[i] == p[i - 1])) {
      if (pArea) LinhaRecortada(p[i].X, p[i].Y, p[i - 1].X, p[i - 1].Y, *pArea);
      else Linha(p[i].X, p[i].Y, p[i - 1].X, p[i - 1].Y);
    }
    ++i;
  }
}

std::vector<TPoint> TAreaGraficaBasica::PixelsDosPontos(const TMatriz& pontos) const {
  std::vector<TPoint> pixels(static_cast<std::size_t>(pontos.Length()));
  if (!fOnGeraPonto.Assigned() || !fOnX.Assigned() || !fOnY.Assigned()) return pixels;
  const bool gerarProprio = fTipoGeraPontoProprio && fOnGeraPonto.target_type() == *fTipoGeraPontoProprio;
  if (gerarProprio && fPixelsDosPontos && fTipoOnXProprio && fOnX.target_type() == *fTipoOnXProprio &&
      fTipoOnYProprio && fOnY.target_type() == *fTipoOnYProprio) {
    fPixelsDosPontos(pontos, pixels);
    return pixels;
  }
  if (gerarProprio && fGerarPontoEm) {
    TVetor ponto;
    for (int i = 0; i < pontos.Length(); ++i) {
      fGerarPontoEm(pontos[i], ponto);
      pixels[static_cast<std::size_t>(i)] = {fOnX(ponto), fOnY(ponto)};
    }
    return pixels;
  }
  for (int i = 0; i < pontos.Length(); ++i) {
    const TVetor ponto = fOnGeraPonto(pontos[i], false);
    pixels[static_cast<std::size_t>(i)] = {fOnX(ponto), fOnY(ponto)};
  }
  return pixels;
}

const std::vector<TPoint>& TAreaGraficaBasica::TLinhasMapeadas::Pixels() {
  if (!fMapeadas) fPixels = fArea.PixelsDosPontos(fLinhas);
  fMapeadas = true;
  return fPixels;
}

void TAreaGraficaBasica::LinhaRecortadaArea(int x1, int y1, int x2, int y2) {
  LinhaRecortada(x1, y1, x2, y2, GetAllowableArea());
}

void TAreaGraficaBasica::PlotarLinhaDadosRecortada(const TVetor& P1, const TVetor& P2, const TRect& r) {
  LinhaRecortada(GetX(P1), GetY(P1), GetX(P2), GetY(P2), r);
}

void TAreaGraficaBasica::PlotarLinhaArea(const TVetor& P1, const TVetor& P2, const TRect& r, const TCaneta& pCaneta) {
  if (fOnPlotarLinha.Assigned() && fOnPlotarLinha(P1, P2, pCaneta)) return;
  SetCaneta(pCaneta);
  PlotarLinhaDadosRecortada(P1, P2, r);
}

void TAreaGraficaBasica::PlotarPolilinhaArea(const TMatriz& pontos, const TCaneta& pCaneta) {
  TLinhasMapeadas linhas(*this, pontos);
  PlotarPolilinhaArea(linhas, pCaneta);
}

void TAreaGraficaBasica::PlotarPolilinhaArea(TLinhasMapeadas& pLinhas, const TCaneta& pCaneta) {
  const TMatriz& pontos = pLinhas.Linhas();
  if (pontos.Length() < 2) return;
  const TRect r = GetAllowableArea();
  if (fOnPlotarLinha.Assigned()) {
    for (int i = 1; i < pontos.Length(); ++i) PlotarLinhaArea(pontos[i], pontos[i - 1], r, pCaneta);
    return;
  }
  SetCaneta(pCaneta);
  DesenharLados(pLinhas.Pixels(), &r);
}

void TAreaGraficaBasica::DesenharMarcaDados(const TVetor& P, const TMarca& pMarca) {
  DesenharMarca(*Tela(), GetX(P), GetY(P), pMarca);
}

void TAreaGraficaBasica::PlotarPonto(const TVetor& P, const TMarca& pMarca, const TCaneta& pCaneta) {
  if (fOnPlotarPonto.Assigned() && fOnPlotarPonto(P, pMarca, pCaneta)) return;
  DesenharMarcaDados(P, pMarca);
}

// Without the chart type's own point drawing each row is mapped once, and a mark on the pixel of
// the mark drawn just before is left out: it would cover that mark with the same pixels.
void TAreaGraficaBasica::PlotarPontos(const TMatriz& pontos, const TMarca& pMarca, const TCaneta& pCaneta) {
  TLinhasMapeadas linhas(*this, pontos);
  PlotarPontos(linhas, pMarca, pCaneta);
}

void TAreaGraficaBasica::PlotarPontos(TLinhasMapeadas& pLinhas, const TMarca& pMarca, const TCaneta& pCaneta) {
  const TMatriz& pontos = pLinhas.Linhas();
  if (fOnPlotarPontos && fOnPlotarPontos(pontos, pMarca, pCaneta)) return;
  if (fOnPlotarPonto.Assigned()) {
    for (const TVetor& P : pontos) PlotarPonto(P, pMarca, pCaneta);
    return;
  }
  DesenharMarcas(pLinhas.Pixels(), nullptr, pMarca);
}

namespace {

// A mark of one colour: a cross (pen only), or a solid mark whose border and inside share the
// colour. Such marks drawn with the copy pen leave the same pixels in any order.
bool MarcaDeUmaCor(const TMarca& pMarca, const TCanvas& pTela) {
  if (pTela.Pen.Mode() != pmCopy) return false;
  return pMarca.Tipo == msCruz || (pMarca.Estilo == bsSolid && pMarca.CorBorda == pMarca.CorFundo);
}

// The pixels already holding a mark, over the box of the pixels to mark; none when the box is
// too large to keep (pixels far outside the control).
class TPixelsMarcados {
 public:
  TPixelsMarcados(const std::vector<TPoint>& pPixels, const TRect* pArea) {
    bool algum = false;
    for (const TPoint& p : pPixels) {
      if (pArea && !TAreaGraficaBasica::PontoDentroRetangulo(p.X, p.Y, *pArea)) continue;
      if (!algum) fCaixa = Rect(p.X, p.Y, p.X, p.Y);
      algum = true;
      fCaixa.Left = std::min(fCaixa.Left, p.X);
      fCaixa.Top = std::min(fCaixa.Top, p.Y);
      fCaixa.Right = std::max(fCaixa.Right, p.X);
      fCaixa.Bottom = std::max(fCaixa.Bottom, p.Y);
    }
    const long long largura = static_cast<long long>(fCaixa.Right) - fCaixa.Left + 1;
    const long long altura = static_cast<long long>(fCaixa.Bottom) - fCaixa.Top + 1;
    if (algum && largura * altura <= kMaximo) fMarcados.assign(static_cast<std::size_t>(largura * altura), false);
  }
  bool Ativo() const { return !fMarcados.empty(); }
  // True the first time a pixel is given.
  bool Marcar(const TPoint& p) {
    const std::size_t i = static_cast<std::size_t>(p.Y - fCaixa.Top) * static_cast<std::size_t>(fCaixa.Right - fCaixa.Left + 1) +
                          static_cast<std::size_t>(p.X - fCaixa.Left);
    if (fMarcados[i]) return false;
    fMarcados[i] = true;
    return true;
  }

 private:
  static constexpr long long kMaximo = 16LL * 1024 * 1024;
  TRect fCaixa{};
  std::vector<bool> fMarcados;
};

}  // namespace

// A mark of one colour on a pixel that already holds one is left out (it would draw the same
// pixels again: a dense series has many rows on one pixel); other marks are left out only on the
// pixel of the mark drawn just before, which they would cover with the same pixels.
void TAreaGraficaBasica::DesenharMarcas(const std::vector<TPoint>& pPixels, const TRect* pArea, const TMarca& pMarca) {
  TPixelsMarcados marcados = MarcaDeUmaCor(pMarca, *Tela()) ? TPixelsMarcados(pPixels, pArea)
                                                            : TPixelsMarcados({}, nullptr);
  std::vector<TPoint> centros;
  for (const TPoint& p : pPixels) {
    if (pArea && !PontoDentroRetangulo(p.X, p.Y, *pArea)) continue;
    if (marcados.Ativo() ? !marcados.Marcar(p) : !centros.empty() && p == centros.back()) continue;
    centros.push_back(p);
  }
  ::DesenharMarcas(*Tela(), centros, pMarca);
}

void TAreaGraficaBasica::PlotarPontoArea(const TVetor& P, const TRect& r, const TMarca& pMarca,
                                         const TCaneta& pCaneta) {
  if (PontoDentroRetangulo(GetX(P), GetY(P), r)) PlotarPonto(P, pMarca, pCaneta);
}

void TAreaGraficaBasica::PlotarPontosArea(const TMatriz& pontos, const TMarca& pMarca, const TCaneta& pCaneta) {
  TLinhasMapeadas linhas(*this, pontos);
  PlotarPontosArea(linhas, pMarca, pCaneta);
}

void TAreaGraficaBasica::PlotarPontosArea(TLinhasMapeadas& pLinhas, const TMarca& pMarca, const TCaneta& pCaneta) {
  const TMatriz& pontos = pLinhas.Linhas();
  const TRect r = GetAllowableArea();
  if (fOnPlotarPonto.Assigned()) {
    for (const TVetor& P : pontos) PlotarPontoArea(P, r, pMarca, pCaneta);
    return;
  }
  DesenharMarcas(pLinhas.Pixels(), &r, pMarca);
}

void TAreaGraficaBasica::AtivarRecorte(const TRect& r) {
  Tela()->SetClipRect(r);
  ClipRgnAllowable = true;
}

void TAreaGraficaBasica::DesativarRecorte() {
  Tela()->RemoveClipRect();
  ClipRgnAllowable = false;
}
