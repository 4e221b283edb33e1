// TMegaDiagrama: the node editor TEditorFerramenta in its window JanelaProblema, opened by a double
// click on a node and closed by the window's OK (the node's item becomes the edit) or Cancel (it
// gets back the values of the opening, also after a pick list changed one). Only an OK that
// changed the node's values is reported as an edit.
#include <utility>

#include "diagram/NodeCanvas/clEditorFerramenta.h"
#include "diagram/NodeCanvas/clMegaDiagrama.h"
#include "panels/contracts/intJanelaOK.h"
#include "panels/contracts/intScrollPanel.h"

namespace NodeCanvas {

namespace {
constexpr platform::TColor kCorFundoEditor = 0xF5F5F5;
}  // namespace

void TMegaDiagrama::CriarEditor() {
  EditorFerramenta = new TEditorFerramenta(Janela(), 0, 0, 0, 0);
  TEditorFerramenta& e = *EditorFerramenta;
  e.fOnLostFocus = [this] { JanelaProblema->DllJanelaOK->SetFocusOpcao(); };
  e.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValor) { return EditarEspecial(pID, pValor); };
  e.fOnBloquearInteracaoUser = [this](bool pValor) { BloquearInteracaoUser(pValor); };
  e.fOnExecutarScript = [this](const TCuboStr& pScript) {
    if (fOnExecutarScript.Assigned()) fOnExecutarScript(pScript);
  };
  e.fOnGetIndexControle = [this](int n) { return Diagrama->GetIndexControle(n); };
  e.fOnStringNoVetor = [this](int n, const TVetorStr& pNomes) { return StringNoVetor(n, pNomes); };
  e.fOnGetEntradaVetorial = [this](const TSetupItem& pDados) { return TiposAdvWithDll->GetEntradaVetorial(pDados); };
  e.fOnExibirAbaSaidaEspecial = [this](int nItem, int nPropriedade, const TSetupGlobal& pDados) {
    return TiposAdvWithDll->ExibirAbaSaidaEspecial(nItem, nPropriedade, pDados);
  };
  e.fOnExibirAbaSaidaEspecialNaEdicao = [this](const TMatrizStr& pValor, int nItem, int nPropriedade,
                                               const TSetupGlobal& pDados) {
    return TiposAdvWithDll->ExibirAbaSaidaEspecialNaEdicao(pValor, nItem, nPropriedade, pDados);
  };
  e.SetCorFundo(kCorFundoEditor);
  e.SetCorBorda(0);
  TintJanelaOK& janela = *JanelaProblema->DllJanelaOK;
  janela.AdicionarCampo(&EditorFerramenta, caControle);
  janela.OnOK = [this] { ConfirmarEdicao(); };
  janela.OnCancel = [this] { CancelarEdicao(); };
}

void TMegaDiagrama::DestruirEditor() {
  delete EditorFerramenta;
  EditorFerramenta = nullptr;
}

void TMegaDiagrama::EsvaziarEditor() { EditorFerramenta->LimparConteudo(); }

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
  nItemEditado = Diagrama->SelecionarControle(Diagrama->DadosTemp.PontoOrigem);
  if (!ItemValido(nItemEditado)) return;
  if (fOnIniciarProcessoLongo.Assigned()) fOnIniciarProcessoLongo();
  EditandoItem = true;
  JanelaDiagrama->DllScrollPanel->setTravado(true);
  // A tool library that fails while the editor is built must not leave the diagram locked.
  try {
    EditorFerramenta->Abrir(ControlesAdv, Diagrama->GetLigacoes(), nItemEditado,
                            TiposAdvWithDll->GetRegrasEdicaoEspecial(ControlesAdv.Item[nItemEditado].ID));
    ConfigurarTituloEditor();
    JanelaProblema->DllJanelaOK->Mostrar();
  } catch (...) {
    FinalizarEdicao();
    if (fOnPararProcessoLongo.Assigned()) fOnPararProcessoLongo();
    throw;
  }
  if (fOnPararProcessoLongo.Assigned()) fOnPararProcessoLongo();
}

void TMegaDiagrama::ConfirmarEdicao() { FecharEditor(true); }

void TMegaDiagrama::CancelarEdicao() { FecharEditor(false); }

void TMegaDiagrama::FecharEditor(bool pOK) {
  // The store may have been emptied while the window was open: then there is nothing to keep.
  const bool guardar = EditandoItem && ItemValido(nItemEditado);
  try {
    bool mudou = false;
    if (guardar) {
      TSetupItem resultado = EditorFerramenta->Resultado(pOK);
      mudou = !CompararSetupItem(resultado, ControlesAdv.Item[nItemEditado]);
      ControlesAdv.Item[nItemEditado] = std::move(resultado);
    }
    // An OK that changed nothing is no edit: raising it would record an undo step made only of
    // the double click's selection mark, and empty the redo list.
    if (mudou && pOK && fOnItemEditado.Assigned()) fOnItemEditado();
  } catch (...) {
    FinalizarEdicao();
    throw;
  }
  FinalizarEdicao();
}

}  // namespace NodeCanvas
