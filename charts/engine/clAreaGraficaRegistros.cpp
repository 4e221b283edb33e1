// The record arrays of a chart's settings item, read whole record by whole record.
#include "charts/engine/clAreaGraficaRegistros.h"

#include "framework/clPropriedades.h"

namespace {

// The lines up to the end of the last record that closes at the outer level: records nest
// (a series holds its mark, line and fit as records of their own), so a record is whole only
// when its closing line brings the nesting back to the outer level.
TVetorStr RecordsCompletos(const TVetorStr& pLinhas) {
  int profundidade = 0;
  int fim = 0;
  for (int i = 0; i < pLinhas.Length(); ++i) {
    if (pLinhas[i] == "<Record>") {
      ++profundidade;
    } else if (pLinhas[i] == "</Record>" && profundidade > 0) {
      if (--profundidade == 0) fim = i + 1;
    }
  }
  TVetorStr completas;
  for (int i = 0; i < fim; ++i) completas.Append(pLinhas[i]);
  return completas;
}

template <class T>
void Ler(const TSetupItem& pSetup, std::string_view pID, TArray<T>& pDestino) {
  pDestino = {};
  if (!pSetup.ExistePropriedade(pID)) return;
  const TVetorStr linhas = RecordsCompletos(pSetup.GetPropriedadeValor(pID));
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
