/*
 * Provides the edit box contract with its run-time class description, a body for each declared
 * operation, and the constructor through which clients obtain a working box. The operation bodies
 * hold no editing logic; they pass the object and the operation's name to Abstrata, and the
 * plug-in's class is expected to override them. Clients therefore reach the real behaviour through
 * virtual calls on the pointer that the loader's constructor stores.
 */
#include "editcontrols/contract/intGlobalEdit.h"

#include "framework/RttiRegistro.h"

TClass TintGlobalEdit::ClassInfo() {
  // Ten events are published here; the contract's eleventh, OnEditarEspecial, lives in the base
  // class. The strings are the names seen at run time, including the spelling
  // OnDrawIteriorCustomizado, so correcting one would break any lookup that uses the present text.
  static const TClassInfo info = rtti::Classe<TintGlobalEdit, TControleGeral>("TintGlobalEdit")
                                     .Publicar("OnMouseWheelUp", &TintGlobalEdit::fOnMouseWheelUp)
                                     .Publicar("OnMouseWheelDown", &TintGlobalEdit::fOnMouseWheelDown)
                                     .Publicar("OnEnter", &TintGlobalEdit::fOnEnter)
                                     .Publicar("OnExit", &TintGlobalEdit::fOnExit)
                                     .Publicar("OnKeyDown", &TintGlobalEdit::fOnKeyDown)
                                     .Publicar("OnHintShow", &TintGlobalEdit::fOnHintShow)
                                     .Publicar("OnModificado", &TintGlobalEdit::fOnModificado)
                                     .Publicar("OnErrorEspecial", &TintGlobalEdit::fOnErrorEspecial)
                                     .Publicar("OnDrawIteriorCustomizado", &TintGlobalEdit::fOnDrawIteriorCustomizado)
                                     .Publicar("OnDrawDropItemCustomizado", &TintGlobalEdit::fOnDrawDropItemCustomizado)
                                     .Montar();
  return &info;
}

