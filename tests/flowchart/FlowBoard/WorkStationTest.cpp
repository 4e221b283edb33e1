// The work station's findings on the real diagram and error table: rows, node marks, the verbs,
// and the node selected when a row is picked; a missing diagram library.
#include <filesystem>

#include "FlowBoardTeste.h"
#include "platform/Paths.h"
#include "tests/support/TestEnvironment.h"

namespace {

using WorkStation = FlowBoardTeste;

// Exercises how findings travel between the error table and the diagram. AdicionarErro turns each
// text line into a table row of text, type and node ID, and marks the node the ID names; selecting
// a row in the table selects that node. This helper and the next read the resulting node flags out
// of GetHistoricoAcao, so the tests compare plain lists of node indexes. The remaining tests cover
// the parsing of IDs, a station built without its diagram library, and the tab's texts by
// language.
std::vector<int> NosComErro(FlowBoard::TWorkStation& w) {
  std::vector<int> nos;
  const THistoricoAcao h = w.GetHistoricoAcao();
  for (int i = 0; i < h.Controles.Length(); ++i)
    if (h.Controles[i].Erro) nos.push_back(i);
  return nos;
}

// Selection is read from Marcado, apart from the Erro flag: a node can carry a finding without
// being selected.
std::vector<int> NosSelecionados(FlowBoard::TWorkStation& w) {
  std::vector<int> nos;
  const THistoricoAcao h = w.GetHistoricoAcao();
  for (int i = 0; i < h.Controles.Length(); ++i)
    if (h.Controles[i].Marcado) nos.push_back(i);
  return nos;
}

TEST_F(WorkStation, AFindingAddsOneRowPerLineAndMarksItsNode) {
  for (int i = 0; i < 4; ++i) Adicionar("Entrada", 100 + 120 * i, 100);
  W().AdicionarErro("2", TVetorStr{"a", "b", "c"}, taErro);
  ASSERT_EQ(Tabela().getTotalItens(), 3);
  EXPECT_EQ(Linhas(Tabela().GetItem(0)), (std::vector<std::string>{"a", "Erro", "2"}));
  EXPECT_EQ(Linhas(Tabela().GetItem(1)), (std::vector<std::string>{"b", "Erro", "2"}));
  EXPECT_EQ(Linhas(Tabela().GetItem(2)), (std::vector<std::string>{"c", "Erro", "2"}));
  EXPECT_EQ(NosComErro(W()), std::vector<int>{2});
  EXPECT_TRUE(W().ExistemErrosModelo());

  // The ID -1 belongs to the model as a whole: the row is listed, yet node 2 remains the only one
  // marked.
  W().AdicionarErro("-1", TVetorStr{"modelo"}, taAlerta);
  EXPECT_EQ(Linhas(Tabela().GetItem(3)), (std::vector<std::string>{"modelo", "Alerta", "-1"}));
  // A finding without text lines adds no row, and its node 1 is not marked either.
  W().AdicionarErro("1", TVetorStr(), taErro);
  EXPECT_EQ(Tabela().getTotalItens(), 4);
  EXPECT_EQ(NosComErro(W()), std::vector<int>{2});

  // Only the text column comes back, one entry per row in table order, whatever the type or node.
  EXPECT_EQ(Linhas(W().ProcessaComando(TMatrizStr{{"GetErrosModelo"}})),
            (std::vector<std::string>{"a", "b", "c", "modelo"}));
  EXPECT_EQ(Linhas(W().ProcessaComando(TMatrizStr{{"IsModeloVazio"}})), std::vector<std::string>{"False"});
  W().LimparErros();
  // Clearing the findings must also take the marks off the nodes, not just empty the list; the
  // nodes themselves stay until LimparConteudo.
  EXPECT_FALSE(W().ExistemErrosModelo());
  EXPECT_TRUE(NosComErro(W()).empty());
  W().LimparConteudo();
  EXPECT_EQ(Linhas(W().ProcessaComando(TMatrizStr{{"IsModeloVazio"}})), std::vector<std::string>{"True"});
}

// IDs that name no node (not a decimal integer, or negative) are listed, mark nothing, and
// picking their row leaves no node selected.
TEST_F(WorkStation, AFindingIdThatIsNoNodeIsListedAndMarksAndSelectsNothing) {
  for (int i = 0; i < 4; ++i) Adicionar("Entrada", 100 + 120 * i, 100);
  // These cover text, an empty ID, negative numbers, a decimal point and a number too large for a
  // 32-bit int.
  const std::vector<std::string> ids = {"x", "", "-7", "-1", "2.0", "99999999999"};
  for (const std::string& id : ids) W().AdicionarErro(id, TVetorStr{"achado " + id}, taErro);
  ASSERT_EQ(Tabela().getTotalItens(), static_cast<int>(ids.size()));
  EXPECT_TRUE(NosComErro(W()).empty());
  // The ID cell keeps the text exactly as given, even where it can't be read as a number.
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) EXPECT_EQ(Tabela().GetItem(i)[2], ids[i]);
  W().AdicionarErro("3", TVetorStr{"no 3"}, taErro);
  const int linhaNo3 = Tabela().getTotalItens() - 1;
  // Node 3 is selected first so that the loop's first pick has a selection to clear; otherwise an
  // empty result would prove nothing.
  Tabela().setSelecionado(linhaNo3);
  EXPECT_EQ(NosSelecionados(W()), std::vector<int>{3});
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
    Tabela().setSelecionado(i);
    EXPECT_TRUE(NosSelecionados(W()).empty()) << ids[i];
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The whole string must be a number that fits an int; spaces, a plus sign or overflow give -1. A
// negative such as -7 is returned as it is, so callers have to rule out negative results as well
// as -1.
TEST(IDErroToControle, ReadsOnlyDecimalIntegers) {
  struct Caso {
    const char* id;
    int esperado;
  };
  for (const Caso& c : {Caso{"0", 0}, Caso{"12", 12}, Caso{"-7", -7}, Caso{"x", -1}, Caso{"", -1}, Caso{" 3", -1},
                        Caso{"3 ", -1}, Caso{"+3", -1}, Caso{"99999999999", -1}})
    EXPECT_EQ(FlowBoard::IDErroToControle(c.id), c.esperado) << c.id;
}

// Without NodeCanvas in the program folder the loader's message shows once; the station and the
// tab then answer with neutral values and never reach for the missing diagram.
TEST_F(WorkStation, WithoutTheDiagramLibraryEveryCallAnswersNeutrally) {
  namespace fs = std::filesystem;
  // Builds a program folder holding the other libraries but not NodeCanvas.dll, so that the one
  // expected message can only be about that file.
  testsupport::ScratchFolder pasta;
  const fs::path dist = testsupport::DistFolder();
  const fs::path programa = pasta.Path();
  fs::create_directory_symlink(dist / "lib", programa / "lib");
  fs::create_directory(programa / "Objetos");
  fs::create_directory(programa / "DLLs");
  for (const char* nome : {"GridSheet.dll", "FieldKit.dll", "ConfirmBox.dll", "GlideView.dll", "TileBoard.dll",
                           "CaptionFrame.dll", "PickStack.dll"})
    fs::copy_file(dist / "Objetos" / nome, programa / "Objetos" / nome);
  for (const char* nome : {"Tabela.dll", "GlyphVault.DLL", "Fluxograma.DLL"})
    fs::copy_file(dist / "DLLs" / nome, programa / "DLLs" / nome);
  // The folder is switched just for the constructor, where the loading happens, and put back
  // before the first assertion that could end the test early.
  platform::SetProgramFolder(pasta.Path());
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  auto semDiagrama = std::make_unique<FlowBoard::TFluxograma>(form.get(), 0, 0, 600, 400);
  platform::SetProgramFolder(dist.string());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("NodeCanvas.dll não foi lida corretamente"), std::string::npos)
      << testsupport::Alerts().Shown()[0].text;

