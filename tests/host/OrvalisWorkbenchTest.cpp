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
