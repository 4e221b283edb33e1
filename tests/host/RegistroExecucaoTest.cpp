// The run record's lines: designs read back to the same doubles, an entry cut short is left out,
// and damage is found by line.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <utility>

#include "host/hostcore/RegistroExecucao.h"
#include "host/hostcore/SomaCrc32c.h"

using namespace hostcore;

namespace {

TSolucaoItem Projeto(int id, TVetor x, double f) {
  TSolucaoItem s;
  s.ID = id;
  s.X = x;
  s.Modelo().Y = TVetor{f};
  s.Modelo().G = TVetor{f};
  s.Modelo().Viavel = true;
  return s;
}

std::vector<TSolucaoItem> LerTudo(const std::string& texto, TLeituraRegistro& leitura) {
  std::vector<TSolucaoItem> lidos;
  leitura = LerRegistro(texto, [&](TSolucaoItem&& s) { lidos.push_back(std::move(s)); });
  return lidos;
}

}  // namespace

TEST(RunRecord, NumbersReadBackToTheSameDouble) {
  const double infinito = std::numeric_limits<double>::infinity();
  const double valores[] = {0.1 + 0.2, 1.0 / 3, -2.5e-310, 1.7976931348623157e308, 123456789.12345678, -0.0, infinito, -infinito};
  std::string texto = LinhaCabecalhoRegistro("0123456789abcdef");
  int id = 0;
  for (double v : valores) texto += LinhaProjeto(Projeto(++id, TVetor{v, 3 * v}, v));
  texto += LinhaProjeto(Projeto(++id, TVetor{std::nan("")}, 1));
  TLeituraRegistro leitura;
  std::vector<TSolucaoItem> lidos = LerTudo(texto, leitura);
  EXPECT_EQ(leitura.impressao, "0123456789abcdef");
  ASSERT_EQ(lidos.size(), std::size(valores) + 1);
  for (std::size_t i = 0; i < std::size(valores); ++i) {
    EXPECT_EQ(std::memcmp(&lidos[i].X[0], &valores[i], sizeof(double)), 0) << valores[i];
    EXPECT_EQ(lidos[i].X[1], 3 * valores[i]);
    EXPECT_EQ(lidos[i].Modelo().G[0], valores[i]);
    EXPECT_TRUE(lidos[i].Modelo().Viavel);
  }
  EXPECT_TRUE(std::isnan(lidos.back().X[0]));
}

TEST(RunRecord, AnEntryCutShortIsLeftOutAndDamageIsFound) {
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  const std::string um = LinhaProjeto(Projeto(1, TVetor{1, 2}, 5)), dois = LinhaProjeto(Projeto(2, TVetor{3, 4}, 6));
  TLeituraRegistro leitura;
  // Cut anywhere inside the last line: the complete lines before it are read.
  for (std::size_t corte = 1; corte < dois.size(); ++corte) {
    std::vector<TSolucaoItem> lidos = LerTudo(cabecalho + um + dois.substr(0, corte), leitura);
    EXPECT_EQ(lidos.size(), 1u);
    EXPECT_TRUE(leitura.parcialDescartado);
    EXPECT_EQ(leitura.tamanhoValido, cabecalho.size() + um.size());
  }
  std::string estragado = cabecalho + um + dois;
  estragado[cabecalho.size() + 4] = '7';
  EXPECT_THROW(LerTudo(estragado, leitura), ERegistroInvalido);
  EXPECT_THROW(LerTudo("<Solucao>\n", leitura), ERegistroInvalido);
  EXPECT_THROW(LerTudo(cabecalho + dois, leitura), ERegistroInvalido);  // design 1 is missing
  // Nothing is written after the end of a run: text there, even without its line end, is damage.
  const std::string fim = LinhaConcluido(1);
  for (std::size_t corte = 1; corte < dois.size(); ++corte)
    EXPECT_THROW(LerTudo(cabecalho + um + fim + dois.substr(0, corte), leitura), ERegistroInvalido) << corte;
  EXPECT_EQ(LerTudo(cabecalho + um + fim, leitura).size(), 1u);
  EXPECT_TRUE(leitura.concluido);
}

