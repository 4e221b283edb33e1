// The base control on a form shown off screen: its defaults, painting, events, scrolling,
// throttled repaints, font text, lock veil, transparent background, and the modal loop.
#include "framework/controls/clControleBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Exceptions.h"
#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "platform/System.h"
#include "platform/Timers.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

// Exercises the base control on a test form and checks its contract from outside: which events it
// raises and in what order, when it really paints, and which pixels result. Two helpers instrument
// a control, one logging its events by name and the other counting paints while drawing a mark
// that tells which paint a picture holds. Both use the same drawing event, so on one control the
// later call replaces the earlier one's handler. Reading the log empties it, and reading a
// control's picture may itself cause a paint that was still owed, so the order of reads and counts
// matters in the tests.
class ControleBase : public FormularioTeste {
 protected:
  // Writes every event whose order the tests check into the log.
  void Registrar(TControleBase& c) {
    // The returned handler keeps its own copy of the name, because it runs long after this call
    // has returned.
    auto nome = [this](std::string n) { return [this, n] { log.push_back(n); }; };
    auto comValor = [this](std::string n) { return [this, n](bool v) { log.push_back(n + (v ? " 1" : " 0")); }; };
    // The two numbers are the change in width and height, not the new size: 100 x 50 becoming 120
    // x 60 logs "20 10".
    c.fOnBeforeModificarTamanho = [this](int dx, int dy) {
      log.push_back("BeforeModificarTamanho " + std::to_string(dx) + " " + std::to_string(dy));
    };
    c.fOnTamanhoModificado = nome("TamanhoModificado");
    c.fOnPosicaoModificado = nome("PosicaoModificado");
    c.fOnAjustarCapacidade = nome("AjustarCapacidade");
    c.fOnDeslocadoVertical = [this](int d) { log.push_back("DeslocadoVertical " + std::to_string(d)); };
    c.fOnDeslocadoHorizontal = [this](int d) { log.push_back("DeslocadoHorizontal " + std::to_string(d)); };
    c.fOnAjustarScrolls = nome("AjustarScrolls");
    c.fOnBeforeOcultar = nome("BeforeOcultar");
    c.fOnOcultado = nome("Ocultado");
    c.fOnBeforeMostrar = nome("BeforeMostrar");
    c.fOnMostrado = nome("Mostrado");
    c.fOnAtivado = comValor("Ativado");
    c.fOnEditando = comValor("Editando");
    c.fOnTravarConteudo = comValor("TravarConteudo");
    c.fOnTravarInterface = comValor("TravarInterface");
    c.fOnFonteMudada = nome("FonteMudada");
    c.fOnCoresModificadas = nome("CoresModificadas");
    c.fOnParenteModificado = nome("ParenteModificado");
    c.fOnRefresh = nome("Refresh");
    // Stands for one paint in the log, which lets the event tables state where painting falls
    // among the events.
    c.fOnDesenharComplemento = nome("pinta");
  }

  // Counts the control's paints in `pinturas` from now; each paint fills the mark `marca` gives
  // for the control's width with `cor`, so that a picture read shows which paint it holds.
  void ContarPinturas(TControleBase& c, TRect (*marca)(int largura)) {
    pinturas = 0;
    // `cor` is read at paint time, not copied, so a test can change it between paints and tell
    // from the pixel which one it sees. The control is held by reference, and its width is also
    // taken when it paints.
    c.fOnDesenharComplemento = [this, &c, marca] {
      ++pinturas;
      c.Tela()->Brush.SetColor(cor);
      c.Tela()->FillRect(marca(c.Largura()));
    };
  }
  // A mark near the right border: a picture read shows the width it was painted at.
  static TRect NaBordaDireita(int largura) { return Rect(largura - 10, 5, largura - 5, 10); }

  int pinturas = 0;
  TColor cor = clRed;
};

