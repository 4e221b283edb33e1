/*
 * Creates a flowchart on a temporary form, prepares it, lets the caller's function draw on it and
 * returns the exported text. The flowchart is declared after its parent form and so is destroyed
 * before it.
 */
#include "examples/ProjetoFluxograma.h"

#include "flowchart/contract/intFluxograma.h"
#include "platform/Forms.h"

TVetorStr ProjetoDesenhado(const TDesenharProjeto& pDesenhar) {
  platform::Application->Initialize();
  platform::TForm form(nullptr);
  form.SetBounds(0, 0, 1000, 640);
  TFluxogramaDll dll(&form, 0, 0, 1000, 640);
  TintFluxograma& f = *dll.DllFluxograma;
  // The workbench's plug-in folders and link rules, as its main window hands them to the flowchart.
  f.Preparar();
  f.ConstruirFluxograma(TVetorStr{"Basico", "Processo", "Solver", "DOE", "Otimizador", "Surface", "Grafico"},
                        TMatrizStr{{"AdicionarLigacao", "Acelerador", "Solver", "ligVertical"},
                                   {"AdicionarLigacao", "DOE", "Otimizador", "ligHorizontal"}});
  // Both callbacks refer to this local flowchart, so pDesenhar must not keep them for use after
  // this function returns.
  pDesenhar([&](const TMatrizStr& c) { return f.ProcessaComando("Entrada", c); }, [&] { return f.GetDadosControles("Entrada"); });
  return f.ExportarFluxogramas();
}
