#pragma once
// A program started as its own process and measured to its end: the time from start to end and
// its peak memory (the largest resident set the system saw). Its output is thrown away; the
// environment is the caller's.

#include <string>
#include <vector>

namespace orvbench {

struct TMedida {
  double segundos = 0;
  double processador = 0;  // user and system time, seconds: steadier than the wall time on a loaded machine
  double picoMB = 0;
  int status = -1;  // the exit status; -1 when it could not start or a signal ended it
};

// argumentos[0] is the program's path.
TMedida Medir(const std::vector<std::string>& argumentos);

}  // namespace orvbench
