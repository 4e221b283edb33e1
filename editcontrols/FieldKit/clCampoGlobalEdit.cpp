/*
 * Creates the control that shows and edits a value of a given kind, and wraps it in a TCampo so
 * that the edit box can drive different controls through one interface. CriarCampo is the way in:
 * the kind tpeStringEscolha gets a composite whose events are assigned directly, while the others
 * pass through CriarDecorado, a setup by control family and LigarDecorador. Values travel as
 * string vectors; the text and composite wrappers carry the whole vector, the others only its
 * first string. Each wrapper owns its control and deletes it. Decorated controls start hidden and
 * appear when Posicionar has placed them.
 */
#include "editcontrols/FieldKit/clCampoGlobalEdit.h"

#include "editcontrols/controls/clClickBox.h"
#include "editcontrols/controls/clEnumComboBox.h"
#include "editcontrols/controls/clGlobalTCheckBox.h"
#include "editcontrols/controls/clMegaTComboBox.h"
#include "editcontrols/controls/clMegaTEdit.h"
#include "editcontrols/controls/clMegaTEditWithComboBox.h"
#include "editcontrols/controls/clMegaTTrackBar.h"
#include "framework/Exceptions.h"
#include "framework/Rounding.h"
#include "framework/Utf8.h"
#include "framework/tpGrafico.h"
#include "framework/unitStrings.h"

using namespace platform;

namespace FieldKit {

namespace {

// For controls that hold a single string: the vector has exactly one element, even when that
// string is empty.
TVetorStr Um(const std::string& s) {
  TVetorStr v;
  v.Append(s);
  return v;
}

// Adds pDepois after what the event already does: some controls use their decorator's events
// themselves (the track bar moves by the wheel), and the box must not take that away.
void Encadear(TEvento<void()>& pEvento, const std::function<void()>& pDepois) {
  // Without this test the new handler would call an empty std::function, which throws when the
  // event fires.
  if (!pDepois) return;
  // The old handler is copied into the lambda before the event is overwritten; calling pEvento
  // from inside would make the handler call itself. Repeated chaining keeps the order: an event
  // holding A, chained with B and then C, runs A, B, C.
  pEvento = [antes = TEvento<void()>(pEvento), pDepois] {
    if (antes) antes();
    pDepois();
  };
}

// Which decorator events a family connects (the table of families of the edit box).
struct TLigacoes {
  // The defaults suit the lists, the check box and the track bar. CriarCampo changes them for the
  // text edits, which add external painting, and for the click boxes, which also drop Enter and
  // Exit.
  bool EnterExit = true;
  bool PinturaExterna = false;
};

// The wheel and key events are chained for each family; only focus and external painting depend on
// the flags in l.
void LigarDecorador(TSetupControl& s, const TEventosCampo& e, TLigacoes l) {
  if (l.EnterExit) {
    Encadear(s.fOnEnter, e.Enter);
    Encadear(s.fOnExit, e.Exit);
  }
  Encadear(s.fOnMouseWheelUp, e.WheelUp);
  Encadear(s.fOnMouseWheelDown, e.WheelDown);
  if (e.KeyDown) {
    // The same chaining as Encadear, written out because this event carries the key and Encadear
    // takes only events without arguments. The client's part is tested before the lambda is made,
    // so depois is called without a test.
    s.fOnKeyDown = [antes = TSetupControl::EOnKeyDown(s.fOnKeyDown), depois = e.KeyDown](int k) {
      if (antes) antes(k);
      depois(k);
    };
  }
  if (l.PinturaExterna) Encadear(s.fOnOwnerDrawConteudoExterno, e.PinturaExterna);
}

// A control with a decorator: everything but the value goes through the decorator.
class TCampoDecorado : public TCampo {
 public:
  // Takes ownership of the control but not of the decorator. Both must belong together, since the
  // decorator is used without a test and goes away with its control.
  TCampoDecorado(TWinControl* pControle, TSetupControl* pSetup) : c_(pControle), s_(pSetup) {}
  ~TCampoDecorado() override { delete c_; }

