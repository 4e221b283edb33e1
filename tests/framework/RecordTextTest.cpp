#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>

#include "framework/Exceptions.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace RecordText {

enum TCor : std::uint8_t { coVermelho, coVerde, coAzul };
using TCores = TConjunto<TCor>;

struct TPonto {
  double X = 0;
  double Y = 0;
};

struct TSerie {
  std::string ID;
  std::int32_t Cor = 0;
  bool Visivel = false;
  TVetorInt Valores;
};

struct TGrafico {
  std::string Titulo;
  TCor Fundo = coVermelho;
  TCores Destaques;
  float Escala = 0;
  TPonto Origem;
  TVetor Pesos;
  TVetorStr Rotulos;
  TMatriz Grade;          // other arrays write nothing
  std::int64_t Contador = 0;  // another kind: written, not read
};

// Integers of every width; a column's position of -5 is such a field.
struct TInteiros {
  std::int8_t I8 = 0;
  std::int16_t I16 = 0;
  std::int32_t I32 = 0;
  std::int64_t I64 = 0;  // another kind: written, not read
  std::uint32_t U32 = 0;
};

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TCor>) {
  static const rtti::TTypeInfo t = rtti::Enumeracao<TCor>("tpTeste.TCor", {"coVermelho", "coVerde", "coAzul"});
  return &t;
}
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPonto>) {
  static const rtti::TTypeInfo t =
      rtti::Registro<TPonto>("tpTeste.TPonto").Campo("X", &TPonto::X).Campo("Y", &TPonto::Y).Montar();
  return &t;
}
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSerie>) {
  static const rtti::TTypeInfo t = rtti::Registro<TSerie>("tpTeste.TSerie")
                                       .Campo("ID", &TSerie::ID)
                                       .Campo("Cor", &TSerie::Cor)
                                       .Campo("Visivel", &TSerie::Visivel)
                                       .Campo("Valores", &TSerie::Valores)
                                       .Montar();
  return &t;
}
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGrafico>) {
  static const rtti::TTypeInfo t = rtti::Registro<TGrafico>("tpTeste.TGrafico")
                                       .Campo("Titulo", &TGrafico::Titulo)
                                       .Campo("Fundo", &TGrafico::Fundo)
                                       .Campo("Destaques", &TGrafico::Destaques)
                                       .Campo("Escala", &TGrafico::Escala)
                                       .Campo("Origem", &TGrafico::Origem)
                                       .Campo("Pesos", &TGrafico::Pesos)
                                       .Campo("Rotulos", &TGrafico::Rotulos)
                                       .Campo("Grade", &TGrafico::Grade)
                                       .Campo("Contador", &TGrafico::Contador)
                                       .Montar();
  return &t;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TInteiros>) {
  static const rtti::TTypeInfo t = rtti::Registro<TInteiros>("tpTeste.TInteiros")
                                       .Campo("I8", &TInteiros::I8)
                                       .Campo("I16", &TInteiros::I16)
                                       .Campo("I32", &TInteiros::I32)
                                       .Campo("I64", &TInteiros::I64)
                                       .Campo("U32", &TInteiros::U32)
                                       .Montar();
  return &t;
}

const rtti::TRegistroTipo registros[] = {rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TInteiros>{})),rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TCor>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TPonto>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TSerie>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TGrafico>{}))};

std::vector<std::string> Lines(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

}  // namespace RecordText

using namespace RecordText;

TEST(RecordText, WritesFieldsInDeclarationOrder) {
  TSerie serie{"A1", 255, true, {}};
  EXPECT_EQ(Lines(ExportarRecord(serie)),
            (std::vector<std::string>{"<Record>", "ID", "A1", "Cor", "255", "Visivel", "True", "Valores",
                                      "<EstruturaStr>", "</EstruturaStr>", "</Record>"}));
  // An empty block does not empty the field it is read into.
  TSerie lida;
  lida.Valores = TVetorInt{1, 2};
  EXPECT_EQ(ImportarRecord(lida, ExportarRecord(serie), -1), 10);
  EXPECT_EQ(lida.ID, "A1");
  EXPECT_EQ(lida.Cor, 255);
  EXPECT_TRUE(lida.Visivel);
  EXPECT_EQ(lida.Valores.Length(), 2);
}

