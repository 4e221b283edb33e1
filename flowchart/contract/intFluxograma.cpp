/*
 * Supplies the run-time class records and placeholder bodies of the flowchart contract, and the
 * loader that creates the real object behind it. The contract's operations do no work here: each
 * passes itself and its own name to Abstrata, so a concrete class has to override what clients
 * call. The loader hands the contract's class record to CarregarControleGeral and keeps the result
 * as a TintFluxograma pointer, through which the client then works.
 */
#include "flowchart/contract/intFluxograma.h"

#include "framework/RttiRegistro.h"

TClass TintFluxograma::ClassInfo() {
  using C = TintFluxograma;
  // Built once, on the first call, and kept until the program ends, so the address returned below
  // stays valid and is the same on every call. Each entry ties a published name to a member's
  // address; the name is plain text, so renaming a field does not change it.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintFluxograma")
                                     .Publicar("OnIniciarProcessoLongo", &C::fOnIniciarProcessoLongo)
                                     .Publicar("OnPararProcessoLongo", &C::fOnPararProcessoLongo)
                                     .Publicar("OnGetProblemaFilename", &C::fOnGetProblemaFilename)
                                     .Publicar("OnCanEditar", &C::fOnCanEditar)
                                     .Publicar("OnProblemaModificado", &C::fOnProblemaModificado)
                                     .Publicar("OnExistemErrors", &C::fOnExistemErrors)
                                     .Publicar("OnTravarInterface", &C::fOnTravarInterface)
                                     .Publicar("OnLogarAcao", &C::fOnLogarAcao)
                                     .Publicar("OnLendoAdmin", &C::fOnLendoAdmin)
                                     .Publicar("OnExecutarScript", &C::fOnExecutarScript)
                                     .Montar();
  return &info;
}

using S = const std::string&;
using platform::TColor;
// The operation's name is passed as text and has to be kept in step by hand when a method is
// renamed.
void TintFluxograma::ConfiguraVisual(TColor, TColor, TColor, TColor) { Abstrata(*this, "ConfiguraVisual"); }
void TintFluxograma::ConfiguraAbaAtiva(TColor, TColor) { Abstrata(*this, "ConfiguraAbaAtiva"); }
void TintFluxograma::AdicionarAba(S, S) { Abstrata(*this, "AdicionarAba"); }
void TintFluxograma::RemoverAbas() { Abstrata(*this, "RemoverAbas"); }
void TintFluxograma::LimparAba(S) { Abstrata(*this, "LimparAba"); }
void TintFluxograma::Novo(S) { Abstrata(*this, "Novo"); }
void TintFluxograma::DesfazerAcao(S) { Abstrata(*this, "DesfazerAcao"); }
void TintFluxograma::RefazerAcao(S) { Abstrata(*this, "RefazerAcao"); }
// No return statement follows in the operations that have a result: they rely on Abstrata never
// coming back to its caller.
int TintFluxograma::GetNumberAcoesDesfazer(S) { Abstrata(*this, "GetNumberAcoesDesfazer"); }
int TintFluxograma::GetNumberAcoesRefazer(S) { Abstrata(*this, "GetNumberAcoesRefazer"); }
TSetupGlobal TintFluxograma::GetTiposControle(S) { Abstrata(*this, "GetTiposControle"); }
TSetupGlobal TintFluxograma::GetDadosControles(S) { Abstrata(*this, "GetDadosControles"); }
TVetorStr TintFluxograma::ExportarFluxogramas() { Abstrata(*this, "ExportarFluxogramas"); }
void TintFluxograma::ImportarFluxograma(const TVetorStr&) { Abstrata(*this, "ImportarFluxograma"); }
void TintFluxograma::ListarArquivosExternos(S, TVetorStr&, TVetorStr&) { Abstrata(*this, "ListarArquivosExternos"); }
bool TintFluxograma::VerificarFluxograma(S) { Abstrata(*this, "VerificarFluxograma"); }
void TintFluxograma::ConstruirFluxograma(const TVetorStr&, const TMatrizStr&) { Abstrata(*this, "ConstruirFluxograma"); }
void TintFluxograma::TraduzirFluxograma() { Abstrata(*this, "TraduzirFluxograma"); }
void TintFluxograma::AtivarChecagemErro() { Abstrata(*this, "AtivarChecagemErro"); }
void TintFluxograma::DesativarChecagemErro() { Abstrata(*this, "DesativarChecagemErro"); }
std::string TintFluxograma::EditarEspecial(S, S) { Abstrata(*this, "EditarEspecial"); }
void TintFluxograma::AtualizarSetupGrafico(S, S, S, const TVetorStr&) { Abstrata(*this, "AtualizarSetupGrafico"); }
TVetorStr TintFluxograma::ProcessaComando(S, const TMatrizStr&) { Abstrata(*this, "ProcessaComando"); }

// The client loader.

TClass TFluxogramaDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TFluxogramaDll, TControleDll>("TFluxogramaDll").Montar();
  return &info;
}

TFluxogramaDll::TFluxogramaDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The static_cast checks nothing at run time; it is valid only if the object created really
  // derives from TintFluxograma, the class whose record is passed here.
  DllFluxograma = static_cast<TintFluxograma*>(CarregarControleGeral(
      kArquivoFlowBoard, TintFluxograma::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
