#include "host/hostcore/PastaResultados.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

#include "platform/Paths.h"

namespace hostcore {

namespace fs = std::filesystem;

namespace {

const char* const kTrava = ".orvalis.lock";

std::string Motivo(int erro) { return std::strerror(erro); }

[[noreturn]] void Falhar(const std::string& acao, const std::string& caminho, int erro) {
  throw EPastaResultados("cannot " + acao + " " + caminho + ": " + Motivo(erro));
}

// The bytes the test hook still lets through; the maximum when the hook is off.
std::size_t& BytesLivres() {
  static std::size_t livres = [] {
    const char* valor = std::getenv("ORVALIS_TEST_DISK_BYTES");
    if (!valor || !*valor) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(std::strtoull(valor, nullptr, 10));
  }();
  return livres;
}

// Writes all of the text to fd; returns 0 or the errno of the failure.
int EscreverTudo(int fd, std::string_view texto) {
  std::size_t permitido = texto.size();
  bool cheio = !ReservarBytesDisco(permitido);
  const char* p = texto.data();
  while (permitido > 0) {
    ssize_t n = ::write(fd, p, permitido);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    p += n;
    permitido -= static_cast<std::size_t>(n);
  }
  return cheio ? ENOSPC : 0;
}

// One read into destino, retried when a signal cuts it short; the bytes read, 0 at the file's
// end. A failure closes fd and throws.
std::size_t LerOuFalhar(int fd, char* destino, std::size_t n, const std::string& caminho) {
  for (;;) {
    const ssize_t lidos = ::read(fd, destino, n);
    if (lidos >= 0) return static_cast<std::size_t>(lidos);
    if (errno == EINTR) continue;
    const int erro = errno;
    ::close(fd);
    Falhar("read", caminho, erro);
  }
}

}  // namespace

bool ReservarBytesDisco(std::size_t& pBytes) {
  static std::mutex guarda;
  std::lock_guard<std::mutex> trava(guarda);
  std::size_t& livres = BytesLivres();
  if (pBytes <= livres) {
    if (livres != std::numeric_limits<std::size_t>::max()) livres -= pBytes;
    return true;
  }
  pBytes = livres;
  livres = 0;
  return false;
}

TArquivoAnexo::TArquivoAnexo(TArquivoAnexo&& outro) noexcept : fd_(outro.fd_), caminho_(std::move(outro.caminho_)) {
  outro.fd_ = -1;
}

TArquivoAnexo& TArquivoAnexo::operator=(TArquivoAnexo&& outro) noexcept {
  if (this != &outro) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = outro.fd_;
    caminho_ = std::move(outro.caminho_);
    outro.fd_ = -1;
  }
  return *this;
}

TArquivoAnexo::~TArquivoAnexo() {
  if (fd_ >= 0) ::close(fd_);
}

void TArquivoAnexo::Escrever(std::string_view texto) {
  if (fd_ < 0) throw EPastaResultados("cannot write " + caminho_ + ": the file is not open");
  if (int erro = EscreverTudo(fd_, texto)) Falhar("write", caminho_, erro);
}

TPastaResultados::TPastaResultados(const std::string& pPasta, std::initializer_list<std::string_view> pArquivos)
    : pasta_(platform::IncludeTrailingSlash(pPasta)) {
  RecusarConteudoAlheio(pArquivos);
  if (!platform::ForceDirectories(pasta_)) Falhar("create the results folder", pasta_, errno);
  std::string caminho = Caminho(kTrava);
  trava_ = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (trava_ < 0) Falhar("write in the results folder", pasta_, errno);
  // The lock belongs to the open file: the system releases it when the process ends, however it
  // ends, so a killed run never leaves the folder locked.
  if (::flock(trava_, LOCK_EX | LOCK_NB) != 0) {
    int erro = errno;
    char texto[32] = {};
    ssize_t n = ::pread(trava_, texto, sizeof texto - 1, 0);
    ::close(trava_);
    trava_ = -1;
    if (erro != EWOULDBLOCK) Falhar("lock the results folder", pasta_, erro);
    long processo = n > 0 ? std::strtol(texto, nullptr, 10) : 0;
    throw EPastaResultados("results folder in use by process " + std::to_string(processo) + ": " + pasta_);
  }
  std::string processo = std::to_string(::getpid()) + "\n";
  if (::ftruncate(trava_, 0) != 0 || ::pwrite(trava_, processo.data(), processo.size(), 0) != static_cast<ssize_t>(processo.size()))
    Falhar("write", caminho, errno);
}

void TPastaResultados::RecusarConteudoAlheio(std::initializer_list<std::string_view> pArquivos) const {
  // Each file the run reads or writes is a regular file: a pipe would hold the run in open()
  // for ever, a link would lead its writes elsewhere.
  for (std::string_view nome : pArquivos) {
    struct stat info;
    const std::string caminho = Caminho(nome);
    if (::lstat(caminho.c_str(), &info) != 0) continue;
    if (S_ISLNK(info.st_mode)) throw EPastaResultados(caminho + " is a symbolic link; the run reads and writes no file through a link");
    if (!S_ISREG(info.st_mode)) throw EPastaResultados(caminho + " is not a regular file; the run reads and writes only regular files");
  }
  // Every run locks its folder first, so a folder with entries and without the lock file was not
  // made by a run: its files are the user's own.
  std::error_code erro;
  fs::directory_iterator entradas(pasta_, erro);
  if (erro || entradas == fs::directory_iterator()) return;  // missing (it is created) or empty
  if (Existe(kTrava)) return;
  throw EPastaResultados(pasta_ + " holds files but is not a results folder; give --out a new or empty folder, or one that an earlier run wrote");
}

TPastaResultados::~TPastaResultados() {
  if (trava_ >= 0) ::close(trava_);
}

