// The orvalis program's command line: usage mistakes and studies that cannot run end with a
// clear message and a non-zero status.
#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/support/TestEnvironment.h"

namespace {

struct Resultado {
  int status;
  std::string saida, erro;
};

Resultado Orvalis(std::vector<std::string> argumentos) {
  platform::Pipe saida, erro;
  platform::ProcessOptions opcoes;
  opcoes.argv = {testsupport::DistFolder() + "orvalis"};
  opcoes.argv.insert(opcoes.argv.end(), argumentos.begin(), argumentos.end());
  opcoes.stdoutFd = saida.WriteFd();
  opcoes.stderrFd = erro.WriteFd();
  auto processo = platform::Process::Start(opcoes);
  EXPECT_TRUE(processo);
  if (!processo) return {-1, "", ""};
  processo->Wait(60000);
  return {processo->ExitCode(), saida.ReadAvailable(), erro.ReadAvailable()};
}

}  // namespace

TEST(OrvalisCli, UsageMistakesAreExplained) {
  struct Caso { std::vector<std::string> argumentos; int status; const char* mensagem; };
  const Caso casos[] = {
      {{}, 2, "usage: orvalis run STUDY"},
      {{"fly"}, 2, "unknown command"},
      {{"run"}, 2, "no study given"},
      {{"run", "a.study", "--seed", "x"}, 2, "--seed takes a whole number"},
      {{"run", "a.study", "--out"}, 2, "--out needs a value"},
      {{"run", "a.study", "--out", ""}, 2, "--out needs a folder"},
      {{"run", "/no/such.study"}, 1, "cannot read the study file /no/such.study"},
  };
  for (const Caso& c : casos) {
    Resultado r = Orvalis(c.argumentos);
    EXPECT_EQ(r.status, c.status) << r.erro;
    EXPECT_NE(r.erro.find(c.mensagem), std::string::npos) << r.erro;
  }
  Resultado ajuda = Orvalis({"--help"});
  EXPECT_EQ(ajuda.status, 0);
  EXPECT_NE(ajuda.saida.find("--resume"), std::string::npos);
}

TEST(OrvalisCli, AStudyWithoutAProcedureIsRefused) {
  testsupport::ScratchFolder dir;
  std::string estudo = dir.Write("vazio.study", "1\nVariavelComum\n0\n");
  Resultado r = Orvalis({"run", estudo});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.erro.find("no procedure"), std::string::npos) << r.erro;
}