TEST_F(ControleBase, ANewControlIsHiddenWhiteWithBlackBordersAndMarginsOfOne) {
  TControleBase c(form.get(), 10, 20, 100, 50);
  EXPECT_FALSE(c.Visivel());
  EXPECT_FALSE(c.Showing());
  EXPECT_EQ(c.CorFundo(), clWhite);
  for (TColor cor : {c.CorBordaSuperior(), c.CorBordaInferior(), c.CorBordaEsquerda(), c.CorBordaDireita()})
    EXPECT_EQ(cor, clBlack);
  // With margins of 1 the useful area of a 100 x 50 control starts at (1, 1) and measures 98 x 48,
  // as checked below.
  for (int margem : {c.MargemSuperior(), c.MargemInferior(), c.MargemEsquerda(), c.MargemDireita()})
    EXPECT_EQ(margem, 1);
  EXPECT_EQ(c.XUtil(), 1);
  EXPECT_EQ(c.YUtil(), 1);
  EXPECT_EQ(c.LarguraUtil(), 98);
  EXPECT_EQ(c.AlturaUtil(), 48);
  EXPECT_EQ(c.Direita(), 110);
  EXPECT_EQ(c.Inferior(), 70);
  EXPECT_EQ(c.Fonte(), ExtrairFonte(c.Tela()->Font));
  EXPECT_TRUE(c.Ativado());
  EXPECT_TRUE(c.Buffered());
  EXPECT_TRUE(c.NaFrente());
  EXPECT_EQ(c.HookTecladoCondition(), tpHookTeclado::hkAlways);
  EXPECT_EQ(c.Janela()->Parent(), form.get());
}

TEST_F(ControleBase, AParentFreedFirstLeavesTheWindowToTheControl) {
  auto parente = std::make_unique<TForm>(nullptr);
  TControleBase c(parente.get(), 0, 0, 50, 50);
  c.Mostrar();
  // Deleting the parent must only detach the window, not free it, because the control still owns
  // and uses it. The new parent given afterwards shows that the window is still usable.
  parente.reset();
  EXPECT_EQ(c.Janela()->Parent(), nullptr);
  c.SetParente(form.get());
  EXPECT_EQ(c.Janela()->Parent(), form.get());
}

TEST_F(ControleBase, PaintsItsBackgroundAndEachBorderLineInItsColour) {
  TControleBase c(form.get(), 10, 10, 100, 50);
  c.SetCorFundo(clYellow);
  c.SetCorBordaSuperior(clRed);
  c.SetCorBordaInferior(clBlue);
  c.SetCorBordaEsquerda(clGreen);
  c.SetCorBordaDireita(clPurple);
  c.Mostrar();
  // The control is 100 x 50, so its last column is 99 and its last row is 49. The corners belong
  // to two lines at once and show which was drawn later.
  TBitmap tela = testsupport::Snapshot(*c.Janela());
  EXPECT_EQ(testsupport::PixelAt(tela, 50, 25), clYellow);
  EXPECT_EQ(testsupport::PixelAt(tela, 50, 0), clRed);
  EXPECT_EQ(testsupport::PixelAt(tela, 50, 49), clBlue);
  EXPECT_EQ(testsupport::PixelAt(tela, 0, 25), clGreen);
  EXPECT_EQ(testsupport::PixelAt(tela, 99, 25), clPurple);
  EXPECT_EQ(testsupport::PixelAt(tela, 0, 0), clGreen);    // the left line is drawn after the top one
  EXPECT_EQ(testsupport::PixelAt(tela, 99, 49), clPurple);  // and the right one last
  testsupport::SaveScreen(*c.Janela(), "controls", "base-control-borders");

  c.SetMargem(5);
  c.SetBordaSuperior(false);  // the top margin follows the line, whatever it was
  EXPECT_EQ(c.MargemSuperior(), 0);
  EXPECT_EQ(c.XUtil(), 5);
  EXPECT_EQ(c.LarguraUtil(), 90);
  // Without its line, row 0 shows the background instead of red. The other margins stay at 5,
  // which is why the useful width above is 100 - 5 - 5 = 90.
  EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 50, 0), clYellow);
}

