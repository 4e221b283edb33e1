#include "host/hostcore/LimitesAjustes.h"

#include <climits>
#include <cmath>

#include "framework/clRegional.h"
#include "framework/TextoIdiomas.h"

namespace hostcore {

namespace {

struct TLimite {
  std::string_view ferramenta;  // empty: every optimiser and plan that has the setting
  std::string_view ajuste;
  double minimo, maximo;
  bool minimoAberto, maximoAberto;  // the bound itself is outside
  TTextoIdiomas oque;  // what the setting is, the subject of the message
};

constexpr double kContagemMaxima = INT_MAX;  // the tools keep counts in Integer fields
// Each analysis slot is a process of the program with its own solvers, and every slot starts
// before the first design: a count of millions would reserve memory for them all and then start
// processes by the thousands.
constexpr double kSlotsMaximo = 256;

// The more specific row of a setting comes first: the first row that names the setting holds.
constexpr TLimite kLimites[] = {
    {"", "ProbMutacao", 0, 1, false, false, {"uma probabilidade", "une probabilité", "a probability"}},
    {"", "ProbCruzamento", 0, 1, false, false, {"uma probabilidade", "une probabilité", "a probability"}},
    {"SeekRankGen", "TamanhoPopulacao", 4, kContagemMaxima, false, false, {"a população de seus torneios", "la population de ses tournois", "the population of its tournaments"}},
    {"", "TamanhoPopulacao", 2, kContagemMaxima, false, false, {"uma população que cruza dois pais", "une population qui croise deux parents", "a population that crosses two parents"}},
    {"", "Geracoes", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "IndiceDistribuicaoMutacao", 0, HUGE_VAL, false, false, {"um índice de distribuição", "un indice de distribution", "a distribution index"}},
    {"", "MaxNTryingNewGeneration", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "MaxNTryingNewSinglePoints", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "MaxNAvaliacoesTotais", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "MaxNAvaliacoesUnicas", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "MaxNTryingsRank1", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "MaxNTryingsEqualF", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "CoefReducaoBox", 0, 1, true, true, {"o fator que reduz a caixa", "le facteur qui réduit la boîte", "the factor that shrinks the box"}},
    {"", "NPontosComplexo", 2, kContagemMaxima, false, false, {"o número de pontos de um complexo", "le nombre de points d'un complexe", "the points of a complex"}},
    {"", "NComplexosIniciais", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "CiclosConvergencia", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "MaxContracoes", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "CiclosAvaliacao", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    {"", "MaxCiclos", 1, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
    // Below 1 the run takes one slot, as stored projects may say.
    {"Otimizacao", "Paralelismo", -HUGE_VAL, kSlotsMaximo, false, false,
     {"o número de processos simultâneos", "le nombre de processus simultanés", "the number of simultaneous processes"}},
    // A plan of no designs is allowed: the run then says that it evaluated none.
    {"", "NumeroPontos", 0, kContagemMaxima, false, false, {"uma contagem", "un nombre", "a count"}},
};

}  // namespace

std::optional<std::string> ForaDoLimite(std::string_view pFerramenta, std::string_view pAjuste, double pValor, int pIdioma) {
  for (const TLimite& l : kLimites) {
    if (l.ajuste != pAjuste || (!l.ferramenta.empty() && l.ferramenta != pFerramenta)) continue;
    const bool abaixo = l.minimoAberto ? !(pValor > l.minimo) : !(pValor >= l.minimo);
    const bool acima = l.maximoAberto ? !(pValor < l.maximo) : !(pValor <= l.maximo);
    if (!abaixo && !acima) return std::nullopt;
    std::string faixa;  // the range, with its verb
    // A range open at one end is said by its other end (a row without a minimum is never below).
    if (std::isinf(l.minimo) || l.maximo == kContagemMaxima || std::isinf(l.maximo))
      faixa = !abaixo ? Traduzir({"deve ser no máximo %1", "doit être au plus %1", "must be at most %1"}, pIdioma,
                                 {FloatToTexto(l.maximo)})
              : l.minimoAberto
                  ? Traduzir({"deve ser maior que %1", "doit être supérieur à %1", "must be above %1"}, pIdioma,
                             {FloatToTexto(l.minimo)})
                  : Traduzir({"deve ser pelo menos %1", "doit être au moins %1", "must be at least %1"}, pIdioma,
                             {FloatToTexto(l.minimo)});
    else
      faixa = Traduzir({"deve estar no intervalo %1", "doit être dans l'intervalle %1", "must be in %1"}, pIdioma,
                       {(l.minimoAberto ? "(" : "[") + FloatToTexto(l.minimo) + ", " + FloatToTexto(l.maximo) +
                        (l.maximoAberto ? ")" : "]")});
    return Traduzir({"%1 %2, não %3", "%1 %2, et non %3", "%1 %2, not %3"}, pIdioma,
                    {Traduzir(l.oque, pIdioma), faixa, FloatToTexto(pValor)});
  }
  return std::nullopt;
}

}  // namespace hostcore
