// TabStrip loaded from the program folder through TBarraAbasDll: every operation of the contract
// driven on a bar with pages of both kinds, then the unknown IDs and the operations no client
// calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "tests/bars/TabStrip/BarraAbasTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

using TabStripContrato = BarraAbasTeste;

// Compares whole lines, so coordinates, sizes and colours must all agree.
bool Contem(const std::vector<std::string>& desenho, const std::string& linha) {
  return std::find(desenho.begin(), desenho.end(), linha) != desenho.end();
}
// rfind with position 0 can match only at the start of the line, which makes this a prefix test.
bool ContemInicio(const std::vector<std::string>& desenho, const std::string& inicio) {
  return std::any_of(desenho.begin(), desenho.end(), [&](const std::string& l) { return l.rfind(inicio, 0) == 0; });
}

// Puts an unusable file with the library's relative path under the current folder. A load that
// resolved the path from there would meet this text instead of the library.
TEST_F(TabStripContrato, TheLibraryLoadsFromTheProgramFolderEvenWhenTheCurrentFolderHasOneOfTheSameName) {
  EXPECT_EQ(Barra().ClassName(), "TCustomDLLBarraAbas");
  testsupport::ScratchFolder pasta;
  pasta.Write("Objetos/TabStrip.dll", "not a library");
  char anterior[4096];
  ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
  ASSERT_EQ(chdir(pasta.Path().c_str()), 0);
  std::unique_ptr<TBarraAbasDll> outra;
  EXPECT_NO_THROW(outra = std::make_unique<TBarraAbasDll>(form.get(), 0, 0, 100, 50));
  // The folder is restored before the assertion below can leave the test; otherwise later tests
  // would run inside the scratch folder. EXPECT_NO_THROW above serves the same end, since it lets
  // execution reach this line when the constructor throws.
  EXPECT_EQ(chdir(anterior), 0);
  ASSERT_TRUE(outra && outra->DllBarraAbas);
  EXPECT_EQ(outra->DllBarraAbas->GetNumeroAbas(), 0);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// Each case starts from a new bar holding "A" (page 0), "B" (page 1) and "C" (the other
// plug-in's page), C selected as the last one added. The bar is 380 x 280.
TEST_F(TabStripContrato, EveryOperationOfTheContractActsOnTheBar) {
  // The cases below capture these locals by reference, and the loop runs them one after another.
  // The event list must therefore be emptied for each case, while the control and the bitmaps are
  // reused as they are.
  std::vector<std::string> eventos;
  TControleBase barraControle(form.get(), 0, 0, 30, 12);
  // The two images differ in size so that a "Draw" line shows which one was painted: 10x10 for the
  // active image, 6x6 for the inactive one.
  TBitmap ativo(10, 10), inativo(6, 6);
  const std::vector<std::pair<const char*, std::function<void()>>> casos = {
      {"18 LimparAbas", [&] {
         Barra().LimparAbas();
         EXPECT_EQ(Barra().GetNumeroAbas(), 0);
         EXPECT_EQ(Barra().GetAbaAtualID(), "");
         // The pages survive, and are not left in editing (where they would never paint).
         EXPECT_FALSE(paginas[0]->Editando());
         // Page 1 was created 50 wide and took the bar's width of 380 while it had a tab; clearing
         // the tabs does not give the old size back.
         EXPECT_EQ(paginas[1]->Largura(), 380);
       }},
      {"19 AtivarAbas", [&] {
         Barra().AtivarAbas(false, false);
         // Selecting an inactive tab is ignored without an alert: C stays current, and the loop's
         // check after the case would fail if a box had been shown.
         Barra().SelecionarAba("A");
         EXPECT_EQ(Barra().GetAbaAtualID(), "C");  // the others are inactive, C still active
         Barra().AtivarAbas(true, false);
         Barra().SelecionarAba("A");
         EXPECT_EQ(Barra().GetAbaAtualID(), "A");
         Barra().AtivarAbas(false, true);
         Barra().SelecionarAba("B");
         EXPECT_EQ(Barra().GetAbaAtualID(), "A");
       }},
      {"20 AdicionarAba", [&] {
         EXPECT_EQ(painel->getParente(), static_cast<TWinControl*>(Controle().Janela()));
         EXPECT_EQ(paginas[0]->Parente(), static_cast<TWinControl*>(Controle().Janela()));
         // The strip takes 20 rows and the line under it one more, so the page starts at 21 and
         // keeps 280 - 21 = 259 rows.
         EXPECT_EQ(Retangulo(2), (std::vector<int>{0, 21, 380, 259}));
         EXPECT_TRUE(PaginaVisivel(2));
         EXPECT_FALSE(PaginaVisivel(0));
         EXPECT_FALSE(PaginaVisivel(1));
       }},
      {"21 SelecionarAba", [&] {
         Barra().SelecionarAba("A");
         // The handlers are installed after the three tabs are added, so the list holds just this
         // selection, with the event before the change ahead of the one after it.
         EXPECT_EQ(eventos, (std::vector<std::string>{"antes A", "depois A"}));
         EXPECT_TRUE(PaginaVisivel(0));
         EXPECT_FALSE(PaginaVisivel(2));
         EXPECT_EQ(Retangulo(0), (std::vector<int>{0, 21, 380, 259}));
       }},
      {"22 AtivarAba", [&] {
         Barra().AtivarAba("C", false);  // the selected one: the first active shown tab takes over
         EXPECT_EQ(Barra().GetAbaAtualID(), "A");
         // C is still inactive, so this request is ignored and A stays current.
         Barra().SelecionarAba("C");
         EXPECT_EQ(Barra().GetAbaAtualID(), "A");
       }},
      {"23 ExibirAba", [&] {
         Barra().ExibirAba("C", false);
         EXPECT_EQ(Barra().GetAbaAtualID(), "A");
         EXPECT_FALSE(Barra().IsAbaExibida("C"));
         // In the drawing text a caption follows a space while a hex colour follows "=", so " C"
         // can match only the caption of the hidden tab and not a colour such as C0C0C0.
         for (const std::string& l : Desenho()) EXPECT_EQ(l.find(" C"), std::string::npos) << l;
       }},
      {"24 MarcarAbaErro", [&] {
         // The baseline has no ellipse, which ties the one found below to the error mark.
         EXPECT_FALSE(ContemInicio(Desenho(), "Ellipse"));
         Barra().MarcarAbaErro("A", true);
         EXPECT_TRUE(ContemInicio(Desenho(), "Ellipse"));
       }},
      {"25 ModificarAba", [&] {
         Barra().ModificarAba("B", "Bravo");
         const std::vector<std::string> d = Desenho();
         // " Bravo" is six characters long. The size check comes first because size() - 6 is
         // unsigned and would wrap round on a shorter line.
         EXPECT_TRUE(ContemInicio(d, "TextOut") && std::any_of(d.begin(), d.end(), [](const std::string& l) {
                       return l.size() > 6 && l.substr(l.size() - 6) == " Bravo";
                     }));
       }},
      {"26 RemoverAba", [&] {
         // C was the current tab, not A, and yet the selection moves to the tab that fills the
         // removed one's place.
         Barra().RemoverAba("A");  // B takes its place and is selected
         EXPECT_EQ(Barra().GetNumeroAbas(), 2);
         EXPECT_EQ(Barra().GetAbaAtualID(), "B");
         EXPECT_TRUE(PaginaVisivel(1));
       }},
      {"27 RemoverItem", [&] {
         // Unlike RemoverAba, this leaves the bar with no current tab, which the getters answer
         // with an empty ID and a width of -1.
         Barra().RemoverItem("C");  // no other tab is chosen
         EXPECT_EQ(Barra().GetNumeroAbas(), 2);
         EXPECT_EQ(Barra().GetAbaAtualID(), "");
         EXPECT_EQ(Barra().GetAbaAtualLargura(), -1);
       }},
      {"28 AdicionarIcone", [&] {
         Barra().AdicionarIcone("A", "fechar", &ativo, &inativo);
         EXPECT_TRUE(Contem(Desenho(), "Draw 20,6 10x10"));
       }},
      {"29 ConfigurarIcone", [&] {
         Barra().AdicionarIcone("A", "fechar", &ativo, &inativo);
         Barra().ConfigurarIcone("A", "fechar", false);
         // The corner is the same as for the active image; only the size changes, to that of the
         // inactive one.
         EXPECT_TRUE(Contem(Desenho(), "Draw 20,6 6x6"));
       }},
      {"30 RemoverIcone", [&] {
         Barra().AdicionarIcone("A", "fechar", &ativo, &inativo);
         Barra().RemoverIcone("A", "fechar");
         EXPECT_FALSE(ContemInicio(Desenho(), "Draw"));
         // With false as the last argument an unknown icon of a known tab gives -1 without an
         // alert.
         EXPECT_EQ(Barra().ProcurarIcone("A", "fechar", false), -1);
       }},
      {"31 AdicionarBarraControle", [&] {
         Barra().AdicionarBarraControle("C", &barraControle, true);
         EXPECT_EQ(barraControle.Parente(), static_cast<TWinControl*>(Controle().Janela()));
         EXPECT_TRUE(barraControle.Visivel());
         // The control sits 5 pixels from the right edge: 380 - 30 - 5 = 345. Its top of 4 equals
         // (20 - 12) / 2, half of what its height leaves free in the strip.
         EXPECT_EQ(barraControle.Esquerda(), 380 - 30 - 5);
         EXPECT_EQ(barraControle.Superior(), 4);
         // The control belongs to C's tab and disappears when another tab is selected.
         Barra().SelecionarAba("A");
         EXPECT_FALSE(barraControle.Visivel());
       }},
      {"32 ExibirBarraControle", [&] {
         Barra().AdicionarBarraControle("C", &barraControle, false);
         EXPECT_FALSE(barraControle.Visivel());
         Barra().ExibirBarraControle("C", true);
         EXPECT_TRUE(barraControle.Visivel());
         Barra().ExibirBarraControle("C", false);
         EXPECT_FALSE(barraControle.Visivel());
       }},
      {"33 GetNumeroAbas", [&] { EXPECT_EQ(Barra().GetNumeroAbas(), 3); }},
      {"34 GetAbaAtualID", [&] { EXPECT_EQ(Barra().GetAbaAtualID(), "C"); }},
      {"35 GetAbaID", [&] {
         EXPECT_EQ(Barra().GetAbaID(0), "A");
         EXPECT_EQ(Barra().GetAbaID(2), "C");
       }},
      {"36 GetAbaAtualLargura", [&] { EXPECT_EQ(Barra().GetAbaAtualLargura(), 380); }},
      {"37 GetAbaAtualAltura", [&] { EXPECT_EQ(Barra().GetAbaAtualAltura(), 259); }},
      {"38 ExisteAba", [&] {
         EXPECT_TRUE(Barra().ExisteAba("B"));
         EXPECT_FALSE(Barra().ExisteAba("X"));
       }},
      {"39 IsAbaExibida", [&] {
         EXPECT_TRUE(Barra().IsAbaExibida("B"));
         EXPECT_FALSE(Barra().IsAbaExibida("X"));
       }},
      {"40 ProcurarItem", [&] {
         EXPECT_EQ(Barra().ProcurarItem("B", true), 1);
         // IDs are compared with their case, so "b" does not find "B"; false keeps the failed
         // search silent.
         EXPECT_EQ(Barra().ProcurarItem("b", false), -1);
       }},
      {"41 ProcurarIcone", [&] {
         Barra().AdicionarIcone("B", "i1", &ativo, &inativo);
         Barra().AdicionarIcone("B", "i2", &ativo, &inativo);
         // The result is the icon's position within its own tab, counted from 0: i1 is 0 and i2 is
         // 1.
         EXPECT_EQ(Barra().ProcurarIcone("B", "i2", true), 1);
         EXPECT_EQ(Barra().ProcurarIcone("B", "i3", false), -1);
       }},
      {"42 setSelecionarAbaCriada", [&] {
         Barra().setSelecionarAbaCriada(false);
         // D shares page 0 with A. As adding it does not select it, C stays current and neither
         // selection event is raised.
         AdicionarPagina("D", "D", 0);
         EXPECT_EQ(Barra().GetAbaAtualID(), "C");
         EXPECT_TRUE(eventos.empty());
       }},
      {"43 setExibirBarraAbas", [&] {
         Barra().setExibirBarraAbas(exbNunca);
         // Without the strip the page gets the whole 380 x 280, the line's row included, and the
         // bar paints nothing of its own.
         EXPECT_EQ(Retangulo(2), (std::vector<int>{0, 0, 380, 280}));
         EXPECT_TRUE(Desenho().empty());
       }},
      {"44 setEstiloAbas", [&] {
         Barra().setEstiloAbas(eAbasDireita);
         // Tabs on the right take their 20 pixels from the width, 380 - 20 = 360, and the page
         // keeps the full height.
         EXPECT_EQ(Retangulo(2), (std::vector<int>{0, 0, 360, 280}));
       }},
      {"45 setCorBarra", [&] {
         Barra().setCorBarra(0x112233);
         // The strip's background is the first call of a paint, so its line is at index 0.
         EXPECT_EQ(Desenho().at(0), "Rectangle 0,0,380,20 pen=112233 brush=112233");
       }},
      {"46 setCorAbaSelecionada", [&] {
         Barra().setCorAbaSelecionada(0x445566);
         EXPECT_TRUE(ContemInicio(Desenho(), "Rectangle") && ContemInicio(Desenho(), "Line"));
         const std::vector<std::string> d = Desenho();
         EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](const std::string& l) {
           return l.rfind("Rectangle", 0) == 0 && l.find("pen=000000 brush=445566") != std::string::npos;
         }));
       }},
      {"47 setCorAbaDesselecionada", [&] {
         Barra().setCorAbaDesselecionada(0x778899);
         const std::vector<std::string> d = Desenho();
         // C is selected, so the two matches are the fills of A and B.
         EXPECT_EQ(std::count_if(d.begin(), d.end(),
                                 [](const std::string& l) { return l.find("pen=778899 brush=778899") != std::string::npos; }),
                   2);
       }},
      {"48-50 font colours", [&] {
         // Their pixels are checked in the drawing tests; here they are taken without a change of layout.
         Barra().setCorFonteAbaSelecionada(0x0000AA);
         Barra().setCorFonteAbaDesselecionada(0x00AA00);
         Barra().setCorFonteAbaInativa(0xAA0000);
         EXPECT_EQ(Retangulo(2), (std::vector<int>{0, 21, 380, 259}));
       }},
      {"51 setCorBordaInterna", [&] {
         Barra().setCorBordaInterna(0x123456);
         // The border colour is set first and D is then added on page 0, so the values read below
         // are those the page has after being added under the new colour.
         AdicionarPagina("D", "D", 0);
         EXPECT_EQ(paginas[0]->CorBordaSuperior(), 0x123456);
         EXPECT_EQ(paginas[0]->CorBordaEsquerda(), 0x123456);
       }},
      {"52 setCorBordaExterna", [&] {
         Barra().setCorBordaExterna(0x654321);
         // Index 1 is the call right after the background: the line at y = 20 across the full
         // width, just above the page.
         EXPECT_EQ(Desenho().at(1), "Line 0,20-380,20 pen=654321");
       }},
      {"53 setCorLinhaEsquerda", [&] {
         Barra().setCorLinhaEsquerda(0x0A0B0C);
         const std::vector<std::string> d = Desenho();
         EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](const std::string& l) {
           // ",2-" picks lines whose starting point has y = 2. The next case uses the same filter,
           // so the pen colour is what tells the left line from the top one.
           return l.rfind("Line", 0) == 0 && l.find(",2-") != std::string::npos && l.find("pen=0A0B0C") != std::string::npos;
         }));
       }},
      {"54 setCorLinhaSuperior", [&] {
         Barra().setCorLinhaSuperior(0x0D0E0F);
         const std::vector<std::string> d = Desenho();
         EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](const std::string& l) {
           return l.rfind("Line", 0) == 0 && l.find(",2-") != std::string::npos && l.find("pen=0D0E0F") != std::string::npos;
         }));
       }},
      {"55 setGapInicial", [&] {
         Barra().setGapInicial(30);
         const std::vector<std::string> d = Desenho();
         // The first tab's rectangle starts at the gap of 30. The rest of the line is left out
         // because the right edge varies with the measured caption.
         EXPECT_TRUE(ContemInicio(d, "Rectangle 30,1,"));
       }},
      {"56 setAlturaBarra", [&] {
         Barra().setAlturaBarra(30);
         // The page follows the strip's height: 30 + 1 = 31 for its top, and 280 - 31 = 249 for
         // its height.
         EXPECT_EQ(Retangulo(2), (std::vector<int>{0, 31, 380, 249}));
       }},
      {"57 getEstiloAbas", [&] {
         EXPECT_EQ(Barra().getEstiloAbas(), eAbasSuperior);
         Barra().setEstiloAbas(eListaInferior);
         EXPECT_EQ(Barra().getEstiloAbas(), eListaInferior);
       }},
  };
  for (const auto& [nome, caso] : casos) {
    SCOPED_TRACE(nome);
    // The new bar is built before the assignment frees the old one. The pages are added only after
    // that, so the old bar's end cannot detach them from the new one.
    wrapper = std::make_unique<TBarraAbasDll>(form.get(), 10, 10, 380, 280);
    AdicionarPagina("A", "A", 0);
    AdicionarPagina("B", "B", 1);
    AdicionarPagina("C", "C", 2);
    // Emptied before the handlers are set, so neither the previous case nor the selections made
    // while adding the tabs are counted.
    eventos.clear();
    Barra().fOnAbaBeforeSelecionar = [&](const std::string& pID) { eventos.push_back("antes " + pID); };
    Barra().fOnAbaSelecionada = [&](const std::string& pID) { eventos.push_back("depois " + pID); };
    caso();
    // Applies to each case: valid operations and silent searches must not show a box.
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    testsupport::Alerts().Clear();
  }
  wrapper.reset();  // before the control bar it may hold
}

