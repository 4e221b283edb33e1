// TAreaGrafica: its published events and properties, so a chart plug-in hands its handlers on
// with CopiarEventos and settings reach the properties by name. The read-only measures of the
// inner area are not published: nothing can write them.
#include "charts/engine/clAreaGrafica.h"
#include "framework/RttiRegistro.h"

TClass TAreaGrafica::ClassInfo() {
  using C = TAreaGrafica;
  static const TClassInfo info = [] {
    auto classe = rtti::Classe<C, TControleBase>("TAreaGrafica");
    ORV_EVENTOS_AREA_GRAFICA(ORV_PUBLICAR_EVENTO)
    classe.Publicar("Plotar", &C::Plotar, &C::SetPlotar)
        .Publicar("AllowRegressao", &C::AllowRegressao, &C::SetAllowRegressao)
        .Publicar("BotaoEsquerdoInteracao", &C::BotaoEsquerdoInteracao, &C::SetBotaoEsquerdoInteracao)
        .Publicar("DestacarDadosMouse", &C::DestacarDadosMouse, &C::SetDestacarDadosMouse);
    return classe.Montar();
  }();
  return &info;
}