TEST(RecordText, EveryFieldKindRoundTrips) {
  TGrafico g;
  g.Titulo = "Descrição";
  g.Fundo = coAzul;
  g.Destaques = {coVermelho, coAzul};
  g.Escala = 0.5f;
  g.Origem = {1.25, -3};
  g.Pesos = TVetor{0.1, 1E20};
  g.Rotulos = TVetorStr{"x", "Não"};
  g.Grade = TMatriz{TVetor{1}};
  g.Contador = 7;
  TVetorStr texto = ExportarRecord(g);
  TGrafico lido;
  lido.Contador = 99;
  ImportarRecord(lido, texto, -1);
  EXPECT_EQ(lido.Titulo, "Descrição");
  EXPECT_EQ(lido.Fundo, coAzul);
  EXPECT_TRUE(lido.Destaques == g.Destaques);
  EXPECT_EQ(lido.Escala, 0.5f);
  EXPECT_EQ(lido.Origem.X, 1.25);
  EXPECT_EQ(lido.Origem.Y, -3);
  ASSERT_EQ(lido.Pesos.Length(), 2);
  EXPECT_EQ(lido.Pesos[1], 1E20);
  EXPECT_EQ(lido.Rotulos[1], "Não");
  EXPECT_TRUE(lido.Grade.Empty());  // not written, not read
  EXPECT_EQ(lido.Contador, 99);     // written, not read
  EXPECT_NE(std::find(texto.begin(), texto.end(), "coVermelho,coAzul"), texto.end());
}

// A record's text kept in a file (a chart's series in a project, a study) reads back as it was
// typed, whatever its texts hold: a line break inside a text (a description typed over two lines)
// made the file's lines one more than the record's, and the reader took the text's second line
// for the next field's name ("t\nFundo\ncoAzul" set the next field, a text naming no field was
// lost). The file's lines are split as the project file splits them (LF, CR LF) and as a study's
// reader does (also a lone CR). Line breaks come back as LF; blanks at either end are trimmed, as
// every line of the text is.
TEST(RecordText, TextsThatHoldLineBreaksOrTheFormatsSeparatorsReadBackFromAFile) {
  struct Caso {
    std::string texto, lido;
  };
  const Caso casos[] = {
      {"a\nb", "a\nb"},           {"a\r\nb", "a\nb"},          {"a\rb", "a\nb"},
      {"t\nFundo\ncoAzul", "t\nFundo\ncoAzul"},                {"fim\n", "fim\n"},
      {"</Record>", "</Record>"}, {"<EstruturaStr>", "<EstruturaStr>"},
      {"a;b,c=d|e\tf>g", "a;b,c=d|e\tf>g"},                    {"\"aspas\" 'e'", "\"aspas\" 'e'"},
      {"ã ç µ ≤", "ã ç µ ≤"},     {"  x  ", "x"},              {"", ""},
      {"Fundo", "Fundo"},         {"//", "//"},
  };
  // The lines of a file holding the lines pLinhas, split at LF alone (a CR before it dropped) or
  // at every line break.
  auto lidas = [](const TVetorStr& pLinhas, bool pCrQuebra) {
    std::string arquivo;
    for (const std::string& l : pLinhas) arquivo += l + "\r\n";
    TVetorStr linhas;
    std::string atual;
    for (std::size_t k = 0; k < arquivo.size(); ++k) {
      const char c = arquivo[k];
      const bool crlf = c == '\r' && k + 1 < arquivo.size() && arquivo[k + 1] == '\n';
      if (c == '\n' || (c == '\r' && (crlf || pCrQuebra))) {
        linhas.Append(atual);
        atual.clear();
        k += crlf;
      } else {
        atual += c;
      }
    }
    return linhas;
  };
  for (const Caso& c : casos)
    for (const bool crQuebra : {false, true}) {
      SCOPED_TRACE(::testing::PrintToString(c.texto) + (crQuebra ? " (a lone CR breaks)" : ""));
      TGrafico g;
      g.Titulo = c.texto;
      g.Fundo = coVerde;
      g.Rotulos = TVetorStr{c.texto, "último"};
      g.Pesos = TVetor{2.5};
      const TVetorStr texto = ExportarRecord(g);
      for (const std::string& linha : texto) EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos);
      TGrafico lido;
      EXPECT_EQ(ImportarRecord(lido, lidas(texto, crQuebra), -1), texto.High());
      EXPECT_EQ(lido.Titulo, c.lido);
      EXPECT_EQ(lido.Fundo, coVerde);
      EXPECT_EQ(Lines(lido.Rotulos), (std::vector<std::string>{c.lido, "último"}));
      ASSERT_EQ(lido.Pesos.Length(), 1);
      EXPECT_EQ(lido.Pesos[0], 2.5);
    }
}

