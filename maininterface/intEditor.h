#pragma once
// The contract of the text editor TextPad ("Objetos\TextPad.dll"): a control that shows a set of
// texts in tabs, each known by a string ID, and colours, folds and explains them by marks that
// the client defines per tab. The main interface shows the study's texts in it and every
// solver's test window its log. The virtual operations, in declaration order, are the contract
// between the libraries; all are abstract here.
//
// The editor is a base control (it has its own window) and no settings-driven plug-in: its
// library's Dllfunc returns a TDLLEditorClass, whose constructor builds the editor's window in
// a parent, and the loader TEditorDll then starts it with Iniciar.

#include <string>

#include "framework/Evento.h"
#include "framework/clClasseBaseDLL.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleDll.h"
#include "framework/tpMatrix.h"
#include "maininterface/tpEditor.h"
#include "platform/Controls.h"
#include "platform/HintWindowClass.h"

class TintEditor : public TControleBase {
  ORV_CLASSE(TintEditor)
  using EOnArquivoFechado = TEvento<void(const std::string& pID)>;     // the tab pID was closed
  using EOnArquivoModificado = TEvento<void(const std::string& pID)>;  // its file was changed
  using EOnTextoModificado = TEvento<void(const std::string& pID)>;    // its text was edited
  // The hint text for block nBloco of tab pID (line nBloco when the tab does not fold).
  using EOnGeraHint = TEvento<std::string(const std::string& pID, int nBloco)>;

  using TControleBase::TControleBase;

  EOnArquivoFechado fOnArquivoFechado;
  EOnArquivoModificado fOnArquivoModificado;
  EOnTextoModificado fOnTextoModificado;
  EOnGeraHint fOnGeraHint;
  std::string ID;