  FlowBoard::TWorkStation& w = *semDiagrama->GetWorkStation();
  // The null diagram is the state that the calls below have to cope with.
  EXPECT_EQ(w.Diagrama(), nullptr);
  semDiagrama->AdicionarFerramenta("Modelo", "Variavel", "Entrada", "Variável", "Editar", 45, 45);
  semDiagrama->Novo();
  semDiagrama->DesfazerAcao();
  semDiagrama->RefazerAcao();
  // The count stands at one after Novo, an undo and a redo, so neither verb changed the history.
  EXPECT_EQ(semDiagrama->GetNumberAcoesDesfazer(), 1);
  EXPECT_EQ(w.ContaControles(), 0);
  EXPECT_EQ(w.GetNumItemTipo("Entrada", 1), -1);
  EXPECT_EQ(w.ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"Entrada"}}).Length(), 0);
  EXPECT_EQ(Linhas(w.ProcessaComando(TMatrizStr{{"IsModeloVazio"}})), std::vector<std::string>{"True"});
  // ID 0 would name a node, so both adding the finding and picking its row take the path towards
  // the absent diagram; the text must still be listed and exported.
  w.AdicionarErro("0", TVetorStr{"a"}, taErro);
  w.TabelaErrors->Tabela->DllGridSheet->setSelecionado(0);
  EXPECT_EQ(Linhas(w.ExportarErrosModelo()), std::vector<std::string>{"a"});
  EXPECT_EQ(semDiagrama->ExportarFluxograma().Length(), 0);
  semDiagrama->TextoToFluxo(TVetorStr{"0", "0"});
  semDiagrama.reset();
  // Neither the calls above nor the destruction may raise a second message.
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
}

// The tab opens its text library: the model check's messages by language.
TEST_F(WorkStation, TheTabReadsTheFlowchartTextsByLanguage) {
  // Read before any SetaIdioma call, so this is the text in the tab's starting language.
  EXPECT_EQ(aba->GetTextoPorIdioma(10), "Problema requer ao menos 1 variavel");
  aba->SetaIdioma(2);
  EXPECT_EQ(aba->GetTextoPorIdioma(19), "Discipline non connectée");
  aba->SetaIdioma(3);
  EXPECT_EQ(aba->GetTextoPorIdioma(35), "Atributo requer ao menos um solver");
  // Text 17 in language 3 comes back as this marker string, not as an empty text.
  EXPECT_EQ(aba->GetTextoPorIdioma(17), "ERRO TRADUCAO");
}

}  // namespace
