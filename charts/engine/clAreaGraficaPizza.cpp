// TAreaGrafica: the pie. Slices run counter-clockwise from the start angle in the parts' order,
// each filled in its part's colour, with its share in percent outside the circle.
#include <cmath>
#include <numbers>

#include "charts/engine/clAreaGrafica.h"
#include "framework/Random.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"

using namespace platform;

namespace {

// A pie can only be drawn from finite shares of a positive sum: a negative, infinite or NaN
// value, or a sum of 0 or less, would give slices of no meaning (or divide by zero).
bool PartesDesenhaveis(const TVetorParte& pPartes, double& pSoma) {
  pSoma = 0;
  for (const TParte& parte : pPartes) {
    if (!std::isfinite(parte.Valor) || parte.Valor < 0) return false;
    pSoma += parte.Valor;
  }
  return std::isfinite(pSoma) && pSoma > 0;
}

}  // namespace

void TAreaGrafica::DesenharPizza() {
  double s = 0;
  if (!PartesDesenhaveis(Parte, s)) return;
  const TMargens& m = Config.Margens;
  const int r = RoundToInt(0.325 * std::min(m.AreaUtilX, m.AreaUtilY));
  const int cx = RoundToInt(m.Esquerda + m.AreaUtilX / 2.0);
  const int cy = RoundToInt(Altura() - m.Fundo - m.AreaUtilY / 2.0);
  TFormatacaoPartes& f = Conteudo[0].FormatacaoPartes;
  if (f.AnguloInicial == -1 && f.AnguloInicialRandom) {
    Randomize();
    f.AnguloInicial = Random() * 2 * std::numbers::pi;
  }
  auto px = [cx](double raio, double angulo) { return RoundToInt(cx + raio * std::cos(angulo)); };
  auto py = [cy](double raio, double angulo) { return RoundToInt(cy - raio * std::sin(angulo)); };

  TCanvas& tela = *Tela();
  // The outline is black, as the slices are bounded by it.
  tela.Pen.SetColor(0);
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetMode(pmCopy);
  double a = f.AnguloInicial;
  tela.Brush.SetStyle(bsClear);
  tela.Ellipse(cx - (r - 1), cy - (r - 1), cx + r, cy + r);
  Linha(cx, cy, px(r, a), py(r, a));
  for (const TParte& parte : Parte) {
    const double inicio = a;
    const double meio = a + std::numbers::pi * parte.Valor / s;
    const double fim = meio + std::numbers::pi * parte.Valor / s;
    if (parte.Valor / s > 0.01) {
      tela.Brush.SetStyle(bsSolid);
      tela.Brush.SetColor(parte.Cor);
      tela.Pie(cx - r, cy - r, cx + r + 1, cy + r + 1, px(r, inicio), py(r, inicio), px(r, fim), py(r, fim));
    }
    if (f.PlotaValores) {
      const std::string texto = IntToTexto(RoundToInt(100 * parte.Valor / s)) + "%";
      SetFonte(f.FonteValores);
      TextoRadial(cx, cy, px(1.25 * r, meio), py(1.25 * r, meio), texto, f.FonteValores);
      if (f.PlotaLinhaChamada) Linha(px(r, meio), py(r, meio), px(1.2 * r, meio), py(1.2 * r, meio));
    }
    Linha(cx, cy, px(r, fim), py(r, fim));
    a = fim;
  }
}
