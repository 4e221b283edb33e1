// The block editor plug-in: one editor tab (TAbaEditor) driven through TintAbaEditor. Every
// operation is passed to the tab unchanged.
#include "diagram/blockeditor/clAbaEditor.h"
#include "diagram/blockeditor/intAbaEditor.h"
#include "framework/RttiRegistro.h"

using platform::TColor;

namespace PageScribe {

// The operations use AbaEditor without testing it, so the client calls them only between Iniciar
// and Finalizar. Some go to methods of the tab, others read or write its fields directly.
class TCustomDLLPageScribe : public TintAbaEditor {
  ORV_CLASSE(TCustomDLLPageScribe)
  using TintAbaEditor::Iniciar;

  // The tab in pParente at that rectangle, its events passed to this object's, and the tab
  // registered as the control that TControleGeral's operations reach.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    // The tab is owned by this object until Finalizar, which is what lets the handlers below
    // capture this.
    AbaEditor = new TAbaEditor(pParente, pLeft, pTop, pLargura, pAltura);
    // The client's handler is read at each event, not copied, so it may be assigned, changed or
    // cleared after Iniciar; no separate step to pass the events on is needed.
    AbaEditor->fOnTextoModificado = [this](const std::string& pID) {
      if (fOnTextoModificado) fOnTextoModificado(pID);
    };
    AbaEditor->fOnGetHint = [this](const std::string& pID, int nLinha) {
      // Without a handler the hint text is empty. When the tab uses blocks, nLinha carries a block
      // number instead of a line, as the tab has already translated it.
      return fOnGetHint ? fOnGetHint(pID, nLinha) : std::string();
    };
    // Registered by the address of the member, so that setting it to null in Finalizar is seen
    // through the same variable.
    AdicionarControleGeral(&AbaEditor, caControle);
  }

  void Finalizar() override {
    delete AbaEditor;
    // Cleared between the delete and the closing of the base, so that the registered variable no
    // longer points to a freed tab while the base shuts down.
    AbaEditor = nullptr;
    FecharControleGeral();
  }

  // The contract leaves these two to the plug-in: they place and show the tab as TControleGeral's
  // operations of the same names do (showing also gives the text the focus).
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura) override {
    // The qualified name is needed: a plain Posiciona would call this override again without end.
    TControleGeral::Posiciona(pLeft, pTop, pLargura, pAltura);
  }
  // Goes to the tab directly, whose Mostrar shows it, asks for the focus and repaints the memo.
  void Mostrar() override { AbaEditor->Mostrar(); }

  void LimparTexto() override { AbaEditor->LimparTexto(); }
  void AdicionarLinha(const std::string& Msg) override { AbaEditor->AdicionarLinha(Msg); }
  void AbrirTexto(const TVetorStr& Texto) override { AbaEditor->AbrirTexto(Texto); }
  void AbrirArquivo(const std::string& Arquivo) override { AbaEditor->AbrirArquivo(Arquivo); }
  void SalvarArquivo(const std::string& Arquivo) override { AbaEditor->SalvarArquivo(Arquivo); }
  // The tab gathers the lines anew at every call: the client's copy is its own.
  TVetorStr ExportarTexto() override { return AbaEditor->ExportarTexto(); }
  void AdicionaMarcaBloco(const std::string& pID, const std::string& pMarcaI, const std::string& pMarcaF) override {
    AbaEditor->AdicionaMarcaBloco(pID, pMarcaI, pMarcaF);
  }
  void AdicionaMarcaLinha(const std::string& pID, const std::string& pTexto, TColor pCor) override {
    AbaEditor->AdicionaMarcaLinha(pID, pTexto, pCor);
  }
  // Told apart from the method above by the number of arguments: three mean one text and a colour,
  // four mean a pair of texts and a colour.
  void AdicionaMarcaLinha(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                          TColor pCor) override {
    AbaEditor->AdicionaMarcaLinha(pID, pTextoI, pTextoF, pCor);
  }
  void AdicionaMarcaPalavra(const std::string& pID, const std::string& pTexto, TColor pCor) override {
    AbaEditor->AdicionaMarcaPalavra(pID, pTexto, pCor);
  }
  void AdicionaMarcaLimites(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                            TColor pCor) override {
    AbaEditor->AdicionaMarcaLimites(pID, pTextoI, pTextoF, pCor);
  }
  void AdicionaAjudaEspecial(bool pUsarAjuda, platform::THintWindowClass pHintEspecial) override {
    AbaEditor->AdicionaAjudaEspecial(pUsarAjuda, pHintEspecial);
  }
  void ConfiguraFonte(const std::string& pNome, int pTamanho, TColor pCor) override {
    AbaEditor->ConfiguraFonte(pNome, pTamanho, pCor);
  }
  void ConfiguraFormatacao(tpEditor::TEditorSetupItem pOpcao, bool pValor) override {
    AbaEditor->ConfiguraFormatacao(pOpcao, pValor);
  }
  void setFocus() override { AbaEditor->SetFocus(); }
  // The tab stores the choice and works out the actual bars from it, so getScrollBar is asked for
  // the setting, not for the bars on screen.
  void setScrollBar(tpEditor::TExibirScrollBar pValor) override { AbaEditor->SetScrollBar(pValor); }
  void setEnabled(bool pValor) override { AbaEditor->SetEnabled(pValor); }
  void setReadOnly(bool pValor) override { AbaEditor->SetpropReadOnly(pValor); }
  void setBorderStyle(platform::TBorderStyle pValor) override { AbaEditor->SetBorderStyle(pValor); }
  // The tab sends this ID with its text and hint events, so a client that serves several tabs
  // should set it before it relies on those events.
  void setID(const std::string& pValor) override { AbaEditor->ID = pValor; }
  void setArquivo(const std::string& pValor) override { AbaEditor->Arquivo = pValor; }
  void setModificado(bool pValor) override { AbaEditor->Modificado = pValor; }
  void setCanSalvar(bool pValor) override { AbaEditor->CanSalvar = pValor; }
  void setCanFechar(bool pValor) override { AbaEditor->CanFechar = pValor; }
  // A colour equal to the one in force is ignored by the tab; this holds for the three colour
  // setters.
  void setCorHighLight(TColor pValor) override { AbaEditor->SetCorHighLight(pValor); }
  void setCorFundoTexto(TColor pValor) override { AbaEditor->SetCorFundoTexto(pValor); }
  void setCorBorda(TColor pValor) override { AbaEditor->SetCorBorda(pValor); }
  tpEditor::TExibirScrollBar getScrollBar() override { return AbaEditor->ScrollBar(); }
  bool getEnabled() override { return AbaEditor->Enabled(); }
  bool getReadOnly() override { return AbaEditor->propReadOnly(); }
  platform::TBorderStyle getBorderStyle() override { return AbaEditor->BorderStyle(); }
  std::string getID() override { return AbaEditor->ID; }
  std::string getArquivo() override { return AbaEditor->Arquivo; }
  bool getModificado() override { return AbaEditor->Modificado; }
  bool getCanSalvar() override { return AbaEditor->CanSalvar; }
  bool getCanFechar() override { return AbaEditor->CanFechar; }

 private:
  TAbaEditor* AbaEditor = nullptr;
};

// The class is registered under the plain name, without the namespace, so code that looks it up by
// name must use exactly this string.
TClass TCustomDLLPageScribe::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLPageScribe, TintAbaEditor>("TCustomDLLPageScribe").Montar();
  return &info;
}

}  // namespace PageScribe

// Must follow the closing of the namespace, hence the qualified name.
ORV_DLLFUNC(PageScribe::TCustomDLLPageScribe)
