/*
 * Assembles the scratch folder on disk first and only then makes it the program folder.
 */
#include "tests/charts/support/ProgramaGraficos.h"

#include <filesystem>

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
    // copy_file throws when the source is missing or the target exists, so a library may be listed
    // only once.
    fs::copy_file(dist / biblioteca, programa / biblioteca);
  }
  if (pComChartHost) fs::copy_file(dist / "Testes" / "GraficoGravador.dll", programa / "Objetos" / "ChartHost.dll");
  fs::copy_file(dist / "Testes" / "EditorGravador.dll", programa / "Objetos" / "TraitBench.dll");
  platform::SetProgramFolder(pasta.Path());
}

// This body runs before the members are destroyed, so the program folder has already moved away
// from pasta by then.
ProgramaGraficos::~ProgramaGraficos() { platform::SetProgramFolder(DistFolder()); }

}  // namespace testsupport
