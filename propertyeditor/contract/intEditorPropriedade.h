#pragma once
// The contract of the property editor TraitBench ("Objetos\TraitBench.dll") and its client
// wrapper.
//
// A client creates a TEditorPropriedadeDll on its window, which loads the library, creates the
// editor object with its basic constructor and starts it with Iniciar; the client assigns the
// events and speaks to the editor only through the virtual operations below, whose order is the
// contract between the libraries (slot numbers count TControleGeral's Iniciar as 17).
//
// Records cross as the address of the caller's record and the qualified name of its type
// ("tpGrafico.TEixo"): the editor reads the record through the type registry, works on its own
// copies, never writes the caller's memory, and hands edited records back as record text
// (ExportarPropriedade, ExportarPropriedades).

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "propertyeditor/contract/tpEditorPropriedade.h"

namespace platform {
class TWinControl;
}

class TintEditorPropriedade : public TControleGeral {
  ORV_CLASSE(TintEditorPropriedade)
  using EOnAdicionarItem = TEvento<void()>;
  using EOnRemoverItem = TEvento<void(int nItem)>;
  using EOnEdicaoRealizada = TEvento<void()>;
  using EOnEdicaoCancelada = TEvento<void()>;
  using EOnGetRegrasEdicao = TEvento<TCuboStr(const std::string& pClasse)>;

  // The events in contract order (published as the names without the "f"). The fifth and sixth,
  // OnExisteErro (pValor) and OnEditarEspecial (pID, pValorAtual): string, are the plug-in
  // base's events of those names and signatures.
  EOnAdicionarItem fOnAdicionarItem;
  EOnRemoverItem fOnRemoverItem;
  EOnEdicaoRealizada fOnEdicaoRealizada;  // the user confirmed an edit
  EOnEdicaoCancelada fOnEdicaoCancelada;
  EOnGetRegrasEdicao fOnGetRegrasEdicao;

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  virtual void ConfiguraIndice(const std::string& pID, const std::string& pTexto, const std::string& pIDBaseItens,
                               const std::string& pTextoBaseItens);                                  // 18
  virtual void ConfigurarEstilo(TEditorEstilo pEstilo);                                               // 19
  virtual void ExibirBarraEdicao(bool pExibir);                                                       // 20
  virtual void LimparConteudo();                                                                      // 21
  virtual void AdicionarPropriedade(const void* pRecord, const std::string& pClasse);                 // 22
  virtual void AdicionarPropriedadePadrao(const void* pRecord, const std::string& pClasse);           // 23
  virtual void EditarPropriedade(const void* pRecord, const std::string& pClasse,
                                 const TVetorStr& pVetorEdicao);                                      // 24
  virtual void ModificarPropriedadeTexto(const std::string& pIDItem, const std::string& pTexto);      // 25
  virtual void SelecionarItemByID(const std::string& pIDItem);                                        // 26
  virtual void AtivarItem(const TVetorStr& pIDItem, bool pValor);                                     // 27
  virtual TVetorStr ExportarPropriedade(int nProp);                                                   // 28
  virtual TVetorStr ExportarPropriedades();                                                           // 29
  virtual double GetPosicaoSplitPropriedades();                                                       // 30
  virtual void SetPosicaoSplitPropriedades(double pValor);                                            // 31
  virtual int GetAlturaTotalPropriedades();                                                           // 32
  virtual void setBordasJanelaEdicao(bool pValor);                                                    // 33
  virtual void setBordasJanelaPropriedade(bool pValor);                                               // 34
  virtual void setIncluirBarrasTitulos(bool pValor);                                                  // 35
  virtual void setDelayChange(bool pValor);                                                           // 36
  virtual void setAutoNumerarItens(bool pValor);                                                      // 37
};

// Dllfunc of the editor's library: the plug-in's class reference.
using TDllEditorPropriedadeClass = TClass;
using TDllGetEditorPropriedade = TDllfunc;

// Where clients find the property editor, relative to the program folder.
inline constexpr const char* kArquivoTraitBench = "Objetos\\TraitBench.dll";

// The client wrapper (TControleDll): loads the editor below the program folder, creates the object
// and starts it in pParente at that rectangle. A library that cannot be loaded is reported
// (" não foi lida corretamente") and raises EDllLoadError. The destructor finalises and frees the
// object, then the library; it never throws (an error while finishing is swallowed).
class TEditorPropriedadeDll : public TControleDll {
  ORV_CLASSE(TEditorPropriedadeDll)
  TEditorPropriedadeDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintEditorPropriedade* DllEditorPropriedade = nullptr;  // the editor's object
};
