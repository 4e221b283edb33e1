// TMegaMenu: construction, building and the operations passed on to the bar, the drop-downs and
// their panels.
#include "bars/CommandRibbon/clMegaMenu.h"

#include "bars/CommandRibbon/clMenuBarra.h"
#include "framework/RttiRegistro.h"

using namespace platform;

namespace CommandRibbon {

TClass TMegaMenu::ClassInfo() {
  using C = TMegaMenu;
  // These published names are what pairs the menu's events with the contract's, so a name changed
  // here has to change there as well.
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TMegaMenu")
                                     .Publicar("OnAtivarOpcao", &C::fOnAtivarOpcao)
                                     .Publicar("OnModificarItem", &C::fOnModificarItem)
                                     .Publicar("OnAtualizarMenuFlutuante", &C::fOnAtualizarMenuFlutuante)
                                     .Publicar("OnBeforeExibirItem", &C::fOnBeforeExibirItem)
                                     .Montar();
  return &info;
}

// The bar fills the menu's useful area from the start and after every change of size.
TMegaMenu::TMegaMenu(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  SetBordas(false);
  MenuBarra = new TMenuBarra(Janela(), XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  // The handlers capture this without owning it. That holds because the menu owns the bar and
  // deletes it in its own destructor.
  MenuBarra->fOnAtivarItem = [this](S pID, int pXi, int pXf) { AtivarItem(pID, pXi, pXf); };
  MenuBarra->fOnDesativarItem = [this](S pID) { DesativarItem(pID); };
  // Assigned after MenuBarra has been created, because the handler uses the pointer without a
  // test.
  fOnTamanhoModificado = [this] { MenuBarra->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil()); };
}

// Inner menus go first, out of the panels that show them, then the drop-downs and the bar.
TMegaMenu::~TMegaMenu() {
  BeforeDestruction();
  OcultarFlutuantes();
  for (TSubMenu& s : SubMenu) Controle(s)->Ocultar();
  for (TMenuFlutuante& f : MenuFlutuante) delete f.Menu;
  // Emptied straight after the deletes, because MouseEmFlutuanteVisivel and OcultarFlutuantes
  // dereference the Menu of whatever is still in the vector.
  MenuFlutuante.clear();
  while (!MenuInterno.empty()) RemoverMenuInterno(MenuInterno.size() - 1);
  // One of the two pointers is null, depending on Tipo, and deleting null does nothing, so no case
  // distinction is needed.
  for (TSubMenu& s : SubMenu) {
    delete s.Lista;
    delete s.Painel;
  }
  SubMenu.clear();
  delete MenuBarra;
  MenuBarra = nullptr;
}

// Gives both kinds of drop-down one base type, so showing, hiding and timers need no branch. The
// result isn't null for a stored entry, because AddItemMenu creates the matching control before
// storing it.
TControleBaseFlutuante* TMegaMenu::Controle(const TSubMenu& pSubMenu) {
  if (pSubMenu.Tipo == tsmLista) return pSubMenu.Lista;
  return pSubMenu.Painel;
}

// With duplicate IDs the first entry wins. The pointer leads into the vector, so look it up again
// after anything that may add a drop-down; AtivarItem does so after calling the owner's handler.
TMegaMenu::TSubMenu* TMegaMenu::LocalizarSubMenu(S pID) {
  for (TSubMenu& s : SubMenu)
    if (s.ID == pID) return &s;
  AlertarErroProgramacao(pID);
  return nullptr;
}

// Both refusals come back as null, so callers need one test and a box operation on a list
// drop-down simply does nothing.
TMenuBox* TMegaMenu::LocalizarPainel(S pID) {
  TSubMenu* s = LocalizarSubMenu(pID);
  return s && s->Tipo == tsmPainel ? s->Painel : nullptr;
}

TMegaMenu::TMenuFlutuante* TMegaMenu::LocalizarFlutuante(S pID) {
  for (TMenuFlutuante& f : MenuFlutuante)
    if (f.ID == pID) return &f;
  AlertarErroProgramacao(pID);
  return nullptr;
}

// The lock is set before the parts are told, and AddItemMenu and CriarMenuInterno read it through
// Travado so that parts created during an edit start in the same state.
void TMegaMenu::EditarControle(bool pValor) {
  SetTravado(pValor);
  MenuBarra->SetEditando(pValor);
  for (TSubMenu& s : SubMenu) Controle(s)->SetEditando(pValor);
  for (TMenuInterno& m : MenuInterno) m.Menu->SetEditando(pValor);
}

// Turning the bar off (a lock, a run, the switch) also closes the drop-down and fly-out that
// were open then: left on screen until the hide timer, they showed commands that do nothing.
void TMegaMenu::Desativar() {
  MenuBarra->Desativar();
  // Calls OcultarListas rather than DeSelecionar, which would give up while the mouse is inside a
  // visible fly-out and leave the lists open.
  OcultarListas();
}

void TMegaMenu::Ativar() {
  if (!fDesativado) MenuBarra->Ativar();
}

// The flag is separate from a plain Desativar, which doesn't set it. After Desativar alone,
// setDesativado(false) finds the flag already false and returns, so the bar stays off until Ativar
// is called.
void TMegaMenu::setDesativado(bool pValor) {
  if (pValor == fDesativado) return;
  fDesativado = pValor;
  if (pValor) Desativar();
  else MenuBarra->Ativar();
}

// Adds one entry to SubMenu and one to the bar, in the same order. AtivarItem and TimerSubMenu
// compare a SubMenu index with the bar's active index, so the two lists must keep the same length
// and order.
void TMegaMenu::AddItemMenu(S pID, TTipoSubMenu pTipo) {
  TSubMenu s;
  s.ID = pID;
  s.Tipo = pTipo;
  if (pTipo == tsmLista) {
    s.Lista = new TMenuTask(pID, Parente());
    s.Lista->fOnAtivarOpcao = [this](S pIDLista, S pIDItem) {
      // The menu closes before the client hears of the choice, so the command runs with the lists
      // already hidden. A change in a panel item, by contrast, is reported without closing
      // anything.
      DeSelecionar();
      if (fOnAtivarOpcao) fOnAtivarOpcao(pIDLista, pIDItem);
    };
    s.Lista->fOnItemSelecionado = [this](S pIDLista, S pIDItem) { ItemSelecionado(pIDLista, pIDItem); };
  } else {
    s.Painel = new TMenuBox(pID, Parente());
    s.Painel->fOnModificarPainelItem = [this](S pIDMenu, S pIDBox, S pIDItem) {
      if (fOnModificarItem) fOnModificarItem(pIDMenu, pIDBox, pIDItem);
    };
  }
  TControleBaseFlutuante* controle = Controle(s);
  controle->AutoOcultar = false;
  controle->fOnCanHide = [this] { return PermiteOcultarMenuTaskList(); };
  controle->fOnTimer = [this] { TimerSubMenu(); };
  if (Travado()) controle->SetEditando(true);
  SubMenu.push_back(s);
  // The caption starts as "pa" plus the ID, so ID "X" shows "paX" until ModificarItemMenuTexto
  // replaces it.
  MenuBarra->AddItem(pID, "pa" + pID, true);
}

void TMegaMenu::ModificarItemMenuTexto(S pID, S pTexto) { MenuBarra->ModificarItemTexto(pID, pTexto); }
void TMegaMenu::ModificarItemMenuStatus(S pID, bool pStatus) { MenuBarra->ModificarItemStatus(pID, pStatus); }

// Inner menus owned directly by pID are taken out of their panels before the content is cleared.
// One nested deeper carries an inner menu's ID as its owner, so it doesn't match here and keeps
// its record, with its host set to null.
void TMegaMenu::LimparSubMenu(S pID) {
  TSubMenu* s = LocalizarSubMenu(pID);
  if (!s) return;
  for (std::size_t i = 0; i < MenuInterno.size();) {
    if (MenuInterno[i].IDMenuOwer == pID) RemoverMenuInterno(i);  // the last one moves into place i
    else ++i;
  }
  if (s->Tipo == tsmLista) s->Lista->LimparConteudo();
  else s->Painel->LimparConteudo();
}

void TMegaMenu::AdicionarBoxSubMenu(S pID, S pIDBox, S pTexto) {
  if (TMenuBox* painel = LocalizarPainel(pID)) painel->AdicionarBox(pIDBox, pTexto);
}

void TMegaMenu::ModificarBoxSubMenuTexto(S pID, S pIDBox, S pTexto) {
  if (TMenuBox* painel = LocalizarPainel(pID)) painel->ModificarBox(pIDBox, pTexto);
}

void TMegaMenu::RemoverBoxSubMenu(S pID, S pIDBox) {
  if (TMenuBox* painel = LocalizarPainel(pID)) painel->RemoverBox(pIDBox);
}

void TMegaMenu::AddItemSubMenu(S pID, S pIDBox, S pIDItem, int pTipo, int pNivel, S pTexto, bool pAtivo) {
  TSubMenu* s = LocalizarSubMenu(pID);
  if (!s) return;
  // A list has no boxes, types or levels, so pIDBox, pTipo and pNivel are dropped for it.
  if (s->Tipo == tsmLista) s->Lista->AddItem(pIDItem, pTexto, pAtivo);
  else s->Painel->AddItem(pIDBox, pIDItem, pTipo, pNivel, pTexto, pAtivo);
}

void TMegaMenu::AddSubPainelSubMenu(S pID, S pIDBox, S pIDPainel, int pNivel) {
  if (TMenuBox* painel = LocalizarPainel(pID)) CriarMenuInterno(painel, pID, pIDBox, pIDPainel, pNivel);
}

void TMegaMenu::AddEspacoSubMenu(S pID, S pIDBox, int pDy) {
  if (TMenuBox* painel = LocalizarPainel(pID)) painel->AddEspaco(pIDBox, pDy);
}

void TMegaMenu::ModificarItemSubMenuTexto(S pID, S pIDBox, S pIDItem, S pTexto) {
  TSubMenu* s = LocalizarSubMenu(pID);
  if (!s) return;
  if (s->Tipo == tsmLista) s->Lista->ModificarItemTexto(pIDItem, pTexto);
  else s->Painel->ModificarItemTexto(pIDBox, pIDItem, pTexto);
}

void TMegaMenu::ModificarItemSubMenuStatus(S pID, S pIDBox, S pIDItem, bool pAtivo) {
  TSubMenu* s = LocalizarSubMenu(pID);
  if (!s) return;
  if (s->Tipo == tsmLista) s->Lista->ModificarItemStatus(pIDItem, pAtivo);
  else s->Painel->ModificarItemStatus(pIDBox, pIDItem, pAtivo);
}

// An option counts as active only if the bar, its bar item and the option itself all are. The bar
// is asked separately because switching it off leaves the items' own flags unchanged.
bool TMegaMenu::IsOpcaoMenuAtiva(S pID, S pIDBox, S pIDItem) {
  TSubMenu* s = LocalizarSubMenu(pID);
  if (!s || !MenuBarra->Ativado() || !MenuBarra->IsItemAtivado(pID)) return false;
  if (s->Tipo == tsmLista) return s->Lista->IsOpcaoMenuAtiva(pIDItem);
  return s->Painel->IsOpcaoMenuAtiva(pIDBox, pIDItem);
}

bool TMegaMenu::DeselecionaSeInativo(S pID, S pIDBox, S pIDItem) {
  TMenuBox* painel = LocalizarPainel(pID);
  // False covers a missing panel as well as a negative answer from the panel.
  return painel && painel->DeselecionaSeInativo(pIDBox, pIDItem);
}

void TMegaMenu::Put(S pID, S pIDBox, S pIDItem, S pTexto) {
  if (TMenuBox* painel = LocalizarPainel(pID)) painel->Put(pIDBox, pIDItem, pTexto);
}

void TMegaMenu::Put(S pID, S pIDBox, S pIDItem, int pTipo, bool pValor) {
  if (TMenuBox* painel = LocalizarPainel(pID)) painel->Put(pIDBox, pIDItem, pTipo, pValor);
}

std::string TMegaMenu::Get(S pID, S pIDBox, S pIDItem) {
  TMenuBox* painel = LocalizarPainel(pID);
  return painel ? painel->Get(pIDBox, pIDItem) : std::string();
}

bool TMegaMenu::Get(S pID, S pIDBox, S pIDItem, int pTipo) {
  TMenuBox* painel = LocalizarPainel(pID);
  return painel && painel->Get(pIDBox, pIDItem, pTipo);
}

}  // namespace CommandRibbon
