#pragma once
// The study's variables alone, for a check that needs no more of the study than them.

#include "framework/tpSetup.h"

// Copies of the items of the group "Variavel", in their order: what TDisciplina::AdicionarDisciplina
// puts in Variaveis.
TSetupGlobal VariaveisDoEstudo(const TSetupGlobal& pDados);