// An unknown ID shows the programming-error box once with that ID and changes nothing.
TEST_F(TabStripContrato, AnUnknownTabOrIconIsReportedOnceAndChangesNothing) {
  TBitmap icone(10, 10);
  TControleBase barraControle(form.get(), 0, 0, 30, 12);
  AdicionarPagina("A", "A", 0);
  AdicionarPagina("B", "B", 1);
  Barra().AdicionarIcone("A", "i", &icone, &icone);
  // B, added last, would otherwise be current; the loop below expects A.
  Barra().SelecionarAba("A");
  const std::vector<std::string> antes = Desenho();
  // Each entry pairs the ID the box must name with the call. The tab is looked up before the icon,
  // so an unknown tab is reported as X even where ProcurarIcone gets false, while an unknown icon
  // of A is reported as j.
  const std::vector<std::pair<std::string, std::function<void()>>> casos = {
      {"X", [&] { Barra().SelecionarAba("X"); }},
      {"X", [&] { Barra().AtivarAba("X", false); }},
      {"X", [&] { Barra().ExibirAba("X", false); }},
      {"X", [&] { Barra().MarcarAbaErro("X", true); }},
      {"X", [&] { Barra().ModificarAba("X", "novo"); }},
      {"X", [&] { Barra().RemoverAba("X"); }},
      {"X", [&] { Barra().RemoverItem("X"); }},
      {"X", [&] { Barra().AdicionarIcone("X", "i", &icone, &icone); }},
      {"X", [&] { Barra().ConfigurarIcone("X", "i", false); }},
      {"j", [&] { Barra().ConfigurarIcone("A", "j", false); }},
      {"X", [&] { Barra().RemoverIcone("X", "i"); }},
      {"j", [&] { Barra().RemoverIcone("A", "j"); }},
      {"X", [&] { Barra().AdicionarBarraControle("X", &barraControle, true); }},
      {"X", [&] { Barra().ExibirBarraControle("X", true); }},
      {"X", [&] { EXPECT_EQ(Barra().ProcurarItem("X", true), -1); }},
      {"X", [&] { EXPECT_EQ(Barra().ProcurarIcone("X", "i", false), -1); }},
      {"j", [&] { EXPECT_EQ(Barra().ProcurarIcone("A", "j", true), -1); }},
      {"a", [&] { Barra().SelecionarAba("a"); }},  // IDs are case-sensitive
  };
  // The same bar serves the whole list, so a change left behind by one call would show in the tab
  // count, the current ID or the drawing compared after it.
  for (std::size_t i = 0; i < casos.size(); ++i) {
    SCOPED_TRACE(i);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    EXPECT_NO_THROW(casos[i].second());
    // Must be an assertion, since the next lines read element 0; it also catches a second box for
    // the same error.
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: " + casos[i].first);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Erro de Programação");
    EXPECT_EQ(Barra().GetNumeroAbas(), 2);
    EXPECT_EQ(Barra().GetAbaAtualID(), "A");
    EXPECT_EQ(Desenho(), antes);
  }
  testsupport::Alerts().Clear();

  // Silent answers outside the tabs, and null images taken as empty ones.
  EXPECT_EQ(Barra().GetAbaID(-1), "");
  // With two tabs the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(Barra().GetAbaID(2), "");
  EXPECT_FALSE(Barra().ExisteAba("X"));
  EXPECT_NO_THROW(Barra().AdicionarIcone("B", "vazio", nullptr, nullptr));
  // Painting is tried as well, because the null images given above would first be used there.
  EXPECT_NO_THROW(Desenho());
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// Runs on a bar without tabs; the count at the end shows that none of these calls created one.
TEST_F(TabStripContrato, TheOperationsNoClientCallsDoNothing) {
  EXPECT_NO_THROW(Barra().Padrao());
  EXPECT_NO_THROW(Barra().Preparar());
  EXPECT_NO_THROW(Barra().Iniciar(TSetupItem()));
  EXPECT_NO_THROW(Barra().EditarPropriedadeEspecial(0, 0, TSetupGlobal(), form.get()));
  EXPECT_EQ(Barra().GetNumeroAbas(), 0);
}

TEST_F(TabStripContrato, FreeingTheWrapperLeavesThePagesAlive) {
  AdicionarPagina("A", "A", 0);
  AdicionarPagina("C", "C", 2);
  // C is current and its page visible at this point, so the bar is freed while it shows the
  // plug-in's object.
  wrapper.reset();
  EXPECT_EQ(paginas[0]->Parente(), nullptr);
  EXPECT_EQ(painel->getParente(), nullptr);
  // Giving the page a new parent and moving it shows that the object still works, not merely that
  // its pointer is set. TearDown later resets an already empty wrapper, which does nothing.
  painel->setParente(form.get());
  painel->Posiciona(1, 2, 30, 40);
  EXPECT_EQ(Retangulo(2), (std::vector<int>{1, 2, 30, 40}));
}

}  // namespace
