// TMixBoxList: construction, the items, the looks, the size limits, the selection and the data
// text. Actions are clMixBoxListAcoes.cpp, relays clMixBoxListRelays.cpp, keys clMixBoxListTeclado.cpp.
#include "editcontrols/PickStack/clMixBoxList.h"

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"

using namespace platform;

namespace PickStack {

TClass TMixBoxList::ClassInfo() {
  using C = TMixBoxList;
  static const TClassInfo info = rtti::Classe<C, TBoxList>("TMixBoxList")
                                     .Publicar("OnItemSelecionado", &C::fOnItemSelecionado)
                                     .Publicar("OnItemSelecionadoVetor", &C::fOnItemSelecionadoVetor)
                                     .Publicar("OnAfterItemSelecionado", &C::fOnAfterItemSelecionado)
                                     .Publicar("OnAfterItemSelecionadoVetor", &C::fOnAfterItemSelecionadoVetor)
                                     .Publicar("OnItemModificado", &C::fOnItemModificado)
                                     .Publicar("OnSelecionarFerramenta", &C::fOnSelecionarFerramenta)
                                     .Publicar("OnPropriedadeExibida", &C::fOnPropriedadeExibida)
                                     .Publicar("OnMudouPropriedade", &C::fOnMudouPropriedade)
                                     .Publicar("OnMudouPropriedades", &C::fOnMudouPropriedades)
                                     .Publicar("OnCancelar", &C::fOnCancelar)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnKeyDown", &C::fOnKeyDown)
                                     .Montar();
  return &info;
}

TMixBoxList::TMixBoxList(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TBoxList(pParente, pLeft, pTop, pLargura, pAltura) {
  LigarEventosProprios();
  LigarTeclado();
  // The box-list defaults stay until a look is applied (when Estilo changes or an item is added).
  SetMaxDimensaoX(-1);
  // -1 means no limit. There are no items yet, so nothing is passed down and only this list is
  // laid out.
  SetMaxDimensaoY(-1);
}

// Editors are closed while their bars still exist; LimparItens then deletes the bars and nested
// lists, which this list owns through raw pointers.
TMixBoxList::~TMixBoxList() {
  BeforeDestruction();
  OcultarJanelaEdicao();
  LimparItens();
}

void TMixBoxList::SetaIdioma(int nIdioma) {
  TClasseBase::SetaIdioma(nIdioma);
  // Each nested list repeats this for its own items, so the language reaches the whole tree.
  for (TItem& item : Itens_) {
    if (item.Bar) item.Bar->SetaIdioma(nIdioma);
    if (item.List) item.List->SetaIdioma(nIdioma);
  }
}

void TMixBoxList::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  TBoxList::Posiciona(pLeft, pTop, pLargura, pAltura);
  // The children's limits are computed from their positions, so they are worked out again from the
  // stored values after a move or resize.
  SetMaxDimensaoX(fMaxDimensaoX);
  SetMaxDimensaoY(fMaxDimensaoY);
}

// Items.

void TMixBoxList::AdicionarItem(const std::string& pID, TTipoItem pTipo, const std::string& pTexto) {
  if (pTipo == TTipoItem::Bar) {
    // A bar whose ID is already present is ignored before anything is created.
    if (GetNumBox(pID) >= 0) return;
    auto* bar = new TBarPropriedades(Janela(), 0, 0, LarguraUtil(), AlturaUtil());
    // The item goes in before AplicarEstilo, which walks Itens_, and before AdicionarBox, so the
    // new bar already has its look when its box is added. Items and boxes share the same index and
    // must be added in step.
    Itens_.push_back({bar, nullptr});
    bar->SetID(pID);
    LigarBar(*bar);
    if (Editando()) bar->SetEditando(true);
    bar->SetPermitirSelecao(PermiteSelecaoInterna);
    bar->SetPermitirDrag(fDragAndDrop);
    bar->TamanhoX(true, -1);
    bar->TamanhoY(true, -1);
    bar->SetNaFrente(false);
    AplicarEstilo();
    AdicionarBox(pID, bar, pTexto);
    return;
  }
  // Created empty: it takes the size of its content at its first layout. (At this list's useful
  // size, every list of a tree built in one editing pass held full-size images until the end.)
  auto* lista = new TMixBoxList(Janela(), 0, 0, 0, 0);
  Itens_.push_back({nullptr, lista});
  lista->Pai = this;
  lista->SetID(pID);
  LigarLista(*lista);
  lista->Interno = true;
  lista->AtivosMultiplos = AtivosMultiplos;
  lista->SetMultiplicidade(fMultiplicidade);
  lista->SetMaximizarUnico(fMaximizarUnico);
  // Both permissions of the nested list come from this list's inner ones, so the inner setting
  // governs all levels created below. With PermiteSelecao true and PermiteSelecaoInterna false
  // here, the nested list gets false for both.
  lista->PermiteSelecao = PermiteSelecaoInterna;
  lista->PermiteSelecaoInterna = PermiteSelecaoInterna;
  lista->PermiteDesselecionar = PermiteDesselecionarInterna;
  lista->PermiteDesselecionarInterna = PermiteDesselecionarInterna;
  if (Editando()) lista->SetEditando(true);
  lista->SetTamanhoAutoAjustavel(true);
  lista->ConfiguraVisual(SetupVisual().CorBarra, SetupVisual().CorBordaBoxs);
  lista->SetEstilo(fEstilo);
  AplicarEstilo();
  AdicionarBox(pID, lista, pTexto);
}

bool TMixBoxList::PainelMaximizavel(int n) const {
  // Only a box holding a bar can be maximised; nested lists and indexes out of range give false.
  return n >= 0 && n < int(Itens_.size()) && Itens_[n].Bar != nullptr;
}

// At most one pointer of an item is set, and deleting the null one does nothing. Resetting the
// item stops later passes of LimparItens from touching a deleted control, while the vector keeps
// its size and the iterators stay valid.
void TMixBoxList::LiberarItem(TItem& pItem) {
  delete pItem.Bar;
  delete pItem.List;
  pItem = {};
}

void TMixBoxList::LimparItens() {
  ListaTopo().LimparFoco();
  // The boxes go before the controls they show are deleted.
  LimparBoxs();
  const bool emEdicao = Editando();  // a bulk change in progress stays one
  SetEditando(true);
  // Bars first, deepest first and last item first, then the nested lists.
  for (auto it = Itens_.rbegin(); it != Itens_.rend(); ++it)
    if (it->List) it->List->LimparItens();
  // For items bar A, list L with bars B and C, and bar D, the order is C, B, D, A and then L. By
  // the time L is deleted it is empty, so the LimparItens in its destructor finds no items left.
  for (auto it = Itens_.rbegin(); it != Itens_.rend(); ++it)
    if (it->Bar) LiberarItem(*it);
  for (auto it = Itens_.rbegin(); it != Itens_.rend(); ++it)
    if (it->List) LiberarItem(*it);
  Itens_.clear();
  SetEditando(emEdicao);
}

void TMixBoxList::OcultarJanelaEdicao() {
  // The whole tree is covered, since an editor may be open on a bar at any depth. Each bar that
  // closes one keeps its split position.
  for (auto it = Itens_.rbegin(); it != Itens_.rend(); ++it) {
    if (it->List) it->List->OcultarJanelaEdicao();
    if (it->Bar) it->Bar->OcultarJanelaEdicao();
  }
}

// Painting is what reports selected boxes and tools upwards (the marked bands of the lists
// above), so after a move the parts of the tree that hold a selection or a band paint again; the
// others keep their pictures, which a move does not change.
bool TMixBoxList::TemMarcas() const {
  // Marks of this list are tested first because they need no walk. The search ends at the first
  // mark found.
  if (Marcado.Marcado || BoxSelecionado() >= 0) return true;
  for (const TItem& item : Itens_) {
    if (item.List && item.List->TemMarcas()) return true;
    if (item.Bar)
      for (int j = 0; j < item.Bar->TotalFerramentas(); ++j)
        if (item.Bar->Ferramenta(j).Selecionada) return true;
  }
  return false;
}

void TMixBoxList::RePintarPaineisInternos() {
  if (!TemMarcas()) return;
  ReDesenhar();
  for (std::size_t i = 0; i < Itens_.size(); ++i) {
    // Boxes[i] describes the box of Itens_[i]. Nested lists in inactive boxes are passed over,
    // while bars are repainted whatever the state of their box.
    if (Itens_[i].List && Boxes[i].Ativo) Itens_[i].List->RePintarPaineisInternos();
    if (Itens_[i].Bar) Itens_[i].Bar->RePintarPaineisInternos();
  }
}

// Looks.

void TMixBoxList::SetEstilo(TGlobalStyle pValor) {
  // An unchanged look costs nothing here. Items added later do not depend on this call, because
  // AdicionarItem runs AplicarEstilo itself.
  if (pValor == fEstilo) return;
  fEstilo = pValor;
  AplicarEstilo();
}

void TMixBoxList::AplicarEstilo() {
  const bool emEdicao = Editando();  // a bulk change in progress stays one
  // Editing mode covers all the setters below, and the previous state is restored at the end, so a
  // call from within a larger change does not end that change early.
  SetEditando(true);
  const bool subMenus = fEstilo == gsSubMenusAlinhadosIconesEspecial || fEstilo == gsSubMenusAlinhados ||
                        fEstilo == gsPropriedade;
  switch (fEstilo) {
    case gsIcones:
      SetRecuo(rsNulo);
      SetLinhaCentral_Cor(0xFFFFFF);
      SetLinhaCentral_Solida(true);
      SetFontStyles(0);
      break;
    case gsIconesComTexto:
      SetRecuo(rsLinhaCentral);
      SetLinhaCentral_Cor(clSilver);
      SetLinhaCentral_Solida(false);
      SetFontStyles(0);
      break;
    case gsSubMenusAlinhadosIconesEspecial:
    case gsSubMenusAlinhados:
    case gsPropriedade:
      // gsPropriedade is the one sub-menu look that does not limit the list to a single maximised
      // box.
      SetMaximizarUnico(fEstilo != gsPropriedade);
      SetRecuo(rsIcone);
      SetLinhaCentral_Cor(clSilver);
      SetLinhaCentral_Solida(false);
      break;
  }
  for (TItem& item : Itens_) {
    if (TBarPropriedades* bar = item.Bar) {
      switch (fEstilo) {
        case gsIcones: bar->ConfigurarArranjo(TOrientacao::Horizontal, false); break;
        case gsIconesComTexto:
        case gsSubMenusAlinhados: bar->ConfigurarArranjo(TOrientacao::VerticalAlinhado, false); break;
        case gsSubMenusAlinhadosIconesEspecial:
        case gsPropriedade: bar->ConfigurarArranjo(TOrientacao::VerticalEspecial, false); break;
      }
      if (subMenus) {
        bar->SetLinhaCentral_Cor(clSilver);
        bar->SetLinhaCentral_Solida(false);
        // The call line uses this list's central line position, so it is read after the switch
        // above has set the indent.
        bar->ConfigurarLinhaChamada(true, LinhaCentral_PosX());
      }
    }
    if (TMixBoxList* lista = item.List) {
      if (fEstilo == gsIcones) {
        lista->SetMarcas(msNenhum);
        lista->SetRecuo(rsNulo);
      } else if (fEstilo == gsIconesComTexto) {
        lista->SetMarcas(msExternoSub);
        lista->SetRecuo(rsLinhaCentral);
      } else {
        lista->SetMarcas(msExternoSub);
        lista->SetRecuo(rsIcone);
        lista->SetBoxUnicoMaximizado(fEstilo != gsPropriedade);
        lista->SetLinhaCentral_Cor(clSilver);
        lista->SetLinhaCentral_Solida(false);
        // Only the sub-menu looks go down this way. In the two icon looks a nested list gets its
        // marks and indent and nothing more from here.
        lista->AplicarEstilo();
      }
    }
  }
  SetEditando(emEdicao);
}

// Size limits.

void TMixBoxList::SetMaxDimensaoX(int a) {
  const bool emEdicao = Editando();  // a bulk change in progress stays one
  SetEditando(true);
  fMaxDimensaoX = a;
  for (TItem& item : Itens_) {
    // A bar's limit is the space from its left edge to the right margin: a = 300, left 20 and
    // margin 5 give 275. -1 is passed on as it is, since subtracting would turn "no limit" into
    // -26.
    if (item.Bar) item.Bar->TamanhoX(true, a == -1 ? -1 : fMaxDimensaoX - item.Bar->Esquerda() - MargemDireita());
    // No margin is taken off for a nested list, because it subtracts its own when it limits its
    // bars. With a = 300 and left 20 it receives 280.
    if (item.List) item.List->SetMaxDimensaoX(a == -1 ? -1 : a - item.List->Esquerda());
  }
  Reposicionar();
  SetEditando(emEdicao);
  // The repaint waits until the editing state is restored, after the new layout is done.
  Refresh();
}

void TMixBoxList::SetMaxDimensaoY(int a) {
  const bool emEdicao = Editando();  // a bulk change in progress stays one
  SetEditando(true);
  fMaxDimensaoY = a;
  for (TItem& item : Itens_) {
    // The same rule applied downwards: a = 400, top 60 and bottom margin 4 leave 336 for the bar.
    if (item.Bar) item.Bar->TamanhoY(true, a == -1 ? -1 : fMaxDimensaoY - item.Bar->Superior() - MargemInferior());
    if (item.List) item.List->SetMaxDimensaoY(a == -1 ? -1 : a - item.List->Superior());
  }
  Reposicionar();
  SetEditando(emEdicao);
  Refresh();
}

// Needed after children have moved, because their limits were derived from the positions they had
// at the last call.
void TMixBoxList::ReaplicarLimites() {
  SetMaxDimensaoX(fMaxDimensaoX);
  SetMaxDimensaoY(fMaxDimensaoY);
}

// Properties.

void TMixBoxList::SetDragAndDrop(bool pValor) {
  if (pValor == fDragAndDrop) return;
  fDragAndDrop = pValor;
  // Bars already present are updated here; later ones take fDragAndDrop in AdicionarItem.
  for (TItem& item : Itens_)
    if (item.Bar) item.Bar->SetPermitirDrag(pValor);
}

void TMixBoxList::SetMultiplicidade(bool pValor) {
  if (pValor == fMultiplicidade) return;
  fMultiplicidade = pValor;
  AtivosMultiplos = pValor;
  for (TItem& item : Itens_)
    if (item.List) item.List->AtivosMultiplos = pValor;
}

void TMixBoxList::SetMaximizarUnico(bool pValor) {
  if (pValor == fMaximizarUnico) return;
  fMaximizarUnico = pValor;
  // The value is applied to this list and its direct nested lists. AplicarEstilo also calls this
  // method, so choosing a sub-menu look overrides a value set earlier.
  SetBoxUnicoMaximizado(pValor);
  for (TItem& item : Itens_)
    if (item.List) item.List->SetBoxUnicoMaximizado(pValor);
}

int TMixBoxList::ItemSelecionado() const {
  // A box selected in this list wins. Otherwise the result is the index here of the first nested
  // list with a selection inside: if only box 0 of the list in item 2 is selected, the answer is
  // 2.
  if (int n = BoxSelecionado(); n >= 0) return n;
  for (std::size_t i = 0; i < Itens_.size(); ++i)
    if (Itens_[i].List && Itens_[i].List->ItemSelecionado() >= 0) return int(i);
  return -1;
}

std::string TMixBoxList::LastItemID() const { return Boxes.empty() ? "" : Boxes.back().ID; }
std::string TMixBoxList::LastItemTexto() const { return Boxes.empty() ? "" : Boxes.back().Texto; }

std::string TMixBoxList::ItemSelecionadoID() const {
  // Only this list's own boxes count, so the text is empty when the selection lies in a nested
  // list, even though ItemSelecionado gives an index then.
  const int n = BoxSelecionado();
  return n < 0 ? "" : Boxes[n].ID;
}

std::string TMixBoxList::ItemSelecionadoTexto() const {
  const int n = BoxSelecionado();
  return n < 0 ? "" : Boxes[n].Texto;
}

// Selection.

void TMixBoxList::DeSelecionar() { SelecionarBoxs(false); }

void TMixBoxList::DeSelecionarFerramentas() {
  // The marked band is cleared along with the tools at all levels, while selected boxes stay
  // selected.
  Marcado = {};
  for (TItem& item : Itens_) {
    if (item.Bar) item.Bar->DeSelecionar();
    if (item.List) item.List->DeSelecionarFerramentas();
  }
  ReDesenhar();
}

void TMixBoxList::SelecionarBoxs(bool pValor) {
  SelecionarTodosBoxs(pValor);
  // With SelecaoMultipla the change stops at this level and nested lists keep their selection.
  if (SelecaoMultipla) return;
  for (TItem& item : Itens_)
    if (item.List) item.List->SelecionarBoxs(pValor);
}

void TMixBoxList::AtivarBoxs(bool pValor) {
  const bool emEdicao = Editando();  // a bulk change in progress stays one
  SetEditando(true);
  AtivarTodosBoxs(pValor);
  if (!SelecaoMultipla)
    for (TItem& item : Itens_)
      if (item.List) item.List->AtivarBoxs(pValor);
  SetEditando(emEdicao);
}

void TMixBoxList::ConfiguraVisual(TColor pCorBarra, TColor pCorBordaBoxs) {
  TBoxList::ConfiguraVisual(pCorBarra, pCorBordaBoxs);
  for (TItem& item : Itens_)
    if (item.List) item.List->ConfiguraVisual(pCorBarra, pCorBordaBoxs);
}

void TMixBoxList::SelecionarItem(const TVetorInt& pID) {
  // pID is a path of indexes, one per level. {2, 0} goes to box 2 here and then passes {0} to the
  // list inside it. If box 2 holds a bar, the rest of the path is ignored.
  if (pID.Length() == 0 || pID[0] < 0 || pID[0] >= TotalItens()) return;
  const int n = pID[0];
  AlternarSelecao(n);
  if (pID.Length() > 1 && n < int(Itens_.size()) && Itens_[n].List) {
    TVetorInt resto;
    for (int i = 1; i < pID.Length(); ++i) resto.Append(pID[i]);
    Itens_[n].List->SelecionarItem(resto);
  }
  ReDesenhar();
}

namespace {
// Gives the path for the next level down; a path of one element gives an empty one.
TVetorStr SemPrimeiro(const TVetorStr& pItem) {
  TVetorStr resto;
  for (int i = 1; i < pItem.Length(); ++i) resto.Append(pItem[i]);
  return resto;
}
}  // namespace

void TMixBoxList::SelecionarItemByID(const TVetorStr& pID) {
  if (pID.Length() == 0) return;
  const int n = GetNumBox(pID[0]);
  // An unknown ID ends the walk at this level, but the levels above have already had their
  // selection changed.
  if (n < 0) return;
  AlternarSelecao(n);
  if (pID.Length() > 1 && n < int(Itens_.size()) && Itens_[n].List) Itens_[n].List->SelecionarItemByID(SemPrimeiro(pID));
  ReDesenhar();
}

// The result is an index in the last list reached, not in this one. For {"A", "B"}, with A at 1
// here and B at 0 inside it, the answer is 0. If A holds a bar, its own index 1 is returned; an
// empty path or unknown ID gives -1.
int TMixBoxList::ProcurarItemByID(const TVetorStr& pID) const {
  if (pID.Length() == 0) return -1;
  const int n = GetNumBox(pID[0]);
  if (n < 0 || pID.Length() == 1) return n;
  if (!Itens_[n].List) return n;
  return Itens_[n].List->ProcurarItemByID(SemPrimeiro(pID));
}

// The data text: three lines per top-level box (ID, title, error mark).

TVetorStr TMixBoxList::ExportarDados() const {
  TVetorStr linhas;
  // Only this level is written; what the boxes contain, and whether it is a bar or a list, is not
  // part of the text.
  for (const TBox& box : Boxes) {
    linhas.Append(box.ID);
    linhas.Append(box.Texto);
    linhas.Append(BoolToTexto(box.Erro));
  }
  return linhas;
}

void TMixBoxList::ImportarDados(const TVetorStr& pValor) {
  // A filled list is emptied first, so that boxes and items stay paired.
  LimparItens();
  const bool emEdicao = Editando();  // a bulk change in progress stays one
  SetEditando(true);
  // Only complete groups of three are read: with 7 lines, k takes 0 and 3 and the last line is
  // ignored. Each group becomes a nested list, and the error mark is set on the box just added at
  // the end.
  for (int k = 0; k + 2 < pValor.Length(); k += 3) {
    AdicionarItem(pValor[k], TTipoItem::List, pValor[k + 1]);
    Boxes.back().Erro = TextoToBool(pValor[k + 2]);
  }
  SetEditando(emEdicao);
  ReDesenhar();
}

}  // namespace PickStack
