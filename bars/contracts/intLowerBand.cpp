/*
 * Registers the lower bar's contract class with its events, supplies the fallback bodies of its
 * operations and loads the real bar for a client. Commands go down from the client through
 * DllLowerBand to the overrides in the plug-in's object, while news comes back up through the
 * event fields, which belong to that same object. A fallback body is reached only for an operation
 * that the object's class leaves out, and it reports its own name to Abstrata.
 */
#include "bars/contracts/intLowerBand.h"

#include "framework/RttiRegistro.h"

TClass TintLowerBand::ClassInfo() {
  using C = TintLowerBand;
  // The second template argument names the base class and has to agree with the inheritance in the
  // header. The events differ in signature, and OnSalvarProjeto even returns a list, yet all go
  // through the same Publicar call, which takes the member pointer beside the name.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintLowerBand")
                                     .Publicar("OnIniciarProcessoLongo", &C::fOnIniciarProcessoLongo)
                                     .Publicar("OnPararProcessoLongo", &C::fOnPararProcessoLongo)
                                     .Publicar("OnStopProcess", &C::fOnStopProcess)
                                     .Publicar("OnResumeProcess", &C::fOnResumeProcess)
                                     .Publicar("OnTrocarIdioma", &C::fOnTrocarIdioma)
                                     .Publicar("OnTrocarInterfaceCentral", &C::fOnTrocarInterfaceCentral)
                                     .Publicar("OnSalvarProjeto", &C::fOnSalvarProjeto)
                                     .Publicar("OnProtegerProjeto", &C::fOnProtegerProjeto)
                                     .Montar();
  return &info;
}

using S = const std::string&;
// Slot order is not call order: this operation is slot 17, but a client calls it after the fields
// of slots 18 to 25 have been added.
void TintLowerBand::ConfiguracaoPadrao() { Abstrata(*this, "ConfiguracaoPadrao"); }
void TintLowerBand::AdicionarCampoIdioma() { Abstrata(*this, "AdicionarCampoIdioma"); }
void TintLowerBand::AdicionarCampoTexto() { Abstrata(*this, "AdicionarCampoTexto"); }
void TintLowerBand::AdicionarBarraAbas() { Abstrata(*this, "AdicionarBarraAbas"); }
void TintLowerBand::AdicionarBarraProgresso() { Abstrata(*this, "AdicionarBarraProgresso"); }
void TintLowerBand::AdicionarCampoModificado() { Abstrata(*this, "AdicionarCampoModificado"); }
void TintLowerBand::AdicionarCampoProtegido() { Abstrata(*this, "AdicionarCampoProtegido"); }
void TintLowerBand::AdicionarCampoInternet() { Abstrata(*this, "AdicionarCampoInternet"); }
void TintLowerBand::AdicionarCampoMemoria() { Abstrata(*this, "AdicionarCampoMemoria"); }
void TintLowerBand::DeSelecionar() { Abstrata(*this, "DeSelecionar"); }
void TintLowerBand::SelecionarAbaCentral(S) { Abstrata(*this, "SelecionarAbaCentral"); }
void TintLowerBand::HabilitarResultados() { Abstrata(*this, "HabilitarResultados"); }
void TintLowerBand::DesabilitarResultados() { Abstrata(*this, "DesabilitarResultados"); }
void TintLowerBand::ProcessoIniciado(bool) { Abstrata(*this, "ProcessoIniciado"); }
void TintLowerBand::ProcessoFinalizado(bool) { Abstrata(*this, "ProcessoFinalizado"); }
void TintLowerBand::ProjetoModificado() { Abstrata(*this, "ProjetoModificado"); }
// The one operation here with a result; it has no return statement and so depends on Abstrata not
// returning.
bool TintLowerBand::InterromperOtimizacao() { Abstrata(*this, "InterromperOtimizacao"); }
void TintLowerBand::ProjetoInterrompido() { Abstrata(*this, "ProjetoInterrompido"); }
void TintLowerBand::CriarInterfaceProblema() { Abstrata(*this, "CriarInterfaceProblema"); }
void TintLowerBand::DestruirInterfaceProblema() { Abstrata(*this, "DestruirInterfaceProblema"); }
void TintLowerBand::ExibirAviso(S) { Abstrata(*this, "ExibirAviso"); }
void TintLowerBand::AtualizaStatus(S, bool) { Abstrata(*this, "AtualizaStatus"); }
void TintLowerBand::AtualizaStatusTexto(S) { Abstrata(*this, "AtualizaStatusTexto"); }
void TintLowerBand::AtualizaStatusInternet(bool) { Abstrata(*this, "AtualizaStatusInternet"); }
void TintLowerBand::AtualizaProgresso(double, platform::TColor, int) { Abstrata(*this, "AtualizaProgresso"); }
void TintLowerBand::AtualizaConsumoMemoria() { Abstrata(*this, "AtualizaConsumoMemoria"); }

// The client wrapper.

TClass TLowerBandDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TLowerBandDll, TControleDll>("TLowerBandDll").Montar();
  return &info;
}

TLowerBandDll::TLowerBandDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // DllLowerBand stays null until the loader returns. If loading raises an exception, the
  // constructor does not finish, so the destructor of TLowerBandDll does not run and only the
  // parts already built, such as the TControleDll base, are destroyed.
  DllLowerBand = static_cast<TintLowerBand*>(CarregarControleGeral(
      kArquivoStatusDock, TintLowerBand::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
