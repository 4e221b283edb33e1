/*
 * Checks how the output of repeated solver runs is laid out in numbered folders and how marked
 * blocks are cut out of a text. TFoldersSaida builds its paths from the base file and the current
 * process, group and iteration numbers; starting a process or an iteration sets its number and
 * creates the folder. The numbering and deletion tests work in a scratch folder, since their
 * results depend on what is on disk.
 */
#include "solvers/batch/clFoldersSaida.h"

#include <gtest/gtest.h>

#include "framework/clPropriedades.h"
#include "platform/Paths.h"
#include "solvers/batch/clLargeTextFile.h"
#include "tests/support/TestEnvironment.h"

using testsupport::ScratchFolder;

TEST(NumberedFolders, NamesOfProcessGroupIterationAndFile) {
  TFoldersSaida f;
  f.SetFileBase("/m/Viga 1.mac");
  f.Processo = 2;
  f.Iteracao = 15;
  // Process 2 is padded to two digits and iteration 15 to five; the iteration number is repeated
  // in the file name before the extension.
  EXPECT_EQ(f.GetFilePathIteracao(false), "/m/Processo-02/00015/");
  EXPECT_EQ(f.GetFileWithPathIteracao(false), "/m/Processo-02/00015/Viga 1-00015.mac");
  EXPECT_EQ(f.GetFileWithPathIteracaoFiltered(false), "/m/Processo-02/00015/Viga_1-00015.mac");
  EXPECT_EQ(f.Filename(), "Viga 1");
  f.DadosAgrupados = true;
  f.Grupo = 3;
  EXPECT_EQ(f.GetActualGrupoPath(false), "/m/Processo-02/Grupo-003/");
  f.UmFolderPorIteracao = false;
  f.UmFilePorIteracao = false;
  // With one folder and one file for all iterations, 15 drops out of both the path and the name.
  EXPECT_EQ(f.GetFileWithPathIteracao(false), "/m/Processo-02/Grupo-003/Viga 1.mac");
  f.FolderLabelProcesso = "";
  EXPECT_EQ(f.GetActualProcessoPath(false), "/m/");
  // The zeros give a minimum width: a number with more digits is not cut.
  EXPECT_EQ(FormatarNumero(123456, "00000"), "123456");
}

TEST(NumberedFolders, NextProcessNumberFromTheFoldersOnDisk) {
  ScratchFolder dir;
  TFoldersSaida f;
  f.SetFileBase(dir.Path() + "model.mac");
  EXPECT_EQ(f.GetNextNumFolderProcesso(true), 1);
  f.Instancia = 2;
  // With Instancia 2 the answer is the highest number already on disk, not the next one: 0 here,
  // and 7 below, where Instancia 1 gets 8.
  EXPECT_EQ(f.GetNextNumFolderProcesso(true), 0);
  for (const char* pasta : {"Processo-01", "Processo-07", "Processo-x", "Outro"}) platform::ForceDirectories(dir.Path() + pasta);
  f.Instancia = 1;
  EXPECT_EQ(f.GetNextNumFolderProcesso(true), 8);
  f.Instancia = 2;
  EXPECT_EQ(f.GetNextNumFolderProcesso(true), 7);
  EXPECT_EQ(f.GetActualFolderProcesso(), dir.Path() + "Processo-07");
}

TEST(NumberedFolders, StartingCreatesAndEmptiesFolders) {
  ScratchFolder dir;
  TFoldersSaida f;
  f.SetFileBase(dir.Path() + "model.mac");
  f.IniciarProcesso();
  f.IniciarIteracao();
  std::string antigo = dir.Write("Processo-01/00001/old.txt", "x");
  f.IniciarIteracao(1);  // an existing iteration folder starts empty
  EXPECT_FALSE(platform::FileExists(antigo));
  EXPECT_TRUE(platform::DirectoryExists(dir.Path() + "Processo-01/00001"));
  f.IniciarIteracao();
  EXPECT_TRUE(platform::DirectoryExists(dir.Path() + "Processo-01/00002"));
  f.IniciarProcesso();
  EXPECT_EQ(f.Iteracao, 0);
  EXPECT_TRUE(platform::DirectoryExists(dir.Path() + "Processo-02"));
}

