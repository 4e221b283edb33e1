#pragma once
// TintDoe: the contract of every experiment-plan plug-in (the libraries of the "DOE" folder).
// The host registers the plan as a flowchart tool through Padrao, checks its configuration with
// VerificarViabilidade, and obtains its designs with GerarPontos then GetPontos (or TomarPontos,
// which hands them over as inputs only), or builds a plan from explicit limits with
// GerarPontosIsolados. Log lines reach the host through OnAtualizarLog.
//
// The five operations below come after the seventeen of TControleGeral, in this order; the order
// is the contract between the host and the plan libraries.

#include <string>
#include <string_view>

#include "framework/controls/clControleGeral.h"
#include "optimisers/core/tpOtimizacao.h"
#include "plans/base/PontosPlano.h"

class TintDoe : public TControleGeral {
  ORV_CLASSE(TintDoe)
  using EOnAtualizarLog = TEvento<void(const std::string& pTexto)>;

  EOnAtualizarLog fOnAtualizarLog;  // published as OnAtualizarLog

  // 18: builds the plan for plan item pNumItemDoe of the study's settings. Abstract.
  virtual void GerarPontos(int pNumItemDoe, const TSetupGlobal& pDadosGlobais);
  // 19: builds a plan of pNumPontos points from explicit limits. Abstract.
  virtual void GerarPontosIsolados(int pNumPontos, const TVetor& pMinimo, const TVetor& pMaximo,
                                   const TVetor& pResolucao);
  // 20: the designs of the last generation. Abstract.
  virtual TVetorSolucaoItem GetPontos();
  // 21: the designs of the last generation as their inputs only, handed over: the plan keeps
  // none of them (GetPontos then gives none) until it generates again. A host that only
  // evaluates the designs takes them this way, so that a plan of millions is held once, compactly.
  // Abstract.
  virtual TPontosPlano TomarPontos();
  // 22: the designs a stopped run of this plan evaluated, in the plan's order (each as its
  // inputs), for the next generation only. A plan that takes them compares its own first designs
  // with them, value by value, instead of handing them over again: TomarPontos then gives the
  // plan's designs from the first that differs from its recorded one, the number before it in
  // TPontosPlano::Inicio. By default a plan ignores them and gives all its designs.
  virtual void SetProjetosFeitos(TPontosPlano pFeitos);

 protected:
  // Adds to the tool item pID, which AdicionarFerramenta created, the plan's output property
  // "DOE" and the rule rows that place the tool in the flowchart: an output on the right that
  // links to an interpolation.
  void ConfigurarDoe(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                     std::string_view pEdicao);
};
