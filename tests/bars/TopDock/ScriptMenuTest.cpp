// The menu model against a menu that records the calls it receives, with the texts of the real
// text library: the blocks, the look-ups, the two passes and the languages.
#include <gtest/gtest.h>

#include "bars/TopDock/clScriptMenu.h"
#include "bars/contracts/intMegaMenu.h"
#include "tests/support/AlertResponder.h"

using TopDock::TScriptMenu;

namespace {

// Records the calls of the two passes, one line each.
class MenuGravado : public TintMegaMenu {
 public:
  // One text per call, the kind of call first and then its arguments separated by spaces. The
  // tests compare these texts whole, so a change of format here changes what they must expect.
  std::vector<std::string> chamadas;
  void ModificarItemMenuTexto(S pID, S pTexto) override { chamadas.push_back("titulo " + pID + " " + pTexto); }
  void AddItemSubMenu(S pID, S pIDBox, S pIDItem, int pTipo, int pNivel, S pTexto, bool pAtivo) override {
    // The quotes make an empty text visible: "brEditor1 1 0 '' 1" reads as type 1, level 0, no
    // text, active.
    chamadas.push_back("item " + pID + " " + pIDBox + " " + pIDItem + " " + std::to_string(pTipo) + " " +
                       std::to_string(pNivel) + " '" + pTexto + "' " + (pAtivo ? "1" : "0"));
  }
  void AdicionarBoxSubMenu(S pID, S pIDBox, S pTexto) override { chamadas.push_back("box " + pID + " " + pIDBox + " " + pTexto); }
  void AddSubPainelSubMenu(S pID, S pIDBox, S pIDPainel, int pNivel) override {
    chamadas.push_back("sub " + pID + " " + pIDBox + " " + pIDPainel + " " + std::to_string(pNivel));
  }
  void AddEspacoSubMenu(S pID, S pIDBox, int pDy) override {
    chamadas.push_back("espaco " + pID + " " + pIDBox + " " + std::to_string(pDy));
  }
  void ModificarItemSubMenuTexto(S pID, S pIDBox, S pIDItem, S pTexto) override {
    chamadas.push_back("texto " + pID + " " + pIDBox + " " + pIDItem + " " + pTexto);
  }
  // The word runs on from "titulo" without a space, so a search for "titulo " finds the menus'
  // titles and not those of the boxes.
  void ModificarBoxSubMenuTexto(S pID, S pIDBox, S pTexto) override {
    chamadas.push_back("titulobox " + pID + " " + pIDBox + " " + pTexto);
  }
  // Only the calls that mention pTrecho.
  std::vector<std::string> Com(const std::string& pTrecho) const {
    // The match is a plain substring search that keeps the order of the calls. The result is a
    // copy, so it stays valid after chamadas is cleared.
    std::vector<std::string> v;
    for (const auto& c : chamadas)
      if (c.find(pTrecho) != std::string::npos) v.push_back(c);
    return v;
  }
};

// Supplies the number-to-text function that both passes of the script ask for, fixed to the
// language given at construction.
class Textos : public TClasseBase {
 public:
  explicit Textos(int nIdioma) {
    ConfiguraIdioma("DLLs\\UpperBand.DLL");
    SetaIdioma(nIdioma);
  }
  std::string operator()(int n) const { return GetTextoPorIdioma(n); }
};

TEST(ScriptMenu, LooksUpBlocksByMenuAndID) {
  TScriptMenu script;
  script.AddBase();
  script.AddDisciplina("Disciplina0", "Disciplina 0");
  // Drops alerts left from before, so that the check after the look-ups counts only theirs.
  testsupport::Alerts().Clear();
  struct Caso {
    const char* menu;
    const char* bloco;
    int indice;
  };
  // A known menu without the wanted block gives -1 and no alert. Opcoes is such a case, as no file
  // block was added to this script.
  const Caso casos[] = {{"Problema", "", 0}, {"Executar", "", 0}, {"Superficie", "Disciplina0", 0},
                        {"Superficie", "Disciplina1", -1}, {"Opcoes", "", -1}};
  for (const Caso& c : casos) EXPECT_EQ(script.VerificarBloco(c.menu, c.bloco), c.indice) << c.menu << c.bloco;
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());

  // Here the menu itself is unknown, which raises an alert besides returning -1. Each call that
  // should raise one is announced by its own Expect.
  testsupport::Alerts().Expect();
  EXPECT_EQ(script.VerificarBloco("Arquivo", ""), -1);
  testsupport::Alerts().Expect();
  // Removing a file block that was never added also raises an alert, and its text names the menu
  // searched, Opcoes, not the block.
  script.RemoveArquivo("Texto");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: Arquivo");
  EXPECT_EQ(testsupport::Alerts().Shown()[1].text, "Erro de Programação: Opcoes");
  testsupport::Alerts().Clear();
}

