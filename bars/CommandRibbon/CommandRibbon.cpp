// The main menu plug-in: one TMegaMenu behind the contract TintMegaMenu. Every operation is
// passed to the menu unchanged; Preparar hands the events that the client assigned on this object
// to the menu's events of the same names.
#include "bars/CommandRibbon/clMegaMenu.h"
#include "bars/contracts/intMegaMenu.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace CommandRibbon {

// Adapter that owns one menu for its whole working life. Iniciar with a parent creates the menu,
// Preparar connects the events, and Finalizar frees it. The forwarding methods use the MegaMenu
// pointer without testing it for null, so calls to them have to fall between Iniciar and
// Finalizar. Checks on IDs happen in TMegaMenu, not here.
class TCustomDLLMegaMenu : public TintMegaMenu {
  ORV_CLASSE(TCustomDLLMegaMenu)
  using TintMegaMenu::Iniciar;

  // The contract's clients never call these; they do nothing rather than fail.
  void Padrao() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  // The parent and rectangle serve twice, first for the general control and then for the menu
  // itself. What is handed to AdicionarControleGeral is the address of the field, not the menu, so
  // MegaMenu has to stay a member of this object. Run Finalizar before calling this again, because
  // the pointer is overwritten without freeing the earlier menu.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    MegaMenu = new TMegaMenu(pParente, pLeft, pTop, pLargura, pAltura);
    AdicionarControleGeral(&MegaMenu, caControle);
  }

  // Needs the menu to exist, since *MegaMenu is dereferenced here; call it after Iniciar.
  void Preparar() override { CopiarEventos(*this, *MegaMenu); }

  // Undoes Iniciar in reverse: the menu, created after AbrirControleGeral, is freed before
  // FecharControleGeral. Deleting a null pointer does nothing, so the first two steps also hold
  // when no menu was created.
  void Finalizar() override {
    delete MegaMenu;
    MegaMenu = nullptr;
    FecharControleGeral();
  }

  // Put a long series of building calls between BeginUpdate and EndUpdate. The bar skips measuring
  // while it is being edited and measures when editing ends, so ten AddItemMenu calls inside the
  // pair cost one pass over the captions instead of ten. No nesting count is kept here.
  void BeginUpdate() override { MegaMenu->EditarControle(true); }
  void EndUpdate() override { MegaMenu->EditarControle(false); }
  void Desativar() override { MegaMenu->Desativar(); }
  // Has no effect while setDesativado(true) is in force; that switch outranks this call.
  void Ativar() override { MegaMenu->Ativar(); }
  // The menu refuses this while the mouse is inside a visible fly-out. Otherwise it may process
  // waiting window messages before it returns, so other handlers can run during the call.
  void DeSelecionar() override { MegaMenu->DeSelecionar(); }
  // The owner IDs are stored without being looked up, so the fly-out may be added before its
  // drop-down or item exists. They are compared later, when the mouse rests on a list item.
  void AdicionarMenuFlutuante(S pIDFlutuante, S pIDMenuOwner, S pIDItemOwner) override { MegaMenu->AdicionarMenuFlutuante(pIDFlutuante, pIDMenuOwner, pIDItemOwner); }
  void AdicionarItemMenuFlutuante(S pIDFlutuante, S pIDItemFlutuante, S pTexto, bool pAtivo) override { MegaMenu->AdicionarItemMenuFlutuante(pIDFlutuante, pIDItemFlutuante, pTexto, pAtivo); }
  // Empties the fly-out but keeps it and its link to the owner item, so it can be refilled at once
  // under the same ID.
  void LimparMenuFlutuante(S pIDFlutuante) override { MegaMenu->LimparMenuFlutuante(pIDFlutuante); }
  void LimparSubMenu(S pID) override { MegaMenu->LimparSubMenu(pID); }
  // The type is fixed here and decides which later calls count: the box, Put and Get operations
  // reach a tsmPainel drop-down and are ignored for a tsmLista one.
  void AddItemMenu(S pID, TTipoSubMenu pTipo) override { MegaMenu->AddItemMenu(pID, pTipo); }
  void ModificarItemMenuTexto(S pID, S pTexto) override { MegaMenu->ModificarItemMenuTexto(pID, pTexto); }
  void ModificarItemMenuStatus(S pID, bool pStatus) override { MegaMenu->ModificarItemMenuStatus(pID, pStatus); }
  void AdicionarBoxSubMenu(S pID, S pIDBox, S pTexto) override { MegaMenu->AdicionarBoxSubMenu(pID, pIDBox, pTexto); }
  void ModificarBoxSubMenuTexto(S pID, S pIDBox, S pTexto) override { MegaMenu->ModificarBoxSubMenuTexto(pID, pIDBox, pTexto); }
  void RemoverBoxSubMenu(S pID, S pIDBox) override { MegaMenu->RemoverBoxSubMenu(pID, pIDBox); }
  void AddItemSubMenu(S pID, S pIDBox, S pIDItem, int pTipo, int pNivel, S pTexto, bool pAtivo) override { MegaMenu->AddItemSubMenu(pID, pIDBox, pIDItem, pTipo, pNivel, pTexto, pAtivo); }
  // The sub-panel is reached afterwards through the SubMenuInterno and MenuInterno operations,
  // with the IDs in another order. After AddSubPainelSubMenu("M", "B", "P", 1) its address is pID
  // "P", pIDBoxOwer "B", pIDMenuOwer "M".
  void AddSubPainelSubMenu(S pID, S pIDBox, S pIDPainel, int pNivel) override { MegaMenu->AddSubPainelSubMenu(pID, pIDBox, pIDPainel, pNivel); }
  void AddEspacoSubMenu(S pID, S pIDBox, int pDy) override { MegaMenu->AddEspacoSubMenu(pID, pIDBox, pDy); }
  void ModificarItemSubMenuTexto(S pID, S pIDBox, S pIDItem, S pTexto) override { MegaMenu->ModificarItemSubMenuTexto(pID, pIDBox, pIDItem, pTexto); }
  void ModificarItemSubMenuStatus(S pID, S pIDBox, S pIDItem, bool pAtivo) override { MegaMenu->ModificarItemSubMenuStatus(pID, pIDBox, pIDItem, pAtivo); }
  bool IsOpcaoMenuAtiva(S pID, S pIDBox, S pIDItem) override { return MegaMenu->IsOpcaoMenuAtiva(pID, pIDBox, pIDItem); }
  bool DeselecionaSeInativo(S pID, S pIDBox, S pIDItem) override { return MegaMenu->DeselecionaSeInativo(pID, pIDBox, pIDItem); }
  void Put(S pID, S pIDBox, S pIDItem, S pTexto) override { MegaMenu->Put(pID, pIDBox, pIDItem, pTexto); }
  void Put(S pID, S pIDBox, S pIDItem, int pTipo, bool pValor) override { MegaMenu->Put(pID, pIDBox, pIDItem, pTipo, pValor); }
  // An empty result can mean an empty value, an unknown pID or a list drop-down; the caller can't
  // tell these apart from the result.
  std::string Get(S pID, S pIDBox, S pIDItem) override { return MegaMenu->Get(pID, pIDBox, pIDItem); }
  bool Get(S pID, S pIDBox, S pIDItem, int pTipo) override { return MegaMenu->Get(pID, pIDBox, pIDItem, pTipo); }
  void LimparSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer) override { MegaMenu->LimparSubMenuInterno(pID, pIDBoxOwer, pIDMenuOwer); }
  void AdicionarBoxSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto) override { MegaMenu->AdicionarBoxSubMenuInterno(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pTexto); }
  void ModificarBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto) override { MegaMenu->ModificarBoxSubMenuInternoTexto(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pTexto); }
  void RemoverBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox) override { MegaMenu->RemoverBoxSubMenuInternoTexto(pID, pIDBoxOwer, pIDMenuOwer, pIDBox); }
  void AddItemSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo, int pNivel, S pTexto, bool pAtivo) override { MegaMenu->AddItemSubMenuInterno(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem, pTipo, pNivel, pTexto, pAtivo); }
  void AddSubPainelSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDPainel, int pNivel) override { MegaMenu->AddSubPainelSubMenuInterno(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDPainel, pNivel); }
  void AddEspacoSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, int pDy) override { MegaMenu->AddEspacoSubMenuInterno(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pDy); }
  void ModificarItemSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, S pTexto) override { MegaMenu->ModificarItemSubMenuInternoTexto(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem, pTexto); }
  void ModificarItemSubMenuInternoStatus(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, bool pAtivo) override { MegaMenu->ModificarItemSubMenuInternoStatus(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem, pAtivo); }
  bool MenuInternoDeselecionaSeInativo(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem) override { return MegaMenu->MenuInternoDeselecionaSeInativo(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem); }
  void MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, S pTexto) override { MegaMenu->MenuInternoPut(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem, pTexto); }
  void MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo, bool pValor) override { MegaMenu->MenuInternoPut(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem, pTipo, pValor); }
  std::string MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem) override { return MegaMenu->MenuInternoGet(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem); }
  bool MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo) override { return MegaMenu->MenuInternoGet(pID, pIDBoxOwer, pIDMenuOwer, pIDBox, pIDItem, pTipo); }
  void setDesativado(bool pValor) override { MegaMenu->setDesativado(pValor); }
  bool getDesativado() override { return MegaMenu->getDesativado(); }

 private:
  // Owned by this object; null before Iniciar and again after Finalizar.
  TMegaMenu* MegaMenu = nullptr;
};

TClass TCustomDLLMegaMenu::ClassInfo() {
  // Built on the first call and kept until the program ends, so the returned pointer can be
  // stored.
  static const TClassInfo info = rtti::Classe<TCustomDLLMegaMenu, TintMegaMenu>("TCustomDLLMegaMenu").Montar();
  return &info;
}

}  // namespace CommandRibbon

// Stands outside the namespace, so the class needs its qualified name.
ORV_DLLFUNC(CommandRibbon::TCustomDLLMegaMenu)
