// TBarraStatus: construction, the fields and their operations, the mouse and the panels.
#include "bars/StatusDock/clBarraStatus.h"

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleBaseFlutuante.h"
#include "platform/ExtCtrls.h"
#include "splash/controls/clBarraProgresso.h"

using namespace platform;
using namespace tpStatusBar;

namespace StatusDock {

// Keeps the strip's fields in Campos and turns calls and mouse input into changes of that list. An
// operation looks its field up by ID, edits the entry, then calls Relayout when a width may have
// changed or ReDesenhar when only the look has. Clicks go through MouseDown to Ativar, which
// raises the event and may toggle a panel, and then to the tabs. Event handlers may change the
// fields, so indexes are looked up again after an event. Panels are found by name in Paineis,
// which holds plain pointers that are not deleted here.
TClass TBarraStatus::ClassInfo() {
  using C = TBarraStatus;
  // Publishes the four events under text names, which is how code working from the class
  // information can find them.
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TBarraStatus")
                                     .Publicar("OnAtivarCampo", &C::fOnAtivarCampo)
                                     .Publicar("OnAbaAtivada", &C::fOnAbaAtivada)
                                     .Publicar("OnStopProcess", &C::fOnStopProcess)
                                     .Publicar("OnResumeProcess", &C::fOnResumeProcess)
                                     .Montar();
  return &info;
}

TBarraStatus::TBarraStatus(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  SetMargem(2);
  SetCorFundo(clSilver);
  SetCorBorda(0xC0C0C0);
  // The handlers capture this and pass on only the horizontal position: fields and tabs are told
  // apart by x alone.
  fOnMouseDown = [this](platform::TObject*, TMouseButton, TShiftState, int X, int) { MouseDown(X); };
  fOnMouseMove = [this](platform::TObject*, TShiftState, int X, int) { MouseMove(X); };
  fOnDesenharComplemento = [this] { Desenhar(); };
  fOnTamanhoModificado = [this] { Relayout(); };
  // The progress bars are controls of their own, so locking the strip has to be passed on to each
  // of them.
  fOnTravarConteudo = [this](bool pValor) {
    for (TStatusCampo& c : Campos)
      if (c.BarraProgresso) c.BarraProgresso->SetTravado(pValor);
  };
  // Shown last, when the drawing and size handlers are already in place.
  Mostrar();
}

TBarraStatus::~TBarraStatus() {
  BeforeDestruction();
  // Destroys the progress bars that the fields own while the base part of this control, whose
  // window they were created in, still exists.
  Campos.clear();
}

// Returns the index of the first match or -1. Pure queries pass false for pAvisar, so asking about
// a missing field raises no report.
int TBarraStatus::ProcurarCampo(const std::string& pID, bool pAvisar) const {
  for (int i = 0; i < int(Campos.size()); ++i)
    if (Campos[i].ID == pID) return i;
  if (pAvisar) AlertarErroProgramacao(pID);
  return -1;
}

// nCampo must be a valid index, since it is used unchecked; the callers test the result of
// ProcurarCampo first.
int TBarraStatus::ProcurarAba(int nCampo, const std::string& pIDAba) const {
  const std::vector<TStatusBarAba>& abas = Campos[nCampo].Abas;
  for (int i = 0; i < int(abas.size()); ++i)
    if (abas[i].IDAba == pIDAba) return i;
  AlertarErroProgramacao(pIDAba);
  return -1;
}

void TBarraStatus::AddCampo(const std::string& pID, const std::string& pHint, int pLargura) {
  TStatusCampo c;
  c.ID = pID;
  c.Hint = pHint;
  c.LarguraBase = pLargura;
  // Width 0 makes the field adaptable: it takes a share of the space left over in Relayout. Any
  // other width keeps it out of that sharing.
  c.TipoLargura = pLargura != 0 ? tlFixa : tlAdaptavel;
  c.Ativo = true;
  c.Tipo = tcTexto;
  c.TipoPanel = tpNeverShow;
  Campos.push_back(std::move(c));
  Relayout();
}

void TBarraStatus::AddBarraProgresso(const std::string& pID, const std::string& pHint, int pLargura) {
  // Added with width 0 as a plain text field first; the kind, width and width type are then
  // overwritten, and the Relayout at the end corrects the provisional layout.
  AddCampo(pID, pHint, 0);
  // This reference points into the vector and would dangle if another field were added while it is
  // in use.
  TStatusCampo& c = Campos.back();
  c.Tipo = tcBarraProgresso;
  c.LarguraBase = pLargura;
  c.TipoLargura = pLargura != 0 ? tlFixa : tlAdaptavel;
  // Created with an empty rectangle; Relayout gives it its place over the field.
  c.BarraProgresso = std::make_unique<TBarraProgresso>(Janela(), 0, 0, 0, 0);
  TBarraProgresso& barra = *c.BarraProgresso;
  // The strip's own event is tested when the bar fires, not here, so a client may assign it after
  // adding the field.
  barra.fOnStopProcess = [this] {
    if (fOnStopProcess) fOnStopProcess();
  };
  barra.fOnResumeProcess = [this] {
    if (fOnResumeProcess) fOnResumeProcess();
  };
  barra.SetTipo(bpDouble);
  barra.SetCorFundo(clSilver);
  barra.SetLabel1("Total");
  barra.SetLabel2("Etapa");
  barra.SetExibirHint(true);
  Relayout();
}

void TBarraStatus::AddIcone(const std::string& pID, const TBitmap& pIcone, TAlinhamento pAlinhamento, bool pAtivo) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  TStatusCampo& c = Campos[n];
  c.Tipo = tcIcone;
  c.Alinhamento = pAlinhamento;
  // Both bitmaps are created, though a call fills just one. The other stays empty, and IconeAtual
  // then treats that state as having no icon; a second call with the opposite pAtivo fills it.
  if (!c.IconeAtivo) c.IconeAtivo = std::make_unique<TBitmap>();
  if (!c.IconeInativo) c.IconeInativo = std::make_unique<TBitmap>();
  (pAtivo ? *c.IconeAtivo : *c.IconeInativo).Assign(pIcone);
  Relayout();
}