TEST(RunRecord, AChecksumIsReadInEitherCaseAndEveryDigitOfItCounts) {
  // Sums of lines whose checksums hold every hexadecimal digit, as the run writes them and in
  // capitals; any one digit changed, or made a character of another kind, is damage.
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  std::set<char> digitos;
  for (int id = 1; id <= 64 || digitos.size() < 16; ++id) {
    std::string linha = LinhaProjeto(Projeto(1, TVetor{0.5 * id, 2}, 5.0 / id));
    const std::size_t soma = linha.size() - 9;  // the eight digits before the line end
    for (std::size_t i = soma; i < soma + 8; ++i) digitos.insert(linha[i]);
    TLeituraRegistro leitura;
    std::string capitais = linha;
    for (std::size_t i = soma; i < soma + 8; ++i) capitais[i] = static_cast<char>(std::toupper(capitais[i]));
    for (const std::string& forma : {linha, capitais}) ASSERT_EQ(LerTudo(cabecalho + forma, leitura).size(), 1u) << forma;
    for (std::size_t i = soma; i < soma + 8; ++i)
      for (char outro : {linha[i] == '0' ? '1' : '0', 'g', ' '}) {
        std::string estragada = linha;
        estragada[i] = outro;
        EXPECT_THROW(LerTudo(cabecalho + estragada, leitura), ERegistroInvalido) << estragada;
      }
  }
  EXPECT_EQ(digitos.size(), 16u);
}

namespace {

// A record line of this content with its checksum: damage that a checksum cannot show.
std::string LinhaComSoma(const std::string& conteudo) { return conteudo + TextoSoma(conteudo) + "\n"; }

}  // namespace

TEST(RunRecord, ADesignLineIsReadOnlyWhenEveryFieldIsWhole) {
  // Design 1 of X = (1, 2), Y = G = (5), feasible (flags 4), level 0.
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  ASSERT_EQ(LinhaProjeto(Projeto(1, TVetor{1, 2}, 5)), LinhaComSoma("d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0"));
  // A writer gathering lines appends each to its text, with the same checksum.
  std::string linhas = "x\n";
  AcrescentarLinhaProjeto(linhas, Projeto(1, TVetor{1, 2}, 5));
  ASSERT_EQ(linhas, "x\n" + LinhaComSoma("d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0"));
  const struct {
    const char* conteudo;
    bool lida;
  } casos[] = {
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", true},
      {"d 001 2 1 2 0 0 0 1 5 0 0 1 5 4 0", true},          // leading zeros
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0 ", true},           // a blank at the end
      {"d 1 2 1e0 2 0 0 0 1 5 0 0 1 5 4 0", true},          // any number text of the same double
      {"d 1 2 1  2 0 0 0 1 5 0 0 1 5 4 0", false},          // an empty field
      {"d 1 2 1x 2 0 0 0 1 5 0 0 1 5 4 0", false},          // a number followed by other text
      {"d 1 2 +1 2 0 0 0 1 5 0 0 1 5 4 0", false},          // a sign the writer never writes
      {"d 1 -2 1 2 0 0 0 1 5 0 0 1 5 4 0", false},          // a negative length
      {"d 1 99 1 2 0 0 0 1 5 0 0 1 5 4 0", false},          // a length beyond the line
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 16 0", false},          // unknown flags
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4", false},             // the level missing
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0 7", false},         // a field too many
      {"d 2x 2 1 2 0 0 0 1 5 0 0 1 5 4 0", false},          // a damaged number
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 0004 0", true},         // flags with leading zeros
      {"d 0000000000000000000001 2 1 2 0 0 0 1 5 0 0 1 5 4 0", true},  // a long text of a small number
      {"d 99999999999999999999 2 1 2 0 0 0 1 5 0 0 1 5 4 0", false},   // a number beyond any count
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0.1234567", true},    // a fraction as the last field
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0.12345678", true},   // ... of eight digits
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0.1234567x", false},  // a fraction followed by other text
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0.5x", false},
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0.-1", false},        // a point followed by other text
  };
  for (const auto& caso : casos) {
    TLeituraRegistro leitura;
    const std::string texto = cabecalho + LinhaComSoma(caso.conteudo);
    if (!caso.lida) {
      EXPECT_THROW(LerTudo(texto, leitura), ERegistroInvalido) << caso.conteudo;
      continue;
    }
    std::vector<TSolucaoItem> lidos;
    EXPECT_NO_THROW(lidos = LerTudo(texto, leitura)) << caso.conteudo;
    ASSERT_EQ(lidos.size(), 1u) << caso.conteudo;
    EXPECT_EQ(lidos[0].ID, 1);
    EXPECT_EQ(lidos[0].X.Length(), 2);
    EXPECT_EQ(lidos[0].X[0], 1.0);
    EXPECT_EQ(lidos[0].Modelo().G.Length(), 1);
    EXPECT_TRUE(lidos[0].Modelo().Viavel);
  }
}

