#pragma once
// The plug-in side that every generator plan shares (the plans whose points come from an
// algorithm, not from the user): registration of the tool, the working object that holds the
// plan (a TDoeBase whose generator is the plan's), generation for a study or from explicit
// limits, and the check that the variables' grid holds the points asked for.
//
// A generator plan's plug-in class gives its tool ID (also its library's name without ".dll" and
// its description) and keeps its working object in a field named after the plan, created on
// first need and freed by Finalizar.

#include <string>

#include "plans/base/clDoeBase.h"
#include "plans/base/intDoe.h"

class TDllDoeGerador : public TintDoe {
  ORV_CLASSE(TDllDoeGerador)
  // Registers the tool, its "NumeroPontos", the plan's own properties and the plan's output and
  // rule rows.
  void Padrao() override;
  // Takes in the configured item and creates the working object, so that a host that configures
  // a plan as it configures any other tool finds it ready.
  void Iniciar(const TSetupItem& pConfiguracao) override;
  // Creates the working object; a generator plan shows nothing, so the window and the rectangle
  // are not used.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override;
  void GerarPontos(int pNumItemDoe, const TSetupGlobal& pDadosGlobais) override;
  void GerarPontosIsolados(int pNumPontos, const TVetor& pMinimo, const TVetor& pMaximo,
                           const TVetor& pResolucao) override;
  // A copy of the designs of the last generation; none before the first.
  TVetorSolucaoItem GetPontos() override;
  // The designs of the last generation, handed over; none before the first.
  TPontosPlano TomarPontos() override;
  // Kept by the working object for its next generation.
  void SetProjetosFeitos(TPontosPlano pFeitos) override;
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override;

 protected:
  // The tool ID.
  virtual std::string Ferramenta() const = 0;
  // The working object; with pCriar it is created when it does not exist yet.
  virtual TDoeBase* Plano(bool pCriar) = 0;
  // Registers the plan's own properties on tool item pID, after "NumeroPontos"; a generator plan
  // has none.
  virtual void AdicionarPropriedadesDoPlano(const std::string&) {}

  // The message when the grid of the discipline's variables holds fewer designs than the plan
  // item nItem asks for; empty otherwise.
  TVetorStr VerificarCombinacoes(const TDisciplina& pDisciplina, int nItem, const TSetupGlobal& pDados) const;

 private:
  // The host's log handler handed to the working object, the tool ID as tag, then the generation.
  void Gerar(TDoeBase& pPlano);
};
