// The record arrays of a chart's settings item, read whole record by whole record.
#include "charts/engine/clAreaGraficaRegistros.h"

#include "framework/clPropriedades.h"

namespace {

// The lines up to the end of the last whole record. Records nest (a series holds its mark, line
// and fit as records of their own) and a text value may read like a record tag (a series
// described as "<Record>"), so the records are walked field by field as the type describes them,
// as the reader will take them.
template <class T>
TVetorStr RecordsCompletos(const TVetorStr& pLinhas) {
  TMegaValue registro(rtti::TypeInfo<T>()->NomeQualificado);
  int fim = 0;
  for (int k = -1; k < pLinhas.High();) {
    k = registro.FechamentoRecord(rtti::TypeInfo<T>()->NomeQualificado, pLinhas, k);
    if (k < 0) break;
    fim = k + 1;
  }
  TVetorStr completas;
  for (int i = 0; i < fim; ++i) completas.Append(pLinhas[i]);
  return completas;
}

template <class T>
void Ler(const TSetupItem& pSetup, std::string_view pID, TArray<T>& pDestino) {
  pDestino = {};
  if (!pSetup.ExistePropriedade(pID)) return;
  const TVetorStr linhas = RecordsCompletos<T>(pSetup.GetPropriedadeValor(pID));
  if (linhas.Empty()) return;
  TMegaValue(rtti::TypeInfo<T>()->NomeQualificado).ImportarArray(pDestino, linhas);
}

}  // namespace

void LerRegistros(const TSetupItem& s, std::string_view id, TVetorFormatacao& d) { Ler(s, id, d); }
void LerRegistros(const TSetupItem& s, std::string_view id, TVetorEixo& d) { Ler(s, id, d); }
void LerRegistros(const TSetupItem& s, std::string_view id, TVetorSerie& d) { Ler(s, id, d); }
void LerRegistros(const TSetupItem& s, std::string_view id, TVetorParte& d) { Ler(s, id, d); }
void LerRegistros(const TSetupItem& s, std::string_view id, TVetorBarra& d) { Ler(s, id, d); }
void LerRegistros(const TSetupItem& s, std::string_view id, TVetorLimite& d) { Ler(s, id, d); }
