// The installer's window off screen: its layout in both administrator modes, the details
// button, the painting, and a failed installation that claims no success.
#include <gtest/gtest.h>

#include <string>

#include "installer/Unit2.h"
#include "installer/clInstalacao.h"
#include "platform/Alerts.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "tests/installer/CasaTemporaria.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"

namespace {

using Instalador::TForm2;
using platform::TControl;
using platform::TRect;

// Used both for painted pixels and for the colour an option reports, so the two kinds of check are
// held to the same value.
constexpr platform::TColor kPainel = 0x0021130D;

TRect Limites(const TControl& c) { return c.BoundsRect(); }

// Adds nothing to GuiTest. It gives these tests a suite name and takes its setup from the base.
class JanelaTest : public testsupport::GuiTest {};

TEST_F(JanelaTest, LaysOutTheCompleteProgramForAUser) {
  // Declared before the window because the window's default folder comes from it: edPath is later
  // compared with casa.PastaUsuario(). The false argument makes the user no administrator, which
  // is why ckAllUsers is expected disabled and unticked below.
  testinstalador::CasaTemporaria casa(false);
  TForm2 janela;
  testsupport::ShowForm(janela);

  EXPECT_EQ(janela.ClientWidth(), 800);
  EXPECT_EQ(janela.ClientHeight(), 450);
  EXPECT_EQ(janela.Caption(), "Instalador do Orvalis");
  EXPECT_EQ(Limites(*janela.spButton), platform::Bounds(522, 395, 34, 33));
  EXPECT_EQ(Limites(*janela.Button1), platform::Bounds(562, 395, 106, 33));
  EXPECT_EQ(Limites(*janela.Button2), platform::Bounds(674, 395, 106, 33));
  EXPECT_EQ(janela.Button1->Caption(), "Install");
  EXPECT_EQ(janela.Button2->Caption(), "Cancelar");
  EXPECT_TRUE(janela.Button1->Visible());

  // The order is the order on screen from top to bottom, because the loop derives each expected
  // position from the index.
  const TControl* opcoes[] = {janela.ckLinkDesktop, janela.ckLinkStartMenu,
                              janela.ckCloseAndRun, janela.ckAllUsers};
  for (int n = 0; n < 4; ++n) {
    // Rows are 32 pixels apart: 212, 244, 276 and 308, so ckAllUsers, at n = 3, ends at 326.
    EXPECT_EQ(Limites(*opcoes[n]), platform::Bounds(80, 212 + 32 * n, 360, 18));
    EXPECT_FALSE(opcoes[n]->Visible());
  }
  EXPECT_EQ(janela.ckLinkDesktop->Caption(), "Criar atalho na área de trabalho");
  EXPECT_EQ(janela.ckAllUsers->Caption(), "Instalar para todos os usuários (Administrador)");
  EXPECT_TRUE(janela.ckLinkDesktop->Checked());
  EXPECT_TRUE(janela.ckCloseAndRun->Checked());
  EXPECT_FALSE(janela.ckAllUsers->Enabled());
  EXPECT_FALSE(janela.ckAllUsers->Checked());
  EXPECT_EQ(janela.edPath->Text(), casa.PastaUsuario());
  EXPECT_EQ(janela.SpecificFolder, "/Orvalis/v2023r1/");
  EXPECT_EQ(Limites(*janela.edPath).Left, 80);
  EXPECT_EQ(Limites(*janela.edPath).Top, 163);
  EXPECT_EQ(janela.edPath->Width(), 637);
  // The button starts where the edit ends, 80 + 637 = 717. It begins one pixel higher, at 162
  // against 163, and is two taller, so it stands out by one pixel above and below whatever height
  // the edit has.
  EXPECT_EQ(Limites(*janela.btExplorer),
            platform::Bounds(717, 162, 20, janela.edPath->Height() + 2));
  EXPECT_FALSE(janela.edPath->Visible());
  EXPECT_TRUE(janela.lblOrvalisVersion->Visible());
  EXPECT_EQ(janela.lblOrvalisVersion->Caption(), "2026.2.3.1");
  EXPECT_EQ(janela.lblOrvalisVersion->Left(), 375);
  EXPECT_EQ(janela.lblOrvalisVersion->Top(), 50);

  // Painting: the logo (its corner is the panel's night blue) over the background, and no
  // panel while the details are hidden.
  platform::TBitmap tela = testsupport::Snapshot(janela);
  EXPECT_EQ(testsupport::PixelAt(tela, 21, 11), kPainel);
  EXPECT_NE(testsupport::PixelAt(tela, 10, 5), kPainel);
  // This point tells whether the panel is painted and is read again after each click on the
  // details button. It lies right of the options, which end at x = 440, and above the buttons at y
  // = 395, so no control covers it.
  EXPECT_NE(testsupport::PixelAt(tela, 500, 340), kPainel);
  testsupport::SaveScreen(janela, "Instalador", "start");

  // The details button shows the panel, the options and the folder; again hides them.
  platform::SimulateClick(*janela.spButton, 17, 16);
  // Lets the events raised by the click be handled before the state and the painting are read.
  testsupport::ProcessEventsFor(50);
  EXPECT_TRUE(janela.ExibirSetupDetalhado);
  for (const TControl* opcao : opcoes) EXPECT_TRUE(opcao->Visible());
  EXPECT_TRUE(janela.edPath->Visible());
  EXPECT_TRUE(janela.btExplorer->Visible());
  tela = testsupport::Snapshot(janela);
  EXPECT_EQ(testsupport::PixelAt(tela, 500, 340), kPainel);
  EXPECT_EQ(testsupport::PixelAt(tela, 60, 360), kPainel);
  EXPECT_NE(testsupport::PixelAt(tela, 55, 130), kPainel) << "rounded corner";
  EXPECT_NE(testsupport::PixelAt(tela, 760, 200), kPainel) << "right edge excluded";
  testsupport::SaveScreen(janela, "Instalador", "details");
  platform::SimulateClick(*janela.spButton, 17, 16);
  testsupport::ProcessEventsFor(50);
  EXPECT_FALSE(janela.ExibirSetupDetalhado);
  EXPECT_FALSE(janela.edPath->Visible());
  // Takes a new snapshot, because tela still holds the picture with the panel open.
  EXPECT_NE(testsupport::PixelAt(testsupport::Snapshot(janela), 500, 340), kPainel);
}

TEST_F(JanelaTest, AnAdministratorInstallsForAllUsersUnlessHeUnticksIt) {
  // With true the user is an administrator: the box is enabled and starts ticked, and the proposed
  // folder is the one for all users.
  testinstalador::CasaTemporaria casa(true);
  TForm2 janela;
  testsupport::ShowForm(janela);
  EXPECT_TRUE(janela.ckAllUsers->Enabled());
  EXPECT_TRUE(janela.ckAllUsers->Checked());
  EXPECT_EQ(janela.edPath->Text(), casa.PastaTodos());
  // The options start hidden, so the details are opened before one of them is clicked.
  janela.SetDetalhes(true);
  // (9, 9) is the middle of the 18 by 18 box. Each click must also replace the folder in edPath:
  // unticking gives the user's own, ticking again brings back the shared one.
  platform::SimulateClick(*janela.ckAllUsers, 9, 9);
  EXPECT_FALSE(janela.ckAllUsers->Checked());
  EXPECT_EQ(janela.edPath->Text(), casa.PastaUsuario());
  platform::SimulateClick(*janela.ckAllUsers, 9, 9);
  EXPECT_EQ(janela.edPath->Text(), casa.PastaTodos());
}

TEST_F(JanelaTest, OptionsWearTheInstallersColours) {
  testinstalador::CasaTemporaria casa(false);
  TForm2 janela;
  testsupport::ShowForm(janela);
  janela.SetDetalhes(true);
  // ckLinkDesktop is enabled and ticked by default, so it shows the active colours without any
  // click.
  const TMegaTCheckBox& ativa = *janela.ckLinkDesktop;
  EXPECT_EQ(ativa.CorFundoAtual(), kPainel);
  EXPECT_EQ(ativa.CorTextoAtual(), 0x00C0C0C0);
  EXPECT_EQ(ativa.CorBoxAtual(), 0x00808080);
  EXPECT_EQ(ativa.CorCheckAtual(), 0x00808080);
  EXPECT_EQ(ativa.CorSquareAtual(), 0x00FFFFFF);
  EXPECT_EQ(ativa.FontSize(), 11);
  EXPECT_EQ(ativa.BoxSizeWidth(), 18);
  EXPECT_EQ(ativa.BoxSizeHeight(), 18);
  // ckAllUsers is disabled for a user: every group in its inactive colour.
  const TMegaTCheckBox& inativa = *janela.ckAllUsers;
  EXPECT_EQ(inativa.CorFundoAtual(), kPainel);
  EXPECT_EQ(inativa.CorTextoAtual(), 0x00808080);
  EXPECT_EQ(inativa.CorSquareAtual(), 0x00ABABAB);
  // Only one step per channel away from the active 0x00808080, so an exact comparison is needed to
  // tell the two states apart.
  EXPECT_EQ(inativa.CorBoxAtual(), 0x007F7F7F);
  // On screen: the option's background and the white inside of a ticked box.
  platform::TBitmap tela = testsupport::Snapshot(janela);
  // x = 439 is the last column of an option that starts at 80 and is 360 wide, and y = 221 is its
  // middle row. The background must therefore be filled up to the right edge, beyond the caption.
  EXPECT_EQ(testsupport::PixelAt(tela, 80 + 359, 212 + 9), kPainel);
  EXPECT_EQ(testsupport::PixelAt(tela, 80 + 3, 212 + 3), platform::TColor(0x00FFFFFF));
}

TEST_F(JanelaTest, TheFolderButtonTakesAChosenFolderAndCancelCloses) {
  testinstalador::CasaTemporaria casa(false);
  TForm2 janela;
  testsupport::ShowForm(janela);
  janela.SetDetalhes(true);
  // The answer is queued before the click, since the dialog asks for it while the click is being
  // handled. The folder is given without a final slash, and the window is expected to add one.
  testsupport::Dialogs().ExpectFile(casa.Raiz() + "escolhida");
  platform::SimulateClick(*janela.btExplorer, 5, 5);
  // An ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(testsupport::Dialogs().FileRequests().size(), 1u);
  EXPECT_EQ(testsupport::Dialogs().FileRequests()[0].kind, platform::FileDialogKind::Folder);
  EXPECT_EQ(janela.edPath->Text(), casa.Raiz() + "escolhida/");
  platform::SimulateClick(*janela.Button2, 10, 10);
  testsupport::ProcessEventsFor(20);
  EXPECT_FALSE(janela.Visible());
}

TEST_F(JanelaTest, StartedWithAFolderShowsNoButtons) {
  testinstalador::CasaTemporaria casa;
  // There is no ShowForm here: the buttons are checked straight after construction with the
  // argument true.
  TForm2 janela(true);
  EXPECT_FALSE(janela.Button1->Visible());
  EXPECT_FALSE(janela.Button2->Visible());
  EXPECT_FALSE(janela.spButton->Visible());
}

TEST_F(JanelaTest, InstallsThroughTheWindowAndSaysSo) {
  testinstalador::CasaTemporaria casa;
  TForm2 janela;
  testsupport::ShowForm(janela);
  janela.SetDetalhes(true);
  platform::SimulateClick(*janela.ckCloseAndRun, 9, 9);  // this small archive's program stays
  // The box is ticked by default, so the click above should clear it. If it did not, the test
  // stops here instead of installing with the option to run the program still on.
  ASSERT_FALSE(janela.ckCloseAndRun->Checked());
  // Queued before the click on Button1, because the final message appears while that click is
  // handled.
  testsupport::Alerts().Expect(platform::mrOk);
  platform::SimulateClick(*janela.Button1, 10, 10);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, Instalador::kMsgInstalacaoConcluida);
  const std::string F = casa.PastaUsuario();
  EXPECT_TRUE(platform::FileExists(F + "orvalis"));
  EXPECT_TRUE(platform::FileExists(F + "lib/leia.txt"));
  // The archive must not be left behind among the files unpacked from it.
  EXPECT_FALSE(platform::PathExists(F + "Programa.zip"));
  EXPECT_TRUE(platform::FileExists(casa.Dados() + "applications/orvalis.desktop"));
  EXPECT_TRUE(platform::FileExists(casa.AreaTrabalho() + "orvalis.desktop"));
  testsupport::ProcessEventsFor(20);
  EXPECT_FALSE(janela.Visible()) << "the installer ends after a success";
}

TEST_F(JanelaTest, AFailedInstallationIsReportedAndNothingFollows) {
  testinstalador::CasaTemporaria casa;
  // A folder in the home folder with one document of the user's, which the installer must refuse
  // as a target.
  const std::string alheia = casa.Casa() + "Documentos/";
  platform::ForceDirectories(alheia);
  platform::WriteFileAtomic(alheia + "tese.doc", "meu trabalho");
  TForm2 janela;
  testsupport::ShowForm(janela);
  janela.edPath->SetText(alheia);
  testsupport::Alerts().Expect(platform::mrOk);
  // Called directly rather than through Button1, so that the returned false can be checked as well
  // as the message.
  EXPECT_FALSE(janela.Instalar());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, Instalador::kMsgPastaRecusada + alheia);
  // Still one entry: the refusal comes before anything is written into the folder.
  EXPECT_EQ(platform::ListFolder(alheia).size(), 1u);
  EXPECT_TRUE(janela.Visible()) << "the window stays, so another folder can be tried";
  EXPECT_TRUE(janela.Button1->Enabled());
  EXPECT_TRUE(janela.spButton->Enabled());
}

}  // namespace
