#pragma once
// The run record ("evaluations.txt"): a text file the run appends to, one line per entry, so that
// a run stopped at any instant (kill -9 included) leaves a readable prefix. Each line ends with a
// checksum of its content; a trailing line without its line end is an entry cut short, dropped on
// reading. Numbers are the shortest text that reads back to the same double, so a resumed run
// recognises every design it evaluated.
//
//   orvalis-record 2 <study fingerprint>      first line: the format and the study it belongs to
//   seed <n>                                  second line: the seed of the run's random draws (a
//                                             record written before runs kept it has none)
//   d <id> <n> X... <n> V... <n> W... <n> K... <n> Y... <n> M... <n> R... <n> G... <flags> <level>
//   s <designs>                               the optimiser's state was saved after that many designs
//   end <designs>                             the run finished
// each followed by " #<checksum>": a CRC-32C of the line's content. A record of the first version
// ("orvalis-record 1") has FNV-1a checksums instead: it is still read, and a run that began with it
// goes on writing its lines that way, so that one record never mixes the two.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Exceptions.h"
#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

// A record that is not this study's, or not a record, or damaged; the text says what is wrong.
class ERegistroInvalido : public Exception {
 public:
  using Exception::Exception;
};

// The record's format that new runs write; pVersao below is a record's format (1 or 2).
constexpr int kVersaoRegistro = 2;

std::string LinhaCabecalhoRegistro(std::string_view pImpressao, int pVersao = kVersaoRegistro);
std::string LinhaProjeto(const TSolucaoItem& pSolucao, int pVersao = kVersaoRegistro);
// The same line appended to pDestino, for a writer that gathers lines in one text.
void AcrescentarLinhaProjeto(std::string& pDestino, const TSolucaoItem& pSolucao, int pVersao = kVersaoRegistro);
std::string LinhaSemente(std::uint64_t pSemente, int pVersao = kVersaoRegistro);
std::string LinhaEstadoSalvo(int pProjetos, int pVersao = kVersaoRegistro);
std::string LinhaConcluido(int pProjetos, int pVersao = kVersaoRegistro);

struct TLeituraRegistro {
  std::string impressao;            // the fingerprint of the study that wrote it
  int versao = 0;                   // the record's format
  int projetos = 0;                 // designs read
  bool estadoSalvo = false;         // the optimiser's state was saved at least once
  bool terminaEmEstado = false;     // the last entry is a saved-state marker
  bool concluido = false;           // the run finished
  bool parcialDescartado = false;   // a last entry cut short was left out
  bool temSemente = false;          // the record keeps the run's seed, in semente
  std::uint64_t semente = 0;
  std::uint64_t tamanhoValido = 0;  // the bytes of the complete lines
};

// Adds one to a whole number written in decimal ("129" to "130", "99" to "100"): cheaper than
// writing a number anew for each of a million lines, and compared where it stands in them.
// Inline: it is called once a line, and the last digit alone changes nine times in ten.
inline void SomarUm(std::string& pNumero) {
  for (std::size_t i = pNumero.size(); i-- > 0;) {
    if (pNumero[i] != '9') {
      ++pNumero[i];
      return;
    }
    pNumero[i] = '0';
  }
  pNumero.insert(pNumero.begin(), '1');
}

// Whether pTexto starts with pInicio, compared byte by byte where they stand: the texts compared
// are a few bytes (a number counted in text, at the start of each line of the record or of
// history.csv), and a call of the library's comparison took longer than the comparison itself.
inline bool ComecaCom(std::string_view pTexto, std::string_view pInicio) {
  if (pTexto.size() < pInicio.size()) return false;
  for (std::size_t i = 0; i < pInicio.size(); ++i)
    if (pTexto[i] != pInicio[i]) return false;
  return true;
}

// A number counted in text from pPrimeiro on, and whether a text starts with it and pSeparador:
// the number of each line of the record (before a blank) and of history.csv (before a comma),
// which a resume checks for a million lines. The digits are compared as one word with the text's
// first eight bytes while they fit in it (the text holds more than eight bytes).
class TNumeroTexto {
 public:
  TNumeroTexto(char pSeparador, std::string_view pPrimeiro) : separador_(pSeparador) {
    digitos_.assign(15, '\0');  // room for fifteen characters, every byte of it written once
    digitos_.assign(pPrimeiro);
    Palavra();
  }
  std::size_t Tamanho() const { return digitos_.size(); }
  void Proximo() {
    SomarUm(digitos_);
    Palavra();
  }
  bool Inicia(std::string_view pTexto) const {
    const std::size_t n = digitos_.size();
    if (n <= 7 && pTexto.size() >= 8) {
      std::uint64_t inicio;
      std::memcpy(&inicio, pTexto.data(), 8);
      return (inicio & mascara_) == palavra_ && pTexto[n] == separador_;
    }
    return ComecaCom(pTexto, digitos_) && pTexto.size() > n && pTexto[n] == separador_;
  }

