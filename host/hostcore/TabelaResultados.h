#pragma once
// The result tables of a run as CSV text: one row per design with its identity, every input and
// output by name and whether it is feasible. Numbers are invariant number text ("+INF" and
// "-INF" for the infinities).

#include <string>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

class TTabelaResultados {
 public:
  explicit TTabelaResultados(const TDisciplina& pDisciplina);
  // The column names: "id", the common and relative variables, the parameters, the attributes,
  // the constraints, the objectives, "feasible".
  const std::vector<std::string>& Colunas() const { return colunas_; }
  std::string Cabecalho() const;
  std::string Linha(const TSolucaoItem& pSolucao) const;
  std::string Csv(const std::vector<TSolucaoItem>& pSolucoes) const;
  // The design's values by column (without "id" and "feasible"), for a printed summary.
  std::vector<std::pair<std::string, std::string>> Valores(const TSolucaoItem& pSolucao) const;

 private:
  std::vector<std::string> colunas_;
  std::vector<int> tamanhos_;  // the number of columns of X, V, K, Y, M, R and G
};

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CampoCsv(const std::string& texto);

}  // namespace hostcore
