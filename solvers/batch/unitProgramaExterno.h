#pragma once
// What the solvers that run an external program share: where the program is found on the
// user's machine, and the value of the design that each input line hands to the program.

#include <optional>
#include <string>
#include <string_view>

#include "optimisers/core/tpOtimizacao.h"

// The program that opens files of the extension pExtensao (".m", ".wbpj") as the registry store
// records it: the default value of HKEY_CLASSES_ROOT\<extension> names a file type, and the
// default value of HKEY_CLASSES_ROOT\<file type>\shell\open\command holds the command, whose
// program path is written between its first two double quotes. Empty when any step is missing.
std::string ProgramaAssociado(std::string_view pExtensao);

// The value of the design that the input symbol pSimbolo names (ValorEntrada). Nothing for a
// symbol whose first letter is not "X", "V", "Y" or "K": it places no input. A symbol with one of
// these letters whose number names no element of the design throws std::invalid_argument, so
// that the program never runs with an input silently left out.
std::optional<double> ValorParaPrograma(const TSolucaoItem& pSolucao, std::string_view pSimbolo);

// The number a line of the program's answer holds: invariant number text, or an infinity written
// "Inf", "+Inf" or "-Inf" in any letter case. Nothing for anything else (a text, NaN, a row of
// several numbers), which must never pass for a result.
std::optional<double> LerNumeroPrograma(const std::string& pLinha);
