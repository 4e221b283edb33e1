// The property editor in-process: the record editor's rows for an axis and its rules, the record
// checks, the index's nested entries, entries added and removed with the edit bar, record text
// out, bad input kept in its box, and the gallery's TraitBench-* pictures.
#include <gtest/gtest.h>

#include "framework/clPropriedades.h"
#include "propertyeditor/TraitBench/clBarraEdicao.h"
#include "editcontrols/boxlist/intMixBoxList.h"
#include "propertyeditor/TraitBench/clChecaPropriedade.h"
#include "tests/propertyeditor/TraitBench/TraitBenchTeste.h"

using namespace platform;

namespace {

using Editor = TraitBenchTeste;

TEST_F(Editor, AnAxisShowsOneRowPerPlainFieldAndItsRulesHideTheZoom) {
  NovoEditor();
  const TEixo eixo = GerarEixoPadrao(0);
  Opcao().EditarPropriedade(&eixo, "tpGrafico.TEixo", TVetorStr());
  // Linhas also lists rows that a rule hides, while LinhasExibidas leaves them out: 11 rows
  // against 8, the three zoom rows being the difference. The record's ID gets no row in either.
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"Parametro", "ZoomAtivado", "vMinZoom", "vMaxZoom", "AutoMin", "vMin",
                                                "AutoMax", "vMax", "MarcasMaior", "MarcasMenor", "Adimensional"}));
  EXPECT_EQ(LinhasExibidas(), (std::vector<std::string>{"Parametro", "AutoMin", "vMin", "AutoMax", "vMax",
                                                        "MarcasMaior", "MarcasMenor", "Adimensional"}));
  TArrayGlobalEdit& a = *Opcao().Controles;
  const struct {
    const char* ID;
    TTipoEdit Tipo;
  } tipos[] = {{"Parametro", tpeEspecialEdit}, {"AutoMin", tpeBoolean}, {"vMax", tpeDouble}, {"MarcasMaior", tpeEscala}};
  for (const auto& t : tipos) EXPECT_EQ(a.getTipo(t.ID), t.Tipo) << t.ID;
  EXPECT_EQ(a.getValorTexto("vMax"), "1");

  // Setting a value through the grid runs the rules at once, so vMin is hidden with no further
  // call.
  a.setValorBinario("AutoMin", true);
  EXPECT_TRUE(a.getOcultoByRegra("vMin"));
  TEixo copia;
  // CopiarPara hands out the editor's working record, fields without a row included, which is why
  // the ID is there to check.
  Opcao().GetPropriedade().CopiarPara(&copia);
  EXPECT_TRUE(copia.AutoMin);
  EXPECT_EQ(copia.ID, "Eixo0");
  EXPECT_FALSE(eixo.AutoMin);  // the caller's record is never written
}

TEST_F(Editor, NestedRecordsOpenByTheirPathAndAPathToNothingShowsNoRows) {
  NovoEditor();
  const TSerie serie = GerarSeriePadrao(0);
  // Each element of the path goes one record deeper: Linha inside the series, then Traco inside
  // Linha. The rows are the fields of the last one.
  Opcao().EditarPropriedade(&serie, "tpGrafico.TSerie", TVetorStr{"Linha", "Traco"});
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"Espessura", "Estilo", "Cor"}));
  EXPECT_EQ(Opcao().Controles->getTipo("Cor"), tpeColor);
  Opcao().EditarPropriedade(&serie, "tpGrafico.TSerie", TVetorStr{"Regressao"});
  // Marca and Linha inside Regressao are records themselves, so they get no row here; the index
  // gives them entries of their own.
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"Permitida", "Adicionada", "Tipo", "PlotarEquacao", "PlotarR2", "Fonte"}));
  EXPECT_EQ(Opcao().Controles->getTipo("Tipo"), tpeRegressaoTipo);
  Opcao().Controles->setValorBinario("PlotarR2", true);
  // Although only Regressao is open, the copy is the whole TSerie, so it must be received in a
  // variable of the outer type.
  TSerie copia;
  Opcao().GetPropriedade().CopiarPara(&copia);
  EXPECT_TRUE(copia.Regressao.PlotarR2);
  EXPECT_EQ(copia.ID, "Serie0");
  // The six rows of the previous path must go as well, or edits would land in a record that is no
  // longer open.
  Opcao().EditarPropriedade(&serie, "tpGrafico.TSerie", TVetorStr{"Nada"});
  EXPECT_TRUE(Linhas().empty());
}

