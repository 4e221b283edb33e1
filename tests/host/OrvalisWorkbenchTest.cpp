// The desktop program started as a user starts it, drawn off screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/ProgramaOrvalis.h"

TEST(OrvalisWorkbench, StartsAndEndsWhenAskedOnceTheWindowIsUsable) {
  std::string texto;
  EXPECT_EQ(programa_orvalis::Executar({"--exit-when-ready"}, texto), 0) << texto;
}
