// TAreaGrafica: the mouse. A left drag draws a rubber band for a zoom (cursor confined to the
// control while it lasts) or turns a three-dimensional view; the right button goes to the chart
// host; a move without a button highlights the data point, extra point or bar under the mouse and
// describes it in the hint.
#include <cmath>
#include <numbers>

#include "charts/engine/clAreaGrafica.h"
#include "framework/clRegional.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

constexpr TColor kCinzaGuia = 0x787878;
constexpr double kRaioDestaque = 3;  // pixels from a point's centre that count as over it

}  // namespace

void TAreaGrafica::AreaMouseDown(platform::TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!Ativado() || Travado()) return;
  if (Button == mbRight) {
    if (fOnMouseDownDireito) fOnMouseDownDireito(Shift, X, Y);
    return;
  }
  if (Button != mbLeft) return;
  switch (fBotaoEsquerdoInteracao) {
    case beiNone:
      break;
    case beiZoom:
      MouseClick.Xoriginal = MouseClick.Xtemp = X;
      MouseClick.Yoriginal = MouseClick.Ytemp = Y;
      DesenhandoZoom = true;
      PrenderCursor();
      break;
    case beiRotation:
      MouseClick.Xoriginal = X;
      MouseClick.Yoriginal = Y;
      MouseClick.Azimute = Config.ViewPoint.Azimute;
      MouseClick.Elevacao = Config.ViewPoint.Elevacao;
      break;
  }
}

void TAreaGrafica::AreaMouseMove(platform::TObject*, TShiftState Shift, int X, int Y) {
  if (!Ativado() || Travado()) return;
  if (Shift & ssLeft) MouseArrastando(X, Y);
  else MouseSobreDados(X, Y);
}

// Also while inactive or locked: a zoom drag that began must end, and the cursor be freed.
void TAreaGrafica::AreaMouseUp(platform::TObject*, TMouseButton, TShiftState, int, int) {
  if (!DesenhandoZoom) return;
  RetanguloZoom(MouseClick.Xtemp, MouseClick.Ytemp);  // drawn again, so erased
  LiberarCursor();
  DesenhandoZoom = false;
  const int Xi = std::min(MouseClick.Xoriginal, MouseClick.Xtemp),
            Xf = std::max(MouseClick.Xoriginal, MouseClick.Xtemp);
  const int Yi = std::min(MouseClick.Yoriginal, MouseClick.Ytemp),
            Yf = std::max(MouseClick.Yoriginal, MouseClick.Ytemp);
  if (fOnZoomSelecionado) fOnZoomSelecionado(Xi, Yi, Xf, Yf);
  else ZoomSelecionado(Xi, Yi, Xf, Yf);
}

void TAreaGrafica::MouseArrastando(int X, int Y) {
  if (fBotaoEsquerdoInteracao == beiZoom && DesenhandoZoom) DesenharRetanguloZoom(X, Y);
  else if (fBotaoEsquerdoInteracao == beiRotation) Rotacionar(X, Y);
}

// The band is drawn with the not-xor pen straight on the control's image, outside the paint: a
// second drawing of the same rectangle restores the pixels under it.
void TAreaGrafica::RetanguloZoom(int X, int Y) {
  TCanvas& tela = *Tela();
  tela.Pen.SetColor(0);
  tela.Pen.SetWidth(1);
  tela.Pen.SetStyle(psDot);
  tela.Pen.SetMode(pmNotXor);
  tela.Brush.SetStyle(bsClear);
  tela.Rectangle(MouseClick.Xoriginal, MouseClick.Yoriginal, X, Y);
  tela.Pen.SetMode(pmCopy);
}

void TAreaGrafica::DesenharRetanguloZoom(int X, int Y) {
  RetanguloZoom(MouseClick.Xtemp, MouseClick.Ytemp);
  MouseClick.Xtemp = X;
  MouseClick.Ytemp = Y;
  RetanguloZoom(X, Y);
}

void TAreaGrafica::Rotacionar(int X, int Y) {
  if (Largura() <= 0 || Altura() <= 0) return;
  Config.ViewPoint.Azimute = MouseClick.Azimute + (X - MouseClick.Xoriginal) * 2 * std::numbers::pi / Largura();
  Config.ViewPoint.Elevacao = MouseClick.Elevacao + (Y - MouseClick.Yoriginal) * 2 * std::numbers::pi / Altura();
  GraficoRotacionado = true;
  Desenhar();
}

