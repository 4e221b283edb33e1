#include "framework/clFileVetorStr.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/Exceptions.h"
#include "framework/QuebrasLinha.h"
#include "platform/Paths.h"

std::string GetTagAbertura(std::string_view pTag) { return "<" + std::string(pTag) + "> ="; }

std::string GetTagFechamento(std::string_view pTag) { return "</" + std::string(pTag) + ">"; }

TVetorStr CriarBloco(std::string_view pTag, TVetorStr pLinhas) {
  const int n = pLinhas.Length();
  // Read before anything else takes a handle: with one handle (this parameter) no one sees the
  // lines moved away.
  const bool proprias = pLinhas.RefCount() == 1;
  TVetorStr bloco;
  bloco.SetLength(n + 2);
  bloco[0] = GetTagAbertura(pTag);
  for (int i = 0; i < n; ++i) bloco[i + 1] = proprias ? std::move(pLinhas[i]) : pLinhas[i];
  bloco[n + 1] = GetTagFechamento(pTag);
  return bloco;
}

bool ExisteBloco(std::string_view pTag, const TVetorStr& pLinhas) {
  std::string abertura = GetTagAbertura(pTag);
  for (const std::string& linha : pLinhas)
    if (linha == abertura) return true;
  return false;
}

TVetorStr AdicionarBloco(std::string_view pTag, const TVetorStr& pLinhas, const TVetorStr& pConteudo) {
  TVetorStr resultado;
  for (const std::string& linha : pLinhas) resultado.Append(linha);
  for (const std::string& linha : CriarBloco(pTag, pConteudo)) resultado.Append(linha);
  return resultado;
}

namespace {

// The lines [inicio, fim) of pTag's block as GetConteudoBloco reads it; inicio >= fim when it has none.
struct TFaixaConteudo {
  int inicio = 0, fim = 0;
  bool Contem(int i) const { return i >= inicio && i < fim; }
};
TFaixaConteudo FaixaConteudo(std::string_view pTag, const TVetorStr& pLinhas) {
  const std::string abertura = GetTagAbertura(pTag), fechamento = GetTagFechamento(pTag);
  int inicio = -1, fim = pLinhas.Length();
  for (int i = 0; i < pLinhas.Length(); ++i) {
    if (pLinhas[i] == fechamento) {
      fim = i;
      break;
    }
    if (inicio < 0 && pLinhas[i] == abertura) inicio = i + 1;
  }
  if (inicio < 0 || inicio >= fim) return {};
  return {inicio, fim};
}

}  // namespace

TVetorStr GetConteudoBloco(std::string_view pTag, TVetorStr pLinhas) {
  return std::move(TomarConteudosBlocos({pTag}, pLinhas).front());
}

std::vector<TVetorStr> TomarConteudosBlocos(std::initializer_list<std::string_view> pTags, TVetorStr& pLinhas) {
  // Every block is found before any line is moved: a line moved out is empty, and a block read
  // after it would no longer find its tag lines or its own lines there.
  std::vector<TFaixaConteudo> faixas;
  for (std::string_view tag : pTags) faixas.push_back(FaixaConteudo(tag, pLinhas));
  // With one handle (the caller's) no one else sees the lines moved away.
  const bool proprias = pLinhas.RefCount() == 1;
  std::vector<TVetorStr> conteudos(faixas.size());
  for (std::size_t k = 0; k < faixas.size(); ++k) {
    const TFaixaConteudo f = faixas[k];
    if (f.inicio >= f.fim) continue;
    TVetorStr& conteudo = conteudos[k];
    conteudo.SetLength(f.fim - f.inicio);
    for (int i = f.inicio; i < f.fim; ++i) {
      const bool partilhada = std::any_of(faixas.begin(), faixas.end(), [&](const TFaixaConteudo& outra) {
        return &outra != &faixas[k] && outra.Contem(i);
      });
      conteudo[i - f.inicio] = proprias && !partilhada ? std::move(pLinhas[i]) : pLinhas[i];
    }
  }
  return conteudos;
}

