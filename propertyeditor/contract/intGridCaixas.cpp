/*
 * Supplies the base bodies of the edit-box grid's contract and the wrapper through which a client
 * obtains a grid. Each operation of TintGridCaixas only calls Abstrata with its own name, so a
 * grid object has to override the ones its clients use. The constructor of TGridCaixasDll loads
 * the library and keeps the object in DllGridCaixas; client calls then go through that pointer and
 * reach the overrides by virtual dispatch. The two ClassInfo functions describe the types at run
 * time, and the constructor hands the contract's description to the loader.
 */
#include "propertyeditor/contract/intGridCaixas.h"

#include "framework/RttiRegistro.h"

TClass TintGridCaixas::ClassInfo() {
  using C = TintGridCaixas;
  // Built on the first call and kept for the rest of the program, so the returned address stays
  // valid and is the same on later calls. Each text is the name under which an event field is
  // published: changing one changes what a lookup by name can find, while the code still compiles
  // as before.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintGridCaixas")
                                     .Publicar("OnMouseWheelUp", &C::fOnMouseWheelUp)
                                     .Publicar("OnMouseWheelDown", &C::fOnMouseWheelDown)
                                     .Publicar("OnErrorEspecial", &C::fOnErrorEspecial)
                                     .Publicar("OnModificado", &C::fOnModificado)
                                     .Publicar("OnKeyDown", &C::fOnKeyDown)
                                     .Publicar("OnGetRegrasEdicao", &C::fOnGetRegrasEdicao)
                                     .Publicar("OnAlteradoByRegra", &C::fOnAlteradoByRegra)
                                     .Publicar("OnDrawIteriorCustomizado", &C::fOnDrawIteriorCustomizado)
                                     .Publicar("OnDrawDropItemCustomizado", &C::fOnDrawDropItemCustomizado)
                                     .Montar();
  return &info;
}