TEST_F(ControleBase, PaintingGoesThroughTheBufferOrStraightOntoTheImage) {
  TControleBase c(form.get(), 0, 0, 40, 30);
  std::vector<TCanvas*> telas;
  c.fOnDesenharFundo = [&] {
    // Adds one entry per paint: showing the control gives the first and switching the buffer off,
    // which repaints at once, gives the second.
    telas.push_back(c.Tela());
    c.Tela()->Brush.SetColor(clRed);
    c.Tela()->FillRect(Rect(0, 0, 40, 30));
  };
  c.Mostrar();
  c.SetBuffered(false);
  // Stops the test here if a paint is missing, since the checks below index both entries.
  ASSERT_EQ(telas.size(), 2u);
  EXPECT_NE(telas[0], telas[1]);
  EXPECT_EQ(telas[1], c.Tela());  // unbuffered, the image's canvas
  EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 20, 15), clRed);
}

// One step of the event sequence: what is done to the control and exactly which log entries it
// must leave, an empty list meaning none.
struct CasoEventos {
  const char* nome;
  std::function<void(TControleBase&)> acao;
  std::vector<std::string> eventos;
};

TEST_F(ControleBase, RaisesItsEventsInOrder) {
  TControleBase c(form.get(), 10, 10, 100, 50);
  Registrar(c);
  // The steps run in order on one control and build on each other, so inserting or moving one
  // changes what the later ones start from. The -1 sizes in the move keep the current size.
  // Setting the border colour goes through the four sides one by one, hence four paints and four
  // reports.
  const CasoEventos casos[] = {
      {"resize and move while hidden", [](TControleBase& c) { c.Posiciona(20, 30, 120, 60); },
       {"BeforeModificarTamanho 20 10", "TamanhoModificado", "PosicaoModificado", "AjustarCapacidade"}},
      {"show", [](TControleBase& c) { c.Mostrar(); }, {"BeforeMostrar", "pinta", "Mostrado"}},
      {"resize", [](TControleBase& c) { c.Posiciona(20, 30, 130, 60); },
       {"BeforeModificarTamanho 10 0", "pinta", "TamanhoModificado", "AjustarCapacidade"}},
      {"move only", [](TControleBase& c) { c.Posiciona(25, 30, -1, -1); }, {"PosicaoModificado"}},
      {"same rectangle", [](TControleBase& c) { c.Posiciona(25, 30, 130, 60); }, {"pinta"}},
      {"lock", [](TControleBase& c) { c.SetTravado(true); }, {"TravarConteudo 1", "pinta", "TravarInterface 1"}},
      {"lock again", [](TControleBase& c) { c.SetTravado(true); }, {}},
      {"deactivate", [](TControleBase& c) { c.SetAtivado(false); }, {"Ativado 0", "pinta"}},
      {"edit", [](TControleBase& c) { c.SetEditando(true); }, {"Editando 1"}},  // no painting while editing
      {"refresh while editing", [](TControleBase& c) { c.Refresh(); }, {"Refresh"}},
      {"end editing", [](TControleBase& c) { c.SetEditando(false); }, {"Editando 0", "pinta"}},
      {"colour", [](TControleBase& c) { c.SetCorFundo(clRed); }, {"pinta", "CoresModificadas"}},
      {"border colour", [](TControleBase& c) { c.SetCorBorda(clRed); },
       {"pinta", "CoresModificadas", "pinta", "CoresModificadas", "pinta", "CoresModificadas", "pinta",
        "CoresModificadas"}},
      {"parent", [this](TControleBase& c) { c.SetParente(form.get()); }, {}},
      {"hide", [](TControleBase& c) { c.Ocultar(); }, {"BeforeOcultar", "Ocultado"}},
  };
  // Empties the log so that the first step is compared with its own events only.
  Log();
  for (const CasoEventos& caso : casos) {
    caso.acao(c);
    EXPECT_EQ(Log(), caso.eventos) << caso.nome;
  }
  // The last position and size from the steps above must have survived the locking, editing and
  // hiding that followed.
  EXPECT_EQ(c.Esquerda(), 25);
  EXPECT_EQ(c.Largura(), 130);
}