TEST(ChecaPropriedade, BlankRequiredTextsOfTheRecordItselfAreWrong) {
  // The default axis comes with a blank Parametro, the only difference between the first two
  // cases.
  TEixo semParametro = GerarEixoPadrao(0);
  TEixo comParametro = semParametro;
  comParametro.Parametro = "x";
  TEixo semID = comParametro;
  // A text of spaces alone counts as blank.
  semID.ID = "  ";
  TSerie serie = GerarSeriePadrao(0);
  serie.nSerie = "y";
  serie.Marca.Tamanho = " ";  // nested records are not looked into
  const struct {
    const void* Record;
    const char* Classe;
    // The path picks the one record that is checked: the same series passes at its root and fails
    // at Marca. A path or class that leads nowhere reports no error instead of throwing.
    TVetorStr Caminho;
    bool Errado;
  } casos[] = {
      {&semParametro, "tpGrafico.TEixo", {}, true},
      {&comParametro, "tpGrafico.TEixo", {}, false},
      {&semID, "tpGrafico.TEixo", {}, true},
      {&semParametro, "tpGrafico.TEixo", {"Nada"}, false},
      {&serie, "tpGrafico.TSerie", {}, false},
      {&serie, "tpGrafico.TSerie", {"Marca"}, true},
      {&serie, "tpGrafico.TNada", {}, false},
  };
  // One checker serves all the cases, so a case expected to pass after a failing one also shows
  // that no error is carried over.
  TraitBench::TChecaPropriedade checa;
  for (const auto& c : casos)
    EXPECT_EQ(checa.ExisteErroPropriedade(c.Record, c.Classe, c.Caminho), c.Errado) << c.Classe << " " << c.Caminho.Length();
}

TEST_F(Editor, ASeriesGetsAnEntryForEveryNestedRecord) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Series", "Séries", "Serie", "Série");
  const TSerie serie = GerarSeriePadrao(0);
  e.AdicionarPropriedade(&serie, "tpGrafico.TSerie");
  TintMixBoxList& lista = e.Indice().Lista();
  // A path starts at the series' entry and names each nested record on the way down, so Linha and
  // Traco appear both directly and under Regressao.
  const std::vector<TVetorStr> caminhos = {
      {"Serie0", "Marca"},      {"Serie0", "Linha"},          {"Serie0", "Linha", "Traco"},
      {"Serie0", "Regressao"}, {"Serie0", "Regressao", "Marca"}, {"Serie0", "Regressao", "Linha"},
      {"Serie0", "Regressao", "Linha", "Traco"}};
  for (const TVetorStr& c : caminhos) EXPECT_GE(lista.ProcurarItemByID(c), 0) << c[c.High()];
  // Traco exists only below Linha. A lookup that skips a level finds nothing and gives -1.
  EXPECT_EQ(lista.ProcurarItemByID({"Serie0", "Traco"}), -1);
  // Entry IDs count from 0, the texts shown from 1.
  EXPECT_EQ(lista.GetItemTexto("Serie0"), "Série 1");
}

