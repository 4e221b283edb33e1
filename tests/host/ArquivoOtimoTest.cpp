#include "host/hostcore/ArquivoOtimo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "host/hostcore/AvaliadorEstudo.h"
#include "tests/host/EstudoBox.h"

using namespace hostcore;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TDisciplina Objetivos(const std::vector<const char*>& sinais) {
  TSetupGlobal s;
  for (const char* sinal : sinais) estudo_box::Item(s, "Objetivo", "Funcao", {{"Sinal", sinal}});
  TDisciplina d;
  d.AdicionarDisciplina(s);
  return d;
}

TSolucaoItem Projeto(int id, std::vector<double> g, bool viavel = true, double nivel = 0) {
  TSolucaoItem p;
  p.ID = id;
  TVetor objetivos;
  for (double v : g) objetivos.Append(v);
  p.Modelo().G = objetivos;
  p.Modelo().Viavel = viavel;
  p.Modelo().NivelInviabilidade = nivel;
  return p;
}

bool IgualValorAValor(const TVetor& a, const TVetor& b) {
  if (a.Length() != b.Length()) return false;
  for (int i = 0; i < a.Length(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

// The archive by its definition, each design compared with every member; Considerar answers
// whether the archive changed, Ids gives the designs kept, by number, in the order first seen.
class TArquivoDeReferencia {
 public:
  explicit TArquivoDeReferencia(const TDisciplina& d) : d_(d) {}
  bool Considerar(const TSolucaoItem& c) {
    for (const TSolucaoItem& m : membros_)
      if (DominaSolucao(d_, m, c) ||
          (IgualValorAValor(m.Modelo().G, c.Modelo().G) && (m.Modelo().Viavel || !DominaSolucao(d_, c, m))))
        return false;
    std::erase_if(membros_, [&](const TSolucaoItem& m) { return DominaSolucao(d_, c, m); });
    membros_.push_back(c);
    return true;
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const TSolucaoItem& m : membros_) ids.push_back(m.ID);
    return ids;
  }

 private:
  const TDisciplina& d_;
  std::vector<TSolucaoItem> membros_;
};

std::vector<int> Ids(const TArquivoOtimo& arquivo) {
  std::vector<int> ids;
  for (const TSolucaoItem& m : arquivo.Otimo()) ids.push_back(m.ID);
  return ids;
}

}  // namespace

// Random streams of designs of several kinds, each given to the archive design by design: after
// every design the archive holds the designs its definition keeps, in the order first seen, and
// says whether it changed.
TEST(HostOptimumArchive, KeepsTheNonDominatedDesignsOfEveryKindOfStream) {
  struct TCaso {
    const char* nome;
    std::vector<const char*> sinais;
    int grade;            // values on a grid of this many steps (0: any value), so that equal values meet
    double inviaveis;     // the share of infeasible designs
    double naoFinitos;    // the share of objectives that are infinite or not a number
    double quaseIguais;   // the share of designs within 1e-8 of an earlier design
  };
  const std::vector<TCaso> casos = {
      {"two objectives minimised", {"Minimizar", "Minimizar"}, 0, 0, 0, 0},
      {"minimised and maximised on a grid", {"Minimizar", "Maximizar"}, 12, 0, 0, 0},
      {"infeasible designs first, then feasible ones", {"Minimizar", "Minimizar"}, 0, 0.3, 0, 0},
      {"infinities and NaN among the objectives", {"Maximizar", "Minimizar"}, 20, 0.1, 0.05, 0},
      {"designs within the equality tolerance", {"Minimizar", "Minimizar"}, 0, 0, 0, 0.3},
      {"three objectives", {"Minimizar", "Minimizar", "Maximizar"}, 8, 0.1, 0, 0.1},
      {"one objective", {"Maximizar"}, 30, 0.2, 0, 0.2},
      {"one objective minimised, with infinities and NaN", {"Minimizar"}, 30, 0.2, 0.1, 0.2},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const TDisciplina d = Objetivos(caso.sinais);
    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<TSolucaoItem> projetos;
    for (int id = 1; id <= 3000; ++id) {
      const bool viavel = !(u(gerador) < caso.inviaveis && id < 2000);
      if (!projetos.empty() && u(gerador) < caso.quaseIguais) {
        TSolucaoItem anterior = projetos[std::uniform_int_distribution<int>(0, projetos.size() - 1)(gerador)];
        std::vector<double> g;
        for (double v : anterior.Modelo().G) g.push_back(v + (u(gerador) - 0.5) * 1.5e-8);
        projetos.push_back(Projeto(id, g, anterior.Modelo().Viavel, anterior.Modelo().NivelInviabilidade));
        continue;
      }
      // Points near the front x + y = 1 (for two objectives), so that the front grows long.
      std::vector<double> g;
      const double t = u(gerador);
      for (std::size_t i = 0; i < caso.sinais.size(); ++i) {
        double v = (i == 0 ? t : i == 1 ? 1 - t : u(gerador)) + 0.2 * u(gerador) * u(gerador);
        if (caso.sinais[i][0] == 'M' && caso.sinais[i][1] == 'a') v = -v;  // maximised: the front mirrored
        if (caso.grade > 0) v = std::round(v * caso.grade) / caso.grade;
        if (u(gerador) < caso.naoFinitos) v = std::array<double, 3>{kInf, -kInf, std::nan("")}[id % 3];
        g.push_back(v);
      }
      projetos.push_back(Projeto(id, g, viavel, viavel ? 0 : std::round(u(gerador) * 4)));
    }
    TArquivoOtimo arquivo(d);
    TArquivoDeReferencia referencia(d);
    for (const TSolucaoItem& p : projetos) {
      // A design the archive's one comparison says adds nothing is one the definition does not take.
      const bool nada = arquivo.NadaAcrescenta(p.Modelo().Viavel, p.Modelo().G.data(), p.Modelo().G.Length());
      const bool mudou = referencia.Considerar(p);
      EXPECT_FALSE(nada && mudou) << "design " << p.ID;
      EXPECT_EQ(arquivo.Considerar(p), mudou) << "design " << p.ID;
      ASSERT_EQ(Ids(arquivo), referencia.Ids()) << "after design " << p.ID;
    }
  }
}

namespace {

// A case of the archive: the objectives' senses, the designs considered in turn and the numbers
// of the designs it keeps.
struct TCasoOtimo {
  const char* nome;
  std::vector<const char*> sinais;
  std::vector<TSolucaoItem> projetos;
  std::vector<int> otimo;
};

void ConferirCasos(const std::vector<TCasoOtimo>& casos) {
  for (const TCasoOtimo& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const TDisciplina d = Objetivos(caso.sinais);
    TArquivoOtimo arquivo(d);
    for (const TSolucaoItem& p : caso.projetos) arquivo.Considerar(p);
    EXPECT_EQ(Ids(arquivo), caso.otimo);
  }
}

}  // namespace

// A design with the objective values of a member it beats takes that member's place: a feasible
// design replaces infeasible members of its objective values, a less infeasible design a more
// infeasible one; a design no better than a member of its objective values adds nothing.
TEST(HostOptimumArchive, ADesignBeatingAMemberOfTheSameObjectiveValuesReplacesIt) {
  const std::vector<TCasoOtimo> casos = {
      {"feasible after infeasible, one objective", {"Minimizar"}, {Projeto(1, {0}, false, 1), Projeto(2, {0})}, {2}},
      {"feasible after infeasible, two objectives",
       {"Minimizar", "Minimizar"},
       {Projeto(1, {0, 1}, false, 1), Projeto(2, {1, 0}, false, 1), Projeto(3, {0, 1}), Projeto(4, {1, 0})},
       {3, 4}},
      {"less infeasible", {"Maximizar"}, {Projeto(1, {5}, false, 2), Projeto(2, {5}, false, 0.5)}, {2}},
      {"more infeasible", {"Maximizar"}, {Projeto(1, {5}, false, 0.5), Projeto(2, {5}, false, 2)}, {1}},
      {"as infeasible", {"Minimizar"}, {Projeto(1, {5}, false, 1), Projeto(2, {5}, false, 1)}, {1}},
      {"feasible twice", {"Minimizar"}, {Projeto(1, {5}), Projeto(2, {5})}, {1}},
  };
  ConferirCasos(casos);
}

// Designs are the same only when their objective values are: one better than a member by less
// than 1e-8 replaces it, and objectives of the size of 1e-9 keep their whole front.
TEST(HostOptimumArchive, DesignsCloseToAMemberAreComparedByTheirValues) {
  const std::vector<TCasoOtimo> casos = {
      {"better by 1e-9 in one of two", {"Minimizar", "Minimizar"}, {Projeto(1, {1, 1}), Projeto(2, {1, 1 - 1e-9})}, {2}},
      {"worse by 1e-9 in one of two", {"Minimizar", "Maximizar"}, {Projeto(1, {1, 1}), Projeto(2, {1, 1 - 1e-9})}, {1}},
      {"a front of values near 1e-9",
       {"Minimizar", "Minimizar"},
       {Projeto(1, {1e-9, 5e-9}), Projeto(2, {2e-9, 1e-9}), Projeto(3, {3e-9, 2e-9}), Projeto(4, {0.5e-9, 6e-9})},
       {1, 2, 4}},
      {"a design near 1e-9 dominating the front", {"Minimizar", "Minimizar"},
       {Projeto(1, {1e-9, 5e-9}), Projeto(2, {2e-9, 1e-9}), Projeto(3, {0.5e-9, 0.5e-9})}, {3}},
      {"the same values twice", {"Minimizar", "Minimizar"}, {Projeto(1, {1e-9, 2e-9}), Projeto(2, {1e-9, 2e-9})}, {1}},
      {"one objective better by 1e-9", {"Maximizar"}, {Projeto(1, {1}), Projeto(2, {1 + 1e-9})}, {2}},
      {"three objectives near 1e-9", {"Minimizar", "Minimizar", "Minimizar"},
       {Projeto(1, {1e-9, 1e-9, 1e-9}), Projeto(2, {2e-9, 0.5e-9, 1e-9}), Projeto(3, {1e-9, 1e-9, 2e-9})}, {1, 2}},
  };
  ConferirCasos(casos);
}

// A long run of two objectives keeps a long front: each new design is compared with a few members
// near it, not with the whole front.
TEST(HostOptimumArchive, ALongTwoObjectiveFrontIsNotSearchedWhole) {
  const TDisciplina d = Objetivos({"Minimizar", "Minimizar"});
  TArquivoOtimo arquivo(d);
  std::mt19937 gerador(3);
  std::uniform_real_distribution<double> u(0, 1);
  const int n = 20000;
  for (int id = 1; id <= n; ++id) {
    // Half the designs on the front x + y = 1, half behind it.
    const double t = u(gerador);
    const double atras = id % 2 == 0 ? 0.1 + u(gerador) : 0;
    arquivo.Considerar(Projeto(id, {t + atras, 1 - t + atras}));
  }
  EXPECT_EQ(arquivo.Otimo().size(), n / 2u);
  EXPECT_LT(arquivo.Comparacoes(), 10u * n);
}