using S = const std::string&;
void TintGridCaixas::RemoverFocus() { Abstrata(*this, "RemoverFocus"); }
void TintGridCaixas::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
void TintGridCaixas::AdicionarRegrasEdicao(TCuboStr) { Abstrata(*this, "AdicionarRegrasEdicao"); }
void TintGridCaixas::SubstituirRegrasEdicao(TCuboStr) { Abstrata(*this, "SubstituirRegrasEdicao"); }
void TintGridCaixas::AplicarRegrasEdicao(S) { Abstrata(*this, "AplicarRegrasEdicao"); }
// The bodies with a result have no return statement, so they depend on Abstrata not coming back:
// running off the end of a non-void function is undefined behaviour. Any change to how Abstrata
// ends must keep this.
bool TintGridCaixas::AdicionarControle(S, S, S, TTipoEdit) { Abstrata(*this, "AdicionarControle"); }
// The three overloads report the same text, so the message names the operation but not the
// parameter list that was called.
bool TintGridCaixas::AdicionarControle(S, S, S, TTipoEdit, platform::TAlignment) {
  Abstrata(*this, "AdicionarControle");
}
bool TintGridCaixas::AdicionarControle(S, S, S, TTipoEdit, platform::TAlignment, const rtti::TTypeInfo*) {
  Abstrata(*this, "AdicionarControle");
}
int TintGridCaixas::GetAlturaTotal() { Abstrata(*this, "GetAlturaTotal"); }
int TintGridCaixas::GetAlturaItensVisiveis() { Abstrata(*this, "GetAlturaItensVisiveis"); }
int TintGridCaixas::GetAlturaItensVisiveis(int) { Abstrata(*this, "GetAlturaItensVisiveis"); }
bool TintGridCaixas::ExisteErro() { Abstrata(*this, "ExisteErro"); }
void TintGridCaixas::SetVetorValores(TVetorStr) { Abstrata(*this, "SetVetorValores"); }
TVetorStr TintGridCaixas::GetVetorValoresTexto() { Abstrata(*this, "GetVetorValoresTexto"); }
void TintGridCaixas::ControleSetVisivel(S, bool) { Abstrata(*this, "ControleSetVisivel"); }
void TintGridCaixas::ControleSetOculto(S, bool) { Abstrata(*this, "ControleSetOculto"); }
void TintGridCaixas::ControleSetAtivado(S, bool) { Abstrata(*this, "ControleSetAtivado"); }
void TintGridCaixas::ControleSetOpcoes(S, TVetorStr) { Abstrata(*this, "ControleSetOpcoes"); }
void TintGridCaixas::ControleAddOpcoes(S, TVetorStr) { Abstrata(*this, "ControleAddOpcoes"); }
void TintGridCaixas::ControleClearOpcoes(S) { Abstrata(*this, "ControleClearOpcoes"); }
void TintGridCaixas::ControleSetValor(S, TVetorStr) { Abstrata(*this, "ControleSetValor"); }
void TintGridCaixas::ControleSetValorTexto(S, S) { Abstrata(*this, "ControleSetValorTexto"); }
void TintGridCaixas::ControleSetValorNumero(S, double) { Abstrata(*this, "ControleSetValorNumero"); }
void TintGridCaixas::ControleSetValorInteiro(S, int) { Abstrata(*this, "ControleSetValorInteiro"); }
void TintGridCaixas::ControleSetValorBinario(S, bool) { Abstrata(*this, "ControleSetValorBinario"); }
void TintGridCaixas::ControleSetErrorOnlyVisible(S, bool) { Abstrata(*this, "ControleSetErrorOnlyVisible"); }
void TintGridCaixas::ControleSetCheckErrorEspecial(S, bool) { Abstrata(*this, "ControleSetCheckErrorEspecial"); }
bool TintGridCaixas::ControleGetVisivel(S) { Abstrata(*this, "ControleGetVisivel"); }
bool TintGridCaixas::ControleGetAtivado(S) { Abstrata(*this, "ControleGetAtivado"); }
std::string TintGridCaixas::ControleGetValorTexto(S) { Abstrata(*this, "ControleGetValorTexto"); }
double TintGridCaixas::ControleGetValorNumero(S) { Abstrata(*this, "ControleGetValorNumero"); }
int TintGridCaixas::ControleGetValorInteiro(S) { Abstrata(*this, "ControleGetValorInteiro"); }
bool TintGridCaixas::ControleGetValorBinario(S) { Abstrata(*this, "ControleGetValorBinario"); }
const platform::TFont* TintGridCaixas::ControleGetFont(S) { Abstrata(*this, "ControleGetFont"); }
platform::TColor TintGridCaixas::ControleGetCorTextoAtual(S) { Abstrata(*this, "ControleGetCorTextoAtual"); }
void TintGridCaixas::setGapInicial(int) { Abstrata(*this, "setGapInicial"); }
void TintGridCaixas::setGapFinal(int) { Abstrata(*this, "setGapFinal"); }
void TintGridCaixas::setGapVertical(int) { Abstrata(*this, "setGapVertical"); }
void TintGridCaixas::setAlturaControles(int) { Abstrata(*this, "setAlturaControles"); }
void TintGridCaixas::setLarguraControles(double) { Abstrata(*this, "setLarguraControles"); }
void TintGridCaixas::setAutoSizeVertical(bool) { Abstrata(*this, "setAutoSizeVertical"); }
void TintGridCaixas::setPermitirMudarLarguraControles(bool) { Abstrata(*this, "setPermitirMudarLarguraControles"); }

// The client wrapper.

TClass TGridCaixasDll::ClassInfo() {
  // Publishes no events: those belong to the grid object, and this description covers the wrapper
  // alone.
  static const TClassInfo info = rtti::Classe<TGridCaixasDll, TControleDll>("TGridCaixasDll").Montar();
  return &info;
}

TGridCaixasDll::TGridCaixasDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // static_cast makes no check at run time, so the object the loader returns for this class
  // description must really be a TintGridCaixas. DllGridCaixas is null until the loader returns,
  // so nothing may use the grid before this assignment.
  DllGridCaixas = static_cast<TintGridCaixas*>(
      CarregarControleGeral(kArquivoCellBoxes, TintGridCaixas::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
