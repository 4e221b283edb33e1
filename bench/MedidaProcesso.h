#pragma once
// A program started as its own process and measured to its end: the time from start to end and
// its peak memory (the largest resident set the system saw). Its output is thrown away; the
// environment is the caller's.
//
// The kernel's peak of a child counts the memory of the process it was started from: posix_spawn
// starts it inside the caller's memory, whose peak so far becomes the child's first figure. A
// benchmark that built a large study before the run would read its own peak as the run's. Medir
// therefore resets the caller's peak to its present resident set just before the start, so the
// figure is the child's own peak, or the caller's resident set at the start when that is larger;
// `chamadorMB` keeps the latter so that a report can show the floor under its figures.

#include <string>
#include <vector>

namespace orvbench {

struct TMedida {
  double segundos = 0;
  double processador = 0;  // user and system time, seconds: steadier than the wall time on a loaded machine
  double sistema = 0;      // of which system time (the kernel's work for it: reading and writing files, memory)
  double picoMB = 0;
  double chamadorMB = 0;  // the caller's resident set at the start (its peak, where that could not be reset)
  int status = -1;  // the exit status; -1 when it could not start or a signal ended it
};

// argumentos[0] is the program's path.
TMedida Medir(const std::vector<std::string>& argumentos);

// The instructions the program executes from start to end, counted by valgrind's callgrind (the
// same count whatever the machine's load); -1 when valgrind is not installed or the run failed.
// A run takes some thirty times longer than alone.
double Instrucoes(const std::vector<std::string>& argumentos);

}  // namespace orvbench
