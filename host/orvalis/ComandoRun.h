#pragma once
#include "host/orvalis/Argumentos.h"

namespace orvalis {

// Exit codes of `orvalis run`.
enum TSaida : int { kConcluido = 0, kFalhou = 1, kUsoErrado = 2, kInterrompido = 3 };

// Runs a study headless: prints progress and the log, writes the result tables, and saves the
// run's state after every iteration so that a stopped run can be resumed.
int ComandoRun(const TArgumentosRun& argumentos);

}  // namespace orvalis