TEST_F(Editor, TheEditBarAddsAndRemovesRecordsAndTheRecordTextIsTheRegistrys) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  TEixo eixos[2] = {GerarEixoPadrao(0), GerarEixoPadrao(1)};
  eixos[0].Parametro = "x";
  eixos[1].Parametro = "y";
  for (const TEixo& eixo : eixos) e.AdicionarPropriedade(&eixo, "tpGrafico.TEixo");
  TintMixBoxList& lista = e.Indice().Lista();
  EXPECT_EQ(lista.GetItemTexto("Eixo0"), "Eixo 1");
  EXPECT_EQ(lista.GetItemTexto("Eixo1"), "Eixo 2");
  EXPECT_EQ(Textos(e.ExportarItem(0)), Textos(ExportarRecord(eixos[0])));
  // At this point no default record has been handed over, and the add tool is inactive.
  EXPECT_FALSE(e.BarraEdicao().IsFerramentaAtiva("optAdicionar"));

  e.AdicionarPropriedadePadrao(&eixos[0], "tpGrafico.TEixo");
  e.AcionarBarraEdicao("optAdicionar");
  ASSERT_EQ(e.TotalValores(), 3);
  // A record's ID and its entry's ID are separate: the record at place 2 carries the ID Eixo3, but
  // its entry is Eixo2 and reads "Eixo 3".
  EXPECT_EQ(Eixo(2).ID, "Eixo3");
  EXPECT_EQ(lista.GetItemTexto("Eixo2"), "Eixo 3");
  TVetorStr todos = ExportarRecord(eixos[0]);
  // The third record is read back from the editor, since its ID was given there. The full export
  // is the records' texts joined in order.
  for (const TEixo& eixo : {eixos[1], Eixo(2)}) todos.AppendAll(ExportarRecord(eixo));
  EXPECT_EQ(Textos(e.Exportar()), Textos(todos));

  // Deleting the selected second record renumbers the entries after it.
  e.SelecionarItemByID("Eixos#Eixo1");
  EXPECT_EQ(e.Indice().getItemSelecionado(), 1);
  EXPECT_EQ(Opcao().Controles->getValorTexto("Parametro"), "y");
  e.AcionarBarraEdicao("optDeletar");
  ASSERT_EQ(e.TotalValores(), 2);
  // Only entries are renumbered. The record that moves from place 2 to place 1 keeps its ID Eixo3,
  // while its entry becomes Eixo1 with the text "Eixo 2".
  EXPECT_EQ(Eixo(1).ID, "Eixo3");
  EXPECT_EQ(lista.GetItemTexto("Eixo1"), "Eixo 2");
  // The rows of the deleted record close with it, and the record that takes its place is not
  // opened.
  EXPECT_EQ(Opcao().Controles->TotalItens(), 0);
}

// Records handed over one by one are laid out together: when the window system next has its
// turn, or at once when the index is asked anything else.
TEST_F(Editor, RecordsAddedInARowAreLaidOutOnceAfterTheLast) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  TEixo eixo = GerarEixoPadrao(0);
  eixo.Parametro = "x";
  // The same record may be added repeatedly. Each call makes another entry, named by its place and
  // not by the record's ID.
  for (int n = 0; n < 3; ++n) e.AdicionarPropriedade(&eixo, "tpGrafico.TEixo");
  EXPECT_TRUE(e.Indice().AdicoesPendentes());
  Application->ProcessMessages();
  EXPECT_FALSE(e.Indice().AdicoesPendentes());
  e.AdicionarPropriedade(&eixo, "tpGrafico.TEixo");
  // No messages are processed between the addition and this call, so the selection itself must lay
  // out the waiting entry to find it. Eixo3 is the fourth entry, at index 3.
  e.SelecionarItemByID("Eixos#Eixo3");
  EXPECT_FALSE(e.Indice().AdicoesPendentes());
  EXPECT_EQ(e.Indice().getItemSelecionado(), 3);
  EXPECT_EQ(Opcao().Controles->getValorTexto("Parametro"), "x");
}

// Paths the editor's own flows never make change nothing and raise nothing.
TEST_F(Editor, MalformedPathsAndEditsWithoutSelectionTouchNoRecord) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  const TEixo eixo = GerarEixoPadrao(0);
  for (const char* caminho : {"Eixos", "Eixos#Nada", ""}) e.EditarPropriedade(&eixo, "tpGrafico.TEixo", TVetorStr{caminho});
  // Each of the three calls still stores its record; a path that names no entry only keeps the
  // rows from opening.
  EXPECT_EQ(e.TotalValores(), 3);
  EXPECT_EQ(Opcao().Controles->TotalItens(), 0);
  // Rows opened directly, with no entry selected: the change stays in the record editor.
  Opcao().EditarPropriedade(&eixo, "tpGrafico.TEixo", TVetorStr());
  Opcao().Controles->setValorTexto("vMax", "7");
  EXPECT_EQ(Eixo(0).vMax, 1.0);
  // Adding a record of an unknown class throws, unlike the record check, which answers false for
  // one.
  EXPECT_THROW(e.AdicionarPropriedade(&eixo, "tpGrafico.TNada"), ETypeNotFound);
}

