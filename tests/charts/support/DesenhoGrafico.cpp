/*
 * Reads a chart's drawing back as values a test can compare. A hook is run against the plot area's
 * recording canvas and the recorded calls become line coordinates or a count of texts, while
 * pictures are searched pixel by pixel. The item helpers turn typed axis and series records into
 * the text a tool item holds, and the registration check compares an item and its library's
 * resources with one expected row.
 */
#include "tests/charts/support/DesenhoGrafico.h"

#include <gtest/gtest.h>

#include <string>

#include "charts/plugin/clGraficoGenerico.h"
#include "framework/clPropriedades.h"
#include "platform/Resources.h"
#include "tests/support/ControlDrawing.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace testsupport {

// Follows the pen through the recorded calls: MoveTo 10,10, LineTo 50,10, LineTo 50,40 gives
// {10,10,50,10} and {50,10,50,40}. A LineTo with no MoveTo before it starts at 0,0, and a Polyline
// leaves the tracked position where it was.
std::vector<TLinhaDesenhada> LinhasDesenhadas(TAreaGrafica& pArea, const std::function<void()>& pDesenho) {
  std::vector<TLinhaDesenhada> linhas;
  int x = 0, y = 0;
  for (const TCanvasCall& c : RecordDrawing(*pArea.Tela(), pDesenho)) {
    if (c.name == "MoveTo") x = c.args[0], y = c.args[1];
    if (c.name == "LineTo") {
      linhas.push_back({x, y, c.args[0], c.args[1]});
      x = c.args[0], y = c.args[1];
    }
    // A polyline is its sides, in order.
    if (c.name == "Polyline")
      for (std::size_t i = 2; i + 1 < c.args.size(); i += 2)
        linhas.push_back({c.args[i - 2], c.args[i - 1], c.args[i], c.args[i + 1]});
  }
  return linhas;
}

int TextosDesenhados(TAreaGrafica& pArea, const std::function<void()>& pDesenho) {
  int n = 0;
  for (const TCanvasCall& c : RecordDrawing(*pArea.Tela(), pDesenho)) n += c.name == "TextOut";
  return n;
}

TPoint PixelEixo(TAreaGrafica& pArea, int pEixo, double pValor) {
  // Both hooks take the point as a pair, axis number first and value second, so the axis number
  // travels as a double.
  const TVetor p{static_cast<double>(pEixo), pValor};
  return TPoint{pArea.fOnX(p), pArea.fOnY(p)};
}

int ContarPixels(const TBitmap& pImagem, TColor pCor) {
  int n = 0;
  for (int y = 0; y < pImagem.Height(); ++y)
    for (int x = 0; x < pImagem.Width(); ++x) n += PixelAt(pImagem, x, y) == pCor;
  return n;
}

TEixo EixoFixo(const std::string& pID, double pMin, double pMax) {
  return GerarEixo(pID, pID, "", pMin, pMax, false, false, false);
}

TSerie SerieF1(TColor pCor, TPenWidth pEspessura, bool pLinha, TMarcaStyle pMarca, int pTamanho) {
  TSerie serie = GerarSerie("Serie1", "F1");
  serie.nSerie = "F1";
  serie.Linha = GerarLinha(pLinha, pCor, pEspessura, psSolid);
  serie.Marca = GerarMarca(true, bsSolid, pCor, pCor, pMarca, pTamanho);
  return serie;
}

TSetupItem ComEixos(TSetupItem pItem, const TVetorEixo& pEixos) {
  pItem.SetPropriedadeValor("Eixos", TMegaValue("tpGrafico.TEixo").ExportarArray(pEixos));
  return pItem;
}

TSetupItem ComSerie(TSetupItem pItem, const TSerie& pSerie) {
  pItem.SetPropriedadeValor("Series", TMegaValue("tpGrafico.TSerie").ExportarArray(TVetorSerie{pSerie}));
  return pItem;
}

// The EXPECT checks carry on after a mismatch, so one run can report several; a failed ASSERT
// leaves this function, but not the calling test, because the lines after it read what it guards.
void VerificarRegistro(const TSetupItem& pItem, const TBaseDLL& pCarregador, const TRegistroGrafico& e) {
  using Linhas = std::vector<std::string>;
  auto textos = [](const TVetorStr& v) { return Linhas(v.begin(), v.end()); };
  EXPECT_EQ(pItem.GetPropriedadeValorItem("NomeDLL", 0), std::string(e.ID) + ".dll");
  EXPECT_EQ(pItem.GetPropriedadeValorItem("FolderDLL", 0), "Grafico");
  EXPECT_EQ(pItem.GetPropriedadeValorItem("Classe", 0), "Saida");
  EXPECT_EQ(pItem.GetPropriedadeValorItem("Descricao", 0), e.Descricao);
  EXPECT_EQ(pItem.GetPropriedadeValorItem("Intercambiavel", 0), "Não");
  EXPECT_EQ(pItem.GetPropriedadeTipo("Formatacao"), itEspecial);
  EXPECT_EQ(textos(pItem.GetPropriedadeValor("Formatacao")),
            textos(TCustomDLLGraficoGenerico::GerarFormatacaoPadrao(e.Descricao)));
  EXPECT_EQ(pItem.GetPropriedadeTipo("Eixos"), e.TipoEixos);
  EXPECT_EQ(textos(pItem.GetPropriedadeValor("Eixos")), textos(TCustomDLLGraficoGenerico::GerarEixosPadroes(e.Eixos)));
  EXPECT_EQ(pItem.GetPropriedadeTipo("Series"), itEspecialPlus);
  EXPECT_EQ(textos(pItem.GetPropriedadeValor("Series")),
            textos(TCustomDLLGraficoGenerico::GerarSeriesPadroes(1, false)));
  // Regra[1] is read only once the four rows are known to exist.
  ASSERT_EQ(pItem.Regra.Length(), 4);
  EXPECT_EQ(textos(pItem.Regra[1].Parametros), (Linhas{"AdicionarIcone", "icon"}));

  const ModuleHandle modulo = ModuleOfLibrary(reinterpret_cast<LibraryHandle>(pCarregador.ArquivoDLL));
  const std::optional<std::string_view> icone = FindResource(modulo, "bitmaps", "ICON");
  ASSERT_TRUE(icone.has_value());
  // A PNG file opens with one byte that is not a letter before the letters PNG, hence the offset
  // of 1.
  EXPECT_EQ(icone->substr(1, 3), "PNG");
  const std::pair<int, const char*> strings[] = {{0, e.ID}, {1100, e.Descricao}, {2100, e.Frances}, {3100, e.Ingles}};
  // A string the library lacks compares as empty text, so the loop goes on to the other numbers.
  for (const auto& [numero, texto] : strings) EXPECT_EQ(LoadResourceString(modulo, numero).value_or(""), texto);
}

}  // namespace testsupport
