/*
 * Reads an axis's range and tick spacings into one measure, counting ticks only when they are
 * defined, and resets a view to the flat projection.
 */
#include "charts/plugin/clMedidasGrafico.h"

#include <algorithm>

#include "charts/engine/clAreaGraficaBasica.h"

TMedidaEixo MedirEixo(const TEixo& pEixo) {
  TMedidaEixo m;
  m.Minimo = GetEixoMinimo(pEixo);
  m.Amplitude = GetEixoAmplitude(pEixo);
  m.Passo = GetEscalaValor(pEixo.MarcasMaior);
  m.PassoMenor = GetEscalaValor(pEixo.MarcasMenor);
  // An empty range or a spacing that is not positive leaves the ticks undefined: none is drawn.
  if (!(m.Amplitude != 0) || !std::isfinite(m.Amplitude) || !(m.Passo > 0) || !(m.PassoMenor > 0)) return m;
  m.Marcas = TAreaGraficaBasica::GetUltimaMarcaMaior(pEixo);
  // The limit is applied while the count is still a double, so a tiny spacing cannot overflow the
  // int: a minor spacing of 25 gives 4 intervals.
  m.MarcasMenores = static_cast<int>(std::min<double>(Trunc(100 / m.PassoMenor), TAreaGraficaBasica::kMaximoMarcas));
  return m;
}

void RedefinirVistaPlana(TAreaGrafica::TViewPoint& v) {
  v.Azimute = 0;
  v.Elevacao = 0;
  v.DeltaX = std::sin(0.0);
  v.EscalaX = std::cos(v.Azimute) + v.DeltaX;
  v.DeltaY = std::sin(v.Azimute) * std::sin(v.Elevacao) + std::sin(v.Elevacao) * std::cos(v.Azimute);
  v.EscalaY = std::cos(v.Elevacao) + v.DeltaY;
}
