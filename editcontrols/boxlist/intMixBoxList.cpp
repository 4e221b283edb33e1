/*
 * Gives the box list contract a run-time class description and a body for each operation it
 * declares, and lets a client bring the real object to life through the wrapper. The bodies hold
 * no list logic: each one passes the object and its own name to Abstrata, so a call does useful
 * work only when the plug-in's class overrides the operation. The wrapper's constructor hands the
 * contract's class description to the loader and keeps the returned object as a TintMixBoxList,
 * through which the client then assigns events and calls operations.
 */
#include "editcontrols/boxlist/intMixBoxList.h"

#include "framework/RttiRegistro.h"

// Builds the description on the first call and returns the same address afterwards, so callers may
// keep the pointer while the library that holds it stays loaded. The second template argument
// repeats the C++ base class from the header and has to change together with it.
TClass TintMixBoxList::ClassInfo() {
  using C = TintMixBoxList;
  // Each string is the public name of an event and is tied to its field only by this pairing. The
  // compiler checks the member pointer but not the text, so a renamed field still compiles under
  // the old public name. OnEditarEspecial is absent because its field belongs to the base class.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintMixBoxList")
                                     .Publicar("OnItemSelecionado", &C::fOnItemSelecionado)
                                     .Publicar("OnItemSelecionadoVetor", &C::fOnItemSelecionadoVetor)
                                     .Publicar("OnAfterItemSelecionado", &C::fOnAfterItemSelecionado)
                                     .Publicar("OnAfterItemSelecionadoVetor", &C::fOnAfterItemSelecionadoVetor)
                                     .Publicar("OnItemModificado", &C::fOnItemModificado)
                                     .Publicar("OnSelecionarFerramenta", &C::fOnSelecionarFerramenta)
                                     .Publicar("OnPropriedadeExibida", &C::fOnPropriedadeExibida)
                                     .Publicar("OnMudouPropriedade", &C::fOnMudouPropriedade)
                                     .Publicar("OnMudouPropriedades", &C::fOnMudouPropriedades)
                                     .Publicar("OnJanelaFechada", &C::fOnJanelaFechada)
                                     .Publicar("OnKeyDown", &C::fOnKeyDown)
                                     .Montar();
  return &info;
}

