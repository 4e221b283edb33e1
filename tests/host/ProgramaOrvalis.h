#pragma once
// The orvalis program started from a test, and the files it leaves.
#include <memory>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/support/TestEnvironment.h"

namespace programa_orvalis {

inline const std::string kExemplos = std::string(ORV_SOURCE_DIR) + "/examples/";

// Starts orvalis with the arguments (the program of pPasta, by default the build's); its standard
// output and error go to the pipe.
inline std::unique_ptr<platform::Process> Iniciar(std::vector<std::string> argumentos, platform::Pipe& saida,
                                                  const std::string& pPasta = testsupport::DistFolder()) {
  platform::ProcessOptions opcoes;
  opcoes.argv = {pPasta + "orvalis"};
  opcoes.argv.insert(opcoes.argv.end(), argumentos.begin(), argumentos.end());
  opcoes.stdoutFd = saida.WriteFd();
  opcoes.stderrFd = saida.WriteFd();
  return platform::Process::Start(opcoes);
}

// Runs orvalis to its end; returns its exit status and adds what it printed to texto.
inline int Executar(std::vector<std::string> argumentos, std::string& texto,
                    const std::string& pPasta = testsupport::DistFolder()) {
  platform::Pipe saida;
  auto processo = Iniciar(std::move(argumentos), saida, pPasta);
  if (!processo) return -1;
  while (!processo->Wait(50)) texto += saida.ReadAvailable();
  texto += saida.ReadAvailable();
  return processo->ExitCode();
}

inline std::string Ler(const std::string& arquivo) {
  std::string conteudo;
  platform::ReadFile(arquivo, conteudo);
  return conteudo;
}

inline int Contar(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

}  // namespace programa_orvalis