  void Aplicar(const TConfiguracaoCampo& c) override {
    s_->SetCorBordaAtivo(c.CorBordaAtivo);
    s_->SetCorBordaInativo(c.CorBordaInativo);
    s_->SetCorBordaFocused(c.CorBordaFocused);
    s_->SetCorBordaIluminado(c.CorBordaIluminado);
    s_->SetCorBordaIluminadoFocused(c.CorBordaIluminadoFocused);
    s_->SetCorFundoAtivo(c.CorFundoAtivo);
    s_->SetCorFundoInativo(c.CorFundoInativo);
    s_->SetCorFundoFocused(c.CorFundoFocused);
    s_->SetCorFundoIluminado(c.CorFundoIluminado);
    s_->SetCorFundoIluminadoFocused(c.CorFundoIluminadoFocused);
    s_->SetCorFundoError(c.CorFundoError);
    s_->SetAlignment(c.Alignment);
    s_->SetVerticalAlignment(c.VerticalAlignment);
    // A kind that shows no errors is forced to False here, whatever the configuration says: a
    // tpeArray field with c.Error set still passes False. That is why SetError below can simply
    // ignore the call for such kinds.
    s_->SetError(MostraErro() && c.Error);
    s_->SetAtivo(c.Ativo);
    s_->SetTravado(c.Travado);
    s_->SetHintStyle(c.HintStyle);
    s_->SetDelayChange(c.DelayChange);
  }
  void SetError(bool pValor) override {
    if (MostraErro()) s_->SetError(pValor);
  }
  void SetAtivo(bool pValor) override { s_->SetAtivo(pValor); }
  void SetTravado(bool pValor) override { s_->SetTravado(pValor); }
  void SetFonte(const TFont& pFonte) override { c_->Font.Assign(pFonte); }
  void NonClientMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    s_->NonClientMouseDown(Button, Shift, X, Y);
  }
  // Places the control in the rectangle in two passes, because a control may not accept the height
  // it is given: first the bounds, then the top worked out from the height it really took.
  void Posicionar(int x, int y, int w, int h, TVerticalAlignment pVertical) override {
    // The item height is set ahead of the bounds, so that the height read back below already
    // reflects it; for h = 24 the items get 18.
    if (auto* lista = dynamic_cast<TComboBox*>(c_)) lista->SetItemHeight(h - 6);
    c_->SetBounds(x, c_->Top(), w, h);
    // With y = 10, h = 30 and a control that came out 20 high, the top is 10 by default, 20 for
    // bottom alignment and 15 when centred. A control taller than the rectangle starts above it:
    // at 24 high in h = 20, centring gives 8.
    int altura = c_->Height(), top = y;
    if (pVertical == taAlignBottom) top = y + h - altura;
    if (pVertical == taVerticalCenter) top = int(Round(y + h / 2.0 - altura / 2.0));
    c_->SetTop(top);
    // Shown last, so that a control still hidden since its creation appears at its final place.
    c_->Show();
  }
  void Ocultar() override { c_->Hide(); }
  bool PodeFocar() const override { return c_->CanFocus(); }
  void Focar() override { c_->SetFocus(); }
  bool Focado() const override { return c_->Focused(); }
  TColor CorBordaAtual() const override { return s_->CorBordaAtual(); }
  TColor CorFundoAtual() const override { return s_->CorFundoAtual(); }
  TColor CorTextoAtual() const override { return s_->CorTextoAtual(); }
  TWinControl* ControleAtual() const override { return c_; }
  TSetupControl* Setup() const override { return s_; }

 protected:
  TWinControl* c_;   // owned
  TSetupControl* s_;  // the control's
};

// Kinds 1, 2, 3, 5, 6: the whole vector; the box draws the border.
class TCampoTexto : public TCampoDecorado {
 public:
  // e_ is the control that the base holds as c_, kept with its own type; only the base deletes it.
  // The kind is stored because several kinds share the class TMegaTEdit and differ only by it.
  TCampoTexto(TMegaTEdit* pEdit, TTipoEdit pTipo) : TCampoDecorado(pEdit, pEdit->SetupControl.get()), e_(pEdit), tipo_(pTipo) {}
  TVetorStr Valor() const override { return e_->Valor(); }
  void SetValor(const TVetorStr& v) override { e_->SetValor(v); }
  bool MostraErro() const override { return tipo_ != tpeArray; }
  // The array and password kinds ignore this call.
  void SetDelayChange(bool pValor) override {
    if (tipo_ == tpeString || tipo_ == tpeInteger || tipo_ == tpeDouble) s_->SetDelayChange(pValor);
  }
  void SetAlinhamentoTexto(TAlignment a) override { e_->SetAlignment(a); }
  void Posicionar(int x, int y, int w, int h, TVerticalAlignment pVertical) override {
    TCampoDecorado::Posicionar(x, y, w, h, pVertical);
    // Runs after the base has set the bounds, since the password edit adjusts itself to the size
    // it was given.
    if (auto* senha = dynamic_cast<TMegaTEditPassword*>(e_)) senha->AjustarTamanho();
  }
  void IrParaFimTexto() override {
    // The caret position counts characters, while the text is stored as bytes: "São" takes four
    // bytes in UTF-8 but the caret goes to 3. Array fields leave the caret where it is.
    if (tipo_ != tpeArray) e_->SetSelStart(int(ContarCaracteres(e_->Text())));
  }
  // Goes together with the border thickness of 0 that CriarCampo gives these edits; changing one
  // without the other would draw two borders or none.
  bool BordasNaCaixa() const override { return true; }

