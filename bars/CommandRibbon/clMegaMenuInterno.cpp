// TMegaMenu: the inner menus, box lists nested as sub-panels in the panels of a box drop-down or
// of another inner menu.
#include "bars/CommandRibbon/clMegaMenu.h"

namespace CommandRibbon {

// All three IDs must match, so the same sub-panel ID may be used in different boxes or under
// different owners. The returned box list is a separate heap object and stays valid when the
// vector grows.
TMenuBox* TMegaMenu::LocalizarInterno(S pID, S pIDBoxOwer, S pIDMenuOwer) {
  for (TMenuInterno& m : MenuInterno)
    if (m.ID == pID && m.IDBoxOwer == pIDBoxOwer && m.IDMenuOwer == pIDMenuOwer) return m.Menu;
  AlertarErroProgramacao(pID);
  return nullptr;
}

// The new box list (ID pIDBox + pIDPainel, titled boxes) is nested in the panel of box pIDBox of
// its owner.
void TMegaMenu::CriarMenuInterno(TMenuBox* pDono, S pIDDono, S pIDBox, S pIDPainel, int pNivel) {
  TMenuInterno m;
  m.ID = pIDPainel;
  m.IDBoxOwer = pIDBox;
  m.IDMenuOwer = pIDDono;
  // The control's own ID is a plain join: box "B" and panel "P" give "BP". Joined IDs can
  // coincide, as "A" + "BC" and "AB" + "C" do, so look-ups go by the three separate fields
  // instead.
  m.Menu = new TMenuBox(pIDBox + pIDPainel, Parente());
  m.Menu->SetRecuo(rsTitulo);
  // Joins an edit already in progress, so that the later EditarControle(false) lays this list out
  // with the others.
  if (Travado()) m.Menu->SetEditando(true);
  m.Hospedeiro = pDono;
  MenuInterno.push_back(m);
  // pDono is still valid after the push_back above, because it points to a control and not to an
  // element of MenuInterno.
  pDono->AddSubPainel(pIDBox, pIDPainel, pNivel, m.Menu);
  m.Menu->Mostrar();
}

// The inner menu leaves its owner's panel before it is freed, and menus nested in it lose their
// host; the last inner menu takes the freed place.
void TMegaMenu::RemoverMenuInterno(std::size_t n) {
  // A copy, not a reference, because place n is overwritten below while m is still needed for the
  // delete. With three records and n = 0, record 2 moves to place 0 and two remain, so a scanning
  // caller must look at place n again before advancing.
  TMenuInterno m = MenuInterno[n];
  // The host is null when the box list that showed this menu has been removed earlier; there is
  // then no panel to leave.
  if (m.Hospedeiro) m.Hospedeiro->RemoverSubPainel(m.IDBoxOwer, m.Menu);
  // Must happen before the delete. Otherwise a later removal of a nested menu would call
  // RemoverSubPainel on a freed host.
  for (TMenuInterno& outro : MenuInterno)
    if (outro.Hospedeiro == m.Menu) outro.Hospedeiro = nullptr;
  // If n is already the last place, the record is assigned to itself, which changes nothing.
  MenuInterno[n] = MenuInterno.back();
  MenuInterno.pop_back();
  delete m.Menu;
}

// The record and its place in the host panel stay, so the same three IDs can be used to refill it.
void TMegaMenu::LimparSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer)) menu->LimparConteudo();
}

void TMegaMenu::AdicionarBoxSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer)) menu->AdicionarBox(pIDBox, pTexto);
}

void TMegaMenu::ModificarBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer)) menu->ModificarBox(pIDBox, pTexto);
}

void TMegaMenu::RemoverBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer)) menu->RemoverBox(pIDBox);
}

void TMegaMenu::AddItemSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo, int pNivel,
                                      S pTexto, bool pAtivo) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer))
    menu->AddItem(pIDBox, pIDItem, pTipo, pNivel, pTexto, pAtivo);
}

// The inner menu's own ID becomes the owner part of the new key. Adding panel "Q" to box "C" of
// inner menu "P" gives the key ("Q", "C", "P"), whatever drop-down "P" belongs to. Keep inner menu
// IDs distinct across drop-downs so that such keys don't coincide.
void TMegaMenu::AddSubPainelSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDPainel, int pNivel) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer))
    CriarMenuInterno(menu, pID, pIDBox, pIDPainel, pNivel);
}

void TMegaMenu::AddEspacoSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, int pDy) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer)) menu->AddEspaco(pIDBox, pDy);
}

void TMegaMenu::ModificarItemSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem,
                                                 S pTexto) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer))
    menu->ModificarItemTexto(pIDBox, pIDItem, pTexto);
}

void TMegaMenu::ModificarItemSubMenuInternoStatus(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem,
                                                  bool pAtivo) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer))
    menu->ModificarItemStatus(pIDBox, pIDItem, pAtivo);
}

bool TMegaMenu::MenuInternoDeselecionaSeInativo(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem) {
  TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer);
  return menu && menu->DeselecionaSeInativo(pIDBox, pIDItem);
}

void TMegaMenu::MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, S pTexto) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer)) menu->Put(pIDBox, pIDItem, pTexto);
}

void TMegaMenu::MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo, bool pValor) {
  if (TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer)) menu->Put(pIDBox, pIDItem, pTipo, pValor);
}

// An unknown key gives an empty string, the same as an empty value.
std::string TMegaMenu::MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem) {
  TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer);
  return menu ? menu->Get(pIDBox, pIDItem) : std::string();
}

bool TMegaMenu::MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo) {
  TMenuBox* menu = LocalizarInterno(pID, pIDBoxOwer, pIDMenuOwer);
  // The null test comes first, so an unknown key yields false without touching a panel.
  return menu && menu->Get(pIDBox, pIDItem, pTipo);
}

}  // namespace CommandRibbon