TEST(RunRecord, LinesWhoseEndsAProgramChangedAreSaidToBeSo) {
  // A record whose line ends became CR LF (an editor, a copy that converts text) is whole, but
  // its lines are not as the run wrote them: it is refused with what happened to it, in either
  // format, and a line of another damage keeps its own reason.
  const struct {
    int versao;
    bool todas;            // every line, or design 2's alone
    bool estragar;         // a byte of design 2 changed as well
    const char* motivo;
  } casos[] = {
      {2, true, false, "its lines end in CR LF where the run writes LF (a program changed them)"},
      {1, true, false, "its lines end in CR LF where the run writes LF (a program changed them)"},
      {2, false, false, "line 3 is damaged (it ends in CR LF where the run writes LF)"},
      {1, false, false, "line 3 is damaged (it ends in CR LF where the run writes LF)"},
      {2, false, true, "line 3 is damaged (its checksum does not match)"},
  };
  for (const auto& caso : casos) {
    std::string texto = LinhaCabecalhoRegistro("0123456789abcdef", caso.versao);
    for (int id = 1; id <= 6; ++id) texto += LinhaProjeto(Projeto(id, TVetor{id / 7.0, 1.0 * id}, id * 0.5), caso.versao);
    const std::size_t dois = texto.find("\nd 2 ") + 1;
    if (caso.estragar) texto[dois + 6] ^= 1;
    if (caso.todas) {
      for (std::size_t i = texto.find('\n'); i != std::string::npos; i = texto.find('\n', i + 2)) texto.insert(i, "\r");
    } else {
      texto.insert(texto.find('\n', dois), "\r");
    }
    TLeituraRegistro leitura;
    try {
      LerTudo(texto, leitura);
      ADD_FAILURE() << "read: " << caso.motivo;
    } catch (const ERegistroInvalido& erro) {
      EXPECT_STREQ(erro.what(), caso.motivo);
    }
  }
}

TEST(RunRecord, TheRunsSeedIsReadFromTheLineAfterTheFirstOnly) {
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  const std::string projeto = LinhaProjeto(Projeto(1, TVetor{1, 2}, 5));
  TLeituraRegistro leitura;
  // Every seed of 64 bits reads back; a record without the line has none.
  for (std::uint64_t semente : {std::uint64_t{0}, std::uint64_t{4}, std::numeric_limits<std::uint64_t>::max()}) {
    ASSERT_EQ(LinhaSemente(semente), LinhaComSoma("seed " + std::to_string(semente)));
    ASSERT_EQ(LerTudo(cabecalho + LinhaSemente(semente) + projeto, leitura).size(), 1u);
    EXPECT_TRUE(leitura.temSemente);
    EXPECT_EQ(leitura.semente, semente);
  }
  ASSERT_EQ(LerTudo(cabecalho + projeto, leitura).size(), 1u);
  EXPECT_FALSE(leitura.temSemente);
  const struct {
    std::string texto;
    const char* motivo;
  } casos[] = {
      {cabecalho + projeto + LinhaSemente(4), "line 3 is damaged (a seed out of place)"},
      {cabecalho + LinhaSemente(4) + LinhaSemente(4), "line 3 is damaged (a seed out of place)"},
      {cabecalho + LinhaComSoma("seed -1"), "line 2 is damaged (not a seed)"},
      {cabecalho + LinhaComSoma("seed 18446744073709551616"), "line 2 is damaged (not a seed)"},
      {cabecalho + LinhaComSoma("seed 4 4"), "line 2 is damaged (not a seed)"},
      {cabecalho + LinhaComSoma("seed "), "line 2 is damaged (not a seed)"},
      {cabecalho + LinhaComSoma("seed"), "line 2 is damaged (not a seed)"},
  };
  for (const auto& caso : casos) {
    try {
      LerTudo(caso.texto, leitura);
      ADD_FAILURE() << "read: " << caso.texto;
    } catch (const ERegistroInvalido& erro) {
      EXPECT_STREQ(erro.what(), caso.motivo) << caso.texto;
    }
  }
}