 private:
  TMegaTEdit* e_;
  TTipoEdit tipo_;
};

// Kinds 7, 12, 13, 17, 18: the first string; the picker changes it.
class TCampoClick : public TCampoDecorado {
 public:
  explicit TCampoClick(TClickBox* pCaixa) : TCampoDecorado(pCaixa, pCaixa->SetupControl.get()), b_(pCaixa) {}
  TVetorStr Valor() const override { return Um(b_->Valor()); }
  // Reads the first string without checking the size, as do the other wrappers for single values,
  // so the caller must pass a vector with at least one element.
  void SetValor(const TVetorStr& v) override { b_->SetValor(v[0]); }
  // The colour and font boxes always show a value; the others show a missing one.
  bool MostraErro() const override { return !dynamic_cast<TColorEdit*>(b_) && !dynamic_cast<TFonteEdit*>(b_); }
  void SetAlinhamentoTexto(TAlignment a) override { b_->SetAlignment(a); }

 protected:
  TClickBox* b_;
};

// Kind 12: a font text whose size or colour is no integer is refused, so the box keeps the font
// it had instead of a text it cannot show.
class TCampoFonte : public TCampoClick {
 public:
  using TCampoClick::TCampoClick;
  void SetValor(const TVetorStr& v) override {
    try {
      // A scratch font takes the trial, so a text that fails halfway leaves nothing half applied
      // to the control. Only conversion errors are swallowed; other exceptions reach the caller.
      TFont prova;
      AplicarTextoFonte(v[0], prova);
    } catch (const EConvertError&) {
      return;
    }
    b_->SetValor(v[0]);
  }
};

// Kinds 8-11, 15, 20-23: the name of a value of an enumeration.
class TCampoEnum : public TCampoDecorado {
 public:
  TCampoEnum(TEnumComboBoxEx* pLista, bool pGenerica)
      : TCampoDecorado(pLista, pLista->SetupControl.get()), l_(pLista), generica_(pGenerica) {}
  TVetorStr Valor() const override { return Um(l_->Valor()); }
  void SetValor(const TVetorStr& v) override { l_->SetValor(v[0]); }
  // Lists of a fixed enumeration ignore the options, and the type in SetClasse, because their
  // control class already determines the rows. The box can thus pass both on without asking which
  // kind it has.
  void SetOpcoes(const TVetorStr& v) override {
    if (generica_) l_->SetOpcoes(v);
  }
  void SetClasse(const rtti::TTypeInfo* t) override {
    if (generica_) l_->SetClasse(t);
  }

 private:
  TEnumComboBoxEx* l_;
  bool generica_;  // tpeEnum: rows and type come from the box
};

// Kinds 14 and 16: one of the options.
class TCampoEscolha : public TCampoDecorado {
 public:
  // pMostraErro separates the two kinds that share this wrapper: CriarDecorado passes true for
  // tpeEspecialCombo and false for tpeEscolha.
  TCampoEscolha(TEscolhaDropList* pLista, bool pMostraErro)
      : TCampoDecorado(pLista, pLista->SetupControl.get()), l_(pLista), mostraErro_(pMostraErro) {}
  TVetorStr Valor() const override { return Um(l_->Valor()); }
  void SetValor(const TVetorStr& v) override { l_->SetValor(v[0]); }
  void SetOpcoes(const TVetorStr& v) override { l_->SetOpcoes(v); }
  bool MostraErro() const override { return mostraErro_; }

