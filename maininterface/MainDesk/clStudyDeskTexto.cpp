// TStudyDesk: the project text the host stores. The central area assembles and splits it; the
// desk orders the import: the flowchart first, then the results area rebuilt for the project's
// disciplines with the stored chart formats, then the history, chart and run-log blocks.
#include <string>

#include "bars/contracts/intLowerBand.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "maininterface/MainDesk/clStudyDesk.h"

namespace MainDesk {

TVetorStr TStudyDesk::ExportarProjeto() {
  return InterfaceCentral->ExportarProblema();
}

void TStudyDesk::ImportarProjeto(TVetorStr pDados) {
  InterfaceCentral->ImportarProblema(pDados, rdFluxogramas);
  ModeloModificado();
  AtualizarInterfaceProblema();

  // The project state the host already holds for this text names its disciplines.
  const TProblema p = GetProblema();
  if (p.D.Length() == 0) return;
  HabilitarResultados();
  // The charts of the first discipline take their stored formats before their data arrive.
  const TSetupGlobal& graficos = p.D[0].Grafico;
  for (int j = 0; j < graficos.GetTotalItens(); ++j)
    InterfaceCentral->FormatarGrafico(kAbaPrimeira, IDGrafico(j), graficos.GetItem(j));
  // The text is this call's own when the caller handed it over: the history and the run log, most
  // of a large project's lines, are then moved to the results rather than copied.
  InterfaceCentral->ImportarResultados(std::move(pDados));
  if (!InterfaceCentral->ExisteResultados(kAbaPrimeira)) DesabilitarResultados();
  LowerBand->DllLowerBand->SelecionarAbaCentral("Fluxograma");
}

}  // namespace MainDesk
