#pragma once
// clMemory: the process counters that the memory panel shows, read from /proc. Plain routines,
// no state. A counter that cannot be read is reported as such (-1 or a negative size), never
// thrown: the panels show "?" for it.

#include <string>

namespace StatusDock {

// Threads of this process (entries of /proc/self/task); -1 when they cannot be listed.
int GetNumeroThreads();
// Open file descriptors of this process (entries of /proc/self/fd); -1 when they cannot be listed.
int GetNumeroHandles();
// Windows alive in the process (the platform layer's count): the stand-in of the GUI objects.
int GetNumeroGDIHandles();
// The resident size of this process in bytes; -1 when it cannot be read.
double GetMemoriaUsada();
// A size in bytes as text: steps of 1000 while above 1000, at most three ("1.02 kbytes",
// "123.46 mbytes", "5000.00 gbytes"); "?" for a negative size.
std::string TextoMemoria(double pBytes);
// The resident size as text.
std::string GetMemoriaUsadaTexto();

}  // namespace StatusDock
