// TextPad: the operations on one tab's text, each passed to that tab's editor.
#include "companions/TextPad/clTextPad.h"
#include "platform/Dialogs.h"

using namespace platform;
using namespace tpEditor;

namespace TextPad {

// Empties the text through the tab's editor. The list of tabs and the selection are not touched,
// so the ID stays good for later calls.
void TCustomDLLTextPad::LimparTexto(const std::string& pID) {
  if (TAbaEditor* aba = Aba(pID)) aba->LimparTexto();
}

void TCustomDLLTextPad::AdicionarLinha(const std::string& pID, const std::string& Msg) {
  if (TAbaEditor* aba = Aba(pID)) aba->AdicionarLinha(Msg);
}

// A tab opened before keeps its text unless pAtualizar asks for it again.
void TCustomDLLTextPad::AbrirArquivo(const std::string& pID, const std::string& pTitulo, const std::string& pArquivo,
                                     bool pAtualizar) {
  // AbrirAba sets it to tell a tab just made from one that was there. A new tab is loaded whatever
  // pAtualizar says, since it has no text to keep.
  bool nova = false;
  TAbaEditor& aba = AbrirAba(pID, pTitulo, nova);
  // Set outside the test below, so a tab already open takes the new path even when its text is
  // kept; SalvarArquivo writes to that path.
  aba.Arquivo = pArquivo;
  if (nova || pAtualizar) {
    aba.AbrirArquivo(pArquivo);
    // Cleared after the load, so that the tab starts out unmodified whatever the load did to the
    // flag.
    aba.Modificado = false;
  }
  // Looked up by ID after AbrirAba, because a new tab has a place in the bar only from then on.
  Selecionar(IndiceAba(pID));
}

void TCustomDLLTextPad::AbrirArquivo(const std::string& pID, const std::string& pTitulo, const TVetorStr& pTexto,
                                     bool pAtualizar) {
  // This overload sets no Arquivo: a tab without a path makes SalvarArquivo ask for one, and a tab
  // opened from a file before is still saved to that file.
  bool nova = false;
  TAbaEditor& aba = AbrirAba(pID, pTitulo, nova);
  if (nova || pAtualizar) {
    aba.AbrirTexto(pTexto);
    aba.Modificado = false;
  }
  Selecionar(IndiceAba(pID));
}

// The tab's text goes to its file; a tab without a file asks for one when pCanChangeFile allows.
// A save that fails (said by the tab) leaves the tab modified and reports nothing.
void TCustomDLLTextPad::SalvarArquivo(const std::string& pID, bool pCanChangeFile) {
  TAbaEditor* aba = Aba(pID);
  if (!aba) return;
  // A tab that has a path is saved there without a question; pCanChangeFile matters only while
  // Arquivo is empty.
  if (aba->Arquivo.empty() && pCanChangeFile) {
    TSaveDialog dialogo(nullptr);
    if (dialogo.Execute()) aba->Arquivo = dialogo.FileName;
  }
  // Still empty when the dialog was cancelled or not allowed: nothing is written and Modificado
  // stays as it was.
  if (aba->Arquivo.empty()) return;
  if (!aba->SalvarArquivo(aba->Arquivo)) return;
  // Cleared before the event, so a handler that asks about the tab finds it already saved.
  aba->Modificado = false;
  if (fOnArquivoModificado) fOnArquivoModificado(pID);
}

// An unknown ID gives an empty list, which can look the same as a tab with no text; IsAberto tells
// the two apart.
TVetorStr TCustomDLLTextPad::ExportarTexto(const std::string& pID) {
  TAbaEditor* aba = Aba(pID);
  return aba ? aba->ExportarTexto() : TVetorStr();
}

// Unlike AbrirArquivo with a text, this opens no tab for an unknown ID, does not clear Modificado
// itself and does not bring the tab to the front.
void TCustomDLLTextPad::ImportarTexto(const std::string& pID, const TVetorStr& pDados) {
  if (TAbaEditor* aba = Aba(pID)) aba->AbrirTexto(pDados);
}

// A locked tab can still be read, scrolled and folded: it only refuses edits.
void TCustomDLLTextPad::TravarArquivo(const std::string& pID, bool pTravar) {
  if (TAbaEditor* aba = Aba(pID)) aba->SetpropReadOnly(pTravar);
}

// A flag kept on the tab; SalvarArquivo in this class does not test it before it saves.
void TCustomDLLTextPad::OpcaoSalvar(const std::string& pID, bool pValor) {
  if (TAbaEditor* aba = Aba(pID)) aba->CanSalvar = pValor;
}

void TCustomDLLTextPad::OpcaoFechar(const std::string& pID, bool pValor) {
  if (TAbaEditor* aba = Aba(pID)) aba->CanFechar = pValor;
}

void TCustomDLLTextPad::ConfiguraFormatacao(const std::string& pID, TEditorSetupItem pOpcao, bool pValor) {
  if (TAbaEditor* aba = Aba(pID)) aba->ConfiguraFormatacao(pOpcao, pValor);
}

void TCustomDLLTextPad::ConfiguraFonte(const std::string& pID, const std::string& pNome, int pTamanho, TColor pCor) {
  if (TAbaEditor* aba = Aba(pID)) aba->ConfiguraFonte(pNome, pTamanho, pCor);
}

// pID picks the tab and is used up here; pIDMarca names the mark within that tab and is what its
// editor receives. The other mark methods divide the two IDs the same way.
void TCustomDLLTextPad::AdicionaMarcaBloco(const std::string& pID, const std::string& pIDMarca,
                                           const std::string& pMarcaI, const std::string& pMarcaF) {
  if (TAbaEditor* aba = Aba(pID)) aba->AdicionaMarcaBloco(pIDMarca, pMarcaI, pMarcaF);
}

void TCustomDLLTextPad::AdicionaMarcaLinha(const std::string& pID, const std::string& pIDMarca,
                                           const std::string& pTexto, TColor pCor) {
  if (TAbaEditor* aba = Aba(pID)) aba->AdicionaMarcaLinha(pIDMarca, pTexto, pCor);
}

void TCustomDLLTextPad::AdicionaMarcaLinha(const std::string& pID, const std::string& pIDMarca,
                                           const std::string& pTextoI, const std::string& pTextoF, TColor pCor) {
  if (TAbaEditor* aba = Aba(pID)) aba->AdicionaMarcaLinha(pIDMarca, pTextoI, pTextoF, pCor);
}

void TCustomDLLTextPad::AdicionaMarcaPalavra(const std::string& pID, const std::string& pIDMarca,
                                             const std::string& pTexto, TColor pCor) {
  if (TAbaEditor* aba = Aba(pID)) aba->AdicionaMarcaPalavra(pIDMarca, pTexto, pCor);
}

void TCustomDLLTextPad::AdicionaMarcaLimites(const std::string& pID, const std::string& pIDMarca,
                                             const std::string& pTextoI, const std::string& pTextoF, TColor pCor) {
  if (TAbaEditor* aba = Aba(pID)) aba->AdicionaMarcaLimites(pIDMarca, pTextoI, pTextoF, pCor);
}

// Both arguments go on together, so the window class is handed over even when pUsarAjuda is false.
void TCustomDLLTextPad::AdicionaAjudaEspecial(const std::string& pID, bool pUsarAjuda,
                                              THintWindowClass pHintEspecial) {
  if (TAbaEditor* aba = Aba(pID)) aba->AdicionaAjudaEspecial(pUsarAjuda, pHintEspecial);
}

void TCustomDLLTextPad::setScrollBar(const std::string& pIDAba, TExibirScrollBar pValor) {
  if (TAbaEditor* aba = Aba(pIDAba)) aba->SetScrollBar(pValor);
}

void TCustomDLLTextPad::setEnabled(const std::string& pIDAba, bool pValor) {
  if (TAbaEditor* aba = Aba(pIDAba)) aba->SetEnabled(pValor);
}

// The same switch as TravarArquivo: the last call of either wins, so setReadOnly with false also
// unlocks a tab that TravarArquivo locked.
void TCustomDLLTextPad::setReadOnly(const std::string& pIDAba, bool pValor) {
  if (TAbaEditor* aba = Aba(pIDAba)) aba->SetpropReadOnly(pValor);
}

void TCustomDLLTextPad::setMargem(const std::string& pIDAba, int pEsquerda, int pSuperior, int pDireita,
                                  int pInferior) {
  TAbaEditor* aba = Aba(pIDAba);
  if (!aba) return;
  aba->SetMargemEsquerda(pEsquerda);
  aba->SetMargemSuperior(pSuperior);
  aba->SetMargemDireita(pDireita);
  aba->SetMargemInferior(pInferior);
  // Comes after the four setters so that the items are placed with all the new margins; any
  // earlier, the placing would mix new values with old ones.
  aba->RePosicionarItens();
}

void TCustomDLLTextPad::setBorderStyle(const std::string& pIDAba, TBorderStyle pValor) {
  if (TAbaEditor* aba = Aba(pIDAba)) aba->SetBorderStyle(pValor);
}

void TCustomDLLTextPad::setBordas(const std::string& pIDAba, bool pBordas) {
  TAbaEditor* aba = Aba(pIDAba);
  if (!aba) return;
  aba->SetBordas(pBordas);
  // The items are placed again once the new border setting is in force, as setMargem does for the
  // margins.
  aba->RePosicionarItens();
}

// The colour goes to the tab as it is, and no repaint is asked for here; showing the change is
// left to the tab's own setter. The two colour methods below do the same.
void TCustomDLLTextPad::setCorHighLight(const std::string& pIDAba, TColor pValor) {
  if (TAbaEditor* aba = Aba(pIDAba)) aba->SetCorHighLight(pValor);
}

void TCustomDLLTextPad::setCorFundoTexto(const std::string& pIDAba, TColor pValor) {
  if (TAbaEditor* aba = Aba(pIDAba)) aba->SetCorFundoTexto(pValor);
}

void TCustomDLLTextPad::setCorBorda(const std::string& pIDAba, TColor pValor) {
  if (TAbaEditor* aba = Aba(pIDAba)) aba->SetCorBorda(pValor);
}

}  // namespace TextPad
