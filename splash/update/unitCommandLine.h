#pragma once
// The program's command-line switches.

#include <string>
#include <string_view>
#include <vector>

// The arguments the program was started with; argument 0 is the executable's path.
std::vector<std::string> GetArgumentosPrograma();
// True when one of the arguments (0 to the last) equals the text exactly, letter case included:
// "-noupdate" is not "-NoUpdate".
bool ExisteParametro(std::string_view pParametro);
bool ExisteParametro(std::string_view pParametro, const std::vector<std::string>& pArgumentos);
