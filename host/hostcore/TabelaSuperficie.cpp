/*
 * Lays the surfaces' fits side by side: the first fit supplies the rows with their ids and
 * variables, and each fit adds a pair of cells per output, matched by position n.
 */
#include "host/hostcore/TabelaSuperficie.h"

#include "framework/clRegional.h"

namespace hostcore {

std::string CsvSuperficies(const TTabelaResultados& pTabela, const std::vector<TAjusteSuperficie>& pAjustes) {
  if (pAjustes.empty()) return {};
  const std::vector<TSolucaoItem>& projetos = pAjustes.front().reais;
  const int variaveis = projetos.empty() ? 0 : projetos.front().X.Length();
  std::string csv = "id";
  // Column 0 is "id", so variable i takes its name from column i + 1: the second variable (i = 1)
  // reads column 2.
  for (int i = 0; i < variaveis && i + 1 < static_cast<int>(pTabela.Colunas().size()); ++i)
    csv += "," + CampoCsv(pTabela.Colunas()[static_cast<std::size_t>(i) + 1]);
  for (const TAjusteSuperficie& a : pAjustes)
    for (const TSaidaSuperficie& s : a.saidas) csv += "," + CampoCsv(s.nome) + "," + CampoCsv(s.nome + " (surface)");
  csv += "\n";
  for (std::size_t n = 0; n < projetos.size(); ++n) {
    csv += IntToTexto(projetos[n].ID);
    for (int i = 0; i < variaveis; ++i) csv += "," + FloatToTexto(projetos[n].X[i]);
    for (const TAjusteSuperficie& a : pAjustes)
      for (const TSaidaSuperficie& s : a.saidas) {
        // An interrupted fit has no previstos: both cells stay empty, but their commas keep later
        // columns aligned.
        const bool tem = n < a.reais.size() && n < a.previstos.size();
        csv += "," + (tem ? FloatToTexto(ValorSaida(a.reais[n], s)) : std::string()) + "," +
               (tem ? FloatToTexto(ValorSaida(a.previstos[n], s)) : std::string());
      }
    csv += "\n";
  }
  return csv;
}

}  // namespace hostcore
