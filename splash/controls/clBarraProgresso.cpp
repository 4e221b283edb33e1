// TBarraProgresso: construction, the tool bar, the property setters, drawing, hint, stop and
// resume.
#include "splash/controls/clBarraProgresso.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "framework/controls/clBar.h"
#include "platform/Alerts.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"

using namespace platform;

namespace {
constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr int kBarraStopResume = 20;  // the stop and resume tools in the system's tool bars
constexpr const char* kStop = "optStopProcess";
constexpr const char* kResume = "optResumeProcess";

// Turns a fraction into a percentage: 0.4567 with the label "Total" gives "Total: 45.67 %". An
// empty label also drops the colon.
std::string TextoValor(const std::string& pLabel, double pValor) {
  const std::string valor = FloatToTextoDigitos(pValor * 100, 2) + " %";
  return pLabel.empty() ? valor : pLabel + ": " + valor;
}
}  // namespace

TClass TBarraProgresso::ClassInfo() {
  using C = TBarraProgresso;
  static const TClassInfo info =
      rtti::Classe<C, TControleBase>("TBarraProgresso")
          .Publicar("OnStopProcess", &C::fOnStopProcess)
          .Publicar("OnResumeProcess", &C::fOnResumeProcess)
          .Publicar("ID", &C::ID, &C::SetID)
          .Publicar("ExibirValor", &C::ExibirValor, &C::SetExibirValor)
          .Publicar("ExibirHint", &C::ExibirHint, &C::SetExibirHint)
          .Publicar("AutoDelayUpdateTela", &C::AutoDelayUpdateTela, &C::SetAutoDelayUpdateTela)
          .Publicar("AtivarBotaoStop", &C::AtivarBotaoStop, &C::SetAtivarBotaoStop)
          .Publicar("Valor1", &C::Valor1, &C::SetValor1)
          .Publicar("Valor2", &C::Valor2, &C::SetValor2)
          .Publicar("Label1", &C::Label1, &C::SetLabel1)
          .Publicar("Label2", &C::Label2, &C::SetLabel2)
          .Montar();
  return &info;
}

TBarraProgresso::TBarraProgresso(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // The handlers are set before fControlBar exists, so those for size, colours and lock test it
  // for null. DesenharBarra needs no such test at this stage, because it reads the tool bar only
  // when fControlStyle is not csNone.
  fOnDesenharComplemento = [this] { DesenharBarra(); };
  fOnTamanhoModificado = [this] { PosicionarControlBar(); };
  fOnCoresModificadas = [this] {
    if (fControlBar) fControlBar->SetCorFundo(CorFundo());
    ReDesenhar();
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (fControlBar) fControlBar->SetTravado(pValor);
  };
  fOnMouseMove = [this](platform::TObject*, TShiftState, int, int) { AtualizarHint(); };
  SetBordas(false);

  fControlBar = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  TBar& barra = *fControlBar;
  barra.Ocultar();
  barra.SetMargem(0);
  barra.SetBordas(false);
  barra.fOnBeforeSelecionarItem = [this](const std::string& pID, const std::string& pIDItem) {
    ChecaStopProcess(pID, pIDItem);
  };
  barra.fOnAfterSelecionarItem = [this](const std::string& pID, const std::string& pIDItem) {
    ChecaResumeProcess(pID, pIDItem);
  };
  // The tools must be loaded before they can be hidden by ID. Hiding both here matches the initial
  // csNone; SetControlStyle(csNone) could not do it, since it returns at once when the style is
  // unchanged.
  barra.AdicionarSetupDLL(kArquivoBarras, kBarraStopResume);
  barra.OcultarFerramenta(kStop, true);
  barra.OcultarFerramenta(kResume, true);
  barra.SetCorFundo(CorFundo());
  SetExibirHint(false);
}

// reset() empties the pointer before it deletes the tool bar, so a size, colour or lock event
// raised meanwhile finds null and leaves the tool bar alone. All this happens before the base
// destructor runs.
TBarraProgresso::~TBarraProgresso() {
  BeforeDestruction();
  fControlBar.reset();
}

// The tool bar keeps its size; the bar repaints at once, since the room left for the values moved.
void TBarraProgresso::PosicionarControlBar() {
  if (!fControlBar) return;
  TBar& barra = *fControlBar;
  // Centres the tool bar in the useful height: 26 high with a tool bar of 20 gives an offset of 3.
  // Horizontally it sits flush left for cpLeft and flush right for any other position.
  const int y = YUtil() + int(Round(AlturaUtil() / 2.0 - barra.Altura() / 2.0));
  const int x = fControlPosition == cpLeft ? XUtil() : XUtil() + LarguraUtil() - barra.Largura();
  barra.Posiciona(x, y, -1, -1);
  Desenhar();
}

