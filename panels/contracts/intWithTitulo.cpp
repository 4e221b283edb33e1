/*
 * Provides the titled frame's class description, the abstract bodies of its operations and the
 * loader that fetches a concrete frame. Calls made through DllWithTitulo are virtual and run the
 * library's overrides; Abstrata is reached only where an override is absent. OnJanelaFechada is
 * left out of the description, so it is reached as a plain member.
 */
#include "panels/contracts/intWithTitulo.h"

#include "framework/RttiRegistro.h"

TClass TintWithTitulo::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TintWithTitulo, TControleGeral>("TintWithTitulo").Montar();
  return &info;
}

void TintWithTitulo::AdicionarCampo(void*, TCampoTipo) { Abstrata(*this, "AdicionarCampo"); }
void TintWithTitulo::ConfigurarTitulo(const std::string&) { Abstrata(*this, "ConfigurarTitulo"); }
void TintWithTitulo::AdicionarBarraMenu() { Abstrata(*this, "AdicionarBarraMenu"); }
void TintWithTitulo::SetaBordaTitulo(bool) { Abstrata(*this, "SetaBordaTitulo"); }
void TintWithTitulo::ConfiguraCoresTitulo(platform::TColor, platform::TColor) {
  Abstrata(*this, "ConfiguraCoresTitulo");
}
void TintWithTitulo::SetaMargemTitulo(int, int, int, int) { Abstrata(*this, "SetaMargemTitulo"); }
void TintWithTitulo::AdicionarBarraControle(void*) { Abstrata(*this, "AdicionarBarraControle"); }
void TintWithTitulo::RemoverBarraControle() { Abstrata(*this, "RemoverBarraControle"); }
void TintWithTitulo::MostrarBarraControle() { Abstrata(*this, "MostrarBarraControle"); }
void TintWithTitulo::OcultarBarraControle() { Abstrata(*this, "OcultarBarraControle"); }
void TintWithTitulo::setHasBarraTitulo(bool) { Abstrata(*this, "setHasBarraTitulo"); }
// Abstract here, while the operation of the same name in TintJanelaOK is empty: a frame has to
// override this one to raise OnJanelaFechada.
void TintWithTitulo::inJanelaFechada() { Abstrata(*this, "inJanelaFechada"); }

TClass TWithTituloDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TWithTituloDll, TControleDll>("TWithTituloDll").Montar();
  return &info;
}

TWithTituloDll::TWithTituloDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The pointer is good only while this loader lives, because the destructor frees both the object
  // and the library holding its code.
  DllWithTitulo = static_cast<TintWithTitulo*>(CarregarControleGeral(kArquivoCaptionFrame, TintWithTitulo::ClassInfo(),
                                                                     pParente, pLeft, pTop, pLargura, pAltura));
}
