// The content text of a plot area: written line for line, read back into the items that exist,
// and damaged texts read without a crash and without touching items beyond the records read.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/charts/engine/AreaGraficaFixture.h"

using testsupport::AreaGraficaTest;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<std::string> LinhasDe(const TVetorStr& v) { return {v.begin(), v.end()}; }
TVetorStr Texto(const std::vector<std::string>& linhas) {
  TVetorStr v;
  for (const std::string& l : linhas) v.Append(l);
  return v;
}

// A series block of one record: pInicio, pGrupo pVezes times, then pFim.
std::vector<std::string> SerieRepetida(const std::vector<std::string>& pInicio, const std::vector<std::string>& pGrupo,
                                       int pVezes, const std::vector<std::string>& pFim) {
  std::vector<std::string> linhas{"<Series = >", "<Record>"};
  linhas.insert(linhas.end(), pInicio.begin(), pInicio.end());
  for (int i = 0; i < pVezes; ++i) linhas.insert(linhas.end(), pGrupo.begin(), pGrupo.end());
  linhas.insert(linhas.end(), pFim.begin(), pFim.end());
  linhas.insert(linhas.end(), {"</Record>", "</Series = >"});
  return linhas;
}

}  // namespace

class ConteudoTexto : public AreaGraficaTest {
 protected:
  // One series (rows (1, 2) and (3, 4)), no parts, a bar with 5 and 6, a limit at 0.5.
  void Exemplo() {
    area->AddSerie("S", Cubo({Linhas({{1, 2}, {3, 4}})}), "S");
    area->AddBarra("B", TVetor{5, 6}, false, 0xFF0000, "B");
    TLimite limite;
    limite.ID = "L";
    limite.Valor = 0.5;
    area->AddLimite(limite);
  }
  // Two series, a part, two bars and two limits, each with known values.
  void Completo() {
    area->AddSerie("S1", Cubo({Linhas({{1, 2}})}), "S1");
    area->AddSerie("S2", Cubo({Linhas({{3, 4}})}), "S2");
    area->AddParte("P", 7, 255, "P");
    area->AddBarra("B1", TVetor{5}, false, 0, "B1");
    area->AddBarra("B2", TVetor{6}, false, 0, "B2");
    for (const char* id : {"L1", "L2"}) {
      TLimite limite;
      limite.ID = id;
      limite.Valor = 8;
      area->AddLimite(limite);
    }
  }
};

TEST_F(ConteudoTexto, TheExampleIsWrittenLineForLine) {
  Exemplo();
  const std::vector<std::string> esperado = {
      "<Series = >", "<Record>", "{{", "{",  "1", "2", "}", "{", "3", "4", "}", "}}", "</Record>", "</Series = >",
      "<Partes = >", "</Partes = >", "<Barras = >", "<Record>", "5", "6", "</Record>", "</Barras = >",
      "<Limites = >", "<Record>", "0.5", "</Record>", "</Limites = >"};
  EXPECT_EQ(LinhasDe(area->ExportarConteudo()), esperado);

  area->LimparArea();
  EXPECT_EQ(LinhasDe(area->ExportarConteudo()),
            (std::vector<std::string>{"<Series = >", "</Series = >", "<Partes = >", "</Partes = >", "<Barras = >",
                                      "</Barras = >", "<Limites = >", "</Limites = >"}));
}

TEST_F(ConteudoTexto, ExportThenImportKeepsEveryValueInfinitiesIncluded) {
  area->AddSerie("S", Cubo({Linhas({{kInf, -2.5}, {3e-7, -kInf}}), Linhas({{1, 0}})}), "S");
  area->AddParte("P", -kInf, 255, "P");
  area->AddBarra("B", TVetor{5.25, kInf}, false, 0, "B");
  area->AddBarra("vazia", TVetor{}, false, 0, "vazia");
  TLimite limite;
  limite.ID = "L";
  limite.Valor = 0.1;
  area->AddLimite(limite);
  const TVetorStr texto = area->ExportarConteudo();
  EXPECT_NE(std::find(texto.begin(), texto.end(), "+INF"), texto.end());
  EXPECT_NE(std::find(texto.begin(), texto.end(), "-INF"), texto.end());

  const TSerie serie = area->Serie[0];
  area->ReplaceSerieDadosID("S", TCubo{});
  area->ReplaceParteAllDados(TVetor{0});
  area->ReplaceBarraDados("B", TVetor{});
  area->ReplaceBarraDados("vazia", TVetor{1, 2});
  area->ReplaceLimiteDados("L", 0);
  area->ImportarConteudo(texto);

  ASSERT_EQ(area->Serie[0].Valores.Length(), 2);
  for (int m = 0; m < 2; ++m)
    for (int r = 0; r < serie.Valores[m].Length(); ++r)
      EXPECT_EQ(Valores(area->Serie[0].Valores[m][r]), Valores(serie.Valores[m][r])) << m << " " << r;
  EXPECT_EQ(area->Parte[0].Valor, -kInf);
  EXPECT_EQ(Valores(area->Barra[0].Valores), (std::vector<double>{5.25, kInf}));
  EXPECT_TRUE(area->Barra[1].Valores.Empty());
  EXPECT_EQ(area->Limite[0].Valor, 0.1);
  EXPECT_EQ(LinhasDe(area->ExportarConteudo()), LinhasDe(texto));
}

