#include "tests/charts/support/ProgramaGraficos.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace testsupport {

ProgramaGraficos::ProgramaGraficos(const std::vector<std::string>& pBibliotecas, bool pComChartHost) {
  const fs::path dist = DistFolder();
  const fs::path programa = pasta.Path();
  fs::create_directory_symlink(dist / "lib", programa / "lib");
  fs::create_directories(programa / "Objetos");
  for (const std::string& biblioteca : pBibliotecas) {
    fs::create_directories((programa / biblioteca).parent_path());
    fs::copy_file(dist / biblioteca, programa / biblioteca);
  }
  if (pComChartHost) fs::copy_file(dist / "Testes" / "GraficoGravador.dll", programa / "Objetos" / "ChartHost.dll");
  fs::copy_file(dist / "Testes" / "EditorGravador.dll", programa / "Objetos" / "TraitBench.dll");
  platform::SetProgramFolder(pasta.Path());
}

ProgramaGraficos::~ProgramaGraficos() { platform::SetProgramFolder(DistFolder()); }

std::vector<std::string> ProgramaGraficos::LerLog(const std::string& pArquivo) {
  const std::string arquivo = pasta.Path() + pArquivo;
  std::vector<std::string> linhas;
  std::ifstream entrada(arquivo);
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  entrada.close();
  std::remove(arquivo.c_str());
  return linhas;
}

}  // namespace testsupport
