// The record arrays of a chart's settings item read back whole record by whole record: values
// that read like record tags stay values, and a text cut short gives the records before the cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"

namespace {

TSetupItem ItemDasSeries(const TVetorStr& pLinhas) {
  TSetupItem item;
  item.AdicionarPropriedade("Series", "", pLinhas, TInfoTipo{});
  item.SetPropriedadeValor("Series", pLinhas);
  return item;
}

TVetorStr TextoDasSeries(const std::vector<std::string>& pDescricoes) {
  TVetorSerie series;
  for (const std::string& d : pDescricoes) series.Append(GerarSerie("S" + std::to_string(series.Length()), d));
  return TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(series);
}

TEST(RegistrosGrafico, SeriesDescribedWithRecordTagsReadBackWhole) {
  const std::vector<std::vector<std::string>> casos = {
      {"a", "b"}, {"<Record>"}, {"<Record>", "b"}, {"</Record>", "<Record>"}, {"<Record>\n<Record>", "</EstruturaStr>"}};
  for (const auto& descricoes : casos) {
    SCOPED_TRACE(descricoes[0]);
    TVetorSerie lidas;
    LerRegistros(ItemDasSeries(TextoDasSeries(descricoes)), "Series", lidas);
    ASSERT_EQ(lidas.Length(), static_cast<int>(descricoes.size()));
    for (std::size_t k = 0; k < descricoes.size(); ++k) EXPECT_EQ(lidas[static_cast<int>(k)].Descricao, descricoes[k]);
  }
}

TEST(RegistrosGrafico, ATextCutInsideARecordGivesTheRecordsBeforeIt) {
  const TVetorStr inteiro = TextoDasSeries({"<Record>", "b"});
  const int primeiro = TextoDasSeries({"<Record>"}).Length();
  int marcaFechada = primeiro;  // the second series' lines end with its mark's closing line
  while (inteiro[marcaFechada] != "Linha") ++marcaFechada;
  struct Caso {
    int linhas, series;
  };
  // Cut inside the first series, just after the second's nested mark record, before the second's
  // closing line, and whole.
  const Caso casos[] = {{4, 0}, {primeiro - 1, 0}, {primeiro, 1}, {primeiro + 3, 1}, {marcaFechada, 1}, {inteiro.Length() - 1, 1},
                        {inteiro.Length(), 2}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linhas);
    TVetorStr cortado;
    for (int i = 0; i < caso.linhas; ++i) cortado.Append(inteiro[i]);
    TVetorSerie lidas;
    LerRegistros(ItemDasSeries(cortado), "Series", lidas);
    EXPECT_EQ(lidas.Length(), caso.series);
  }
}

}  // namespace
