/*
 * Sorts grid items by one column, or by their ID, without moving any item during the sort. A key
 * is extracted per item, the keys are sorted together with a vector of positions, and the result
 * is then assembled by reading the items in the order those positions give. Ties keep their
 * incoming order in both directions.
 */
#include "table/types/clRankearDados.h"

#include "framework/clRegional.h"
#include "platform/Unicode.h"
#include "table/types/clObjSortTim.h"

using namespace tpGridSheet;

namespace {

const std::string& TextoDaCelula(const TItem& item, int nValor) {
  // Static because a reference to it is returned and must outlive the call.
  static const std::string vazio;
  return nValor >= 0 && nValor < item.Valores.Length() ? item.Valores[nValor].Valor : vazio;
}

TVetorInt Posicoes(int n) {
  TVetorInt id;
  id.SetLength(n);
  // Start from the identity: ascending keys 30, 10, 20 turn 0, 1, 2 into 1, 2, 0, so id[k] is the
  // old position of the item now at k.
  for (int k = 0; k < n; ++k) id[k] = k;
  return id;
}

// Items of a list that no other handle shares are moved into the new order, not copied: a table
// sorting its own items of a large run (the history re-sorted as it opens) copied each cell.
void MontarResultado(TArrayItem& pResultado, TArrayItem& pItens, const TVetorInt& id) {
  const bool proprios = pItens.RefCount() == 1;
  TArrayItem resultado;
  resultado.SetLength(pItens.Length());
  // Moving is sound because id is a permutation: each source item is read exactly once.
  for (int k = 0; k < pItens.Length(); ++k)
    resultado[k] = proprios ? std::move(pItens[id[k]]) : CopiarRegistroItem(pItens[id[k]]);
  pResultado = resultado;
}

void RankearPorNumeros(TArrayItem& pResultado, TArrayItem& pItens, TVetor chaves, TrkOption opcao) {
  TVetorInt id = Posicoes(pItens.Length());
  TObjSortTim().Rankear(id, chaves, opcao);
  MontarResultado(pResultado, pItens, id);
}

void RankearPorID(TArrayItem& pResultado, TArrayItem& pItens, TrkOption opcao) {
  TVetor chaves;
  chaves.SetLength(pItens.Length());
  for (int k = 0; k < pItens.Length(); ++k) chaves[k] = pItens[k].ID;
  RankearPorNumeros(pResultado, pItens, chaves, opcao);
}

void RankearPorNumero(TArrayItem& pResultado, TArrayItem& pItens, int nValor, TrkOption opcao) {
  TVetor chaves;
  chaves.SetLength(pItens.Length());
  for (int k = 0; k < pItens.Length(); ++k) chaves[k] = TextoToFloat(TextoDaCelula(pItens[k], nValor));
  RankearPorNumeros(pResultado, pItens, chaves, opcao);
}

void RankearPorTexto(TArrayItem& pResultado, TArrayItem& pItens, int nValor, TrkOption opcao) {
  TVetorStr chaves;
  chaves.SetLength(pItens.Length());
  // Upper-casing only the keys makes the order ignore case while the cells keep their text.
  for (int k = 0; k < pItens.Length(); ++k)
    chaves[k] = platform::MaiusculasSimples(TextoDaCelula(pItens[k], nValor));
  TVetorInt id = Posicoes(pItens.Length());
  TObjSortTim().Rankear(id, chaves, opcao);
  MontarResultado(pResultado, pItens, id);
}

}  // namespace

void RankearItens(TArrayItem& pResultado, TArrayItem pItens, int nValor, TGridSheetTipo pTipo, bool pCrescente) {
  const TrkOption opcao = pCrescente ? rkCrescente : rkDecrescente;
  switch (pTipo) {
    case tpTab_ID:
      RankearPorID(pResultado, pItens, opcao);
      break;
    case tpTab_Numero:
    case tpTab_Inteiro:
      RankearPorNumero(pResultado, pItens, nValor, opcao);
      break;
    // Any other column type sorts as text.
    default:
      RankearPorTexto(pResultado, pItens, nValor, opcao);
      break;
  }
}
