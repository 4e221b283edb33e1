/*
 * Supplies the class description and base bodies of the upper bar's contract, and the wrapper
 * through which a client loads the bar. Every operation but AplicarIdioma hands its name to
 * Abstrata and so needs an override before it can be used. TUpperBandDll stores the loaded object
 * in DllUpperBand, and its owner works through that pointer from then on.
 */
#include "bars/contracts/intUpperBand.h"

#include "framework/RttiRegistro.h"

// Built once, on the first call. Only the three events are published, under their field names
// without the leading f.
TClass TintUpperBand::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TintUpperBand, TControleGeral>("TintUpperBand")
                                     .Publicar("OnAtivarOpcaoMenu", &TintUpperBand::fOnAtivarOpcaoMenu)
                                     .Publicar("OnModificarEditor", &TintUpperBand::fOnModificarEditor)
                                     .Publicar("OnBeforeExibirItemMenu", &TintUpperBand::fOnBeforeExibirItemMenu)
                                     .Montar();
  return &info;
}

using S = const std::string&;
void TintUpperBand::BeginUpdate() { Abstrata(*this, "BeginUpdate"); }
void TintUpperBand::EndUpdate() { Abstrata(*this, "EndUpdate"); }
void TintUpperBand::DeSelecionar() { Abstrata(*this, "DeSelecionar"); }
void TintUpperBand::AdicionarArquivo(S, S) { Abstrata(*this, "AdicionarArquivo"); }
void TintUpperBand::RemoverArquivo(S) { Abstrata(*this, "RemoverArquivo"); }
void TintUpperBand::ConfigurarArquivo(S, bool, bool, bool, bool) { Abstrata(*this, "ConfigurarArquivo"); }
void TintUpperBand::CriarInterfaceProblema(const TProblema&) { Abstrata(*this, "CriarInterfaceProblema"); }
void TintUpperBand::DestruirInterfaceProblema() { Abstrata(*this, "DestruirInterfaceProblema"); }
void TintUpperBand::PrepararOtimizacao(bool) { Abstrata(*this, "PrepararOtimizacao"); }
void TintUpperBand::FinalizarOtimizacao(bool) { Abstrata(*this, "FinalizarOtimizacao"); }
void TintUpperBand::AdicionarArquivoNaListaRecentes(S) { Abstrata(*this, "AdicionarArquivoNaListaRecentes"); }
void TintUpperBand::ModificarItemMenuTexto(S, S) { Abstrata(*this, "ModificarItemMenuTexto"); }
void TintUpperBand::ModificarItemMenuStatus(S, bool) { Abstrata(*this, "ModificarItemMenuStatus"); }
void TintUpperBand::ModificarItemSubMenuTexto(S, S, S, S) { Abstrata(*this, "ModificarItemSubMenuTexto"); }
void TintUpperBand::ModificarItemSubMenuStatus(S, S, S, bool) { Abstrata(*this, "ModificarItemSubMenuStatus"); }
// With no return statement, this body depends on Abstrata not returning; an override has to
// deliver the list itself.
TVetorStr TintUpperBand::GetFileHistoryList() { Abstrata(*this, "GetFileHistoryList"); }
void TintUpperBand::setDesativado(bool) { Abstrata(*this, "setDesativado"); }
// Empty on purpose, unlike its neighbours: a bar that does not override it can still be called
// after a language change, and the call simply does nothing.
void TintUpperBand::AplicarIdioma() {}

// The client wrapper.

TClass TUpperBandDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TUpperBandDll, TControleDll>("TUpperBandDll").Montar();
  return &info;
}

TUpperBandDll::TUpperBandDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The class reference and the unchecked cast must name the same contract class, because nothing
  // else here verifies the object's type.
  DllUpperBand = static_cast<TintUpperBand*>(CarregarControleGeral(
      kArquivoTopDock, TintUpperBand::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
