/*
 * Turns a folder into a list of entries and writes such a list as a zip file with libarchive.
 * LerArvore reads names, modes, link targets and whole file contents into memory, sorted by name.
 * GravarZip takes the entries in the order given, so a caller may add its own before writing.
 */
#include "installer/ZipEscrita.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/Paths.h"

namespace Instalador {

namespace fs = std::filesystem;

namespace {

// Freeing the writer also closes it if it is still open, so early returns need no clean-up of
// their own.
struct FecharArchive {
  void operator()(archive* a) const { archive_write_free(a); }
};
struct FecharEntrada {
  void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// pErro may be null; the constant false lets a caller report and return in one statement.
bool Falhar(std::string* pErro, const std::string& pTexto) {
  if (pErro) *pErro = pTexto;
  return false;
}

}  // namespace

// Writes to a temporary file beside the target and renames it at the end, so a failure leaves an
// existing pArquivo untouched. The process id keeps two runs from sharing the temporary file.
bool GravarZip(const std::string& pArquivo, const std::vector<TEntradaZip>& pEntradas,
               std::string* pErro) {
  const std::string temporario = pArquivo + ".tmp-" + std::to_string(::getpid());
  std::unique_ptr<archive, FecharArchive> zip(archive_write_new());
  archive_write_set_format_zip(zip.get());
  archive_write_zip_set_compression_deflate(zip.get());
  if (archive_write_open_filename(zip.get(), temporario.c_str()) != ARCHIVE_OK)
    return Falhar(pErro, archive_error_string(zip.get()));
  std::unique_ptr<archive_entry, FecharEntrada> entrada(archive_entry_new());
  for (const TEntradaZip& e : pEntradas) {
    // One entry object serves the whole loop; clearing it keeps a link target or size from passing
    // to the next entry.
    archive_entry_clear(entrada.get());
    archive_entry_set_pathname(entrada.get(), e.Nome.c_str());
    // A fixed time keeps the files' own dates out of the archive.
    archive_entry_set_mtime(entrada.get(), 0, 0);
    switch (e.Tipo) {
      case TEntradaZip::tzPasta:
        archive_entry_set_filetype(entrada.get(), AE_IFDIR);
        break;
      case TEntradaZip::tzLink:
        archive_entry_set_filetype(entrada.get(), AE_IFLNK);
        archive_entry_set_symlink(entrada.get(), e.Conteudo.c_str());
        break;
      case TEntradaZip::tzArquivo:
        archive_entry_set_filetype(entrada.get(), AE_IFREG);
        archive_entry_set_size(entrada.get(), static_cast<la_int64_t>(e.Conteudo.size()));
        break;
    }
    archive_entry_set_perm(entrada.get(), e.Modo);
    bool ok = archive_write_header(zip.get(), entrada.get()) == ARCHIVE_OK;
    // Folders, links and empty files are complete with their header. A short write counts as a
    // failure.
    if (ok && e.Tipo == TEntradaZip::tzArquivo && !e.Conteudo.empty())
      ok = archive_write_data(zip.get(), e.Conteudo.data(), e.Conteudo.size()) ==
           static_cast<la_ssize_t>(e.Conteudo.size());
    if (!ok) {
      // Copied before the reset, which frees the writer and its message with it.
      std::string motivo = archive_error_string(zip.get()) ? archive_error_string(zip.get()) : "";
      zip.reset();
      std::remove(temporario.c_str());
      return Falhar(pErro, e.Nome + ": " + motivo);
    }
  }
  // Closing writes the zip's central directory, so its result counts as much as that of the
  // entries; the rename is tried only if it succeeded.
  const bool fechado = archive_write_close(zip.get()) == ARCHIVE_OK;
  zip.reset();
  if (!fechado || std::rename(temporario.c_str(), pArquivo.c_str()) != 0) {
    std::remove(temporario.c_str());
    return Falhar(pErro, "cannot write " + pArquivo);
  }
  return true;
}

// pExcluir matches top-level names only: "docs" leaves out docs and all below it, but keeps
// lib/docs.
std::vector<TEntradaZip> LerArvore(const std::string& pPasta,
                                   const std::vector<std::string>& pExcluir) {
  std::vector<TEntradaZip> entradas;
  const fs::path raiz(pPasta);
  std::error_code erro;
  for (auto it = fs::recursive_directory_iterator(raiz, erro);
       !erro && it != fs::recursive_directory_iterator(); it.increment(erro)) {
    const fs::path relativo = it->path().lexically_relative(raiz);
    if (it.depth() == 0 && std::find(pExcluir.begin(), pExcluir.end(),
                                     relativo.string()) != pExcluir.end()) {
      // Skipping the entry alone would still walk into it, and its contents, at depth 1, would
      // pass the test above.
      it.disable_recursion_pending();
      continue;
    }
    struct stat st {};
    // lstat describes a link itself, not its target, so links are stored as links.
    if (::lstat(it->path().c_str(), &st) != 0) continue;
    TEntradaZip e;
    e.Nome = relativo.generic_string();
    // Drops the file type bits: 0100755 becomes 0755.
    e.Modo = st.st_mode & 07777;
    if (S_ISLNK(st.st_mode)) {
      e.Tipo = TEntradaZip::tzLink;
      e.Conteudo = fs::read_symlink(it->path(), erro).string();
    } else if (S_ISDIR(st.st_mode)) {
      e.Tipo = TEntradaZip::tzPasta;
      e.Nome += "/";
    } else if (S_ISREG(st.st_mode)) {
      platform::ReadFile(it->path().string(), e.Conteudo);
    } else {
      continue;  // sockets, pipes and devices have no place in a program folder
    }
    entradas.push_back(std::move(e));
  }
  // Directory order is unspecified; sorting fixes it and puts a folder before its contents, as
  // "bin/" is a prefix of "bin/x".
  std::sort(entradas.begin(), entradas.end(),
            [](const TEntradaZip& a, const TEntradaZip& b) { return a.Nome < b.Nome; });
  return entradas;
}

}  // namespace Instalador
