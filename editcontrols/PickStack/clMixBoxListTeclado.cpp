// TMixBoxList's keyboard. The top list takes the focus (by Tab or a click anywhere in the tree)
// and walks, with Up and Down, the visible box titles and the tools of open bars in display
// order, with a focus frame, scrolling the entry into view. Right or "+" opens and Left or "-"
// closes the box whose title has the focus, as its square does; Space or Enter acts as a click
// on the title or the tool. In the property look (gsPropriedade) the boxes are records, so the
// arrows select the title they reach at once, starting from the selected one, as a list of
// records does. Any other key goes to the top list's OnKeyDown, for the client to use; a key
// after which the focus has left the list is spent.
#include <algorithm>

#include "editcontrols/PickStack/clMixBoxList.h"
#include "platform/Keys.h"

using namespace platform;

namespace PickStack {

namespace {
bool TeclaDaLista(std::uint16_t pTecla) {
  switch (pTecla) {
    case VK_DOWN:
    case VK_UP:
    case VK_RIGHT:
    case VK_ADD:
    case VK_OEM_PLUS:
    case VK_LEFT:
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
    case VK_SPACE:
    case VK_RETURN: return true;
    default: return false;
  }
}
}  // namespace

TMixBoxList& TMixBoxList::ListaTopo() {
  TMixBoxList* lista = this;
  while (lista->Pai) lista = lista->Pai;
  return *lista;
}

void TMixBoxList::LigarTeclado() {
  Janela()->OnKeyDown = [this](platform::TObject*, std::uint16_t& pTecla, TShiftState) { ListaTopo().TeclaPressionada(pTecla); };
  auto cliqueDaLista = fOnMouseDown;
  fOnMouseDown = [this, cliqueDaLista](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    if (Ativado() && !Travado()) ListaTopo().Janela()->SetFocus();
    cliqueDaLista(s, b, sh, x, y);
  };
}

void TMixBoxList::ListarEntradas(std::vector<TEntrada>& pEntradas, int pTopo) {
  const bool comTitulos = !Maximizado();
  for (std::size_t i = 0; i < Boxes.size(); ++i) {
    const TBox& box = Boxes[i];
    if (comTitulos) pEntradas.push_back({this, int(i), nullptr, -1, pTopo + TopoFaixa(int(i)), box.Yf - box.Yi + 8});
    if (!box.Ativo || i >= Itens_.size()) continue;
    if (TBarPropriedades* bar = Itens_[i].Bar) {
      for (int j = 0; j < bar->TotalFerramentas(); ++j) {
        const TBar::TFerramenta& f = bar->Ferramenta(j);
        if (!f.Oculto) pEntradas.push_back({nullptr, -1, bar, j, pTopo + bar->Superior() + f.y, f.AlturaPlotada});
      }
    }
    if (TMixBoxList* lista = Itens_[i].List) lista->ListarEntradas(pEntradas, pTopo + lista->Superior());
  }
}

bool TMixBoxList::EntradaIgual(const TEntrada& a, const TEntrada& b) const {
  return a.Lista == b.Lista && a.Box == b.Box && a.Bar == b.Bar && a.Ferramenta == b.Ferramenta;
}

void TMixBoxList::LimparFoco() {
  if (Foco.Lista) Foco.Lista->SetBoxFocado(-1);
  if (Foco.Bar) Foco.Bar->SetFerramentaFocada(-1);
  Foco = {};
}

void TMixBoxList::Focar(const TEntrada& pEntrada) {
  LimparFoco();
  Foco = pEntrada;
  if (Foco.Lista) Foco.Lista->SetBoxFocado(Foco.Box);
  if (Foco.Bar) Foco.Bar->SetFerramentaFocada(Foco.Ferramenta);
  MostrarEntrada(Foco);
}

// Scrolls the top list so that the entry lies inside its useful area.
void TMixBoxList::MostrarEntrada(const TEntrada& pEntrada) {
  const int topo = YUtil(), fundo = YUtil() + AlturaUtil();
  if (pEntrada.Topo < topo) SetDeslocamentoVertical(DeslocamentoVertical() - (topo - pEntrada.Topo));
  else if (pEntrada.Topo + pEntrada.Altura > fundo)
    SetDeslocamentoVertical(DeslocamentoVertical() + (pEntrada.Topo + pEntrada.Altura - fundo));
}

int TMixBoxList::EntradaSelecionada(const std::vector<TEntrada>& pEntradas) const {
  for (std::size_t i = 0; i < pEntradas.size(); ++i) {
    const TEntrada& e = pEntradas[i];
    if (e.Lista && e.Lista->Boxs()[e.Box].Selecionado) return int(i);
  }
  return -1;
}

// One step up or down from the entry pAtual (-1: none yet).
void TMixBoxList::Andar(const std::vector<TEntrada>& pEntradas, int pAtual, int pPasso) {
  const bool selecionar = fEstilo == gsPropriedade;
  if (pAtual < 0 && selecionar) pAtual = EntradaSelecionada(pEntradas);
  const int alvo = pAtual < 0 ? 0 : std::clamp(pAtual + pPasso, 0, int(pEntradas.size()) - 1);
  const TEntrada e = pEntradas[alvo];
  Focar(e);
  if (!selecionar || !e.Lista) return;
  if (e.Lista->PermiteSelecao && !e.Lista->Boxs()[e.Box].Selecionado) e.Lista->ClicarTitulo(e.Box);
}

void TMixBoxList::TeclaPressionada(std::uint16_t& pTecla) {
  if (!Ativado() || Travado()) return;
  if (!TeclaDaLista(pTecla)) {
    if (fOnKeyDown) fOnKeyDown(pTecla);
    // A client that moved the focus away (Tab to its next part) has spent the key: the window
    // system must not move the focus once more.
    if (!Janela()->Focused()) pTecla = 0;
    return;
  }
  std::vector<TEntrada> entradas;
  ListarEntradas(entradas, 0);
  int atual = -1;
  for (std::size_t i = 0; i < entradas.size(); ++i)
    if (EntradaIgual(entradas[i], Foco)) atual = int(i);
  // A focus entry that is no longer shown (its box closed or removed) is forgotten.
  if (atual < 0 && (Foco.Lista || Foco.Bar)) {
    bool existe = false;
    for (const TEntrada& e : entradas) existe |= (e.Lista && e.Lista == Foco.Lista) || (e.Bar && e.Bar == Foco.Bar);
    if (existe) LimparFoco();
    else Foco = {};
  }
  if (entradas.empty()) return;

  switch (pTecla) {
    case VK_DOWN: Andar(entradas, atual, 1); break;
    case VK_UP: Andar(entradas, atual, -1); break;
    case VK_RIGHT:
    case VK_ADD:
    case VK_OEM_PLUS:
    case VK_LEFT:
    case VK_SUBTRACT:
    case VK_OEM_MINUS: {
      if (atual < 0 || !entradas[atual].Lista) return;
      const TEntrada e = entradas[atual];
      const bool abrir = pTecla == VK_RIGHT || pTecla == VK_ADD || pTecla == VK_OEM_PLUS;
      if (e.Lista->Boxs()[e.Box].Ativo != abrir) e.Lista->AlternarBoxAtivo(e.Box);
      Focar(e);
      break;
    }
    case VK_SPACE:
    case VK_RETURN: {
      if (atual < 0) return;
      const TEntrada e = entradas[atual];
      if (e.Lista) e.Lista->ClicarTitulo(e.Box);
      else e.Bar->SelecionarFerramenta(e.Ferramenta);
      break;
    }
  }
  pTecla = 0;
}

}  // namespace PickStack