bool TPastaResultados::Existe(std::string_view nome) const {
  struct stat info;
  return ::lstat(Caminho(nome).c_str(), &info) == 0;
}

ELinhaLonga::ELinhaLonga(const std::string& pCaminho, std::string pInicio, bool pTerminada)
    : EPastaResultados(pCaminho + " is damaged (a line longer than any its run writes)"),
      inicio_(std::move(pInicio)),
      terminada_(pTerminada) {}

std::string TPastaResultados::LerEmBlocos(std::string_view nome, const std::function<std::size_t(std::string_view)>& pConsumir,
                                          std::size_t pMaiorLinha) const {
  std::string caminho = Caminho(nome);
  // Without waiting: a pipe put in the file's place is refused instead of holding the run.
  int fd = ::open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ELOOP) throw EPastaResultados(caminho + " is a symbolic link; the run reads no file through a link");
    Falhar("read", caminho, errno);
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw EPastaResultados("cannot read " + caminho + ": not a regular file");
  }
  // One buffer of 128 KB, reused, and left as it is until a read fills it: a record of a million
  // designs is 80 MB, and memory that is touched costs time. Small enough that what a read copies
  // in is still in the processor's cache when it is parsed (with a buffer of 1 MB, as large as
  // that cache, a resume at half a million designs took 20 ms longer).
  std::size_t tamanho = std::size_t{1} << 17;
  std::unique_ptr<char[]> bloco = std::make_unique_for_overwrite<char[]>(tamanho);
  std::size_t guardados = 0;
  for (;;) {
    if (guardados == tamanho) {  // a line longer than the buffer
      std::unique_ptr<char[]> maior = std::make_unique_for_overwrite<char[]>(2 * tamanho);
      std::memcpy(maior.get(), bloco.get(), guardados);
      bloco = std::move(maior);
      tamanho *= 2;
    }
    const std::size_t n = LerOuFalhar(fd, bloco.get() + guardados, tamanho - guardados, caminho);
    if (n == 0) break;
    guardados += n;
    std::size_t consumidos;
    try {
      consumidos = pConsumir(std::string_view(bloco.get(), guardados));
    } catch (...) {
      ::close(fd);
      throw;
    }
    if (consumidos == kParar) {
      ::close(fd);
      return {};
    }
    std::memmove(bloco.get(), bloco.get() + consumidos, guardados - consumidos);
    guardados -= consumidos;
    if (guardados > pMaiorLinha) {
      // A line longer than any the file's writer writes: damage, of any length (a disk or copy
      // fault can leave gigabytes without a line end). Its first bytes are kept; the rest of the
      // file is read through the buffer, 128 KB at a time, only to find whether the line ends
      // (reads of 2 MB of a file's hole took some twenty times longer than reads of 128 KB).
      std::string inicio(bloco.get(), std::min(guardados, ELinhaLonga::kBytesInicio));
      bool terminada = std::memchr(bloco.get(), '\n', guardados) != nullptr;
      const std::size_t passo = std::min(tamanho, std::size_t{1} << 17);
      for (std::size_t lidos; !terminada && (lidos = LerOuFalhar(fd, bloco.get(), passo, caminho)) > 0;)
        terminada = std::memchr(bloco.get(), '\n', lidos) != nullptr;
      ::close(fd);
      throw ELinhaLonga(caminho, std::move(inicio), terminada);
    }
  }
  ::close(fd);
  return std::string(bloco.get(), guardados);
}

std::string TPastaResultados::Ler(std::string_view nome, std::size_t pMaiorLinha) const {
  std::string conteudo;
  conteudo += LerEmBlocos(
      nome,
      [&](std::string_view texto) {
        // Without a bound, every block is taken whole; with one, up to its last line end, so that
        // only a line not yet ended is held back.
        const std::size_t fim = pMaiorLinha == kSemLimite ? texto.size() : texto.rfind('\n') + 1;
        conteudo.append(texto.substr(0, fim));
        return fim;
      },
      pMaiorLinha);
  return conteudo;
}

void TPastaResultados::Substituir(std::string_view nome, std::string_view conteudo) {
  std::string caminho = Caminho(nome);
  std::string temporario = pasta_ + "." + std::string(nome) + ".XXXXXX";
  int fd = ::mkstemp(temporario.data());
  if (fd < 0) Falhar("write", caminho, errno);
  int erro = EscreverTudo(fd, conteudo);
  platform::GiveModeOfReplaced(fd, caminho);
  if (::close(fd) != 0 && !erro) erro = errno;
  // The rename replaces a symbolic link of that name by the file itself: nothing is written
  // through the link.
  if (!erro && ::rename(temporario.c_str(), caminho.c_str()) != 0) erro = errno;
  if (erro) {
    ::unlink(temporario.c_str());
    Falhar("write", caminho, erro);
  }
}

TArquivoAnexo TPastaResultados::Anexar(std::string_view nome, std::uint64_t pTamanho) {
  std::string caminho = Caminho(nome);
  int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    if (errno == ELOOP) throw EPastaResultados(caminho + " is a symbolic link; the run writes no file through a link");
    Falhar("write", caminho, errno);
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw EPastaResultados("cannot write " + caminho + ": not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) != pTamanho && ::ftruncate(fd, static_cast<off_t>(pTamanho)) != 0) {
    int erro = errno;
    ::close(fd);
    Falhar("write", caminho, erro);
  }
  return TArquivoAnexo(fd, caminho);
}

void TPastaResultados::Apagar(std::string_view nome) {
  std::string caminho = Caminho(nome);
  if (::unlink(caminho.c_str()) != 0 && errno != ENOENT) Falhar("delete", caminho, errno);
}

}  // namespace hostcore
