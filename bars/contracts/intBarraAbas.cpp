/*
 * Gives the tab bar's contract class its run-time type record and a body for each operation the
 * contract adds, and gives the client wrapper the constructor that loads the bar. Each body only
 * hands the object and the operation's own name to Abstrata, so it runs only when a derived class
 * has not overridden that operation. A client's call starts at the pointer the wrapper keeps and
 * reaches the bar's own code by virtual dispatch. The events need no such bodies: they are plain
 * fields of the contract class, published by name in its record.
 */
#include "bars/contracts/intBarraAbas.h"

#include "framework/RttiRegistro.h"

using platform::TColor;

TClass TintBarraAbas::ClassInfo() {
  // The record is static, so it is built on the first call and later calls return the same
  // address, which stays good after the return. An event is published under its field name without
  // the leading f; the compiler does not tie the string to the field, so a rename has to change
  // both.
  static const TClassInfo info = rtti::Classe<TintBarraAbas, TControleGeral>("TintBarraAbas")
                                     .Publicar("OnAbaBeforeSelecionar", &TintBarraAbas::fOnAbaBeforeSelecionar)
                                     .Publicar("OnAbaSelecionada", &TintBarraAbas::fOnAbaSelecionada)
                                     .Publicar("OnIconeClicado", &TintBarraAbas::fOnIconeClicado)
                                     .Montar();
  return &info;
}

using S = const std::string&;
// The order of these bodies carries no meaning, since a slot's place comes from the order of
// declaration in the header. The quoted name is typed by hand and has to follow its operation when
// that is renamed.
void TintBarraAbas::LimparAbas() { Abstrata(*this, "LimparAbas"); }
void TintBarraAbas::AtivarAbas(bool, bool) { Abstrata(*this, "AtivarAbas"); }
void TintBarraAbas::AdicionarAba(S, S, void*, TCampoTipo) { Abstrata(*this, "AdicionarAba"); }
void TintBarraAbas::SelecionarAba(S) { Abstrata(*this, "SelecionarAba"); }
void TintBarraAbas::AtivarAba(S, bool) { Abstrata(*this, "AtivarAba"); }
void TintBarraAbas::ExibirAba(S, bool) { Abstrata(*this, "ExibirAba"); }
void TintBarraAbas::MarcarAbaErro(S, bool) { Abstrata(*this, "MarcarAbaErro"); }
void TintBarraAbas::ModificarAba(S, S) { Abstrata(*this, "ModificarAba"); }
void TintBarraAbas::RemoverAba(S) { Abstrata(*this, "RemoverAba"); }
void TintBarraAbas::RemoverItem(S) { Abstrata(*this, "RemoverItem"); }
void TintBarraAbas::AdicionarIcone(S, S, const platform::TBitmap*, const platform::TBitmap*) {
  Abstrata(*this, "AdicionarIcone");
}
void TintBarraAbas::ConfigurarIcone(S, S, bool) { Abstrata(*this, "ConfigurarIcone"); }
void TintBarraAbas::RemoverIcone(S, S) { Abstrata(*this, "RemoverIcone"); }
void TintBarraAbas::AdicionarBarraControle(S, TControleBase*, bool) { Abstrata(*this, "AdicionarBarraControle"); }
void TintBarraAbas::ExibirBarraControle(S, bool) { Abstrata(*this, "ExibirBarraControle"); }
// The operations with a result have no return statement, so they count on Abstrata not coming
// back: running off the end of a function that must return a value is undefined behaviour.
int TintBarraAbas::GetNumeroAbas() { Abstrata(*this, "GetNumeroAbas"); }
std::string TintBarraAbas::GetAbaAtualID() { Abstrata(*this, "GetAbaAtualID"); }
std::string TintBarraAbas::GetAbaID(int) { Abstrata(*this, "GetAbaID"); }
int TintBarraAbas::GetAbaAtualLargura() { Abstrata(*this, "GetAbaAtualLargura"); }
int TintBarraAbas::GetAbaAtualAltura() { Abstrata(*this, "GetAbaAtualAltura"); }
bool TintBarraAbas::ExisteAba(S) { Abstrata(*this, "ExisteAba"); }
bool TintBarraAbas::IsAbaExibida(S) { Abstrata(*this, "IsAbaExibida"); }
int TintBarraAbas::ProcurarItem(S, bool) { Abstrata(*this, "ProcurarItem"); }
int TintBarraAbas::ProcurarIcone(S, S, bool) { Abstrata(*this, "ProcurarIcone"); }
void TintBarraAbas::setSelecionarAbaCriada(bool) { Abstrata(*this, "setSelecionarAbaCriada"); }
void TintBarraAbas::setExibirBarraAbas(TExibirBarraAbas) { Abstrata(*this, "setExibirBarraAbas"); }
void TintBarraAbas::setEstiloAbas(TEstiloAbas) { Abstrata(*this, "setEstiloAbas"); }
void TintBarraAbas::setCorBarra(TColor) { Abstrata(*this, "setCorBarra"); }
void TintBarraAbas::setCorAbaSelecionada(TColor) { Abstrata(*this, "setCorAbaSelecionada"); }
void TintBarraAbas::setCorAbaDesselecionada(TColor) { Abstrata(*this, "setCorAbaDesselecionada"); }
void TintBarraAbas::setCorFonteAbaSelecionada(TColor) { Abstrata(*this, "setCorFonteAbaSelecionada"); }
void TintBarraAbas::setCorFonteAbaDesselecionada(TColor) { Abstrata(*this, "setCorFonteAbaDesselecionada"); }
void TintBarraAbas::setCorFonteAbaInativa(TColor) { Abstrata(*this, "setCorFonteAbaInativa"); }
void TintBarraAbas::setCorBordaInterna(TColor) { Abstrata(*this, "setCorBordaInterna"); }
void TintBarraAbas::setCorBordaExterna(TColor) { Abstrata(*this, "setCorBordaExterna"); }
void TintBarraAbas::setCorLinhaEsquerda(TColor) { Abstrata(*this, "setCorLinhaEsquerda"); }
void TintBarraAbas::setCorLinhaSuperior(TColor) { Abstrata(*this, "setCorLinhaSuperior"); }
void TintBarraAbas::setGapInicial(int) { Abstrata(*this, "setGapInicial"); }
void TintBarraAbas::setAlturaBarra(int) { Abstrata(*this, "setAlturaBarra"); }
TEstiloAbas TintBarraAbas::getEstiloAbas() { Abstrata(*this, "getEstiloAbas"); }

// The client wrapper.

TClass TBarraAbasDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TBarraAbasDll, TControleDll>("TBarraAbasDll").Montar();
  return &info;
}

TBarraAbasDll::TBarraAbasDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The loader is given the contract's class record and its result is cast down without a run-time
  // check, so the object the library creates has to derive from TintBarraAbas.
  DllBarraAbas = static_cast<TintBarraAbas*>(
      CarregarControleGeral(kArquivoTabStrip, TintBarraAbas::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