TEST_F(ConteudoTexto, DamagedTextsChangeOnlyTheItemsOfTheRecordsRead) {
  struct Caso {
    const char* nome;
    std::vector<std::string> texto;
    std::vector<double> serie;  // first value of each series after the import
    double parte;
    std::vector<double> barras;  // first value of each bar
    std::vector<double> limites;
  };
  const Caso casos[] = {
      {"a block without its closing line is not read",
       {"<Series = >", "<Record>", "{{", "{", "9", "}", "}}", "</Record>"}, {1, 3}, 7, {5, 6}, {8, 8}},
      {"more records than items",
       {"<Limites = >", "<Record>", "1", "</Record>", "<Record>", "2", "</Record>", "<Record>", "3", "</Record>",
        "</Limites = >"},
       {1, 3}, 7, {5, 6}, {1, 2}},
      {"a record left open at the end of its block",
       {"<Barras = >", "<Record>", "9", "</Record>", "<Record>", "9", "</Barras = >"}, {1, 3}, 7, {9, 6}, {8, 8}},
      {"a brace text cut short empties only its own series",
       {"<Series = >", "<Record>", "{{", "{", "9", "</Record>", "</Series = >"}, {}, 7, {5, 6}, {8, 8}},
      // The stray line is taken for the opening line, and the opening line for the value line.
      {"a stray line before a block",
       {"lixo", "<Partes = >", "<Record>", "4", "</Record>", "</Partes = >"}, {1, 3}, 0, {5, 6}, {8, 8}},
      {"a part record without a value line", {"<Partes = >", "<Record>", "</Record>", "</Partes = >"}, {1, 3}, 7,
       {5, 6}, {8, 8}},
      {"closing lines with trailing characters and blanks around a record's end",
       {"<Limites = >", "<Record>", "4", "  </Record> ", "</Limites = >xyz"}, {1, 3}, 7, {5, 6}, {4, 8}},
      {"nothing but noise", {"}}", "{", "</Record>", "<Record>"}, {1, 3}, 7, {5, 6}, {8, 8}},
      // Text that would read into more values than it has lines (which grow with the square of
      // its lines) leaves the series as it was: a row closed again and again without being opened
      // (1 + 2 + ... + 6 values from 15 lines), and a matrix so closed (1 + 2 + ... + 10 rows of
      // one value from 41 lines).
      {"a row closed again and again without being opened", SerieRepetida({"{{", "{"}, {"9", "}"}, 6, {"}}"}),
       {1, 3}, 7, {5, 6}, {8, 8}},
      {"a matrix closed again and again without being opened", SerieRepetida({"{{"}, {"{", "9", "}", "}}"}, 10, {}),
       {1, 3}, 7, {5, 6}, {8, 8}},
  };
  for (const Caso& caso : casos) {
    area->ResetarDados();
    Completo();
    area->ImportarConteudo(Texto(caso.texto));
    std::vector<double> series, barras, limites;
    for (const TSerie& s : area->Serie)
      if (!s.Valores.Empty()) series.push_back(s.Valores[0][0][0]);
    for (const TBarra& b : area->Barra) barras.push_back(b.Valores.Empty() ? -1 : b.Valores[0]);
    for (const TLimite& l : area->Limite) limites.push_back(l.Valor);
    // A cut-short brace text leaves its series empty and the second one as it was.
    if (caso.serie.empty()) {
      EXPECT_TRUE(area->Serie[0].Valores.Empty()) << caso.nome;
      EXPECT_EQ(series, (std::vector<double>{3})) << caso.nome;
    } else {
      EXPECT_EQ(series, caso.serie) << caso.nome;
    }
    EXPECT_EQ(area->Parte[0].Valor, caso.parte) << caso.nome;
    EXPECT_EQ(barras, caso.barras) << caso.nome;
    EXPECT_EQ(limites, caso.limites) << caso.nome;
  }
}

TEST_F(ConteudoTexto, ASeriesBlockWithMoreRecordsThanSeriesFillsOnlyTheSeries) {
  area->AddSerie("S", Cubo({Linhas({{1, 2}})}), "S");
  area->ImportarConteudo(Texto({"<Series = >", "<Record>", "{{", "{", "7", "8", "}", "}}", "</Record>", "<Record>",
                                "{{", "{", "9", "}", "}}", "</Record>", "</Series = >"}));
  ASSERT_EQ(area->Serie.Length(), 1);
  EXPECT_EQ(Valores(area->Serie[0].Valores[0][0]), (std::vector<double>{7, 8}));
}
