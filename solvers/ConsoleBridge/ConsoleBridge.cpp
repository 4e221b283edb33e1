// The console runner library: its plug-in class forwards the contract's operations to one
// runner object, created by Iniciar and freed by Finalizar.
#include <memory>

#include "framework/clPropriedades.h"
#include "solvers/ConsoleBridge/clConsoleBridge.h"
#include "solvers/console/intConsoleBridge.h"

namespace ConsoleBridge {

// Stands between a client that holds the TintConsoleBridge contract and the runner that starts and
// watches the program. Iniciar must come first, since the setters, commands and queries use the
// runner without testing that it exists. Preparar then hands over the client's event handlers, the
// setters fix how the run behaves, and ExecutarApp starts it. Later calls act on that same runner
// until Finalizar.
class TCustomDLLConsoleBridge : public TintConsoleBridge {
  ORV_CLASSE(TCustomDLLConsoleBridge)
  void Iniciar() override { ConsoleBridge = std::make_unique<TObjetoConsoleBridge>(); }
  // Freeing the runner stops its timers but leaves a running program alive; call TerminarApp first
  // if it has to end.
  void Finalizar() override { ConsoleBridge.reset(); }
  void Preparar() override { CopiarEventos(*this, *ConsoleBridge); }
  // Call it before ExecutarApp, which is where the output window is made visible.
  void ExibirLogDOS() override { ConsoleBridge->SetExibirLogDOS(true); }
  void ExecutarApp(const std::string& AppFilename, const std::string& pParametros) override {
    ConsoleBridge->ExecutarApp(AppFilename, pParametros);
  }
  void TerminarApp(bool pAguardarEncerramento) override {
    // Before Iniciar or after Finalizar there is no runner, and the call does nothing.
    if (ConsoleBridge) ConsoleBridge->TerminarApp(pAguardarEncerramento);
  }
  void Interromper() override {
    // Ends the program as TerminarApp does, but neither waits for it nor hides the output window.
    if (ConsoleBridge) ConsoleBridge->Interromper();
  }
  void WriteComando(const std::string& pString) override { ConsoleBridge->WriteComando(pString); }
  void WriteComandoAndWaitResultado(const std::string& pComando, const std::string& pResultado) override {
    // Blocks until a line contains pResultado or "Error em:", the program ends, the client aborts
    // or the time-out passes.
    ConsoleBridge->WriteComandoAndWaitResultado(pComando, pResultado);
  }
  void WriteScript(const std::string& pScriptFile) override { ConsoleBridge->WriteScript(pScriptFile); }
  void SendKeyboardString(const std::string& pString, bool pAutoReturnKeyAfter) override {
    ConsoleBridge->SendKeyboardString(pString, pAutoReturnKeyAfter, "");
  }
  // A filter keeps matching lines out of the window only; the stored output and the line event
  // still get them.
  void AdicionarFiltroNoShowOutput(const std::string& pFiltro) override { ConsoleBridge->AdicionarFiltroNoShowOutput(pFiltro); }
  void AdicionarFiltroNoShowErro(const std::string& pFiltro) override { ConsoleBridge->AdicionarFiltroNoShowErro(pFiltro); }
  // With false no time-out applies: the wait lasts until output arrives, the program ends or the
  // run is aborted.
  void AguardarResultado() override { ConsoleBridge->AguardarResultado(false); }
  void AguardarEncerramentoApp() override { ConsoleBridge->AguardarEncerramentoApp(); }
  // With setComunicarEncerramento on, this can stay true shortly after the program has ended,
  // until the runner's timer has read the last lines.
  bool IsRunning() override { return ConsoleBridge->IsRunning(); }
  std::string getID() override { return ConsoleBridge->ID; }
  TVetorStr getOutput() override { return ConsoleBridge->Output(); }
  void setID(const std::string& pValor) override { ConsoleBridge->ID = pValor; }
  void setVisivel(bool pValor) override { ConsoleBridge->Visivel = pValor; }
  void setRedirecionarInOut(bool pValor) override { ConsoleBridge->RedirecionarInOut = pValor; }
  void setNomeAplicativo(const std::string& pValor) override { ConsoleBridge->SetNomeAplicativo(pValor); }
  void setConsoleTitle(const std::string& pValor) override { ConsoleBridge->ConsoleTitle = pValor; }
  void setCurrentDir(const std::string& pCurrentDir) override { ConsoleBridge->CurrentDir = pCurrentDir; }
  void setPrioridade(TConsoleBridgePriority pValor) override { ConsoleBridge->Prioridade = pValor; }
  // Read when ExecutarApp starts the monitor; zero or less gives an interval of 2000 there.
  void setDelayMonitorUsoCPU(int pValor) override { ConsoleBridge->DelayMonitorUsoCPU = pValor; }
  void setMonitorarUsoCPU(bool pValor) override { ConsoleBridge->MonitorarUsoCPU = pValor; }
  void setMonitorarSaida(bool pValor) override { ConsoleBridge->SetMonitorarSaida(pValor); }
  void setArmazenarSaida(bool pValor) override { ConsoleBridge->ArmazenarSaida = pValor; }
  void setComunicarEncerramento(bool pValor) override { ConsoleBridge->SetComunicarEncerramento(pValor); }
  void setAguardarProcessoIniciar(bool pValor) override { ConsoleBridge->AguardarProcessoIniciar = pValor; }
  void setAguardarSaidaInicial(bool pValor) override { ConsoleBridge->AguardarSaidaInicial = pValor; }
  void setAguardarProcessoTerminar(bool pValor) override { ConsoleBridge->AguardarProcessoTerminar = pValor; }
  // Whole seconds that must be exceeded, not just reached: with 5, the wait expires at 6000 ms.
  // Zero or less switches the time-out off.
  void setTimeOut(int pValor) override { ConsoleBridge->TimeOut = pValor; }
  void setUsarAppShortName(bool pValor) override { ConsoleBridge->UsarAppShortName = pValor; }

 protected:
  // Null before Iniciar and after Finalizar.
  std::unique_ptr<TObjetoConsoleBridge> ConsoleBridge;
};

TClass TCustomDLLConsoleBridge::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLConsoleBridge, TintConsoleBridge>("TCustomDLLConsoleBridge").Montar();
  return &info;
}

}  // namespace ConsoleBridge

ORV_DLLFUNC(ConsoleBridge::TCustomDLLConsoleBridge)
