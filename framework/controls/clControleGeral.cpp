/*
 * Forwards each visual operation to whichever target is registered: a TControleBase, or another
 * TControleGeral that repeats the same choice with its own registration. Registration stores only
 * the address of a variable and a tag saying how to read it; each operation then reads the pointer
 * and tests it before calling. Most operations go through two helpers, Ler for const getters and
 * Fazer for void operations, and the few whose signatures or dispatch do not fit are written out.
 * The rules on values, clamping and repainting belong to the target.
 */
#include "framework/controls/clControleGeral.h"

#include <cstring>
#include <type_traits>

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleBase.h"

using namespace platform;

// The names stand in the order of the enum's values (caNil 0, caControle 1, caControleDll 2), so a
// new value must be added at the same place in both lists.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TCampoTipo>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TCampoTipo>("clControleGeral.TCampoTipo", {"caNil", "caControle", "caControleDll"});
  return &tipo;
}

namespace {
// Built during static initialization. It gets the type through the function, whose static local is
// made on first use, so the order among source files does not matter.
const rtti::TRegistroTipo registroCampoTipo(TypeInfoOf(rtti::Tag<TCampoTipo>{}));

// The pointer held by the variable at that address, whatever class it was declared with.
void* LerVariavel(void* endereco) {
  // The bytes are copied instead of reading through a void**, because the variable was declared as
  // a pointer to some other class and reading it as a void* would break the aliasing rules. A null
  // address gives null.
  void* valor = nullptr;
  if (endereco) std::memcpy(&valor, endereco, sizeof valor);
  return valor;
}

// Passes an operation on: to the control of this program or to the other plug-in's object that
// the registered variable holds, the same operation of TControleGeral; `vazio` when neither.
template <class R>
R Ler(const TControleGeral& g, R (TControleBase::*local)() const, R (TControleGeral::*outro)() const,
      R vazio = R()) {
  // When the target is another TControleGeral, its getter runs this same function on its own
  // registration. For a container holding a plug-in that holds a control, getAltura goes
  // container, plug-in, then Altura of the control.
  if (TControleBase* c = g.ControleAtual()) return (c->*local)();
  if (TControleGeral* o = g.ControleGeralAtual()) return (o->*outro)();
  return vazio;
}

// type_identity_t keeps args out of the deduction, so A comes from the two member pointers alone
// and both must have the same parameter list. Without it, passing a bitmap would deduce TBitmap
// where the pointers say TBitmap&, and the call would not compile.
template <class... A>
void Fazer(const TControleGeral& g, void (TControleBase::*local)(A...), void (TControleGeral::*outro)(A...),
           std::type_identity_t<A>... args) {
  if (TControleBase* c = g.ControleAtual()) (c->*local)(args...);
  else if (TControleGeral* o = g.ControleGeralAtual()) (o->*outro)(args...);
}
}  // namespace

TClass TControleGeral::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TControleGeral, TClasseBaseDLL>("TControleGeral").Montar();
  return &info;
}

// Has a body instead of being pure virtual, so a derived class that does not override it still
// compiles, and a call ends in Abstrata with the name of the operation.
void TControleGeral::Iniciar(TWinControl*, int, int, int, int) {
  Abstrata(*this, "Iniciar");
}

// Must come before AdicionarControleGeral: it clears the registration, so in the opposite order
// the control just registered would be forgotten. No window is made or moved here.
void TControleGeral::AbrirControleGeral(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  FecharControleGeral();
  ParenteTemp = pParente;
  LeftTemp = pLeft;
  TopTemp = pTop;
  WidthTemp = pLargura;
  HeightTemp = pAltura;
}

// Replaces any earlier registration. Nothing is read or checked yet, so pTipo must match what the
// variable is declared to hold, and the variable must stay alive until FecharControleGeral or
// another registration.
void TControleGeral::AdicionarControleGeral(void* poControle, TCampoTipo pTipo) {
  Controle = poControle;
  Tipo = pTipo;
}

// Neither the variable nor the control in it is touched, so freeing the control remains its
// holder's task. The stored parent and rectangle stay as they were.
void TControleGeral::FecharControleGeral() {
  Controle = nullptr;
  Tipo = caNil;
}