void TAreaGrafica::PrenderCursor() {
  const TPoint a = imgMoldura->ClientToScreen(TPoint{XUtil(), YUtil()});
  const TRect r = Rect(a.X, a.Y, a.X + LarguraUtil(), a.Y + AlturaUtil());
  ClipCursor(&r);
}

void TAreaGrafica::LiberarCursor() { ClipCursor(nullptr); }

void TAreaGrafica::MouseSobreDados(int X, int Y) {
  if (!Ativado() || Travado() || !fDestacarDadosMouse) return;
  if (PontoDestacado.Destacado && !PontoSobMouse(X, Y, PontoDestacado.P)) LimparDestaque();
  if (PontoDestacado.Destacado) return;
  ConcluirDadosPlotados();
  bool achou = false;
  for (int i = 0; i < Serie.Length() && !achou; ++i) {
    const TSerie& serie = Serie[i];
    if (!serie.DestacarPontos || !serie.Plotar || serie.Ocultado) continue;
    for (int j = 0; j < serie.DadosPlotados.Length(); ++j)
      if (PontoSobMouse(X, Y, serie.DadosPlotados[j])) {
        DestacarPonto(serie.DadosPlotados[j], serie.Marca, serie.Linha.Traco,
                      "Serie: " + IntToTexto(i) + " Ponto: " + IntToTexto(j));
        achou = true;
        break;
      }
  }
  for (int i = 0; i < Conteudo[0].Pontos.Length(); ++i) {
    const TSerie& pontos = Conteudo[0].Pontos[i];
    if (!pontos.DestacarPontos || !pontos.Plotar || pontos.DadosPlotados.Empty()) continue;
    if (PontoSobMouse(X, Y, pontos.DadosPlotados[0])) {
      DestacarPonto(pontos.DadosPlotados[0], pontos.Marca, pontos.Linha.Traco, "Ponto: " + IntToTexto(i + 1));
      break;
    }
  }
  if (!Conteudo[0].FormatacaoBarras.DestacarPontos || Barra.Empty()) return;
  for (int i = 0; i < Barra.Length() && i < BarrasPosition.Length(); ++i) {
    if (Barra[i].Ocultado) continue;
    for (int k = 0; k < BarrasPosition[i].Length() && k < Barra[i].Valores.Length(); ++k) {
      const TBarraPosition& p = BarrasPosition[i][k];
      if (DescontarDeslocamentoHorizontal(p.Xi) <= X && X <= DescontarDeslocamentoHorizontal(p.Xf) && p.Yi <= Y &&
          Y <= p.Yf) {
        PontoDestacado.Destacado = true;
        PontoDestacado.P = TVetor{static_cast<double>(i), static_cast<double>(k)};
        if (fOnPlotarPontoDestacado) fOnPlotarPontoDestacado();
      }
    }
  }
}

bool TAreaGrafica::PontoSobMouse(int X, int Y, const TVetor& P) const {
  if (fOnVerificarPonto) return fOnVerificarPonto(X, Y, P);
  // In double: a point far off the axes maps to the pixel limits of int, whose distance to the
  // mouse does not fit in an int.
  return std::hypot(double(X) - GetX(P), double(Y) - GetY(P)) < kRaioDestaque;
}

void TAreaGrafica::DestacarPonto(const TVetor& P, const TMarca& pMarca, const TCaneta& pCaneta,
                                 const std::string& pDescricao) {
  PontoDestacado.Marca = pMarca;
  PontoDestacado.Caneta = pCaneta;
  PontoDestacado.P = P.Clone();
  PontoDestacado.Descricao = pDescricao;
  PontoDestacado.Destacado = true;
  AtualizarHintDestaque();
  if (fOnPlotarPontoDestacado) fOnPlotarPontoDestacado();
}

void TAreaGrafica::AtualizarHintDestaque() {
  const TVetor ponto = GerarPonto(PontoDestacado.P, false);
  std::string texto = PontoDestacado.Descricao + "\r\n(";
  for (int n = 0; n < ponto.Length(); ++n) texto += (n > 0 ? "; " : "") + TextoNumero(ponto[n], 3);
  imgMoldura->SetShowHint(true);
  imgMoldura->SetHint(texto + ")");
}

void TAreaGrafica::LimparDestaque() {
  PontoDestacado.P = {};
  PontoDestacado.CorLinha = kCinzaGuia;
  PontoDestacado.EstiloLinha = psDot;
  PontoDestacado.Destacado = false;
  if (imgMoldura) imgMoldura->SetShowHint(false);
  PlotaGrafico();
}