TEST(RecordText, SignedIntegersAreWrittenSignedAndReadBack) {
  using std::numeric_limits;
  struct Caso {
    TInteiros valor;
    std::vector<std::string> textos;  // I8, I16, I32, I64, U32
  };
  const Caso casos[] = {
      {{numeric_limits<std::int8_t>::min(), numeric_limits<std::int16_t>::min(), numeric_limits<std::int32_t>::min(),
        numeric_limits<std::int64_t>::min(), 0},
       {"-128", "-32768", "-2147483648", "-9223372036854775808", "0"}},
      {{-1, -1, -1, -1, numeric_limits<std::uint32_t>::max()}, {"-1", "-1", "-1", "-1", "4294967295"}},
      {{-5, -5, -5, -5, 5}, {"-5", "-5", "-5", "-5", "5"}},
      {{numeric_limits<std::int8_t>::max(), numeric_limits<std::int16_t>::max(), numeric_limits<std::int32_t>::max(),
        numeric_limits<std::int64_t>::max(), numeric_limits<std::uint32_t>::max()},
       {"127", "32767", "2147483647", "9223372036854775807", "4294967295"}},
  };
  for (const Caso& caso : casos) {
    const TVetorStr texto = ExportarRecord(caso.valor);
    EXPECT_EQ(Lines(texto), (std::vector<std::string>{"<Record>", "I8", caso.textos[0], "I16", caso.textos[1], "I32",
                                                      caso.textos[2], "I64", caso.textos[3], "U32", caso.textos[4],
                                                      "</Record>"}));
    TInteiros lido;
    EXPECT_EQ(ImportarRecord(lido, texto, -1), texto.High());
    EXPECT_EQ(lido.I8, caso.valor.I8) << caso.textos[0];
    EXPECT_EQ(lido.I16, caso.valor.I16) << caso.textos[1];
    EXPECT_EQ(lido.I32, caso.valor.I32) << caso.textos[2];
    EXPECT_EQ(lido.U32, caso.valor.U32) << caso.textos[4];
    // A property's value text takes the same way.
    EXPECT_EQ(ValorToTexto(rtti::TValue::Make(rtti::TypeInfo<std::int32_t>(), &caso.valor.I32)), caso.textos[2]);
  }
}

TEST(RecordText, ReaderTakesTheUnsignedFormOfNegativeIntegers) {
  // Texts written before signed integers were written signed still load.
  TInteiros lido;
  ImportarRecord(lido, TVetorStr{"<Record>", "I8", "251", "I16", "65535", "I32", "4294967291", "</Record>"}, -1);
  EXPECT_EQ(lido.I8, -5);
  EXPECT_EQ(lido.I16, -1);
  EXPECT_EQ(lido.I32, -5);
  std::int32_t propriedade = 0;
  TextoToValor(rtti::TypeInfo<std::int32_t>(), "4294967291").CopiarPara(&propriedade);
  EXPECT_EQ(propriedade, -5);
}

