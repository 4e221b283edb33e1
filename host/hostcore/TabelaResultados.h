#pragma once
// The result tables of a run as CSV text: one row per design with its identity, every input and
// output by name and whether it is feasible. Numbers are invariant number text ("+INF" and
// "-INF" for the infinities). Column names are unique: where two elements share a name, their
// role is added ("f (attribute)", "f (objective)").

#include <string>
#include <string_view>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

class TTabelaResultados {
 public:
  explicit TTabelaResultados(const TDisciplina& pDisciplina);
  // The same table with each constraint's column followed by its limit ("<= 6") and whether the
  // design meets it ("<name> met"), as the optimum table shows them: made from this one's names
  // without looking them up again (a study may name thousands of columns).
  TTabelaResultados ComLimites() const;
  // The column names: "id", the common and relative variables, the parameters, the attributes,
  // the constraints, the objectives, "feasible".
  const std::vector<std::string>& Colunas() const { return colunas_; }
  // The column name of objective n (from 0), empty when there is none.
  std::string NomeObjetivo(int n) const;
  std::string Cabecalho() const;
  std::string Linha(const TSolucaoItem& pSolucao) const;
  // The same row appended to pDestino, for a writer that gathers rows in one text.
  void AcrescentarLinha(const TSolucaoItem& pSolucao, std::string& pDestino) const;
  std::string Csv(const std::vector<TSolucaoItem>& pSolucoes) const;
  // The design's values by column (without "id" and "feasible"), for a printed summary.
  std::vector<std::pair<std::string, std::string>> Valores(const TSolucaoItem& pSolucao) const;

 private:
  struct TColuna {
    int grupo;   // 0 X, 1 V, 2 K, 3 Y, 4 M, 5 constraint (R), 6 objective (G)
    int indice;  // in its group, from 0
    int parte;   // 0 the value; for a constraint 1 its limit, 2 whether it is met
  };
  explicit TTabelaResultados(const TVetorSaida& pRestricoes) : restricoes_(pRestricoes) {}
  // The columns of element pIndice of group pGrupo, named pNome: its value, and with pComLimites
  // a constraint's limit and whether it is met.
  void AdicionarColunas(const std::string& pNome, int pGrupo, int pIndice, bool pComLimites);
  // The text of the design's value in column c of dados_.
  std::string Texto(const TSolucaoItem& s, std::size_t c) const;

  TVetorSaida restricoes_;  // the constraints, for their limits
  std::vector<std::string> colunas_;
  std::vector<TColuna> dados_;  // the columns between "id" and "feasible"
};

// A CSV field, quoted when it holds a comma, a quote or a line break; a text (not a number) that
// starts with "=", "+", "-" or "@" is written behind an apostrophe, so it is shown, not run.
std::string CampoCsv(const std::string& texto);
// The same field appended to pDestino.
void AcrescentarCampoCsv(std::string& pDestino, std::string_view pTexto);
// A constraint's limit as text: "<= 6", ">= 0" or "= 1".
std::string TextoLimite(const TSaida& pRestricao);

}  // namespace hostcore
