#pragma once
// The results folder of a run: locked while the run uses it, its files written only by the run
// and never through a symbolic link, and every write checked, so that a write that fails stops
// the run with the reason instead of losing results without a word.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/Exceptions.h"

namespace hostcore {

// A results file that cannot be read, written or locked; the text says which and why.
class EPastaResultados : public Exception {
 public:
  using Exception::Exception;
};

// A line of a results file longer than the bound its reader gave: no run writes such a line, so
// it is damage (a disk or copy fault). The reader held no more of it than the bound; the file was
// read on only to find whether the line ends.
class ELinhaLonga : public EPastaResultados {
 public:
  static constexpr std::size_t kBytesInicio = 256;
  ELinhaLonga(const std::string& pCaminho, std::string pInicio, bool pTerminada);
  const std::string& Inicio() const { return inicio_; }
  // A line end follows it (the file goes on after it); otherwise it runs to the end of the file.
  bool Terminada() const { return terminada_; }

 private:
  std::string inicio_;  // its first bytes (at most kBytesInicio)
  bool terminada_;
};

// A file of the folder opened for appending. Each Escrever reaches the operating system before it
// returns, so a killed program keeps everything written so far.
class TArquivoAnexo {
 public:
  TArquivoAnexo() = default;
  TArquivoAnexo(int fd, std::string caminho) : fd_(fd), caminho_(std::move(caminho)) {}
  TArquivoAnexo(TArquivoAnexo&& outro) noexcept;
  TArquivoAnexo& operator=(TArquivoAnexo&& outro) noexcept;
  ~TArquivoAnexo();
  bool Aberto() const { return fd_ >= 0; }
  // Writes the whole text; raises EPastaResultados when the system takes less.
  void Escrever(std::string_view texto);

 private:
  int fd_ = -1;
  std::string caminho_;
};

class TPastaResultados {
 public:
  // Creates the folder when it is missing and locks it for this process. Raises
  // EPastaResultados, before anything is created or changed, when the folder holds entries but
  // is no results folder (it has no lock file: a folder of the user's own, whose files a run
  // would replace) or when one of pArquivos, the files the run keeps there, is there but is no
  // regular file (a link, a pipe, a folder); and when the folder cannot be created or written, or
  // another process holds it ("results folder in use by process N").
  TPastaResultados(const std::string& pPasta, std::initializer_list<std::string_view> pArquivos);
  ~TPastaResultados();
  TPastaResultados(const TPastaResultados&) = delete;
  TPastaResultados& operator=(const TPastaResultados&) = delete;

  // The folder, with a trailing slash.
  const std::string& Pasta() const { return pasta_; }
  std::string Caminho(std::string_view nome) const { return pasta_ + std::string(nome); }
  // True when the folder holds an entry of that name (a symbolic link counts).
  bool Existe(std::string_view nome) const;
  // The most bytes a reader holds of one line: none (the line is held whole, however long).
  static constexpr std::size_t kSemLimite = static_cast<std::size_t>(-1);
  // The whole content of a file of the folder; raises EPastaResultados when it cannot be read or
  // is a symbolic link, and ELinhaLonga at a line longer than pMaiorLinha bytes.
  std::string Ler(std::string_view nome, std::size_t pMaiorLinha = kSemLimite) const;
  // Reads a file of the folder in blocks: pConsumir gets the text not consumed yet and answers
  // how much of it it consumed, or kParar when it needs no more of the file (the rest is not
  // read). Returns what is left at the end (nothing after kParar). Refuses a link as Ler does.
  // Once the text not consumed is longer than pMaiorLinha bytes (a line longer than that, for a
  // reader that consumes whole lines), reading stops with ELinhaLonga: what was consumed before
  // it stands, and no more than about twice pMaiorLinha bytes are held.
  static constexpr std::size_t kParar = static_cast<std::size_t>(-1);
  std::string LerEmBlocos(std::string_view nome, const std::function<std::size_t(std::string_view)>& pConsumir,
                          std::size_t pMaiorLinha = kSemLimite) const;
  // Replaces a file whole: a new file written beside it and renamed into place, so a reader sees
  // the old content or the new, never half of it; it keeps the replaced file's mode and owner.
  void Substituir(std::string_view nome, std::string_view conteudo);
  // Opens a file for appending, first cutting it to pTamanho bytes (0: empty, created when
  // missing). A symbolic link is refused.
  TArquivoAnexo Anexar(std::string_view nome, std::uint64_t pTamanho);
  void Apagar(std::string_view nome);

 private:
  void RecusarConteudoAlheio(std::initializer_list<std::string_view> pArquivos) const;

  std::string pasta_;
  int trava_ = -1;
};

// Test hook: when the environment variable ORVALIS_TEST_DISK_BYTES holds a number, the results
// files of this process behave as a disk with that many bytes free: a write beyond them fails as
// a full disk does (the part that fits is written). Lets the tests check what a full disk does
// without a small file system.
bool ReservarBytesDisco(std::size_t& pBytes);

}  // namespace hostcore