TEST(RunRecord, ANumberThatRepeatsTheTextBeforeItReadsAsItsOwnText) {
  // An objective is often an attribute's value, so a line repeats that number's text: each field
  // is still read whole, whatever it shares with the one before it.
  const struct {
    const char* conteudo;
    double x0, x1, y, g, nivel;  // NaN: the line is refused
  } casos[] = {
      {"d 1 2 0.125 0.125 0 0 0 1 0.125 0 0 1 0.125 4 0.125", 0.125, 0.125, 0.125, 0.125, 0.125},
      {"d 1 2 0.125 0.1251 0 0 0 1 0.12 0 0 1 0.125 4 0", 0.125, 0.1251, 0.12, 0.125, 0},
      {"d 1 2 0.07999999999999999 0.0799999999999999 0 0 0 1 0.07999999999999999 0 0 1 0.07999999999999999 4 0",
       0.07999999999999999, 0.0799999999999999, 0.07999999999999999, 0.07999999999999999, 0},
      {"d 1 2 -0.5 0.5 0 0 0 1 -0.5 0 0 1 -0.5 4 -0.5", -0.5, 0.5, -0.5, -0.5, -0.5},
      {"d 1 2 0.125 0.125x 0 0 0 1 0.125 0 0 1 0.125 4 0", NAN, 0, 0, 0, 0},
      {"d 1 2 0.125 0.125 0 0 0 1 0.125 0 0 1 0.125 4 0.125 ", 0.125, 0.125, 0.125, 0.125, 0.125},
      {"d 1 2 0.125 0.125 0 0 0 1 0.125 0 0 1 0.125 4 0.125x", NAN, 0, 0, 0, 0},
  };
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  for (const auto& caso : casos) {
    TLeituraRegistro leitura;
    const std::string texto = cabecalho + LinhaComSoma(caso.conteudo);
    if (std::isnan(caso.x0)) {
      EXPECT_THROW(LerTudo(texto, leitura), ERegistroInvalido) << caso.conteudo;
      continue;
    }
    std::vector<TSolucaoItem> lidos;
    ASSERT_NO_THROW(lidos = LerTudo(texto, leitura)) << caso.conteudo;
    ASSERT_EQ(lidos.size(), 1u) << caso.conteudo;
    const TSolucaoSolver& m = lidos[0].Modelo();
    EXPECT_EQ(lidos[0].X[0], caso.x0) << caso.conteudo;
    EXPECT_EQ(lidos[0].X[1], caso.x1) << caso.conteudo;
    EXPECT_EQ(m.Y[0], caso.y) << caso.conteudo;
    EXPECT_EQ(m.G[0], caso.g) << caso.conteudo;
    EXPECT_EQ(m.NivelInviabilidade, caso.nivel) << caso.conteudo;
  }
}