void TBarraStatus::AddHintMenu(const std::string& pID, const std::string& pHint, const std::string& pPainel,
                               TTipoPanel pTipoPanel) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  // Replaces the hint given when the field was added.
  Campos[n].Hint = pHint;
  Campos[n].Painel = pPainel;
  Campos[n].TipoPanel = pTipoPanel;
  Relayout();
}

void TBarraStatus::AddAba(const std::string& pID, const std::string& pIDAba, const std::string& pTexto, int pLargura) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  TStatusBarAba a;
  a.IDAba = pIDAba;
  a.Texto = pTexto;
  a.LarguraBase = pLargura;
  a.Ativo = true;
  // Width 0 means the tab is measured from its text; another value is used as the tab's exact
  // width.
  a.TipoLargura = pLargura != 0 ? tlFixa : tlAuto;
  Campos[n].Tipo = tcAbas;
  Campos[n].Abas.push_back(a);
  Relayout();
}

void TBarraStatus::MudarCampoTexto(const std::string& pID, const std::string& pTexto) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  Campos[n].Texto = pTexto;
  Relayout();
  // Asks the window to paint now, so the new text need not wait for the next paint message.
  Janela()->Update();
}

void TBarraStatus::MudarCampoStatus(const std::string& pID, bool pAtivo) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  Campos[n].Ativo = pAtivo;
  // A repaint is enough: no width in Relayout depends on the active state.
  ReDesenhar();
}

void TBarraStatus::MudarCampoTipoPanel(const std::string& pID, TTipoPanel pTipoPanel) {
  const int n = ProcurarCampo(pID, true);
  // Nothing is repainted because the rule is read only when the field is next activated.
  if (n >= 0) Campos[n].TipoPanel = pTipoPanel;
}

void TBarraStatus::MudarCampoLargura(const std::string& pID, TTipoLargura pTipoLargura, int pLargura) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  Campos[n].TipoLargura = pTipoLargura;
  // For text and tab fields the width comes from the content, so there LarguraBase has no effect
  // on the layout; it counts for icon and progress fields.
  Campos[n].LarguraBase = pLargura;
  Relayout();
}

void TBarraStatus::MudarCampoAlinhamento(const std::string& pID, TAlinhamento pAlinhamento) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  Campos[n].Alinhamento = pAlinhamento;
  ReDesenhar();
}

