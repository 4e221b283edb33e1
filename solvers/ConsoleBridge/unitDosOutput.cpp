/*
 * Shows a console program's output and error lines in two memos that lie at the same place, with a
 * tab set choosing the visible one. Lines are appended to their memo whichever tab is selected. An
 * error line also sets a flag kept by the tab set, whose painting then adds a dot to the second
 * tab; selecting that tab does not clear it.
 */
#include "solvers/ConsoleBridge/unitDosOutput.h"

#include "framework/Rounding.h"
#include "platform/Canvas.h"
#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"

namespace ConsoleBridge {

using namespace platform;

void TMegaTabSet::SetHasError(bool pValor) {
  // An unchanged value stops here, so a run of error lines asks for one repaint, not one per line.
  if (pValor == fHasError) return;
  fHasError = pValor;
  Invalidate();
}

void TMegaTabSet::Paint() {
  // The base class paints first, so the dot lands on top of the tabs.
  TTabSet::Paint();
  if (!fHasError || Tabs()->Count() < 2) return;
  // A red dot at the right edge of the error tab: half the tab set's edge width (9) in from it.
  const int meiaBorda = static_cast<int>(Round(9 / 2.0));
  int r = TabRect(1).Right;
  TCanvas* canvas = Canvas();
  canvas->Pen.SetColor(clRed);
  canvas->Pen.SetStyle(psSolid);
  canvas->Brush.SetColor(clRed);
  canvas->Brush.SetStyle(bsSolid);
  // The dot's box is 5 by 5, from 3 to 8 vertically.
  canvas->Ellipse(r + meiaBorda - 8, 3, r + meiaBorda - 3, 8);
}

TfrmDosOutput::TfrmDosOutput() : TForm(nullptr) {
  SetText("Saída do aplicativo DOS");
  SetClientWidth(500);
  SetClientHeight(477);
  SetColor(static_cast<TColor>(14869218));
  Font.SetName("Segoe UI");
  painel_ = new TPanel(this);
  painel_->SetParent(this);
  painel_->SetBevelOuter(bvNone);
  painel_->SetBounds(0, 0, 497, 497);
  painel_->SetAnchors(akLeft | akTop | akRight | akBottom);
  // Both memos get the same bounds, so only one may be visible; the output starts visible to match
  // tab 0.
  auto memo = [this](bool visivel) {
    auto* m = new TMemo(this);
    m->SetParent(painel_);
    m->SetBounds(8, 8, 480, 438);
    m->SetAnchors(akLeft | akTop | akRight | akBottom);
    m->SetReadOnly(true);
    m->SetVisible(visivel);
    return m;
  };
  memoSaida_ = memo(true);
  memoErro_ = memo(false);
  TabSet1 = new TMegaTabSet(this);
  TabSet1->SetParent(painel_);
  TabSet1->SetBounds(8, 444, 480, 33);
  TabSet1->SetAnchors(akLeft | akRight | akBottom);
  TabSet1->Tabs()->Add("  Output  ");
  TabSet1->Tabs()->Add("  Error  ");
  TabSet1->SetStyle(tsSoftTabs);
  TabSet1->SetBackgroundColor(clWhite);
  TabSet1->SetSelectedColor(clWhite);
  TabSet1->SetUnselectedColor(clSilver);
  TabSet1->Font.SetName("Segoe UI");
  TabSet1->Font.SetColor(clWindowText);
  TabSet1->OnChange = [this](TObject*, int NewTab, bool&) {
    memoSaida_->SetVisible(NewTab == 0);
    memoErro_->SetVisible(NewTab == 1);
  };
  TabSet1->SetTabIndex(0);
  // Closing the window only hides it.
  OnClose = [](TObject*, TCloseAction& acao) { acao = caHide; };
}

void TfrmDosOutput::AdicionarSaida(const std::string& linha) {
  memoSaida_->Lines()->Add(linha);
  memoSaida_->Update();
}

void TfrmDosOutput::AdicionarErro(const std::string& linha) {
  SetHasError(true);
  memoErro_->Lines()->Add(linha);
  memoErro_->Update();
}

}  // namespace ConsoleBridge