// The name is passed as plain text that the compiler does not compare with the method, so renaming
// an operation means changing both. Reordering these bodies is harmless, whereas reordering the
// declarations in the header moves the virtual slots, which run from 18 for Focus to 74 for
// setVerticalAlignment.
void TintGlobalEdit::Focus() { Abstrata(*this, "Focus"); }
void TintGlobalEdit::RemoverFocus() { Abstrata(*this, "RemoverFocus"); }
void TintGlobalEdit::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
void TintGlobalEdit::GoToTextEnd() { Abstrata(*this, "GoToTextEnd"); }
// As in the other value-returning bodies, there is no return statement, so Abstrata must not
// return. The result is passed by value: a client that edits the vector has to hand it back
// through setValor to change the box.
TVetorStr TintGlobalEdit::getValor() { Abstrata(*this, "getValor"); }
// The typed getters do not fall back on getValor at this level. Each is a separate slot, so a
// class that overrides only getValor still ends in Abstrata for text, number, integer and binary
// reads.
std::string TintGlobalEdit::getValorTexto() { Abstrata(*this, "getValorTexto"); }
double TintGlobalEdit::getValorNumero() { Abstrata(*this, "getValorNumero"); }
int TintGlobalEdit::getValorInteiro() { Abstrata(*this, "getValorInteiro"); }
bool TintGlobalEdit::getValorBinario() { Abstrata(*this, "getValorBinario"); }
std::string TintGlobalEdit::getID() { Abstrata(*this, "getID"); }
const rtti::TTypeInfo* TintGlobalEdit::getClasse() { Abstrata(*this, "getClasse"); }
TVetorStr TintGlobalEdit::getOpcoes() { Abstrata(*this, "getOpcoes"); }
TTipoEdit TintGlobalEdit::getTipo() { Abstrata(*this, "getTipo"); }
bool TintGlobalEdit::getError() { Abstrata(*this, "getError"); }
bool TintGlobalEdit::getErrorOnlyVisible() { Abstrata(*this, "getErrorOnlyVisible"); }
bool TintGlobalEdit::getCheckErrorEspecial() { Abstrata(*this, "getCheckErrorEspecial"); }
platform::TColor TintGlobalEdit::getCorFundoFocused() { Abstrata(*this, "getCorFundoFocused"); }
platform::TColor TintGlobalEdit::getCorBordaAtivo() { Abstrata(*this, "getCorBordaAtivo"); }
platform::TColor TintGlobalEdit::getCorBordaInativo() { Abstrata(*this, "getCorBordaInativo"); }
platform::TAlignment TintGlobalEdit::getAlignment() { Abstrata(*this, "getAlignment"); }
TVerticalAlignment TintGlobalEdit::getVerticalAlignment() { Abstrata(*this, "getVerticalAlignment"); }
const platform::TFont* TintGlobalEdit::getFont() { Abstrata(*this, "getFont"); }
bool TintGlobalEdit::getIsFocused() { Abstrata(*this, "getIsFocused"); }
bool TintGlobalEdit::getIsInParentArea() { Abstrata(*this, "getIsInParentArea"); }
// The three Atual colours have no setters; a client can influence them only through the state
// colours set further down.
platform::TColor TintGlobalEdit::getCorFundoAtual() { Abstrata(*this, "getCorFundoAtual"); }
platform::TColor TintGlobalEdit::getCorBordaAtual() { Abstrata(*this, "getCorBordaAtual"); }
platform::TColor TintGlobalEdit::getCorTextoAtual() { Abstrata(*this, "getCorTextoAtual"); }
int TintGlobalEdit::getExtraWidth() { Abstrata(*this, "getExtraWidth"); }
void TintGlobalEdit::clearOpcoes() { Abstrata(*this, "clearOpcoes"); }
void TintGlobalEdit::addOpcoes(TVetorStr) { Abstrata(*this, "addOpcoes"); }
// Does not call clearOpcoes and addOpcoes itself; the sequence described in the header has to come
// from the override.
void TintGlobalEdit::replaceOpcoes(TVetorStr) { Abstrata(*this, "replaceOpcoes"); }
// The vector is taken by value, so the override owns its copy and may change or move from it
// without affecting the caller's variable.
void TintGlobalEdit::setValor(TVetorStr) { Abstrata(*this, "setValor"); }
void TintGlobalEdit::setValorTexto(const std::string&) { Abstrata(*this, "setValorTexto"); }
void TintGlobalEdit::setValorNumero(double) { Abstrata(*this, "setValorNumero"); }
void TintGlobalEdit::setValorInteiro(int) { Abstrata(*this, "setValorInteiro"); }
void TintGlobalEdit::setValorBinario(bool) { Abstrata(*this, "setValorBinario"); }
void TintGlobalEdit::setID(const std::string&) { Abstrata(*this, "setID"); }
void TintGlobalEdit::setClasse(const rtti::TTypeInfo*) { Abstrata(*this, "setClasse"); }
void TintGlobalEdit::setOpcoes(TVetorStr) { Abstrata(*this, "setOpcoes"); }
void TintGlobalEdit::setTipo(TTipoEdit) { Abstrata(*this, "setTipo"); }
void TintGlobalEdit::setErrorOnlyVisible(bool) { Abstrata(*this, "setErrorOnlyVisible"); }
void TintGlobalEdit::setCheckErrorEspecial(bool) { Abstrata(*this, "setCheckErrorEspecial"); }
// Of the eleven colour setters that start here, only setCorFundoFocused, setCorBordaAtivo and
// setCorBordaInativo have a matching getter. A client that wants to restore one of the other eight
// later must remember the value itself.
void TintGlobalEdit::setCorFundoAtivo(platform::TColor) { Abstrata(*this, "setCorFundoAtivo"); }
void TintGlobalEdit::setCorFundoInativo(platform::TColor) { Abstrata(*this, "setCorFundoInativo"); }
void TintGlobalEdit::setCorFundoFocused(platform::TColor) { Abstrata(*this, "setCorFundoFocused"); }
void TintGlobalEdit::setCorFundoIluminado(platform::TColor) { Abstrata(*this, "setCorFundoIluminado"); }
void TintGlobalEdit::setCorFundoIluminadoFocused(platform::TColor) { Abstrata(*this, "setCorFundoIluminadoFocused"); }
void TintGlobalEdit::setCorFundoError(platform::TColor) { Abstrata(*this, "setCorFundoError"); }
void TintGlobalEdit::setCorBordaAtivo(platform::TColor) { Abstrata(*this, "setCorBordaAtivo"); }
void TintGlobalEdit::setCorBordaInativo(platform::TColor) { Abstrata(*this, "setCorBordaInativo"); }
void TintGlobalEdit::setCorBordaFocused(platform::TColor) { Abstrata(*this, "setCorBordaFocused"); }
void TintGlobalEdit::setCorBordaIluminado(platform::TColor) { Abstrata(*this, "setCorBordaIluminado"); }
void TintGlobalEdit::setCorBordaIluminadoFocused(platform::TColor) { Abstrata(*this, "setCorBordaIluminadoFocused"); }
// Hint style and delayed change are write-only in this contract, unlike the two alignments below,
// which can be read back.
void TintGlobalEdit::setHintStyle(THintStyle) { Abstrata(*this, "setHintStyle"); }
void TintGlobalEdit::setDelayChange(bool) { Abstrata(*this, "setDelayChange"); }
void TintGlobalEdit::setAlignment(platform::TAlignment) { Abstrata(*this, "setAlignment"); }
void TintGlobalEdit::setVerticalAlignment(TVerticalAlignment) { Abstrata(*this, "setVerticalAlignment"); }

TClass TGlobalEditDll::ClassInfo() {
  // Adds no published members; it only names the loader class and its TControleDll base.
  static const TClassInfo info = rtti::Classe<TGlobalEditDll, TControleDll>("TGlobalEditDll").Montar();
  return &info;
}

// The rectangle is forwarded unchanged to the loader, and DllGlobalEdit stays null until that call
// has returned.
TGlobalEditDll::TGlobalEditDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // ClassInfo states which contract the loaded object must fulfil, and the unchecked static_cast
  // depends on that being true. Contract and library have to be built from the same declarations,
  // because calls go by virtual slot: one operation inserted before getValor would shift it from
  // 22 to 23 and send old callers to the wrong method.
  DllGlobalEdit = static_cast<TintGlobalEdit*>(
      CarregarControleGeral(kArquivoFieldKit, TintGlobalEdit::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
