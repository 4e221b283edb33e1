#pragma once
// TextPad, the text editor: a set of texts in tabs, each an editor tab of the block editor
// (TAbaEditor) known by its ID, behind the contract TintEditor. A bar of tabs shows once two or
// more texts are open; a double click on a tab closes it when the client lets the user close it
// (OpcaoFechar), and raises OnArquivoFechado. A tab's edits raise OnTextoModificado, a save that
// changed its file OnArquivoModificado. An operation on an ID that no tab has does nothing.

#include <memory>
#include <string>
#include <vector>

#include "diagram/blockeditor/clAbaEditor.h"
#include "maininterface/intEditor.h"
#include "platform/Tabs.h"

namespace TextPad {

class TCustomDLLTextPad : public TintEditor {
  ORV_CLASSE(TCustomDLLTextPad)
  TCustomDLLTextPad(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TCustomDLLTextPad() override;

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override;
  void Finalizar() override;
  void SetaIdioma(int nIdioma) override;
  void ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorAbaAtiva, platform::TColor pCorAbaInativa,
                       platform::TColor pCorBordaInterna) override;
  void ConfiguraAbaAtiva(platform::TColor pCorLinhaEsquerda, platform::TColor pCorLinhaSuperior) override;
  void LimparAbas() override;
  void ManterArquivos(const TVetorStr& pIDs) override;
  void LimparTexto(const std::string& pID) override;
  void NovoArquivo(const std::string& pID) override;
  void AdicionarLinha(const std::string& pID, const std::string& Msg) override;
  void AbrirArquivo(const std::string& pID, const std::string& pTitulo, const std::string& pArquivo,
                    bool pAtualizar) override;
  void AbrirArquivo(const std::string& pID, const std::string& pTitulo, const TVetorStr& pTexto,
                    bool pAtualizar) override;
  void SalvarArquivo(const std::string& pID, bool pCanChangeFile) override;
  void FecharArquivo(const std::string& pID, bool pLimpar) override;
  TVetorStr ExportarTexto(const std::string& pID) override;
  void ImportarTexto(const std::string& pID, const TVetorStr& pDados) override;
  void SelecionarArquivo(const std::string& pID) override;
  void TravarArquivo(const std::string& pID, bool pTravar) override;
  bool IsAberto(const std::string& pID) override;
  void OpcaoSalvar(const std::string& pID, bool pValor) override;
  void OpcaoFechar(const std::string& pID, bool pValor) override;
  void ConfiguraFormatacao(const std::string& pID, tpEditor::TEditorSetupItem pOpcao, bool pValor) override;
  void ConfiguraFonte(const std::string& pID, const std::string& pNome, int pTamanho, platform::TColor pCor) override;
  void AdicionaMarcaBloco(const std::string& pID, const std::string& pIDMarca, const std::string& pMarcaI,
                          const std::string& pMarcaF) override;
  void AdicionaMarcaLinha(const std::string& pID, const std::string& pIDMarca, const std::string& pTexto,
                          platform::TColor pCor) override;
  void AdicionaMarcaLinha(const std::string& pID, const std::string& pIDMarca, const std::string& pTextoI,
                          const std::string& pTextoF, platform::TColor pCor) override;
  void AdicionaMarcaPalavra(const std::string& pID, const std::string& pIDMarca, const std::string& pTexto,
                            platform::TColor pCor) override;
  void AdicionaMarcaLimites(const std::string& pID, const std::string& pIDMarca, const std::string& pTextoI,
                            const std::string& pTextoF, platform::TColor pCor) override;
  void AdicionaAjudaEspecial(const std::string& pID, bool pUsarAjuda,
                             platform::THintWindowClass pHintEspecial) override;
  void setScrollBar(const std::string& pIDAba, tpEditor::TExibirScrollBar pValor) override;
  void setEnabled(const std::string& pIDAba, bool pValor) override;
  void setReadOnly(const std::string& pIDAba, bool pValor) override;
  void setMargem(const std::string& pIDAba, int pEsquerda, int pSuperior, int pDireita, int pInferior) override;
  void setBorderStyle(const std::string& pIDAba, platform::TBorderStyle pValor) override;
  void setBordas(const std::string& pIDAba, bool pBordas) override;
  void setCorHighLight(const std::string& pIDAba, platform::TColor pValor) override;
  void setCorFundoTexto(const std::string& pIDAba, platform::TColor pValor) override;
  void setCorBorda(const std::string& pIDAba, platform::TColor pValor) override;

 private:
  // The tab of that ID, or null.
  TAbaEditor* Aba(const std::string& pID) const;
  int IndiceAba(const std::string& pID) const;
  // The tab of that ID, opened (with that caption) when there is none yet.
  TAbaEditor& AbrirAba(const std::string& pID, const std::string& pTitulo, bool& pNova);
  void FecharAba(int nIndice);
  void Selecionar(int nIndice);
  void ExibirAba(int nIndice);
  // The tab in front, when it is in sight, shows a text that waited for it.
  void PreencherAbaAtiva();
  void FecharPeloUsuario(int nIndice);
  void Dispor();

  std::unique_ptr<platform::TTabSet> tsAbas;
  std::vector<std::unique_ptr<TAbaEditor>> Abas;  // in the order of the bar's tabs
  int AbaAtiva = -1;
};

}  // namespace TextPad
