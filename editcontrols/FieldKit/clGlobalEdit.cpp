/*
 * Keeps one inner control, made on demand, and around it the state that must outlast that control:
 * kind, options, colours and flags. The setters store in the box first and then tell the control,
 * if there is one; Campo() hands the stored settings and options to a control it makes. The value
 * is not stored in the box, so it has to be carried over by hand when the kind changes. Notices
 * travel the other way through wrapped handlers, which count the calls in progress and fall silent
 * once their control is replaced.
 */
#include "editcontrols/FieldKit/clGlobalEdit.h"

#include "editcontrols/FieldKit/unitValidadeGlobalEdit.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "platform/Forms.h"
#include "platform/MemoWindow.h"

using namespace platform;

namespace FieldKit {

namespace {

// The handler as one inner control calls it: nothing once the control has been replaced, and
// counted in pEmCurso while it runs. The count is held by the call itself, since the handler may
// free the box and, with it, this wrapper.
template <class R, class... A>
std::function<R(A...)> DoCampo(const std::function<R(A...)>& pHandler, const std::shared_ptr<int>& pEmCurso,
                               const std::shared_ptr<bool>& pAtual) {
  // An unassigned handler stays empty instead of becoming a wrapper, so a control that tests it
  // still finds nothing to call.
  if (!pHandler) return pHandler;
  return [handler = pHandler, emCurso = pEmCurso, atual = pAtual](A... args) -> R {
    // A silenced call answers a default value: an empty string for EditarEspecial, nothing for the
    // void handlers.
    if (!*atual) return R();
    // A local copy, because the captured pointer dies with the wrapper if the handler frees it;
    // the count must still exist for the decrement.
    const std::shared_ptr<int> n = emCurso;
    struct TContagem {
      int& n;
      // Runs on an exception too, so a throwing handler cannot leave the box looking busy. Being
      // declared after n, it is destroyed before n lets go of the count.
      ~TContagem() { --n; }
    } contagem{++*n};
    return handler(std::forward<A>(args)...);
  };
}

// The ten wrappers of one control share pAtual, so one write silences them together, while
// pEmCurso is shared by the successive controls of the box. A handler added to TEventosCampo needs
// its line here, or the control receives it empty.
TEventosCampo EventosDoCampoAtual(const TEventosCampo& e, const std::shared_ptr<int>& pEmCurso,
                                  const std::shared_ptr<bool>& pAtual) {
  TEventosCampo c;
  c.Mudou = DoCampo(e.Mudou, pEmCurso, pAtual);
  c.Enter = DoCampo(e.Enter, pEmCurso, pAtual);
  c.Exit = DoCampo(e.Exit, pEmCurso, pAtual);
  c.WheelUp = DoCampo(e.WheelUp, pEmCurso, pAtual);
  c.WheelDown = DoCampo(e.WheelDown, pEmCurso, pAtual);
  c.KeyDown = DoCampo(e.KeyDown, pEmCurso, pAtual);
  c.PinturaExterna = DoCampo(e.PinturaExterna, pEmCurso, pAtual);
  c.EditarEspecial = DoCampo(e.EditarEspecial, pEmCurso, pAtual);
  c.DrawIterior = DoCampo(e.DrawIterior, pEmCurso, pAtual);
  c.DrawDropItem = DoCampo(e.DrawDropItem, pEmCurso, pAtual);
  return c;
}

}  // namespace

TGlobalEdit::TGlobalEdit(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // Showing the box is one of the moments that make the control. The check follows because, with
  // fErrorOnlyVisible, the mark depends on visibility.
  fOnMostrado = [this] {
    Campo();
    ChecarErro();
  };
  fOnOcultado = [this] { ChecarErro(); };
  // Hidden for the duration of a resize; Posicionar, called once the new size holds, places it
  // again and shows it.
  fOnBeforeModificarTamanho = [this](int, int) {
    if (fCampo) fCampo->Ocultar();
  };
  fOnTamanhoModificado = [this] { Posicionar(); };
  fOnAtivado = [this](bool pValor) {
    if (fCampo) fCampo->SetAtivo(pValor);
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (fCampo) fCampo->SetTravado(pValor);
  };
  fOnFonteMudada = [this] {
    if (fCampo && fTipo != tpeEscala) fCampo->SetFonte(Tela()->Font);
  };
  fOnMouseDown = [this](platform::TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Campo().NonClientMouseDown(Button, Shift, X, Y);
  };

  // The defaults are only stored here, since no control exists yet; they reach it through
  // AplicarConfiguracao when Campo() makes one.
  TConfiguracaoCampo& c = fConfiguracao;
  c.CorFundoAtivo = c.CorFundoInativo = c.CorFundoIluminado = clWhite;
  c.CorFundoFocused = c.CorFundoIluminadoFocused = RGB(235, 235, 245);
  c.CorFundoError = RGB(255, 157, 157);
  c.CorBordaAtivo = c.CorBordaInativo = c.CorBordaFocused = RGB(171, 171, 171);
  c.CorBordaIluminado = c.CorBordaIluminadoFocused = TColor(0xCDCDC2);

  fEventos = EventosDoCampo();
  fTipo = tpeString;
  ChecarErro();
}

TGlobalEdit::~TGlobalEdit() {
  BeforeDestruction();
  // reset empties the pointer before it deletes the control, so a change or paint notice sent
  // during the deletion finds no fCampo and returns.
  fCampo.reset();
  fRetirados.clear();
}

// The handlers the inner controls call; they reach the box's own events.
TEventosCampo TGlobalEdit::EventosDoCampo() {
  TEventosCampo e;
  e.Mudou = [this] { Mudou(); };
  e.Enter = [this] {
    if (fOnEnter) fOnEnter();
  };
  e.Exit = [this] {
    if (fOnExit) fOnExit();
  };
  e.WheelUp = [this] {
    if (fOnMouseWheelUp) fOnMouseWheelUp();
  };
  e.WheelDown = [this] {
    if (fOnMouseWheelDown) fOnMouseWheelDown();
  };
  e.KeyDown = [this](int pTecla) {
    if (fOnKeyDown) fOnKeyDown(pTecla);
  };
  e.PinturaExterna = [this] { SeguirCoresDoCampo(); };
  // Without an editor the answer is the value itself, so a click changes nothing.
  e.EditarEspecial = [this] {
    std::string atual = ValorTexto();
    return fOnEditarEspecial ? fOnEditarEspecial(ID, atual) : atual;
  };
  e.DrawIterior = [this](TCanvas& dc, TRect r, const std::string& t) {
    if (fOnDrawIteriorCustomizado) fOnDrawIteriorCustomizado(ID, dc, r, t);
  };
  e.DrawDropItem = [this](TCanvas& dc, TRect r, const std::string& t, unsigned state) {
    if (fOnDrawDropItemCustomizado) fOnDrawDropItemCustomizado(ID, dc, r, t, state);
  };
  return e;
}

// Example: a key handler changes the kind twice. The count is 1 both times, so both controls are
// hidden and pile up in fRetirados; the next change of kind made with the count at 0 frees them
// along with the current one.
void TGlobalEdit::RetirarCampo() {
  *fCampoAtual = false;
  if (*fEventosEmCurso > 0) {
    fCampo->Ocultar();
    fRetirados.push_back(std::move(fCampo));
    return;
  }
  fCampo.reset();
  fRetirados.clear();
}

// --- Kind, value, options --------------------------------------------------------------------

// The inner control of the kind is made when first needed (a value, the focus, showing the box),
// so a client that sets the kind right after creating the box, as every grid does, does not pay
// for a text edit made only to be freed. Until then the box holds an empty vector.
TCampo& TGlobalEdit::Campo() {
  if (!fCampo) {
    // A new flag each time, never the old one set back to true: that one still belongs to the
    // wrappers of the replaced control, which must stay silent.
    fCampoAtual = std::make_shared<bool>(true);
    fCampo = CriarCampo(fTipo, Janela(), Tela(), EventosDoCampoAtual(fEventos, fEventosEmCurso, fCampoAtual));
    SetBordas(fCampo->BordasNaCaixa());
    AplicarConfiguracao();
    fCampo->SetAlinhamentoTexto(Alignment());
    fCampo->SetOpcoes(Opcoes());
    // The control is made hidden and this call shows it, so it comes last, after the settings and
    // options are in.
    Posicionar();
  }
  return *fCampo;
}

void TGlobalEdit::SetTipo(TTipoEdit pValor) {
  if (pValor == fTipo) return;
  if (pValor == tpeEscala) fConfiguracao.HintStyle = hstAlways;  // and stays after a later change
  // There is no value to carry, but the check must run again: an empty vector is valid for
  // tpeArray and an error for every other kind.
  if (!fCampo) {
    fTipo = pValor;
    ChecarErro();
    return;
  }
  // The order matters: the value is read before its control goes, and fTipo changes before Campo()
  // reads it. Campo() is called explicitly because SetValor makes no control for an empty vector
  // unless the kind is tpeArray.
  TVetorStr valor = fCampo->Valor();
  RetirarCampo();
  fTipo = pValor;
  Campo();
  SetValor(valor);
}

TVetorStr TGlobalEdit::Valor() const { return fCampo ? fCampo->Valor() : TVetorStr(); }

// Outside tpeArray an empty vector is not passed on: a box holding ["5"] still holds ["5"]
// afterwards, and the check runs on that.
void TGlobalEdit::SetValor(TVetorStr pValor) {
  if (pValor.Length() > 0 || fTipo == tpeArray) Campo().SetValor(pValor);
  ChecarErro();
}

std::string TGlobalEdit::ValorTexto() const {
  TVetorStr v = Valor();
  return v.Length() > 0 ? v[0] : std::string();
}

void TGlobalEdit::SetValorTexto(const std::string& pValor) {
  TVetorStr v;
  v.Append(pValor);
  SetValor(v);
}

double TGlobalEdit::ValorNumero() const { return TextoToFloat(ValorTexto()); }
void TGlobalEdit::SetValorNumero(double pValor) { SetValorTexto(FloatToTexto(pValor)); }
int TGlobalEdit::ValorInteiro() const { return TextoToInt(ValorTexto()); }
void TGlobalEdit::SetValorInteiro(int pValor) { SetValorTexto(IntToTexto(pValor)); }
bool TGlobalEdit::ValorBinario() const { return TextoToBool(ValorTexto()); }
void TGlobalEdit::SetValorBinario(bool pValor) { SetValorTexto(BoolToTexto(pValor)); }

// Gives out a copy made by CopiarVetorStr, never fOpcoes itself. SetOpcoes copies on the way in as
// well, and hands the control a further copy.
TVetorStr TGlobalEdit::Opcoes() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fOpcoes);
  return copia;
}

