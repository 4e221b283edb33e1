/*
 * Copies block snapshots, field by field and row by row. The loaded flags travel together with the
 * cell data, so cells already filled in the source count as filled in the copy too.
 */
#include "spreadsheet/tpExcelOle.h"

void CopiarExcelRangeData(TExcelRangeData& pDestino, TExcelRangeData pOrigem) {
  // The length is set first, so that each index written below exists.
  pDestino.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) pDestino[i] = pOrigem[i];
}

void CopiarExcelRangeVariant(TExcelRangeVariant& pDestino, const TExcelRangeVariant& pOrigem) {
  pDestino.Range = pOrigem.Range;
  pDestino.Valores = pOrigem.Valores;
  CopiarExcelRangeData(pDestino.Data, pOrigem.Data);
  CopiarMatrizBool(pDestino.ReadFormat, pOrigem.ReadFormat);
  CopiarMatrizBool(pDestino.ReadFont, pOrigem.ReadFont);
  CopiarMatrizBool(pDestino.ReadTexto, pOrigem.ReadTexto);
}