void TBarraProgresso::DesenharBarra() {
  TCanvas& tela = *Tela();
  int largura = LarguraUtil(), x0 = XUtil(), topo = YUtil(), base = YUtil() + AlturaUtil();
  // With a tool bar showing, the fill keeps one pixel away from it and takes its top and height.
  // For a useful width of 300 and a tool bar of 40, 259 remain; with cpLeft they start at XUtil()
  // + 41 and end at XUtil() + 300.
  if (fControlStyle != csNone) {
    const TBar& barra = *fControlBar;
    largura = LarguraUtil() - barra.Largura() - 1;
    x0 = fControlPosition == cpLeft ? XUtil() + barra.Largura() + 1 : XUtil();
    topo = barra.Superior();
    base = barra.Superior() + barra.Altura();
  }
  // Right edge of a fill, rounded to a whole pixel: 0.25 of 680 is 170 past x0. The setters keep
  // values in 0 to 1, so the edge stays inside the room left.
  auto borda = [&](double v) { return int(Round(x0 + largura * v)); };
  // Pen and brush share the colour, so no outline of another colour shows around the fill.
  auto retangulo = [&](TColor cor, int x1, int y1, int x2, int y2) {
    tela.Pen.SetStyle(psSolid);
    tela.Pen.SetColor(cor);
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(cor);
    tela.Rectangle(x1, y1, x2, y2);
  };
  if (fTipo == bpSingle) {
    retangulo(fCor1, x0, topo, borda(fValor1), base);
  } else {
    // The middle comes from the useful height even when topo and base follow the tool bar, which
    // is centred in that same height. At a height of 25 the upper half ends at offset 12 and the
    // lower one starts at 13.
    const int meio = YUtil() + int(Trunc(AlturaUtil() / 2.0));
    retangulo(fCor1, x0, topo, borda(fValor1), meio);
    retangulo(fCor2, x0, meio + 1, borda(fValor2), base);
  }
}

std::string TBarraProgresso::TextoHint() const {
  std::string texto = TextoValor(fLabel1, fValor1);
  if (fTipo == bpDouble) texto += "\r\n" + TextoValor(fLabel2, fValor2);
  return texto;
}

// The text is built when the mouse moves, not when a value changes, so frequent progress reports
// cost no hint work.
void TBarraProgresso::AtualizarHint() {
  if (ExibirHint()) imgMoldura->SetHint(TextoHint());
}

// The hint switch is stored in imgMoldura alone; there is no copy here to keep in step.
bool TBarraProgresso::ExibirHint() const { return imgMoldura->ShowHint(); }
void TBarraProgresso::SetExibirHint(bool pValor) { imgMoldura->SetShowHint(pValor); }

void TBarraProgresso::SetExibirValor(bool pValor) {
  if (pValor == fExibirValor) return;
  fExibirValor = pValor;
  ReDesenhar();
}

void TBarraProgresso::SetTipo(TBpStyle pValor) {
  if (pValor == fTipo) return;
  fTipo = pValor;
  ReDesenhar();
}

void TBarraProgresso::SetCor1(TColor pValor) {
  if (pValor == fCor1) return;
  fCor1 = pValor;
  ReDesenhar();
}

void TBarraProgresso::SetCor2(TColor pValor) {
  if (pValor == fCor2) return;
  fCor2 = pValor;
  ReDesenhar();
}

void TBarraProgresso::SetValor1(double pValor) {
  // Clamped before the comparison, so reporting 1.7 on a full bar causes no repaint. A NaN ends as
  // 0, because both comparisons fail.
  pValor = std::max(0.0, std::min(pValor, 1.0));
  if (pValor == fValor1) return;
  fValor1 = pValor;
  ReDesenhar();
}

void TBarraProgresso::SetValor2(double pValor) {
  pValor = std::max(0.0, std::min(pValor, 1.0));
  if (pValor == fValor2) return;
  fValor2 = pValor;
  ReDesenhar();
}

void TBarraProgresso::SetControlPosition(TBpControlPosition pValor) {
  if (pValor == fControlPosition) return;
  fControlPosition = pValor;
  PosicionarControlBar();
}

// Shows at most one tool: csStop hides resume, csResume hides stop, and csNone hides both and the
// bar itself. PosicionarControlBar comes last, when the tools are settled, and ends in a paint, so
// no separate repaint is needed.
void TBarraProgresso::SetControlStyle(TBpControlStyle pValor) {
  if (pValor == fControlStyle) return;
  fControlStyle = pValor;
  TBar& barra = *fControlBar;
  barra.OcultarFerramenta(kStop, pValor != csStop);
  barra.OcultarFerramenta(kResume, pValor != csResume);
  if (pValor == csNone) barra.Ocultar();
  else barra.Mostrar();
  PosicionarControlBar();
}

// A confirmed stop sets this to false and nothing in this class sets it back, so a client that
// wants the stop tool again enables it here and selects csStop.
void TBarraProgresso::SetAtivarBotaoStop(bool pValor) {
  if (pValor == fAtivarBotaoStop) return;
  fAtivarBotaoStop = pValor;
  fControlBar->AtivarFerramenta(kStop, pValor);
}

// Writes the fields directly, because the setters would skip a value already 0 and repaint through
// the throttle.
void TBarraProgresso::Resetar() {
  fValor1 = 0;
  fValor2 = 0;
  Desenhar();
}

bool TBarraProgresso::ForceStopProcess() {
  const int resposta =
      Application->MessageBox("Deseja interromper o processo?", "Interromper processo", MB_YESNO | MB_ICONWARNING);
  if (resposta != IDYES) return false;
  // The stop tool is disabled before the event, so it cannot be pressed again while the handler
  // runs. The event precedes Resetar, so the handler can still read the values reached. It must
  // not free this bar, which is used again afterwards.
  SetAtivarBotaoStop(false);
  if (fOnStopProcess) fOnStopProcess();
  Resetar();
  SetControlStyle(csResume);
  return true;
}

void TBarraProgresso::ForceResumeProcess() {
  if (fOnResumeProcess) fOnResumeProcess();
}

// The tool bar reports a press on either tool both here and to ChecaResumeProcess, so the item ID
// decides which one acts. The modal bracket surrounds every press, not just a stop.
void TBarraProgresso::ChecaStopProcess(const std::string&, const std::string& pIDItem) {
  Application->ModalStarted();
  if (pIDItem == kStop) ForceStopProcess();
  Application->ModalFinished();
}

void TBarraProgresso::ChecaResumeProcess(const std::string&, const std::string& pIDItem) {
  if (pIDItem == kResume) ForceResumeProcess();
}
