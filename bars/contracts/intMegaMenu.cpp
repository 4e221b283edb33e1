/*
 * Supplies the run-time class description and the base bodies of the menu contract, and the client
 * wrapper that loads the library with the real menu. Each operation body here only passes the
 * object and the operation's own name to Abstrata, so an implementing class has to override
 * whatever its clients call. A client creates TMegaMenuDll, whose constructor stores the loaded
 * object in DllMegaMenu; calls through that pointer reach the overrides by virtual dispatch. The
 * four events are published by name in ClassInfo, and the menu uses them to answer its owner.
 */
#include "bars/contracts/intMegaMenu.h"

#include "framework/RttiRegistro.h"

// The description is a local static, built on the first call, so later calls return the same
// address. Publicar pairs a text name with a member: the name drops the field's leading f, as in
// "OnAtivarOpcao" for fOnAtivarOpcao.
TClass TintMegaMenu::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TintMegaMenu, TControleGeral>("TintMegaMenu")
                                     .Publicar("OnAtivarOpcao", &TintMegaMenu::fOnAtivarOpcao)
                                     .Publicar("OnModificarItem", &TintMegaMenu::fOnModificarItem)
                                     .Publicar("OnAtualizarMenuFlutuante", &TintMegaMenu::fOnAtualizarMenuFlutuante)
                                     .Publicar("OnBeforeExibirItem", &TintMegaMenu::fOnBeforeExibirItem)
                                     .Montar();
  return &info;
}

