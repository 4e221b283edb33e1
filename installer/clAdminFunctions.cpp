/*
 * Answers whether an installation for all users is allowed; an override other than "1" or "0" is
 * ignored.
 */
#include "installer/clAdminFunctions.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Instalador {

bool IsAdministrador() {
  if (const char* forcado = std::getenv("ORVALIS_INSTALADOR_ADMIN")) {
    if (std::string(forcado) == "1") return true;
    if (std::string(forcado) == "0") return false;
  }
  return ::geteuid() == 0;
}

}  // namespace Instalador
