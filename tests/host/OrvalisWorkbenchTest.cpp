// The desktop program started as a user starts it, drawn off screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/Paths.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/TestEnvironment.h"

TEST(OrvalisWorkbench, StartsAndEndsWhenAskedOnceTheWindowIsUsable) {
  std::string texto;
  const int status = programa_orvalis::Executar({"--exit-when-ready"}, texto);
  if (!platform::FileExists(testsupport::DistFolder() + "Objetos/MainDesk.dll")) {
    // An installation without its content says so and ends at once.
    EXPECT_EQ(status, 1) << texto;
    EXPECT_NE(texto.find("the workbench cannot start: Objetos\\MainDesk.dll"), std::string::npos) << texto;
    return;
  }
  EXPECT_EQ(status, 0) << texto;
}