// Tipo is tested before the address is read, so a variable registered with another tag is not
// mistaken for a control.
TControleBase* TControleGeral::ControleAtual() const {
  return Tipo == caControle ? static_cast<TControleBase*>(LerVariavel(Controle)) : nullptr;
}

// Needs a different Tipo from ControleAtual, so at most one of the two gives a pointer and the
// order in which callers try them does not change the result.
TControleGeral* TControleGeral::ControleGeralAtual() const {
  return Tipo == caControleDll ? static_cast<TControleGeral*>(LerVariavel(Controle)) : nullptr;
}

// Not done through Fazer, because a call by member pointer would choose an override if the
// operation is virtual; the qualified name fixes the call to TClasseBase's own.
void TControleGeral::SetaIdioma(int nIdioma) {
  if (TControleBase* c = ControleAtual()) c->TClasseBase::SetaIdioma(nIdioma);
  else if (TControleGeral* o = ControleGeralAtual()) o->SetaIdioma(nIdioma);
}

// With no target these return without telling the caller. getVazio reports only a missing
// registration: it still answers false when the registered variable holds null.
void TControleGeral::Mostrar() { Fazer(*this, &TControleBase::Mostrar, &TControleGeral::Mostrar); }
void TControleGeral::Ocultar() { Fazer(*this, &TControleBase::Ocultar, &TControleGeral::Ocultar); }
void TControleGeral::Refresh() { Fazer(*this, &TControleBase::Refresh, &TControleGeral::Refresh); }
void TControleGeral::ReDesenhar() { Fazer(*this, &TControleBase::ReDesenhar, &TControleGeral::ReDesenhar); }

// Written out because neither helper fits: Fazer takes operations that return void, and Ler takes
// const ones.
int TControleGeral::MostrarModal() {
  if (TControleBase* c = ControleAtual()) return c->MostrarModal();
  if (TControleGeral* o = ControleGeralAtual()) return o->MostrarModal();
  return 1;
}

// The rectangle goes only to the target; LeftTemp, TopTemp, WidthTemp and HeightTemp keep the
// values given to AbrirControleGeral.
void TControleGeral::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  Fazer(*this, &TControleBase::Posiciona, &TControleGeral::Posiciona, pLeft, pTop, pLargura, pAltura);
}

// The bitmap travels by reference through every level, so the control paints on the caller's own
// bitmap.
void TControleGeral::PintarConteudoToBitmap(TBitmap& pBitmap) {
  Fazer(*this, &TControleBase::PintarConteudoToBitmap, &TControleGeral::PintarConteudoToBitmap, pBitmap);
}

bool TControleGeral::IsMouseInside() const {
  return Ler(*this, &TControleBase::IsMouseInside, &TControleGeral::IsMouseInside);
}
bool TControleGeral::IsInParentArea() const {
  return Ler(*this, &TControleBase::IsInParentArea, &TControleGeral::IsInParentArea);
}

// ParenteTemp is not updated, so after this it may differ from getParente.
void TControleGeral::setParente(TWinControl* p) { Fazer(*this, &TControleBase::SetParente, &TControleGeral::setParente, p); }
void TControleGeral::setFonte(const TFonte& p) { Fazer(*this, &TControleBase::SetFonte, &TControleGeral::setFonte, p); }

void TControleGeral::setMargem(int pEsquerda, int pSuperior, int pDireita, int pInferior) {
  // TControleBase's SetMargem takes one value for all four sides, so separate values go through
  // the setters of each side.
  if (TControleBase* c = ControleAtual()) {
    c->SetMargemEsquerda(pEsquerda);
    c->SetMargemSuperior(pSuperior);
    c->SetMargemDireita(pDireita);
    c->SetMargemInferior(pInferior);
  } else if (TControleGeral* o = ControleGeralAtual()) {
    o->setMargem(pEsquerda, pSuperior, pDireita, pInferior);
  }
}