 private:
  TEscolhaDropList* l_;
  bool mostraErro_;
};

// Kind 0: "True" or "False".
class TCampoCheck : public TCampoDecorado {
 public:
  explicit TCampoCheck(TGlobalTCheckBox* pCaixa) : TCampoDecorado(pCaixa, pCaixa->SetupControl.get()), b_(pCaixa) {}
  TVetorStr Valor() const override { return Um(b_->Valor()); }
  void SetValor(const TVetorStr& v) override { b_->SetValor(v[0]); }

 private:
  TGlobalTCheckBox* b_;
};

// Kind 19: a scale text; the options are its range and step.
class TCampoEscala : public TCampoDecorado {
 public:
  explicit TCampoEscala(TMegaTTrackBar* pBarra) : TCampoDecorado(pBarra, pBarra->SetupControl.get()), b_(pBarra) {}
  TVetorStr Valor() const override { return Um(b_->Valor()); }
  void SetValor(const TVetorStr& v) override { b_->SetValor(v[0]); }
  // Options that are no integers leave the bar as it was (the box keeps them for other kinds).
  void SetOpcoes(const TVetorStr& v) override {
    try {
      b_->SetOpcoes(v);
    } catch (const EConvertError&) {
    }
  }
  // Passes a new hint style on by itself, without waiting for the next Aplicar.
  void SetHintStyle(THintStyle pValor) override { s_->SetHintStyle(pValor); }
  // The bar keeps its own font; CriarCampo likewise skips the canvas font for it.
  void SetFonte(const TFont&) override {}
  void Posicionar(int x, int y, int w, int h, TVerticalAlignment pVertical) override {
    TCampoDecorado::Posicionar(x, y, w, h, pVertical);
    // Must follow the base call, as the bar adjusts itself from the bounds just set.
    b_->AjustarTamanho();
  }

 private:
  TMegaTTrackBar* b_;
};

// Kind 4: an edit that becomes a choice list once options are given.
class TCampoComposto : public TCampo {
 public:
  // Takes ownership of the composite. There is no single decorator here, so colours, state and
  // focus go through the composite's own methods.
  explicit TCampoComposto(TMegaTEditWithComboBox* pComposto) : c_(pComposto) {}
  ~TCampoComposto() override { delete c_; }

  TVetorStr Valor() const override { return c_->Valor(); }
  void SetValor(const TVetorStr& v) override { c_->SetValor(v); }
  void SetOpcoes(const TVetorStr& v) override { c_->SetOpcoes(v); }
  // The error state needs no filter, since MostraErro is always true for this kind. The hint style
  // and the change delay of the configuration are not passed on.
  void Aplicar(const TConfiguracaoCampo& c) override {
    c_->setCorBordaAtivo(c.CorBordaAtivo);
    c_->setCorBordaInativo(c.CorBordaInativo);
    c_->setCorBordaFocused(c.CorBordaFocused);
    c_->setCorBordaIluminado(c.CorBordaIluminado);
    c_->setCorBordaIluminadoFocused(c.CorBordaIluminadoFocused);
    c_->setCorFundoAtivo(c.CorFundoAtivo);
    c_->setCorFundoInativo(c.CorFundoInativo);
    c_->setCorFundoFocused(c.CorFundoFocused);
    c_->setCorFundoIluminado(c.CorFundoIluminado);
    c_->setCorFundoIluminadoFocused(c.CorFundoIluminadoFocused);
    c_->setCorFundoError(c.CorFundoError);
    c_->setAlignment(c.Alignment);
    c_->setVerticalAlignment(c.VerticalAlignment);
    c_->SetError(c.Error);
    c_->SetAtivado(c.Ativo);
    c_->SetTravado(c.Travado);
  }
  bool MostraErro() const override { return true; }
  void SetError(bool pValor) override { c_->SetError(pValor); }
  void SetAtivo(bool pValor) override { c_->SetAtivado(pValor); }
  void SetTravado(bool pValor) override { c_->SetTravado(pValor); }
  void SetFonte(const TFont& pFonte) override { c_->SetFont(pFonte); }
  void SetAlinhamentoTexto(TAlignment a) override { c_->setAlignment(a); }
  void NonClientMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    c_->NonClientMouseDown(Button, Shift, X, Y);
  }
  // The vertical alignment is left unused, because the composite receives the full rectangle and
  // was told its alignment in Aplicar.
  void Posicionar(int x, int y, int w, int h, TVerticalAlignment) override {
    c_->SetItemHeight(h - 6);
    c_->Posiciona(x, y, w, h);
    c_->Mostrar();
  }
  void Ocultar() override { c_->Ocultar(); }
  bool PodeFocar() const override { return c_->CanFocus(); }
  void Focar() override { c_->setFocus(); }
  bool Focado() const override { return c_->GetIsFocused(); }
  void IrParaFimTexto() override { c_->GoToTextEnd(); }
  TColor CorBordaAtual() const override { return c_->CorBordaAtual(); }
  TColor CorFundoAtual() const override { return c_->CorFundoAtual(); }
  TColor CorTextoAtual() const override { return c_->CorTextoAtual(); }
  TWinControl* ControleAtual() const override {
    // The answer depends on which of the two controls is in use, so a caller should ask again
    // after setting options instead of keeping the pointer. The casts give both branches the
    // common type that the conditional needs.
    return c_->IsEditBox ? static_cast<TWinControl*>(c_->EditBox) : static_cast<TWinControl*>(c_->ComboBox);
  }

