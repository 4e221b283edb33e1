#pragma once
// TJanelaTeste: the configuration test window a solver shows as its special property
// "Verificar": a read-only log (the tab "Log" of the text editor TextPad), an optional check box
// and the button "Verificar configuração". Pressing the button runs the solver's test
// (OnVerificar) with the hourglass cursor on, the button disabled and the host asked to lock the
// user's interaction (OnBloquearInteracaoUser) until the test ends. A solver's window class only
// assigns OnVerificar and, where it needs it, adds the check box.

#include <functional>
#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpSetup.h"

class TEditorDll;
namespace platform {
class TButton;
class TCheckBox;
}  // namespace platform

inline constexpr const char* kVerificacaoSucesso = "Verificação realizada com sucesso ...";
inline constexpr const char* kVerificacaoErros = "Erro na verificação da configuração ...";

class TJanelaTeste : public TControleBase {
  ORV_CLASSE(TJanelaTeste)
  using EOnVerificar = TEvento<void()>;
  using EOnBloquearInteracaoUser = TEvento<void(bool pValor)>;

  // Builds the window: the log editor, the hidden check box and the button, then the layout.
  // Without the text editor library (reported by its loader) the window has no log.
  TJanelaTeste(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TJanelaTeste() override;

  EOnVerificar fOnVerificar;                          // published as OnVerificar
  EOnBloquearInteracaoUser fOnBloquearInteracaoUser;  // published as OnBloquearInteracaoUser
  platform::TButton* cmdOK = nullptr;
  std::unique_ptr<TEditorDll> memoLog;
  platform::TCheckBox* optCheck = nullptr;
  TSetupGlobal Setup;  // the window's own copy of the item being edited

  // Captions the check box and shows it.
  void AdicionarCheckBox(const std::string& pTexto);
  // Appends a copy of the item to Setup; UpdateSetup replaces item 0 by a copy.
  void AdicionarSetup(const TSetupItem& pSetup);
  void UpdateSetup(const TSetupItem& pSetup);
  // One line at the end of the log; LimparLog empties it.
  void EscreverLog(const std::string& pTexto);
  void LimparLog();
  // What pressing the button does. An error escaping the test is written to the log, so the
  // window always comes back to rest.
  void Verificar();
  // The end of a solver's check, the log's last word on it. A check that passed writes
  // kVerificacaoSucesso, then pFinalizar(true) ends the solver's object with its own lines. A
  // check that found an error ends the object without its "com sucesso" lines (pFinalizar(false);
  // its failures are still written) and writes kVerificacaoErros last, so no success follows the
  // errors.
  void ConcluirVerificacao(bool pSucesso, const std::function<void(bool pLogarSucesso)>& pFinalizar = {});

 private:
  void Organizar();
};