void TGlobalEdit::SetOpcoes(TVetorStr pValor) {
  TVetorStr copia;
  CopiarVetorStr(copia, pValor);
  fOpcoes = copia;
  if (fCampo) fCampo->SetOpcoes(Opcoes());
}

void TGlobalEdit::SetClasse(const rtti::TTypeInfo* pValor) {
  fClasse = pValor;
  // The enumeration's names replace the stored options, whatever the kind; a null type clears
  // them.
  SetOpcoes(pValor ? GetNomesEnum(pValor) : TVetorStr());
  if (fTipo == tpeEnum) Campo().SetClasse(pValor);
}

// --- Validity ---------------------------------------------------------------------------------

void TGlobalEdit::SetError(bool pValor) {
  fConfiguracao.Error = pValor;
  if (fCampo) fCampo->SetError(pValor);
}

// Three steps, each able to overrule the one before: the kind's rule, the client's answer, the
// visibility. Example: a tpePassword box holding [""] is in error; a client answer of false clears
// the mark and no answer keeps it; with fErrorOnlyVisible a hidden box ends unmarked even if the
// client answered true.
void TGlobalEdit::ChecarErro() {
  SetError(ValorEmErro(fTipo, Valor()));
  if (fCheckErrorEspecial && fOnErrorEspecial)
    if (std::optional<bool> resposta = fOnErrorEspecial(ID, ValorTexto())) SetError(*resposta);
  if (fErrorOnlyVisible && !Visivel()) SetError(false);
  ReDesenhar();
}

