#include "examples/ProjetoBox.h"

#include "examples/DesenhoBox.h"
#include "flowchart/contract/intFluxograma.h"
#include "platform/Forms.h"

namespace {

// The workbench's plug-in folders and link rules, as its main window hands them to the flowchart.
void Preparar(TintFluxograma& f) {
  f.Preparar();
  f.ConstruirFluxograma(TVetorStr{"Basico", "Processo", "Solver", "DOE", "Otimizador", "Surface", "Grafico"},
                        TMatrizStr{{"AdicionarLigacao", "Acelerador", "Solver", "ligVertical"},
                                   {"AdicionarLigacao", "DOE", "Otimizador", "ligHorizontal"}});
}

}  // namespace

TVetorStr ProjetoBox(const TOtimizadorBox& pOtimizador) {
  platform::Application->Initialize();
  platform::TForm form(nullptr);
  form.SetBounds(0, 0, 1000, 640);
  TFluxogramaDll dll(&form, 0, 0, 1000, 640);
  TintFluxograma& f = *dll.DllFluxograma;
  Preparar(f);
  DesenharBox([&](const TMatrizStr& c) { return f.ProcessaComando("Entrada", c); },
              [&] { return f.GetDadosControles("Entrada"); }, pOtimizador);
  return f.ExportarFluxogramas();
}