// Out of sight (on a hidden panel) a control laid out again and again owes one painting, made
// at its last size when it comes on screen or when its picture is read.
TEST_F(ControleBase, OutOfSightAControlPaintsOnceWhenShownOrRead) {
  const std::pair<const char*, std::function<void(TPanel&, TControleBase&)>> usos[] = {
      {"shown", [](TPanel& painel, TControleBase&) { painel.SetVisible(true); }},
      {"read", [](TPanel&, TControleBase& c) { testsupport::Snapshot(*c.Janela()); }},
  };
  for (const auto& [uso, usar] : usos) {
    SCOPED_TRACE(uso);
    // Declared before the control, so the control is destroyed first and its parent is still alive
    // then.
    TPanel painel(nullptr);
    painel.SetParent(form.get());
    painel.SetBounds(0, 0, 300, 200);
    painel.SetVisible(false);
    TControleBase c(&painel, 10, 10, 40, 30);
    ContarPinturas(c, NaBordaDireita);
    // The control itself is marked as shown, but its panel is hidden, so nothing is on screen and
    // the paint stays owed.
    c.Mostrar();
    for (int largura : {60, 80, 100, 120}) c.Posiciona(10, 10, largura, 30);
    EXPECT_EQ(pinturas, 0);
    usar(painel, c);
    EXPECT_EQ(pinturas, 1);
    // Width 120 puts the mark at 110 to 114, so 112 is red only if the paint used the last of the
    // four sizes.
    EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 112, 7), clRed);
    // The picture was already up to date, so reading it must not have painted again.
    EXPECT_EQ(pinturas, 1);
  }
}

// Ending an edit, the handler lays the control out step by step (as a table settles its size and
// scroll bars); the control on screen paints once, at its last size, unless its picture is read
// in between, which paints it then.
TEST_F(ControleBase, EndingAnEditPaintsOnceAfterTheLayoutItTriggers) {
  struct Caso {
    const char* nome;
    bool lerNoMeio;
    int pinturas;
  };
  for (const Caso& caso : {Caso{"laid out only", false, 1}, Caso{"read in between", true, 2}}) {
    SCOPED_TRACE(caso.nome);
    TControleBase c(form.get(), 10, 10, 40, 30);
    ContarPinturas(c, NaBordaDireita);
    c.Mostrar();
    // Done before the handler below is assigned, so the handler first runs when the edit ends.
    c.SetEditando(true);
    int lidas = 0;
    c.fOnEditando = [&](bool editando) {
      if (editando) return;
      c.Posiciona(10, 10, 60, 30);
      if (caso.lerNoMeio) {
        // At width 60 the mark covers 50 to 54, so a red 52 shows that the read painted the size
        // reached so far and not an older one.
        EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 52, 7), clRed);
        // The count is taken inside the handler to separate the paint that the read caused from
        // the one at the end: 1 here and 2 in total.
        lidas = pinturas;
      }
      for (int largura : {80, 100, 120}) c.Posiciona(10, 10, largura, 30);
    };
    pinturas = 0;
    c.SetEditando(false);
    // The three sizes set after the read cost one paint together, not one each.
    EXPECT_EQ(pinturas, caso.pinturas);
    if (caso.lerNoMeio) {
      EXPECT_EQ(lidas, 1);
    }
    EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 112, 7), clRed);
    EXPECT_EQ(pinturas, caso.pinturas);
  }
}

