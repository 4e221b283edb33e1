#pragma once
// Writing zip archives: the build packs the program folder into the installer's archive with
// it, and the tests craft archives of their own. Entries keep their Unix modes, and symbolic
// links are stored as links.

#include <string>
#include <vector>

namespace Instalador {

struct TEntradaZip {
  enum TTipo { tzArquivo, tzPasta, tzLink };
  std::string Nome;      // relative name with "/" separators, written as given
  TTipo Tipo = tzArquivo;
  unsigned Modo = 0644;  // permission bits (setuid and setgid included, as given)
  std::string Conteudo;  // the file's bytes, or the link's target
};

// Writes the entries, in the given order and deflated, to a temporary file beside `pArquivo`
// and renames it into place. False, with the reason in `pErro`, on failure.
bool GravarZip(const std::string& pArquivo, const std::vector<TEntradaZip>& pEntradas,
               std::string* pErro = nullptr);

// The entries of a folder tree below `pPasta` (folders, files with their bytes, links with
// their targets) in name order, names relative to it; the top-level folders named in
// `pExcluir` are left out.
std::vector<TEntradaZip> LerArvore(const std::string& pPasta,
                                   const std::vector<std::string>& pExcluir = {});

}  // namespace Instalador