 private:
  TMegaTEditWithComboBox* c_;
};

// A control made hidden on the box's window.
template <class C>
C* Novo(TWinControl* pJanela) {
  // The wrapper that receives the control must delete it. It is hidden before it gets its parent,
  // so it does not show up on the window before it is placed.
  auto* c = new C(nullptr);
  c->Hide();
  c->SetParent(pJanela);
  return c;
}

// Pairs each kind with a control class and a wrapper. A new kind needs a case here: without one
// the result is null, which CriarCampo dereferences without a test.
std::unique_ptr<TCampo> CriarDecorado(TTipoEdit pTipo, TWinControl* pJanela) {
  switch (pTipo) {
    case tpeBoolean: return std::make_unique<TCampoCheck>(Novo<TGlobalTCheckBox>(pJanela));
    case tpePassword: return std::make_unique<TCampoTexto>(Novo<TMegaTEditPassword>(pJanela), pTipo);
    case tpeArray:
    case tpeString:
    case tpeInteger:
    case tpeDouble: return std::make_unique<TCampoTexto>(Novo<TMegaTEdit>(pJanela), pTipo);
    case tpeColor: return std::make_unique<TCampoClick>(Novo<TColorEdit>(pJanela));
    case tpeFonte: return std::make_unique<TCampoFonte>(Novo<TFonteEdit>(pJanela));
    case tpeEspecialEdit: return std::make_unique<TCampoClick>(Novo<TEspecialEdit>(pJanela));
    case tpeArquivo: return std::make_unique<TCampoClick>(Novo<TArquivoEdit>(pJanela));
    case tpeAplicativo: return std::make_unique<TCampoClick>(Novo<TAplicativoEdit>(pJanela));
    case tpeThickness: return std::make_unique<TCampoEnum>(Novo<TLineWidthComboBox>(pJanela), false);
    case tpeBrushEstilo: return std::make_unique<TCampoEnum>(Novo<TFillStyleComboBox>(pJanela), false);
    case tpePenEstilo: return std::make_unique<TCampoEnum>(Novo<TLineStyleComboBox>(pJanela), false);
    case tpeEnum: return std::make_unique<TCampoEnum>(Novo<TEnumComboBoxEx>(pJanela), true);
    case tpeMarcaEstilo: return std::make_unique<TCampoEnum>(Novo<TMarcaStyleComboBox>(pJanela), false);
    case tpeLegendaPosition: return std::make_unique<TCampoEnum>(Novo<TLegendaPositionComboBox>(pJanela), false);
    case tpePlotTipo: return std::make_unique<TCampoEnum>(Novo<TPlotTipoComboBox>(pJanela), false);
    case tpePlotFiltro1: return std::make_unique<TCampoEnum>(Novo<TPlotFiltro1ComboBox>(pJanela), false);
    case tpeRegressaoTipo: return std::make_unique<TCampoEnum>(Novo<TRegressaoTipoComboBox>(pJanela), false);
    case tpeEspecialCombo: return std::make_unique<TCampoEscolha>(Novo<TEspecialCombo>(pJanela), true);
    case tpeEscolha: return std::make_unique<TCampoEscolha>(Novo<TEscolhaDropList>(pJanela), false);
    case tpeEscala: return std::make_unique<TCampoEscala>(Novo<TMegaTTrackBar>(pJanela));
    // CriarCampo handles this kind itself before it calls this function.
    case tpeStringEscolha: break;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<TCampo> CriarCampo(TTipoEdit pTipo, TWinControl* pJanela, TCanvas* pTela, const TEventosCampo& pEventos) {
  if (pTipo == tpeStringEscolha) {
    auto* composto = new TMegaTEditWithComboBox(pJanela, 0, 0, 0, 0);
    // The composite starts with an empty rectangle and the canvas font. Its events are assigned,
    // not chained, so whatever they held before is replaced.
    composto->SetFont(pTela->Font);
    composto->fOnModificado = pEventos.Mudou;
    composto->fOnEnter = pEventos.Enter;
    composto->fOnExit = pEventos.Exit;
    composto->fOnMouseWheelUp = pEventos.WheelUp;
    composto->fOnMouseWheelDown = pEventos.WheelDown;
    composto->fOnKeyDown = pEventos.KeyDown;
    return std::make_unique<TCampoComposto>(composto);
  }

  std::unique_ptr<TCampo> campo = CriarDecorado(pTipo, pJanela);
  TWinControl* c = campo->ControleAtual();
  // Valid for each wrapper that CriarDecorado makes, as they all derive from TCampoDecorado, which
  // returns its decorator.
  TSetupControl& s = *campo->Setup();
  TLigacoes ligacoes;
  bool fonte = true;
  // The casts sort the control into its family. The subclasses with extra events, such as the
  // password edit, are looked for inside their family's branch, so they receive the common setup
  // too.
  if (auto* edit = dynamic_cast<TMegaTEdit*>(c)) {
    edit->fOnModificado = pEventos.Mudou;
    ligacoes.PinturaExterna = true;
    s.SetBordaEspessura(0);
    // The lambda keeps the pointer, not the canvas, so pTela must live at least as long as the
    // password edit.
    if (auto* senha = dynamic_cast<TMegaTEditPassword*>(c)) senha->fOnGetParentCanvas = [pTela] { return pTela; };
  } else if (auto* caixa = dynamic_cast<TClickBox*>(c)) {
    caixa->fOnModificado = pEventos.Mudou;
    // In field order: no Enter and Exit, but external painting.
    ligacoes = {false, true};
    s.SetBordaEspessura(1);
    if (auto* especial = dynamic_cast<TEspecialEdit*>(c)) especial->fOnEditarEspecial = pEventos.EditarEspecial;
  } else if (auto* lista = dynamic_cast<TMegaTComboBox*>(c)) {
    lista->fOnModificado = pEventos.Mudou;
    s.SetBordaEspessura(1);
    // Only the two choice lists take the canvas font; the enumeration lists keep their own.
    fonte = pTipo == tpeEscolha || pTipo == tpeEspecialCombo;
    if (auto* especial = dynamic_cast<TEspecialCombo*>(c)) {
      especial->fOnDrawIteriorCustomizado = pEventos.DrawIterior;
      especial->fOnDrawDropItemCustomizado = pEventos.DrawDropItem;
    }
  } else if (auto* check = dynamic_cast<TGlobalTCheckBox*>(c)) {
    check->fOnModificado = pEventos.Mudou;
    s.SetBordaEspessura(0);
    // Only a starting value: the next Aplicar sets the alignment from the configuration.
    s.SetAlignment(taLeftJustify);
    fonte = false;
  } else if (auto* barra = dynamic_cast<TMegaTTrackBar*>(c)) {
    barra->fOnModificado = pEventos.Mudou;
    barra->SetShowHint(true);
    fonte = false;
  }
  // Comes after the branches because they decide the flags, and after the control's construction
  // so that chaining keeps the handlers it installed for itself.
  LigarDecorador(s, pEventos, ligacoes);
  // Assign copies the font's settings, so later changes to the canvas font do not reach the
  // control by themselves.
  if (fonte) c->Font.Assign(pTela->Font);
  return campo;
}

}  // namespace FieldKit
