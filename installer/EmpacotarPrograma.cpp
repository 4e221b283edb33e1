// Packs the program folder into the installer's archive at build time:
//   EmpacotarPrograma <program folder> <archive> [top-level folder to leave out]...
// Files keep their Unix modes; the archive also carries the installer's list of files
// (kListaArquivos), by which a folder is later known as an installation. When the archive is
// newer than everything in the folder it is left untouched, so what links it is not rebuilt.

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "installer/ZipEscrita.h"
#include "installer/clInstalacao.h"

namespace {

double Modificado(const struct stat& st) {
  return static_cast<double>(st.st_mtim.tv_sec) + st.st_mtim.tv_nsec * 1e-9;
}

// True when the archive exists and is newer than the folder, its sub-folders (a file added or
// removed changes its folder) and every entry.
bool EmDia(const std::string& pPasta, const std::vector<Instalador::TEntradaZip>& pEntradas,
           const std::string& pZip) {
  struct stat stZip {};
  if (::stat(pZip.c_str(), &stZip) != 0 || stZip.st_size == 0) return false;
  const double tempoZip = Modificado(stZip);
  struct stat st {};
  if (::stat(pPasta.c_str(), &st) != 0 || Modificado(st) > tempoZip) return false;
  for (const auto& e : pEntradas)
    if (::lstat((pPasta + "/" + e.Nome).c_str(), &st) != 0 || Modificado(st) > tempoZip)
      return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <program folder> <archive> [folder to leave out]...\n",
                 argv[0]);
    return 2;
  }
  const std::string pasta = argv[1];
  const std::string zip = argv[2];
  const std::vector<std::string> excluir(argv + 3, argv + argc);
  std::vector<Instalador::TEntradaZip> entradas = Instalador::LerArvore(pasta, excluir);
  if (EmDia(pasta, entradas, zip)) return 0;

  std::string lista;
  for (const auto& e : entradas) lista += e.Nome + "\n";
  lista += std::string(Instalador::kListaArquivos) + "\n";
  entradas.push_back({Instalador::kListaArquivos, Instalador::TEntradaZip::tzArquivo, 0644, lista});

  std::string erro;
  if (!Instalador::GravarZip(zip, entradas, &erro)) {
    std::fprintf(stderr, "EmpacotarPrograma: %s\n", erro.c_str());
    return 1;
  }
  return 0;
}