// A folder counts only when the label is followed by digits alone, so Processo-01b stays.
TEST(NumberedFolders, OnlyNumberedProcessFoldersAreDeleted) {
  ScratchFolder dir;
  for (const char* pasta : {"Processo-01", "Processo-12", "Processo-x", "Meu Processo importante", "Processo-01b"})
    dir.Write(std::string(pasta) + "/f.txt", "x");
  TFoldersSaida f;
  f.SetFileBase(dir.Path() + "model.mac");
  f.DeletarFoldersProcessosAnteriores();
  EXPECT_FALSE(platform::DirectoryExists(dir.Path() + "Processo-01"));
  EXPECT_FALSE(platform::DirectoryExists(dir.Path() + "Processo-12"));
  for (const char* kept : {"Processo-x", "Meu Processo importante", "Processo-01b"})
    EXPECT_TRUE(platform::FileExists(dir.Path() + kept + "/f.txt")) << kept;
}

TEST(LargeTextFile, BlocksInAndOut) {
  TLargeTextFile t;
  // "<A> =" opens a block and "</A>" closes it; the later "<A>" lacks the equals sign and stays an
  // ordinary line, as does "</B>".
  t.Importar(TVetorStr{"x", "<A> =", "1", "2", "</A>", "3", "<A>", "</B>"});
  auto linhas = [](const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); };
  EXPECT_EQ(linhas(t.ExportarObjeto("A")), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(linhas(t.ExportarSemObjeto("A")), (std::vector<std::string>{"x", "3", "<A>", "</B>"}));
  EXPECT_EQ(linhas(t.ExportarSemObjetos(TVetorStr{"A", "B"})), (std::vector<std::string>{"x", "3", "<A>", "</B>"}));
  ScratchFolder dir;
  t.GravarObjetoParaArquivo("A", dir.Path() + "a.mac");
  TLargeTextFile lido;
  lido.LerDoArquivo(dir.Path() + "a.mac");
  EXPECT_EQ(linhas(lido.Exportar()), (std::vector<std::string>{"1", "2"}));
  std::string bytes;
  platform::ReadFile(dir.Path() + "a.mac", bytes);
  EXPECT_EQ(bytes, "1\r\n2\r\n");
  TLargeTextFile aberto;
  // A block that is never closed runs to the end of the text, so only "a" is left outside.
  aberto.Importar(TVetorStr{"a", "<A> =", "b"});
  EXPECT_EQ(linhas(aberto.ExportarSemObjeto("A")), (std::vector<std::string>{"a"}));
}

// The settings are published, so a solver copies them onto another object by name.
TEST(NumberedFolders, SettingsAreCopiedByName) {
  TFoldersSaida a, b;
  a.SetFileBase("/m/Viga.mac");
  a.Instancia = 3;
  a.Processo = 4;
  a.FormatIteracao = "000";
  a.FolderLabelProcesso = "Rodada";
  a.ApagarProcessosAnteriores = true;
  a.UmFolderPorIteracao = false;
  a.DadosAgrupados = true;
  CopiarPropriedadesPublicadas(a, b);
  EXPECT_EQ(b.FileBase(), "/m/Viga.mac");
  EXPECT_EQ(b.Filename(), "Viga");  // written through the setter
  EXPECT_EQ(b.Instancia, 3);
  EXPECT_EQ(b.Processo, 4);
  EXPECT_EQ(b.FormatIteracao, "000");
  EXPECT_EQ(b.FolderLabelProcesso, "Rodada");
  EXPECT_TRUE(b.ApagarProcessosAnteriores);
  EXPECT_FALSE(b.UmFolderPorIteracao);
  EXPECT_TRUE(b.DadosAgrupados);
  // The count also covers properties not compared above; publishing one more or removing one
  // changes it.
  EXPECT_EQ(b.ClassType()->TodasPropriedades().size(), 20u);
}
