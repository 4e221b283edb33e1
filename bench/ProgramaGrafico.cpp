#include "bench/ProgramaGrafico.h"

#include <filesystem>

#include "framework/unitFolders.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace orvbench {

ProgramaGrafico::ProgramaGrafico(const std::string& pBiblioteca) : fDist(platform::ProgramFolder()) {
  const fs::path dist = fDist;
  const fs::path programa = GetPastaTemporaria(fs::path(pBiblioteca).stem().string() + "Bench", false);
  fs::remove_all(programa);
  fs::create_directories((programa / pBiblioteca).parent_path());
  fs::create_directories(programa / "Objetos");
  fs::create_directory_symlink(dist / "lib", programa / "lib");
  fs::copy_file(dist / pBiblioteca, programa / pBiblioteca);
  // The recording stand-in keeps the plot area as its control, where the benchmarks reach it
  // (the real chart host keeps it inside its frame).
  fs::copy_file(dist / "Testes" / "GraficoGravador.dll", programa / "Objetos" / "ChartHost.dll");
  fPasta = programa.string() + "/";
  platform::SetProgramFolder(fPasta);
}

ProgramaGrafico::~ProgramaGrafico() {
  platform::SetProgramFolder(fDist);
  std::error_code erro;
  fs::remove_all(fPasta, erro);
}

}  // namespace orvbench