TEST(RunRecord, EveryNumberTextReadsAsTheLibraryReadsIt) {
  // Texts a record may hold, read as the library reads them: halfway cases between two doubles
  // (ties go to the even one), with decimals too (an exact quotient), mantissas beyond 2^53, leading and trailing zeros, 19 digits and
  // more, exponents and the texts the library alone reads.
  const char* const textos[] = {"9007199254740993",      "9007199254740995",     "9007199254740992",   "18014398509481986",
                                "0.30000000000000004",   "0.40850000000000003",  "0.11082849999999998", "1234567890123456789",
                                "12345678901234567890",  "0.1",                  "-0",                 "-0.0",
                                "5.",                    ".5",                   "007.2500",           "0.0000000000000000001",
                                "0.00000000000000000001", "99999999999999999.9", "1e-05",              "2.5e+300",
                                "-1.7976931348623157e308", "4.9406564584124654e-324", "inf",           "-inf",
                                "0.9999999999999999",    "0.99999999999999995",  "123456.78901234567", "8.000000000000002",
                                "9007199254740993.0",    "9007199254740995.00",  "4503599627370497.5", "1801439850948198.5",
                                "0.5",                   "0.0",                  "0.0000001",          "0.1234567",
                                "0.9999999",             "0.12345678",           "0.00000001",         "0.9999999999999999"};
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  for (const char* numero : textos) {
    double esperado = 0;
    std::from_chars(numero, numero + std::strlen(numero), esperado);
    TLeituraRegistro leitura;
    std::vector<TSolucaoItem> lidos;
    ASSERT_NO_THROW(lidos = LerTudo(cabecalho + LinhaComSoma(std::string("d 1 2 ") + numero + " 2 0 0 0 1 5 0 0 1 5 4 0"), leitura))
        << numero;
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(lidos[0].X[0]), std::bit_cast<std::uint64_t>(esperado)) << numero;
  }
  // The shortest texts of many doubles of every size a study meets, grid values among them, read
  // back to the same bits.
  std::mt19937_64 aleatorio(75);
  std::string texto = cabecalho;
  std::vector<double> valores;
  for (int i = 0; i < 20000; ++i) {
    const double grade = 0.0001 * static_cast<double>(aleatorio() % 10001);
    const double qualquer = std::ldexp(static_cast<double>(aleatorio() >> 11), static_cast<int>(aleatorio() % 120) - 100);
    valores.push_back(i % 2 ? grade : (i % 4 ? qualquer : -qualquer));
    texto += LinhaProjeto(Projeto(i + 1, TVetor{valores.back(), grade * 3}, qualquer / 7));
  }
  TLeituraRegistro leitura;
  const std::vector<TSolucaoItem> lidos = LerTudo(texto, leitura);
  ASSERT_EQ(lidos.size(), valores.size());
  for (std::size_t i = 0; i < valores.size(); ++i)
    ASSERT_EQ(std::bit_cast<std::uint64_t>(lidos[i].X[0]), std::bit_cast<std::uint64_t>(valores[i])) << NumeroExato(valores[i]);
  // Decimal texts of 1 to 19 random digits with the point at every place, most of them no
  // double's shortest text (quotients near the halfway points between two doubles among them).
  std::string decimais = cabecalho;
  std::vector<std::string> textosDecimais;
  for (int i = 0; i < 40000; ++i) {
    const std::size_t n = 1 + static_cast<std::size_t>(i % 19);
    std::string numero;
    for (std::size_t k = 0; k < n; ++k) numero += static_cast<char>('0' + aleatorio() % 10);
    numero.insert(aleatorio() % (n + 1), ".");
    if (numero == ".") numero = "0";
    textosDecimais.push_back(numero);
    decimais += LinhaComSoma("d " + std::to_string(i + 1) + " 2 " + numero + " 2 0 0 0 1 5 0 0 1 5 4 0");
  }
  const std::vector<TSolucaoItem> lidosDecimais = LerTudo(decimais, leitura);
  ASSERT_EQ(lidosDecimais.size(), textosDecimais.size());
  for (std::size_t i = 0; i < textosDecimais.size(); ++i) {
    const std::string& numero = textosDecimais[i];
    double esperado = 0;
    std::from_chars(numero.data(), numero.data() + numero.size(), esperado);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(lidosDecimais[i].X[0]), std::bit_cast<std::uint64_t>(esperado)) << numero;
  }
}

TEST(RunRecord, DesignsAreReadIntoOneItemWithoutACopyOfTheirOwn) {
  std::string texto = LinhaCabecalhoRegistro("0123456789abcdef");
  for (int id = 1; id <= 5; ++id) texto += LinhaProjeto(Projeto(id, TVetor{1.0 * id, 2.0 * id}, 10.0 * id));
  // A receiver that only looks: every design comes in one item whose vectors keep their blocks.
  std::set<const void*> itens, blocos;
  LerRegistro(texto, [&](TSolucaoItem&& s) {
    itens.insert(&s);
    blocos.insert(s.X.data());
    blocos.insert(s.Modelo().G.data());
  });
  EXPECT_EQ(itens.size(), 1u);
  EXPECT_EQ(blocos.size(), 2u);
  // A receiver that keeps copies (sharing the item's blocks) keeps each design as it was read.
  std::vector<TSolucaoItem> copias;
  LerRegistro(texto, [&](TSolucaoItem&& s) { copias.push_back(s); });
  ASSERT_EQ(copias.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(copias[i].ID, i + 1);
    EXPECT_EQ(copias[i].X[1], 2.0 * (i + 1));
    EXPECT_EQ(copias[i].Modelo().G[0], 10.0 * (i + 1));
    EXPECT_EQ(copias[i].Modelo().Y[0], 10.0 * (i + 1));
  }
}

