// Extraction of the program archive: a crafted archive is refused whole before anything is
// written, and a sound one is unpacked with its modes (never setuid or setgid) and links.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "installer/ZipEscrita.h"
#include "installer/clInstallFromResource.h"
#include "platform/Paths.h"
#include "tests/installer/CasaTemporaria.h"

namespace {

using Instalador::TEntradaZip;

struct CasoRecusado {
  const char* nome;
  std::vector<TEntradaZip> entradas;
};

class ExtracaoTest : public testing::Test {
 protected:
  testinstalador::CasaTemporaria casa;
  // The archive lies beside the target folder, so whatever leaks out of the folder shows up
  // in their common parent.
  std::string pai = casa.Raiz() + "pai/";
  std::string pasta = pai + "F/";
  std::string zip = pai + "teste.zip";

  void SetUp() override { ASSERT_TRUE(platform::ForceDirectories(pasta)); }

  std::vector<std::string> Nomes(const std::string& pPasta) {
    std::vector<std::string> nomes;
    for (const auto& e : platform::ListFolder(pPasta)) nomes.push_back(e.name);
    return nomes;
  }
};

TEST_F(ExtracaoTest, RefusesACraftedArchiveWholeAndWritesNothing) {
  const std::vector<CasoRecusado> casos = {
      {"parent component", {{"ok.txt", TEntradaZip::tzArquivo, 0644, "x"},
                            {"../evil", TEntradaZip::tzArquivo, 0644, "mal"}}},
      {"inner parent component", {{"a/../../evil", TEntradaZip::tzArquivo, 0644, "mal"}}},
      {"absolute name", {{"/abs/x", TEntradaZip::tzArquivo, 0644, "mal"}}},
      {"link to /etc", {{"etc", TEntradaZip::tzLink, 0777, "/etc"},
                        {"etc/evil", TEntradaZip::tzArquivo, 0644, "mal"}}},
      {"relative link climbing out", {{"sub/", TEntradaZip::tzPasta, 0755, ""},
                                      {"sub/fora", TEntradaZip::tzLink, 0777, "../../evil"}}},
  };
  for (const CasoRecusado& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ASSERT_TRUE(Instalador::GravarZip(zip, caso.entradas));
    std::string erro;
    EXPECT_FALSE(Instalador::ExtrairZip(zip, pasta, &erro));
    EXPECT_NE(erro.find("archive refused"), std::string::npos) << erro;
    EXPECT_TRUE(Nomes(pasta).empty());
    EXPECT_EQ(Nomes(pai), (std::vector<std::string>{"F", "teste.zip"}));
    EXPECT_FALSE(platform::PathExists("/abs/x"));
  }
}

TEST_F(ExtracaoTest, UnpacksFilesWithTheirModesAndLinksInsideTheFolder) {
  const std::vector<TEntradaZip> entradas = {
      {"bin/", TEntradaZip::tzPasta, 0755, ""},
      {"bin/programa", TEntradaZip::tzArquivo, 06755, "#!programa"},
      {"bin/lib", TEntradaZip::tzLink, 0777, "../lib"},
      {"dados.txt", TEntradaZip::tzArquivo, 0600, "dados"},
      {"lib/libx.so.1", TEntradaZip::tzArquivo, 0644, std::string("\0ELF", 4)},
      {"lib/libx.so", TEntradaZip::tzLink, 0777, "libx.so.1"},
      {"vazio", TEntradaZip::tzArquivo, 0644, ""},
  };
  ASSERT_TRUE(Instalador::GravarZip(zip, entradas));
  std::string erro;
  ASSERT_TRUE(Instalador::ExtrairZip(zip, pasta, &erro)) << erro;

  struct stat st {};
  ASSERT_EQ(::stat((pasta + "bin/programa").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u) << "setuid and setgid are dropped";
  ASSERT_EQ(::stat((pasta + "dados.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  std::string conteudo;
  EXPECT_TRUE(platform::ReadFile(pasta + "bin/lib/libx.so", conteudo));
  EXPECT_EQ(conteudo, std::string("\0ELF", 4));
  EXPECT_TRUE(platform::IsSymbolicLink(pasta + "lib/libx.so"));
  EXPECT_TRUE(platform::ReadFile(pasta + "vazio", conteudo));
  EXPECT_EQ(conteudo, "");
}

TEST_F(ExtracaoTest, ADamagedArchiveFails) {
  ASSERT_TRUE(platform::WriteFileAtomic(zip, "PK\x03\x04 not really a zip"));
  std::string erro;
  EXPECT_FALSE(Instalador::ExtrairZip(zip, pasta, &erro));
  EXPECT_FALSE(erro.empty());
  EXPECT_TRUE(Nomes(pasta).empty());
}

// A file the disk cannot take whole fails the extraction instead of leaving it cut short (the
// disk writer sees the failed write as a warning and would go on).
TEST_F(ExtracaoTest, AFullDiskFailsTheExtraction) {
  const std::string grande(1 << 20, 'x');  // deflates to about a kilobyte
  ASSERT_TRUE(Instalador::GravarZip(zip, {{"pequeno.txt", TEntradaZip::tzArquivo, 0644, "ok"},
                                          {"lib/grande.so", TEntradaZip::tzArquivo, 0644, grande}}));
  const int estado = testinstalador::EmDiscoPequeno(pasta, "256k", [&] {
    std::string erro;
    if (Instalador::ExtrairZip(zip, pasta, &erro)) return 0;
    return erro.find("lib/grande.so") != std::string::npos ? 1 : 2;
  });
  if (estado == testinstalador::kSemDiscoPequeno) GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(estado, 1) << "0: reported whole; 2: the reason does not name the file";
}

}  // namespace
