#pragma once
// The ranges of the optimisers' and plans' numeric settings: a probability lies in [0, 1], a count
// of generations, points or cycles is at least 1, and some methods need more (two parents for a
// crossover, four individuals for the non-dominated sorting optimiser's tournaments, two points in
// a complex). A value outside its range would make the run loop without end, draw from an empty
// pool, or silently do something else than asked, so the study check refuses it. The optimisation
// procedure's count of simultaneous processes has a ceiling too.

#include <optional>
#include <string>
#include <string_view>

namespace hostcore {

// The problem with value pValor of setting pAjuste of a tool pFerramenta (an optimiser, a plan or
// a procedure), as the study check words it in language pIdioma (1 Portuguese, 2 French, 3
// English: "a probability must be in [0, 1], not 100000"); nothing when the value is in range or
// the setting has no range.
std::optional<std::string> ForaDoLimite(std::string_view pFerramenta, std::string_view pAjuste, double pValor, int pIdioma);

}  // namespace hostcore
