// The chart model's deep copies and the arrays of records. Strings are values already; the
// arrays (TVetor, TMatriz, TCubo, TVetorStr) are handles, so each is copied into a block of its
// own and the copy shares no storage with the source.
#include "framework/tpGrafico.h"

namespace {

// Rebuilds the array from every element but element n, in order; n outside leaves it as it was.
template <class T>
void RemoverElemento(TArray<T>& pVetor, int n, void (*copiar)(const T&, T&)) {
  // The result is built apart from pVetor, so pVetor stays readable while its elements are copied
  // out. With 3 elements and n = 1, indexes 0 and 2 are copied and the result has 2. With n = -1
  // or n = 3 no index matches, so every element is copied across.
  TArray<T> novo;
  for (int i = 0; i < pVetor.Length(); ++i) {
    if (i == n) continue;
    // An empty record is appended first so that copiar has a destination already inside the array.
    // Appending pVetor[i] itself would be a plain assignment, which for a series or bar shares the
    // inner arrays.
    novo.Append(T{});
    copiar(pVetor[i], novo.Last());
  }
  // Only this variable moves to the new block; another handle to the old block still sees the old
  // elements.
  pVetor = novo;
}

// Every element goes through copiar, because assigning the whole array would only copy the handle.
// pDestino is assigned last, so passing the same array as source and destination still reads
// intact elements. An empty source gives an empty destination.
template <class T>
void CopiarVetorRegistros(const TArray<T>& pOrigem, TArray<T>& pDestino, void (*copiar)(const T&, T&)) {
  TArray<T> novo;
  novo.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) copiar(pOrigem[i], novo[i]);
  pDestino = novo;
}

// The copy is finished before the array grows, so pItem may itself be an element of pVetor.
template <class T>
void AdicionarCopia(const T& pItem, TArray<T>& pVetor, void (*copiar)(const T&, T&)) {
  T copia;
  copiar(pItem, copia);
  pVetor.Append(std::move(copia));
}

}  // namespace

// Plain assignment is a deep copy for this group because their fields, nested records included,
// are only strings, numbers, booleans and enumerations. A record that gains an array field must
// also copy that array, as CopiarSerie does.
void CopiarTexto(const TTexto& pOrigem, TTexto& pDestino) { pDestino = pOrigem; }
void CopiarTituloEixo(const TTituloEixo& pOrigem, TTituloEixo& pDestino) { pDestino = pOrigem; }
void CopiarCaneta(const TCaneta& pOrigem, TCaneta& pDestino) { pDestino = pOrigem; }
void CopiarLinha(const TLinha& pOrigem, TLinha& pDestino) { pDestino = pOrigem; }
void CopiarMarca(const TMarca& pOrigem, TMarca& pDestino) { pDestino = pOrigem; }
void CopiarValores(const TValores& pOrigem, TValores& pDestino) { pDestino = pOrigem; }
void CopiarEixo(const TEixo& pOrigem, TEixo& pDestino) { pDestino = pOrigem; }
void CopiarLegenda(const TLegenda& pOrigem, TLegenda& pDestino) { pDestino = pOrigem; }
void CopiarRegressao(const TRegressao& pOrigem, TRegressao& pDestino) { pDestino = pOrigem; }
void CopiarParte(const TParte& pOrigem, TParte& pDestino) { pDestino = pOrigem; }
void CopiarLimite(const TLimite& pOrigem, TLimite& pDestino) { pDestino = pOrigem; }
void CopiarFormatacaoPartes(const TFormatacaoPartes& pOrigem, TFormatacaoPartes& pDestino) { pDestino = pOrigem; }
void CopiarFormatacao(const TFormatacao& pOrigem, TFormatacao& pDestino) { pDestino = pOrigem; }
void CopiarLegendaItens(const TLegendaItens& pOrigem, TLegendaItens& pDestino) { pDestino = pOrigem; }

