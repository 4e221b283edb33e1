// The desktop program started as a user starts it, drawn off screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/TestEnvironment.h"

// Bare and with a project; the project file is left as it was.
TEST(OrvalisWorkbench, StartsAndEndsWhenAskedOnceTheWindowIsUsable) {
  testsupport::ScratchFolder dir;
  const std::string original = programa_orvalis::Ler(programa_orvalis::kExemplos + "box.orv");
  const std::string projeto = dir.Write("box.orv", original);
  for (std::vector<std::string> argumentos : {std::vector<std::string>{"--exit-when-ready"},
                                              {"--exit-when-ready", projeto}}) {
    std::string texto;
    EXPECT_EQ(programa_orvalis::Executar(argumentos, texto), 0) << texto;
  }
  EXPECT_EQ(programa_orvalis::Ler(projeto), original);
}

// A file that is not a whole project is refused with the reason on standard error, and the
// start that was asked to end once ready says so by its status; the file is left as it was.
TEST(OrvalisWorkbench, AProjectThatCannotBeOpenedIsSaidAndEndsWithStatus1) {
  testsupport::ScratchFolder dir;
  const std::string lixo = dir.Write("g.orv", "garbage\n");
  std::string texto;
  EXPECT_EQ(programa_orvalis::Executar({"--exit-when-ready", lixo}, texto), 1) << texto;
  EXPECT_NE(texto.find("Erro ao abrir o projeto"), std::string::npos) << texto;
  EXPECT_NE(texto.find("line 1: \"garbage\""), std::string::npos) << texto;
  EXPECT_EQ(programa_orvalis::Ler(lixo), "garbage\n");
}