// Setters.
using C = TControleBase;
using G = TControleGeral;
void G::setAtivado(bool v) { Fazer(*this, &C::SetAtivado, &G::setAtivado, v); }
// Turning editing off runs the control's handlers before returning, and a paint they ask for is
// made once at the end.
void G::setEditando(bool v) { Fazer(*this, &C::SetEditando, &G::setEditando, v); }
void G::setTravado(bool v) { Fazer(*this, &C::SetTravado, &G::setTravado, v); }
void G::setVisivel(bool v) { Fazer(*this, &C::SetVisivel, &G::setVisivel, v); }
void G::setMoveable(bool v) { Fazer(*this, &C::SetMoveable, &G::setMoveable, v); }
void G::setSizeable(bool v) { Fazer(*this, &C::SetSizeable, &G::setSizeable, v); }
void G::setHookTecladoCondition(tpHookTeclado::THookTecladoCondition v) {
  Fazer(*this, &C::SetHookTecladoCondition, &G::setHookTecladoCondition, v);
}
void G::setCorFundo(TColor v) { Fazer(*this, &C::SetCorFundo, &G::setCorFundo, v); }
// Sets the four sides one by one, and each side whose colour changes raises the control's colour
// notification: up to four for one call.
void G::setCorBorda(TColor v) { Fazer(*this, &C::SetCorBorda, &G::setCorBorda, v); }
void G::setCorBordaEsquerda(TColor v) { Fazer(*this, &C::SetCorBordaEsquerda, &G::setCorBordaEsquerda, v); }
void G::setCorBordaSuperior(TColor v) { Fazer(*this, &C::SetCorBordaSuperior, &G::setCorBordaSuperior, v); }
void G::setCorBordaDireita(TColor v) { Fazer(*this, &C::SetCorBordaDireita, &G::setCorBordaDireita, v); }
void G::setCorBordaInferior(TColor v) { Fazer(*this, &C::SetCorBordaInferior, &G::setCorBordaInferior, v); }
void G::setMargemEsquerda(int v) { Fazer(*this, &C::SetMargemEsquerda, &G::setMargemEsquerda, v); }
void G::setMargemSuperior(int v) { Fazer(*this, &C::SetMargemSuperior, &G::setMargemSuperior, v); }
void G::setMargemDireita(int v) { Fazer(*this, &C::SetMargemDireita, &G::setMargemDireita, v); }
void G::setMargemInferior(int v) { Fazer(*this, &C::SetMargemInferior, &G::setMargemInferior, v); }
// Each border setter also writes the margin of its side, 1 when on and 0 when off. A left margin
// of 5 becomes 1 after setBordaEsquerda(true), so set borders first and wider margins afterwards.
void G::setBordas(bool v) { Fazer(*this, &C::SetBordas, &G::setBordas, v); }
void G::setBordaEsquerda(bool v) { Fazer(*this, &C::SetBordaEsquerda, &G::setBordaEsquerda, v); }
void G::setBordaSuperior(bool v) { Fazer(*this, &C::SetBordaSuperior, &G::setBordaSuperior, v); }
void G::setBordaDireita(bool v) { Fazer(*this, &C::SetBordaDireita, &G::setBordaDireita, v); }
void G::setBordaInferior(bool v) { Fazer(*this, &C::SetBordaInferior, &G::setBordaInferior, v); }
// Set the capacity before the offset, which the control clamps to capacity minus useful height.
// With a useful height of 200 and a capacity of 500, an offset of 400 becomes 300; with capacity
// still 0 it becomes 0.
void G::setCapacidadeVertical(int v) { Fazer(*this, &C::SetCapacidadeVertical, &G::setCapacidadeVertical, v); }
void G::setCapacidadeHorizontal(int v) { Fazer(*this, &C::SetCapacidadeHorizontal, &G::setCapacidadeHorizontal, v); }
void G::setDeslocamentoVertical(int v) { Fazer(*this, &C::SetDeslocamentoVertical, &G::setDeslocamentoVertical, v); }
void G::setDeslocamentoHorizontal(int v) {
  Fazer(*this, &C::SetDeslocamentoHorizontal, &G::setDeslocamentoHorizontal, v);
}
// On a control, a changed step raises the same notification as a changed capacity, so its handler
// runs for both.
void G::setSmallVerticalChange(int v) { Fazer(*this, &C::SetSmallVerticalChange, &G::setSmallVerticalChange, v); }
void G::setLargeVerticalChange(int v) { Fazer(*this, &C::SetLargeVerticalChange, &G::setLargeVerticalChange, v); }
void G::setSmallHorizontalChange(int v) { Fazer(*this, &C::SetSmallHorizontalChange, &G::setSmallHorizontalChange, v); }
void G::setLargeHorizontalChange(int v) { Fazer(*this, &C::SetLargeHorizontalChange, &G::setLargeHorizontalChange, v); }
// The value is a fraction, not a number up to 100: with a maximum offset of 300, 0.5 gives 150,
// and anything above 1 ends at 300.
void G::setDeslocamentoVerticalPercentual(double v) {
  Fazer(*this, &C::SetDeslocamentoVerticalPercentual, &G::setDeslocamentoVerticalPercentual, v);
}
void G::setDeslocamentoHorizontalPercentual(double v) {
  Fazer(*this, &C::SetDeslocamentoHorizontalPercentual, &G::setDeslocamentoHorizontalPercentual, v);
}

