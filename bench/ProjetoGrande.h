#pragma once
// A large study drawn on the flowchart for the opening benchmarks: the process, the optimiser and
// its plan, then rows of a variable, a formula solver reading it, the attribute the solver writes
// and a constraint (the first row an objective) on that attribute, each row linked left to right.
// Needs the program folder set (the flowchart and its tools load from it).

#include "framework/tpMatrix.h"

// The project text of a study of about pNos flowchart nodes (four fixed ones and rows of four;
// at least one row).
TVetorStr ProjetoGrande(int pNos);
