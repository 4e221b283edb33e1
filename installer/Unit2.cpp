/*
 * Builds the installer's window and runs an installation from its choices. Two embedded texts,
 * read in the constructor, set the plug-in flags, which select the layout, the panel and the
 * folder check. The folder in edPath drives the rest: its change handler, PathChanged, works out
 * PluginAllowed, and SetDetalhes combines that with the wish to see the details to decide which
 * controls show. Paint draws the panel from the same state. Instalar hands the folder and the
 * options to InstalarPrograma and closes the window only on success.
 */
#include "installer/Unit2.h"

#include "framework/unitFolders.h"
#include "installer/clAdminFunctions.h"
#include "installer/clIndirectRunExternalPrograma.h"
#include "installer/clInstallFromResource.h"
#include "installer/clInstalacao.h"
#include "platform/Alerts.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/ThisModule.h"

namespace Instalador {

using namespace platform;

namespace {

// Shared by the idle details button, the options' background and the panel in Paint, so that they
// blend into one surface.
constexpr TColor kCorPainel = 0x0021130D;

// Leaves the label hidden, at the size of its bounds and with long text wrapped; the caller shows
// it once it has its caption.
void EstilizarRotulo(TLabel* pRotulo, const char* pFonte, int pAltura, TColor pCor) {
  pRotulo->SetAlignment(taCenter);
  pRotulo->SetWordWrap(true);
  pRotulo->SetAutoSize(false);
  pRotulo->SetTransparent(true);
  pRotulo->Font.SetName(pFonte);
  pRotulo->Font.SetHeight(pAltura);
  pRotulo->Font.SetStyle(fsBold);
  pRotulo->Font.SetColor(pCor);
  pRotulo->SetVisible(false);
}

}  // namespace

TBotaoDetalhes::TBotaoDetalhes(TComponent* owner) : TButton(owner) { SetOwnerDraw(true); }

void TBotaoDetalhes::DrawItem(TCanvas& canvas, const TOwnerDrawState& state) {
  // Disabled is tested first, so it wins over selected when both are set.
  const TColor fundo = state.Disabled ? 0x00606060 : state.Selected ? 0x00402A1C : kCorPainel;
  canvas.Brush.SetStyle(bsSolid);
  canvas.Brush.SetColor(fundo);
  canvas.Pen.SetColor(state.Focus ? 0x009E4E20 : 0x00808080);
  canvas.Rectangle(0, 0, Width(), Height());
  // The chevron: three-pixel strokes, pointing down to open and up to close.
  canvas.Pen.SetColor(state.Disabled ? 0x00A0A0A0 : clWhite);
  const int cx = Width() / 2;
  const int cy = Height() / 2;
  // The copies lie one pixel apart, which gives the thickness. With a height of 33, cy is 16:
  // closed, the middle copy starts at y = 13 with its tip at 19; open, it starts at 19 with its
  // tip at 13.
  for (int i = -1; i <= 1; ++i) {
    const int y = cy + i + (Aberto ? 3 : -3);
    const int ponta = Aberto ? y - 6 : y + 6;
    canvas.MoveTo(cx - 7, y);
    canvas.LineTo(cx, ponta);
    // Ends one step past the mirror point (cx + 7, y), along the slope: one pixel further right,
    // and one up when the tip is below or one down when it is above.
    canvas.LineTo(cx + 8, y - (ponta > y ? 1 : -1));
  }
}

// The order matters: Posicionar, SetDetalhes and PathChanged use the controls and the plug-in
// flags without checking them, so all of these must be in place before the first call.
TForm2::TForm2(bool pSilencioso) : TForm(nullptr) {
  SetBorderStyle(bsNone);
  SetText("Instalador do Orvalis");
  SetPosition(poScreenCenter);
  DoubleBuffered = true;
  Font.SetName("Tahoma");
  Font.SetHeight(11);
  SetClientWidth(800);
  SetClientHeight(450);

  ckLinkDesktop = CriarOpcao("Criar atalho na área de trabalho");
  ckLinkStartMenu = CriarOpcao("Criar atalho no menu inicial");
  ckCloseAndRun = CriarOpcao("Executar o programa após instalação");
  ckAllUsers = CriarOpcao("Instalar para todos os usuários (Administrador)");

  bmpFundo = std::make_unique<TBitmap>();
  bmpFundo->LoadFromResourceName(HInstance(), "FUNDO");
  bmpLogo = std::make_unique<TBitmap>();
  bmpLogo->LoadFromResourceName(HInstance(), "LOGO");
  // Only the exact text "Sim" turns a flag on; any other text leaves it off. Both are read before
  // Posicionar, which chooses the layout by them.
  IsPluginParcial = CarregarTexto(100) == "Sim";
  IsPluginFull = CarregarTexto(101) == "Sim";

  spButton = new TBotaoDetalhes(this);
  spButton->SetParent(this);
  spButton->SetBounds(522, 395, 34, 33);
  spButton->SetAnchors(akRight | akBottom);
  spButton->OnClick = [this](TObject*) { SetDetalhes(!ExibirSetupDetalhado); };
  Button1 = new TButton(this);
  Button1->SetParent(this);
  Button1->SetBounds(562, 395, 106, 33);
  Button1->SetCaption("Install");
  Button1->SetDefault(true);
  Button1->OnClick = [this](TObject*) { Instalar(); };
  Button2 = new TButton(this);
  Button2->SetParent(this);
  Button2->SetBounds(674, 395, 106, 33);
  Button2->SetCaption("Cancelar");
  Button2->SetCancel(true);
  Button2->OnClick = [this](TObject*) {
    Hide();
    Close();
  };

  edPath = new TEdit(this);
  edPath->SetParent(this);
  edPath->SetBounds(151, 122, 270, 19);
  edPath->SetReadOnly(true);
  edPath->SetVisible(false);
  edPath->SetText("c:\\teste\\");
  // Attached after the first text is set, so that text cannot reach PathChanged while
  // lblTextoPlugin is still null.
  edPath->OnChange = [this](TObject*) { PathChanged(); };
  btExplorer = new TButton(this);
  btExplorer->SetParent(this);
  btExplorer->SetBounds(421, 121, 20, 21);
  btExplorer->SetCaption("...");
  btExplorer->SetVisible(false);
  btExplorer->OnClick = [this](TObject*) {
    TFolderDialog dialogo(this);
    dialogo.InitialDir = edPath->Text();
    if (dialogo.Execute(Handle())) edPath->SetText(IncludeTrailingSlash(dialogo.FileName));
  };

  lblTextoPlugin = new TLabel(this);
  lblTextoPlugin->SetParent(this);
  lblTextoPlugin->SetBounds(151, 162, 290, 110);
  EstilizarRotulo(lblTextoPlugin, "Tahoma", 16, clWhite);
  lblOrvalisVersion = new TLabel(this);
  lblOrvalisVersion->SetParent(this);
  lblOrvalisVersion->SetBounds(485, 59, 200, 30);
  EstilizarRotulo(lblOrvalisVersion, "Verdana", 12, clWhite);
  lblAddinVersion = new TLabel(this);
  lblAddinVersion->SetParent(this);
  lblAddinVersion->SetBounds(120, 300, 200, 30);
  EstilizarRotulo(lblAddinVersion, "Verdana", 8, clBlack);

  // Runs before AutoSize is turned on below, so the version labels are moved with the sizes given
  // above.
  Posicionar();
  lblOrvalisVersion->SetCaption("2026.2.3.1");
  lblOrvalisVersion->SetAutoSize(true);
  lblOrvalisVersion->SetVisible(true);
  lblOrvalisVersion->BringToFront();
  if (IsPluginParcial || IsPluginFull) {
    lblAddinVersion->Font.SetColor(0x004A2B0A);
    lblAddinVersion->SetCaption("");
    lblAddinVersion->SetAutoSize(true);
    lblAddinVersion->SetVisible(true);
    lblAddinVersion->BringToFront();
  }

  Button1->SetVisible(!pSilencioso);
  Button2->SetVisible(!pSilencioso);
  spButton->SetVisible(!pSilencioso);

  // The member hides the function of the same name inside the class, hence the namespace in the
  // call.
  this->SpecificFolder = Instalador::SpecificFolder();
  SetDetalhes(false);
  const bool administrador = IsAdministrador();
  // Without administrator rights the option is both cleared and disabled, so the folder proposed
  // below is the one for a single user.
  ckAllUsers->SetEnabled(administrador);
  ckAllUsers->SetChecked(administrador);
  // Attached after the box has its first state; the call that follows fills in the folder once,
  // with all controls ready.
  ckAllUsers->OnClick = [this](TObject*) { AtualizarPasta(); };
  AtualizarPasta();
}

// The control pointers are not deleted here: each control was created with this form as its owner.
// The bitmaps go with their unique_ptr.
TForm2::~TForm2() = default;

// The option starts ticked, hidden and at (0, 0): Posicionar places it, SetDetalhes shows it, and
// the constructor sets ckAllUsers again by the user's rights.
TMegaTCheckBox* TForm2::CriarOpcao(const std::string& pCaption) {
  auto* opcao = new TMegaTCheckBox(this);
  opcao->SetParent(this);
  opcao->SetBounds(0, 0, 360, 18);
  opcao->SetCaption(pCaption);
  opcao->SetChecked(true);
  opcao->SetVisible(false);
  opcao->SetFontSize(11);
  opcao->SetBoxSizeWidthDefault(false);
  opcao->SetBoxSizeHeightDefault(false);
  opcao->SetBoxSizeWidth(18);
  opcao->SetBoxSizeHeight(18);
  // The installer's colours; the cells it leaves alone keep the check box's own.
  TMegaTCheckBox::TCoresEstado box = opcao->CorBox();
  // The right side is built before the assignment, so box.Inativo still reads the control's own
  // colour.
  box = {0x00808080, box.Inativo, 0x00808080, 0x009E4E20, 0x009E4E20};
  opcao->SetCorBox(box);
  opcao->SetCorCheck(box);
  TMegaTCheckBox::TCoresEstado square = opcao->CorSquare();
  square = {0x00FFFFFF, 0x00ABABAB, 0x00FFFFFF, square.Iluminado, 0x00FFFFFF};
  opcao->SetCorSquare(square);
  opcao->SetCorTexto({0x00C0C0C0, 0x00808080, 0x00C0C0C0, 0x00FFFFFF, 0x00FFFFFF});
  opcao->SetCorFundo({kCorPainel, kCorPainel, kCorPainel, kCorPainel, kCorPainel});
  return opcao;
}

// With a plug-in everything moves into the narrower panel on the right, which starts at x = 330 in
// Paint; these positions and that panel must be changed together. Sizes are taken from the
// controls, except the path's width, which ends where the browse button begins: 355 + 375 = 730,
// or 80 + 637 = 717.
void TForm2::Posicionar() {
  const bool complemento = IsPluginParcial || IsPluginFull;
  const int esquerda = complemento ? 355 : 80;
  int n = 1;
  // n starts at 1, so the rows fall at y = 212, 244, 276 and 308, below the path.
  for (TMegaTCheckBox* opcao : {ckLinkDesktop, ckLinkStartMenu, ckCloseAndRun, ckAllUsers})
    opcao->SetBounds(esquerda, 180 + 32 * n++, 360, 18);
  if (complemento) {
    edPath->SetBounds(355, 163, 375, edPath->Height());
    btExplorer->SetBounds(730, 162, btExplorer->Width(), edPath->Height() + 2);
    lblTextoPlugin->SetBounds(400, 222, lblTextoPlugin->Width(), lblTextoPlugin->Height());
    lblAddinVersion->SetBounds(50, 400, lblAddinVersion->Width(), lblAddinVersion->Height());
  } else {
    edPath->SetBounds(80, 163, 637, edPath->Height());
    btExplorer->SetBounds(717, 162, btExplorer->Width(), edPath->Height() + 2);
    lblOrvalisVersion->SetBounds(375, 50, lblOrvalisVersion->Width(),
                                 lblOrvalisVersion->Height());
  }
}

// Overwrites a folder picked with the browse button, since each click on ckAllUsers comes here.
void TForm2::AtualizarPasta() {
  edPath->SetText(PastaInstalacaoPadrao(ckAllUsers->Checked()));
}

// Only a partial plug-in depends on the folder: it needs the program already there. In the other
// cases PluginAllowed stays true and nothing else changes.
void TForm2::PathChanged() {
  PluginAllowed = true;
  if (!IsPluginParcial) return;
  PluginAllowed = FileExists(IncludeTrailingSlash(edPath->Text()) + NomePrograma());
  Button1->SetEnabled(PluginAllowed);
  spButton->SetEnabled(PluginAllowed);
  lblTextoPlugin->SetCaption(
      PluginAllowed ? ""
                    : "Orvalis não encontrado na pasta selecionada. Esse é um plugin que requer "
                      "que o programa Orvalis esteja instalado.");
  lblTextoPlugin->SetVisible(!PluginAllowed);
  // Must follow the update of PluginAllowed, which SetDetalhes reads. A refused folder forces the
  // details open, so that the path and the browse button are at hand to correct it; they stay open
  // once a good folder is chosen.
  SetDetalhes(ExibirSetupDetalhado || !PluginAllowed);
}

// The path and its button follow pExibir alone, while the options also need PluginAllowed: in a
// refused folder their place is taken by the message. The final Invalidate is needed because Paint
// draws the panel only while the details are shown.
void TForm2::SetDetalhes(bool pExibir) {
  ExibirSetupDetalhado = pExibir;
  spButton->Aberto = pExibir;
  spButton->Invalidate();
  for (TMegaTCheckBox* opcao : {ckLinkDesktop, ckLinkStartMenu, ckCloseAndRun, ckAllUsers})
    opcao->SetVisible(pExibir && PluginAllowed);
  edPath->SetVisible(pExibir);
  btExplorer->SetVisible(pExibir);
  Invalidate();
}

// Going busy closes the details, and coming back does not reopen them.
void TForm2::SetOcupado(bool pOcupado) {
  if (pOcupado) SetDetalhes(false);
  Screen->SetCursor(pOcupado ? crHourGlass : crDefault);
  Button1->SetEnabled(!pOcupado);
  Button2->SetEnabled(!pOcupado);
  spButton->SetEnabled(!pOcupado);
}

bool TForm2::Instalar() {
  const std::string pasta = edPath->Text();
  // Tested before the window goes busy, so a refusal leaves it as it was.
  if (IsPastaOneDrive(pasta, true)) return false;
  SetOcupado(true);
  TOpcoesInstalacao opcoes;
  opcoes.AtalhoAreaTrabalho = ckLinkDesktop->Checked();
  opcoes.AtalhoMenu = ckLinkStartMenu->Checked();
  opcoes.TodosUsuarios = ckAllUsers->Checked();
  opcoes.PluginParcial = IsPluginParcial;
  const bool ok = InstalarPrograma(pasta, opcoes);
  // Comes before the result is tested, so the buttons work again after a failure too.
  SetOcupado(false);
  // A failure was shown; the window stays, so another folder can be tried or the installer
  // cancelled.
  if (!ok) return false;
  AlertRequest pedido;
  pedido.text = kMsgInstalacaoConcluida;
  ShowAlert(pedido);
  if (ckCloseAndRun->Checked()) ExecutarPrograma(IncludeTrailingSlash(pasta) + NomePrograma());
  Close();
  return true;
}

// Draws from back to front: background, logo, then the panel when the details are open. The
// coordinates assume the fixed client size of 800 x 450 set in the constructor.
void TForm2::Paint() {
  TCanvas* tela = Canvas();
  tela->StretchDraw(Rect(0, 0, 800, 450), *bmpFundo);
  tela->StretchDraw(Rect(20, 10, 110, 100), *bmpLogo);
  if (ExibirSetupDetalhado) {
    tela->Pen.SetColor(kCorPainel);
    tela->Brush.SetColor(kCorPainel);
    tela->Brush.SetStyle(bsSolid);
    if (IsPluginParcial || IsPluginFull)
      tela->RoundRect(330, 130, 774, 365, 20, 20);
    else
      tela->RoundRect(55, 130, 760, 365, 20, 20);
  }
}

}  // namespace Instalador
