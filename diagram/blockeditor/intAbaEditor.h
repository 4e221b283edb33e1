#pragma once
// The contract of the block editor PageScribe ("Objetos\PageScribe.dll"): one text with foldable
// blocks, coloured marks, line numbers and hints. A client loads the library, creates the object
// with the default constructor, calls Iniciar with parent and rectangle, and Finalizar before
// freeing it. The virtual operations after TControleGeral's, in declaration order, are the
// contract between the libraries; all are abstract here. They are the text editor's
// (TintEditor) for a single text: the same names without the tab ID, with getters and setters in
// place of the per-tab options.
//
// The library registers no tool: it must not be loaded by a loader that asks for tools.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "maininterface/tpEditor.h"
#include "platform/Controls.h"
#include "platform/HintWindowClass.h"

class TintAbaEditor : public TControleGeral {
  ORV_CLASSE(TintAbaEditor)
  using EOnTextoModificado = TEvento<void(const std::string& pID)>;
  using EOnGetHint = TEvento<std::string(const std::string& pID, int nLinha)>;

  // Read when they fire, so they may be assigned at any time after Iniciar. OnGetHint is asked
  // for the hint of the line under the mouse (of its block number while folding is on).
  EOnTextoModificado fOnTextoModificado;
  EOnGetHint fOnGetHint;

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order.
  virtual void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);  // 18
  virtual void Mostrar();                                                   // 19
  virtual void LimparTexto();                                               // 20
  virtual void AdicionarLinha(const std::string& Msg);                      // 21
  virtual void AbrirTexto(const TVetorStr& Texto);                          // 22
  virtual void AbrirArquivo(const std::string& Arquivo);                    // 23
  virtual void SalvarArquivo(const std::string& Arquivo);                   // 24
  virtual TVetorStr ExportarTexto();                                        // 25: a copy
  virtual void AdicionaMarcaBloco(const std::string& pID, const std::string& pMarcaI,
                                  const std::string& pMarcaF);                                    // 26
  virtual void AdicionaMarcaLinha(const std::string& pID, const std::string& pTexto, platform::TColor pCor);  // 27
  virtual void AdicionaMarcaLinha(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                                  platform::TColor pCor);  // 28
  virtual void AdicionaMarcaPalavra(const std::string& pID, const std::string& pTexto, platform::TColor pCor);  // 29
  virtual void AdicionaMarcaLimites(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                                    platform::TColor pCor);                                      // 30
  virtual void AdicionaAjudaEspecial(bool pUsarAjuda, platform::THintWindowClass pHintEspecial);  // 31
  virtual void ConfiguraFonte(const std::string& pNome, int pTamanho, platform::TColor pCor);     // 32
  virtual void ConfiguraFormatacao(tpEditor::TEditorSetupItem pOpcao, bool pValor);               // 33
  virtual void setFocus();                                                                        // 34
  virtual void setScrollBar(tpEditor::TExibirScrollBar pValor);                                   // 35
  virtual void setEnabled(bool pValor);                                                           // 36
  virtual void setReadOnly(bool pValor);                                                          // 37
  virtual void setBorderStyle(platform::TBorderStyle pValor);                                     // 38
  virtual void setID(const std::string& pValor);                                                  // 39
  virtual void setArquivo(const std::string& pValor);                                             // 40
  virtual void setModificado(bool pValor);                                                        // 41
  virtual void setCanSalvar(bool pValor);                                                         // 42
  virtual void setCanFechar(bool pValor);                                                         // 43
  virtual void setCorHighLight(platform::TColor pValor);                                          // 44
  virtual void setCorFundoTexto(platform::TColor pValor);                                         // 45
  virtual void setCorBorda(platform::TColor pValor);                                              // 46
  virtual tpEditor::TExibirScrollBar getScrollBar();                                              // 47
  virtual bool getEnabled();                                                                      // 48
  virtual bool getReadOnly();                                                                     // 49
  virtual platform::TBorderStyle getBorderStyle();                                                // 50
  virtual std::string getID();                                                                    // 51
  virtual std::string getArquivo();                                                               // 52
  virtual bool getModificado();                                                                   // 53
  virtual bool getCanSalvar();                                                                    // 54
  virtual bool getCanFechar();                                                                    // 55
};

// Where a client finds the block editor, relative to the program folder.
inline constexpr const char* kArquivoPageScribe = "Objetos\\PageScribe.dll";
