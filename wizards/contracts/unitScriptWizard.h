#pragma once
// The command script a wizard hands to the main interface, which runs its commands one after
// another and stops once a result holds "Cancel". A script is a TCuboStr of commands; a command
// is a TMatrizStr whose row 0 holds the verb alone and whose further rows hold one argument each
// (for "EditarPropriedade" the third argument row is the list of value lines). Numbers are
// decimal integer text. Nodes are numbered from 0 in the order the script adds them, in the new
// project that "NovoProjeto" opens empty.

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/tpMatrix.h"

// One command: the verb, then one row per argument.
TMatrizStr ComandoScript(std::string_view pVerbo, std::initializer_list<std::string_view> pArgumentos = {});

// The classic problem as the classic wizard's four tables hold it, row by row:
//   pModelo      [Processo, Otimizador, DOE] (the model table's row 0; a missing cell reads "")
//   pVariaveis   [Descricao, ValorMin, ValorMax, Resolucao] per design variable
//   pRestricoes  [Descricao, Solver, Sinal, Limite] per constraint
//   pObjetivos   [Descricao, Solver, Sinal] per objective
// turned into the script that opens a new project and draws its whole flowchart: the discipline
// with its process, optimiser and plan (nodes 0 to 3, linked in a chain), one node per variable,
// then per constraint and per objective a solver, a pass-through attribute and the constraint
// or objective node, linked in that order, and every variable linked to every solver. The model
// checks are off while it draws and switched on (and run) at the end. A tool cell left empty
// (process, optimiser, plan, a solver) names no tool: its node is left out with its properties
// and links, and the later nodes are numbered as the diagram numbers them, so every link and
// property names the node it is meant for; the model checks then say what is missing. Nothing
// else is checked here; other cells go into the script as they are.
TCuboStr GerarScriptClassico(const TVetorStr& pModelo, const TMatrizStr& pVariaveis, const TMatrizStr& pRestricoes,
                             const TMatrizStr& pObjetivos);
