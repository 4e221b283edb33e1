// The colour memo on a form off screen: its painting by marks, the keys it refuses, the block
// events its keys raise, locking and scrolling.
#include "splash/controls/clMegaTMemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/MemoWindow.h"
#include "tests/diagram/blockeditor/EditorTestSupport.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;
using editortest::Matiz;

namespace {

// A hint window class of the client's that keeps the texts it was given.
class JanelaDica : public THintWindow {
 public:
  using THintWindow::THintWindow;
  void ActivateHint(const TRect& r, const std::string& texto) override {
    mostradas.push_back(texto);
    THintWindow::ActivateHint(r, texto);
  }
  // Static because the tests hold no pointer to the hint windows NovaJanelaDica makes. The list
  // outlives each window, so a test clears it before counting.
  static inline std::vector<std::string> mostradas;
};
THintWindow* NovaJanelaDica(TComponent* dono) { return new JanelaDica(dono); }

class MegaTMemo : public FormularioTeste {
 protected:
  // The form comes from the base class and has to exist before the memo is placed on it.
  void SetUp() override {
    FormularioTeste::SetUp();
    memo = std::make_unique<TMegaTMemo>(nullptr, form.get(), 10, 10, 380, 280);
    memo->ConfiguraSetupCores(true);
  }
  void TearDown() override {
    memo.reset();
    FormularioTeste::TearDown();
  }
  void Texto(const std::string& t) {
    memo->SetText(t);
    Application->ProcessMessages();
  }
  // The picture of line k, from column c0 to column c1 (exclusive; -1 to the end).
  TRect Trecho(int k, int c0 = 0, int c1 = -1) const {
    const int w = memo->LarguraColuna, h = memo->AlturaLinha;
    return Rect(c0 * w, k * h, c1 < 0 ? memo->Width() : c1 * w, (k + 1) * h);
  }
  int Pixels(int k, Matiz matiz, int c0 = 0, int c1 = -1) {
    return editortest::PixelsComMatiz(testsupport::Snapshot(*memo), Trecho(k, c0, c1), matiz);
  }

