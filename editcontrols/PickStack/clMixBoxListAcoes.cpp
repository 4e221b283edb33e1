// TMixBoxList's actions. A path of box IDs leads from this list down the tree: an action applies
// in the list where the path has the action's length, and is passed on, without its first ID, to
// the nested list of the box that the first ID names. IDs are compared exactly; the first box
// with the ID is taken. Unknown IDs, wrong lengths and unknown codes change nothing.
#include <string>

#include "editcontrols/PickStack/clMixBoxList.h"
#include "framework/Exceptions.h"

namespace PickStack {

namespace {
// The path length at which each action applies; 0 for none (acRemoverJanelaOpcao, unknown codes).
int ComprimentoAcao(TMixBoxListAcao pAcao) {
  switch (pAcao) {
    case acAdicionarList:
    case acAdicionarBar:
    case acBoxTexto:
    case acFerramentaModificar1:
    case acFerramentaModificar2:
    case acFerramentaAdicionarIcone: return 2;
    case acAdicionarJanelaOpcao:
    case acItemLimpar:
    case acItemRemover:
    case acItemSelecionar:
    case acItemFonte:
    case acBoxAtivar:
    case acBoxMarcarErro: return 1;
    case acItemTexto: return 3;
    case acRemoverJanelaOpcao: return 0;
  }
  return 0;
}

TVetorStr SemPrimeiro(const TVetorStr& pItem) {
  TVetorStr resto;
  for (int i = 1; i < pItem.Length(); ++i) resto.Append(pItem[i]);
  return resto;
}
}  // namespace

void TMixBoxList::AcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor) {
  const int comprimento = ComprimentoAcao(pParametro);
  if (pItem.Length() == 0 || comprimento == 0) return;
  if (pItem.Length() == comprimento) AplicarAcao(pItem, pParametro, pValor);
  else AvancaAcaoMixBoxList(pItem, pParametro, pValor);
}

void TMixBoxList::AvancaAcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor) {
  const int n = GetNumBox(pItem[0]);
  if (n >= 0 && Itens_[n].List) Itens_[n].List->AcaoMixBoxList(SemPrimeiro(pItem), pParametro, pValor);
}

void TMixBoxList::AcaoGrafico(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) {
  if (pItem.Length() == 0) return;
  if (pItem.Length() != 2) {
    AvancaAcaoGrafico(pItem, pParametro, pValor);
    return;
  }
  const int n = GetNumBox(pItem[0]);
  if (n >= 0 && Itens_[n].Bar) Itens_[n].Bar->ModificarPropriedade(pItem[1], pParametro, pValor);
}

void TMixBoxList::AvancaAcaoGrafico(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) {
  const int n = GetNumBox(pItem[0]);
  if (n >= 0 && Itens_[n].List) Itens_[n].List->AcaoGrafico(SemPrimeiro(pItem), pParametro, pValor);
}

void TMixBoxList::AplicarAcao(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor) {
  const std::string& id = pItem[0];
  if (pParametro == acAdicionarList || pParametro == acAdicionarBar) {
    AdicionarItem(id, pParametro == acAdicionarList ? TTipoItem::List : TTipoItem::Bar, pItem[1]);
    return;
  }
  const int n = GetNumBox(id);
  if (n < 0) return;
  TBarPropriedades* bar = Itens_[n].Bar;
  TMixBoxList* lista = Itens_[n].List;
  switch (pParametro) {
    case acAdicionarJanelaOpcao:
      if (bar) bar->AdicionarJanela(pValor);
      break;
    case acItemLimpar:
      if (bar) bar->LimparConteudo();
      if (lista) lista->LimparItens();
      ReaplicarLimites();
      break;
    case acItemRemover:
      ListaTopo().LimparFoco();
      RemoverBox(id);
      LiberarItem(Itens_[n]);
      Itens_.erase(Itens_.begin() + n);
      ReaplicarLimites();
      break;
    case acItemSelecionar: AlternarSelecao(n); break;
    case acItemTexto:
      if (bar) bar->ModificarFerramenta(pItem[1], pItem[2]);
      if (lista) lista->ModificarBox(pItem[1], pItem[2]);
      ReaplicarLimites();
      break;
    case acItemFonte:
      if (bar && pValor) {
        AplicarFonte(*bar, pValor);
        ReaplicarLimites();
      }
      break;
    case acBoxTexto: ModificarBox(id, pItem[1]); break;
    case acBoxAtivar:
      if (pValor) AtivarBox(id, *static_cast<const bool*>(pValor));
      break;
    case acBoxMarcarErro:
      if (pValor) MarcarErroBox(id, *static_cast<const bool*>(pValor));
      break;
    case acFerramentaModificar1:
      if (bar && pValor) {
        const auto& item = *static_cast<const TBoxItem*>(pValor);
        bar->AdicionarFerramenta(pItem[1], item.Texto, item.LarguraReal, item.AlturaReal);
        ReaplicarLimites();
      }
      break;
    case acFerramentaModificar2:
      if (bar && pValor) {
        const auto& item = *static_cast<const TBoxItem*>(pValor);
        bar->ConfigurarFerramenta(pItem[1], item.PosIcone, item.Bordas, item.CorBorda, item.CorInterna);
        ReaplicarLimites();
      }
      break;
    case acFerramentaAdicionarIcone: {
      // pValor is the address of the caller's bitmap variable.
      const platform::TBitmap* icone = pValor ? *static_cast<platform::TBitmap* const*>(pValor) : nullptr;
      if (!icone) break;
      if (bar) bar->AdicionarIcone(pItem[1], *icone);
      if (lista) lista->AdicionarIcone(pItem[1], *icone);
      ReaplicarLimites();
      break;
    }
    default: break;
  }
}

// A font text the bar cannot read leaves the bar's font as it was.
void TMixBoxList::AplicarFonte(TBarPropriedades& pBar, const void* pValor) {
  const TFonte anterior = pBar.Fonte();
  try {
    pBar.SetFonte(*static_cast<const std::string*>(pValor));
  } catch (const Exception&) {
    pBar.SetFonte(anterior);
  }
}

}  // namespace PickStack