TEST(ScriptMenu, AppendedAndRemovedFileBlocksKeepTheOrder) {
  TScriptMenu total, novo;
  total.AddArquivo("A", "a");
  total.AddArquivo("B", "b");
  novo.AddArquivo("C", "c");
  // The other script's blocks go behind those already there, giving A, B, C; taking A out then
  // moves B to index 0 and C to index 1.
  total.AddScript(novo);
  total.RemoveArquivo("A");
  // Index 4 is the menu Opcoes, where file blocks are kept. The size must hold before the two
  // entries are read.
  ASSERT_EQ(total.Menu[4].size(), 2u);
  EXPECT_EQ(total.Menu[4][0].ID, "B");
  EXPECT_EQ(total.Menu[4][1].ID, "C");
  EXPECT_EQ(total.Menu[4][1].Itens.size(), 6u);
  EXPECT_EQ(total.Menu[4][1].Itens[3].ID, "ckEditShowLinhas");
}

TEST(ScriptMenu, TheBuildPassCreatesItemsWithoutTextsAndTheRetranslationGivesThem) {
  TScriptMenu script;
  script.AddArquivo("Texto", "Arquivo do Fluxograma");
  MenuGravado menu;
  Textos portugues(1);
  // Holds portugues by reference, so that object has to outlive both passes.
  auto texto = [&](int n) { return portugues(n); };
  script.Construir(menu, texto);
  // The box gets its title already in this pass, while its items arrive with empty texts.
  EXPECT_EQ(menu.Com(" Texto"), (std::vector<std::string>{"box Opcoes Texto Arquivo do Fluxograma",
                                                           "item Opcoes Texto brEditor1 1 0 '' 1",
                                                           "espaco Opcoes Texto 8",
                                                           "item Opcoes Texto ckEditShowLinhas 2 0 '' 1",
                                                           "item Opcoes Texto ckEditShowBlocos 2 0 '' 1",
                                                           "item Opcoes Texto ckEditShowColors 2 0 '' 1"}));
  // The build calls also contain " Texto" and would otherwise turn up in the next comparison.
  menu.chamadas.clear();
  script.Traduzir(menu, texto);
  // Five calls against the six of the build, because the spacer has no text to set.
  EXPECT_EQ(menu.Com(" Texto"), (std::vector<std::string>{"titulobox Opcoes Texto Arquivo do Fluxograma",
                                                           "texto Opcoes Texto brEditor1 Configurações do Editor",
                                                           "texto Opcoes Texto ckEditShowLinhas Exibir número das linhas",
                                                           "texto Opcoes Texto ckEditShowBlocos Utilizar blocos de controle",
                                                           "texto Opcoes Texto ckEditShowColors Utilizar formatação colorida"}));
}

TEST(ScriptMenu, DisciplineBlockKindsAndTitlesInEachLanguage) {
  TScriptMenu script;
  script.AddBase();
  script.AddDisciplina("Disciplina0", "Disciplina 0");
  MenuGravado menu;
  Textos portugues(1);
  script.Construir(menu, [&](int n) { return portugues(n); });
  // The spaces on both sides match the block's ID as a whole argument, not the title "Disciplina
  // 0".
  const auto disciplina = menu.Com(" Disciplina0 ");
  // The box and 24 calls for its contents; the checks below read up to index 24, so a shorter list
  // must stop the test here.
  ASSERT_EQ(disciplina.size(), 25u);
  EXPECT_EQ(disciplina[0], "box Superficie Disciplina0 Disciplina 0");
  EXPECT_EQ(disciplina[8], "item Superficie Disciplina0 txtFiltroProx 4 0 '' 1");
  EXPECT_EQ(disciplina[10], "item Superficie Disciplina0 txtPorcentagemUsoSR 5 0 '' 1");
  EXPECT_EQ(disciplina[19], "item Superficie Disciplina0 ckAderencia 2 1 '' 1");
  EXPECT_EQ(disciplina[24], "sub Superficie Disciplina0 subpaTopologia 0");

  // The titles stand in the order of TScriptMenu::Menus, since they are compared with it by index.
  struct Caso {
    int idioma;
    std::vector<std::string> titulos;
  };
  const Caso casos[] = {
      {1, {"Problema", "Editar", "Superfícies de Resposta", "Executar", "Opções"}},
      {2, {"Problème", "Édition", "Surfaces de Réponse", "Exécuter", "Options"}},
      {3, {"Problem", "Edit", "Response Surfaces", "Run", "Options"}},
  };
  // The menu is built once and retranslated three times, so changing the language needs no second
  // build.
  for (const Caso& c : casos) {
    menu.chamadas.clear();
    Textos idioma(c.idioma);
    script.Traduzir(menu, [&](int n) { return idioma(n); });
    // Taken before the search for missing texts, which goes through all the calls of the pass,
    // items and boxes included.
    const auto titulos = menu.Com("titulo ");
    ASSERT_EQ(titulos.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_EQ(titulos[i], std::string("titulo ") + TScriptMenu::Menus[i].ID + " " + c.titulos[i]) << c.idioma;
    // Every item of every block has a text in every language.
    for (const auto& chamada : menu.chamadas) EXPECT_EQ(chamada.find("ERRO TRADUCAO"), std::string::npos) << chamada;
  }
}

}  // namespace