// A handler of an edit's end that asks for a paint and then throws leaves the control painted as
// it stands: nothing else would make the window paint it again, so a paint left owed would keep
// the picture from before the edit on screen. Nested in the end of an outer edit, what the inner
// end asked for goes to the outer end, which paints once.
TEST_F(ControleBase, AnEditsEndThatThrowsStillPaintsWhatItsHandlerAskedFor) {
  for (const bool aninhado : {false, true}) {
    SCOPED_TRACE(aninhado ? "inside an outer end" : "alone");
    TControleBase c(form.get(), 10, 10, 40, 30);
    // The handler of the previous round left it blue; without the reset, the first paint of this
    // round could not be told from the one under test.
    cor = clRed;
    ContarPinturas(c, [](int) { return Rect(5, 5, 10, 10); });
    c.Mostrar();
    c.SetEditando(true);
    bool interno = false;
    c.fOnEditando = [&](bool editando) {
      if (editando) return;
      // In the nested case the first call opens and ends an inner edit, which calls this handler
      // again. The flag sends that second call past this block to the refresh and the throw, and
      // without it the nesting would never end.
      if (aninhado && !interno) {
        interno = true;
        c.SetEditando(true);
        // The exception is caught here, inside the outer handler, so the outer end finishes
        // normally. That is why the nested case below expects no throw.
        EXPECT_THROW(c.SetEditando(false), EConvertError);
        return;
      }
      // The new colour tells a paint made after the handler's request from the picture of before
      // the edit.
      cor = clBlue;
      c.Refresh();
      throw EConvertError("the end of the edit failed");
    };
    // Lets pending paint messages run before the count starts, so they are not counted as paints
    // of the edit's end.
    Application->ProcessMessages();
    pinturas = 0;
    if (aninhado) c.SetEditando(false);
    else EXPECT_THROW(c.SetEditando(false), EConvertError);
    // The edit must be over although its handler threw; a control left in editing would not paint
    // any more.
    EXPECT_FALSE(c.Editando());
    Application->ProcessMessages();
    EXPECT_EQ(pinturas, 1);
    EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 7, 7), clBlue);
    // Reading the picture found nothing left to paint.
    EXPECT_EQ(pinturas, 1);
  }
}

// A move alone keeps the picture, which the window carries along; a transparent background
// shows what lies under the control, so it is painted again at the new place.
TEST_F(ControleBase, AMoveAlonePaintsOnlyATransparentControl) {
  for (bool transparente : {false, true}) {
    SCOPED_TRACE(transparente);
    TControleBase c(form.get(), 10, 10, 40, 30);
    c.SetTransparente(transparente);
    ContarPinturas(c, [](int) { return Rect(5, 5, 35, 25); });
    c.Mostrar();
    pinturas = 0;
    c.Posiciona(50, 40, -1, -1);
    // Compared as yes or no: an opaque control must not paint at all, while a transparent one may
    // paint more than once.
    EXPECT_EQ(pinturas > 0, transparente);
    // Whether it was kept or painted again, the picture must still show the mark.
    EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 20, 15), clRed);
  }
}

