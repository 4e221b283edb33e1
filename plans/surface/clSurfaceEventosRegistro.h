#pragma once
// Publishes the three surface events of a class that holds them (TDllSurface, TObjetoRedeNeural)
// under their property names, which is how CopiarEventos hands them from one to the other.

#include "framework/RttiRegistro.h"

template <class C, class P>
rtti::Classe<C, P>& PublicarEventosSurface(rtti::Classe<C, P>& classe) {
  return classe.Publicar("OnPlotarBarraProgresso", &C::fOnPlotarBarraProgresso)
      .Publicar("OnPlotarAderencia", &C::fOnPlotarAderencia)
      .Publicar("OnChecaPararByUser", &C::fOnChecaPararByUser);
}