bool IsUtf8Valido(std::string_view texto) {
  for (std::size_t i = 0; i < texto.size();) {
    auto c = static_cast<unsigned char>(texto[i]);
    int seguintes = c < 0x80 ? 0 : (c >= 0xC2 && c < 0xE0) ? 1 : (c >= 0xE0 && c < 0xF0) ? 2
                  : (c >= 0xF0 && c < 0xF5) ? 3 : -1;
    if (seguintes < 0 || texto.size() - i <= static_cast<std::size_t>(seguintes)) return false;
    for (int k = 1; k <= seguintes; ++k)
      if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) return false;
    // The second byte's range after the lead bytes that allow fewer: E0 and F0 would otherwise
    // spell a character in more bytes than it takes (an overlong "/" is E0 80 AF), ED a UTF-16
    // surrogate, F4 a code point beyond U+10FFFF; none of them is UTF-8.
    const auto segundo = seguintes > 0 ? static_cast<unsigned char>(texto[i + 1]) : 0;
    if ((c == 0xE0 && segundo < 0xA0) || (c == 0xED && segundo >= 0xA0) || (c == 0xF0 && segundo < 0x90) ||
        (c == 0xF4 && segundo >= 0x90))
      return false;
    i += static_cast<std::size_t>(seguintes) + 1;
  }
  return true;
}

namespace {

const std::string kBomUtf8 = "\xEF\xBB\xBF";

void AcrescentarUtf8(std::string& saida, unsigned ponto) {
  if (ponto < 0x80) {
    saida += static_cast<char>(ponto);
  } else if (ponto < 0x800) {
    saida += static_cast<char>(0xC0 | (ponto >> 6));
    saida += static_cast<char>(0x80 | (ponto & 0x3F));
  } else if (ponto < 0x10000) {
    saida += static_cast<char>(0xE0 | (ponto >> 12));
    saida += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (ponto & 0x3F));
  } else {
    saida += static_cast<char>(0xF0 | (ponto >> 18));
    saida += static_cast<char>(0x80 | ((ponto >> 12) & 0x3F));
    saida += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (ponto & 0x3F));
  }
}

std::string DeWindows1252(std::string_view texto) {
  // The characters that Windows-1252 places in 0x80..0x9F; the rest is Latin-1.
  static const unsigned short kAltos[32] = {
      0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
  std::string saida;
  for (char ch : texto) {
    auto c = static_cast<unsigned char>(ch);
    AcrescentarUtf8(saida, c >= 0x80 && c < 0xA0 ? kAltos[c - 0x80] : c);
  }
  return saida;
}

std::string DeUtf16(std::string_view texto, bool bigEndian) {
  std::string saida;
  for (std::size_t i = 0; i + 1 < texto.size(); i += 2) {
    auto unidade = [&](std::size_t k) {
      auto a = static_cast<unsigned char>(texto[k]), b = static_cast<unsigned char>(texto[k + 1]);
      return bigEndian ? unsigned(a << 8 | b) : unsigned(b << 8 | a);
    };
    unsigned u = unidade(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < texto.size()) {
      unsigned baixo = unidade(i + 2);
      if (baixo >= 0xDC00 && baixo < 0xE000) {
        u = 0x10000 + ((u - 0xD800) << 10) + (baixo - 0xDC00);
        i += 2;
      }
    }
    AcrescentarUtf8(saida, u);
  }
  return saida;
}

// The text as UTF-8. A text that already is keeps its bytes where they are (a study's file is
// megabytes; a copy of it would double the memory its reading takes).
std::string ParaUtf8(std::string bruto, bool pUTF8) {
  if (std::string_view(bruto).substr(0, 3) == kBomUtf8) return std::move(bruto.erase(0, 3));
  if (pUTF8) return bruto;
  if (std::string_view(bruto).substr(0, 2) == "\xFF\xFE") return DeUtf16(std::string_view(bruto).substr(2), false);
  if (std::string_view(bruto).substr(0, 2) == "\xFE\xFF") return DeUtf16(std::string_view(bruto).substr(2), true);
  return IsUtf8Valido(bruto) ? std::move(bruto) : DeWindows1252(bruto);
}

}  // namespace

void SalvarVetorStr(const TVetorStr& pLinhas, std::string_view pArquivo, bool pUTF8) {
  std::string conteudo = pUTF8 ? kBomUtf8 : std::string();
  for (const std::string& linha : pLinhas) conteudo += linha + "\r\n";
  if (!platform::WriteFileAtomic(pArquivo, conteudo))
    throw EFCreateError("Cannot create file \"" + platform::NativePath(pArquivo) + "\". " + std::strerror(errno));
}

