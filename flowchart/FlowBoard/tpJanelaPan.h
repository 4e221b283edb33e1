#pragma once
// The mini-map's mirror of the diagram: one item per node (its position in diagram coordinates)
// and one link per diagram link (the item indexes of its two ends and the port used on each:
// 1 top, 2 right, 3 bottom, 4 left), both in the diagram's order.

#include "framework/TArray.h"

struct TPanItem {
  int XReal = 0;
  int YReal = 0;
};
using TVetorPanItem = TArray<TPanItem>;

struct TPanLigacao {
  int ItemI = 0;
  int ItemF = 0;
  int NoOrigem = 0;
  int NoDestino = 0;
};
using TVetorPanLigacao = TArray<TPanLigacao>;

// Per array type: empty it, append a copy, make one a copy of the other, and remove the element
// at an index by rebuilding the array without it (an index outside the array changes nothing).
void LimparVetorPanItem(TVetorPanItem& pVetor);
void AdicionarPanItem(TVetorPanItem& pVetor, const TPanItem& pItem);
void CopiarVetorPanItem(TVetorPanItem& pDestino, const TVetorPanItem& pOrigem);
void RemoverPanItem(TVetorPanItem& pVetor, int nIndice);

void LimparVetorPanLigacao(TVetorPanLigacao& pVetor);
void AdicionarPanLigacao(TVetorPanLigacao& pVetor, const TPanLigacao& pLigacao);
void CopiarVetorPanLigacao(TVetorPanLigacao& pDestino, const TVetorPanLigacao& pOrigem);
void RemoverPanLigacao(TVetorPanLigacao& pVetor, int nIndice);