// "1,5" is no number: the box keeps it and is marked, the record keeps the last valid value,
// and the client hears of the error; a blank parameter marks the record's entry.
TEST_F(Editor, BadInputStaysInItsBoxAndTheRecordKeepsTheLastValidValue) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  TEixo eixo = GerarEixoPadrao(0);
  eixo.Parametro = "x";
  // With a path that names the new entry, one call stores the record, selects its entry and opens
  // its rows.
  e.EditarPropriedade(&eixo, "tpGrafico.TEixo", TVetorStr{"Eixos#Eixo0"});
  TArrayGlobalEdit& a = *Opcao().Controles;
  ASSERT_EQ(a.getValorTexto("Parametro"), "x");
  // Reading the log empties it, so this call drops the events of the setup and the exact lists
  // below hold only what each edit caused.
  Log();
  a.setValorTexto("vMax", "2.5");
  EXPECT_EQ(Eixo(0).vMax, 2.5);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Editado", "Erro 0"}));
  a.setValorTexto("vMax", "1,5");
  EXPECT_EQ(a.getValorTexto("vMax"), "1,5");
  EXPECT_TRUE(a.getError("vMax"));
  EXPECT_EQ(Eixo(0).vMax, 2.5);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Editado", "Erro 1"}));
  // The bad text never reached the record, which is still valid, so its entry in the index is not
  // marked.
  EXPECT_FALSE(e.Indice().Lista().ExisteBoxErro());
  // A blank required field cannot be typed (its box refuses it), so it comes with a record.
  const TEixo semParametro = GerarEixoPadrao(1);
  e.AdicionarPropriedade(&semParametro, "tpGrafico.TEixo");
  EXPECT_TRUE(e.Indice().Lista().ExisteBoxErro());
  EXPECT_EQ(Log().back(), "Erro 1");
  // The added record's entry waits for the window's turn, so the messages are processed before the
  // picture is taken.
  Application->ProcessMessages();
  testsupport::SaveScreen(*form, "TraitBench", "error");
}

TEST_F(Editor, TheStylesPlaceTheIndexBesideOrAboveTheRecord) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  TEixo eixos[2] = {GerarEixoPadrao(0), GerarEixoPadrao(1)};
  eixos[0].Parametro = "Tempo";
  e.AdicionarPropriedadePadrao(&eixos[0], "tpGrafico.TEixo");
  e.AdicionarPropriedade(&eixos[0], "tpGrafico.TEixo");
  // Eixo1 is a valid path only because one record was added before: this call stores the second
  // and opens it.
  e.EditarPropriedade(&eixos[1], "tpGrafico.TEixo", TVetorStr{"Eixos#Eixo1"});
  e.ExibirBarraEdicao(true);
  e.SetIncluirBarraEdicao(true);
  Application->ProcessMessages();
  TControleBase& indice = e.Indice();
  // Without a parent for the record editor the bound drops to 0, so an index with a positive right
  // edge fails the check.
  EXPECT_LT(indice.Direita(), Opcao().Parente() ? e.Largura() : 0);
  EXPECT_NEAR(e.GetPosicaoSplitPropriedades(), 0.4, 0.01);
  testsupport::SaveScreen(*form, "TraitBench", "horizontal");
  e.ConfigurarEstilo(epVertical);
  Application->ProcessMessages();
  // Nothing here sets the split; changing the style alone moves it from 0.4 to 0.6.
  EXPECT_NEAR(e.GetPosicaoSplitPropriedades(), 0.6, 0.01);
  testsupport::SaveScreen(*form, "TraitBench", "vertical");
}

}  // namespace
