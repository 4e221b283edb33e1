#pragma once
// An event type that only the two libraries of this folder describe, each through its own function.

#include "framework/Evento.h"
#include "framework/RttiRegistro.h"

namespace tipoevento {
struct TMarca {};
using TEventoDasBibliotecas = TEvento<void(TMarca)>;
}  // namespace tipoevento

// The description of the event type as the library that exports the function sees it.
extern "C" const rtti::TTypeInfo* TipoEventoQueFica();
extern "C" const rtti::TTypeInfo* TipoEventoDescarregado();