void TGlobalEdit::Mudou() {
  if (!fCampo) return;  // a control being made or freed
  ChecarErro();
  // Comes last, as the client may change the kind or free the box here; nothing after it reads a
  // member.
  if (fOnModificado) fOnModificado(ID);
}

// --- Settings and layout ----------------------------------------------------------------------

void TGlobalEdit::AplicarConfiguracao() {
  // The base class holds these two flags, so they are read afresh before each full application
  // instead of relying on the stored copies.
  fConfiguracao.Ativo = Ativado();
  fConfiguracao.Travado = Travado();
  if (fCampo) fCampo->Aplicar(fConfiguracao);
}

void TGlobalEdit::SetCor(TColor& pCampo, TColor pValor) {
  pCampo = pValor;
  AplicarConfiguracao();
}

void TGlobalEdit::SetAlignment(TAlignment pValor) {
  fConfiguracao.Alignment = pValor;
  AplicarConfiguracao();
  if (fCampo) fCampo->SetAlinhamentoTexto(pValor);
  Posicionar();
}

void TGlobalEdit::SetVerticalAlignment(TVerticalAlignment pValor) {
  fConfiguracao.VerticalAlignment = pValor;
  AplicarConfiguracao();
  Posicionar();
}

void TGlobalEdit::SetHintStyle(THintStyle pValor) {
  fConfiguracao.HintStyle = pValor;
  if (fCampo) fCampo->SetHintStyle(pValor);
}

