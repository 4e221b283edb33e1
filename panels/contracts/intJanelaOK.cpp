/*
 * Supplies the default bodies of the message window's operations and the loader that obtains a
 * working window. All the operations but inJanelaFechada hand the object and the operation's name
 * to Abstrata, so a concrete window has to override them. TJanelaOKDll passes the library path,
 * the contract's class description, the parent and the rectangle to CarregarControleGeral, then
 * exposes the result as DllJanelaOK.
 */
#include "panels/contracts/intJanelaOK.h"

#include "framework/RttiRegistro.h"

TClass TintJanelaOK::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TintJanelaOK, TControleGeral>("TintJanelaOK").Montar();
  return &info;
}

void TintJanelaOK::AdicionarCampo(void*, TCampoTipo) { Abstrata(*this, "AdicionarCampo"); }
void TintJanelaOK::ConfigurarTitulo(const std::string&, const platform::TBitmap*) {
  Abstrata(*this, "ConfigurarTitulo");
}
void TintJanelaOK::SetFocusOpcao() { Abstrata(*this, "SetFocusOpcao"); }
void TintJanelaOK::ConfirmarOpcao() { Abstrata(*this, "ConfirmarOpcao"); }
void TintJanelaOK::CancelarOpcao() { Abstrata(*this, "CancelarOpcao"); }
void TintJanelaOK::OcultarInteracaoUser(bool) { Abstrata(*this, "OcultarInteracaoUser"); }
void TintJanelaOK::BloquearInteracaoUser(bool) { Abstrata(*this, "BloquearInteracaoUser"); }
void TintJanelaOK::BloquearOK(bool) { Abstrata(*this, "BloquearOK"); }
void TintJanelaOK::BloquearCancel(bool) { Abstrata(*this, "BloquearCancel"); }
void TintJanelaOK::CorrigirPosicao() { Abstrata(*this, "CorrigirPosicao"); }
void TintJanelaOK::setHasBarraTitulo(bool) { Abstrata(*this, "setHasBarraTitulo"); }
void TintJanelaOK::setTextoAlerta(const std::string&) { Abstrata(*this, "setTextoAlerta"); }
void TintJanelaOK::setTextoOK(const std::string&) { Abstrata(*this, "setTextoOK"); }
void TintJanelaOK::setTextoCancel(const std::string&) { Abstrata(*this, "setTextoCancel"); }
void TintJanelaOK::setAutoCentralizar(bool) { Abstrata(*this, "setAutoCentralizar"); }
void TintJanelaOK::setAutoCorrigirPosicao(bool) { Abstrata(*this, "setAutoCorrigirPosicao"); }
// An empty body instead of Abstrata, so a descendant may leave this one out; the definition must
// remain because the slot belongs to the contract.
void TintJanelaOK::inJanelaFechada() {}

TClass TJanelaOKDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TJanelaOKDll, TControleDll>("TJanelaOKDll").Montar();
  return &info;
}

TJanelaOKDll::TJanelaOKDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // DllJanelaOK stays null until the load returns; if the load raises, construction fails and
  // there is no TJanelaOKDll to use.
  DllJanelaOK = static_cast<TintJanelaOK*>(
      CarregarControleGeral(kArquivoConfirmBox, TintJanelaOK::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
