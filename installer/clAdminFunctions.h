#pragma once

namespace Instalador {

// True when the installer runs with the rights to install for all users: as root (effective
// user 0). ORVALIS_INSTALADOR_ADMIN = "1" or "0" decides instead, so the tests can take both
// roads without those rights and without touching the system.
bool IsAdministrador();

}  // namespace Instalador