// The value-returning bodies have no return statement, so they rely on Abstrata not coming back;
// if it ever returned, running off their end would be undefined behaviour. Slots follow the
// declaration order in the header, not the order here: ExportarDados is 18 and inMudouPropriedades
// 66, which makes 49 bodies.
TVetorStr TintMixBoxList::ExportarDados() { Abstrata(*this, "ExportarDados"); }
void TintMixBoxList::ImportarDados(const TVetorStr&) { Abstrata(*this, "ImportarDados"); }
// The void* carries no type, so caller and override must agree on what it points to for each
// action code; the compiler cannot catch a mismatch.
void TintMixBoxList::AcaoMixBoxList(const TVetorStr&, TMixBoxListAcao, void*) { Abstrata(*this, "AcaoMixBoxList"); }
void TintMixBoxList::AcaoGrafico(const TVetorStr&, TGraficoAcao, void*) { Abstrata(*this, "AcaoGrafico"); }
void TintMixBoxList::OcultarJanelaEdicao() { Abstrata(*this, "OcultarJanelaEdicao"); }
void TintMixBoxList::DeSelecionar() { Abstrata(*this, "DeSelecionar"); }
void TintMixBoxList::DeSelecionarFerramentas() { Abstrata(*this, "DeSelecionarFerramentas"); }
void TintMixBoxList::LimparItens() { Abstrata(*this, "LimparItens"); }
void TintMixBoxList::AdicionarList(const std::string&, const platform::TBitmap*, const std::string&) { Abstrata(*this, "AdicionarList"); }
void TintMixBoxList::AdicionarIcone(const std::string&, const platform::TBitmap*) { Abstrata(*this, "AdicionarIcone"); }
void TintMixBoxList::ModificarBox(const std::string&, const std::string&) { Abstrata(*this, "ModificarBox"); }
void TintMixBoxList::RemoverBox(const std::string&) { Abstrata(*this, "RemoverBox"); }
void TintMixBoxList::MarcarErroBox(const std::string&, bool) { Abstrata(*this, "MarcarErroBox"); }
void TintMixBoxList::AtivarBoxs(bool) { Abstrata(*this, "AtivarBoxs"); }
void TintMixBoxList::SelecionarItem(const TVetorInt&) { Abstrata(*this, "SelecionarItem"); }
void TintMixBoxList::SelecionarItemByID(const TVetorStr&) { Abstrata(*this, "SelecionarItemByID"); }
int TintMixBoxList::ProcurarItemByID(const TVetorStr&) { Abstrata(*this, "ProcurarItemByID"); }
// Case matters when overriding: this group mixes a capital Get with the lower-case get of
// getLastItemID. A method spelled with the wrong case becomes a new function and leaves this body
// in the slot, unless it is marked override.
std::string TintMixBoxList::GetItemID(int) { Abstrata(*this, "GetItemID"); }
std::string TintMixBoxList::GetItemTexto(const std::string&) { Abstrata(*this, "GetItemTexto"); }
bool TintMixBoxList::ExisteBoxErro() { Abstrata(*this, "ExisteBoxErro"); }
void TintMixBoxList::ConfiguraIdioma(const std::string&) { Abstrata(*this, "ConfiguraIdioma"); }
void TintMixBoxList::setMaximizarUnico(bool) { Abstrata(*this, "setMaximizarUnico"); }
void TintMixBoxList::setDragAndDrop(bool) { Abstrata(*this, "setDragAndDrop"); }
void TintMixBoxList::setMultiplicidade(bool) { Abstrata(*this, "setMultiplicidade"); }
void TintMixBoxList::setSelecao(bool) { Abstrata(*this, "setSelecao"); }
void TintMixBoxList::setSelecaoInterna(bool) { Abstrata(*this, "setSelecaoInterna"); }
void TintMixBoxList::setDesselecionar(bool) { Abstrata(*this, "setDesselecionar"); }
void TintMixBoxList::setDesselecionarInterna(bool) { Abstrata(*this, "setDesselecionarInterna"); }
void TintMixBoxList::setMaxDimensaoX(int) { Abstrata(*this, "setMaxDimensaoX"); }
void TintMixBoxList::setMaxDimensaoY(int) { Abstrata(*this, "setMaxDimensaoY"); }
int TintMixBoxList::getTotalItens() { Abstrata(*this, "getTotalItens"); }
int TintMixBoxList::getItemSelecionado() { Abstrata(*this, "getItemSelecionado"); }
std::string TintMixBoxList::getLastItemID() { Abstrata(*this, "getLastItemID"); }
std::string TintMixBoxList::getItemSelecionadoID() { Abstrata(*this, "getItemSelecionadoID"); }
std::string TintMixBoxList::getLastItemTexto() { Abstrata(*this, "getLastItemTexto"); }
std::string TintMixBoxList::getItemSelecionadoTexto() { Abstrata(*this, "getItemSelecionadoTexto"); }
void TintMixBoxList::setEstilo(TGlobalStyle) { Abstrata(*this, "setEstilo"); }
void TintMixBoxList::setMarcas(TMarcasStyle) { Abstrata(*this, "setMarcas"); }
void TintMixBoxList::setFontStyles(platform::TFontStyles) { Abstrata(*this, "setFontStyles"); }
void TintMixBoxList::setID(const std::string&) { Abstrata(*this, "setID"); }
// The in* bodies do not touch the fOn fields, so assigning an event has no effect through them; an
// override has to do the firing. Nine of the eleven events published above have such an operation,
// while OnJanelaFechada and OnKeyDown have none.
void TintMixBoxList::inItemSelecionado(const std::string&, bool) { Abstrata(*this, "inItemSelecionado"); }
void TintMixBoxList::inItemSelecionadoVetor(const TVetorStr&, bool) { Abstrata(*this, "inItemSelecionadoVetor"); }
void TintMixBoxList::inAfterItemSelecionado(const std::string&, bool) { Abstrata(*this, "inAfterItemSelecionado"); }
void TintMixBoxList::inAfterItemSelecionadoVetor(const TVetorStr&, bool) { Abstrata(*this, "inAfterItemSelecionadoVetor"); }
void TintMixBoxList::inItemModificado(int, bool) { Abstrata(*this, "inItemModificado"); }
void TintMixBoxList::inSelecionarFerramenta(const std::string&, const std::string&) { Abstrata(*this, "inSelecionarFerramenta"); }
void TintMixBoxList::inPropriedadeExibida() { Abstrata(*this, "inPropriedadeExibida"); }
void TintMixBoxList::inMudouPropriedade(const std::string&, const std::string&, TGraficoAcao, void*) { Abstrata(*this, "inMudouPropriedade"); }
void TintMixBoxList::inMudouPropriedades(const std::string&, const std::string&, const TSetupData&) { Abstrata(*this, "inMudouPropriedades"); }

// The client wrapper.

TClass TMixBoxListDll::ClassInfo() {
  // Publishes no members of its own; the description only links the wrapper to TControleDll.
  static const TClassInfo info = rtti::Classe<TMixBoxListDll, TControleDll>("TMixBoxListDll").Montar();
  return &info;
}

TMixBoxListDll::TMixBoxListDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The static_cast is not checked at run time: it relies on the library creating an object that
  // really derives from TintMixBoxList. If loading throws, the assignment never happens and this
  // class's destructor does not run, so cleanup is left to the already constructed TControleDll
  // base.
  DllMixBoxList = static_cast<TintMixBoxList*>(
      CarregarControleGeral(kArquivoPickStack, TintMixBoxList::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
