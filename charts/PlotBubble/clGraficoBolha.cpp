#include "charts/PlotBubble/clGraficoBolha.h"

#include <cmath>

#include "charts/plugin/clGrafico2D.h"
#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/Canvas.h"

using namespace platform;

namespace PlotBubble {

TClass TGraficoBolha::ClassInfo() {
  using C = TGraficoBolha;
  static const TClassInfo info = rtti::Classe<C, TAreaGrafica>("TGraficoBolha")
                                     .Publicar("RaioMinimo", &C::RaioMinimo)
                                     .Publicar("RaioMaximo", &C::RaioMaximo)
                                     .Montar();
  return &info;
}

TGraficoBolha::TGraficoBolha(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TAreaGrafica(pParente, pLeft, pTop, pLargura, pAltura, Ganchos(this)) {
  SetBotaoEsquerdoInteracao(beiZoom);
  AreaLimitada = true;
  fOnRePosicionarItens();  // once the chart is whole (the area's constructor leaves the layout to it)
}

TAreaGrafica::TGanchos TGraficoBolha::Ganchos(TGraficoBolha* a) {
  TGanchos g = TGrafico2D::GanchosPlanares(a);
  g.fOnPlotarPonto = [a](TVetor P, TMarca marca, TCaneta) { return a->DesenharBolha(P, marca); };
  g.fOnPlotarPontoDestacado = [a] { a->PlotarPontoDestacado(); };
  return g;
}

int TGraficoBolha::TamanhoBolha(const TVetor& P) const {
  if (Eixo.Length() < 3) return RoundToInt(RaioMinimo);
  const double amplitude = GetEixoAmplitude(Eixo[2]);
  if (amplitude == 0 || !std::isfinite(amplitude)) return RoundToInt(RaioMinimo);
  const double v = GerarPonto(P, false)[2];
  return RoundToInt(RaioMinimo + (v - GetEixoMinimo(Eixo[2])) / amplitude * (RaioMaximo - RaioMinimo));
}

// The series' mark kind and size are never used; its colours and fill are.
bool TGraficoBolha::DesenharBolha(const TVetor& P, const TMarca& pMarca) {
  TMarca bolha = pMarca;
  bolha.Tipo = msCirculo;
  bolha.Tamanho = MontarEscala(TamanhoBolha(P), 0, 10, 1);
  DesenharMarcaDados(P, bolha);
  return true;
}

// The planar guide lines down and across to the frame (none along an axis end), then the bubble
// in the colours stored with the highlight.
void TGraficoBolha::PlotarPontoDestacado() {
  const TPontoDestacado& d = PontoDestacado;
  const TVetor& P = d.P;
  TCanvas& tela = *Tela();
  tela.Pen.SetWidth(1);
  tela.Pen.SetStyle(d.EstiloLinha);
  tela.Pen.SetColor(d.CorLinha);
  tela.Brush.SetStyle(bsClear);
  const TVetor V = ProjetarNoMinimo(ProjetarNoMinimo(P, 0), 1);
  if (!PontoNoLimiteEixo(P, 0)) Linha(GetX(P), GetY(P), GetX(P), GetY(V));
  if (!PontoNoLimiteEixo(P, 1)) Linha(GetX(P), GetY(P), GetX(V), GetY(P));
  DesenharBolha(P, d.Marca);
}

}  // namespace PlotBubble
