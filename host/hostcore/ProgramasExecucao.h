#pragma once
// The programs that a run evaluating designs in the host's own process has started: its solvers'
// programs and servers (a batch program, Octave, the office), which are this process's children
// that were not there when the run began; and a server that a call is waiting on (the office the
// program keeps from an earlier use, platform/ServerCalls.h). A stop cannot reach a solver that
// waits on one of them (a program that never answers, an office that was stopped): ending those
// programs makes the wait come back, so the run can stop.
//
// Only this process's own children are ended, with the process group each one leads (a group
// this process made when it started it, holding what that program started); nothing else is
// signalled.

#include <atomic>
#include <set>

namespace hostcore {

class TProgramasExecucao {
 public:
  // Notes this process's children now: those are not the run's, unless a call waits on one.
  TProgramasExecucao();

  // Ends (SIGKILL) every child of this process started since, and every child a server call is
  // waiting on, with its group when it leads one. May be called from another thread. Returns how
  // many children it ended.
  int Encerrar();
  // Ends (SIGKILL) every child of this process that a server call is waiting on now, with its
  // group when it leads one: a stop asked while a run is being set up (its solvers opening what
  // they use, before the run has programs of its own). Returns how many children it ended.
  static int EncerrarAguardados();
  // Whether Encerrar ended any program; true before the first of them can be seen to end.
  bool Encerrados() const { return encerrados_.load(); }

 private:
  std::set<long> anteriores_;
  std::atomic<bool> encerrados_{false};
};

}  // namespace hostcore
