#pragma once
// Box's study as a workbench project: drawn on a fresh flowchart (DesenhoBox.h), then taken as
// the flowchart's project text.

#include "examples/DesenhoBox.h"
#include "framework/tpMatrix.h"

// The project text: the flowchart blocks alone, as a project without results is saved. Needs the
// program folder set (the flowchart and its tools are loaded from it). The optimiser node is
// pOtimizador.
TVetorStr ProjetoBox(const TOtimizadorBox& pOtimizador = SeekThetaBox());