 private:
  void Palavra() {
    const std::size_t n = digitos_.size();
    if (n > 7) return;
    // The string keeps its room of fifteen characters: eight bytes from its start are readable.
    std::memcpy(&palavra_, digitos_.data(), 8);
    mascara_ = (std::uint64_t{1} << (8 * n)) - 1;
    palavra_ &= mascara_;
  }
  std::string digitos_;
  std::uint64_t palavra_ = 0, mascara_ = 0;
  char separador_;
};

// A design line's fields as read, without a design object: the lengths of its vectors X, V, W, K,
// Y, M, R and G, their values one after another from valores, its flags (1 failed, 2 discarded, 4
// feasible, 8 optimum) and its infeasibility level. A resume takes a million recorded designs
// straight from these into the evaluator's history; valores holds until the next line is read.
struct TLinhaProjeto {
  std::int32_t ID = 0;
  std::array<std::uint32_t, 8> n{};
  // Where each part starts in valores, counted as the line is read (not summed again for each
  // part asked of each line).
  std::array<std::uint32_t, 8> inicio{};
  const double* valores = nullptr;
  unsigned bandeiras = 0;
  double nivel = 0;
  // Where part p (0 X ... 7 G) starts in valores.
  const double* Parte(int p) const { return valores + inicio[static_cast<std::size_t>(p)]; }
  bool Viavel() const { return (bandeiras & 4) != 0; }
  // The design it is, as the reader of design objects gives it.
  TSolucaoItem Projeto() const;
};

// Reads a record in one pass, block by block, handing each design to pProjeto in order. Raises
// ERegistroInvalido when the text is not a record, is another study's (when pImpressao is given)
// or a complete line is damaged (with its line number).
class TLeitorRegistro {
 public:
  // pConfere, when given, says why a design does not fit the study that resumes (an empty text
  // when it fits): such a line is refused like a damaged one, since a matching checksum proves
  // only that the line is as written, not that this study wrote it.
  explicit TLeitorRegistro(std::function<void(TSolucaoItem&&)> pProjeto, std::string pImpressao = {},
                           std::function<std::string(const TSolucaoItem&)> pConfere = {});
  // The same handing each design over as its line's fields (see TLinhaProjeto): the same designs,
  // checks and refusals. pLinha takes the design and answers whether it fits the study, in one
  // call for each line; a design that does not fit is refused with pPorQue's reason, which is
  // asked only then.
  TLeitorRegistro(std::function<bool(const TLinhaProjeto&)> pLinha, std::string pImpressao,
                  std::function<std::string(const TLinhaProjeto&)> pPorQue);
  // Reads the complete lines of pTexto; returns the bytes read (up to the last line end).
  std::size_t Linhas(std::string_view pTexto);
  // The end of the text: pResto, what follows the last line end, is an entry cut short.
  TLeituraRegistro Fim(std::string_view pResto);
  // The next line is longer than any line the study's run writes, and a line end follows it: it
  // is refused as a damaged line (ERegistroInvalido with its line number). One without a line end
  // is the entry cut short that Fim takes (its first bytes are enough).
  [[noreturn]] void LinhaLonga() const;

 private:
  // pSoma, when given, is the checksum of the line's content up to its last ten characters,
  // worked out beforehand.
  void Linha(std::string_view pLinha, const std::uint32_t* pSoma = nullptr);
  // The lines from pInicio on, by the way of each format; they return the bytes read.
  std::size_t LinhasFnv(std::string_view pTexto, std::size_t pInicio);
  std::size_t LinhasCrc(std::string_view pTexto, std::size_t pInicio);
  // A design line read as its fields, for the readers of TLinhaProjeto; false when it is not one.
  bool LerLinha(std::string_view conteudo, bool pProximo);
  std::function<void(TSolucaoItem&&)> projeto_;
  std::string impressaoEsperada_;
  std::function<std::string(const TSolucaoItem&)> confere_;
  std::function<bool(const TLinhaProjeto&)> linha_;
  std::function<std::string(const TLinhaProjeto&)> porQueLinha_;
  TLeituraRegistro leitura_;
  TSolucaoItem atual_;  // the design being read
  TLinhaProjeto linhaAtual_;  // the same, read as its fields, and its values
  std::vector<double> valoresLinha_;
  TNumeroTexto numeroProximo_{' ', "1"};  // the next design's number
  int numero_ = 0;
};

// A whole record text at once.
TLeituraRegistro LerRegistro(std::string_view pTexto, const std::function<void(TSolucaoItem&&)>& pProjeto);

// The shortest number text that reads back to the same double ("inf", "-inf", "nan" included),
// and its reading; false when the text is not a whole number text.
std::string NumeroExato(double pValor);
bool LerNumeroExato(std::string_view pTexto, double& pValor);

// The checksum of a text for the record's and the status file's lines of format pVersao (FNV-1a,
// 32 bits, for the first; CRC-32C from the second on); its text, " #" and eight hexadecimal
// digits, and whether such a text is the checksum of pConteudo.
std::uint32_t SomaVerificacao(std::string_view pTexto);  // FNV-1a
std::uint32_t SomaLinha(std::string_view pTexto, int pVersao);
std::string TextoSoma(std::string_view pConteudo, int pVersao = kVersaoRegistro);
bool SomaConfere(std::string_view pTextoSoma, std::string_view pConteudo, int pVersao = kVersaoRegistro);

}  // namespace hostcore