void TBarraStatus::MudarAbaStatus(const std::string& pID, const std::string& pIDAba, bool pAtivo) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  const int a = ProcurarAba(n, pIDAba);
  if (a < 0) return;
  // The whole field loses its selection, whichever tab changes state; a later AtivarAba selects
  // one again.
  for (TStatusBarAba& aba : Campos[n].Abas) aba.Selecionado = false;
  Campos[n].Abas[a].Ativo = pAtivo;
  ReDesenhar();
}

void TBarraStatus::MudarAbaTexto(const std::string& pID, const std::string& pIDAba, const std::string& pTexto) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  const int a = ProcurarAba(n, pIDAba);
  if (a < 0) return;
  Campos[n].Abas[a].Texto = pTexto;
  Relayout();
}

void TBarraStatus::AtivarAba(const std::string& pID, const std::string& pIDAba) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return;
  const int a = ProcurarAba(n, pIDAba);
  if (a < 0) return;
  // Clearing all tabs before setting one keeps at most one selected per field. The event is raised
  // even if the tab was already selected; MouseDown makes that test itself.
  for (TStatusBarAba& aba : Campos[n].Abas) aba.Selecionado = false;
  Campos[n].Abas[a].Selecionado = true;
  ReDesenhar();
  if (fOnAbaAtivada) fOnAbaAtivada(pID, pIDAba);
}

TBarraProgresso* TBarraStatus::BarraProgresso(const std::string& pID) const {
  const int n = ProcurarCampo(pID, false);
  return n < 0 ? nullptr : Campos[n].BarraProgresso.get();
}

// The progress field's bar; a missing field, or one that is not a progress field, is reported.
TBarraProgresso* TBarraStatus::Barra(const std::string& pID) {
  const int n = ProcurarCampo(pID, true);
  if (n < 0) return nullptr;
  if (!Campos[n].BarraProgresso) AlertarErroProgramacao(pID);
  return Campos[n].BarraProgresso.get();
}

// Showing a bar that shows already does nothing: a run reports progress thousands of times a
// second, and showing repaints.
void TBarraStatus::ExibirBarraProgresso(const std::string& pID, bool pValor) {
  TBarraProgresso* b = Barra(pID);
  if (b && b->Visivel() != pValor) b->SetVisivel(pValor);
}

void TBarraStatus::PlotarBarraProgresso(const std::string& pID, double pValor, TColor Color, int Regiao) {
  TBarraProgresso* b = Barra(pID);
  if (!b) return;
  if (!b->Visivel()) b->Mostrar();
  // Regiao 1 sets both values, 2 only the first and 3 only the second. With any other number the
  // bar is still shown but keeps its colours and values.
  if (Regiao == 1 || Regiao == 2) {
    b->SetCor1(Color);
    b->SetValor1(pValor);
  }
  if (Regiao == 1 || Regiao == 3) {
    b->SetCor2(Color);
    b->SetValor2(pValor);
  }
}

// Uses the same region numbers as PlotarBarraProgresso, but neither shows a hidden bar nor changes
// its colours.
void TBarraStatus::UpdateBarraProgresso(const std::string& pID, double pValor, int Regiao) {
  TBarraProgresso* b = Barra(pID);
  if (!b) return;
  if (Regiao == 1 || Regiao == 2) b->SetValor1(pValor);
  if (Regiao == 1 || Regiao == 3) b->SetValor2(pValor);
}

void TBarraStatus::ConfigurarBarraProgresso(const std::string& pID, int pDelay) {
  if (TBarraProgresso* b = Barra(pID)) b->SetDelayUpdateTela(pDelay);
}

void TBarraStatus::ControlStyleButton(const std::string& pID, TBpControlStyle pValor) {
  if (TBarraProgresso* b = Barra(pID)) b->SetControlStyle(pValor);
}

void TBarraStatus::AtivarStopProcessButton(const std::string& pID, bool pValor) {
  if (TBarraProgresso* b = Barra(pID)) b->SetAtivarBotaoStop(pValor);
}

bool TBarraStatus::ForceStopProcess(const std::string& pID) {
  // Uses the silent lookup: a missing field, or one without a bar, simply gives false.
  TBarraProgresso* b = BarraProgresso(pID);
  return b ? b->ForceStopProcess() : false;
}

void TBarraStatus::ChecaStopProcess(const std::string& pID) {
  if (TBarraProgresso* b = Barra(pID)) b->ChecaStopProcess(pID, "");
}

