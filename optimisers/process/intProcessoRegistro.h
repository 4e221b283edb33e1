#pragma once
// Publishes the process events of a class that holds them (the process plug-ins and their
// engines) under their property names.

#include <string_view>

#include "framework/RttiRegistro.h"
#include "optimisers/process/intProcesso.h"

// Publishes the process events of class C under their property names; the run of one
// discipline carries every event but OnAtualizaConsumoMemoria (pConsumoMemoria false).
template <class C, class P>
rtti::Classe<C, P>& PublicarEventosProcesso(rtti::Classe<C, P>& classe, bool pConsumoMemoria = true) {
#define ORV_PUBLICAR_EVENTO_PROCESSO(Tipo, Nome) \
  if (pConsumoMemoria || std::string_view(#Nome) != "OnAtualizaConsumoMemoria") ORV_PUBLICAR_EVENTO(Tipo, Nome)
  ORV_EVENTOS_PROCESSO(ORV_PUBLICAR_EVENTO_PROCESSO)
#undef ORV_PUBLICAR_EVENTO_PROCESSO
  return classe;
}