namespace {

// The position of the first CR or LF from pInicio, npos when there is none. Not the library's
// find_first_of, which looks each character up in the set of two with a call (that made splitting
// a large study's text a tenth of its reading); sixteen bytes a step where the processor
// compares them at once, since the texts split are millions of short lines.
std::size_t QuebraDeLinha(std::string_view pTexto, std::size_t pInicio) {
  std::size_t i = pInicio;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; i + 16 <= pTexto.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pTexto.data() + i));
    const int quebras = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
    if (quebras != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(quebras)));
  }
#endif
  for (; i < pTexto.size(); ++i)
    if (pTexto[i] == '\n' || pTexto[i] == '\r') return i;
  return std::string_view::npos;
}

}  // namespace

std::string CarregarTexto(std::string_view pArquivo, bool pUTF8) {
  std::string bruto;
  if (!platform::FileExists(pArquivo) || !platform::ReadFile(pArquivo, bruto))
    throw EFOpenError("Cannot open file \"" + platform::NativePath(pArquivo) + "\".");
  return ParaUtf8(std::move(bruto), pUTF8);
}

// A line ends at CR LF, LF or a lone CR; the text after the last end is a line too. Sixteen bytes
// are searched at once and the ends of the lines among them kept as bits, which the next lines
// take (Proxima) without searching again. The last bytes, fewer than sixteen, are searched line
// by line.
bool TLinhasTexto::ProximaBuscando(std::string_view& pLinha) {
  const std::size_t n = texto_.size();
  if (inicio_ >= n) return false;
  const char* dados = texto_.data();
  // The bytes from inicio_ to buscado_ hold no line's end: the search goes on from buscado_.
  while (buscado_ + 16 <= n) {
    base_ = buscado_;
    buscado_ += 16;
    quebras_ = LerDezesseisBytes(dados + base_, buscado_ < n ? dados[buscado_] : '\0').quebras;
    if (quebras_ != 0) {
      TomarQuebra(pLinha);
      return true;
    }
  }
  std::size_t fim = QuebraDeLinha(texto_, inicio_);
  if (fim == std::string_view::npos) fim = n;
  pLinha = texto_.substr(inicio_, fim - inicio_);
  inicio_ = fim;
  if (fim < n) inicio_ += dados[fim] == '\r' && fim + 1 < n && dados[fim + 1] == '\n' ? 2 : 1;
  return true;
}

