#pragma once
// Shared by the source files of TControleBase and the classes built on it.

#include <utility>

// Calls the event's handler when one is assigned.
template <class Evento, class... Args>
void Disparar(const Evento& evento, Args&&... args) {
  if (evento) evento(std::forward<Args>(args)...);
}
