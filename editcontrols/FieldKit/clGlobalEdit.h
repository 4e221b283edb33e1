#pragma once
// TGlobalEdit, the one edit box of the system: a control that frames exactly one inner control,
// chosen by its kind Tipo (tpGlobalEdit.h): a text or password edit, a check box, a picker, a
// choice or enumeration list, a track bar. Whatever the kind, the value is a string vector, and
// the box offers the same colours, validity check and events. Changing the kind replaces the
// inner control and keeps the value as text, the options, the type, the colours and flags.
//
// After every write of the value, every change the inner control reports and every show or hide,
// the box checks the value against its kind's rule (unitValidadeGlobalEdit.h); the client may
// replace that rule (CheckErrorEspecial with OnErrorEspecial). A value in error is kept and
// marked, never refused. No operation raises an error.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editcontrols/FieldKit/clCampoGlobalEdit.h"
#include "editcontrols/contract/tpGlobalEdit.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"

namespace FieldKit {

class TGlobalEdit : public TControleBase {
 public:
  using EOnModificado = TEvento<void(const std::string& pID)>;
  using EOnKeyDown = TEvento<void(int pTecla)>;
  using EOnHintShow = TEvento<bool()>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;
  // No answer keeps the kind's rule.
  using EOnErrorEspecial = TEvento<std::optional<bool>(const std::string& pID, const std::string& pValorAtual)>;
  using EOnDrawIteriorCustomizado =
      TEvento<void(const std::string& pID, platform::TCanvas& pDC, platform::TRect pR, const std::string& pTexto)>;
  using EOnDrawDropItemCustomizado = TEvento<void(const std::string& pID, platform::TCanvas& pDC,
                                                  platform::TRect pR, const std::string& pTexto, unsigned pState)>;