// Getters.
TWinControl* G::getParente() const { return Ler(*this, &C::Parente, &G::getParente); }
// Each return converts to TWinControl* on its own, while Ler requires both operations to have
// exactly the same return type.
TWinControl* G::getJanela() const {
  if (TControleBase* c = ControleAtual()) return c->Janela();
  if (TControleGeral* o = ControleGeralAtual()) return o->getJanela();
  return nullptr;
}
TCanvas* G::getTela() const { return Ler(*this, &C::Tela, &G::getTela); }
bool G::getVisivel() const { return Ler(*this, &C::Visivel, &G::getVisivel); }
bool G::getAtivado() const { return Ler(*this, &C::Ativado, &G::getAtivado); }
int G::getEsquerda() const { return Ler(*this, &C::Esquerda, &G::getEsquerda); }
int G::getDireita() const { return Ler(*this, &C::Direita, &G::getDireita); }
int G::getSuperior() const { return Ler(*this, &C::Superior, &G::getSuperior); }
int G::getInferior() const { return Ler(*this, &C::Inferior, &G::getInferior); }
int G::getLargura() const { return Ler(*this, &C::Largura, &G::getLargura); }
int G::getAltura() const { return Ler(*this, &C::Altura, &G::getAltura); }
int G::getXUtil() const { return Ler(*this, &C::XUtil, &G::getXUtil); }
int G::getYUtil() const { return Ler(*this, &C::YUtil, &G::getYUtil); }
int G::getLarguraUtil() const { return Ler(*this, &C::LarguraUtil, &G::getLarguraUtil); }
int G::getAlturaUtil() const { return Ler(*this, &C::AlturaUtil, &G::getAlturaUtil); }
int G::getCapacidadeVertical() const { return Ler(*this, &C::CapacidadeVertical, &G::getCapacidadeVertical); }
int G::getCapacidadeHorizontal() const { return Ler(*this, &C::CapacidadeHorizontal, &G::getCapacidadeHorizontal); }
int G::getDeslocamentoVertical() const { return Ler(*this, &C::DeslocamentoVertical, &G::getDeslocamentoVertical); }
int G::getDeslocamentoHorizontal() const {
  return Ler(*this, &C::DeslocamentoHorizontal, &G::getDeslocamentoHorizontal);
}
int G::getSmallVerticalChange() const { return Ler(*this, &C::SmallVerticalChange, &G::getSmallVerticalChange); }
int G::getLargeVerticalChange() const { return Ler(*this, &C::LargeVerticalChange, &G::getLargeVerticalChange); }
int G::getSmallHorizontalChange() const { return Ler(*this, &C::SmallHorizontalChange, &G::getSmallHorizontalChange); }
int G::getLargeHorizontalChange() const { return Ler(*this, &C::LargeHorizontalChange, &G::getLargeHorizontalChange); }
// Computed from the whole-pixel offset, so it may differ from the fraction set: with a maximum of
// 10, setting 0.33 stores offset 3 and reads back 0.3. A control with nothing to scroll gives 0.0,
// as does an empty registration.
double G::getDeslocamentoVerticalPercentual() const {
  return Ler(*this, &C::DeslocamentoVerticalPercentual, &G::getDeslocamentoVerticalPercentual);
}
double G::getDeslocamentoHorizontalPercentual() const {
  return Ler(*this, &C::DeslocamentoHorizontalPercentual, &G::getDeslocamentoHorizontalPercentual);
}
