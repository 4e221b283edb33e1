// Tool bars filled from the definitions of DLLs/GlyphVault.DLL: every bar with its tools, icons and
// texts in three languages, shown in each arrangement and clicked; and definitions with faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Rounding.h"
#include "tests/framework/controls/BarTeste.h"
#include "tests/support/AlertResponder.h"

using namespace platform;

namespace {

constexpr const char* kGlyphVault = "DLLs\\GlyphVault.DLL";
// Icon pixels of this colour are see-through: the bar's background shows there, so they are left
// out of comparisons.
constexpr TColor kChave = 0x7D00FF;

using GlyphVault = BarFixture;

// What one bar of the library must contain. The ids stand in the order of the tools, since they
// are compared by index.
struct Barra {
  int numero;
  // Width and height in pixels that every tool of the bar must have.
  int tamanho;
  std::vector<std::string> ids;
};

TEST_F(GlyphVault, EveryBarHasItsToolsWithIconsThatFitThemAndTextsInEachLanguage) {
  const Barra barras[] = {
      {10, 25, {"Copiar", "Salvar", "ExportarExcel", "ExportarGif", "Previous", "Next", "ZoomOut", "CancelRotation"}},
      {11, 15, {"Horizontal", "Vertical", "AtivarAll", "DesativarAll"}},
      {12, 11, {"Arranjo1x", "Arranjo2x", "Arranjo4x", "Arranjo6x"}},
      {13, 14, {"ExibirColSecundarias", "ExportarExcelWithFilter", "ExportarExcel"}},
      {14, 25, {"Deletar"}},
      {15, 15, {"optLateral", "optAbaixo", "optFlutuante"}},
      {16, 16, {"optAdicionar", "optDeletar"}},
      {17, 15, {"optFechar"}},
      {18, 20, {"optExibirColuna", "optOcultarColuna", "optDelDecimal", "optAddDecimal", "optFiltro", "optCopiarColuna",
                "optCopiarDown", "optFixErro", "optFixErroColuna", "optCopyToExcel", "optPasteFromExcel"}},
      {19, 16, {"optAdicionar", "optDeletar", "optCopiar", "optColar", "optFiltro"}},
      {20, 14, {"optStopProcess", "optResumeProcess"}},
      {21, 42, {"ftNoFiltro", "ftIgual", "ftDiferente", "ftMenor", "ftMenorIgual", "ftMaior", "ftMaiorIgual"}},
      {22, 14, {"ExportarNotepad"}},
      {23, 14, {"ExportarExcelAtual", "ExportarExcelAll"}},
      {24, 14, {"StatsInfFiltro", "StatsInviavelFiltro"}},
  };
  for (const Barra& b : barras) {
    // Emptied before each load, so that the count checked below is that of this bar alone.
    bar->LimparConteudo();
    bar->AdicionarSetupDLL(kGlyphVault, b.numero);
    // This has to stop the test on failure, because the loop below uses the index of one list in
    // the other.
    ASSERT_EQ(bar->Ferramentas.size(), b.ids.size()) << b.numero;
    for (std::size_t i = 0; i < b.ids.size(); ++i) {
      const TBar::TFerramenta& f = bar->Ferramentas[i];
      EXPECT_EQ(f.ID, b.ids[i]) << b.numero;
      EXPECT_EQ(f.LarguraReal, b.tamanho) << f.ID;
      EXPECT_EQ(f.AlturaReal, b.tamanho) << f.ID;
      ASSERT_TRUE(f.Icone) << f.ID;
      // Strictly smaller than the tile: in a bar of size 25 an icon may be at most 24 wide and 24
      // high.
      EXPECT_LT(f.Icone->Width(), b.tamanho) << f.ID;
      EXPECT_LT(f.Icone->Height(), b.tamanho) << f.ID;
    }
    for (int idioma = 3; idioma >= 1; --idioma) {
      bar->SetaIdioma(idioma);
      for (const TBar::TFerramenta& f : bar->Ferramentas) {
        EXPECT_FALSE(f.Texto.empty()) << f.ID << " " << idioma;
        // A text that the library lacks is replaced by this marker, so a check for an empty text
        // alone would not notice it.
        EXPECT_EQ(f.Texto.find("ERRO TRADUCAO"), std::string::npos) << f.ID << " " << idioma;
      }
    }
  }
}

struct Texto {
  int barra;
  const char* id;
  int idioma;
  const char* texto;
  // The hint shown while the tool is inactive; empty for a tool that has none.
  const char* inativo;
};

TEST_F(GlyphVault, SetaIdiomaShowsTheTextsOfThatLanguageAsTheyAreWritten) {
  const Texto textos[] = {
      {10, "Copiar", 1, "Enviar para área de transferência", ""},
      {10, "ExportarExcel", 1, "Exportar dados", "Excel não disponível"},
      {10, "ExportarExcel", 3, "Exporting data", "Excel not available"},
      // French and English in the order of the tools.
      {10, "ExportarGif", 2, "Exportation de animation", ""},
      {10, "Previous", 2, "Itération précédente", ""},
      {10, "ZoomOut", 2, "Montrer toute l'image", ""},
      {10, "ZoomOut", 3, "Show all image", ""},
      {10, "CancelRotation", 2, "Annuler la rotation", ""},
      {13, "ExportarExcel", 2, "Exporter les résultats", "Excel non disponible"},
      // Letters that belong to the words.
      {15, "optLateral", 2, "Barre latérale", ""},
      {20, "optStopProcess", 2, "Arrêter processus", ""},
      {22, "ExportarNotepad", 2, "Exporter le processus", ""},
      {24, "StatsInviavelFiltro", 1, "Considerar apenas soluções viáveis", ""},
  };
  for (const Texto& t : textos) {
    bar->LimparConteudo();
    bar->AdicionarSetupDLL(kGlyphVault, t.barra);
    bar->SetaIdioma(t.idioma);
    EXPECT_EQ(bar->Ferramenta(t.id).Texto, t.texto) << t.barra << " " << t.id;
    EXPECT_EQ(bar->Ferramenta(t.id).TextoInativo, t.inativo) << t.barra << " " << t.id;
  }
  // The hint of an inactive tool follows the language too.
  bar->LimparConteudo();
  bar->AdicionarSetupDLL(kGlyphVault, 10);
  // Made inactive before the change of language, so the hint must be taken from the new
  // TextoInativo and not from the text of the active tool.
  bar->AtivarFerramenta("ExportarExcel", false);
  bar->SetaIdioma(3);
  const TBar::TFerramenta& f = bar->Ferramenta("ExportarExcel");
  // Five pixels in from the tool's corner lies well inside it, as the tools of bar 10 measure 25
  // by 25.
  SimulateMouseMove(*bar->Janela(), f.x + 5, f.y + 5);
  EXPECT_EQ(bar->Imagem().Hint(), "Excel not available");
}

// Where the tool's icon lies in each arrangement: centred in a tile, or after the row's line.
TPoint OrigemIcone(const TBar& b, const TBar::TFerramenta& f) {
  const TBitmap& icone = *f.Icone;
  // In these two arrangements the icon is centred on both axes. A tile at x = 10 and 16 wide with
  // an icon 10 wide gives 10 + 8 - 5 = 13.
  if (b.Setup.Orientacao == TOrientacao::Horizontal || b.Setup.Orientacao == TOrientacao::Vertical)
    return Point(int(Round(f.x + f.LarguraPlotada / 2.0 - icone.Width() / 2.0)),
                 int(Round(f.y + f.AlturaPlotada / 2.0 - icone.Height() / 2.0)));
  // The middle is rounded first and the origin again afterwards, and the two steps cannot be
  // merged. With y = 0, a height of 15 and an icon 9 high, 7.5 becomes 8 and 8 - 4.5 = 3.5 becomes
  // 4, while one rounding of 7.5 - 4.5 would give 3.
  const int cy = int(Round(f.y + f.AlturaPlotada / 2.0));
  return Point(b.Setup.Recuo + f.x + 5, int(Round(cy - icone.Height() / 2.0)));
}

TEST_F(GlyphVault, ABarShowsItsIconsInEachArrangementAndTheHolderDrawsTheSpecialList) {
  bar->AdicionarSetupDLL(kGlyphVault, 19);
  for (TOrientacao o : {TOrientacao::Horizontal, TOrientacao::Vertical, TOrientacao::VerticalAlinhado,
                        TOrientacao::VerticalLista}) {
    bar->ConfigurarArranjo(o, true);
    const TBitmap pintura = Pintura();
    // Indexed by the value of the enumeration, not by the order of the loop, so the names must
    // follow the order of TOrientacao. A fifth arrangement in the loop would read past the end of
    // this table.
    static const char* const kArranjos[] = {"vertical", "horizontal", "vertical-aligned",
                                            "vertical-list"};
    testsupport::SaveScreen(*bar->Janela(), "GlyphVault", std::string("bar19-") + kArranjos[int(o)]);
    for (const TBar::TFerramenta& f : bar->Ferramentas) {
      const TPoint origem = OrigemIcone(*bar, f);
      int iguais = 0, opacos = 0;
      for (int y = 0; y < f.Icone->Height(); ++y)
        for (int x = 0; x < f.Icone->Width(); ++x) {
          const TColor cor = f.Icone->Canvas()->Pixel(x, y);
          if (cor == kChave) continue;
          ++opacos;
          iguais += testsupport::PixelAt(pintura, origem.X + x, origem.Y + y) == cor;
        }
      // Without this check an icon made only of the key colour would pass the next one with 0
      // equal to 0.
      EXPECT_GT(opacos, 0) << f.ID;
      EXPECT_EQ(iguais, opacos) << f.ID << " in arrangement " << int(o);
    }
  }
  std::vector<int> desenhados;
  // Set before the arrangement is chosen, because the bar's width is worked out from the answer: 8
  // + 80 + 4 = 92.
  bar->fOnCalcularLarguraItemEspecial = [](int) { return 80; };
  bar->fOnDesenharItemEspecial = [&](int n) { desenhados.push_back(n); };
  // optCopiar has index 2. The hidden tool is skipped when drawing, but those after it keep their
  // indices, hence 0, 1, 3, 4.
  bar->OcultarFerramenta("optCopiar", true);
  bar->ConfigurarArranjo(TOrientacao::VerticalEspecial, true);
  // Choosing the arrangement may already have painted the items, so only what Refresh draws is
  // counted.
  desenhados.clear();
  bar->Refresh();
  EXPECT_EQ(desenhados, (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(bar->Largura(), 8 + 80 + 4);
  // The handler refers to the local list desenhados, while the bar belongs to the fixture and
  // outlives this test body. A later repaint would write to a list that is gone.
  bar->fOnDesenharItemEspecial = nullptr;
}

TEST_F(GlyphVault, AClickReportsTheToolByItsIDAndSelectsIt) {
  bar->AdicionarSetupDLL(kGlyphVault, 12);
  bar->SetPermitirSelecao(true);
  bar->SelecionarFerramenta("Arranjo1x");
  // Throws away what the steps so far have logged, leaving only the reports of the click.
  Log();
  Clicar("Arranjo4x");
  EXPECT_EQ(Log(), (std::vector<std::string>{"antes barra Arranjo4x", "depois barra Arranjo4x"}));
  EXPECT_TRUE(bar->IsFerramentaSelecionada("Arranjo4x"));
  // Selecting a tool by a click takes the selection from the one that had it.
  EXPECT_FALSE(bar->IsFerramentaSelecionada("Arranjo1x"));
}

TEST_F(GlyphVault, AMissingBitmapReachesTheCallerAndTheToolsBeforeItAreLaidOut) {
  EXPECT_THROW(bar->AdicionarSetupDLL("Testes\\SampleBars.dll", 10), EResNotFound);
  // The exception leaves in the middle of loading, yet the bar must not remain in its editing
  // state.
  EXPECT_FALSE(bar->Editando());
  ASSERT_EQ(bar->Ferramentas.size(), 2u);
  EXPECT_TRUE(bar->Ferramenta("Um").Icone);
  EXPECT_FALSE(bar->Ferramenta("Dois").Icone);
  // The tool whose bitmap is missing still gets its place: a margin of 2, the first tool's 20 and
  // a gap of 3 make 25.
  EXPECT_EQ(bar->Ferramenta("Dois").x, 25);
  EXPECT_EQ(bar->Largura(), 2 + 20 + 3 + 20 + 4);
  EXPECT_EQ(testsupport::PixelAt(Pintura(), 12, 12), RGB(45, 110, 200));  // the first icon is painted
}

TEST_F(GlyphVault, AChangeOfLanguageReadsACountWrittenAsADecimalNumber) {
  bar->AdicionarSetupDLL("Testes\\SampleBars.dll", 11);
  ASSERT_EQ(bar->Ferramentas.size(), 2u);
  bar->SetaIdioma(3);
  EXPECT_EQ(bar->Ferramenta("Um").Texto, "One");
  EXPECT_EQ(bar->Ferramenta("Dois").Texto, "Two");
  EXPECT_EQ(bar->Ferramenta("Dois").TextoInativo, "Not now");
  bar->SetaIdioma(2);  // no French texts
  // The English text does not stay behind: a text missing in the new language is replaced by the
  // marker.
  EXPECT_EQ(bar->Ferramenta("Um").Texto, "ERRO TRADUCAO");
}

TEST_F(GlyphVault, ALibraryThatCannotBeLoadedIsReportedAndGivesNoTools) {
  // The alert has to be announced before the load that raises it.
  testsupport::Alerts().Expect();
  bar->AdicionarSetupDLL("DLLs\\Ausente.DLL", 10);
  // Stops the test if there was no alert, as the next line reads the first one.
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  const std::string& texto = testsupport::Alerts().Shown()[0].text;
  EXPECT_NE(texto.find("Ausente.DLL não foi lida corretamente"), std::string::npos) << texto;
  EXPECT_TRUE(bar->Ferramentas.empty());
  // An unknown bar number is not an error like a missing bitmap: nothing is thrown and the bar
  // stays empty.
  bar->AdicionarSetupDLL(kGlyphVault, 99);  // a bar the library does not define
  EXPECT_TRUE(bar->Ferramentas.empty());
  EXPECT_FALSE(bar->Editando());
}

}  // namespace
