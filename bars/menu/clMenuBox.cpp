/*
 * Builds a drop-down as a box list in which each box shows one option panel. BoxPaineis owns the
 * panels and runs parallel to the list's boxes, so the index GetNumBox finds for an ID also
 * selects the panel. Item operations look up the panel through Painel and pass the call on; a
 * change in a panel travels back through fOnModificarPainelItem with the menu, box and item IDs.
 */
#include "bars/menu/clMenuBox.h"

#include "framework/RttiRegistro.h"

using namespace platform;

TClass TMenuBox::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMenuBox, TBoxList>("TMenuBox")
                                     .Publicar("OnModificarPainelItem", &TMenuBox::fOnModificarPainelItem)
                                     .Montar();
  return &info;
}

TMenuBox::TMenuBox(const std::string& pID, TWinControl* pParente) : TBoxList(pParente, 0, 0, 0, 0), IDMenu(pID) {
  Ocultar();
  Janela()->SetName("pa" + pID);
  SetMargem(2);
  SetTamanhoAutoAjustavel(true);
  SetRecuo(rsNulo);
  // The box list's own handling first, then every panel follows the switch.
  auto daLista = fOnEditando;
  // The earlier handler is copied first, because the assignment replaces it and it would otherwise
  // be lost.
  fOnEditando = [this, daLista](bool pValor) {
    if (daLista) daLista(pValor);
    for (TMenuPainel* painel : BoxPaineis) painel->SetEditando(pValor);
  };
}

TMenuBox::~TMenuBox() {
  BeforeDestruction();
  LimparConteudo();
}

void TMenuBox::LimparConteudo() {
  const bool editando = Editando();
  SetEditando(true);
  // The boxes go before the panels they refer to. BoxPaineis is emptied before edit mode is
  // restored, as the fOnEditando handler walks it and must not meet deleted panels.
  LimparBoxs();
  for (TMenuPainel* painel : BoxPaineis) delete painel;
  BoxPaineis.clear();
  if (!Encerrando) SetEditando(editando);
}

// Null means that no panel matches; the callers then do nothing or return false or an empty
// string.
TMenuPainel* TMenuBox::Painel(const std::string& pID) {
  const int n = GetNumBox(pID);
  return n < 0 || n >= int(BoxPaineis.size()) ? nullptr : BoxPaineis[std::size_t(n)];
}

void TMenuBox::AdicionarBox(const std::string& pID, const std::string& pTexto) {
  auto* painel = new TMenuPainel(pID, Janela());
  // The box ID is captured by copy, since the reference pID need not outlive this call.
  painel->fOnItemStatusModificado = [this, pID](const std::string&, const std::string& pIDItem) {
    if (fOnModificarPainelItem) fOnModificarPainelItem(IDMenu, pID, pIDItem);
  };
  // A panel added during an edit missed the switch, so it is brought into edit mode here.
  if (Editando()) painel->SetEditando(true);
  BoxPaineis.push_back(painel);
  TBoxList::AdicionarBox(pID, painel, pTexto);
  AplicarRecuo();
}

void TMenuBox::RemoverBox(const std::string& pID) {
  const int n = GetNumBox(pID);
  if (n < 0) return;
  TMenuPainel* painel = BoxPaineis[std::size_t(n)];
  // The index was taken before this call, while the ID could still be found; the panel is deleted
  // only after both the list and the vector have dropped it.
  TBoxList::RemoverBox(pID);
  BoxPaineis.erase(BoxPaineis.begin() + n);
  delete painel;
  AplicarRecuo();
}

void TMenuBox::AddSubPainel(const std::string& pID, const std::string& pIDPainel, int pNivel, TMenuBox* pPainel) {
  if (TMenuPainel* painel = Painel(pID)) painel->AddSubPainel(pIDPainel, pNivel, pPainel->Janela());
  AplicarRecuo();
}

void TMenuBox::RemoverSubPainel(const std::string& pID, TMenuBox* pPainel) {
  if (TMenuPainel* painel = Painel(pID)) painel->RemoverSubPainel(pPainel->Janela());
}

void TMenuBox::AplicarRecuo() {
  // A single box needs no title indent and is activated at once. Adding a second switches to
  // rsTitulo; removing it returns to rsNulo and activates the remaining box.
  if (BoxPaineis.size() == 1) {
    SetRecuo(rsNulo);
    AtivarBox(GetBoxID(0), true);
  } else {
    SetRecuo(rsTitulo);
  }
}

void TMenuBox::AddItem(const std::string& pID, const std::string& pIDItem, int pTipo, int pNivel,
                       const std::string& pTexto, bool pAtivo) {
  if (TMenuPainel* painel = Painel(pID)) painel->AddItem(pIDItem, pTipo, pNivel, pTexto, pAtivo);
}

void TMenuBox::AddEspaco(const std::string& pID, int pDy) {
  if (TMenuPainel* painel = Painel(pID)) painel->AddEspaco(pDy);
}

void TMenuBox::ModificarItemTexto(const std::string& pID, const std::string& pIDItem, const std::string& pTexto) {
  if (TMenuPainel* painel = Painel(pID)) painel->ModificarItemTexto(pIDItem, pTexto);
}

void TMenuBox::ModificarItemStatus(const std::string& pID, const std::string& pIDItem, bool pStatus) {
  if (TMenuPainel* painel = Painel(pID)) painel->ModificarItemStatus(pIDItem, pStatus);
}

bool TMenuBox::IsOpcaoMenuAtiva(const std::string& pID, const std::string& pIDItem) {
  TMenuPainel* painel = Painel(pID);
  return painel && painel->IsOpcaoMenuAtiva(pIDItem);
}

bool TMenuBox::DeselecionaSeInativo(const std::string& pID, const std::string& pIDItem) {
  TMenuPainel* painel = Painel(pID);
  return painel && painel->DeselecionaSeInativo(pIDItem);
}

void TMenuBox::Put(const std::string& pID, const std::string& pIDItem, const std::string& pValor) {
  if (TMenuPainel* painel = Painel(pID)) painel->Put(pIDItem, pValor);
}

void TMenuBox::Put(const std::string& pID, const std::string& pIDItem, int pTipo, bool pValor) {
  if (TMenuPainel* painel = Painel(pID)) painel->Put(pIDItem, pTipo, pValor);
}

std::string TMenuBox::Get(const std::string& pID, const std::string& pIDItem) {
  TMenuPainel* painel = Painel(pID);
  return painel ? painel->Get(pIDItem) : std::string();
}

bool TMenuBox::Get(const std::string& pID, const std::string& pIDItem, int pTipo) {
  TMenuPainel* painel = Painel(pID);
  return painel && painel->Get(pIDItem, pTipo);
}
