#pragma once
// Where a chart finds a model quantity in the rows it is given: a design becomes one row of
// numbers (SolucaoItemToVetor: the ID, the inputs, the current model's results, then the optimum
// and feasibility marks and the infeasibility level), and a chart's axis names its quantity by the
// symbol of the model parameter table (TDisciplina::GetParametrosModelo: "VariavelComum 1",
// "Objetivo 1", ...).

#include <string>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

// The column of pParametro in the rows of pDisciplina's designs: "ID", a symbol of its parameter
// table, or "Otimo" or "Viavel"; -1 for anything else (a number out of range among them). The rows
// must come from pDisciplina: another model's symbols number other columns.
int ColunaParametro(const TDisciplina& pDisciplina, const std::string& pParametro);
// The caption of a symbol of pDisciplina's parameter table ("x1" for "VariavelComum 1"); empty
// when the table has no such symbol.
std::string DescricaoParametro(const TDisciplina& pDisciplina, const std::string& pParametro);

}  // namespace hostcore
