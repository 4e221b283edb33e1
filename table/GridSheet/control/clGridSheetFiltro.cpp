// TGridSheet: filters. A criterion compares each item's cell of one column with a value by the
// column's kind (numbers as numbers, texts by code units); the items for which it holds are
// hidden. The filter window (a message window holding the filter panel) asks the user for the
// criterion of the column the column bar was opened on.
#include <algorithm>

#include "framework/clRegional.h"
#include "platform/Bitmap.h"
#include "platform/Library.h"
#include "table/GridSheet/control/EditorCampo.h"
#include "table/GridSheet/control/JanelaMensagem.h"
#include "table/GridSheet/control/clGridSheet.h"
#include "table/GridSheet/control/clSetupFiltro.h"

using namespace tpGridSheet;

namespace {

template <class T>
bool Relacao(TFiltro f, const T& a, const T& b) {
  switch (f) {
    case ftIgual:
      return a == b;
    case ftDiferente:
      return a != b;
    case ftMenor:
      return a < b;
    case ftMenorIgual:
      return a <= b;
    case ftMaior:
      return a > b;
    case ftMaiorIgual:
      return a >= b;
    case ftNoFiltro:
      break;
  }
  return false;
}

}  // namespace

void TGridSheet::AplicarFiltro(int pNumColuna, TFiltro pFiltro, const std::string& pCriterio) {
  ConfirmarEdicao();
  const bool valida = ColunaValida(pNumColuna) && pFiltro != ftNoFiltro;
  const TGridSheetTipo tipo = valida ? Colunas[pNumColuna].Tipo : tpTab_Texto;
  // The criterion is read once: a text that is no number compares as 0.
  const double b = tipo == tpTab_Inteiro ? static_cast<double>(TextoToInt(pCriterio)) : TextoToFloat(pCriterio);
  fTotalItensNaoOcultos = 0;
  for (int n = 0; n < Itens.Length(); ++n) {
    TItem& item = Itens[n];
    if (!item.Oculto && valida) {
      switch (tipo) {
        case tpTab_ID:
          item.Oculto = Relacao(pFiltro, static_cast<double>(item.ID), b);
          break;
        case tpTab_Numero:
          item.Oculto = Relacao(pFiltro, TextoToFloat(GetTextoExibido(n, pNumColuna)), b);
          break;
        case tpTab_Inteiro:
          item.Oculto = Relacao(pFiltro, static_cast<double>(TextoToInt(GetTextoExibido(n, pNumColuna))), b);
          break;
        case tpTab_Texto:
          item.Oculto = Relacao(pFiltro, GetTextoExibido(n, pNumColuna), pCriterio);
          break;
        default:
          item.Oculto = Relacao(pFiltro, TextoArmazenado(n, pNumColuna), pCriterio);
      }
    }
    if (fOnFiltrarItemExterno) item.Oculto = fOnFiltrarItemExterno(n, item.Oculto);
    ContarFiltrado(item);
  }
  FinalizarFiltro();
}

void TGridSheet::AtualizarFiltros() {
  if (!fOnFiltrarItemExterno) return;
  ConfirmarEdicao();
  fTotalItensNaoOcultos = 0;
  for (int n = 0; n < Itens.Length(); ++n) {
    TItem& item = Itens[n];
    item.Oculto = fOnFiltrarItemExterno(n, item.Oculto);
    ContarFiltrado(item);
  }
  FinalizarFiltro();
}

// Every item loses its selection, the hidden ones too: a hidden item left selected would be what
// the item bar's delete, copy and paste act on, unseen.
void TGridSheet::ContarFiltrado(TItem& pItem) {
  pItem.Selecionado = false;
  if (!pItem.Oculto) ++fTotalItensNaoOcultos;
}

void TGridSheet::AtivarFiltroExterno() {
  if (fOnAtivarFiltroExterno) fOnAtivarFiltroExterno();
}

void TGridSheet::FinalizarFiltro() {
  const bool atualizava = UpdateTela();
  SetUpdateTela(false);
  PosicionarItens(true);
  AtualizarBarraSetup();
  SetTravado(false);
  PrimeiroItemNaTela = -1;
  SetDeslocamentoVertical(0);
  AtualizarItensNaTela();
  SetUpdateTela(atualizava);
}

// The panel on the table's window, the window on the grandparent of the table's window (the
// nearest ancestor there is), as a container holding the table would have it.
void TGridSheet::CriarFiltroEEditor() {
  fControleTemp = CriarEditorCampo(Janela());
  fControleTemp->setCorBordaIluminado(0x00D77800);
  fControleTemp->setCorBordaIluminadoFocused(0x00D77800);
  fControleTemp->setCorFundoFocused(0x00CDBA96);
  fControleTemp->OnKeyDown = [this](std::uint16_t& Key, platform::TShiftState) { TeclaEdicao(Key); };
  // The room a choice box needs for its list button, asked once while the box is idle.
  fControleTemp->setTipo(tpeEscolha);
  fLarguraExtraEscolha = fControleTemp->getExtraWidth();
  fControleTemp->setTipo(tpeString);

  fSetupFiltro = std::make_unique<TSetupFiltro>(Janela(), 0, 0, 100, 100);
  platform::TWinControl* dono = Janela()->Parent();
  if (dono && dono->Parent()) dono = dono->Parent();
  fJanelaOK = CriarJanelaMensagem(dono, 0, 0, 360, 220);
  fJanelaOK->AdicionarCampo(fSetupFiltro.get());
  fJanelaOK->OnOK = [this] { ConfirmarFiltro(); };
  fJanelaOK->OnCancel = [this] { CancelarFiltro(); };
  fJanelaOK->setSizeable(false);
  platform::TBitmap icone;
  const bool temIcone = hIdioma && icone.LoadFromResourceName(platform::ModuleOfLibrary(hIdioma), "icon");
  fJanelaOK->ConfigurarTitulo(GetTextoPorIdioma(1), temIcone ? &icone : nullptr);
}

void TGridSheet::AbrirFiltro(int nColuna) {
  if (!ColunaValida(nColuna) || !fJanelaOK) return;
  ConfirmarEdicao();
  ColunaEditada = nColuna;
  SetTravado(true);
  fSetupFiltro->AtribuirTipoDados(Colunas[nColuna].Tipo);
  fJanelaOK->ConfigurarTitulo(GetTextoPorIdioma(1) + " (" + Colunas[nColuna].Texto + ")", nullptr);
  // Centred over the window it lies on.
  if (TControleBase* janela = fJanelaOK->Controle()) {
    const platform::TWinControl* dono = janela->Parente();
    const int l = dono ? dono->Width() : janela->Largura(), a = dono ? dono->Height() : janela->Altura();
    janela->Posiciona(std::max(0, (l - janela->Largura()) / 2), std::max(0, (a - janela->Altura()) / 2), -1, -1);
  }
  fJanelaOK->Mostrar();
}

void TGridSheet::ConfirmarFiltro() {
  fJanelaOK->Ocultar();
  if (fSetupFiltro->RemoveOthers() || fSetupFiltro->Filter == ftNoFiltro) {
    for (TItem& item : Itens) item.Oculto = false;
    fTotalItensNaoOcultos = Itens.Length();
  }
  AplicarFiltro(ColunaEditada, fSetupFiltro->Filter, fSetupFiltro->Criteria());
}

void TGridSheet::CancelarFiltro() {
  SetTravado(false);
  SetEditando(false);
}
