// Which folders the installer may empty: an installation or an empty folder, never the root,
// the home folder, a folder above it, or a folder holding anything else.
#include <gtest/gtest.h>

#include <string>

#include "installer/clUninstall.h"
#include "platform/Paths.h"
#include "tests/installer/CasaTemporaria.h"

namespace {

using Instalador::TEstadoPasta;

TEST(PastaTest, TellsWhatAFolderIs) {
  testinstalador::CasaTemporaria casa;
  // Lies beside the home folder rather than in it, so the cases for the home folder and for its
  // parent stay separate from these.
  const std::string base = casa.Raiz() + "pastas/";
  platform::ForceDirectories(base + "vazia");
  platform::ForceDirectories(base + "alheia");
  platform::WriteFileAtomic(base + "alheia/tese.doc", "meu trabalho");
  platform::ForceDirectories(base + "instalacao");
  platform::WriteFileAtomic(base + "instalacao/orvalis", "programa");
  // The program together with this list is what marks an installation. The user's notas.txt beside
  // them does not change the verdict, while so-programa, which lacks the list, is refused.
  platform::WriteFileAtomic(base + "instalacao/Instalador.lst", "orvalis\n");
  platform::WriteFileAtomic(base + "instalacao/notas.txt", "do usuário");
  platform::ForceDirectories(base + "so-programa");
  platform::WriteFileAtomic(base + "so-programa/orvalis", "programa");

  // The path is judged as well as the content: a relative path is refused, and so is one with
  // "..", although its folders exist. A target with several missing levels counts as Inexistente,
  // and the last case has no final slash, so both spellings must work.
  const struct {
    std::string pasta;
    TEstadoPasta estado;
  } casos[] = {
      {"/", TEstadoPasta::Recusada},
      {casa.Casa(), TEstadoPasta::Recusada},
      {casa.Raiz(), TEstadoPasta::Recusada},  // holds the home folder
      {"relativa/Orvalis/", TEstadoPasta::Recusada},
      {base + "instalacao/../alheia/", TEstadoPasta::Recusada},
      {base + "nova/Orvalis/v2023r1/", TEstadoPasta::Inexistente},
      {base + "vazia/", TEstadoPasta::Vazia},
      {base + "alheia/", TEstadoPasta::Recusada},
      {base + "so-programa/", TEstadoPasta::Recusada},
      {base + "instalacao", TEstadoPasta::Instalacao},
  };
  for (const auto& caso : casos) {
    // Names the folder in a failure message, as all cases share one EXPECT.
    SCOPED_TRACE(caso.pasta);
    EXPECT_EQ(Instalador::AvaliarPasta(caso.pasta, "orvalis"), caso.estado);
  }
}

TEST(PastaTest, EmptiesOnlyAnInstallation) {
  testinstalador::CasaTemporaria casa;
  const std::string alheia = casa.Raiz() + "alheia/";
  const std::string instalacao = casa.Raiz() + "instalacao/";
  platform::ForceDirectories(alheia);
  platform::WriteFileAtomic(alheia + "tese.doc", "meu trabalho");
  // The list names only orvalis, so lib/libx.so shows that unlisted files in subfolders go too.
  platform::ForceDirectories(instalacao + "lib");
  platform::WriteFileAtomic(instalacao + "orvalis", "programa");
  platform::WriteFileAtomic(instalacao + "Instalador.lst", "orvalis\n");
  platform::WriteFileAtomic(instalacao + "lib/libx.so", "x");

  // A refusal must return false and also leave the content in place, so both are checked.
  EXPECT_FALSE(Instalador::DesinstalarPasta(alheia, "orvalis"));
  EXPECT_TRUE(platform::FileExists(alheia + "tese.doc"));
  EXPECT_FALSE(Instalador::DesinstalarPasta(casa.Casa(), "orvalis"));
  EXPECT_TRUE(platform::DirectoryExists(casa.Casa()));

  EXPECT_TRUE(Instalador::DesinstalarPasta(instalacao, "orvalis"));
  // The folder itself must be gone, not merely emptied.
  EXPECT_FALSE(platform::PathExists(instalacao));
}

}  // namespace
