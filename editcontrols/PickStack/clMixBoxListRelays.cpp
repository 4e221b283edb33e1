// TMixBoxList's relays: the list's own box-list events and those of its bars and nested lists,
// passed upwards with this list's ID joined in front of the path ("#").
#include "editcontrols/PickStack/clMixBoxList.h"

namespace PickStack {

namespace {
// The relays a bar and a nested list share: the same events, passed on with the list's ID in
// front of the path.
template <class Filho>
void LigarComuns(TMixBoxList& pLista, Filho& pFilho) {
  pFilho.fOnPropriedadeExibida = [&pLista] {
    if (pLista.fOnPropriedadeExibida) pLista.fOnPropriedadeExibida();
  };
  pFilho.fOnMudouPropriedade = [&pLista](const std::string& pID, const std::string& pIDFerramenta,
                                          TGraficoAcao pCodigo, void* pValor) {
    if (pLista.fOnMudouPropriedade) pLista.fOnMudouPropriedade(pLista.ID() + "#" + pID, pIDFerramenta, pCodigo, pValor);
  };
  pFilho.fOnMudouPropriedades = [&pLista](const std::string& pID, const std::string& pIDFerramenta,
                                           const TSetupData& pSetup) {
    if (pLista.fOnMudouPropriedades) pLista.fOnMudouPropriedades(pLista.ID() + "#" + pID, pIDFerramenta, pSetup);
  };
  pFilho.fOnCancelar = [&pLista] {
    if (pLista.fOnCancelar) pLista.fOnCancelar();
  };
  pFilho.fOnEditarEspecial = [&pLista](const std::string& pID, const std::string& pValorAtual) {
    return pLista.fOnEditarEspecial ? pLista.fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
}
}  // namespace

void TMixBoxList::LigarEventosProprios() {
  fOnBoxSelecionado = [this](int n, bool v) { ItemModificado(n, v); };
  fOnBlocoSelecionado = [this](const std::string& pID, bool v) { BlocoSelecionado(pID, v); };
  fOnBlocoSelecionadoVetor = [this](const TVetorStr& pID, bool v) { BlocoSelecionadoVetor(pID, v); };
  fOnAfterBlocoSelecionado = [this](const std::string& pID, bool v) {
    if (fOnAfterItemSelecionado) fOnAfterItemSelecionado(pID, v);
  };
  fOnAfterBlocoSelecionadoVetor = [this](const TVetorStr& pID, bool v) {
    if (fOnAfterItemSelecionadoVetor) fOnAfterItemSelecionadoVetor(pID, v);
  };
  fOnPaineisMovidos = [this] { RePintarPaineisInternos(); };
  fOnEditando = [this](bool v) { EditandoMudou(v); };
  fOnTravarConteudo = [this](bool v) {
    for (TItem& item : Itens_) {
      if (item.Bar) item.Bar->SetTravado(v);
      if (item.List) item.List->SetTravado(v);
    }
  };
  fOnBeforeMostrar = [this] {
    for (TItem& item : Itens_) {
      if (item.Bar && item.Bar->Visivel()) item.Bar->Mostrar();
      if (item.List && item.List->Visivel()) item.List->Mostrar();
    }
  };
}

void TMixBoxList::LigarBar(TBarPropriedades& pBar) {
  LigarComuns(*this, pBar);
  // The bar reports the band in its own coordinates; the list marks it in its own.
  pBar.fOnMarcarBoxSelecionado = [this, &pBar](int Yi, int Yf, bool v) {
    MarcarBoxSelecionado(Yi + pBar.Superior(), Yf + pBar.Superior(), v);
  };
  pBar.fOnSelecionarFerramenta = [this](const std::string& pID, const std::string& pIDFerramenta) {
    DeSelecionar();
    if (fOnSelecionarFerramenta) fOnSelecionarFerramenta(ID() + "#" + pID, pIDFerramenta);
  };
  pBar.fOnClicado = [this] { ListaTopo().Janela()->SetFocus(); };
  pBar.Janela()->OnKeyDown = [this](platform::TObject*, std::uint16_t& pTecla, platform::TShiftState) {
    ListaTopo().TeclaPressionada(pTecla);
  };
}

void TMixBoxList::LigarLista(TMixBoxList& pLista) {
  pLista.fOnMarcarBoxSelecionado = [this](int Yi, int Yf, bool v) { MarcarBoxSelecionado(Yi, Yf, v); };
  pLista.fOnItemSelecionado = [this](const std::string& pID, bool v) { BlocoSelecionado(pID, v); };
  pLista.fOnItemSelecionadoVetor = [this](const TVetorStr& pID, bool v) { BlocoSelecionadoVetor(pID, v); };
  pLista.fOnItemModificado = [this](int n, bool v) { ItemModificado(n, v); };
  pLista.fOnSelecionarFerramenta = [this](const std::string& pID, const std::string& pIDFerramenta) {
    DeSelecionarFerramentas();
    DeSelecionar();
    if (fOnSelecionarFerramenta) fOnSelecionarFerramenta(ID() + "#" + pID, pIDFerramenta);
  };
  LigarComuns(*this, pLista);
  pLista.fOnMouseWheelUp = [this] { RodaFilho(true); };
  pLista.fOnMouseWheelDown = [this] { RodaFilho(false); };
}

// To deselect all: the boxes, then the tools, of the whole tree below this list.
void TMixBoxList::DesselecionarTudo() {
  SelecionarBoxs(false);
  DeSelecionarFerramentas();
}

void TMixBoxList::ItemModificado(int n, bool pValor) {
  DesselecionarTudo();
  if (fOnItemModificado) fOnItemModificado(-1, pValor);
  if (n < 0 || n >= int(Itens_.size()) || !Itens_[n].List) return;
  TMixBoxList& lista = *Itens_[n].List;
  if (lista.TotalItens() == 1) lista.AtivarBoxs(Boxes[n].Ativo);
  if (PermiteSelecao) AlternarSelecao(n);
}

void TMixBoxList::BlocoSelecionado(const std::string& pID, bool pValor) {
  DesselecionarTudo();
  if (fOnItemSelecionado) fOnItemSelecionado(ID() + "#" + pID, pValor);
}

void TMixBoxList::BlocoSelecionadoVetor(const TVetorStr& pID, bool pValor) {
  DesselecionarTudo();
  TVetorStr caminho{ID()};
  for (const std::string& parte : pID) caminho.Append(parte);
  if (fOnItemSelecionadoVetor) fOnItemSelecionadoVetor(caminho, pValor);
}

void TMixBoxList::MarcarBoxSelecionado(int Yi, int Yf, bool pValor) {
  Marcado = {pValor, Yi, Yf};
  ReDesenhar();
  if (fOnMarcarBoxSelecionado) fOnMarcarBoxSelecionado(Yi + Superior(), Yf + Superior(), pValor);
}

void TMixBoxList::RodaFilho(bool pParaCima) {
  if (!Ativado() || Travado()) return;
  if (!Interno && !RoladoPeloPainel)
    SetDeslocamentoVertical(DeslocamentoVertical() + (pParaCima ? -LargeVerticalChange() : LargeVerticalChange()));
  if (pParaCima && fOnMouseWheelUp) fOnMouseWheelUp();
  if (!pParaCima && fOnMouseWheelDown) fOnMouseWheelDown();
}

// The children leave the editing state first, each laid out once, and this list is laid out
// after them: laying it out first made every child's new size lay it out again. The boxes of
// the tree below are drawn once, when the whole tree has its places (each move and resize on the
// way would draw them again).
void TMixBoxList::EditandoMudou(bool pValor) {
  const bool raiz = !pValor && !PinturaSuspensa;
  if (raiz) SuspenderPintura(true);
  if (!pValor) SuspenderReposicionamento(true);
  for (TItem& item : Itens_) {
    if (item.Bar) item.Bar->SetEditando(pValor);
    if (item.List) item.List->SetEditando(pValor);
  }
  if (!pValor) SuspenderReposicionamento(false);
  inEditando(pValor);
  if (raiz) {
    SuspenderPintura(false);
    RePintarArvore();
  }
}

void TMixBoxList::SuspenderPintura(bool pValor) {
  PinturaSuspensa = pValor;
  for (TItem& item : Itens_)
    if (item.List) item.List->SuspenderPintura(pValor);
}

void TMixBoxList::RePintarArvore() {
  ReDesenhar();
  for (TItem& item : Itens_)
    if (item.List && item.List->Visivel()) item.List->RePintarArvore();
}

}  // namespace PickStack
