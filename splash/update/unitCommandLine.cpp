/*
 * Reads the process's own arguments back from the kernel on each call, so a switch can be tested
 * without main passing them along.
 */
#include "splash/update/unitCommandLine.h"

#include <fstream>
#include <iterator>

std::vector<std::string> GetArgumentosPrograma() {
  // The kernel keeps the arguments of every process, each ended by a null byte.
  std::ifstream arquivo("/proc/self/cmdline", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
  std::vector<std::string> argumentos;
  std::size_t inicio = 0;
  // With app, null, -x, null, the nulls at 3 and 6 close app and -x; two nulls in a row give an
  // empty argument.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') {
      argumentos.push_back(bytes.substr(inicio, i - inicio));
      inicio = i + 1;
    }
  // Keeps a last argument that has no closing null.
  if (inicio < bytes.size()) argumentos.push_back(bytes.substr(inicio));
  return argumentos;
}

bool ExisteParametro(std::string_view pParametro, const std::vector<std::string>& pArgumentos) {
  for (const std::string& argumento : pArgumentos)
    if (argumento == pParametro) return true;
  return false;
}

bool ExisteParametro(std::string_view pParametro) { return ExisteParametro(pParametro, GetArgumentosPrograma()); }
