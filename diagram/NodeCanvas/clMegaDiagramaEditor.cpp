// TMegaDiagrama: the node editor's window JanelaProblema, opened by a double click on a node and
// closed by its OK (the edited values are kept) or Cancel (the values of the opening come back).
#include "diagram/NodeCanvas/clMegaDiagrama.h"
#include "panels/contracts/intJanelaOK.h"
#include "panels/contracts/intScrollPanel.h"

namespace NodeCanvas {

void TMegaDiagrama::CriarEditor() {
  JanelaProblema->DllJanelaOK->OnOK = [this] { ConfirmarEdicao(); };
  JanelaProblema->DllJanelaOK->OnCancel = [this] { CancelarEdicao(); };
}

void TMegaDiagrama::DestruirEditor() {}

void TMegaDiagrama::EsvaziarEditor() {}

void TMegaDiagrama::ConfigurarTituloEditor() {
  if (!ItemValido(nItemEditado)) return;
  const int nTipo = Diagrama->Dados.Controles[nItemEditado].Ferramenta;
  if (nTipo < 0 || nTipo >= Diagrama->Dados.Tipos.Length()) return;
  const TTipo& tipo = Diagrama->Dados.Tipos[nTipo];
  JanelaProblema->DllJanelaOK->ConfigurarTitulo(tipo.TituloEdicao, tipo.Icone);
}

void TMegaDiagrama::AbrirEditor() {
  if (fOnCanEditar.Assigned() && !fOnCanEditar()) return;
  if (!Ativado() || Travado() || Diagrama->Bloqueado()) return;
  const int n = Diagrama->SelecionarControle(Diagrama->DadosTemp.PontoOrigem);
  nItemEditado = n;
  if (n < 0 || !ItemValido(n)) return;
  if (fOnIniciarProcessoLongo.Assigned()) fOnIniciarProcessoLongo();
  EditandoItem = true;
  JanelaDiagrama->DllScrollPanel->setTravado(true);
  ConfigurarTituloEditor();
  JanelaProblema->DllJanelaOK->Mostrar();
  if (fOnPararProcessoLongo.Assigned()) fOnPararProcessoLongo();
}

void TMegaDiagrama::ConfirmarEdicao() {
  if (fOnItemEditado.Assigned()) fOnItemEditado();
  FinalizarEdicao();
}

void TMegaDiagrama::CancelarEdicao() { FinalizarEdicao(); }

}  // namespace NodeCanvas