  std::unique_ptr<TMegaTMemo> memo;
};

TEST_F(MegaTMemo, LineMarksColourWholeLinesAndWinOverWordMarks) {
  // Colours are written as 0xBBGGRR: 0x008000 is green, 0x800000 blue and 0x0000FF red, as the
  // hues below expect.
  memo->AddMarcaLinha("Comentario", "//", 0x008000, TMegaTMemo::tmInicio);
  memo->AddMarcaLinha("Bloco", "[", "]", 0x800000, TMegaTMemo::tmExtremos);
  memo->AddMarcaPalavra("erro", "Erro", 0x0000FF, TMegaTMemo::emEspecifico);
  Texto("// Erro aqui\n[Bloco]\nsem marca\nErro");
  EXPECT_GT(Pixels(0, Matiz::Verde), 0);
  EXPECT_EQ(Pixels(0, Matiz::Vermelho), 0);
  EXPECT_GT(Pixels(1, Matiz::Azul), 0);
  EXPECT_EQ(Pixels(2, Matiz::Verde) + Pixels(2, Matiz::Azul) + Pixels(2, Matiz::Vermelho), 0);
  EXPECT_GT(Pixels(3, Matiz::Vermelho), 0);

  // A line is drawn bold by its mark: it takes more ink than the same text without the mark.
  auto tinta = [&](int k) {
    TBitmap imagem = testsupport::Snapshot(*memo);
    return editortest::PixelsComMatiz(imagem, Trecho(k), Matiz::Verde);
  };
  Texto("// abc\n");
  const int negrito = tinta(0);
  memo->AddMarcaPalavra("abc", "// abc", 0x008000, TMegaTMemo::emEspecifico);
  // The x in front keeps the line mark from matching at the start, so the word mark paints the
  // same six characters in the same green. Only the weight of the letters then differs between the
  // two counts.
  Texto("x// abc\n");
  // The margin of a tenth keeps small differences from passing as bold: against 100 plain pixels,
  // bold needs at least 111.
  EXPECT_GT(negrito, tinta(0) * 11 / 10);
}

TEST_F(MegaTMemo, WordMarksMatchWithOrWithoutLetterCaseAlsoInsideLongerWords) {
  struct Caso {
    TMegaTMemo::TEstiloMarca estilo;
    const char* linha;
    bool colorida;
  };
  const Caso casos[] = {
      {TMegaTMemo::emGeral, "ok ERRO ok", true},      {TMegaTMemo::emGeral, "semerros", true},
      {TMegaTMemo::emEspecifico, "ok ERRO ok", false}, {TMegaTMemo::emEspecifico, "ok erro ok", true},
      {TMegaTMemo::emEspecifico, "semerros", true},
  };
  for (const Caso& c : casos) {
    // Marks add up within a memo, so each case gets a fresh one that holds its own mark alone.
    memo = std::make_unique<TMegaTMemo>(nullptr, form.get(), 10, 10, 380, 280);
    memo->ConfiguraSetupCores(true);
    memo->AddMarcaPalavra("erro", "erro", 0x0000FF, c.estilo);
    Texto(c.linha);
    EXPECT_EQ(Pixels(0, Matiz::Vermelho) > 0, c.colorida) << c.linha;
  }
}

// A section from "{" to "}" takes the mark's colour, braces included; left open, it goes on into
// the next line.
TEST_F(MegaTMemo, LimitsMarksColourTheirSectionAndAnOpenSectionGoesOn) {
  memo->AddMarcaLimites("Chaves", "{", "}", 0xFF0000);
  Texto("a{b}c\na{b\nc");
  EXPECT_EQ(Pixels(0, Matiz::Azul, 0, 1), 0);
  EXPECT_GT(Pixels(0, Matiz::Azul, 1, 2), 0);
  EXPECT_GT(Pixels(0, Matiz::Azul, 2, 3), 0);
  EXPECT_GT(Pixels(0, Matiz::Azul, 3, 4), 0);
  EXPECT_EQ(Pixels(0, Matiz::Azul, 4, 5), 0);
  EXPECT_GT(Pixels(2, Matiz::Azul, 0, 1), 0);
}

TEST_F(MegaTMemo, WithoutColoursTheMemoPaintsLikeAPlainEditControl) {
  memo->AddMarcaPalavra("erro", "Erro", 0x0000FF, TMegaTMemo::emEspecifico);
  memo->ConfiguraSetupCores(false);
  Texto("Erro");
  EXPECT_EQ(Pixels(0, Matiz::Vermelho), 0);
  memo->ConfiguraSetupCores(true);
  EXPECT_GT(Pixels(0, Matiz::Vermelho), 0);
}

TEST_F(MegaTMemo, PastingChangesNothingAndCopyingWorks) {
  Texto("abc");
  memo->SetFocus();
  memo->SetSelStart(0);
  memo->SetSelLength(3);
  SimulateKeyPress('C', ssCtrl);
  EXPECT_EQ(Clipboard()->AsText(), "abc");
  // With the selection dropped, the unchanged text is owed to the refused paste and not to the
  // rule about selections. The clipboard still holds "abc", so a paste would show as extra text.
  memo->SetSelLength(0);
  SimulateKeyPress('V', ssCtrl);
  SimulateKeyPress(VK_INSERT, ssShift);
  EXPECT_EQ(memo->Lines()->ToVector(), std::vector<std::string>{"abc"});
}

// With text selected, typing is dropped and no block event is raised. The block marks here are
// digits, keys that the test's keyboard types with their characters.
TEST_F(MegaTMemo, KeysReportBlockEditsButNotOverASelection) {
  memo->ConfiguraMarcaBlocos(true, "1", "9");
  std::vector<std::string> eventos;
  memo->fOnTextoModificado = [&] { eventos.push_back("modificado"); };
  memo->fOnEnterPressionado = [&](const std::string& l, int n, int c) {
    eventos.push_back("enter " + l + " " + std::to_string(n) + " " + std::to_string(c));
  };
  memo->fOnProcessaMudancaTexto = [&](int e, int l, int c) {
    eventos.push_back("mudanca " + std::to_string(e) + " " + std::to_string(l) + " " + std::to_string(c));
  };
  Texto("1A\nx");
  memo->SetFocus();
  memo->SetCaretPos(Point(2, 0));
  SimulateKeyPress(VK_RIGHT);
  EXPECT_TRUE(eventos.empty());
  memo->SetCaretPos(Point(2, 0));
  SimulateText("9");
  EXPECT_EQ(eventos, (std::vector<std::string>{"modificado", "mudanca 0 0 3"}));
  eventos.clear();
  SimulateKeyPress(VK_RETURN);
  EXPECT_EQ(eventos, (std::vector<std::string>{"modificado", "enter 1A9 0 3", "mudanca 0 1 0"}));
  eventos.clear();

  // The selected "1A" stays as it is, yet fOnTextoModificado still fires, so that event alone does
  // not prove that the text changed.
  memo->SetSelStart(0);
  memo->SetSelLength(2);
  SimulateText("9");
  EXPECT_EQ(memo->Lines()->ToVector(), (std::vector<std::string>{"1A9", "", "x"}));
  EXPECT_EQ(eventos, std::vector<std::string>{"modificado"});
}

TEST_F(MegaTMemo, LockingRemovesTheScrollBarsAndShadesUnlockingGivesThemBack) {
  Texto("a");
  const TColor fundo = testsupport::PixelAt(testsupport::Snapshot(*memo), 200, 200);
  EXPECT_EQ(fundo, TColor(0x00FFFFFF));
  memo->SetTravado(true);
  EXPECT_EQ(memo->ScrollBars(), ssNone);
  EXPECT_FALSE(memo->Enabled());
  // White under black at opacity 178: (255 * 77 + 0 * 178) / 255 = 77.
  EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*memo), 200, 200), RGB(77, 77, 77));
  memo->SetTravado(false);
  EXPECT_EQ(memo->ScrollBars(), ssBoth);
  EXPECT_TRUE(memo->Enabled());
}