  // A tpeString box holding an empty vector (so in error) on pParente at that rectangle.
  TGlobalEdit(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGlobalEdit() override;

  // Raised after the inner control reported a change of the value, after the validity check.
  EOnModificado fOnModificado;
  EOnKeyDown fOnKeyDown;
  EOnHintShow fOnHintShow;  // declared; never raised
  // A tpeEspecialEdit box was clicked: the new value. Unassigned, the value stays.
  EOnEditarEspecial fOnEditarEspecial;
  EOnErrorEspecial fOnErrorEspecial;
  EOnDrawIteriorCustomizado fOnDrawIteriorCustomizado;
  EOnDrawDropItemCustomizado fOnDrawDropItemCustomizado;
  // The box's identifier, passed in its events.
  std::string ID;

  void Focus();
  // No control of the active form keeps the keyboard focus.
  void RemoverFocus();
  // The box becomes an empty tpeString box holding [""] with no stored options.
  void LimparConteudo();
  void GoToTextEnd();
  const platform::TFont* GetFont() const;
  bool GetIsFocused() const;

  TTipoEdit Tipo() const { return fTipo; }
  void SetTipo(TTipoEdit pValor);
  TVetorStr Valor() const;
  void SetValor(TVetorStr pValor);
  std::string ValorTexto() const;
  void SetValorTexto(const std::string& pValor);
  double ValorNumero() const;
  void SetValorNumero(double pValor);
  int ValorInteiro() const;
  void SetValorInteiro(int pValor);
  bool ValorBinario() const;
  void SetValorBinario(bool pValor);
  TVetorStr Opcoes() const;
  void SetOpcoes(TVetorStr pValor);
  const rtti::TTypeInfo* Classe() const { return fClasse; }
  void SetClasse(const rtti::TTypeInfo* pValor);
  bool Error() const { return fConfiguracao.Error; }
  bool ErrorOnlyVisible() const { return fErrorOnlyVisible; }
  void SetErrorOnlyVisible(bool pValor) { fErrorOnlyVisible = pValor; }
  bool CheckErrorEspecial() const { return fCheckErrorEspecial; }
  void SetCheckErrorEspecial(bool pValor) { fCheckErrorEspecial = pValor; }
  THintStyle HintStyle() const { return fConfiguracao.HintStyle; }
  void SetHintStyle(THintStyle pValor);
  bool DelayChange() const { return fConfiguracao.DelayChange; }
  void SetDelayChange(bool pValor);
  platform::TAlignment Alignment() const { return fConfiguracao.Alignment; }
  void SetAlignment(platform::TAlignment pValor);
  TVerticalAlignment VerticalAlignment() const { return fConfiguracao.VerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment pValor);
  // The width a button or drop arrow of the kind takes beside the text.
  int ExtraWidth() const;

  // The eleven colours: each write re-applies the box's settings to the inner control.
  platform::TColor CorFundoFocused() const { return fConfiguracao.CorFundoFocused; }
  platform::TColor CorBordaAtivo() const { return fConfiguracao.CorBordaAtivo; }
  platform::TColor CorBordaInativo() const { return fConfiguracao.CorBordaInativo; }
  void SetCorFundoAtivo(platform::TColor pValor) { SetCor(fConfiguracao.CorFundoAtivo, pValor); }
  void SetCorFundoInativo(platform::TColor pValor) { SetCor(fConfiguracao.CorFundoInativo, pValor); }
  void SetCorFundoFocused(platform::TColor pValor) { SetCor(fConfiguracao.CorFundoFocused, pValor); }
  void SetCorFundoIluminado(platform::TColor pValor) { SetCor(fConfiguracao.CorFundoIluminado, pValor); }
  void SetCorFundoIluminadoFocused(platform::TColor pValor) { SetCor(fConfiguracao.CorFundoIluminadoFocused, pValor); }
  void SetCorFundoError(platform::TColor pValor) { SetCor(fConfiguracao.CorFundoError, pValor); }
  void SetCorBordaAtivo(platform::TColor pValor) { SetCor(fConfiguracao.CorBordaAtivo, pValor); }
  void SetCorBordaInativo(platform::TColor pValor) { SetCor(fConfiguracao.CorBordaInativo, pValor); }
  void SetCorBordaFocused(platform::TColor pValor) { SetCor(fConfiguracao.CorBordaFocused, pValor); }
  void SetCorBordaIluminado(platform::TColor pValor) { SetCor(fConfiguracao.CorBordaIluminado, pValor); }
  void SetCorBordaIluminadoFocused(platform::TColor pValor) { SetCor(fConfiguracao.CorBordaIluminadoFocused, pValor); }
  // The inner control's colours now.
  platform::TColor CorFundoAtual() { return Campo().CorFundoAtual(); }
  platform::TColor CorBordaAtual() { return Campo().CorBordaAtual(); }
  platform::TColor CorTextoAtual() { return Campo().CorTextoAtual(); }

  // The control that takes the keys now (the composite's visible one).
  platform::TWinControl* ControleInterno() { return Campo().ControleAtual(); }

 private:
  TCampo& Campo();
  void SetCor(platform::TColor& pCampo, platform::TColor pValor);
  void SetError(bool pValor);
  void ChecarErro();
  void Mudou();
  void AplicarConfiguracao();
  void Posicionar();
  void SeguirCoresDoCampo();
  TEventosCampo EventosDoCampo();
  // The current inner control goes (a change of kind) and reports nothing more: freed now, or,
  // while one of the inner controls' handlers runs (a grid retypes its edit box from the box's own
  // key handler, whose control goes on after the handler returns), hidden and kept until the box
  // is next idle at a change of kind, or ends.
  void RetirarCampo();

  TConfiguracaoCampo fConfiguracao;  // colours, alignments, error and hint style, delayed change
  bool fErrorOnlyVisible = false;
  bool fCheckErrorEspecial = false;
  const rtti::TTypeInfo* fClasse = nullptr;
  TVetorStr fOpcoes;
  TTipoEdit fTipo = tpeString;
  TEventosCampo fEventos;
  std::unique_ptr<TCampo> fCampo;  // the control of the current kind, once made (Campo)
  std::vector<std::unique_ptr<TCampo>> fRetirados;  // replaced while in use (RetirarCampo)
  // How many handlers of the inner controls are running; shared with them, so that it outlives
  // a box freed by one of them.
  std::shared_ptr<int> fEventosEmCurso = std::make_shared<int>(0);
  // True while fCampo is the current control; a replaced control's handlers do nothing.
  std::shared_ptr<bool> fCampoAtual = std::make_shared<bool>(false);
};

}  // namespace FieldKit
