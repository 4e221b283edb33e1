/*
 * Keeps the mini-map's item and link arrays through the same four operations each, both removals
 * sharing one rebuilding template.
 */
#include "flowchart/FlowBoard/tpJanelaPan.h"

namespace {

// Rebuilding (not deleting in place) keeps every other handle on the old block unchanged.
template <typename T>
void RemoverPorReconstrucao(TArray<T>& pVetor, int nIndice) {
  if (nIndice < 0 || nIndice >= pVetor.Length()) return;
  TArray<T> novo;
  // With three elements and nIndice 1, elements 0 and 2 are kept and the old element 2 becomes
  // element 1.
  for (int i = 0; i < pVetor.Length(); ++i)
    if (i != nIndice) novo.Append(pVetor[i]);
  pVetor = novo;
}

}  // namespace

void LimparVetorPanItem(TVetorPanItem& pVetor) { pVetor = TVetorPanItem(); }
void AdicionarPanItem(TVetorPanItem& pVetor, const TPanItem& pItem) { pVetor.Append(pItem); }
void CopiarVetorPanItem(TVetorPanItem& pDestino, const TVetorPanItem& pOrigem) { pDestino = pOrigem.Clone(); }
// Later items move down one index, but no link is touched here: links that stay in use need their
// ItemI and ItemF adjusted by the caller.
void RemoverPanItem(TVetorPanItem& pVetor, int nIndice) { RemoverPorReconstrucao(pVetor, nIndice); }

void LimparVetorPanLigacao(TVetorPanLigacao& pVetor) { pVetor = TVetorPanLigacao(); }
void AdicionarPanLigacao(TVetorPanLigacao& pVetor, const TPanLigacao& pLigacao) { pVetor.Append(pLigacao); }
void CopiarVetorPanLigacao(TVetorPanLigacao& pDestino, const TVetorPanLigacao& pOrigem) { pDestino = pOrigem.Clone(); }
void RemoverPanLigacao(TVetorPanLigacao& pVetor, int nIndice) { RemoverPorReconstrucao(pVetor, nIndice); }