TEST_F(ControleBase, RaisesNothingOnceDestructionHasBegun) {
  auto c = std::make_unique<TControleBase>(form.get(), 10, 10, 100, 50);
  c->Mostrar();
  Registrar(*c);
  int condicao = 0;
  // Counted apart because Registrar does not log this event.
  c->fOnHookTecladoConditionMudada = [&] { ++condicao; };
  // Called by hand to stop between the start of destruction and the destructor itself. Hiding is
  // the last thing reported, and the object can still be called afterwards.
  c->BeforeDestruction();
  EXPECT_EQ(Log(), (std::vector<std::string>{"BeforeOcultar", "Ocultado"}));
  // Each call from here on would raise an event on a living control; now they must pass without
  // one and without failing.
  c->Posiciona(0, 0, 50, 50);
  c->SetCorFundo(clRed);
  c->SetTravado(true);
  c->SetCapacidadeVertical(500);
  c->SetDeslocamentoVertical(100);
  c->Mostrar();
  c->Refresh();
  c->BeforeDestruction();  // runs once
  EXPECT_EQ(Log(), std::vector<std::string>{});
  c->SetHookTecladoCondition(tpHookTeclado::hkAlwaysActive);  // this one is raised even now
  EXPECT_EQ(condicao, 1);
  // The destructor must not report the hiding a second time.
  c.reset();
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

// The content's size, the offset asked for and the offset the control must end up with.
struct CasoDeslocamento {
  int capacidade;
  int pedido;
  int esperado;
};

// A control 102 pixels high has 100 useful pixels between its margins.
TEST_F(ControleBase, ScrollOffsetsStayBetweenZeroAndCapacityLessUsefulSize) {
  // The useful size is 100, so a capacity of 300 allows offsets from 0 to 200: 500 is cut to 200
  // and -5 raised to 0. A capacity of 100 or less leaves nothing to scroll and gives 0.
  const CasoDeslocamento casos[] = {
      {300, 500, 200}, {300, -5, 0}, {300, 150, 150}, {100, 50, 0}, {80, 50, 0}, {0, 10, 0},
  };
  for (const CasoDeslocamento& caso : casos) {
    TControleBase c(form.get(), 0, 0, 102, 102);
    // Set before the events are registered, so that the log holds only what scrolling raises.
    c.SetCapacidadeVertical(caso.capacidade);
    c.SetCapacidadeHorizontal(caso.capacidade);
    Registrar(c);
    Log();
    c.SetDeslocamentoVertical(caso.pedido);
    c.SetDeslocamentoHorizontal(caso.pedido);
    EXPECT_EQ(c.DeslocamentoVertical(), caso.esperado) << caso.capacidade << " " << caso.pedido;
    EXPECT_EQ(c.DeslocamentoHorizontal(), caso.esperado) << caso.capacidade << " " << caso.pedido;
    std::vector<std::string> esperados;
    // The event carries the distance moved. From 0 that equals the new offset, and an offset that
    // stays at 0 raises nothing.
    if (caso.esperado != 0) {
      std::string delta = std::to_string(caso.esperado);
      esperados = {"DeslocadoVertical " + delta, "AjustarScrolls", "DeslocadoHorizontal " + delta, "AjustarScrolls"};
    }
    EXPECT_EQ(Log(), esperados);
    // Here the largest offset is 0, and the percentage must come out as 0 instead of a division by
    // zero.
    if (caso.capacidade <= 100) {
      EXPECT_EQ(c.DeslocamentoVerticalPercentual(), 0.0);
    }
  }
}

TEST_F(ControleBase, LoweringTheCapacityPullsTheOffsetBackAndPercentagesScale) {
  TControleBase c(form.get(), 0, 0, 102, 102);
  c.SetCapacidadeVertical(300);
  c.SetDeslocamentoVertical(200);
  EXPECT_EQ(c.DeslocamentoVerticalPercentual(), 1.0);
  Registrar(c);
  Log();
  // The largest offset drops to 250 - 100 = 150, so the current 200 is pulled back by 50. The
  // capacity is reported before the scrolling it causes.
  c.SetCapacidadeVertical(250);
  EXPECT_EQ(c.DeslocamentoVertical(), 150);
  EXPECT_EQ(Log(), (std::vector<std::string>{"AjustarCapacidade", "DeslocadoVertical -50", "AjustarScrolls"}));
  c.SetDeslocamentoVerticalPercentual(0.25);  // 150 * 0.25 = 37.5, rounded to even
  EXPECT_EQ(c.DeslocamentoVertical(), 38);
  EXPECT_EQ(c.DeslocamentoVerticalMax(), 150);
  c.SetSmallVerticalChange(10);
  // The first two entries come from the percentage, 38 - 150 = -112, and the last one from the new
  // small change, which reports like a changed capacity.
  EXPECT_EQ(Log(), (std::vector<std::string>{"DeslocadoVertical -112", "AjustarScrolls", "AjustarCapacidade"}));
}

TEST_F(ControleBase, RepaintsAreThrottledByTheDelayAndSuspendedWithoutUpdates) {
  TControleBase c(form.get(), 0, 0, 50, 50);
  c.fOnDesenharComplemento = [&] { ++pinturas; };
  c.ReDesenhar();
  EXPECT_EQ(pinturas, 0);  // hidden: throttled paints wait
  c.Mostrar();
  EXPECT_EQ(pinturas, 1);

  // A minute is far longer than the test runs, so the paints asked for next are held back whatever
  // the machine's speed.
  c.SetDelayUpdateTela(60000);
  c.ReDesenhar();
  c.SetCorFundo(clRed);
  EXPECT_EQ(pinturas, 1);  // too soon after the last paint
  c.Refresh();
  EXPECT_EQ(pinturas, 2);  // Refresh is not throttled
  c.SetDelayUpdateTela(0);
  EXPECT_EQ(pinturas, 3);  // switching the delay off paints at once

  c.SetDelayUpdateTela(40);
  c.ReDesenhar();
  EXPECT_EQ(pinturas, 3);
  // Longer than the 40 ms delay, so the next request is allowed to paint.
  Sleep(60);
  c.ReDesenhar();
  EXPECT_EQ(pinturas, 4);  // the delay has passed

  c.SetDelayUpdateTela(0);
  // The count is taken again after the delay is switched off, because that call may itself paint
  // what was still held back.
  const int antes = pinturas;
  c.SetUpdateTela(false);
  c.ReDesenhar();
  EXPECT_EQ(pinturas, antes);
  // Switching updates on again makes up for the suspended request with one paint.
  c.SetUpdateTela(true);
  EXPECT_EQ(pinturas, antes + 1);
}

TEST_F(ControleBase, TheFontTextIsAppliedToTheCanvasFont) {
  TControleBase c(form.get(), 0, 0, 50, 50);
  int mudancas = 0;
  c.fOnFonteMudada = [&] { ++mudancas; };
  // The text holds name, size, colour and styles separated by semicolons. The colour is a decimal
  // TColor with red in the low byte, so 255 is clRed.
  c.SetFonte("Arial;12;255;fsBold fsItalic");
  // A reference to the canvas font, so the later checks see what each new text did to it.
  const TFont& fonte = c.Tela()->Font;
  EXPECT_EQ(fonte.Name(), "Arial");
  EXPECT_EQ(fonte.Size(), 12);
  EXPECT_EQ(fonte.Color(), clRed);
  EXPECT_EQ(fonte.Style(), fsBold | fsItalic);
  // The same text again changes nothing, so the event count stays at 1.
  c.SetFonte("Arial;12;255;fsBold fsItalic");
  EXPECT_EQ(mudancas, 1);
  // Rewrites the size inside the font text and leaves the other fields alone. It does not raise
  // fOnFonteMudada.
  c.SetFonteSize(14);
  EXPECT_EQ(c.Fonte(), "Arial;14;255;fsBold fsItalic");
  EXPECT_EQ(c.FonteSize(), 14);
  EXPECT_EQ(mudancas, 1);
  // The style list is accepted with square brackets as well as without.
  c.SetFonte("Arial;10;0;[fsUnderline]");
  EXPECT_EQ(fonte.Style(), fsUnderline);
  EXPECT_EQ(c.LarguraTexto("Texto"), c.Tela()->TextWidth("Texto"));

  // The fields are applied from left to right, so the name is already in the canvas font when the
  // size fails to convert. A caller that catches the error is left with the new text and a partly
  // changed font.
  EXPECT_THROW(c.SetFonte("Verdana;grande;0;"), EConvertError);
  EXPECT_EQ(c.Fonte(), "Verdana;grande;0;");  // kept, with the name applied
  EXPECT_EQ(fonte.Name(), "Verdana");
  // A text with only a name lacks the other fields and fails in the same way.
  EXPECT_THROW(c.SetFonte("Courier New"), EConvertError);
}

TEST_F(ControleBase, ALockedControlIsVeiledAndIgnoresTheMouse) {
  TControleBase c(form.get(), 10, 10, 100, 50);
  c.Mostrar();
  int pressionado = 0, desativado = 0, cliques = 0;
  c.fOnMouseDown = [&](platform::TObject*, TMouseButton, TShiftState, int, int) { ++pressionado; };
  c.fOnClick = [&] { ++cliques; };
  c.fOnDisabledMouseDown = [&] { ++desativado; };
  SimulateClick(*c.Janela(), 50, 25);
  EXPECT_EQ(pressionado, 1);
  EXPECT_EQ(cliques, 1);

  c.SetTravado(true);
  // White under black at opacity Round(0.7 * 255) = 178: 255 * 77 / 255.
  EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 50, 25), RGB(77, 77, 77));
  testsupport::SaveScreen(*c.Janela(), "controls", "base-control-locked");
  // A locked control swallows the press: neither the normal event nor the one for disabled
  // controls is raised.
  SimulateClick(*c.Janela(), 50, 25);
  EXPECT_EQ(pressionado, 1);
  EXPECT_EQ(desativado, 0);

  // Unlocked but inactive is a different state: there is no veil, and a press raises
  // fOnDisabledMouseDown in place of fOnMouseDown.
  c.SetTravado(false);
  c.SetAtivado(false);
  EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 50, 25), clWhite);
  SimulateClick(*c.Janela(), 50, 25);
  EXPECT_EQ(pressionado, 1);
  EXPECT_EQ(desativado, 1);
}

