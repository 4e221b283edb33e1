#pragma once
// The plug-in base and the library loader.
//
// Every plug-in library exports one function, Dllfunc, that returns the plug-in's class
// reference (ORV_DLLFUNC). A client loads the library with a loader (a TClasseInsideDLL), creates
// the object with the class's basic constructor (every field zero: no set-up code runs), and
// drives it through the virtual operations of TClasseBaseDLL, whose order is the contract
// between libraries. A plug-in sets itself up in Padrao (its tool registrations) and Iniciar.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Evento.h"
#include "framework/Exceptions.h"
#include "framework/Rtti.h"
#include "framework/tpSetup.h"

namespace platform {
class TWinControl;
}

// Asking a plug-in for an operation its class does not provide.
class EAbstractError : public Exception {
 public:
  using Exception::Exception;
};
// Raises EAbstractError for operation pOperacao of pObjeto's class ("Abstract error: TX.Op"):
// what every contract's operation does that the plug-in's class leaves out.
[[noreturn]] void Abstrata(const TObject& pObjeto, std::string_view pOperacao);

// A library that could not be loaded, or that has no Dllfunc.
class EDllLoadError : public Exception {
 public:
  using Exception::Exception;
};

// The base of every loader: owns one loaded library, freed when the loader is destroyed.
class TClasseInsideDLL : public TObject {
  ORV_CLASSE(TClasseInsideDLL)
  ~TClasseInsideDLL() override;

  // Loads the library once (a relative path below the program folder only) and returns the
  // address of its Dllfunc; null when the library cannot be loaded (after the message
  // "<path> não foi lida corretamente") or has no Dllfunc. A failed load leaves ArquivoDLL 0, so
  // a later call tries again.
  void* CarregarDll(std::string_view pArquivo);

  std::uintptr_t ArquivoDLL = 0;  // the loaded library's handle; 0 while none is loaded
};

// Dllfunc: the plug-in's class reference.
using TDllfunc = TClass (*)();

class TClasseBaseDLL : public TClasseInsideDLL {
  ORV_CLASSE(TClasseBaseDLL)
  using EOnGetParametrosModelo = TEvento<TMatrizStr()>;
  using EOnExisteErro = TEvento<void(bool pValor)>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;
  using EOnBloquearInteracaoUser = TEvento<void(bool pValor)>;

  EOnGetParametrosModelo fOnGetParametrosModelo;
  EOnExisteErro fOnExisteErro;
  EOnEditarEspecial fOnEditarEspecial;
  EOnBloquearInteracaoUser fOnBloquearInteracaoUser;
  TSetupGlobal Setup;

  // The virtual operations in contract order. Slots 1 to 5 are abstract (EAbstractError).
  virtual void Padrao();                                      // 1: register the tools in Setup
  virtual void Preparar();                                    // 2: hand events to the inner control
  virtual void Iniciar(const TSetupItem& pConfiguracao);      // 3: take in a configured item
  virtual void Finalizar();                                   // 4: release what was created
  virtual void EditarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados,
                                         platform::TWinControl* pParente);  // 5
  virtual void UpdatePropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);  // 6
  virtual TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba);                           // 7
  virtual TCuboStr GetResultadoScript(const std::string& pIDAba);                                 // 8
  virtual TCuboStr GetRegrasEdicaoEspecial();                                                     // 9
  virtual TVetorStr GetEntradaVetorial(const TSetupItem& pDados);                                 // 10
  virtual bool ExibirAbaSaidaEspecial(int pNumItemEditado, int pnPropriedade,
                                      const TSetupGlobal& pDadosGlobais);                         // 11
  virtual bool ExibirAbaSaidaEspecialNaEdicao(const TMatrizStr& pValor, int pNumItemEditado, int pnPropriedade,
                                              const TSetupGlobal& pDadosGlobais);                 // 12
  virtual TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados);                  // 13
  virtual TVetorStr VerificarPropriedadeViabilidade(int nItem, int nPropriedade, const TSetupGlobal& pDados);  // 14
  virtual TVetorStr AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados);           // 15
  virtual bool IgnorarChecagemParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados);             // 16

  // Copies the values of a configured item, by position, into Setup's item of the same ID.
  void PrepararItem(const TSetupItem& pConfiguracao);
  // Sets the published properties of pObjeto from the settings of item pID of Setup.
  void TransferirConfiguracaoToObjeto(std::string_view pID, TObject& pObjeto);
  // Registers one tool in Setup: an item with the eight standard properties.
  void AdicionarFerramenta(std::string_view pID, std::string_view pNomeDll, std::string_view pFolderDll,
                           std::string_view pClasse, std::string_view pGrupo, std::string_view pAgrupamento,
                           std::string_view pDescricao, std::string_view pIntercambiavel);
};

// Defines the library's only export, returning the class reference of the plug-in class.
#define ORV_DLLFUNC(Classe) \
  extern "C" __attribute__((visibility("default"))) TClass Dllfunc() { return Classe::ClassInfo(); }

// The message shown when a library cannot be loaded.
inline constexpr const char* kMsgDllNaoLida = " não foi lida corretamente";