using S = const std::string&;
// An override must not call the inherited body as a default step, because there is no shared
// behaviour here, only the Abstrata call. The string is typed by hand, so renaming an operation
// means changing it too.
void TintMegaMenu::BeginUpdate() { Abstrata(*this, "BeginUpdate"); }
void TintMegaMenu::EndUpdate() { Abstrata(*this, "EndUpdate"); }
void TintMegaMenu::Desativar() { Abstrata(*this, "Desativar"); }
void TintMegaMenu::Ativar() { Abstrata(*this, "Ativar"); }
void TintMegaMenu::DeSelecionar() { Abstrata(*this, "DeSelecionar"); }
void TintMegaMenu::AdicionarMenuFlutuante(S, S, S) { Abstrata(*this, "AdicionarMenuFlutuante"); }
void TintMegaMenu::AdicionarItemMenuFlutuante(S, S, S, bool) { Abstrata(*this, "AdicionarItemMenuFlutuante"); }
void TintMegaMenu::LimparMenuFlutuante(S) { Abstrata(*this, "LimparMenuFlutuante"); }
void TintMegaMenu::LimparSubMenu(S) { Abstrata(*this, "LimparSubMenu"); }
void TintMegaMenu::AddItemMenu(S, TTipoSubMenu) { Abstrata(*this, "AddItemMenu"); }
void TintMegaMenu::ModificarItemMenuTexto(S, S) { Abstrata(*this, "ModificarItemMenuTexto"); }
void TintMegaMenu::ModificarItemMenuStatus(S, bool) { Abstrata(*this, "ModificarItemMenuStatus"); }
void TintMegaMenu::AdicionarBoxSubMenu(S, S, S) { Abstrata(*this, "AdicionarBoxSubMenu"); }
void TintMegaMenu::ModificarBoxSubMenuTexto(S, S, S) { Abstrata(*this, "ModificarBoxSubMenuTexto"); }
void TintMegaMenu::RemoverBoxSubMenu(S, S) { Abstrata(*this, "RemoverBoxSubMenu"); }
void TintMegaMenu::AddItemSubMenu(S, S, S, int, int, S, bool) { Abstrata(*this, "AddItemSubMenu"); }
void TintMegaMenu::AddSubPainelSubMenu(S, S, S, int) { Abstrata(*this, "AddSubPainelSubMenu"); }
void TintMegaMenu::AddEspacoSubMenu(S, S, int) { Abstrata(*this, "AddEspacoSubMenu"); }
void TintMegaMenu::ModificarItemSubMenuTexto(S, S, S, S) { Abstrata(*this, "ModificarItemSubMenuTexto"); }
void TintMegaMenu::ModificarItemSubMenuStatus(S, S, S, bool) { Abstrata(*this, "ModificarItemSubMenuStatus"); }
// The bodies with a result have no return statement. They rely on Abstrata not coming back, since
// running off the end of a non-void function is undefined in C++.
bool TintMegaMenu::IsOpcaoMenuAtiva(S, S, S) { Abstrata(*this, "IsOpcaoMenuAtiva"); }
bool TintMegaMenu::DeselecionaSeInativo(S, S, S) { Abstrata(*this, "DeselecionaSeInativo"); }
// The number of arguments picks the overload: four set a text, five set a bool for a pTipo. Both
// pass the same "Put" to Abstrata, so the name alone does not tell which one was reached.
void TintMegaMenu::Put(S, S, S, S) { Abstrata(*this, "Put"); }
void TintMegaMenu::Put(S, S, S, int, bool) { Abstrata(*this, "Put"); }
std::string TintMegaMenu::Get(S, S, S) { Abstrata(*this, "Get"); }
bool TintMegaMenu::Get(S, S, S, int) { Abstrata(*this, "Get"); }
// From here the operations address an inner menu, so the IDs of the owner's box and menu follow
// pID. AddItemSubMenu, for example, takes seven arguments and AddItemSubMenuInterno nine.
void TintMegaMenu::LimparSubMenuInterno(S, S, S) { Abstrata(*this, "LimparSubMenuInterno"); }
void TintMegaMenu::AdicionarBoxSubMenuInterno(S, S, S, S, S) { Abstrata(*this, "AdicionarBoxSubMenuInterno"); }
void TintMegaMenu::ModificarBoxSubMenuInternoTexto(S, S, S, S, S) { Abstrata(*this, "ModificarBoxSubMenuInternoTexto"); }
void TintMegaMenu::RemoverBoxSubMenuInternoTexto(S, S, S, S) { Abstrata(*this, "RemoverBoxSubMenuInternoTexto"); }
void TintMegaMenu::AddItemSubMenuInterno(S, S, S, S, S, int, int, S, bool) { Abstrata(*this, "AddItemSubMenuInterno"); }
void TintMegaMenu::AddSubPainelSubMenuInterno(S, S, S, S, S, int) { Abstrata(*this, "AddSubPainelSubMenuInterno"); }
void TintMegaMenu::AddEspacoSubMenuInterno(S, S, S, S, int) { Abstrata(*this, "AddEspacoSubMenuInterno"); }
void TintMegaMenu::ModificarItemSubMenuInternoTexto(S, S, S, S, S, S) { Abstrata(*this, "ModificarItemSubMenuInternoTexto"); }
void TintMegaMenu::ModificarItemSubMenuInternoStatus(S, S, S, S, S, bool) { Abstrata(*this, "ModificarItemSubMenuInternoStatus"); }
bool TintMegaMenu::MenuInternoDeselecionaSeInativo(S, S, S, S, S) { Abstrata(*this, "MenuInternoDeselecionaSeInativo"); }
void TintMegaMenu::MenuInternoPut(S, S, S, S, S, S) { Abstrata(*this, "MenuInternoPut"); }
void TintMegaMenu::MenuInternoPut(S, S, S, S, S, int, bool) { Abstrata(*this, "MenuInternoPut"); }
std::string TintMegaMenu::MenuInternoGet(S, S, S, S, S) { Abstrata(*this, "MenuInternoGet"); }
bool TintMegaMenu::MenuInternoGet(S, S, S, S, S, int) { Abstrata(*this, "MenuInternoGet"); }
void TintMegaMenu::setDesativado(bool) { Abstrata(*this, "setDesativado"); }
bool TintMegaMenu::getDesativado() { Abstrata(*this, "getDesativado"); }

// The client wrapper.

TClass TMegaMenuDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMegaMenuDll, TControleDll>("TMegaMenuDll").Montar();
  return &info;
}

TMegaMenuDll::TMegaMenuDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The cast is not checked at run time. It rests on the class reference passed in the same call,
  // so the two types must be changed together.
  DllMegaMenu = static_cast<TintMegaMenu*>(CarregarControleGeral(kArquivoCommandRibbon, TintMegaMenu::ClassInfo(),
                                                                 pParente, pLeft, pTop, pLargura, pAltura));
}
