#pragma once
// Named sections inside a list of text lines, and text files of lines.
//
// A section is the opening line "<tag> =", its lines unchanged, and the closing line "</tag>".
// Nothing is escaped: a content line equal to the opening or closing line breaks the section.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tpMatrix.h"

std::string GetTagAbertura(std::string_view pTag);
std::string GetTagFechamento(std::string_view pTag);
// The lines of a list that no other handle shares are moved into the block, not copied: a run's
// log or history is over a million lines.
TVetorStr CriarBloco(std::string_view pTag, TVetorStr pLinhas);
bool ExisteBloco(std::string_view pTag, const TVetorStr& pLinhas);
TVetorStr AdicionarBloco(std::string_view pTag, const TVetorStr& pLinhas, const TVetorStr& pConteudo);
// The lines between the first opening line and the next closing line (to the end when there is
// no closing line); empty when a closing line comes before the first opening line. The lines of a
// list no other handle shares are moved out of it, not copied.
TVetorStr GetConteudoBloco(std::string_view pTag, TVetorStr pLinhas);
// The contents of the blocks pTags, in that order, each the lines GetConteudoBloco reads from the
// whole list. Two blocks may share lines (a block not closed runs to the end, over the blocks
// after it; a block may hold another): when pLinhas is its list's only handle, the lines no other
// of the blocks reads are moved out of it (left empty there), and the shared ones are copied.
std::vector<TVetorStr> TomarConteudosBlocos(std::initializer_list<std::string_view> pTags, TVetorStr& pLinhas);

// Writes every line followed by CR LF, replacing the file (through a temporary file renamed into
// place). With pUTF8 the file starts with the UTF-8 byte-order mark; otherwise it is written in
// the system's 8-bit encoding, which is UTF-8 here. Throws EFCreateError when it cannot write.
void SalvarVetorStr(const TVetorStr& pLinhas, std::string_view pArquivo, bool pUTF8);
// The lines of a file, split at CR, LF or CR LF (a final line break adds no empty line). With
// pUTF8 the text is read as UTF-8; otherwise a byte-order mark names the encoding (UTF-8,
// UTF-16), and without one the text is UTF-8 when it is valid UTF-8 and Windows-1252 when it is
// not. Throws EFOpenError when the file cannot be read.
TVetorStr CarregarVetorStr(std::string_view pArquivo, bool pUTF8);
// The text of a file read as CarregarVetorStr reads it (the same encodings), whole, not split.
std::string CarregarTexto(std::string_view pArquivo, bool pUTF8);
// The lines of a text split as CarregarVetorStr splits them, walked one at a time without being
// held: for texts of millions of lines. The text must outlive the walk.
class TLinhasTexto {
 public:
  explicit TLinhasTexto(std::string_view pTexto) : texto_(pTexto) {}
  // The next line, without its line break; false after the last. A line whose end was found
  // with the bytes searched before it is taken here, without a call: a text of millions of
  // short lines is split in a few instructions a line.
  bool Proxima(std::string_view& pLinha) {
    if (quebras_ == 0) return ProximaBuscando(pLinha);
    TomarQuebra(pLinha);
    return true;
  }

 private:
  // Searches the next bytes for the line's end.
  bool ProximaBuscando(std::string_view& pLinha);
  // The line up to the first end in quebras_: the text before its CR LF, LF or lone CR.
  void TomarQuebra(std::string_view& pLinha) {
    const std::size_t ultimo = base_ + static_cast<std::size_t>(__builtin_ctz(quebras_));
    quebras_ &= quebras_ - 1;
    const char* dados = texto_.data();
    const bool crlf = dados[ultimo] == '\n' && ultimo > inicio_ && dados[ultimo - 1] == '\r';
    pLinha = std::string_view(dados + inicio_, ultimo - crlf - inicio_);
    inicio_ = ultimo + 1;
  }

  std::string_view texto_;
  std::size_t inicio_ = 0;
  // The ends of the lines among the sixteen bytes from base_ not yet taken, one bit a byte (the
  // last byte of each line break: an LF, or a CR that no LF follows), and the end of the bytes
  // already searched.
  std::size_t base_ = 0;
  std::size_t buscado_ = 0;
  unsigned quebras_ = 0;
};
// The lines of a UTF-8 file (a byte-order mark at its start left out), split as CarregarVetorStr
// splits them, read in blocks and walked one at a time: a file of millions of lines (a large
// study) is never held whole. A line stays valid until the next one is asked for. Throws
// EFOpenError when the file cannot be opened or read.
class TLinhasArquivo {
 public:
  explicit TLinhasArquivo(std::string_view pArquivo);
  ~TLinhasArquivo();
  TLinhasArquivo(const TLinhasArquivo&) = delete;
  TLinhasArquivo& operator=(const TLinhasArquivo&) = delete;
  // The next line, without its line break; false after the last.
  bool Proxima(std::string_view& pLinha);
  // The next lines as one text: every whole line of the block read, with its line break (the
  // file's last line may lack one); false after the last. It stays valid until the next call.
  // For a walk that examines bytes and not lines: a line per call costs more than its bytes.
  bool ProximoTrecho(std::string_view& pTrecho);
  // Called, when set, with the bytes of a line not yet ended each time the block must grow to
  // hold more of it (a CR at their end may be the first half of its CR LF): a reader that refuses
  // some bytes can refuse them there, instead of holding a line of gigabytes first.
  std::function<void(std::string_view)> OnLinhaLonga;

 private:
  // Leaves out a byte-order mark at the start of the file, once.
  void Comecar();
  // Moves the unread bytes to the front of the block and reads after them; false at the end.
  bool Ler();

  std::string arquivo_;
  int fd_ = -1;
  std::string bloco_;
  std::size_t inicio_ = 0, fim_ = 0;  // the bytes read and not yet walked: bloco_[inicio_, fim_)
  bool terminou_ = false;
  bool primeiro_ = true;
};
// True when the file can be opened for reading and holds no control byte other than tab, line
// feed, carriage return and the end-of-file mark (26); an empty file is text.
bool IsArquivoTexto(std::string_view pArquivo);
// The same test on bytes already read.
bool IsTexto(std::string_view pBytes);
// True when the bytes are well-formed UTF-8.
bool IsUtf8Valido(std::string_view pBytes);