void TBarraStatus::ExibirPainel(const std::string& pID) {
  const int n = ProcurarCampo(pID, true);
  if (n >= 0) TogglePainel(n);
}

void TBarraStatus::DeSelecionar() {
  // Panels are reached through the fields, so a registered panel that no field names is left
  // alone.
  for (TStatusCampo& c : Campos) {
    auto p = Paineis.find(c.Painel);
    if (p != Paineis.end() && p->second->Visivel()) p->second->Ocultar();
  }
}

void TBarraStatus::AtivarCampo(const std::string& pID) {
  const int n = ProcurarCampo(pID, true);
  if (n >= 0) Ativar(n);
}

bool TBarraStatus::ExisteCampo(const std::string& pID) const { return ProcurarCampo(pID, false) >= 0; }

bool TBarraStatus::GetCampoStatus(const std::string& pID) const {
  const int n = ProcurarCampo(pID, false);
  // False stands both for an inactive field and for a missing one; ExisteCampo tells them apart.
  return n >= 0 && Campos[n].Ativo;
}

int TBarraStatus::GetPosHorizontalCampo(const std::string& pID) const {
  const int n = ProcurarCampo(pID, false);
  // The left edge as set by the last Relayout, or -1 for a missing field.
  return n < 0 ? -1 : Campos[n].Xi;
}

// A field activated by a click or by AtivarCampo: the event, then the panel by its rule.
void TBarraStatus::Ativar(int n) {
  if (BloquearCampos) return;
  // A copy, because the handler may change Campos and a reference into it could dangle.
  const std::string id = Campos[n].ID;
  if (fOnAtivarCampo) fOnAtivarCampo(id, Campos[n].Ativo);
  // The handler may have added or removed fields, so the old index is not reused. The panel rule
  // below therefore sees the state the handler left.
  n = ProcurarCampo(id, false);
  if (n < 0) return;
  const TStatusCampo& c = Campos[n];
  const bool exibir = c.TipoPanel == tpAlwaysShow || (c.TipoPanel == tpWhenActiveShow && c.Ativo) ||
                      (c.TipoPanel == tpWhenDesactiveShow && !c.Ativo);
  if (exibir) TogglePainel(n);
}

// The panel's visibility is inverted; a panel that appears comes to the front and, as a pop-up,
// starts its hiding timer at once (it hides itself unless the pointer goes into it).
void TBarraStatus::TogglePainel(int n) {
  auto p = Paineis.find(Campos[n].Painel);
  if (p == Paineis.end()) return;
  TControleBase& painel = *p->second;
  if (painel.Visivel()) {
    painel.Ocultar();
    return;
  }
  painel.Mostrar();
  painel.Janela()->BringToFront();
  if (auto* flutuante = dynamic_cast<TControleBaseFlutuante*>(&painel); flutuante && flutuante->Flutuante)
    flutuante->AtivarTimer();
}

void TBarraStatus::MouseDown(int X) {
  if (!Ativado() || Travado()) return;
  int n = -1;
  for (int i = 0; i < int(Campos.size()); ++i)
    if (Campos[i].Xi < X && X < Campos[i].Xf) {
      n = i;
      break;
    }
  if (n < 0) return;
  const std::string id = Campos[n].ID;
  Ativar(n);
  n = ProcurarCampo(id, false);
  if (n < 0) return;
  const TStatusCampo& c = Campos[n];
  for (const TStatusBarAba& a : c.Abas)
    if (c.Xi + a.Xi < X && X < c.Xi + a.Xf) {
      if (a.Ativo && !a.Selecionado) AtivarAba(id, a.IDAba);
      break;
    }
  ReDesenhar();
}

void TBarraStatus::MouseMove(int X) {
  if (!Ativado() || Travado()) return;
  for (const TStatusCampo& c : Campos) {
    if (!(c.Xi < X && X < c.Xf)) continue;
    // While its progress bar is hidden the field does not set its hint, and the search ends here.
    if (c.Tipo == tcBarraProgresso && c.BarraProgresso && !c.BarraProgresso->Visivel()) return;
    imgMoldura->SetHint(c.Hint);
    imgMoldura->SetShowHint(!c.Hint.empty());
    return;
  }
}

}  // namespace StatusDock
