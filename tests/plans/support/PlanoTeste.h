#pragma once
// A plan plug-in loaded from the program folder as the host loads it, and the studies it is
// given: variables of both kinds and the plan's own item, configured as the host keeps it.

#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "plans/base/intDoe.h"

namespace planoteste {

struct TVariavel {
  const char* tipo;  // "VariavelComum" or "VariavelRelativa"
  double minimo, maximo, resolucao;
};

// One plan library of the "DOE" folder ("PlanLevels", ...): created, Padrao called, the log
// handler assigned and the visual Iniciar called, as the host does before it asks for points.
class TPlano {
 public:
  explicit TPlano(const std::string& nome);

  TintDoe& Doe() const;
  // The tool item that Padrao registered.
  const TSetupItem& Registrado() const;
  // The module of the loaded library, which holds its resources.
  const void* Modulo() const;

  // A study with these variables, in this order, and the plan's item configured with nPontos
  // points, placed after the variables.
  TSetupGlobal Estudo(int nPontos, const std::vector<TVariavel>& variaveis) const;
  // The index of the plan's item in a study made by Estudo.
  static int ItemDoPlano(const TSetupGlobal& estudo);

  // GerarPontos on the study's plan item, then GetPontos.
  TVetorSolucaoItem Gerar(const TSetupGlobal& estudo);
  // GerarPontosIsolados with one vector per limit, then GetPontos.
  TVetorSolucaoItem GerarIsolados(int nPontos, const std::vector<TVariavel>& variaveis);

  std::vector<std::string> log;

 private:
  std::unique_ptr<hostcore::TPlugin> plugin_;
};

// The inputs of each design: its X values, then its V values.
std::vector<std::vector<double>> Entradas(const TVetorSolucaoItem& pontos);
// The first coordinate of every design.
std::vector<double> Primeiras(const TVetorSolucaoItem& pontos);

}  // namespace planoteste