// A value that neither the signed nor the unsigned form of a field's bytes holds is refused, as a
// text that is no integer is: stored, it kept only its low bytes (4294967296 read as 0).
TEST(RecordText, AnIntegerBeyondItsFieldsBytesIsRefused) {
  const std::pair<const char*, const char*> casos[] = {
      {"I8", "256"},         {"I8", "-129"},        {"I16", "65536"},
      {"I32", "4294967296"}, {"I32", "4294967298"}, {"I32", "-2147483649"},
      {"U32", "4294967296"},
  };
  for (const auto& [campo, texto] : casos) {
    TInteiros lido;
    EXPECT_THROW(ImportarRecord(lido, TVetorStr{"<Record>", campo, texto, "</Record>"}, -1), EConvertError)
        << campo << ' ' << texto;
  }
  EXPECT_THROW(TextoToValor(rtti::TypeInfo<std::int32_t>(), "4294967296"), EConvertError);
  for (const char* texto : {"9223372036854775808", "-99999999999999999999"})
    EXPECT_THROW(TextoToValor(rtti::TypeInfo<std::int64_t>(), texto), EConvertError) << texto;
}

TEST(RecordText, ReaderSkipsUnknownNamesAndKeepsUnnamedFields) {
  TGrafico g;
  g.Titulo = "kept";
  g.Origem = {5, 6};
  g.Destaques = {coVerde};
  TVetorStr texto{"<Record>", "Desconhecido", "Origem", "<Record>", "X", "9", "</Record>",
                  "Destaques", "", "Fundo", "coRoxo", "</Record>"};
  EXPECT_EQ(ImportarRecord(g, texto, -1), 11);
  EXPECT_EQ(g.Titulo, "kept");
  EXPECT_EQ(g.Origem.X, 9);
  EXPECT_EQ(g.Origem.Y, 6);  // nested field the text does not name
  EXPECT_TRUE(g.Destaques.Vazio());
  EXPECT_EQ(static_cast<int>(g.Fundo), 255);  // an unknown name stores the ordinal -1
}

// A bool holds only false and true: a name it does not know ("Talvez", a cut or case-changed
// "True") leaves the field as it was instead of setting its byte to 255.
TEST(RecordText, ABoolFieldKeepsItsValueForANameItDoesNotKnow) {
  for (const bool antes : {false, true}) {
    for (const char* nome : {"Talvez", "Tru", "true", "", "1"}) {
      TSerie s;
      s.Visivel = antes;
      ImportarRecord(s, TVetorStr{"<Record>", "Visivel", nome, "</Record>"}, -1);
      unsigned char byte = 0;
      std::memcpy(&byte, &s.Visivel, 1);
      EXPECT_EQ(byte, antes ? 1 : 0) << nome;
    }
  }
}

TEST(RecordText, ErrorsAndCutText) {
  TSerie s;
  EXPECT_THROW(ImportarRecord(s, TVetorStr{"<Record>", "Cor", "abc", "</Record>"}, -1), EConvertError);
  TGrafico g;
  EXPECT_THROW(ImportarRecord(g, TVetorStr{"<Record>", "Destaques", "coPreto", "</Record>"}, -1), EConvertError);
  EXPECT_THROW(TMegaValue("tpTeste.Nada"), ETypeNotFound);
  // A text that ends early stops at its last line.
  EXPECT_EQ(ImportarRecord(s, TVetorStr{"<Record>", "ID", "B", "Valores", "<EstruturaStr>", "4"}, -1), 5);
  EXPECT_EQ(s.ID, "B");
  EXPECT_EQ(s.Valores.Length(), 1);
}

TEST(RecordText, ArraysOfRecords) {
  TMegaValue mega("tpTeste.TPonto");
  TArray<TPonto> pontos{TPonto{1, 2}, TPonto{3, 4}, TPonto{5, 6}};
  TArray<TPonto> lidos;
  mega.ImportarArray(lidos, mega.ExportarArray(pontos));
  ASSERT_EQ(lidos.Length(), 3);
  EXPECT_EQ(lidos[2].Y, 6);
  mega.ImportarArray(lidos, TVetorStr());
  EXPECT_TRUE(lidos.Empty());
}

