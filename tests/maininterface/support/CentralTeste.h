#pragma once
// The fixture of the central area's tests and the bench: a form off screen holding a central
// area with the real FlowBoard, TextPad and OutcomeDeck from the program folder, and the
// studies they are fed (a discipline's variables and outputs, chart items naming a library).

#include <memory>
#include <string>
#include <vector>

#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "optimisers/core/tpOtimizacao.h"
#include "tests/framework/controls/FormularioTeste.h"

namespace maindeskteste {

using Linhas = std::vector<std::string>;
inline Linhas Textos(const TVetorStr& v) { return Linhas(v.begin(), v.end()); }

// A variable item of kind pID ("VariavelComum" or "VariavelRelativa").
TSetupItem Variavel(const std::string& pID, const std::string& pDescricao, const std::string& pResolucao);
// An item with only a "Descricao" (parameter, attribute, the object of an output).
TSetupItem ItemDescrito(const std::string& pID, const std::string& pDescricao);
// The tool item that the chart library Folder\Nome registers (what the flowchart hands over).
TSetupItem ItemGrafico(const std::string& pFolder, const std::string& pNome);
// An item that only names a library (one that cannot be read).
TSetupItem ItemBiblioteca(const std::string& pFolder, const std::string& pNome);
// A problem of one discipline with these chart items.
TProblema Problema(const TDisciplina& pDisciplina);
// n designs with IDs from pPrimeiro, x = i, f = i * i, feasible.
TVetorSolucaoItem Solucoes(int pPrimeiro, int n);

class CentralTeste : public FormularioTeste {
 protected:
  void SetUp() override;
  void TearDown() override;
  MainDesk::TInterfaceCentral& C() { return *central; }
  MainDesk::TResultados& R() { return *central->InterfaceResultados; }
  // The flowchart's tab "Entrada" without registering the palette (ConstruirFluxograma makes it
  // along with the tools).
  void AbaEntrada();
  // Answers the charts' questions for a quantity's column and caption as the host does, from the
  // model that made the designs' rows.
  void ResponderParametros(const TDisciplina& pDisciplina);

  std::unique_ptr<MainDesk::TInterfaceCentral> central;
};

}  // namespace maindeskteste