TLinhasArquivo::TLinhasArquivo(std::string_view pArquivo) : arquivo_(platform::NativePath(pArquivo)) {
  if (!platform::DirectoryExists(pArquivo)) fd_ = ::open(arquivo_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw EFOpenError("Cannot open file \"" + arquivo_ + "\".");
  bloco_.resize(1 << 16);
}

TLinhasArquivo::~TLinhasArquivo() { ::close(fd_); }

bool TLinhasArquivo::Ler() {
  if (terminou_) return false;
  const std::size_t resto = fim_ - inicio_;
  if (inicio_ > 0) std::memmove(bloco_.data(), bloco_.data() + inicio_, resto);
  inicio_ = 0;
  fim_ = resto;
  if (fim_ == bloco_.size()) {  // a line longer than the block
    if (OnLinhaLonga) OnLinhaLonga(std::string_view(bloco_.data(), fim_));
    bloco_.resize(2 * bloco_.size());
  }
  ssize_t lidos;
  do lidos = ::read(fd_, bloco_.data() + fim_, bloco_.size() - fim_);
  while (lidos < 0 && errno == EINTR);
  if (lidos < 0) throw EFOpenError("Cannot read file \"" + arquivo_ + "\". " + std::strerror(errno));
  if (lidos == 0) {
    terminou_ = true;
    return false;
  }
  fim_ += static_cast<std::size_t>(lidos);
  return true;
}

// A line ends at CR LF, LF or a lone CR; the text after the last end is a line too.
void TLinhasArquivo::Comecar() {
  if (!primeiro_) return;
  primeiro_ = false;
  while (fim_ < 3 && Ler()) {
  }
  if (std::string_view(bloco_.data(), fim_).substr(0, 3) == kBomUtf8) inicio_ = 3;
}

bool TLinhasArquivo::Proxima(std::string_view& pLinha) {
  Comecar();
  std::size_t busca = inicio_;  // no line break before it
  for (;;) {
    const char* dados = bloco_.data();
    const std::size_t quebra = QuebraDeLinha(std::string_view(dados, fim_), busca);
    // A CR ending the bytes read may be the first half of a CR LF.
    const bool crNoFim = quebra != std::string_view::npos && dados[quebra] == '\r' && quebra + 1 == fim_;
    if (quebra != std::string_view::npos && !(crNoFim && !terminou_)) {
      pLinha = std::string_view(dados + inicio_, quebra - inicio_);
      inicio_ = quebra + 1;
      if (dados[quebra] == '\r' && inicio_ < fim_ && dados[inicio_] == '\n') ++inicio_;
      return true;
    }
    const std::size_t examinados = (quebra == std::string_view::npos ? fim_ : quebra) - inicio_;
    const bool leu = Ler();
    busca = inicio_ + examinados;
    if (leu || crNoFim) continue;  // at the end of the file a CR ends its line alone
    if (inicio_ >= fim_) return false;
    pLinha = std::string_view(bloco_.data() + inicio_, fim_ - inicio_);
    inicio_ = fim_;
    return true;
  }
}

// The block's unread bytes up to the end of their last whole line: its line break, but not a CR
// that ends the bytes read, since a LF read next may complete it.
bool TLinhasArquivo::ProximoTrecho(std::string_view& pTrecho) {
  Comecar();
  for (;;) {
    const char* dados = bloco_.data();
    std::size_t fim = fim_;
    if (!terminou_) {
      auto quebra = [&](std::size_t i) { return dados[i] == '\n' || (dados[i] == '\r' && i + 1 < fim_); };
      while (fim > inicio_ && !quebra(fim - 1)) --fim;
    }
    if (fim > inicio_) {
      pTrecho = std::string_view(dados + inicio_, fim - inicio_);
      inicio_ = fim;
      return true;
    }
    if (!Ler() && inicio_ >= fim_) return false;  // at the end the bytes left are the last line
  }
}

TVetorStr CarregarVetorStr(std::string_view pArquivo, bool pUTF8) {
  const std::string texto = CarregarTexto(pArquivo, pUTF8);
  // The lines counted first, so that the list is allocated once (a study of thousands of
  // variables has millions of lines).
  int total = 0;
  std::string_view linha;
  for (TLinhasTexto contagem(texto); contagem.Proxima(linha);) ++total;
  TVetorStr linhas;
  linhas.SetLength(total);
  TLinhasTexto partes(texto);
  for (int n = 0; n < total && partes.Proxima(linha); ++n) linhas[n].assign(linha);
  return linhas;
}

namespace {

bool Controle(unsigned char c) { return c < 32 && c != 9 && c != 10 && c != 13 && c != 26; }

}  // namespace

// Sixteen bytes at a time where the processor has SSE2 (every x86-64): a project of a million
// results rows is some 170 MB, checked at each open and save, and the loop of a byte at a time
// took 1 to 2.5 ns a byte, the vector one about 0.2.
bool IsTexto(std::string_view pBytes) {
  const char* p = pBytes.data();
  const std::size_t n = pBytes.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i limite = _mm_set1_epi8(31);
  const __m128i tab = _mm_set1_epi8(9), lf = _mm_set1_epi8(10), cr = _mm_set1_epi8(13), fim = _mm_set1_epi8(26);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i abaixo = _mm_cmpeq_epi8(_mm_max_epu8(v, limite), limite);  // the bytes up to 31
    const __m128i aceitos = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, fim)));
    if (_mm_movemask_epi8(_mm_andnot_si128(aceitos, abaixo)) != 0) return false;
  }
#endif
  for (; i < n; ++i)
    if (Controle(static_cast<unsigned char>(p[i]))) return false;
  return true;
}

bool IsArquivoTexto(std::string_view pArquivo) {
  int fd = ::open(platform::NativePath(pArquivo).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char bloco[2048];
  bool texto = true;
  while (texto) {
    ssize_t lidos = ::read(fd, bloco, sizeof bloco);
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos <= 0) {
      texto = lidos == 0;
      break;
    }
    texto = IsTexto(std::string_view(bloco, std::size_t(lidos)));
  }
  ::close(fd);
  return texto;
}
