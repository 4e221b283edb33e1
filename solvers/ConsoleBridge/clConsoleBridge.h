#pragma once
// The console runner: starts a console program with redirected pipes, writes commands into
// its input, hands its output back line by line, and watches its end, its time-out and its
// processor use. Everything runs on the caller's thread: the waits process the application's
// messages in 100 ms steps, and the runner's three timers (output reader, end watcher and
// processor-use sampler) fire inside them.

#include <memory>
#include <string>

#include "framework/Rtti.h"
#include "solvers/console/intConsoleBridge.h"

namespace platform {
class Pipe;
class Process;
class TTimer;
}  // namespace platform

namespace ConsoleBridge {

class TCpuUsage;
class TfrmDosOutput;

class TObjetoConsoleBridge : public TObject, public TConsoleEventos {
  ORV_CLASSE(TObjetoConsoleBridge)
  TObjetoConsoleBridge();
  ~TObjetoConsoleBridge() override;

  void ExecutarApp(const std::string& pExecutavel, const std::string& pParametros);
  void TerminarApp(bool pAguardarEncerramento);
  void Interromper();
  void WriteComando(const std::string& pString);
  void WriteComandoAndWaitResultado(const std::string& pComando, const std::string& pResultado);
  void WriteScript(const std::string& pScriptFile);
  // Programs here have no console window to type into: the text goes to their input.
  void SendKeyboardString(const std::string& pString, bool pAutoReturnKeyAfter, const std::string& pWindowPartialTitle);
  void AdicionarFiltroNoShowOutput(const std::string& pFiltro);
  void AdicionarFiltroNoShowErro(const std::string& pFiltro);
  void AguardarResultado(bool pHasTimeOut);
  void AguardarEncerramentoApp();
  bool IsRunning();
  TVetorStr Output() const;

  // Options with side effects.
  bool ExibirLogDOS() const { return fExibirLogDOS; }
  void SetExibirLogDOS(bool pValor);
  const std::string& NomeAplicativo() const { return fNomeAplicativo; }
  void SetNomeAplicativo(const std::string& pValor);
  bool MonitorarSaida() const { return fMonitorarSaida; }
  void SetMonitorarSaida(bool pValor);
  bool ComunicarEncerramento() const { return fComunicarEncerramento; }
  void SetComunicarEncerramento(bool pValor);

  // Options read by the next ExecutarApp or the next line.
  std::string ID;
  bool Visivel = false;  // there are no console windows here: kept for the contract
  bool RedirecionarInOut = true;
  std::string ConsoleTitle;
  std::string CurrentDir;
  TConsoleBridgePriority Prioridade = rpDefault;
  int DelayMonitorUsoCPU = 2000;
  bool MonitorarUsoCPU = false;
  bool ArmazenarSaida = false;
  bool AguardarProcessoIniciar = true;
  bool AguardarSaidaInicial = true;
  bool AguardarProcessoTerminar = true;
  int TimeOut = 0;  // seconds; 0: none
  bool UsarAppShortName = true;

  // The output window, once ExibirLogDOS was turned on.
  TfrmDosOutput* JanelaSaida() const { return frmDosOutput_.get(); }

 private:
  bool Continuar();
  bool PassouTimeOut(std::uint64_t inicio, bool pHasTimeOut);
  // One wait for output from the given start time; true when it ended by the time-out.
  bool AguardarResultadoDesde(std::uint64_t inicio, bool pHasTimeOut);
  // One step of the waits: up to 100 ms pumping the messages, ended at once by the program's end
  // or, with pComSaida, by its output.
  void AguardarPasso(bool pComSaida);
  void LerPipes();
  void LinhaSaida(const std::string& linha);
  void LinhaErro(const std::string& linha);
  void VerificarEncerramento();
  void RelatarFim();
  void Relatar(const std::string& texto);

  std::unique_ptr<platform::Process> app_;
  std::unique_ptr<platform::Pipe> entrada_, saida_, erro_;
  std::string restoSaida_, restoErro_;  // text after the last line feed, until its line ends
  std::unique_ptr<platform::TTimer> ckMonitor_, ckRun_, ckUsoCPU_;
  std::unique_ptr<TCpuUsage> monitorCPU_;
  std::unique_ptr<TfrmDosOutput> frmDosOutput_;
  bool Interrompido = false;
  bool ComunicouEncerramento = false;
  bool relatouFim_ = false;
  bool fExibirLogDOS = false;
  bool fMonitorarSaida = false;
  bool fComunicarEncerramento = false;
  std::string fNomeAplicativo;
  std::string fExecutavelName;
  TVetorStr fOutput, FiltroOutput, FiltroErro;
  bool AguardandoResultado = false, AchouResultado = false, ResultadoComErro = false;
  std::string ResultadoBuscado;
};

}  // namespace ConsoleBridge
