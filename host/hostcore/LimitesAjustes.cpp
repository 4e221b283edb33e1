#include "host/hostcore/LimitesAjustes.h"

#include <climits>
#include <cmath>

#include "framework/clRegional.h"

namespace hostcore {

namespace {

struct TLimite {
  std::string_view ferramenta;  // empty: every optimiser and plan that has the setting
  std::string_view ajuste;
  double minimo, maximo;
  bool minimoAberto, maximoAberto;  // the bound itself is outside
  std::string_view oque;
};

constexpr double kContagemMaxima = INT_MAX;  // the tools keep counts in Integer fields

// The more specific row of a setting comes first: the first row that names the setting holds.
constexpr TLimite kLimites[] = {
    {"", "ProbMutacao", 0, 1, false, false, "a probability"},
    {"", "ProbCruzamento", 0, 1, false, false, "a probability"},
    {"SeekRankGen", "TamanhoPopulacao", 4, kContagemMaxima, false, false, "the population of its tournaments"},
    {"", "TamanhoPopulacao", 2, kContagemMaxima, false, false, "a population that crosses two parents"},
    {"", "Geracoes", 1, kContagemMaxima, false, false, "a count"},
    {"", "IndiceDistribuicaoMutacao", 0, HUGE_VAL, false, false, "a distribution index"},
    {"", "MaxNTryingNewGeneration", 1, kContagemMaxima, false, false, "a count"},
    {"", "MaxNTryingNewSinglePoints", 1, kContagemMaxima, false, false, "a count"},
    {"", "MaxNAvaliacoesTotais", 1, kContagemMaxima, false, false, "a count"},
    {"", "MaxNAvaliacoesUnicas", 1, kContagemMaxima, false, false, "a count"},
    {"", "MaxNTryingsRank1", 1, kContagemMaxima, false, false, "a count"},
    {"", "MaxNTryingsEqualF", 1, kContagemMaxima, false, false, "a count"},
    {"", "CoefReducaoBox", 0, 1, true, true, "the factor that shrinks the box"},
    {"", "NPontosComplexo", 2, kContagemMaxima, false, false, "the points of a complex"},
    {"", "NComplexosIniciais", 1, kContagemMaxima, false, false, "a count"},
    {"", "CiclosConvergencia", 1, kContagemMaxima, false, false, "a count"},
    {"", "MaxContracoes", 1, kContagemMaxima, false, false, "a count"},
    {"", "CiclosAvaliacao", 1, kContagemMaxima, false, false, "a count"},
    {"", "MaxCiclos", 1, kContagemMaxima, false, false, "a count"},
    // A plan of no designs is allowed: the run then says that it evaluated none.
    {"", "NumeroPontos", 0, kContagemMaxima, false, false, "a count"},
};

}  // namespace

std::optional<std::string> ForaDoLimite(std::string_view pFerramenta, std::string_view pAjuste, double pValor) {
  for (const TLimite& l : kLimites) {
    if (l.ajuste != pAjuste || (!l.ferramenta.empty() && l.ferramenta != pFerramenta)) continue;
    const bool abaixo = l.minimoAberto ? !(pValor > l.minimo) : !(pValor >= l.minimo);
    const bool acima = l.maximoAberto ? !(pValor < l.maximo) : !(pValor <= l.maximo);
    if (!abaixo && !acima) return std::nullopt;
    std::string faixa;
    if (l.maximo == kContagemMaxima || std::isinf(l.maximo))
      faixa = abaixo ? (l.minimoAberto ? "above " : "at least ") + FloatToTexto(l.minimo) : "at most " + FloatToTexto(l.maximo);
    else
      faixa = std::string("in ") + (l.minimoAberto ? "(" : "[") + FloatToTexto(l.minimo) + ", " + FloatToTexto(l.maximo) +
              (l.maximoAberto ? ")" : "]");
    return std::string(l.oque) + " must be " + faixa + ", not " + FloatToTexto(pValor);
  }
  return std::nullopt;
}

}  // namespace hostcore