TEST_F(ControleBase, ATransparentControlShowsWhatLiesBehindIt) {
  TControleBase c(form.get(), 30, 30, 60, 40);
  c.SetTransparente(true);
  c.Mostrar();
  TBitmap tela = testsupport::Snapshot(*c.Janela());
  // Aqua comes from the form behind, not from the control, whose own background would be white.
  EXPECT_EQ(testsupport::PixelAt(tela, 30, 20), clAqua);
  EXPECT_EQ(testsupport::PixelAt(tela, 0, 0), clAqua);  // no border lines either
  EXPECT_TRUE(c.Visivel());
}

TEST_F(ControleBase, TheWheelTellsItsDirection) {
  TControleBase c(form.get(), 10, 10, 100, 50);
  c.Mostrar();
  c.fOnMouseWheelUp = [this] { log.push_back("up"); };
  c.fOnMouseWheelDown = [this] { log.push_back("down"); };
  // A negative delta means down and a positive one up; 120 is one notch of the wheel. A delta of 0
  // has no direction and raises nothing.
  SimulateMouseWheel(*c.Janela(), 20, 20, -120);
  SimulateMouseWheel(*c.Janela(), 20, 20, 120);
  SimulateMouseWheel(*c.Janela(), 20, 20, 0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"down", "up"}));
}

