/*
 * Runs a design through a list of steps, each step's results landing in the design's current model
 * before the next step starts, so later steps can read them. Output symbols are resolved to a
 * vector and index once, when a step is added, not for every design. Steps and destinations are
 * parallel lists matched by position, and the order of adding is the order of running.
 */
#include "host/hostcore/CadeiaEtapas.h"

#include <algorithm>
#include <numeric>

#include "framework/clRegional.h"
#include "host/hostcore/EtapaSolver.h"
#include "solvers/base/LinhaSolver.h"
#include "solvers/base/intSolver.h"

namespace hostcore {

void TCadeiaEtapas::AdicionarEtapa(std::unique_ptr<TEtapaAvaliacao> pEtapa) {
  // The output symbols ("Y1", "M2") are read once: where each result goes.
  std::vector<TDestino> destinos;
  for (const std::string& simbolo : pEtapa->SimbolosSaida()) {
    const std::optional<TLugarSaida> lugar = LugarSaida(simbolo);
    // A symbol with no known place still takes an entry, so result i keeps matching destination i.
    destinos.push_back(lugar ? TDestino{lugar->vetor, lugar->indice} : TDestino{0, 0});
  }
  destinos_.push_back(std::move(destinos));
  etapas_.push_back(std::move(pEtapa));
}

bool TCadeiaEtapas::Avaliar(TSolucaoItem& s, std::string& pMotivo) {
  TSolucaoSolver& modelo = s.Modelo();
  for (std::size_t e = 0; e < etapas_.size(); ++e) {
    TVetor resultados;
    if (!etapas_[e]->Avaliar(s, resultados)) {
      std::string motivo = etapas_[e]->MotivoFalha();
      pMotivo = etapas_[e]->Nome() + ": " + (motivo.empty() ? std::string("the evaluation failed") : motivo);
      // What earlier steps wrote to Y and M stays in the design.
      return false;
    }
    const std::vector<TDestino>& destinos = destinos_[e];
    // Surplus results are ignored, and attributes without a result keep their value.
    for (std::size_t i = 0; i < destinos.size() && i < static_cast<std::size_t>(resultados.Length()); ++i) {
      TVetor* destino = destinos[i].vetor == 'Y' ? &modelo.Y : destinos[i].vetor == 'M' ? &modelo.M : nullptr;
      if (destino && destinos[i].indice < destino->Length()) (*destino)[destinos[i].indice] = resultados[static_cast<int>(i)];
    }
  }
  return true;
}

void CarregarSolvers(const TDisciplina& pDisciplina, TCadeiaEtapas& pCadeia, const std::function<void(const std::string&)>& pLog,
                     int pSlot) {
  const TSetupGlobal& solvers = pDisciplina.Aplicativo;
  std::vector<int> ordem(static_cast<std::size_t>(solvers.GetTotalItens()));
  std::iota(ordem.begin(), ordem.end(), 0);
  // Sorts positions, not the items: levels 2, 1, 2 give the order 1, 0, 2.
  std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
    return solvers.Item[a].GetPropriedadeInteiroItem("Nivel", 0) < solvers.Item[b].GetPropriedadeInteiroItem("Nivel", 0);
  });
  for (int i : ordem) {
    auto etapa = std::make_unique<TEtapaSolver>(solvers.Item[i], pLog);
    if (pSlot >= 0) etapa->Solver().setSlotAnalise(pSlot);
    pCadeia.AdicionarEtapa(std::move(etapa));
  }
}

}  // namespace hostcore
