/*
 * Builds a small test panel: a log, an optional check box and a button that runs a check supplied
 * by the owner. A click goes to Verificar, which blocks interaction, calls fOnVerificar and turns
 * an exception into a log line. ConcluirVerificacao writes the outcome around a closing callback.
 * The log may be absent, so each use of memoLog tests it first.
 */
#include "solvers/base/clJanelaTeste.h"

#include <exception>

#include "framework/RttiRegistro.h"
#include "framework/Rounding.h"
#include "maininterface/intEditor.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

using namespace platform;

TClass TJanelaTeste::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TJanelaTeste, TControleBase>("TJanelaTeste")
                                     .Publicar("OnVerificar", &TJanelaTeste::fOnVerificar)
                                     .Publicar("OnBloquearInteracaoUser", &TJanelaTeste::fOnBloquearInteracaoUser)
                                     .Montar();
  return &info;
}

namespace {
constexpr const char* kAbaLog = "Log";
constexpr int kLarguraBotao = 180;
constexpr int kAlturaBotao = 25;
constexpr int kLarguraCheckBox = 250;
}  // namespace

TJanelaTeste::TJanelaTeste(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { Organizar(); };
  try {
    memoLog = std::make_unique<TEditorDll>(Janela(), 0, 0, 0, 0);
  } catch (const EDllLoadError&) {
    // The loader has said which library is missing; the test still runs, without a log.
  }
  if (memoLog) {
    TintEditor& log = *memoLog->DllEditor;
    log.NovoArquivo(kAbaLog);
    log.OpcaoSalvar(kAbaLog, false);
    log.setReadOnly(kAbaLog, true);
    log.setScrollBar(kAbaLog, tpEditor::sbeRequeridas);
    log.ConfiguraFonte(kAbaLog, "Courier New", 8, RGB(128, 128, 128));
    log.AdicionaMarcaPalavra(kAbaLog, "sucesso", "sucesso", RGB(0, 128, 0));
    log.AdicionaMarcaPalavra(kAbaLog, "erro", "Erro", RGB(255, 0, 0));
    log.ConfiguraFormatacao(kAbaLog, tpEditor::ShowColors, true);
    log.setBordas(kAbaLog, false);
    log.setMargem(kAbaLog, 0, 0, 0, 0);
    log.setCorBorda(kAbaLog, RGB(192, 192, 192));
  }
  optCheck = new TCheckBox(nullptr);
  optCheck->SetParent(Janela());
  optCheck->SetVisible(false);
  // Created after optCheck because Organizar tests only cmdOK and then uses both controls.
  cmdOK = new TButton(nullptr);
  cmdOK->SetParent(Janela());
  cmdOK->SetHeight(kAlturaBotao);
  cmdOK->SetCaption("Verificar configuração");
  cmdOK->OnClick = [this](platform::TObject*) { Verificar(); };
  SetCorFundo(RGB(225, 225, 225));
  SetCorBorda(0);
  SetMargem(4);
  // Organizar returns early until cmdOK exists, so this call gives the controls their first
  // positions.
  Organizar();
}

TJanelaTeste::~TJanelaTeste() {
  BeforeDestruction();
  delete cmdOK;
  memoLog.reset();
  delete optCheck;
}

void TJanelaTeste::AdicionarCheckBox(const std::string& pTexto) {
  optCheck->SetCaption(pTexto);
  optCheck->SetVisible(true);
}

void TJanelaTeste::AdicionarSetup(const TSetupItem& pSetup) { Setup.AdicionarItem(pSetup); }
void TJanelaTeste::UpdateSetup(const TSetupItem& pSetup) { Setup.SubstituirItem(0, pSetup); }

void TJanelaTeste::EscreverLog(const std::string& pTexto) {
  if (memoLog) memoLog->DllEditor->AdicionarLinha(kAbaLog, pTexto);
}

void TJanelaTeste::LimparLog() {
  if (memoLog) memoLog->DllEditor->LimparTexto(kAbaLog);
}

// The button stays disabled during the run so that a second click cannot start another. Catching
// the exception here lets control reach the lines that restore interaction, cursor and button
// after a failed check.
void TJanelaTeste::Verificar() {
  Screen->SetCursor(crHourGlass);
  cmdOK->SetEnabled(false);
  if (fOnBloquearInteracaoUser.Assigned()) fOnBloquearInteracaoUser(true);
  try {
    if (fOnVerificar.Assigned()) fOnVerificar();
  } catch (const std::exception& erro) {
    EscreverLog(std::string("Erro: ") + erro.what());
  }
  if (fOnBloquearInteracaoUser.Assigned()) fOnBloquearInteracaoUser(false);
  Screen->SetCursor(crDefault);
  cmdOK->SetEnabled(true);
}

// The button at the bottom right of the usable area, the check box beside it on the left, and
// the log above both.
void TJanelaTeste::Organizar() {
  if (!cmdOK) return;  // a size change while the window is still being built
  const int x = XUtil(), y = YUtil();
  // The button ends 5 above the bottom of the usable area, and the log stops 10 above the button.
  // With y = 4 and a usable height of 300, the button's top is 274 and the log is 260 high.
  const int topoBotao = y + AlturaUtil() - kAlturaBotao - 5;
  cmdOK->SetBounds(x + LarguraUtil() - kLarguraBotao, topoBotao, kLarguraBotao, kAlturaBotao);
  // Centres the check box on the button's height: a box 17 high starts 12.5 - 8.5 = 4 below the
  // button's top.
  const int topoCheckBox = topoBotao + static_cast<int>(Round(kAlturaBotao / 2.0 - optCheck->Height() / 2.0));
  optCheck->SetBounds(x, topoCheckBox, kLarguraCheckBox, optCheck->Height());
  if (memoLog) memoLog->DllEditor->Posiciona(x, y, LarguraUtil(), topoBotao - y - 10);
  ReDesenhar();
}

// pFinalizar runs on both outcomes and receives pSucesso as its pLogarSucesso. The success line is
// written before it and the failure line after it, so a failure verdict follows whatever the
// callback logs.
void TJanelaTeste::ConcluirVerificacao(bool pSucesso, const std::function<void(bool pLogarSucesso)>& pFinalizar) {
  if (pSucesso) EscreverLog(kVerificacaoSucesso);
  if (pFinalizar) pFinalizar(pSucesso);
  if (!pSucesso) EscreverLog(kVerificacaoErros);
}
