// TMegaMenu: opening and closing the drop-downs, their hide timer, and the fly-out lists.
#include "bars/CommandRibbon/clMegaMenu.h"
#include "bars/CommandRibbon/clMenuBarra.h"
#include "framework/Rounding.h"
#include "platform/Forms.h"

using namespace platform;

namespace CommandRibbon {

// The drop-down opens under its bar item, moved left when it would leave the menu's useful area.
void TMegaMenu::AtivarItem(S pID, int pXi, int) {
  TSubMenu* s = LocalizarSubMenu(pID);
  if (!s) return;
  if (fOnBeforeExibirItem) fOnBeforeExibirItem(pID);
  const int ativo = MenuBarra->ItemAtivado();
  for (std::size_t i = 0; i < SubMenu.size(); ++i)
    if (int(i) != ativo) Controle(SubMenu[i])->Ocultar();

  s = LocalizarSubMenu(pID);  // the owner's handler may have added drop-downs
  if (!s) return;
  TControleBaseFlutuante* controle = Controle(*s);
  int left = RoundToInt(pXi + 5.0);
  const int top = MenuBarra->Altura() - 4;
  if (XUtil() + LarguraUtil() < left + controle->Largura()) left = XUtil() + LarguraUtil() - controle->Largura();
  if (s->Tipo == tsmLista) s->Lista->Posiciona(left, top, -1, -1);
  else s->Painel->Posiciona(left, top, -1, -1);
  controle->Mostrar();
  controle->AtivarTimer();
}

void TMegaMenu::DesativarItem(S pID) {
  if (TSubMenu* s = LocalizarSubMenu(pID)) Controle(*s)->Ocultar();
}

// A tick that got past the may-hide question: the mouse is away from the drop-down. Resting on
// the open bar item keeps that drop-down; anywhere else closes the menu.
void TMegaMenu::TimerSubMenu() {
  if (MenuBarra->IsMouseOverItemAtivado()) {
    const int ativo = MenuBarra->ItemAtivado();
    for (std::size_t i = 0; i < SubMenu.size(); ++i)
      if (int(i) != ativo) Controle(SubMenu[i])->Ocultar();
  } else {
    DeSelecionar();
  }
}

bool TMegaMenu::MouseEmFlutuanteVisivel() {
  for (TMenuFlutuante& f : MenuFlutuante)
    if (f.Menu->Visivel() && f.Menu->IsMouseInside()) return true;
  return false;
}

bool TMegaMenu::PermiteOcultarMenuTaskList() {
  if (MouseEmFlutuanteVisivel()) return false;
  return !MenuBarra->IsMouseOverItemAtivado();
}

// A fly-out stays while its owner item is still highlighted in its list.
bool TMegaMenu::PermiteOcultarMenuFlutuante() {
  for (TMenuFlutuante& f : MenuFlutuante) {
    if (!f.Menu->Visivel()) continue;
    for (TSubMenu& s : SubMenu)
      if (s.ID == f.IDMenuOwner && s.Tipo == tsmLista && s.Lista->getItemSelecionadoID() == f.IDItemOwner)
        return false;
  }
  return true;
}

void TMegaMenu::OcultarFlutuantes() {
  for (TMenuFlutuante& f : MenuFlutuante) f.Menu->Ocultar();
}

void TMegaMenu::OcultarListas() {
  for (TSubMenu& s : SubMenu) Controle(s)->Ocultar();
  OcultarFlutuantes();
}

void TMegaMenu::DeSelecionar() {
  if (MouseEmFlutuanteVisivel()) return;
  OcultarListas();
  MenuBarra->DeSelecionar();
  if (!Encerrando) Application->ProcessMessages();
}

// The mouse rests on an enabled item of a list drop-down: the item's fly-out, if it has one,
// opens beside it (refilled by the owner first); any other fly-out closes.
void TMegaMenu::ItemSelecionado(S pID, S pIDItem) {
  TMenuFlutuante* voo = nullptr;
  for (TMenuFlutuante& f : MenuFlutuante)
    if (f.IDMenuOwner == pID && f.IDItemOwner == pIDItem) {
      voo = &f;
      break;
    }
  if (!voo) {
    OcultarFlutuantes();
    return;
  }
  TMenuTask* dono = nullptr;
  for (TSubMenu& s : SubMenu)
    if (s.ID == pID && s.Tipo == tsmLista) {
      dono = s.Lista;
      break;
    }
  if (!dono) return;
  int yi = 0;
  for (const TMenuTaskItem& item : dono->Itens)
    if (item.ID == pIDItem) {
      yi = item.Yi;
      break;
    }
  voo->Menu->Posiciona(dono->Esquerda() + dono->Largura(), dono->Superior() + yi, -1, -1);
  if (voo->Menu->Visivel()) return;
  OcultarFlutuantes();
  const std::string id = voo->ID;
  if (fOnAtualizarMenuFlutuante) fOnAtualizarMenuFlutuante(id, pIDItem);
  for (TMenuFlutuante& f : MenuFlutuante)
    if (f.ID == id) {
      f.Menu->Mostrar();
      break;
    }
}

void TMegaMenu::AdicionarMenuFlutuante(S pIDFlutuante, S pIDMenuOwner, S pIDItemOwner) {
  TMenuFlutuante f;
  f.ID = pIDFlutuante;
  f.IDMenuOwner = pIDMenuOwner;
  f.IDItemOwner = pIDItemOwner;
  f.Menu = new TMenuTask(pIDFlutuante, Parente());
  f.Menu->Ocultar();
  f.Menu->fOnAtivarOpcao = [this](S pID, S pIDItem) {
    DeSelecionar();
    if (fOnAtivarOpcao) fOnAtivarOpcao(pID, pIDItem);
  };
  f.Menu->fOnCanHide = [this] { return PermiteOcultarMenuFlutuante(); };
  MenuFlutuante.push_back(f);
}

void TMegaMenu::AdicionarItemMenuFlutuante(S pIDFlutuante, S pIDItemFlutuante, S pTexto, bool pAtivo) {
  if (TMenuFlutuante* f = LocalizarFlutuante(pIDFlutuante)) f->Menu->AddItem(pIDItemFlutuante, pTexto, pAtivo);
}

void TMegaMenu::LimparMenuFlutuante(S pIDFlutuante) {
  if (TMenuFlutuante* f = LocalizarFlutuante(pIDFlutuante)) f->Menu->LimparConteudo();
}

}  // namespace CommandRibbon
