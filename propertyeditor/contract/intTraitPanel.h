#pragma once
// The contract of the property grid TraitPanel ("Objetos\TraitPanel.dll") and its client loader.
//
// A client creates one TTraitPanelDll per tab of a model element's property grid: it loads the
// library, creates the panel object with its basic constructor and starts it with Iniciar on the
// client's window. The client then, in this order, assigns the five events, calls Preparar (which
// hands them to the panel; handlers assigned later never reach it), sets Editando through
// TControleGeral::setEditando, and opens either the common tab (AdicionarAbaComum, then the
// operations on the properties) or the special tab (AdicionarAbaEspecial, then UpdateAbaEspecial
// and the result requests). The virtual operations below, after TControleGeral's seventeen, are
// the contract between the libraries in this order.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

namespace platform {
class TWinControl;
}

// The kinds of a settings item's properties, in property order.
using TVetorInfoTipo = TArray<TInfoTipo>;

class TintTraitPanel : public TControleGeral {
  ORV_CLASSE(TintTraitPanel)
  using EOnLostFocus = TEvento<void()>;
  using EOnPropriedadeModificada = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnExisteErroAba = TEvento<void(const std::string& pID, bool pValor)>;

  // The five events in contract order, published under the names without the "f". pID is the
  // tab's own ID. OnEditarEspecial (pID, pValorAtual): string and OnBloquearInteracaoUser
  // (pValor) are the plug-in base's events of those names and signatures; OnExisteErro takes the
  // tab's ID besides the state, so this field takes the place of the base's.
  EOnLostFocus fOnLostFocus;                          // Enter or Escape in a box of the common tab
  EOnPropriedadeModificada fOnPropriedadeModificada;  // the common tab's property pIDItem changed
  EOnExisteErroAba fOnExisteErro;                     // a tab's error state

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  virtual void AdicionarAbaComum(const std::string& pID, const std::string& pTexto);               // 18
  virtual void AdicionarAbaEspecial(const std::string& pID, int nItem, int nPropriedade,
                                    const TSetupGlobal& pDados);                                    // 19
  virtual void UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);          // 20
  virtual void SubstituirRegrasEdicao(TCuboStr pRegrasEdicao);                                      // 21
  virtual void AdicionarPropriedades(const TSetupItem& pSetupItem);                                 // 22
  virtual void ModificarPropriedade(int nItem, TVetorStr pValor);                                   // 23
  virtual TVetorStr GetPropriedade(int nItem);                                                      // 24
  virtual TVetorStr GetPropriedade(const std::string& pIDItem);                                     // 25
  virtual TMatrizStr GetValoresEditados();                                                          // 26
  virtual TMatrizStr GetValoresOriginais();                                                         // 27
  virtual TVetorInfoTipo GetTipos();                                                                // 28
  virtual TVetorStr GetDescricao();                                                                 // 29
  virtual void LimparOpcoesObrigatorias();                                                          // 30
  virtual void AdicionarOpcoesObrigatorias(TVetorStr pValor);                                       // 31
  virtual void AplicarOpcoesObrigatorias();                                                         // 32
};

// Dllfunc of the grid's library: the plug-in's class reference.
using TDllGetTraitPanel = TDllfunc;

// Where clients find the property grid, relative to the program folder.
inline constexpr const char* kArquivoTraitPanel = "Objetos\\TraitPanel.dll";

// The client loader (TControleDll): loads the grid below the program folder, creates the panel
// object and starts it in pParente at that rectangle. A library that cannot be loaded is reported
// (" não foi lida corretamente") and raises EDllLoadError. The destructor finalises and frees the
// object, then the library; it never throws.
class TTraitPanelDll : public TControleDll {
  ORV_CLASSE(TTraitPanelDll)
  TTraitPanelDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintTraitPanel* DllTraitPanel = nullptr;  // the panel's object
};