TEST(RecordText, StructuredTextOfMatricesAndCubes) {
  TMegaValue mega("tpMatrix.TMatrizStr");
  TMatrizStr m{TVetorStr{"a"}, TVetorStr{}};
  EXPECT_EQ(Lines(mega.ExportarTipoVetor(rtti::TValue::Make(rtti::TypeInfo<TMatrizStr>(), &m), "tpMatrix.TMatrizStr")),
            (std::vector<std::string>{"<EstruturaStr>", "{", "<EstruturaStr>", "a", "</EstruturaStr>",
                                      "<EstruturaStr>", "</EstruturaStr>", "}", "</EstruturaStr>"}));
  TMegaValue vetor("tpMatrix.TVetor");
  EXPECT_EQ(vetor.ImportarTipoEstruturado(TVetorStr{"x", "<EstruturaStr>", " 1.5 ", "2", "</EstruturaStr>"}, 0), 4);
  EXPECT_EQ((*static_cast<TVetor*>(vetor.Valor.Dados()))[0], 1.5);
}

TEST(TagBlocks, WrapCutAndWalk) {
  EXPECT_EQ(Lines(RemoverTagExterna(EnvolverTag(TVetorStr{"x"}, "Record"))), (std::vector<std::string>{"x"}));
  TVetorStr linhas{"<Record>", "<Record>", "</Record>", "</Record>", "x"};
  EXPECT_EQ(GetBlocoTag(linhas, "Record").Length(), 4);
  EXPECT_EQ(Lines(GetAposBlocoTag(linhas, "Record")), (std::vector<std::string>{"x"}));
  EXPECT_EQ(Lines(GetBlocoTag(TVetorStr{"y", "<Record>"}, "Record")), (std::vector<std::string>{"y"}));
  EXPECT_EQ(GetBlocoTag(TVetorStr{"<Record>", "a"}, "Record").Length(), 2);
}

// A list handed over loses its tag lines in its own block; a list another handle shares is left
// whole, and the lines come in a block of their own.
TEST(TagBlocks, TheOuterTagsOfAListHandedOverAreDroppedInPlace) {
  TVetorStr proprio{"<T>", "a", "b", "</T>"};
  const std::string* bloco = proprio.data();
  const TVetorStr semTags = RemoverTagExterna(std::move(proprio));
  EXPECT_EQ(Lines(semTags), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(semTags.data(), bloco);

  const TVetorStr partilhado{"<T>", "a", "</T>"};
  TVetorStr outro = partilhado;
  EXPECT_EQ(Lines(RemoverTagExterna(std::move(outro))), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Lines(partilhado), (std::vector<std::string>{"<T>", "a", "</T>"}));
  EXPECT_TRUE(RemoverTagExterna(TVetorStr{"<T>", "</T>"}).Empty());
}

TEST(Enumerations, NamesAndOrdinals) {
  const rtti::TTypeInfo* cor = GetTipoPorNome("tpTeste.TCor");
  EXPECT_EQ(OrdinalToNomeEnum(cor, 3), "");
  EXPECT_EQ(OrdinalToNomeEnum(cor, 1), "coVerde");
  TCor fora = static_cast<TCor>(3);
  EXPECT_EQ(TValueToNomeEnum(rtti::TValue::Make(cor, &fora)), "coVermelho");
  EXPECT_EQ(NomeEnumToOrdinal(cor, "coAzul"), 2);
  EXPECT_EQ(NomeEnumToOrdinal(cor, "coazul"), -1);
  EXPECT_EQ(Lines(GetNomesEnumConjunto(rtti::TypeInfo<TCores>())),
            (std::vector<std::string>{"coVermelho", "coVerde", "coAzul"}));
  EXPECT_EQ(GetNomeTipo(cor), "TCor");
  EXPECT_EQ(GetNomeQualificado(rtti::TypeInfo<TVetorStr>()), "tpMatrix.TVetorStr");
  TSerie s;
  SetCampoRecord(&s, "tpTeste.TSerie", "ID", "novo");
  SetCampoRecord(&s, "tpTeste.TSerie", "Nada", "x");
  EXPECT_EQ(s.ID, "novo");
}

TEST(TypedValues, RemoveMovesTheElementToTheEndFirst) {
  std::vector<rtti::TValue> lista;
  for (double x : {1.0, 2.0, 3.0}) AdicionarTValue(lista, &x, rtti::TypeInfo<double>());
  RemoverTValue(lista, 0);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(*static_cast<double*>(lista[0].Dados()), 2.0);
  EXPECT_EQ(*static_cast<double*>(lista[1].Dados()), 3.0);
}
