/*
 * Prints a finished run's summary as plain text on the stream the caller gives. ImprimirResumo
 * picks the form from the size of the optimum: one design is listed in full, several go to a
 * sorted table, and none prints no design part. The surface lines, the reason for stopping, the
 * seed, time and counts, and the results folder follow in that order. The functions keep no state
 * between calls, so everything shown comes from the arguments.
 */
#include "host/orvalis/Resumo.h"

#include <algorithm>

#include "framework/clRegional.h"

namespace orvalis {

std::string ComMilhares(long long n) {
  std::string digitos = std::to_string(n < 0 ? -n : n), texto;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one at
    // i = 1 (six left) and i = 4 (three left). The test i > 0 keeps 123456 from starting with one.
    if (i > 0 && (digitos.size() - i) % 3 == 0) texto += ',';
    texto += digitos[i];
  }
  return (n < 0 ? "-" : "") + texto;
}

// Only exactly 1 takes the singular; 0 takes the plural.
std::string ComMilhares(long long n, const char* pUm, const char* pVarios) {
  return ComMilhares(n) + " " + (n == 1 ? pUm : pVarios);
}

namespace {

void ImprimirProjeto(std::FILE* f, const hostcore::TTabelaResultados& tabela, const TSolucaoItem& s) {
  // A failed design is the optimum only when no design was evaluated without an error; it is
  // infeasible for that, not for its constraints (a study may have none).
  const char* nota = s.Modelo().OcorreuErro ? " (failed: no design was evaluated without an error)"
                     : s.Modelo().Viavel    ? ""
                                            : " (infeasible: no design met every constraint)";
  std::fprintf(f, "\nOptimum: design %d%s\n", s.ID, nota);
  for (const auto& [nome, valor] : tabela.Valores(s)) std::fprintf(f, "  %-28s %s\n", nome.c_str(), valor.c_str());
}

// The non-dominated set as a table: the design, the objectives and, while the table stays
// narrow, the variables.
void ImprimirFrente(std::FILE* f, const TDisciplina& d, const hostcore::TTabelaResultados& tabela,
                    std::vector<TSolucaoItem> otimo, std::size_t linhasMaximas) {
  const int objetivos = d.Objetivo.Length();
  const double sinal = objetivos > 0 ? d.Objetivo[0].Sinal : 1;  // 1 minimise, -1 maximise
  // The sign turns maximising into minimising: values 5 and 3 with sign -1 compare as -5 and -3,
  // so 5 comes first. Ties keep their given order, and a design without objective values sorts as
  // 0. The vector is a copy, so the caller's order stays.
  std::stable_sort(otimo.begin(), otimo.end(), [&](const TSolucaoItem& a, const TSolucaoItem& b) {
    double va = a.Modelo().G.Empty() ? 0 : a.Modelo().G[0], vb = b.Modelo().G.Empty() ? 0 : b.Modelo().G[0];
    return sinal * va < sinal * vb;
  });
  std::vector<std::string> nomes{"design"};
  for (int i = 0; i < objetivos; ++i) nomes.push_back(tabela.NomeObjetivo(i));
  // Needs at least one design; the caller comes here only with two or more.
  const int variaveis = otimo.front().X.Length();
  const bool comVariaveis = objetivos + variaveis <= 6;
  // Two objectives and three variables start with 3 headings and stop at 6, so the first three
  // names from Valores are taken. They match the X columns below only while Valores lists the
  // variables first, in X's order.
  if (comVariaveis)
    for (const auto& [nome, valor] : tabela.Valores(otimo.front()))
      if (static_cast<int>(nomes.size()) <= objetivos + variaveis) nomes.push_back(nome);
  std::fprintf(f, "\nNon-dominated designs: %s, sorted by %s\n", ComMilhares(static_cast<long long>(otimo.size())).c_str(),
               nomes.size() > 1 ? nomes[1].c_str() : "design");
  std::string cabecalho;
  for (const std::string& nome : nomes) {
    char celula[64];
    // Pads and cuts to 14 characters, so a long name can't push the headings off the number
    // columns.
    std::snprintf(celula, sizeof celula, "%14.14s ", nome.c_str());
    cabecalho += celula;
  }
  std::fprintf(f, "  %s\n", cabecalho.c_str());
  const std::size_t linhas = std::min(otimo.size(), linhasMaximas);
  for (std::size_t r = 0; r < linhas; ++r) {
    const TSolucaoItem& s = otimo[r];
    std::string linha;
    char celula[64];
    std::snprintf(celula, sizeof celula, "%14d ", s.ID);
    linha += celula;
    for (int i = 0; i < objetivos; ++i) {
      // A missing objective prints as 0 so that the variables after it stay under their headings.
      std::snprintf(celula, sizeof celula, "%14.6g ", i < s.Modelo().G.Length() ? s.Modelo().G[i] : 0.0);
      linha += celula;
    }
    if (comVariaveis)
      for (int i = 0; i < variaveis && i < s.X.Length(); ++i) {
        std::snprintf(celula, sizeof celula, "%14.6g ", s.X[i]);
        linha += celula;
      }
    std::fprintf(f, "  %s\n", linha.c_str());
  }
  if (linhas < otimo.size())
    std::fprintf(f, "  ... %s more; all %s in optimum.csv\n", ComMilhares(static_cast<long long>(otimo.size() - linhas)).c_str(),
                 ComMilhares(static_cast<long long>(otimo.size())).c_str());
}

}  // namespace

void ImprimirResumo(std::FILE* f, const TDisciplina& d, const hostcore::TTabelaResultados& tabela,
                    const std::vector<TSolucaoItem>& otimo, const TResumoExecucao& r) {
  if (otimo.size() == 1) ImprimirProjeto(f, tabela, otimo.front());
  else if (otimo.size() > 1) ImprimirFrente(f, d, tabela, otimo, r.linhasMaximas);
  if (!r.superficies.empty()) std::fprintf(f, "\n");
  for (const std::string& linha : r.superficies) std::fprintf(f, "%s\n", linha.c_str());
  std::fprintf(f, "\nStopped: %s\n", r.motivoParada.c_str());
  const std::string semente = std::to_string(r.semente);
  std::string linha = r.origemSemente == TResumoExecucao::TOrigemSemente::kInicio
                          ? "Seed " + semente + " (repeat the run with --seed " + semente + ")"
                      : r.origemSemente == TResumoExecucao::TOrigemSemente::kRetomada
                          ? "Seed " + semente + " since the resume (the record keeps no seed of the run's start)"
                          : std::string("Seed unknown (the record keeps none)");
  linha += ", " + FloatToTextoDigitos(r.segundos, 3) + " s, ";
  // A negative count means unknown and is left out; one from a saved state is added after the
  // designs, with its origin.
  if (r.avaliacoes >= 0 && !r.avaliacoesDoEstado) linha += ComMilhares(r.avaliacoes, "evaluation", "evaluations") + ", ";
  linha += ComMilhares(r.distintos, "distinct design", "distinct designs");
  if (r.avaliacoes >= 0 && r.avaliacoesDoEstado)
    linha += ", " + ComMilhares(r.avaliacoes, "evaluation", "evaluations") + " up to the optimiser's last saved state";
  std::fprintf(f, "%s\n", linha.c_str());
  std::fprintf(f, "Results in %s\n", r.pasta.c_str());
}

}  // namespace orvalis
