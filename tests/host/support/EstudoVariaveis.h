#pragma once
// A study of many design variables for the tests and benchmarks of large studies: the low-discrepancy
// example with its variables x1 .. xN (each in [0, 1] on a grid of 0.0001) summed in blocks of 50
// by formula solvers, each into an attribute of its own (the first the objective's), and a plan
// of the given number of designs.

#include <string>

#include "framework/tpSetup.h"

// The study as settings; pExemplo is the path of the low-discrepancy example it grows from.
TSetupGlobal EstudoVariaveis(const std::string& pExemplo, int pVariaveis, int pProjetos);
