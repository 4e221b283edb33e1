/*
 * Unpacks an archive carried in the installer's own module into a folder, and reads the
 * installer's texts from the same module. InstalarDoRecurso drives the unpacking: the resource is
 * written out as a zip in the target folder, extracted there and deleted again. Extraction reads
 * the zip twice, first to check the entries and then to write them, so a refused entry stops it
 * before anything is unpacked.
 */
#include "installer/clInstallFromResource.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "framework/Utf8.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace Instalador {

namespace {

// Returns false in every case, so a failing step can set the reason and leave in one statement;
// pErro may be null.
bool Falhar(std::string* pErro, const std::string& pTexto) {
  if (pErro) *pErro = pTexto;
  return false;
}

struct FecharLeitura {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct FecharEscrita {
  void operator()(archive* a) const { archive_write_free(a); }
};
using TLeitura = std::unique_ptr<archive, FecharLeitura>;

// Zip through its central directory, which holds the Unix modes of the entries.
TLeitura AbrirZip(const std::string& pZip, std::string* pErro) {
  TLeitura zip(archive_read_new());
  archive_read_support_format_zip_seekable(zip.get());
  if (archive_read_open_filename(zip.get(), pZip.c_str(), 1 << 16) != ARCHIVE_OK) {
    // The message belongs to the reader, so it is copied into pErro before the return frees zip.
    Falhar(pErro, pZip + ": " + (archive_error_string(zip.get()) ? archive_error_string(zip.get()) : "cannot be read"));
    return nullptr;
  }
  return zip;
}

// The components of a relative name, "." and empty ones dropped; false for an absolute name
// or one with a ".." component.
bool Componentes(const std::string& pNome, std::vector<std::string>& pPartes) {
  // Parts are appended, so pPartes must come in empty. "bin/./x//y" gives bin, x and y; "./"
  // yields no part and is refused too.
  if (pNome.empty() || pNome[0] == '/') return false;
  std::size_t inicio = 0;
  while (inicio <= pNome.size()) {
    std::size_t fim = pNome.find('/', inicio);
    if (fim == std::string::npos) fim = pNome.size();
    std::string parte = pNome.substr(inicio, fim - inicio);
    if (parte == "..") return false;
    if (!parte.empty() && parte != ".") pPartes.push_back(parte);
    inicio = fim + 1;
  }
  return !pPartes.empty();
}

// True when a link at pNome pointing to pDestino stays inside the folder: relative, and its
// ".." steps never climb above the folder's top.
bool LinkDentro(const std::string& pNome, const std::string& pDestino) {
  if (pDestino.empty() || pDestino[0] == '/') return false;
  std::vector<std::string> partes;
  // The result can be ignored: MotivoRecusa has already accepted pNome.
  Componentes(pNome, partes);
  if (!partes.empty()) partes.pop_back();  // the link's own folder
  std::size_t inicio = 0;
  while (inicio <= pDestino.size()) {
    std::size_t fim = pDestino.find('/', inicio);
    if (fim == std::string::npos) fim = pDestino.size();
    std::string parte = pDestino.substr(inicio, fim - inicio);
    if (parte == "..") {
      // For a link "lib/a/x", the target "../../b" uses up a and lib and ends at b, so it passes;
      // "../../../b" meets its third ".." with nothing left and fails.
      if (partes.empty()) return false;
      partes.pop_back();
    } else if (!parte.empty() && parte != ".") {
      partes.push_back(parte);
    }
    inicio = fim + 1;
  }
  return true;
}

// Why an entry is refused, or empty when it may be written below the folder.
std::string MotivoRecusa(archive_entry* pEntrada, const std::string& pNomeZip) {
  const char* bruto = archive_entry_pathname(pEntrada);
  const std::string nome = bruto ? bruto : "";
  std::vector<std::string> partes;
  if (!Componentes(nome, partes)) return "entry name outside the folder: \"" + nome + "\"";
  if (nome == pNomeZip) return "entry would overwrite the archive: \"" + nome + "\"";
  // ExtrairZip puts the folder in front of this target too, so it must obey the same rules as an
  // entry name.
  if (const char* vinculo = archive_entry_hardlink(pEntrada)) {
    std::vector<std::string> alvo;
    if (!Componentes(vinculo, alvo)) return "hard link outside the folder: \"" + nome + "\"";
  }
  switch (archive_entry_filetype(pEntrada)) {
    case AE_IFREG:
    case AE_IFDIR:
      return "";
    case AE_IFLNK: {
      const char* destino = archive_entry_symlink(pEntrada);
      if (!destino || !LinkDentro(nome, destino))
        return "link leading outside the folder: \"" + nome + "\" -> \"" +
               (destino ? destino : "") + "\"";
      return "";
    }
    default:
      return "entry of a kind a program folder does not hold: \"" + nome + "\"";
  }
}

// The trailing "/" lets two folders be compared as text and entry names be appended directly.
// Empty when the path does not exist or cannot be resolved.
std::string CaminhoReal(const std::string& pCaminho) {
  char real[PATH_MAX];
  return ::realpath(pCaminho.c_str(), real) ? platform::IncludeTrailingSlash(real)
                                            : std::string();
}

}  // namespace

std::string CarregarTexto(int pId) {
  // An absent text reads as empty; InstalarPrograma takes an empty program name to mean that the
  // installer carries no texts.
  std::string texto = platform::LoadResourceString(HInstance(), pId).value_or("");
  return PrimeirosCaracteres(texto, 255);
}

bool CopiarRecursoParaArquivo(const std::string& pRecurso, const std::string& pArquivo,
                              std::string* pErro) {
  auto dados = platform::FindResource(HInstance(), "data", pRecurso);
  if (!dados) return Falhar(pErro, "the installer carries no resource " + pRecurso);
  platform::DeleteFile(pArquivo);
  // O_EXCL makes the open fail if something still stands at this path after the delete, instead of
  // writing into it.
  int fd = ::open(pArquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Falhar(pErro, "cannot create " + pArquivo);
  constexpr std::size_t kBloco = 0x100000;
  std::size_t posicao = 0;
  bool ok = true;
  while (ok && posicao < dados->size()) {
    std::size_t n = std::min(kBloco, dados->size() - posicao);
    // write may take fewer bytes than asked, so the position moves by what was really written.
    ssize_t escritos = ::write(fd, dados->data() + posicao, n);
    ok = escritos > 0;
    if (ok) posicao += static_cast<std::size_t>(escritos);
  }
  // close stands first in the condition so the descriptor is released even after a failed write;
  // its own error counts too, as some file systems report a failed write only here.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    platform::DeleteFile(pArquivo);
    return Falhar(pErro, "cannot write " + pArquivo);
  }
  return true;
}

bool ExtrairZip(const std::string& pZip, const std::string& pPasta, std::string* pErro) {
  // The real path of the folder: the checks of links below it then see no link of its own.
  const std::string pasta = CaminhoReal(platform::SlashPath(pPasta));
  if (pasta.empty()) return Falhar(pErro, "no folder " + pPasta);
  const std::string zipReal = CaminhoReal(platform::ExtractFilePath(pZip));
  // Left empty when the zip lies elsewhere; no entry matches it then, because empty names are
  // refused earlier.
  const std::string nomeZip =
      zipReal == pasta ? platform::ExtractFileName(pZip) : std::string();

  // First pass: every entry checked before anything is written.
  {
    TLeitura zip = AbrirZip(pZip, pErro);
    if (!zip) return false;
    archive_entry* entrada = nullptr;
    int r;
    while ((r = archive_read_next_header(zip.get(), &entrada)) == ARCHIVE_OK) {
      std::string motivo = MotivoRecusa(entrada, nomeZip);
      if (!motivo.empty()) return Falhar(pErro, "archive refused: " + motivo);
    }
    if (r != ARCHIVE_EOF)
      return Falhar(pErro, pZip + ": " + (archive_error_string(zip.get()) ? archive_error_string(zip.get()) : "damaged"));
  }

  TLeitura zip = AbrirZip(pZip, pErro);
  if (!zip) return false;
  std::unique_ptr<archive, FecharEscrita> disco(archive_write_disk_new());
  // PERM applies the modes as given instead of passing them through the umask.
  archive_write_disk_set_options(disco.get(), ARCHIVE_EXTRACT_PERM |
                                                  ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                  ARCHIVE_EXTRACT_SECURE_NODOTDOT);
  archive_entry* entrada = nullptr;
  int r;
  auto erroDe = [](archive* a) {
    return std::string(archive_error_string(a) ? archive_error_string(a) : "failed");
  };
  while ((r = archive_read_next_header(zip.get(), &entrada)) == ARCHIVE_OK) {
    // Copied, because setting the new path below replaces the string held by the entry.
    const std::string nome = archive_entry_pathname(entrada);
    archive_entry_set_pathname(entrada, (pasta + nome).c_str());
    if (const char* vinculo = archive_entry_hardlink(entrada))
      archive_entry_set_hardlink(entrada, (pasta + vinculo).c_str());
    // Drops setuid, setgid and the sticky bit: 04755 is written as 0755.
    archive_entry_set_perm(entrada, archive_entry_perm(entrada) & 0777);
    if (archive_write_header(disco.get(), entrada) < ARCHIVE_WARN)
      return Falhar(pErro, nome + ": " + erroDe(disco.get()));
    if (archive_entry_size(entrada) > 0) {
      const void* bloco;
      size_t tamanho;
      la_int64_t deslocamento;
      int l;
      while ((l = archive_read_data_block(zip.get(), &bloco, &tamanho, &deslocamento)) ==
             ARCHIVE_OK) {
        // A failed or short write (a full disk) is only a warning to the disk writer, which
        // would go on and leave the file cut short: it fails the extraction here.
        if (archive_write_data_block(disco.get(), bloco, tamanho, deslocamento) != ARCHIVE_OK)
          return Falhar(pErro, nome + ": " + erroDe(disco.get()));
      }
      if (l != ARCHIVE_EOF) return Falhar(pErro, nome + ": " + erroDe(zip.get()));
    }
    if (archive_write_finish_entry(disco.get()) < ARCHIVE_WARN)
      return Falhar(pErro, nome + ": " + erroDe(disco.get()));
  }
  if (r != ARCHIVE_EOF) return Falhar(pErro, pZip + ": " + erroDe(zip.get()));
  // The writer holds back folder modes until it closes, so that a read-only folder can still
  // receive its files; a failure here therefore counts as well.
  if (archive_write_close(disco.get()) != ARCHIVE_OK)
    return Falhar(pErro, erroDe(disco.get()));
  return true;
}

bool InstalarDoRecurso(const std::string& pRecurso, const std::string& pPasta,
                       std::string* pErro) {
  const std::string pasta = platform::IncludeTrailingSlash(platform::SlashPath(pPasta));
  if (!platform::ForceDirectories(pasta)) return Falhar(pErro, "cannot create " + pasta);
  const std::string zip = pasta + pRecurso + ".zip";
  if (platform::PathExists(zip) && !platform::DeleteFile(zip))
    return Falhar(pErro, "cannot delete " + zip);
  // Extraction runs only after a complete copy, and pErro keeps the reason of the step that
  // failed. The zip goes either way, but files already extracted stay for the caller to clear.
  bool ok = CopiarRecursoParaArquivo(pRecurso, zip, pErro) && ExtrairZip(zip, pasta, pErro);
  platform::DeleteFile(zip);
  return ok;
}

}  // namespace Instalador
