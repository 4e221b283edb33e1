#pragma once
// The worker process of one analysis slot: `orvalis` started by the host with an internal
// argument. It loads the study's solvers once, gives each its slot number, then evaluates the
// designs the host sends, one at a time, and answers each with its attributes. It ends when the
// host closes its end of the socket, and with the host (the parent-death signal the host's
// process start sets).

namespace hostcore {

// The argument that starts the program as an analysis slot.
inline constexpr const char* kArgumentoSlot = "--analysis-slot";

// Serves the host over pFd (the socket, the slot's standard input) until the host closes it;
// the program's exit code.
int ExecutarTrabalhadorSlot(int pFd);

}  // namespace hostcore
