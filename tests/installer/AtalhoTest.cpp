// Desktop entries for folders whose names carry the characters an Exec line treats specially:
// the entry stays valid and names the program exactly.
#include <gtest/gtest.h>

#include <string>

#include "installer/clCreateShortcut.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/installer/CasaTemporaria.h"

namespace {

TEST(AtalhoTest, QuotesTheProgramOfAnyFolder) {
  ASSERT_FALSE(platform::FindProgram("desktop-file-validate").empty()) << "scripts/deps.sh";
  testinstalador::CasaTemporaria casa;
  const std::string pasta = casa.Raiz() + "Meus \"programas\" $HOME `x` 100% \\ok/";
  ASSERT_TRUE(Instalador::SalvarAtalho(casa.Raiz() + "atalhos", pasta + "orvalis", "Orvalis"));
  const std::string atalho = casa.Raiz() + "atalhos/orvalis.desktop";

  auto validador = platform::Process::Start({{"desktop-file-validate", atalho}, "", -1, -1, -1, 0, {}});
  ASSERT_TRUE(validador);
  ASSERT_TRUE(validador->Wait(20000));
  EXPECT_EQ(validador->ExitCode(), 0);
  std::string texto;
  ASSERT_TRUE(platform::ReadFile(atalho, texto));
  const std::string aspas = "\\\\\"";  // a quote escaped inside the quoted argument, then as a value
  EXPECT_NE(texto.find("Exec=\"" + casa.Raiz() + "Meus " + aspas + "programas" + aspas +
                       " \\\\$HOME \\\\`x\\\\` 100%% \\\\\\\\ok/orvalis\" %f\n"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("Path=" + casa.Raiz() + "Meus \"programas\" $HOME `x` 100% \\\\ok/\n"),
            std::string::npos)
      << texto;
}

}  // namespace