void TGlobalEdit::SetDelayChange(bool pValor) {
  fConfiguracao.DelayChange = pValor;
  if (fCampo) fCampo->SetDelayChange(pValor);
}

void TGlobalEdit::Posicionar() {
  if (fCampo) fCampo->Posicionar(XUtil(), YUtil(), LarguraUtil(), AlturaUtil(), VerticalAlignment());
}

// The frame of a text or click box shows the inner control's state colours.
void TGlobalEdit::SeguirCoresDoCampo() {
  if (!fCampo) return;
  TColor borda = fCampo->CorBordaAtual(), fundo = fCampo->CorFundoAtual();
  // Stops the cycle: a paint notice leads here and redraws the box only when a colour differs.
  // Without this test every notice would ask for another redraw.
  if (borda == CorBordaEsquerda() && fundo == CorFundo()) return;
  SetCorBorda(borda);
  SetCorFundo(fundo);
  ReDesenhar();
}

int TGlobalEdit::ExtraWidth() const {
  switch (fTipo) {
    case tpePassword:
    case tpeEspecialEdit:
    case tpeArquivo:
    case tpeAplicativo:
      return 14;
    case tpeBoolean:
    case tpeArray:
    case tpeString:
    case tpeInteger:
    case tpeDouble:
    case tpeColor:
    case tpeFonte:
    case tpeEscala:
      return 0;
    // A kind added to TTipoEdit without a case of its own lands here and is given the scroll bar's
    // width.
    default:
      // The drop lists and the text-or-choice box: the width of the window system's scroll
      // arrow, which their drop button matches.
      return VerticalScrollBarWidth();
  }
}

// --- Focus and text ---------------------------------------------------------------------------

void TGlobalEdit::Focus() {
  // Campo() makes the control if needed, which is why fCampo can be used without a test
  // afterwards.
  if (Campo().PodeFocar()) fCampo->Focar();
}

void TGlobalEdit::RemoverFocus() {
  if (TForm* form = Screen->ActiveForm()) form->SetActiveControl(nullptr);
}

// The options go first, so a control made by SetTipo starts without them. SetTipo may carry the
// old text over, and the last line overwrites it. The result holds [""], which is valid for
// tpeString, unlike the empty vector of a new box.
void TGlobalEdit::LimparConteudo() {
  fOpcoes = TVetorStr();
  SetTipo(tpeString);
  SetValorTexto("");
}

void TGlobalEdit::GoToTextEnd() {
  if (fTipo == tpeString || fTipo == tpeInteger || fTipo == tpeDouble || fTipo == tpePassword ||
      fTipo == tpeStringEscolha)
    if (fCampo) fCampo->IrParaFimTexto();
}

const TFont* TGlobalEdit::GetFont() const { return &Tela()->Font; }
bool TGlobalEdit::GetIsFocused() const { return fCampo && fCampo->Focado(); }

}  // namespace FieldKit
