// The study desk's areas in a 1000 x 700 form: the three areas stacked with the one-pixel line
// between the upper bar and the central area, followed on resize; the new-project dialog centred
// on the desk and re-centred while it shows; the language reaching the bars with the status text
// in the new language.
#include <gtest/gtest.h>

#include <array>

#include "platform/Language.h"
#include "tests/maininterface/MainDesk/StudyDeskTeste.h"
#include "tests/wizards/support/TesteWizard.h"
#include "wizards/contracts/intNovoProjeto.h"

namespace studydesk {
namespace {

using Retangulo = std::array<int, 4>;  // left, top, width, height

Retangulo De(TControleGeral& c) { return {c.getEsquerda(), c.getSuperior(), c.getLargura(), c.getAltura()}; }
Retangulo De(TControleBase& c) { return {c.Esquerda(), c.Superior(), c.Largura(), c.Altura()}; }

TEST_F(StudyDeskTeste, StacksTheThreeAreasAndFollowsTheDesksSize) {
  Criar();
  struct Caso {
    int largura, altura;
    Retangulo superior, central, inferior;
  };
  for (const Caso& c : {Caso{1000, 700, {0, 0, 1000, 30}, {0, 31, 1000, 646}, {0, 677, 1000, 23}},
                        Caso{800, 600, {0, 0, 800, 30}, {0, 31, 800, 546}, {0, 577, 800, 23}}}) {
    SCOPED_TRACE(c.largura);
    desk->Posiciona(0, 0, c.largura, c.altura);
    platform::Application->ProcessMessages();
    EXPECT_EQ(De(Superior()), c.superior);
    EXPECT_EQ(De(*desk->InterfaceCentral), c.central);
    EXPECT_EQ(De(Inferior()), c.inferior);
  }
  desk->Posiciona(0, 0, 1000, 700);
  NovoProjeto();
  platform::Application->ProcessMessages();
  // Row 30 is the desk's own colour: the line between the menu and the flowchart.
  const platform::TBitmap tela = testsupport::Snapshot(*form);
  for (int x : {5, 500, 995}) EXPECT_EQ(testsupport::PixelAt(tela, x, 30), platform::TColor(0xF2F2F0)) << x;
  testsupport::SaveScreen(*form, "MainDesk", "desk-new-project");
}

// "Problema"/"Novo" opens the dialog at the centre of the desk, 500 x 370; a resize of the desk
// while it shows moves it to the new centre; closing it frees it and unlocks the desk.
TEST_F(StudyDeskTeste, TheNewProjectDialogIsCentredAndFollowsTheDesk) {
  Criar();
  std::vector<Retangulo> lugares;
  bool travado = false;
  auto dialogo = [this]() -> TControleGeral* {
    if (!desk->StartSheet || !desk->StartSheet->DllNovoProjeto) return nullptr;
    TControleGeral* janela = desk->StartSheet->DllNovoProjeto->ControleGeralAtual();
    return janela && janela->getJanela() && janela->getJanela()->Showing() ? janela : nullptr;
  };
  AcaoNoModal acao([&] { return dialogo() != nullptr; },
                   [&] {
                     travado = desk->Travado();
                     lugares.push_back(De(*dialogo()));
                     testsupport::SaveScreen(*form, "MainDesk", "desk-new-project-dialog");
                     desk->Posiciona(0, 0, 800, 600);
                     platform::Application->ProcessMessages();
                     lugares.push_back(De(*dialogo()));
                     testewizard::Clicar(*dialogo(), "Cancelar");
                   });
  Superior().fOnAtivarOpcaoMenu("Problema", "Novo");
  EXPECT_EQ(lugares, (std::vector<Retangulo>{{250, 165, 500, 370}, {150, 115, 500, 370}}));
  EXPECT_TRUE(travado);
  EXPECT_FALSE(desk->Travado());
  EXPECT_EQ(desk->StartSheet, nullptr);
  EXPECT_TRUE(host.problema.Fechado);  // cancelled: no project was made
}

// The lower bar's language field changes the language of the whole desk; the status text then
// reads text 2 in the new language.
TEST_F(StudyDeskTeste, ALanguageChangeReachesTheBarsAndShowsTextTwo) {
  Criar();
  struct Caso {
    int idioma;
    const char* texto;
  };
  for (const Caso& c : {Caso{3, "New language set"}, Caso{2, "Nouvelle langue choisie"},
                        Caso{1, "Novo idioma configurado"}}) {
    Inferior().fOnTrocarIdioma(c.idioma);
    EXPECT_EQ(TextoStatus(), c.texto);
    EXPECT_EQ(platform::InterfaceLanguage(), c.idioma);  // what the platform draws follows
    EXPECT_EQ(desk->GetTextoPorIdioma(22), std::string(c.idioma == 1   ? "Otimização concluída"
                                                       : c.idioma == 2 ? "Optimisation conclu"
                                                                       : "Optimization finished"));
  }
}

}  // namespace
}  // namespace studydesk