TEST_F(MegaTMemo, ScrollingMovesTheViewFromWhereItStands) {
  std::string t;
  for (int i = 0; i < 100; ++i) t += "linha " + std::to_string(i) + "\n";
  Texto(t);
  int avisos = 0;
  memo->fOnScrollTexto = [&] { ++avisos; };
  // The arguments are steps from the present view, not a target: 0 + 3 = 3, then 3 + 3 = 6.
  memo->PosicionaScroll(3, 0);
  EXPECT_EQ(memo->GetPrimeiraLinhaVisivel(), 3);
  memo->PosicionaScroll(3, 0);
  EXPECT_EQ(memo->GetPrimeiraLinhaVisivel(), 6);
  EXPECT_EQ(avisos, 2);
  memo->PosicionaCursor(90, 2);
  EXPECT_EQ(memo->GetLinhaCursor(), 90);
  EXPECT_EQ(memo->GetColunaCursor(), 2);
  EXPECT_LE(memo->GetPrimeiraLinhaVisivel(), 90);
  EXPECT_GE(memo->GetUltimaLinhaVisivel(), 90);
}

// The hint of the line under the mouse goes unchanged to a window of the client's class.
TEST_F(MegaTMemo, HintsShowInAWindowOfTheClientsClass) {
  Texto("a\nb\nc");
  memo->fOnGeraHint = [](int n) { return "entrada " + std::to_string(n); };
  memo->AddAjudaEspecial(true, NovaJanelaDica);
  JanelaDica::mostradas.clear();
  SimulateMouseMove(*memo, 10, memo->AlturaLinha * 2 + 2);
  testsupport::ProcessEventsFor(800);
  EXPECT_EQ(JanelaDica::mostradas, std::vector<std::string>{"entrada 2"});
  memo->AddAjudaEspecial(false, NovaJanelaDica);
  SimulateMouseMove(*memo, 10, 2);
  testsupport::ProcessEventsFor(800);
  EXPECT_EQ(JanelaDica::mostradas.size(), 1u);
}

}  // namespace