TEST_F(ControleBase, TheRectangleOverlapsTheParentWhenItTouches) {
  struct Caso {
    int left, top;
    bool dentro;
  };
  const int w = form->Width(), h = form->Height();
  // Each side is tried at the touching position and one pixel beyond. With a width of 100, left
  // -100 puts the right edge at 0, which still counts, and -101 leaves a gap; the height of 50
  // gives the same pair at -50 and -51.
  for (Caso caso : {Caso{-100, 0, true}, Caso{-101, 0, false}, Caso{w, 0, true}, Caso{w + 1, 0, false},
                    Caso{0, -50, true}, Caso{0, -51, false}, Caso{0, h, true}, Caso{0, h + 1, false}}) {
    TControleBase c(form.get(), caso.left, caso.top, 100, 50);
    EXPECT_EQ(c.IsInParentArea(), caso.dentro) << caso.left << " " << caso.top;
  }
}

TEST_F(ControleBase, PaintsItsContentIntoABitmap) {
  TControleBase c(form.get(), 10, 10, 60, 40);
  c.SetCorFundo(clLime);
  c.Mostrar();
  // Starts empty; painting into it must give it the control's size.
  TBitmap imagem;
  c.PintarConteudoToBitmap(imagem);
  EXPECT_EQ(imagem.Width(), 60);
  EXPECT_EQ(imagem.Height(), 40);
  EXPECT_EQ(testsupport::PixelAt(imagem, 30, 20), clLime);
  EXPECT_EQ(testsupport::PixelAt(imagem, 0, 20), clBlack);
}

TEST_F(ControleBase, AModalLoopRunsUntilAHandlerSetsTheResult) {
  TControleBase c(form.get(), 10, 10, 60, 40);
  TTimer timer(nullptr);
  timer.SetInterval(20);
  // Runs inside the modal call below, whose loop delivers the timer's messages. Setting the result
  // is what ends that loop; without it the call would not return.
  timer.OnTimer = [&](platform::TObject*) {
    EXPECT_TRUE(c.Showing());
    EXPECT_EQ(Application->ModalLevel(), 1);
    c.SetModalResult(mrOk);
  };
  EXPECT_EQ(c.MostrarModal(), mrOk);
  // Stops the timer before the checks, as a further tick would expect the control to be still
  // showing.
  timer.SetEnabled(false);
  EXPECT_FALSE(c.Visivel());
  EXPECT_EQ(Application->ModalLevel(), 0);
}

}  // namespace
