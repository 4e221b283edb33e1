#pragma once
// Publishes the fifteen optimiser events of a class that holds them (TDllOpt, TOptBase) under
// their property names.

#include "framework/RttiRegistro.h"
#include "optimisers/core/clOptEventos.h"

template <class C, class P>
rtti::Classe<C, P>& PublicarEventosOtimizador(rtti::Classe<C, P>& classe) {
  ORV_EVENTOS_OTIMIZADOR(ORV_PUBLICAR_EVENTO)
  return classe;
}
