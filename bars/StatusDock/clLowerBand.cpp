// TLowerBand: creation, the language, the fields, the run states and the status text.
#include "bars/StatusDock/clLowerBand.h"

#include "bars/StatusDock/clBarraStatus.h"
#include "bars/StatusDock/clMemoryPanel.h"
#include "bars/idioma/unitIdioma.h"
#include "bars/menu/clMenuTask.h"
#include "framework/RttiRegistro.h"
#include "platform/Forms.h"
#include "splash/controls/clBarraProgresso.h"

using namespace platform;
using namespace tpStatusBar;

namespace StatusDock {

namespace {
constexpr int kTimerTexto = 1;
constexpr unsigned kDuracaoTexto = 2500;  // ms a status text stays after its last change
// The tab IDs, in the order of their caption strings: SetaIdioma gives kAbas[i] the text i + 1, so
// "Output" takes text 3. A change of order here needs the same change in the text library.
constexpr const char* kAbas[] = {"Fluxograma", "Input", "Output"};
}  // namespace

TClass TLowerBand::ClassInfo() {
  using C = TLowerBand;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TLowerBand")
                                     .Publicar("OnIniciarProcessoLongo", &C::fOnIniciarProcessoLongo)
                                     .Publicar("OnPararProcessoLongo", &C::fOnPararProcessoLongo)
                                     .Publicar("OnStopProcess", &C::fOnStopProcess)
                                     .Publicar("OnResumeProcess", &C::fOnResumeProcess)
                                     .Publicar("OnTrocarIdioma", &C::fOnTrocarIdioma)
                                     .Publicar("OnTrocarInterfaceCentral", &C::fOnTrocarInterfaceCentral)
                                     .Publicar("OnSalvarProjeto", &C::fOnSalvarProjeto)
                                     .Publicar("OnProtegerProjeto", &C::fOnProtegerProjeto)
                                     .Montar();
  return &info;
}

TLowerBand::TLowerBand(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // The size, position, enable and lock handlers are set before BarraStatus exists, so they (or
  // Posicionar for them) test it and do nothing until it is made.
  fOnTamanhoModificado = [this] { Posicionar(); };
  fOnPosicaoModificado = [this] { Posicionar(); };
  fOnAtivado = [this](bool v) {
    if (BarraStatus) BarraStatus->SetAtivado(v);
  };
  // Locking closes the language menu at once: its choices do nothing while the bar is locked.
  fOnTravarConteudo = [this](bool v) {
    if (!BarraStatus) return;
    BarraStatus->SetTravado(v);
    BarraStatus->SetAtivado(!v);
    if (v && menuIdioma && menuIdioma->Visivel()) menuIdioma->Ocultar();
  };
  fOnTeclaMonitoradaPressionada = [this](int pVK_Key, bool pCtrl) { TeclaMonitorada(pVK_Key, pCtrl); };
  // The event carries no timer number: a second timer on this window that ends in this event would
  // clear the status text too.
  Janela()->fOnTimer = [this] { TimerTexto(); };

  ConfiguraIdioma("DLLs\\LowerBand.DLL");
  SetBordas(false);

  menuIdioma = std::make_unique<TMenuTask>("TrocarIdioma", pParente);
  menuIdioma->fOnAtivarOpcao = [this](const std::string&, const std::string& pIDItem) { EscolherIdioma(pIDItem); };
  // The item ID decides the language, not the caption: EscolherIdioma turns "Brasil" into 1,
  // "Franca" into 2 and any other ID into 3. A fourth entry needs a case of its own there.
  menuIdioma->AddItem("Brasil", GetNomeIdioma(1046), true);
  menuIdioma->AddItem("Franca", GetNomeIdioma(1036), true);
  menuIdioma->AddItem("EUA", GetNomeIdioma(1033), true);

  // The panels are given pParente as parent, not this bar, because they are placed above the bar,
  // outside its area. The zero sizes do not last: each panel sizes itself to its text in its
  // constructor.
  menuMemory = std::make_unique<TMemoryPanel>(pParente, 0, 0, 0, 0);
  menuStopProcess = std::make_unique<TStopProcessPanel>(pParente, 0, 0, 0, 0);
  menuProtected = std::make_unique<TProtectedPanel>(pParente, 0, 0, 0, 0);

  // Created after the menu and the three panels. Posicionar tests only BarraStatus and then uses
  // all four without a test, so this order must stay.
  BarraStatus = std::make_unique<TBarraStatus>(Janela(), XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  TBarraStatus& barra = *BarraStatus;
  // The outer event is tested when the inner one fires, not here, so the host may hook its events
  // after the bar is built.
  barra.fOnStopProcess = [this] {
    if (fOnStopProcess) fOnStopProcess();
  };
  barra.fOnResumeProcess = [this] {
    if (fOnResumeProcess) fOnResumeProcess();
  };
  barra.fOnAtivarCampo = [this](const std::string& pID, bool pAtivo) { CampoAtivado(pID, pAtivo); };
  barra.fOnAbaAtivada = [this](const std::string&, const std::string& pIDAba) {
    if (fOnTrocarInterfaceCentral) fOnTrocarInterfaceCentral(pIDAba);
  };
  // The status bar gets plain pointers; the menu and the panels stay owned by this class. The
  // names must equal those passed to AddHintMenu in the AdicionarCampo methods and in
  // AdicionarBarraProgresso.
  barra.RegistrarPainel("paTrocarIdioma", menuIdioma.get());
  barra.RegistrarPainel("paMemoria", menuMemory.get());
  barra.RegistrarPainel("paStopPanel", menuStopProcess.get());
  barra.RegistrarPainel("paProtegido", menuProtected.get());

  SetHookTecladoAtivado(true);
  SetHookTecladoCondition(tpHookTeclado::hkAlwaysActive);
  AdicionarTeclaMonitorada('S', true);
  AdicionarTeclaMonitorada('L', true);
  barra.Mostrar();
}

TLowerBand::~TLowerBand() {
  BeforeDestruction();
  // Stopped before BarraStatus is released, as TimerTexto uses it without a test.
  Janela()->KillTimer(kTimerTexto);
  // The resets fix the order: panels and menu first, status bar last. Left to the members' own
  // destruction the status bar would go first, since it is declared last.
  menuMemory.reset();
  menuStopProcess.reset();
  menuProtected.reset();
  menuIdioma.reset();
  BarraStatus.reset();
}

TBitmap TLowerBand::Icone(const std::string& pNome) const {
  TBitmap icone;
  if (hIdioma) icone.LoadFromResourceName(ModuleOfLibrary(hIdioma), pNome);
  return icone;
}

void TLowerBand::AdicionarIcones(const std::string& pID, const std::string& pAtivo, const std::string& pInativo) {
  BarraStatus->AddIcone(pID, Icone(pAtivo), alCentro, true);
  // An empty pInativo leaves the field without a picture for its inactive state, as with
  // "Memoria", which has a single icon.
  if (!pInativo.empty()) BarraStatus->AddIcone(pID, Icone(pInativo), alCentro, false);
}

// Placement: the host is the bar's parent when it is a form, else that parent's parent; each
// panel is hidden and placed above its field, shifted left to end 2 pixels inside the host.
void TLowerBand::Posicionar() {
  if (!BarraStatus) return;
  BarraStatus->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  TWinControl* host = Parente();
  if (host && !dynamic_cast<TForm*>(host) && host->Parent()) host = host->Parent();
  if (!host) return;
  const std::pair<TControleBase*, const char*> pares[] = {{menuMemory.get(), "Memoria"},
                                                          {menuStopProcess.get(), "Progresso"},
                                                          {menuProtected.get(), "Protegido"},
                                                          {menuIdioma.get(), "Idioma"}};
  for (const auto& [painel, campo] : pares) {
    if (painel->Visivel()) painel->Ocultar();
    int x = BarraStatus->GetPosHorizontalCampo(campo);
    // With a host 800 wide, a panel 200 wide and a field at 650, the panel would end at 850, so x
    // becomes 800 - 200 - 2 = 598. A panel that just fits (x = 600) is not moved. One wider than
    // the host gets a negative x.
    if (x + painel->Largura() > host->ClientWidth()) x = host->ClientWidth() - painel->Largura() - 2;
    // The panel's lower edge lies one bar height above the host's bottom: host 600, panel 120 and
    // bar 24 give a top of 456 and an end at 576.
    painel->Posiciona(x, host->ClientHeight() - painel->Altura() - BarraStatus->Altura(), -1, -1);
  }
}

void TLowerBand::SetaIdioma(int nIdioma) {
  TClasseBase::SetaIdioma(nIdioma);
  // Set before any text is read, since the language's name and the tab captions below depend on
  // it. For language 2 the flag is the picture "Flag2" and the captions are strings 2001 to 2003.
  DefinirIdioma(ModuloIdioma(), nIdioma);
  TBarraStatus& barra = *BarraStatus;
  if (barra.ExisteCampo("Idioma")) {
    barra.AddIcone("Idioma", Icone("Flag" + std::to_string(nIdioma)), alCentro, true);
    barra.AddHintMenu("Idioma", NomeIdioma(), "paTrocarIdioma", tpAlwaysShow);
  }
  // The fields are optional, each added by its own method, so the ones touched here are tested
  // first.
  if (barra.ExisteCampo("Abas"))
    for (int i = 0; i < 3; ++i) barra.MudarAbaTexto("Abas", kAbas[i], GetTextoPorIdioma(i + 1));
  menuMemory->Atualizar();
  menuIdioma->SetaIdioma(nIdioma);
  barra.SetaIdioma(nIdioma);
}

// The change is announced as a long process, and the release comes also when a step fails (the
// main interface's language change reaches every area and the host): a host that locks itself at
// the announce never stays locked.
// A disabled or locked bar changes nothing, as its keys do nothing. The menu stays on screen until
// its hide timer when the bar is disabled, and a click may still reach it: the flowchart's node
// editor, opened by a double click while the menu showed, locks the bar, and a choice then switched
// the whole workbench's language under the editor. The menu has closed itself on the click.
void TLowerBand::EscolherIdioma(const std::string& pIDItem) {
  if (!Ativado() || Travado()) return;
  if (fOnIniciarProcessoLongo) fOnIniciarProcessoLongo();
  try {
    BarraStatus->DeSelecionar();
    const int nIdioma = pIDItem == "Brasil" ? 1 : pIDItem == "Franca" ? 2 : 3;
    // The language is set before the event goes out, so a listener that reads it from this module
    // already gets the new one. SetaIdioma sets it again, as it also runs without this method,
    // from ConfiguracaoPadrao.
    DefinirIdioma(ModuloIdioma(), nIdioma);
    if (fOnTrocarIdioma) fOnTrocarIdioma(nIdioma);
    SetaIdioma(nIdioma);
  } catch (...) {
    if (fOnPararProcessoLongo) fOnPararProcessoLongo();
    throw;
  }
  if (fOnPararProcessoLongo) fOnPararProcessoLongo();
}

// Turns an activated field into a request to the host. "Modificado" asks for a save only while it
// is lit. "Protegido" asks for the opposite of its present state: an unlit field (false) sends
// true. Neither field is changed here; its state moves when AtualizaStatus, or ProjetoModificado
// for "Modificado", is called.
void TLowerBand::CampoAtivado(const std::string& pID, bool pAtivo) {
  if (pID == "Modificado" && pAtivo) {
    if (fOnSalvarProjeto) fOnSalvarProjeto();
  } else if (pID == "Protegido") {
    if (fOnProtegerProjeto) fOnProtegerProjeto(!pAtivo);
  }
}

// The keyboard monitor reports the keys only while the bar is enabled and not locked; during a
// run (fields blocked) neither key acts.
void TLowerBand::TeclaMonitorada(int pVK_Key, bool pCtrl) {
  TBarraStatus& barra = *BarraStatus;
  if (!pCtrl || barra.BloquearCampos) return;
  // Ctrl+S needs a lit "Modificado", so there is something to save; Ctrl+L needs only the field,
  // because protection can be asked for in both directions. Both keys activate the field instead
  // of calling the host's event directly.
  if (pVK_Key == 'S' && barra.GetCampoStatus("Modificado")) barra.AtivarCampo("Modificado");
  else if (pVK_Key == 'L' && barra.ExisteCampo("Protegido")) barra.AtivarCampo("Protegido");
}

// Call it after the fields have been added: a field that does not exist yet is skipped. Without
// the "Idioma" field SetaIdioma is not called, and the tabs keep the empty captions they were
// created with.
void TLowerBand::ConfiguracaoPadrao() {
  TBarraStatus& barra = *BarraStatus;
  if (barra.ExisteCampo("Idioma")) SetaIdioma(1);
  if (barra.ExisteCampo("Abas"))
    for (const char* aba : kAbas) barra.MudarAbaStatus("Abas", aba, false);
  for (const char* campo : {"Protegido", "Modificado", "Internet"})
    if (barra.ExisteCampo(campo)) barra.MudarCampoStatus(campo, false);
  // Comes last because each panel is placed by the horizontal position of its field.
  Posicionar();
}

void TLowerBand::AdicionarCampoIdioma() {
  BarraStatus->AddCampo("Idioma", NomeIdioma(), 24);
  BarraStatus->AddHintMenu("Idioma", NomeIdioma(), "paTrocarIdioma", tpAlwaysShow);
}

void TLowerBand::AdicionarCampoTexto() {
  BarraStatus->AddCampo("Texto", "", 0);
  BarraStatus->MudarCampoAlinhamento("Texto", alEsquerda);
}

void TLowerBand::AdicionarBarraAbas() {
  BarraStatus->AddCampo("Abas", "", 250);
  for (const char* aba : kAbas) BarraStatus->AddAba("Abas", aba, "", 0);
}

void TLowerBand::AdicionarBarraProgresso() {
  BarraStatus->AddBarraProgresso("Progresso", "Interromper progresso", 90);
  // With tpNeverShow a click does not toggle the panel; ProcessoIniciado opens it through
  // ExibirPainel.
  BarraStatus->AddHintMenu("Progresso", "Interromper progresso", "paStopPanel", tpNeverShow);
}

void TLowerBand::AdicionarCampoModificado() {
  BarraStatus->AddCampo("Modificado", "Modificado", 28);
  AdicionarIcones("Modificado", "Salvar1", "Salvar2");
}

void TLowerBand::AdicionarCampoProtegido() {
  BarraStatus->AddCampo("Protegido", "Proteger modelo", 28);
  AdicionarIcones("Protegido", "Lock1", "Lock2");
  // A click here asks for protection (CampoAtivado), so it does not toggle the panel as well;
  // ExibirAviso can still show it.
  BarraStatus->AddHintMenu("Protegido", "Proteger modelo", "paProtegido", tpNeverShow);
}

void TLowerBand::AdicionarCampoInternet() {
  BarraStatus->AddCampo("Internet", "Conectado", 28);
  AdicionarIcones("Internet", "Connected1", "Connected2");
}

void TLowerBand::AdicionarCampoMemoria() {
  BarraStatus->AddCampo("Memoria", "Memória", 28);
  AdicionarIcones("Memoria", "Memory", "");
  BarraStatus->AddHintMenu("Memoria", "Memória", "paMemoria", tpAlwaysShow);
}

void TLowerBand::DeSelecionar() { BarraStatus->DeSelecionar(); }
void TLowerBand::SelecionarAbaCentral(const std::string& pIDAba) { BarraStatus->AtivarAba("Abas", pIDAba); }
void TLowerBand::HabilitarResultados() { BarraStatus->MudarAbaStatus("Abas", "Output", true); }
void TLowerBand::DesabilitarResultados() { BarraStatus->MudarAbaStatus("Abas", "Output", false); }

// Puts the bar in its running state. The argument is ignored, so a resumed run is shown like a new
// one. The "Output" tab is enabled before it is selected, and the fields are blocked at the end,
// once the tab and the panel are in place; from then on Ctrl+S and Ctrl+L do nothing until
// ProcessoFinalizado.
void TLowerBand::ProcessoIniciado(bool) {
  TBarraStatus& barra = *BarraStatus;
  HabilitarResultados();
  barra.ConfigurarBarraProgresso("Progresso", 2000);
  SelecionarAbaCentral("Output");
  barra.ControlStyleButton("Progresso", csStop);
  barra.AtivarStopProcessButton("Progresso", true);
  barra.ExibirBarraProgresso("Progresso", true);
  barra.ExibirPainel("Progresso");
  barra.BloquearCampos = true;
}

void TLowerBand::ProcessoFinalizado(bool pUserStop) {
  TBarraStatus& barra = *BarraStatus;
  // A run stopped by the user keeps the progress bar on screen with its resume button; a run that
  // ended by itself loses both. The "Output" tab stays enabled either way.
  barra.ControlStyleButton("Progresso", pUserStop ? csResume : csNone);
  barra.ConfigurarBarraProgresso("Progresso", 0);
  barra.UpdateBarraProgresso("Progresso", 0, 1);
  barra.UpdateBarraProgresso("Progresso", 0, 2);
  barra.ExibirBarraProgresso("Progresso", pUserStop);
  barra.BloquearCampos = false;
}

// Marks the project as modified, which also lets Ctrl+S act, and takes away the resume button and
// the progress bar that a stopped run had left.
void TLowerBand::ProjetoModificado() {
  BarraStatus->MudarCampoStatus("Modificado", true);
  BarraStatus->ControlStyleButton("Progresso", csNone);
  BarraStatus->ExibirBarraProgresso("Progresso", false);
}

bool TLowerBand::InterromperOtimizacao() { return BarraStatus->ForceStopProcess("Progresso"); }

// Brings back the button and the visible bar that ProcessoFinalizado(true) leaves, without
// touching the progress values or the blocking of the fields.
void TLowerBand::ProjetoInterrompido() {
  BarraStatus->ControlStyleButton("Progresso", csResume);
  BarraStatus->ExibirBarraProgresso("Progresso", true);
}

void TLowerBand::CriarInterfaceProblema() {
  BarraStatus->MudarAbaStatus("Abas", "Fluxograma", true);
  BarraStatus->MudarAbaStatus("Abas", "Input", true);
  // "Output" stays disabled until a run starts or HabilitarResultados is called.
  BarraStatus->MudarAbaStatus("Abas", "Output", false);
  SelecionarAbaCentral("Fluxograma");
}

void TLowerBand::DestruirInterfaceProblema() {
  for (const char* aba : kAbas) BarraStatus->MudarAbaStatus("Abas", aba, false);
}

void TLowerBand::ExibirAviso(const std::string& pID) { BarraStatus->ExibirPainel(pID); }
void TLowerBand::AtualizaStatus(const std::string& pID, bool pValor) { BarraStatus->MudarCampoStatus(pID, pValor); }

void TLowerBand::AtualizaStatusTexto(const std::string& pTexto) {
  BarraStatus->MudarCampoTexto("Texto", pTexto);
  // Each new text starts the wait again: texts at 0 ms and 2000 ms are cleared at 4500 ms. An
  // empty text starts no timer.
  if (!pTexto.empty()) Janela()->SetTimer(kTimerTexto, kDuracaoTexto);
}

void TLowerBand::TimerTexto() {
  // A window timer repeats until it is killed, so this makes it fire once per text.
  Janela()->KillTimer(kTimerTexto);
  BarraStatus->MudarCampoTexto("Texto", "");
}

void TLowerBand::AtualizaStatusInternet(bool pStatus) { BarraStatus->MudarCampoStatus("Internet", pStatus); }

void TLowerBand::AtualizaProgresso(double Valor, TColor Cor, int Regiao) {
  TBarraStatus& barra = *BarraStatus;
  barra.ExibirBarraProgresso("Progresso", true);
  barra.PlotarBarraProgresso("Progresso", Valor, Cor, Regiao);
  // Exactly 0 in region 1 hides the bar again after the value has been plotted; 0 in another
  // region leaves it visible.
  if (Valor == 0 && Regiao == 1) barra.ExibirBarraProgresso("Progresso", false);
}

void TLowerBand::AtualizaConsumoMemoria() { menuMemory->Atualizar(); }

}  // namespace StatusDock
