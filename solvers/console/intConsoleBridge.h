#pragma once
// The contract of the console runner library "Objetos\ConsoleBridge.dll": a client holds the
// loader TConsoleBridgeDll and talks to the runner only through TintConsoleBridge, whose 35
// operations (in declaration order) and seven events are the contract between the libraries.
//
// Calling order: create the loader; assign the events on DllConsoleBridge; Preparar (hands the
// events assigned so far to the runner); set the options; optionally write commands (they wait
// in the program's input); ExecutarApp; talk to the program; end it; free the loader.

#include <string>

#include "framework/Evento.h"
#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"
#include "solvers/console/tpConsoleBridge.h"

namespace console_eventos {
using EOnAtualizarLog = TEvento<void(const std::string& pID, const std::string& pTexto)>;
using EOnLineEndOutput = TEvento<void(const std::string& pID, const std::string& pLinha)>;
using EOnLineEndErro = TEvento<void(const std::string& pID, const std::string& pLinha)>;
using EOnComplete = TEvento<void(const std::string& pID)>;
using EOnTimeOut = TEvento<void(const std::string& pID)>;
using EOnUsoCPU = TEvento<void(const std::string& pID, float pValor)>;
using EOnAbortProcess = TEvento<bool(const std::string& pID)>;
}  // namespace console_eventos

// The seven event fields, in contract order, shared by the contract class and the runner.
struct TConsoleEventos {
  console_eventos::EOnAtualizarLog fOnAtualizarLog;
  console_eventos::EOnLineEndOutput fOnLineEndOutput;
  console_eventos::EOnLineEndErro fOnLineEndErro;
  console_eventos::EOnComplete fOnComplete;
  console_eventos::EOnTimeOut fOnTimeOut;
  console_eventos::EOnUsoCPU fOnUsoCPU;
  console_eventos::EOnAbortProcess fOnAbortProcess;
};

// Publishes the seven events of a class that holds them under their property names.
template <class C, class P>
rtti::Classe<C, P>& PublicarEventosConsole(rtti::Classe<C, P>& classe) {
  return classe.Publicar("OnAtualizarLog", &C::fOnAtualizarLog)
      .Publicar("OnLineEndOutput", &C::fOnLineEndOutput)
      .Publicar("OnLineEndErro", &C::fOnLineEndErro)
      .Publicar("OnComplete", &C::fOnComplete)
      .Publicar("OnTimeOut", &C::fOnTimeOut)
      .Publicar("OnUsoCPU", &C::fOnUsoCPU)
      .Publicar("OnAbortProcess", &C::fOnAbortProcess);
}

class TintConsoleBridge : public TObject, public TConsoleEventos {
  ORV_CLASSE(TintConsoleBridge)
  virtual void Iniciar() = 0;                                                             // 0
  virtual void Finalizar() = 0;                                                           // 1
  virtual void Preparar() = 0;                                                            // 2
  virtual void ExibirLogDOS() = 0;                                                        // 3
  virtual void ExecutarApp(const std::string& AppFilename, const std::string& pParametros) = 0;  // 4
  virtual void TerminarApp(bool pAguardarEncerramento) = 0;                               // 5
  virtual void Interromper() = 0;                                                         // 6
  virtual void WriteComando(const std::string& pString) = 0;                              // 7
  virtual void WriteComandoAndWaitResultado(const std::string& pComando, const std::string& pResultado) = 0;  // 8
  virtual void WriteScript(const std::string& pScriptFile) = 0;                           // 9
  virtual void SendKeyboardString(const std::string& pString, bool pAutoReturnKeyAfter) = 0;  // 10
  virtual void AdicionarFiltroNoShowOutput(const std::string& pFiltro) = 0;               // 11
  virtual void AdicionarFiltroNoShowErro(const std::string& pFiltro) = 0;                 // 12
  virtual void AguardarResultado() = 0;                                                   // 13
  virtual void AguardarEncerramentoApp() = 0;                                             // 14
  virtual bool IsRunning() = 0;                                                           // 15
  virtual std::string getID() = 0;                                                        // 16
  virtual TVetorStr getOutput() = 0;                                                      // 17
  virtual void setID(const std::string& pValor) = 0;                                      // 18
  virtual void setVisivel(bool pValor) = 0;                                               // 19
  virtual void setRedirecionarInOut(bool pValor) = 0;                                     // 20
  virtual void setNomeAplicativo(const std::string& pValor) = 0;                          // 21
  virtual void setConsoleTitle(const std::string& pValor) = 0;                            // 22
  virtual void setCurrentDir(const std::string& pCurrentDir) = 0;                         // 23
  virtual void setPrioridade(TConsoleBridgePriority pValor) = 0;                          // 24
  virtual void setDelayMonitorUsoCPU(int pValor) = 0;                                     // 25
  virtual void setMonitorarUsoCPU(bool pValor) = 0;                                       // 26
  virtual void setMonitorarSaida(bool pValor) = 0;                                        // 27
  virtual void setArmazenarSaida(bool pValor) = 0;                                        // 28
  virtual void setComunicarEncerramento(bool pValor) = 0;                                 // 29
  virtual void setAguardarProcessoIniciar(bool pValor) = 0;                               // 30
  virtual void setAguardarSaidaInicial(bool pValor) = 0;                                  // 31
  virtual void setAguardarProcessoTerminar(bool pValor) = 0;                              // 32
  virtual void setTimeOut(int pValor) = 0;                                                // 33
  virtual void setUsarAppShortName(bool pValor) = 0;                                      // 34
};

// Each library that uses the contract has its own description of the class (it goes away with
// the library).
inline TClass TintConsoleBridge::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TintConsoleBridge, TObject> classe("TintConsoleBridge");
    return PublicarEventosConsole(classe).Montar();
  }();
  return &info;
}

// The loader: loads the library, creates the runner object and starts it; frees them in order.
// When the library cannot be loaded, DllConsoleBridge stays empty (after the load-failure
// message) and the client reports the failure through its own log.
class TConsoleBridgeDll : public TClasseInsideDLL {
 public:
  TConsoleBridgeDll() {
    auto dllfunc = reinterpret_cast<TDllfunc>(CarregarDll("Objetos\\ConsoleBridge.dll"));
    TClass classe = dllfunc ? dllfunc() : nullptr;
    TObject* objeto = classe ? classe->Create() : nullptr;
    DllConsoleBridge = dynamic_cast<TintConsoleBridge*>(objeto);
    if (!DllConsoleBridge) delete objeto;
    if (DllConsoleBridge) DllConsoleBridge->Iniciar();
  }
  ~TConsoleBridgeDll() override {
    if (DllConsoleBridge) {
      DllConsoleBridge->Finalizar();
      delete DllConsoleBridge;
    }
  }
  TConsoleBridgeDll(const TConsoleBridgeDll&) = delete;
  TConsoleBridgeDll& operator=(const TConsoleBridgeDll&) = delete;

  TintConsoleBridge* DllConsoleBridge = nullptr;
};
