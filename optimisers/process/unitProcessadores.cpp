/*
 * Asks the platform for the processor count and maps a count to a default parallelism.
 */
#include "optimisers/process/unitProcessadores.h"

#include "platform/System.h"

int GetNumeroProcessadores() { return platform::GetProcessorCount(); }

// Tested from the largest bound down, so the first match decides: 16 fails > 20, passes > 10 and
// gives 3.
int ParalelismoPadrao(int nProcessadores) {
  if (nProcessadores > 30) return 9;
  if (nProcessadores > 20) return 6;
  if (nProcessadores > 10) return 3;
  if (nProcessadores > 6) return 2;
  return 1;
}