TEST(RunRecord, EachDesignIsReadWithItsOwnLengthsWhateverTheDesignBeforeIt) {
  // Designs whose relative variables V and attributes Y are empty, or not, in turn, read into one
  // item: each comes with its own vectors, to a receiver that looks and to one that keeps copies.
  const struct {
    const char* conteudo;
    int v, y;  // the lengths of V and Y
  } casos[] = {
      {"d 1 2 1 2 1 0.5 0 0 1 5 0 0 1 5 4 0", 1, 1},
      {"d 2 2 1 2 0 0 0 1 5 0 0 1 5 4 0", 0, 1},
      {"d 3 2 1 2 2 0.5 0.25 0 0 1 5 0 0 1 5 4 0", 2, 1},
      {"d 4 2 1 2 0 0 0 0 0 0 1 5 4 0", 0, 0},
      {"d 5 2 1 2 1 0.75 0 0 2 5 6 0 0 1 5 4 0", 1, 2},
  };
  std::string texto = LinhaCabecalhoRegistro("0123456789abcdef");
  for (const auto& caso : casos) texto += LinhaComSoma(caso.conteudo);
  std::vector<std::pair<int, int>> vistos;
  std::vector<TSolucaoItem> copias;
  LerRegistro(texto, [&](TSolucaoItem&& s) {
    vistos.emplace_back(s.V.Length(), s.Modelo().Y.Length());
    copias.push_back(s);
  });
  ASSERT_EQ(vistos.size(), std::size(casos));
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    EXPECT_EQ(vistos[i], std::make_pair(casos[i].v, casos[i].y)) << casos[i].conteudo;
    EXPECT_EQ(copias[i].V.Length(), casos[i].v) << casos[i].conteudo;
    EXPECT_EQ(copias[i].Modelo().Y.Length(), casos[i].y) << casos[i].conteudo;
    EXPECT_EQ(copias[i].X.Length(), 2) << casos[i].conteudo;
  }
  EXPECT_EQ(copias[2].V[1], 0.25);
  EXPECT_EQ(copias[4].V[0], 0.75);
  EXPECT_EQ(copias[4].Modelo().Y[1], 6.0);
}

