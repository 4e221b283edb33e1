#pragma once
// The contract of the tab bar TabStrip ("Objetos\TabStrip.dll") and its client wrapper.
//
// A client creates a TBarraAbasDll on its window, which loads the library, creates the plug-in
// object with its basic constructor and starts it with Iniciar; the client then adds one tab per
// page (the address of the variable that holds the page, and its kind: caControle for a control
// of the client's own library, caControleDll for another plug-in's object) and speaks to the bar
// only through the virtual operations below, whose order is the contract between the libraries.
// The bar places, shows and hides the pages and never frees them.
//
// The three events are read when they fire, so a client may assign them before or after
// Iniciar; there is no Preparar to call.

#include <string>

#include "bars/contracts/tpBarraAbas.h"
#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "platform/Colors.h"

class TControleBase;
namespace platform {
class TBitmap;
class TWinControl;
}  // namespace platform

class TintBarraAbas : public TControleGeral {
  ORV_CLASSE(TintBarraAbas)
  using EOnAbaBeforeSelecionar = TEvento<void(const std::string& pID)>;
  using EOnAbaSelecionada = TEvento<void(const std::string& pID)>;
  using EOnIconeClicado = TEvento<void(const std::string& pID, const std::string& pIDIcone)>;

  EOnAbaBeforeSelecionar fOnAbaBeforeSelecionar;  // before an active tab becomes the selected one
  EOnAbaSelecionada fOnAbaSelecionada;            // after it has
  EOnIconeClicado fOnIconeClicado;                // a press on an active icon of a tab

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order. Tabs and icons are
  // found by ID (exact, first match); an ID that is not there is reported in a warning box
  // ("Erro de Programação: <ID>") and the operation does nothing more.
  virtual void LimparAbas();                                                                  // 18
  virtual void AtivarAbas(bool pValor, bool pIncluirSelecionada);                             // 19
  virtual void AdicionarAba(const std::string& pID, const std::string& pTexto, void* pControle,
                            TCampoTipo pTipo);                                                // 20
  virtual void SelecionarAba(const std::string& pID);                                         // 21
  virtual void AtivarAba(const std::string& pID, bool pValor);                                // 22
  virtual void ExibirAba(const std::string& pID, bool pValor);                                // 23
  virtual void MarcarAbaErro(const std::string& pID, bool pValor);                            // 24
  virtual void ModificarAba(const std::string& pID, const std::string& pTexto);               // 25
  virtual void RemoverAba(const std::string& pID);                                            // 26
  virtual void RemoverItem(const std::string& pID);                                           // 27
  // The bar keeps copies of the two images (a null image counts as an empty one).
  virtual void AdicionarIcone(const std::string& pID, const std::string& pIDIcone, const platform::TBitmap* pIconeAtivo,
                              const platform::TBitmap* pIconeInativo);                        // 28
  virtual void ConfigurarIcone(const std::string& pID, const std::string& pIDIcone, bool pAtivo);  // 29
  virtual void RemoverIcone(const std::string& pID, const std::string& pIDIcone);             // 30
  // A small control of the client's shown in the strip while the tab is selected; not owned.
  virtual void AdicionarBarraControle(const std::string& pID, TControleBase* pControle, bool pVisivel);  // 31
  virtual void ExibirBarraControle(const std::string& pID, bool pValor);                      // 32
  virtual int GetNumeroAbas();                                                                // 33
  virtual std::string GetAbaAtualID();                                                        // 34: "" when none
  virtual std::string GetAbaID(int pnItem);                                                   // 35: "" outside the tabs
  virtual int GetAbaAtualLargura();                                                           // 36: -1 when none
  virtual int GetAbaAtualAltura();                                                            // 37: -1 when none
  virtual bool ExisteAba(const std::string& pID);                                             // 38: no warning
  virtual bool IsAbaExibida(const std::string& pID);                                          // 39: no warning
  virtual int ProcurarItem(const std::string& pID, bool AvisarErro);                          // 40
  virtual int ProcurarIcone(const std::string& pID, const std::string& pIDIcone, bool AvisarErro);  // 41
  virtual void setSelecionarAbaCriada(bool pValor);                                           // 42
  virtual void setExibirBarraAbas(TExibirBarraAbas pValor);                                   // 43
  virtual void setEstiloAbas(TEstiloAbas pValor);                                             // 44
  virtual void setCorBarra(platform::TColor pValor);                                          // 45
  virtual void setCorAbaSelecionada(platform::TColor pValor);                                 // 46
  virtual void setCorAbaDesselecionada(platform::TColor pValor);                              // 47
  virtual void setCorFonteAbaSelecionada(platform::TColor pValor);                            // 48
  virtual void setCorFonteAbaDesselecionada(platform::TColor pValor);                         // 49
  virtual void setCorFonteAbaInativa(platform::TColor pValor);                                // 50
  virtual void setCorBordaInterna(platform::TColor pValor);                                   // 51
  virtual void setCorBordaExterna(platform::TColor pValor);                                   // 52
  virtual void setCorLinhaEsquerda(platform::TColor pValor);                                  // 53
  virtual void setCorLinhaSuperior(platform::TColor pValor);                                  // 54
  virtual void setGapInicial(int pValor);                                                     // 55
  virtual void setAlturaBarra(int pValor);                                                    // 56
  virtual TEstiloAbas getEstiloAbas();                                                        // 57
};

// Dllfunc of the tab bar's library: the plug-in's class reference.
using TDllGetBarraAbas = TDllfunc;

// Where a client finds the tab bar, relative to the program folder.
inline constexpr const char* kArquivoTabStrip = "Objetos\\TabStrip.dll";

// The client wrapper (TControleDll): loads the tab bar below the program folder, creates the object
// and starts it in pParente at that rectangle. The destructor finalises the object, frees it, then
// frees the library; the pages survive it. A library that cannot be loaded is reported
// (" não foi lida corretamente") and raises EDllLoadError, so no client works on a missing bar.
class TBarraAbasDll : public TControleDll {
  ORV_CLASSE(TBarraAbasDll)
  TBarraAbasDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintBarraAbas* DllBarraAbas = nullptr;  // the bar's object
};