// The assignment must come first: it brings over the plain fields but also the source's array
// handles, which the three calls below then replace. After them it would undo the separation. The
// Copiar calls for arrays take the destination first, the reverse of this function.
void CopiarSerie(const TSerie& pOrigem, TSerie& pDestino) {
  pDestino = pOrigem;
  CopiarCubo(pDestino.Valores, pOrigem.Valores);
  CopiarCubo(pDestino.DadosPlotaveis, pOrigem.DadosPlotaveis);
  CopiarMatriz(pDestino.DadosPlotados, pOrigem.DadosPlotados);
}

// Same order as CopiarSerie: assign the whole record, then detach both value arrays.
void CopiarBarra(const TBarra& pOrigem, TBarra& pDestino) {
  pDestino = pOrigem;
  CopiarVetor(pDestino.Valores, pOrigem.Valores);
  CopiarVetor(pDestino.ValoresPlotados, pOrigem.ValoresPlotados);
}

// Labels is the one array here, so it alone needs a copy after the assignment.
void CopiarFormatacaoBarras(const TFormatacaoBarras& pOrigem, TFormatacaoBarras& pDestino) {
  pDestino = pOrigem;
  CopiarVetorStr(pDestino.Labels, pOrigem.Labels);
}

void CopiarVetorEixo(const TVetorEixo& pOrigem, TVetorEixo& pDestino) {
  CopiarVetorRegistros(pOrigem, pDestino, &CopiarEixo);
}
// The element copier decides the depth: with CopiarSerie each series in the new array gets its own
// data blocks.
void CopiarVetorSerie(const TVetorSerie& pOrigem, TVetorSerie& pDestino) {
  CopiarVetorRegistros(pOrigem, pDestino, &CopiarSerie);
}
void CopiarVetorLimite(const TVetorLimite& pOrigem, TVetorLimite& pDestino) {
  CopiarVetorRegistros(pOrigem, pDestino, &CopiarLimite);
}
void CopiarVetorLegendaItens(const TVetorLegendaItens& pOrigem, TVetorLegendaItens& pDestino) {
  CopiarVetorRegistros(pOrigem, pDestino, &CopiarLegendaItens);
}

void AdicionarEixoToVetorEixo(const TEixo& pEixo, TVetorEixo& pVetor) { AdicionarCopia(pEixo, pVetor, &CopiarEixo); }
void AdicionarSerieToVetorSerie(const TSerie& pSerie, TVetorSerie& pVetor) {
  AdicionarCopia(pSerie, pVetor, &CopiarSerie);
}
void AdicionarLimiteToVetorLimite(const TLimite& pLimite, TVetorLimite& pVetor) {
  AdicionarCopia(pLimite, pVetor, &CopiarLimite);
}
void AdicionarLegendaItensToVetor(const TLegendaItens& pItem, TVetorLegendaItens& pVetor) {
  AdicionarCopia(pItem, pVetor, &CopiarLegendaItens);
}

void RemoverElementoVetorEixo(TVetorEixo& pVetor, int n) { RemoverElemento(pVetor, n, &CopiarEixo); }
void RemoverElementoVetorSerie(TVetorSerie& pVetor, int n) { RemoverElemento(pVetor, n, &CopiarSerie); }
void RemoverElementoVetorLimite(TVetorLimite& pVetor, int n) { RemoverElemento(pVetor, n, &CopiarLimite); }

// Emptying assigns a fresh array instead of erasing elements, so the records are not touched one
// by one.
void LimparVetorEixo(TVetorEixo& pVetor) { pVetor = TVetorEixo(); }
void LimparVetorSerie(TVetorSerie& pVetor) { pVetor = TVetorSerie(); }
void LimparVetorParte(TVetorParte& pVetor) { pVetor = TVetorParte(); }
void LimparVetorBarra(TVetorBarra& pVetor) { pVetor = TVetorBarra(); }
void LimparVetorLimite(TVetorLimite& pVetor) { pVetor = TVetorLimite(); }
void LimparVetorLegendaItens(TVetorLegendaItens& pVetor) { pVetor = TVetorLegendaItens(); }

// Both ends are tested, so -1 is refused; with 3 items the valid numbers are 0 to 2.
bool ExisteIndiceLegendaItens(int n, const TVetorLegendaItens& pVetor) { return n >= 0 && n <= pVetor.High(); }
