#include "host/hostcore/RegistroExecucao.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "host/hostcore/SomaCrc32c.h"

namespace hostcore {

namespace {

// The first line's start in each format, by version.
constexpr std::string_view kAssinaturas[] = {"orvalis-record 1 ", "orvalis-record 2 "};

std::string_view Assinatura(int versao) { return kAssinaturas[versao - 1]; }

// The format a first line names, 0 when it is no record's first line.
int VersaoDoCabecalho(std::string_view linha) {
  for (int v = 1; v <= static_cast<int>(std::size(kAssinaturas)); ++v)
    if (linha.starts_with(Assinatura(v))) return v;
  return 0;
}

constexpr unsigned kErro = 1, kDescartada = 2, kViavel = 4, kOtimo = 8;

void AcrescentarNumero(std::string& linha, double valor) {
  char texto[32];
  auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, valor);
  linha += ' ';
  linha.append(texto, fim);
}

void AcrescentarVetor(std::string& linha, const TVetor& v) {
  linha += ' ';
  linha += std::to_string(v.Length());
  for (double x : v) AcrescentarNumero(linha, x);
}

// Ends a line with its checksum and the line end.
std::string Fechar(std::string linha, int versao) { return linha + TextoSoma(linha, versao) + "\n"; }

// The powers of ten and of five up to the 19th: those up to 10^22 are doubles exactly.
constexpr double kPotencias10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
constexpr std::uint64_t kPotencias5[] = {1ull,
                                         5ull,
                                         25ull,
                                         125ull,
                                         625ull,
                                         3125ull,
                                         15625ull,
                                         78125ull,
                                         390625ull,
                                         1953125ull,
                                         9765625ull,
                                         48828125ull,
                                         244140625ull,
                                         1220703125ull,
                                         6103515625ull,
                                         30517578125ull,
                                         152587890625ull,
                                         762939453125ull,
                                         3814697265625ull,
                                         19073486328125ull};

static_assert(std::endian::native == std::endian::little, "the digits are read eight at a time, lowest byte first");

// The value of eight decimal digits, in the text's order from the lowest byte: pairs, then fours,
// then the eight.
std::uint64_t ValorOitoDigitos(std::uint64_t bloco) {
  bloco -= 0x3030303030303030ull;
  bloco = (bloco * 10) + (bloco >> 8);
  return (((bloco & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((bloco >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
         32;
}

// How many of the eight bytes of a block, from its first (lowest) on, are decimal digits before
// one that is not: a byte's xor with '0' is below 10 for a digit, and the bytes that are no digit
// get their top bit set (a carry out of a byte that is no digit can only mark the bytes after it).
int DigitosNoInicio(std::uint64_t bloco) {
  const std::uint64_t x = bloco ^ 0x3030303030303030ull;
  const std::uint64_t outros = ((x + 0x7676767676767676ull) | x) & 0x8080808080808080ull;
  return outros == 0 ? 8 : std::countr_zero(outros) >> 3;
}

// The value of the first k digits (1 to 7) of a block: they are made the last k of eight, with
// '0's before them.
std::uint64_t ValorPrimeirosDigitos(std::uint64_t bloco, int k) {
  return ValorOitoDigitos((bloco << (8 * (8 - k))) | (0x3030303030303030ull >> (8 * k)));
}

// The powers of ten up to the 8th as whole numbers: a value read k digits at a time is shifted by
// them.
constexpr std::uint64_t kPotencias10Inteiras[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// m * 2^expoente rounded to the nearest double (ties to even): m has its top bit set, and pResto
// says whether anything nonzero lies below its last bit. Without a branch: whether a number rounds
// up is as random as the numbers, and a branch on it was mispredicted half the time. The 11 bits
// dropped, with the rest folded into their lowest, carry one into the 53 kept when they are above
// half, or half and the last kept bit is odd. A carry out of the 53 bits (all ones rounded up)
// gives 2^53: the exponent is put in one below its place and the 53 bits added to it, so their
// top bit, or that carry, lands in it.
double Arredondado(std::uint64_t m, bool pResto, int expoente) {
  const std::uint64_t baixos = (m & 0x7FF) | pResto;
  m >>= 11;
  m += (baixos + 0x3FF + (m & 1)) >> 11;
  // m has 53 bits, so the value's binary exponent is expoente + 11 + 52: far inside the normal range.
  const std::uint64_t bits = (static_cast<std::uint64_t>(expoente + 11 + 52 + 1022) << 52) + m;
  return std::bit_cast<double>(bits);
}

// 1 / 5^d for d from 1 to 19 as 128 bits: floor(2^(128 + l) / 5^d), l the place of 5^d's top
// bit, which puts the reciprocal's own top bit at 127 (worked out at compile time, by long
// division one bit at a time).
struct TReciproco {
  std::uint64_t alto, baixo;
  int l;
};
constexpr std::array<TReciproco, 20> Reciprocos() {
  std::array<TReciproco, 20> reciprocos{};
  for (int d = 1; d < 20; ++d) {
    const std::uint64_t divisor = kPotencias5[d];
    const int l = 63 - std::countl_zero(divisor);
    unsigned __int128 q = 0;  // the quotient's bits above its 128th are zeros, shifted out
    std::uint64_t resto = 0;  // below 2 * 5^19: no overflow
    for (int bit = 128 + l; bit >= 0; --bit) {
      resto = resto * 2 + (bit == 128 + l ? 1 : 0);
      q <<= 1;
      if (resto >= divisor) {
        resto -= divisor;
        q |= 1;
      }
    }
    reciprocos[static_cast<std::size_t>(d)] = {static_cast<std::uint64_t>(q >> 64), static_cast<std::uint64_t>(q), l};
  }
  return reciprocos;
}
constexpr std::array<TReciproco, 20> kReciprocos = Reciprocos();

// w / 10^d rounded to the nearest double (ties to even), w below 2^64 and d at most 19, in whole
// numbers: w / 5^d as a quotient of 64 significant bits and whether anything remains, then the
// 53 bits kept rounded on the rest. The quotient is first taken from a multiplication by 1 / 5^d,
// which a division's wait made worth it: that product falls short of the exact quotient by less
// than one in its last bit kept here, so it decides the rounding unless the bits below the
// rounding bit are all zeros (a tie, or an exact quotient) or all ones (the shortfall could carry
// into it): then (an exact quotient, nearly always) the quotient is divided exactly.
double Quociente(std::uint64_t w, int d) {
  if (w == 0) return 0;
  const int zeros = std::countl_zero(w);
  const std::uint64_t normal = w << zeros;
  if (d > 0) {
    // (w << zeros) * 2^64 / 5^d times 2^l, its fraction left out: below 2^128.
    const TReciproco& r = kReciprocos[static_cast<std::size_t>(d)];
    const unsigned __int128 a = static_cast<unsigned __int128>(normal) * r.alto +
                                ((static_cast<unsigned __int128>(normal) * r.baixo) >> 64);
    const int alto = 64 - std::countl_zero(static_cast<std::uint64_t>(a >> 64));
    const std::uint64_t m = static_cast<std::uint64_t>(a >> alto);
    const unsigned __int128 mascara = (static_cast<unsigned __int128>(1) << alto) - 1;
    const unsigned __int128 abaixo = a & mascara;
    const std::uint64_t resto = m & 0x3FF;  // the bits of m below its rounding bit
    if (!(resto == 0 && abaixo == 0) && !(resto == 0x3FF && abaixo == mascara))
      return Arredondado(m, true, alto - r.l - 64 - zeros - d);
  }
  const unsigned __int128 dividendo = static_cast<unsigned __int128>(normal) << 64;
  const unsigned __int128 q = dividendo / kPotencias5[d];
  bool resto = dividendo != q * kPotencias5[d];
  // The quotient is at least 2^82: its top 64 bits, the bits below them folded into the rest.
  const int alto = 64 - std::countl_zero(static_cast<std::uint64_t>(q >> 64));
  const std::uint64_t m = static_cast<std::uint64_t>(q >> alto);
  resto = resto || (q & ((static_cast<unsigned __int128>(1) << alto) - 1)) != 0;
  return Arredondado(m, resto, alto - 64 - zeros - d);  // the value is m * 2^(alto - 64 - zeros - d)
}

// A decimal without exponent of at most 19 digits, as the record's shortest number texts nearly
// all are: read here, exactly (a whole number below 2^53 and a power of ten are doubles exactly,
// so their one division rounds as reading the text does; a larger one is divided in whole
// numbers). Returns the end of the number, or nullptr when the text is of another kind (the
// library reads those). The text at p must end in a blank, with eight readable bytes after it.
const char* DecimalCurto(const char* p, double& valor) {
  const bool negativo = *p == '-';
  p += negativo;
  std::uint64_t w = 0;  // wraps when there are more than 19 digits: such a text is refused here
  const char* const inicio = p;
  // A value below one, as most of a plan's are, starts with "0.": its whole part taken at once.
  if (p[0] == '0' && p[1] == '.') ++p;
  for (unsigned c; (c = static_cast<unsigned char>(*p) - '0') < 10; ++p) w = w * 10 + c;
  int digitos = static_cast<int>(p - inicio), decimais = 0;
  if (*p == '.') {
    const char* const fracao = ++p;
    // Eight digits at a time, and the last fewer than eight in one step too.
    for (;;) {
      std::uint64_t bloco;
      std::memcpy(&bloco, p, 8);
      const int k = DigitosNoInicio(bloco);
      if (k == 8) {
        w = w * 100000000ull + ValorOitoDigitos(bloco);
        p += 8;
        continue;
      }
      if (k > 0) {
        w = w * kPotencias10Inteiras[k] + ValorPrimeirosDigitos(bloco, k);
        p += k;
      }
      break;
    }
    decimais = static_cast<int>(p - fracao);
    digitos += decimais;
  }
  if (digitos == 0 || digitos > 19 || *p != ' ') return nullptr;
  const double v = w <= (std::uint64_t{1} << 53) ? static_cast<double>(w) / kPotencias10[decimais] : Quociente(w, decimais);
  valor = negativo ? -v : v;
  return p;
}

// Reads the space-separated fields of a line's content, left to right. Numbers are read where
// they stand, each field passed over once. The content must be followed by ten readable bytes,
// the first a blank, as a record line's content is by its checksum (" #" and eight digits): every
// field then ends in a blank, and numbers are read eight bytes at a time with no test of the end.
class TCampos {
 public:
  explicit TCampos(std::string_view texto) : p_(texto.data()), fim_(texto.data() + texto.size()) {}
  bool Proximo(std::string_view& campo) {
    if (p_ >= fim_) return false;
    const char* espaco = std::find(p_, fim_, ' ');
    campo = std::string_view(p_, static_cast<std::size_t>(espaco - p_));
    p_ = espaco + 1;
    return !campo.empty();
  }
  // Inline wherever it is called (it is called for every vector of every line): left to itself
  // the compiler made it a call, which cost the reading of a record about a twelfth more.
  [[gnu::always_inline]] bool Inteiro(long long& valor) {
    // The lengths and counts of a line are a few digits, most often one: read here, the rare long
    // or signed text by the library.
    if (const int c = UmDigito(); c >= 0) {
      valor = c;
      return true;
    }
    if (p_ >= fim_) return false;
    const char* p = p_;
    const char* fim = p + std::min<std::ptrdiff_t>(fim_ - p_, 18);  // 18 digits cannot overflow
    long long v = 0;
    for (; p != fim && *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');
    if (p != fim_ && (*p == '-' || (*p >= '0' && *p <= '9'))) {
      auto [fimLido, erro] = std::from_chars(p_, fim_, valor);
      return erro == std::errc() && Avancar(fimLido);
    }
    valor = v;
    return Avancar(p);
  }
  bool Numero(double& valor) {
    if (const int c = UmDigito(); c >= 0) {
      valor = c;
      return true;
    }
    if (DecimalAbaixoDeUm(valor)) return true;
    return NumeroLongo(valor);
  }
  bool Vetor(TVetor& v) {
    // An empty vector read into an empty one, as most of a design's are: its "0" passed over.
    if (p_[0] == '0' && p_[1] == ' ' && v.Length() == 0) {
      p_ += 2;
      return true;
    }
    long long n = 0;
    // A length beyond what the rest of the line can hold is damage, not a reason to allocate.
    if (!Inteiro(n) || n < 0 || (n > 0 && n > fim_ - p_)) return false;
    // A vector of this length that is this line's own is written over as it stands.
    if (v.Length() != n || v.RefCount() > 1) v.SetLength(static_cast<int>(n));
    double* x = v.data();
    for (long long i = 0; i < n; ++i)
      if (!Numero(x[i])) return false;
    return true;
  }
  // The same vector's values appended to pDestino from pUsados on (pDestino grows only when a line
  // holds more values than any before it), its length in pN. Room is made for the values a line
  // holds, not for its bytes: a design with a response of a million values is a line of some
  // 19 MB, whose values take 8 MB, and 150 MB sized by its bytes.
  bool Valores(std::vector<double>& pDestino, std::size_t& pUsados, std::uint32_t& pN) {
    if (p_[0] == '0' && p_[1] == ' ') {
      p_ += 2;
      pN = 0;
      return true;
    }
    long long n = 0;
    if (!Inteiro(n) || n < 0 || (n > 0 && n > fim_ - p_)) return false;
    const auto tamanho = static_cast<std::size_t>(n);
    if (pDestino.size() < pUsados + tamanho) pDestino.resize(pUsados + tamanho);
    double* x = pDestino.data() + pUsados;
    for (std::size_t i = 0; i < tamanho; ++i)
      if (!Numero(x[i])) return false;
    pUsados += tamanho;
    pN = static_cast<std::uint32_t>(n);
    return true;
  }
  bool Fim() const { return p_ >= fim_; }

 private:
  // The field at p_ when it is one digit (the blank after it is always there to read): passed
  // over with its blank. -1 when it is not. Past the last field p_ is at the blank or the '#'
  // after the content, neither a digit.
  int UmDigito() {
    const unsigned c = static_cast<unsigned char>(*p_) - '0';
    if (c >= 10 || p_[1] != ' ') return -1;
    p_ += 2;
    return static_cast<int>(c);
  }
  // The field at p_ when it is "0." and one to seven digits, most of the values of a plan on
  // [0, 1]: its digits read as one word of eight bytes, here, without a call. The value is the
  // digits' whole number over a power of ten, both doubles exactly, in one division: what
  // DecimalCurto gives for the same text. Passed over with its blank; false for any other field.
  [[gnu::always_inline]] bool DecimalAbaixoDeUm(double& valor) {
    if (p_[0] != '0' || p_[1] != '.') return false;
    std::uint64_t bloco;
    std::memcpy(&bloco, p_ + 2, 8);
    const int k = DigitosNoInicio(bloco);
    if (k == 0 || k == 8 || p_[2 + k] != ' ') return false;  // none, or eight digits or more
    valor = static_cast<double>(ValorPrimeirosDigitos(bloco, k)) / kPotencias10[k];
    p_ += 3 + k;
    return true;
  }
  bool NumeroLongo(double& valor) {
    if (p_ >= fim_) return false;
    // A line often repeats a number's text (an objective is the value of an attribute): the
    // text read last is recognised by its bytes, and its value taken again.
    const std::size_t n = ultimoTamanho_;
    if (n != 0 && static_cast<std::size_t>(fim_ - p_) >= n && p_[n] == ' ' && MesmosBytes(p_, ultimoTexto_, n)) {
      valor = ultimoValor_;
      p_ += n + 1;
      return true;
    }
    if (const char* fim = DecimalCurto(p_, valor)) {
      ultimoTexto_ = p_;
      ultimoTamanho_ = static_cast<std::size_t>(fim - p_);
      ultimoValor_ = valor;
      p_ = fim + 1;
      return true;
    }
    auto [fim, erro] = std::from_chars(p_, fim_, valor);
    return erro == std::errc() && Avancar(fim);
  }
  // A field read up to fim is whole when a blank follows it (the end of the content is one);
  // the blank is passed over.
  bool Avancar(const char* fim) {
    if (fim == p_ || *fim != ' ') return false;
    p_ = fim + 1;
    return true;
  }
  // Whether n bytes (at least one) at a and b, both texts of this line's content, are the same:
  // the texts compared are short, so eight at a time, the last eight or fewer as one word masked to
  // them (eight bytes can be read at any field, see above).
  static bool MesmosBytes(const char* a, const char* b, std::size_t n) {
    std::uint64_t x, y;
    for (; n > 8; n -= 8, a += 8, b += 8) {
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      if (x != y) return false;
    }
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return ((x ^ y) & (~std::uint64_t{0} >> (64 - 8 * n))) == 0;
  }
  const char* p_;
  const char* fim_;
  const char* ultimoTexto_ = nullptr;  // the number text read last by the exact path, and its value
  std::size_t ultimoTamanho_ = 0;
  double ultimoValor_ = 0;
};

// A design line's type and number, the fields before its vectors.
bool LerInicioProjeto(TCampos& campos, std::int32_t& pId) {
  std::string_view tipo;
  long long id = 0;
  if (!campos.Proximo(tipo) || tipo != "d" || !campos.Inteiro(id) || id < 0 || id > INT32_MAX) return false;
  pId = static_cast<std::int32_t>(id);
  return true;
}

// A design's fields after its number: its vectors, flags and infeasibility level.
bool LerCorpoProjeto(TCampos& campos, TSolucaoItem& s) {
  long long bandeiras = 0;
  TSolucaoSolver& m = s.Modelo();
  for (TVetor* v : {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G})
    if (!campos.Vetor(*v)) return false;
  if (!campos.Inteiro(bandeiras) || bandeiras < 0 || bandeiras > 15 || !campos.Numero(m.NivelInviabilidade)) return false;
  m.OcorreuErro = (bandeiras & kErro) != 0;
  m.Descartada = (bandeiras & kDescartada) != 0;
  m.Viavel = (bandeiras & kViavel) != 0;
  m.Otimo = (bandeiras & kOtimo) != 0;
  return campos.Fim();
}

// Whether a line's content starts as design pNumero's line does: "d", the number's text and a blank.
bool ComecaComoProjeto(std::string_view conteudo, const TNumeroTexto& pNumero) {
  return conteudo.size() > pNumero.Tamanho() + 2 && conteudo[0] == 'd' && conteudo[1] == ' ' && pNumero.Inicia(conteudo.substr(2));
}

// The count of a marker line ("s 12", "end 12").
bool LerMarca(std::string_view conteudo, std::string_view tipo, long long& n) {
  TCampos campos(conteudo);
  std::string_view t;
  return campos.Proximo(t) && t == tipo && campos.Inteiro(n) && n >= 0 && campos.Fim();
}

// The seed of a seed line ("seed 12345"): a whole number of 64 bits, without sign.
bool LerSemente(std::string_view conteudo, std::uint64_t& semente) {
  constexpr std::string_view kTipo = "seed ";
  if (!conteudo.starts_with(kTipo) || conteudo.size() == kTipo.size() || conteudo[kTipo.size()] == '-') return false;
  const char* const fim = conteudo.data() + conteudo.size();
  auto [lido, erro] = std::from_chars(conteudo.data() + kTipo.size(), fim, semente);
  return erro == std::errc() && lido == fim;
}

}  // namespace

std::uint32_t SomaVerificacao(std::string_view pTexto) {
  constexpr std::uint32_t kPrimo = 16777619u;
  std::uint32_t soma = 2166136261u;
  const auto* p = reinterpret_cast<const unsigned char*>(pTexto.data());
  const unsigned char* const fim = p + pTexto.size();
  // Eight bytes a turn, written out: a loop's own steps per byte were close to half the work of
  // checking a record line as it is read back.
  for (; fim - p >= 8; p += 8) {
    soma = (soma ^ p[0]) * kPrimo;
    soma = (soma ^ p[1]) * kPrimo;
    soma = (soma ^ p[2]) * kPrimo;
    soma = (soma ^ p[3]) * kPrimo;
    soma = (soma ^ p[4]) * kPrimo;
    soma = (soma ^ p[5]) * kPrimo;
    soma = (soma ^ p[6]) * kPrimo;
    soma = (soma ^ p[7]) * kPrimo;
  }
  for (; p != fim; ++p) soma = (soma ^ *p) * kPrimo;
  return soma;
}

namespace {

// SomaLinha's work, for the reader's own calls: taken inline there, without a call through the
// library's table of exported functions for each line.
std::uint32_t SomaDaVersao(std::string_view pTexto, int pVersao) { return pVersao == 1 ? SomaVerificacao(pTexto) : Crc32c(pTexto); }

}  // namespace

std::uint32_t SomaLinha(std::string_view pTexto, int pVersao) { return SomaDaVersao(pTexto, pVersao); }

std::string TextoSoma(std::string_view pConteudo, int pVersao) {
  // Written digit by digit: the formatted print cost as much as the rest of a record line.
  static constexpr char kDigitos[] = "0123456789abcdef";
  const std::uint32_t soma = SomaLinha(pConteudo, pVersao);
  std::string texto(10, ' ');
  texto[1] = '#';
  for (int i = 0; i < 8; ++i) texto[2 + i] = kDigitos[(soma >> (28 - 4 * i)) & 15];
  return texto;
}

namespace {

// Each byte's value as a hexadecimal digit (either case), 16 for any other byte.
constexpr std::array<std::uint8_t, 256> TabelaHex() {
  std::array<std::uint8_t, 256> tabela{};
  for (unsigned c = 0; c < 256; ++c)
    tabela[c] = c >= '0' && c <= '9' ? static_cast<std::uint8_t>(c - '0')
                : c >= 'a' && c <= 'f' ? static_cast<std::uint8_t>(c - 'a' + 10)
                : c >= 'A' && c <= 'F' ? static_cast<std::uint8_t>(c - 'A' + 10)
                                       : 16;
  return tabela;
}
constexpr std::array<std::uint8_t, 256> kHex = TabelaHex();

}  // namespace

namespace {

// The value of a checksum text (" #" and eight hexadecimal digits); false when it is not one. The
// digits are read by table, without a branch per digit: a record line is checked as it is read.
bool LerSoma(std::string_view pTextoSoma, std::uint32_t& valor) {
  if (pTextoSoma.size() != 10 || pTextoSoma[0] != ' ' || pTextoSoma[1] != '#') return false;
  valor = 0;
  unsigned invalido = 0;
  for (std::size_t i = 2; i < 10; ++i) {
    const unsigned digito = kHex[static_cast<unsigned char>(pTextoSoma[i])];
    invalido |= digito;
    valor = valor << 4 | (digito & 15);
  }
  return (invalido & 16) == 0;
}

// The eight hexadecimal digits (small letters) of a checksum as the run writes them, in the
// text's order from the lowest byte: its nibbles spread one to a byte (the lowest first), put in
// the text's order (the highest first), then made digits, with 'a' - '0' - 10 more for those above 9.
std::uint64_t DigitosSoma(std::uint32_t soma) {
  std::uint64_t v = soma;
  v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
  v = (v | (v << 8)) & 0x00FF00FF00FF00FFull;
  v = (v | (v << 4)) & 0x0F0F0F0F0F0F0F0Full;
  v = __builtin_bswap64(v);
  const std::uint64_t letras = ((v + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
  return v + 0x3030303030303030ull + letras * ('a' - '0' - 10);
}

// Whether a checksum text (" #" and eight hexadecimal digits) is that of pSoma: compared as the
// run writes it, eight bytes at once; a text of another shape or in capitals is read digit by digit.
bool SomaEscrita(std::string_view pTextoSoma, std::uint32_t pSoma) {
  std::uint64_t escritos;
  if (pTextoSoma.size() == 10 && pTextoSoma[0] == ' ' && pTextoSoma[1] == '#' &&
      (std::memcpy(&escritos, pTextoSoma.data() + 2, 8), escritos == DigitosSoma(pSoma)))
    return true;
  std::uint32_t lida = 0;
  return LerSoma(pTextoSoma, lida) && lida == pSoma;
}

// The checksums of up to four texts worked out side by side: each byte's step waits on the step
// before it (a multiplication), so independent chains take about the time of one.
constexpr int kSomasJuntas = 4;
void SomasVerificacao(const std::string_view (&textos)[kSomasJuntas], int n, std::uint32_t (&somas)[kSomasJuntas]) {
  constexpr std::uint32_t kPrimo = 16777619u;
  std::size_t comum = textos[0].size();
  for (int t = 0; t < kSomasJuntas; ++t) {
    somas[t] = 2166136261u;
    if (t < n) comum = std::min(comum, textos[t].size());
  }
  if (n == kSomasJuntas) {
    const auto* p0 = reinterpret_cast<const unsigned char*>(textos[0].data());
    const auto* p1 = reinterpret_cast<const unsigned char*>(textos[1].data());
    const auto* p2 = reinterpret_cast<const unsigned char*>(textos[2].data());
    const auto* p3 = reinterpret_cast<const unsigned char*>(textos[3].data());
    std::uint32_t s0 = somas[0], s1 = somas[1], s2 = somas[2], s3 = somas[3];
    auto passo = [&](std::size_t i) {
      s0 = (s0 ^ p0[i]) * kPrimo;
      s1 = (s1 ^ p1[i]) * kPrimo;
      s2 = (s2 ^ p2[i]) * kPrimo;
      s3 = (s3 ^ p3[i]) * kPrimo;
    };
    // Four bytes a turn, written out: the loop's own steps were a fifth of the work.
    std::size_t i = 0;
    for (; i + 4 <= comum; i += 4) {
      passo(i);
      passo(i + 1);
      passo(i + 2);
      passo(i + 3);
    }
    for (; i < comum; ++i) passo(i);
    somas[0] = s0, somas[1] = s1, somas[2] = s2, somas[3] = s3;
  } else {
    comum = 0;
  }
  for (int t = 0; t < n; ++t) {
    const auto* p = reinterpret_cast<const unsigned char*>(textos[t].data());
    for (std::size_t i = comum; i < textos[t].size(); ++i) somas[t] = (somas[t] ^ p[i]) * kPrimo;
  }
}

// Whether a line ends with a checksum where the run writes it: a blank, '#' and eight characters.
bool SomaNoFim(std::string_view linha) {
  const std::size_t n = linha.size();
  return n >= 10 && linha[n - 10] == ' ' && linha[n - 9] == '#';
}

}  // namespace

bool SomaConfere(std::string_view pTextoSoma, std::string_view pConteudo, int pVersao) {
  std::uint32_t valor = 0;
  return LerSoma(pTextoSoma, valor) && valor == SomaLinha(pConteudo, pVersao);
}

std::string NumeroExato(double pValor) {
  char texto[32];
  auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, pValor);
  return std::string(texto, fim);
}

bool LerNumeroExato(std::string_view pTexto, double& pValor) {
  auto [fim, erro] = std::from_chars(pTexto.data(), pTexto.data() + pTexto.size(), pValor);
  return erro == std::errc() && fim == pTexto.data() + pTexto.size();
}

std::string LinhaCabecalhoRegistro(std::string_view pImpressao, int pVersao) {
  return Fechar(std::string(Assinatura(pVersao)) + std::string(pImpressao), pVersao);
}

std::string LinhaProjeto(const TSolucaoItem& s, int pVersao) {
  std::string linha;
  AcrescentarLinhaProjeto(linha, s, pVersao);
  return linha;
}

void AcrescentarLinhaProjeto(std::string& pDestino, const TSolucaoItem& s, int pVersao) {
  // Written for every design of a run, straight into the text that gathers the lines: a design
  // of 10,000 values makes a line of about 100 KB.
  const std::size_t inicio = pDestino.size();
  const TSolucaoSolver& m = s.Modelo();
  pDestino += "d ";
  pDestino += std::to_string(s.ID);
  for (const TVetor* v : {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G}) AcrescentarVetor(pDestino, *v);
  unsigned bandeiras = (m.OcorreuErro ? kErro : 0) | (m.Descartada ? kDescartada : 0) | (m.Viavel ? kViavel : 0) | (m.Otimo ? kOtimo : 0);
  pDestino += ' ' + std::to_string(bandeiras);
  AcrescentarNumero(pDestino, m.NivelInviabilidade);
  pDestino += TextoSoma(std::string_view(pDestino).substr(inicio), pVersao);
  pDestino += '\n';
}

std::string LinhaSemente(std::uint64_t pSemente, int pVersao) { return Fechar("seed " + std::to_string(pSemente), pVersao); }
std::string LinhaEstadoSalvo(int pProjetos, int pVersao) { return Fechar("s " + std::to_string(pProjetos), pVersao); }
std::string LinhaConcluido(int pProjetos, int pVersao) { return Fechar("end " + std::to_string(pProjetos), pVersao); }

TLeitorRegistro::TLeitorRegistro(std::function<void(TSolucaoItem&&)> pProjeto, std::string pImpressao,
                                 std::function<std::string(const TSolucaoItem&)> pConfere)
    : projeto_(std::move(pProjeto)), impressaoEsperada_(std::move(pImpressao)), confere_(std::move(pConfere)) {}

TLeitorRegistro::TLeitorRegistro(std::function<bool(const TLinhaProjeto&)> pLinha, std::string pImpressao,
                                 std::function<std::string(const TLinhaProjeto&)> pPorQue)
    : impressaoEsperada_(std::move(pImpressao)), linha_(std::move(pLinha)), porQueLinha_(std::move(pPorQue)) {}

TSolucaoItem TLinhaProjeto::Projeto() const {
  TSolucaoItem s;
  s.ID = ID;
  TSolucaoSolver& m = s.Modelo();
  TVetor* partes[] = {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G};
  const double* v = valores;
  for (std::size_t p = 0; p < n.size(); ++p) {
    partes[p]->SetLength(static_cast<int>(n[p]));
    for (std::uint32_t j = 0; j < n[p]; ++j) (*partes[p])[static_cast<int>(j)] = *v++;
  }
  m.OcorreuErro = (bandeiras & kErro) != 0;
  m.Descartada = (bandeiras & kDescartada) != 0;
  m.Viavel = (bandeiras & kViavel) != 0;
  m.Otimo = (bandeiras & kOtimo) != 0;
  m.NivelInviabilidade = nivel;
  return s;
}

bool TLeitorRegistro::LerLinha(std::string_view conteudo, bool pProximo) {
  TLinhaProjeto& l = linhaAtual_;
  TCampos campos(pProximo ? conteudo.substr(numeroProximo_.Tamanho() + 3) : conteudo);
  if (pProximo) l.ID = leitura_.projetos + 1;
  else if (!LerInicioProjeto(campos, l.ID)) return false;
  std::size_t usados = 0;
  for (std::size_t p = 0; p < l.n.size(); ++p) {
    l.inicio[p] = static_cast<std::uint32_t>(usados);
    if (!campos.Valores(valoresLinha_, usados, l.n[p])) return false;
  }
  long long bandeiras = 0;
  if (!campos.Inteiro(bandeiras) || bandeiras < 0 || bandeiras > 15 || !campos.Numero(l.nivel)) return false;
  l.bandeiras = static_cast<unsigned>(bandeiras);
  l.valores = valoresLinha_.data();
  return campos.Fim();
}

std::size_t TLeitorRegistro::Linhas(std::string_view pTexto) {
  std::size_t inicio = 0;
  // The first line names the format: it is read alone, the lines after it by that format's way.
  if (numero_ == 0) {
    const std::size_t fim = pTexto.find('\n');
    if (fim == std::string_view::npos) return 0;
    Linha(pTexto.substr(0, fim));
    leitura_.tamanhoValido += fim + 1;
    inicio = fim + 1;
  }
  return leitura_.versao == 1 ? LinhasFnv(pTexto, inicio) : LinhasCrc(pTexto, inicio);
}

std::size_t TLeitorRegistro::LinhasCrc(std::string_view pTexto, std::size_t inicio) {
  // A line's CRC-32C takes a few steps of eight bytes: each line is checked as it is read.
  for (std::size_t ate; (ate = pTexto.find('\n', inicio)) != std::string_view::npos; inicio = ate + 1) {
    Linha(pTexto.substr(inicio, ate - inicio));
    leitura_.tamanhoValido += ate + 1 - inicio;
  }
  return inicio;
}

std::size_t TLeitorRegistro::LinhasFnv(std::string_view pTexto, std::size_t inicio) {
  for (;;) {
    // The next lines, up to four, taken together while each ends with its checksum: their sums
    // are worked out side by side. A line of another shape is taken alone.
    std::string_view linhas[kSomasJuntas], conteudos[kSomasJuntas];
    int n = 0;
    for (std::size_t de = inicio, ate; n < kSomasJuntas && (ate = pTexto.find('\n', de)) != std::string_view::npos; de = ate + 1) {
      const std::string_view linha = pTexto.substr(de, ate - de);
      if (n > 0 && !SomaNoFim(linha)) break;
      linhas[n++] = linha;
      if (!SomaNoFim(linha)) break;
    }
    if (n == 0) return inicio;
    if (n == 1 && !SomaNoFim(linhas[0])) {
      Linha(linhas[0]);
    } else {
      for (int t = 0; t < n; ++t) conteudos[t] = linhas[t].substr(0, linhas[t].size() - 10);
      std::uint32_t somas[kSomasJuntas];
      SomasVerificacao(conteudos, n, somas);
      for (int t = 0; t < n; ++t) {
        Linha(linhas[t], &somas[t]);
        leitura_.tamanhoValido += linhas[t].size() + 1;
        inicio += linhas[t].size() + 1;
      }
      continue;
    }
    leitura_.tamanhoValido += linhas[0].size() + 1;
    inicio += linhas[0].size() + 1;
  }
}

TLeituraRegistro TLeitorRegistro::Fim(std::string_view pResto) {
  if (!pResto.empty()) {
    // A line without its end is the entry being written when the run stopped.
    const auto comeco = [&](std::string_view a) { return a.starts_with(pResto.substr(0, a.size())); };
    if (numero_ == 0 && !std::any_of(std::begin(kAssinaturas), std::end(kAssinaturas), comeco))
      throw ERegistroInvalido("it is not a run record of this program");
    // Nothing is written after the end of a run, so no kill leaves text there: it is damage, and
    // the resume refuses it instead of cutting it off.
    if (leitura_.concluido)
      throw ERegistroInvalido("line " + std::to_string(numero_ + 1) + " is damaged (text after the end of the run)");
    leitura_.parcialDescartado = true;
  }
  return leitura_;
}

namespace {

ERegistroInvalido LinhaDanificada(int pNumero, const char* pMotivo) {
  return ERegistroInvalido("line " + std::to_string(pNumero) + " is damaged (" + pMotivo + ")");
}

// Refuses line pNumero, whose checksum does not match, with the reason. Kept out of the reading
// of each line (cold, never inlined), which a sound record never leads here.
[[noreturn, gnu::cold, gnu::noinline]] void RecusarSoma(std::string_view linha, std::size_t marca, int pNumero, int pVersao) {
  const std::size_t n = linha.size();
  // A line whose checksum matches once the CR before its end is left out went through a program
  // that changed the line ends: its text is whole, and the message says what happened to it.
  if (pVersao != 0 && linha.ends_with('\r') && SomaNoFim(linha.substr(0, n - 1)) &&
      SomaEscrita(linha.substr(n - 11, 10), SomaDaVersao(linha.substr(0, n - 11), pVersao))) {
    if (pNumero == 1) throw ERegistroInvalido("its lines end in CR LF where the run writes LF (a program changed them)");
    throw LinhaDanificada(pNumero, "it ends in CR LF where the run writes LF");
  }
  if (pNumero == 1) throw ERegistroInvalido("it is not a run record of this program");
  throw LinhaDanificada(pNumero, marca == std::string_view::npos ? "no checksum" : "its checksum does not match");
}

// The seed line: it comes right after the first line, before anything else of the run.
[[gnu::cold, gnu::noinline]] void LerLinhaSemente(std::string_view conteudo, int pNumero, TLeituraRegistro& pLeitura) {
  if (pNumero != 2) throw LinhaDanificada(pNumero, "a seed out of place");
  if (!LerSemente(conteudo, pLeitura.semente)) throw LinhaDanificada(pNumero, "not a seed");
  pLeitura.temSemente = true;
}

}  // namespace

void TLeitorRegistro::LinhaLonga() const {
  if (numero_ == 0) throw ERegistroInvalido("it is not a run record of this program");
  throw LinhaDanificada(numero_ + 1, "longer than any line of this study's run");
}

void TLeitorRegistro::Linha(std::string_view linha, const std::uint32_t* pSoma) {
  const int numero = ++numero_;
  auto danificada = [numero](const char* motivo) { return LinhaDanificada(numero, motivo); };
  // A design line read, as its fields or as a design object: its checks in this order, then it
  // counts. pCabe answers whether it fits the study; pPorQue, asked only when it does not, why.
  auto aceitarProjeto = [&](long long pID, const auto& pCabe, const auto& pPorQue) {
    if (leitura_.concluido) throw danificada("a design after the end of the run");
    // Designs are numbered in the order they were recorded: a gap is a lost line.
    if (pID != leitura_.projetos + 1) throw danificada("a design out of order");
    if (!pCabe()) throw ERegistroInvalido("line " + std::to_string(numero) + " does not fit the study (" + pPorQue() + ")");
    ++leitura_.projetos;
    leitura_.terminaEmEstado = false;
    numeroProximo_.Proximo();
  };
  // The checksum is the line's last ten characters as the run writes it; a line of another shape
  // is searched.
  const std::size_t n = linha.size();
  std::size_t marca = SomaNoFim(linha) ? n - 10 : linha.rfind(" #");
  std::string_view conteudo = linha.substr(0, marca);
  // The first line names the format, and so the kind of checksum of every line.
  if (numero == 1) leitura_.versao = VersaoDoCabecalho(linha);
  const bool confere = leitura_.versao != 0 && marca != std::string_view::npos &&
                       (pSoma && marca == n - 10 ? SomaEscrita(linha.substr(marca), *pSoma)
                                                 : SomaEscrita(linha.substr(marca), SomaDaVersao(conteudo, leitura_.versao)));
  if (!confere) RecusarSoma(linha, marca, numero, leitura_.versao);
  if (numero == 1) {
    const std::string_view assinatura = Assinatura(leitura_.versao);
    if (!conteudo.starts_with(assinatura)) throw ERegistroInvalido("it is not a run record of this program");
    leitura_.impressao = std::string(conteudo.substr(assinatura.size()));
    // A record of another study is refused before any of its designs is taken.
    if (!impressaoEsperada_.empty() && leitura_.impressao != impressaoEsperada_)
      throw ERegistroInvalido("it was written by a run of another study");
  } else if (linha_ && conteudo.starts_with("d ")) {
    if (!LerLinha(conteudo, ComecaComoProjeto(conteudo, numeroProximo_))) throw danificada("not a design");
    // The receiver takes the design as it checks it: one call for each line.
    aceitarProjeto(
        linhaAtual_.ID, [&] { return linha_(linhaAtual_); },
        [&] { return porQueLinha_ ? porQueLinha_(linhaAtual_) : std::string("refused"); });
  } else if (conteudo.starts_with("d ")) {
    // One design is read into at a time: its vectors keep their blocks from line to line, so a
    // record of a million designs is read without allocating for each. A receiver that kept a
    // copy shares its blocks: a shared vector gets a block of its own when it is sized, and a
    // shared model (written in place, not sized) is replaced, so the copy stays as it was.
    TSolucaoItem& s = atual_;
    if (s.Models.Length() != 1 || s.Models.RefCount() > 1) s.Models = TVetorSolucaoSolver{TSolucaoSolver{}};
    s.Atual = 0;
    // A line that starts as the next design's does ("d", its number and a blank) is read from its
    // vectors on; any other is read whole, and refused below when its number is not the next.
    const bool proximo = ComecaComoProjeto(conteudo, numeroProximo_);
    TCampos campos(proximo ? conteudo.substr(numeroProximo_.Tamanho() + 3) : conteudo);
    if (proximo) s.ID = leitura_.projetos + 1;
    if (!(proximo || LerInicioProjeto(campos, s.ID)) || !LerCorpoProjeto(campos, s)) throw danificada("not a design");
    std::string motivo;
    aceitarProjeto(
        s.ID, [&] { return !confere_ || (motivo = confere_(s)).empty(); }, [&] { return motivo; });
    projeto_(std::move(s));
  } else if (conteudo.starts_with("seed")) {
    LerLinhaSemente(conteudo, numero, leitura_);
  } else {
    long long n = 0;
    if (LerMarca(conteudo, "s", n)) leitura_.estadoSalvo = leitura_.terminaEmEstado = true;
    else if (LerMarca(conteudo, "end", n)) leitura_.concluido = true;
    else throw danificada("unknown entry");
    if (n != leitura_.projetos) throw danificada("its count of designs does not match the designs before it");
  }
}

TLeituraRegistro LerRegistro(std::string_view pTexto, const std::function<void(TSolucaoItem&&)>& pProjeto) {
  TLeitorRegistro leitor(pProjeto);
  return leitor.Fim(pTexto.substr(leitor.Linhas(pTexto)));
}

}  // namespace hostcore
