#include "plans/surface/clDllSurface.h"

#include "plans/surface/clSurfaceEventosRegistro.h"

void TDllSurface::AdicionarPar(const TSolucaoItem&) { Abstrata(*this, "AdicionarPar"); }
void TDllSurface::LimparPontos() { Abstrata(*this, "LimparPontos"); }
void TDllSurface::AdicionarLimitesExtremos(const TVetor&, const TVetor&) { Abstrata(*this, "AdicionarLimitesExtremos"); }
void TDllSurface::AdicionarPonto(const TSolucaoItem&) { Abstrata(*this, "AdicionarPonto"); }
void TDllSurface::Treinar(int, double, bool) { Abstrata(*this, "Treinar"); }
void TDllSurface::Analisar() { Abstrata(*this, "Analisar"); }
double TDllSurface::GetResultado(int) { Abstrata(*this, "GetResultado"); }

TClass TDllSurface::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TDllSurface, TClasseBaseDLL> classe("TDllSurface");
    return PublicarEventosSurface(classe).Montar();
  }();
  return &info;
}
