// orvalis: the workbench's host program. `orvalis run STUDY` runs a study without a screen.
#include <cstdio>
#include <string>
#include <vector>

#include "host/orvalis/ComandoRun.h"

int main(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  if (argumentos.empty() || argumentos[0] == "--help" || argumentos[0] == "-h") {
    std::fputs(orvalis::kUso, argumentos.empty() ? stderr : stdout);
    return argumentos.empty() ? orvalis::kUsoErrado : orvalis::kConcluido;
  }
  if (argumentos[0] == "--version") {
    std::printf("orvalis %s\n", ORV_VERSAO);
    return orvalis::kConcluido;
  }
  if (argumentos[0] != "run") {
    std::fprintf(stderr, "orvalis: unknown command \"%s\"\n%s", argumentos[0].c_str(), orvalis::kUso);
    return orvalis::kUsoErrado;
  }
  if (argumentos.size() >= 2 && (argumentos[1] == "--help" || argumentos[1] == "-h")) {
    std::fputs(orvalis::kUso, stdout);
    return orvalis::kConcluido;
  }
  std::string erro;
  auto run = orvalis::LerArgumentosRun({argumentos.begin() + 1, argumentos.end()}, erro);
  if (!run) {
    std::fprintf(stderr, "orvalis: %s\n%s", erro.c_str(), orvalis::kUso);
    return orvalis::kUsoErrado;
  }
  return orvalis::ComandoRun(*run);
}