// A record read as its lines' fields gives the designs, the refusals and their messages that a
// record read as design objects gives, a line of more values than those before it included, and
// a design the study's check refuses.
TEST(RunRecord, ADesignReadAsItsFieldsIsTheDesignReadAsAnObject) {
  const std::vector<std::vector<const char*>> registros = {
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", "d 2 2 0.25 0.5 0 0 0 1 0.07999999999999999 0 0 1 0.07999999999999999 4 0"},
      {"d 1 1 3 0 0 0 0 0 0 0 1 0.1", "d 2 2 1 2 1 0.5 1 0.75 2 3 4 2 5 6 1 7 1 8 2 9 10 15 2.5",
       "d 3 3 1 2 3 2 4 5 0 1 6 3 7 8 9 0 0 1 1e300 3 inf"},
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", "d 2 2 1 2 0 0 0 1 5 0 0 1 5 16 0"},  // unknown flags
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", "d 3 2 1 2 0 0 0 1 5 0 0 1 5 4 0"},   // a design out of order
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", "d 2 99 1 2 0 0 0 1 5 0 0 1 5 4 0"},  // a length beyond the line
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", "d 2 2 1 2 0 0 0 1 5 0 0 1 5 4"},     // the level missing
      {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", "d 2 2 7 2 0 0 0 1 5 0 0 1 5 4 0"},   // refused by the check below
  };
  // The check refuses an X1 of 7, with the design's number, in either form.
  const auto confere = [](int id, double x1) { return x1 == 7 ? "X1 of design " + std::to_string(id) : std::string(); };
  for (const auto& linhas : registros) {
    std::string texto = LinhaCabecalhoRegistro("0123456789abcdef");
    for (const char* linha : linhas) texto += LinhaComSoma(linha);
    SCOPED_TRACE(texto);
    std::vector<std::string> objetos, campos;
    std::string erroObjetos, erroCampos;
    try {
      TLeitorRegistro leitor([&](TSolucaoItem&& s) { objetos.push_back(LinhaProjeto(s)); }, "0123456789abcdef",
                             [&](const TSolucaoItem& s) { return confere(s.ID, s.X.Length() > 0 ? s.X[0] : 0); });
      leitor.Fim(texto.substr(leitor.Linhas(texto)));
    } catch (const ERegistroInvalido& e) {
      erroObjetos = e.what();
    }
    try {
      const auto motivo = [&](const TLinhaProjeto& l) { return confere(l.ID, l.n[0] > 0 ? l.valores[0] : 0); };
      TLeitorRegistro leitor(
          [&](const TLinhaProjeto& l) {
            if (!motivo(l).empty()) return false;
            const TSolucaoItem s = l.Projeto();
            // Each part is found where the design's vector of that part lies among the values.
            const TVetor* partes[] = {&s.X, &s.V, &s.W, &s.K, &s.Modelo().Y, &s.Modelo().M, &s.Modelo().R, &s.Modelo().G};
            for (int p = 0; p < 8; ++p)
              for (int j = 0; j < partes[p]->Length(); ++j) EXPECT_EQ(l.Parte(p)[j], (*partes[p])[j]) << "part " << p;
            campos.push_back(LinhaProjeto(s));
            return true;
          },
          "0123456789abcdef", motivo);
      leitor.Fim(texto.substr(leitor.Linhas(texto)));
    } catch (const ERegistroInvalido& e) {
      erroCampos = e.what();
    }
    EXPECT_EQ(campos, objetos);
    EXPECT_EQ(erroCampos, erroObjetos);
    EXPECT_EQ(objetos.size() + (erroObjetos.empty() ? 0 : 1), linhas.size()) << erroObjetos;
  }
}

TEST(RunRecord, TheChecksumIsTheCrc32cOfTheLine) {
  // The standard check values of CRC-32C, by the processor's instruction and by the table alike.
  const struct {
    const char* texto;
    std::uint32_t soma;
  } casos[] = {{"", 0x00000000u},
               {"a", 0xc1d04330u},
               {"123456789", 0xe3069283u},
               {"The quick brown fox jumps over the lazy dog", 0x22620404u}};
  for (const auto& caso : casos) {
    EXPECT_EQ(Crc32c(caso.texto), caso.soma) << caso.texto;
    EXPECT_EQ(Crc32cTabela(caso.texto), caso.soma) << caso.texto;
    EXPECT_EQ(SomaLinha(caso.texto, kVersaoRegistro), caso.soma) << caso.texto;
  }
  // Texts of every length up to 40 bytes (each way of taking the last bytes) and from every
  // offset of a buffer: both ways give the same sums.
  const std::string linha = "d 29999 2 0.8904000000000001 0.0614 0 0 0 1 0.7563821199999999 4 0";
  for (std::size_t inicio = 0; inicio < 8; ++inicio)
    for (std::size_t n = 0; n <= 40; ++n) {
      const std::string_view texto = std::string_view(linha).substr(inicio, n);
      ASSERT_EQ(Crc32c(texto), Crc32cTabela(texto)) << inicio << " " << n;
    }
  EXPECT_EQ(LinhaProjeto(Projeto(1, TVetor{1, 2}, 5)), "d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0 #6736fa30\n");
}

TEST(RunRecord, ARecordOfTheFirstFormatIsReadAndCheckedWithItsOwnChecksums) {
  // The first line names the format, which says how every line's checksum was made: a record of
  // either format is read, and a line whose checksum is of the other format is damage.
  const struct {
    int cabecalho, linhas;  // the format of the first line and of the design lines
    bool estragar;          // a byte of design 2 changed
    const char* motivo;     // the reason it is refused, or nullptr when it is read
  } casos[] = {
      {1, 1, false, nullptr},
      {2, 2, false, nullptr},
      {1, 2, false, "line 2 is damaged (its checksum does not match)"},
      {2, 1, false, "line 2 is damaged (its checksum does not match)"},
      {1, 1, true, "line 3 is damaged (its checksum does not match)"},
      {2, 2, true, "line 3 is damaged (its checksum does not match)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.cabecalho) + " " + std::to_string(caso.linhas) + (caso.estragar ? " damaged" : ""));
    std::string texto = LinhaCabecalhoRegistro("0123456789abcdef", caso.cabecalho);
    for (int id = 1; id <= 9; ++id) texto += LinhaProjeto(Projeto(id, TVetor{id / 7.0, 1.0 * id}, id * 0.5), caso.linhas);
    texto += LinhaConcluido(9, caso.linhas);
    if (caso.estragar) texto[texto.find("\nd 2 ") + 6] ^= 1;
    TLeituraRegistro leitura;
    if (caso.motivo) {
      try {
        LerTudo(texto, leitura);
        ADD_FAILURE() << "read";
      } catch (const ERegistroInvalido& erro) {
        EXPECT_NE(std::string(erro.what()).find(caso.motivo), std::string::npos) << erro.what();
      }
      continue;
    }
    const std::vector<TSolucaoItem> lidos = LerTudo(texto, leitura);
    EXPECT_EQ(leitura.versao, caso.cabecalho);
    EXPECT_TRUE(leitura.concluido);
    ASSERT_EQ(lidos.size(), 9u);
    for (int id = 1; id <= 9; ++id) {
      EXPECT_EQ(lidos[static_cast<std::size_t>(id - 1)].X[0], id / 7.0);
      EXPECT_EQ(lidos[static_cast<std::size_t>(id - 1)].Modelo().G[0], id * 0.5);
    }
  }
  // A first line of either format cut short is an entry cut short; any other text is no record.
  TLeituraRegistro leitura;
  for (const char* inicio : {"orvalis-record 1 0123", "orvalis-record 2 0123", "orvalis-rec"}) {
    EXPECT_NO_THROW(LerTudo(inicio, leitura)) << inicio;
    EXPECT_TRUE(leitura.parcialDescartado) << inicio;
  }
  EXPECT_THROW(LerTudo("orvalis-record 3 0123", leitura), ERegistroInvalido);
  EXPECT_THROW(LerTudo(LinhaCabecalhoRegistro("0123456789abcdef").replace(15, 1, "3"), leitura), ERegistroInvalido);
}

TEST(RunRecord, TheChecksumIsThe32BitFnv1aOfTheLine) {
  // Records of the first format are read back with the same sums.
  const struct {
    const char* texto;
    std::uint32_t soma;
  } casos[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}, {"d 1 2 1 2 0 0 0 1 5 0 0 1 5 4 0", 0}};
  for (const auto& caso : casos) {
    std::uint32_t esperado = 2166136261u;
    for (unsigned char c : std::string_view(caso.texto)) esperado = (esperado ^ c) * 16777619u;
    if (caso.soma != 0) {
      EXPECT_EQ(esperado, caso.soma) << caso.texto;
    }
    EXPECT_EQ(SomaVerificacao(caso.texto), esperado) << caso.texto;
  }
}

TEST(RunRecord, DesignNumbersAreFollowedAcrossEveryCarryOfTheirDigits) {
  // 1,001 designs (numbers of one to four digits, each carry 9 to 10, 99 to 100, 999 to 1000 met),
  // each read with its own number and values; a number written another way is still read, and a
  // number that is not the next one is refused with its reason.
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  std::vector<std::string> linhas;
  for (int id = 1; id <= 1001; ++id) linhas.push_back(LinhaProjeto(Projeto(id, TVetor{id / 7.0, 1.0 * id}, id * 0.001)));
  const struct {
    int linha;              // the design whose line is written anew (0: none)
    const char* numero;     // its number's text there
    const char* motivo;     // the reason it is refused, or nullptr when the record reads whole
  } casos[] = {
      {0, "", nullptr},
      {100, "0100", nullptr},                        // leading zeros
      {10, "11", "a design out of order"},           // a number skipped at a carry
      {1000, "100", "a design out of order"},        // the carry's digit lost
      {1001, "10010", "a design out of order"},      // a digit too many
      {11, "10", "a design out of order"},           // the number before repeated, after a carry
      {101, "100", "a design out of order"},
      {1000, "999", "a design out of order"},        // ... and before one
  };
  for (const auto& caso : casos) {
    std::string texto = cabecalho;
    for (int id = 1; id <= 1001; ++id) {
      if (id != caso.linha) {
        texto += linhas[static_cast<std::size_t>(id - 1)];
        continue;
      }
      const std::string conteudo = linhas[static_cast<std::size_t>(id - 1)];
      const std::size_t fimNumero = conteudo.find(' ', 2);
      texto += LinhaComSoma("d " + std::string(caso.numero) + conteudo.substr(fimNumero, conteudo.size() - 11 - fimNumero));
    }
    TLeituraRegistro leitura;
    if (caso.motivo) {
      try {
        LerTudo(texto, leitura);
        ADD_FAILURE() << caso.numero << " was read";
      } catch (const ERegistroInvalido& erro) {
        EXPECT_NE(std::string(erro.what()).find(caso.motivo), std::string::npos) << erro.what();
        EXPECT_NE(std::string(erro.what()).find("line " + std::to_string(caso.linha + 1) + " "), std::string::npos) << erro.what();
      }
      continue;
    }
    const std::vector<TSolucaoItem> lidos = LerTudo(texto, leitura);
    ASSERT_EQ(lidos.size(), 1001u) << caso.numero;
    for (int id = 1; id <= 1001; ++id) {
      const TSolucaoItem& s = lidos[static_cast<std::size_t>(id - 1)];
      ASSERT_EQ(s.ID, id);
      ASSERT_EQ(s.X[0], id / 7.0);
      ASSERT_EQ(s.X[1], 1.0 * id);
      ASSERT_EQ(s.Modelo().G[0], id * 0.001);
    }
  }
}