  // The operations in contract order, numbered from 0.
  virtual void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);  // 0
  virtual void Finalizar();                                                                              // 1
  // 1 Portuguese, 2 French, 3 English.
  virtual void SetaIdioma(int nIdioma);  // 2
  // The tab bar's colours.
  virtual void ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorAbaAtiva,
                               platform::TColor pCorAbaInativa, platform::TColor pCorBordaInterna);  // 3
  // The lines of the active tab.
  virtual void ConfiguraAbaAtiva(platform::TColor pCorLinhaEsquerda, platform::TColor pCorLinhaSuperior);  // 4
  virtual void LimparAbas();                                // 5: closes every tab
  virtual void ManterArquivos(const TVetorStr& pIDs);       // 6: closes the tabs not listed
  virtual void LimparTexto(const std::string& pID);         // 7
  virtual void NovoArquivo(const std::string& pID);         // 8: an empty tab
  // Appends Msg as a new last line; the lines before stay.
  virtual void AdicionarLinha(const std::string& pID, const std::string& Msg);  // 9
  // The file pArquivo (10) or the lines pTexto (11) in tab pID, captioned pTitulo.
  virtual void AbrirArquivo(const std::string& pID, const std::string& pTitulo, const std::string& pArquivo,
                            bool pAtualizar);  // 10
  virtual void AbrirArquivo(const std::string& pID, const std::string& pTitulo, const TVetorStr& pTexto,
                            bool pAtualizar);                                          // 11
  virtual void SalvarArquivo(const std::string& pID, bool pCanChangeFile);              // 12
  virtual void FecharArquivo(const std::string& pID, bool pLimpar);                     // 13
  virtual TVetorStr ExportarTexto(const std::string& pID);                              // 14
  virtual void ImportarTexto(const std::string& pID, const TVetorStr& pDados);          // 15
  virtual void SelecionarArquivo(const std::string& pID);                               // 16: to the front
  virtual void TravarArquivo(const std::string& pID, bool pTravar);                     // 17: no editing
  virtual bool IsAberto(const std::string& pID);                                        // 18
  virtual void OpcaoSalvar(const std::string& pID, bool pValor);                        // 19: the user may save
  virtual void OpcaoFechar(const std::string& pID, bool pValor);                        // 20: the user may close
  virtual void ConfiguraFormatacao(const std::string& pID, tpEditor::TEditorSetupItem pOpcao, bool pValor);  // 21
  virtual void ConfiguraFonte(const std::string& pID, const std::string& pNome, int pTamanho,
                              platform::TColor pCor);  // 22
  // Blocks of the tab open at a line beginning with pMarcaI and ending with pMarcaF.
  virtual void AdicionaMarcaBloco(const std::string& pID, const std::string& pIDMarca, const std::string& pMarcaI,
                                  const std::string& pMarcaF);  // 23
  // Lines beginning with pTexto (24), or beginning with pTextoI and ending with pTextoF (25),
  // drawn in pCor.
  virtual void AdicionaMarcaLinha(const std::string& pID, const std::string& pIDMarca, const std::string& pTexto,
                                  platform::TColor pCor);  // 24
  virtual void AdicionaMarcaLinha(const std::string& pID, const std::string& pIDMarca, const std::string& pTextoI,
                                  const std::string& pTextoF, platform::TColor pCor);  // 25
  // The word pTexto drawn in pCor.
  virtual void AdicionaMarcaPalavra(const std::string& pID, const std::string& pIDMarca, const std::string& pTexto,
                                    platform::TColor pCor);  // 26
  // Text from pTextoI to pTextoF drawn in pCor.
  virtual void AdicionaMarcaLimites(const std::string& pID, const std::string& pIDMarca, const std::string& pTextoI,
                                    const std::string& pTextoF, platform::TColor pCor);  // 27
  // Hints of the tab on or off, shown in windows of the class pHintEspecial.
  virtual void AdicionaAjudaEspecial(const std::string& pID, bool pUsarAjuda,
                                     platform::THintWindowClass pHintEspecial);                        // 28
  virtual void setScrollBar(const std::string& pIDAba, tpEditor::TExibirScrollBar pValor);             // 29
  virtual void setEnabled(const std::string& pIDAba, bool pValor);                                     // 30
  virtual void setReadOnly(const std::string& pIDAba, bool pValor);                                    // 31
  virtual void setMargem(const std::string& pIDAba, int pEsquerda, int pSuperior, int pDireita, int pInferior);  // 32
  virtual void setBorderStyle(const std::string& pIDAba, platform::TBorderStyle pValor);               // 33
  virtual void setBordas(const std::string& pIDAba, bool pBordas);                                     // 34
  virtual void setCorHighLight(const std::string& pIDAba, platform::TColor pValor);                    // 35
  virtual void setCorFundoTexto(const std::string& pIDAba, platform::TColor pValor);                   // 36
  virtual void setCorBorda(const std::string& pIDAba, platform::TColor pValor);                        // 37
};

// The editor's class reference, which the library's Dllfunc returns: the class's run-time
// information and its constructor, which builds the editor's window in pParente at that
// rectangle (nothing else is set up until Iniciar).
using TDLLEditorClass = TDLLControleBaseClass;
using TDllGetEditor = TDllGetControleBase;

// Defines the editor library's only export, returning the class reference of the editor class.
#define ORV_DLLFUNC_EDITOR(Classe) ORV_DLLFUNC_CONTROLEBASE(Classe)

// The loader of the text editor (TControleDll): loads "Objetos\TextPad.dll", builds the editor in
// pParente at that rectangle with the class's constructor and starts it (the contract's Iniciar
// with the same values); freeing it finalises the editor, frees it, then frees the library. The
// loader assigns no event: the client does.
class TEditorDll : public TControleDll {
  ORV_CLASSE(TEditorDll)
  TEditorDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintEditor* DllEditor = nullptr;  // the editor object
};

// Where the loader finds the text editor, relative to the program folder.
inline constexpr const char* kArquivoTextPad = "Objetos\\TextPad.dll";
