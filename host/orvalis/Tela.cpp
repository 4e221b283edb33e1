/*
 * Judges by environment variables alone, without trying to connect; one that is set but empty
 * counts as unset.
 */
#include "host/orvalis/Tela.h"

#include <cstdlib>

namespace orvalis {

namespace {

bool Definida(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor && *valor;
}

}  // namespace

bool ExisteTela() { return Definida("DISPLAY") || Definida("WAYLAND_DISPLAY") || Definida("QT_QPA_PLATFORM"); }

}  // namespace orvalis
