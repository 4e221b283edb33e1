#include "solvers/ConsoleBridge/clConsoleBridge.h"

#include "framework/clFileVetorStr.h"
#include "optimisers/core/clCronometro.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/System.h"
#include "platform/Timers.h"
#include "solvers/ConsoleBridge/clCpuUsage.h"
#include "solvers/ConsoleBridge/unitDosOutput.h"

namespace ConsoleBridge {

namespace {

const char* const kErroEntrada = "Erro ao gerar entrada";
const char* const kErroIniciar = "Erro ao iniciar aplicativo";
const char* const kErroComando = "Erro ao escrever comando";
const char* const kErroResultado = "Error em:";

std::unique_ptr<platform::TTimer> NovoTimer(unsigned intervalo, std::function<void()> acao) {
  auto timer = std::make_unique<platform::TTimer>(nullptr);
  timer->SetEnabled(false);
  timer->SetInterval(intervalo);
  timer->OnTimer = [acao](platform::TObject*) { acao(); };
  return timer;
}

int Gentileza(TConsoleBridgePriority prioridade) {
  switch (prioridade) {
    case rpHigh: return -10;
    case rpAboveNormal: return -5;
    case rpIdle: return 19;
    case rpRealTime: return -20;
    default: return 0;
  }
}

// Cuts the text that arrived into lines: carriage returns are dropped, each line feed ends a
// line, and the text after the last line feed waits in `resto` for the rest of its line.
template <class Linha>
void CortarLinhas(std::string& resto, const std::string& chegou, bool fim, Linha linha) {
  resto += chegou;
  std::size_t inicio = 0, fimLinha;
  while ((fimLinha = resto.find('\n', inicio)) != std::string::npos) {
    std::string texto = resto.substr(inicio, fimLinha - inicio);
    std::erase(texto, '\r');
    linha(texto);
    inicio = fimLinha + 1;
  }
  resto.erase(0, inicio);
  if (fim && !resto.empty()) {
    std::string texto;
    texto.swap(resto);
    std::erase(texto, '\r');
    linha(texto);
  }
}

}  // namespace

TClass TObjetoConsoleBridge::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TObjetoConsoleBridge, TObject> classe("TObjetoConsoleBridge");
    return PublicarEventosConsole(classe).Montar();
  }();
  return &info;
}

TObjetoConsoleBridge::TObjetoConsoleBridge()
    : entrada_(std::make_unique<platform::Pipe>()),
      saida_(std::make_unique<platform::Pipe>()),
      erro_(std::make_unique<platform::Pipe>()) {
  if (!entrada_->IsOpen() || !saida_->IsOpen() || !erro_->IsOpen()) Relatar(kErroEntrada);
  ckMonitor_ = NovoTimer(500, [this] { LerPipes(); });
  ckRun_ = NovoTimer(500, [this] { VerificarEncerramento(); });
  ckUsoCPU_ = NovoTimer(static_cast<unsigned>(DelayMonitorUsoCPU), [this] {
    if (!Interrompido && fOnUsoCPU.Assigned() && monitorCPU_) fOnUsoCPU(ID, monitorCPU_->GetUsoCPU());
  });
}

TObjetoConsoleBridge::~TObjetoConsoleBridge() {
  // A program that still runs is not ended: it goes on without its runner.
  ckMonitor_->SetEnabled(false);
  ckRun_->SetEnabled(false);
  ckUsoCPU_->SetEnabled(false);
}

void TObjetoConsoleBridge::Relatar(const std::string& texto) {
  if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(ID, texto);
}

bool TObjetoConsoleBridge::Continuar() {
  if (fOnAbortProcess.Assigned() && fOnAbortProcess(ID)) return false;
  return !Interrompido;
}

bool TObjetoConsoleBridge::PassouTimeOut(std::uint64_t inicio, bool pHasTimeOut) {
  if (!pHasTimeOut || TimeOut <= 0) return false;
  std::uint64_t segundos = (platform::GetTickCount64() - inicio) / 1000;
  if (segundos <= static_cast<std::uint64_t>(TimeOut)) return false;
  if (fOnTimeOut.Assigned()) fOnTimeOut(ID);
  return true;
}

void TObjetoConsoleBridge::LerPipes() {
  if (Interrompido) return;
  bool terminou = !app_ || !app_->IsRunning();
  CortarLinhas(restoSaida_, saida_->ReadAvailable(), terminou, [this](const std::string& l) { LinhaSaida(l); });
  CortarLinhas(restoErro_, erro_->ReadAvailable(), terminou, [this](const std::string& l) { LinhaErro(l); });
}

void TObjetoConsoleBridge::LinhaSaida(const std::string& linha) {
  if (Interrompido) return;
  if (AguardandoResultado && linha.find(kErroResultado) != std::string::npos) {
    AguardandoResultado = false;
    ResultadoComErro = true;
  }
  if (AguardandoResultado && !ResultadoBuscado.empty() && linha.find(ResultadoBuscado) != std::string::npos) {
    AguardandoResultado = false;
    AchouResultado = true;
  }
  if (fExibirLogDOS && frmDosOutput_ && !ExisteContidoNoTexto(FiltroOutput, linha)) frmDosOutput_->AdicionarSaida(linha);
  if (ArmazenarSaida) fOutput.Append(linha);
  if (fOnLineEndOutput.Assigned()) fOnLineEndOutput(ID, linha);
}

void TObjetoConsoleBridge::LinhaErro(const std::string& linha) {
  if (Interrompido) return;
  if (AguardandoResultado && linha.find(kErroResultado) != std::string::npos) {
    AguardandoResultado = false;
    ResultadoComErro = true;
  }
  if (fExibirLogDOS && frmDosOutput_ && !ExisteContidoNoTexto(FiltroErro, linha)) frmDosOutput_->AdicionarErro(linha);
  if (fOnLineEndErro.Assigned()) fOnLineEndErro(ID, linha);
}

// A program that ended with an error code (or by a signal) is told through the log, so that a
// crash never passes for a finished run.
void TObjetoConsoleBridge::RelatarFim() {
  if (relatouFim_ || !app_ || app_->IsRunning()) return;
  relatouFim_ = true;
  int codigo = app_->ExitCode();
  if (codigo != 0) Relatar("O aplicativo " + fExecutavelName + " terminou com o código " + std::to_string(codigo));
}

void TObjetoConsoleBridge::VerificarEncerramento() {
  if (Interrompido || !app_ || app_->IsRunning()) return;
  ckRun_->SetEnabled(false);
  LerPipes();  // the program's last lines arrive before its end is told
  RelatarFim();
  ComunicouEncerramento = true;
  if (fComunicarEncerramento && fOnComplete.Assigned()) fOnComplete(ID);
}

void TObjetoConsoleBridge::ExecutarApp(const std::string& pExecutavel, const std::string& pParametros) {
  try {
    if (fExibirLogDOS && frmDosOutput_) frmDosOutput_->SetVisible(true);
    Interrompido = false;
    ComunicouEncerramento = false;
    relatouFim_ = false;
    std::string nome = platform::ExtractFileName(pExecutavel);
    fExecutavelName = nome.substr(0, nome.rfind('.'));
    // What a previous program left unread does not belong to this one.
    saida_->ReadAvailable();
    erro_->ReadAvailable();
    restoSaida_.clear();
    restoErro_.clear();

    platform::ProcessOptions opcoes;
    opcoes.argv.push_back(platform::NativePath(pExecutavel));
    for (std::string& palavra : platform::SplitCommandLine(pParametros)) opcoes.argv.push_back(std::move(palavra));
    opcoes.workingFolder = CurrentDir.empty() ? std::string() : platform::NativePath(CurrentDir);
    opcoes.niceness = Gentileza(Prioridade);
    // A run is over when its program ends: helpers it left in the background end with it.
    opcoes.endGroupWithProgram = true;
    if (RedirecionarInOut) {
      opcoes.stdinFd = entrada_->ReadFd();
      opcoes.stdoutFd = saida_->WriteFd();
      opcoes.stderrFd = erro_->WriteFd();
    }
    std::string motivo;
    app_ = platform::Process::Start(opcoes, &motivo);
    if (!app_) {
      Relatar(kErroIniciar);
      Relatar(motivo);
      return;
    }
    // The wait for the end and the wait for the first output share one time-out from the start:
    // a silent program raises OnTimeOut once, after TimeOut seconds, and is then left running
    // (the output wait is timed too, so a silent program cannot hang the run).
    const std::uint64_t inicio = platform::GetTickCount64();
    bool expirou = false;
    if (AguardarProcessoTerminar)
      while (!expirou && Continuar() && app_->IsRunning()) expirou = AguardarResultadoDesde(inicio, true);
    if (AguardarSaidaInicial && !expirou) AguardarResultadoDesde(inicio, true);
    if (!Interrompido) RelatarFim();
    if (fMonitorarSaida) ckMonitor_->SetEnabled(true);
    if (fComunicarEncerramento) ckRun_->SetEnabled(true);
    if (MonitorarUsoCPU) {
      monitorCPU_ = std::make_unique<TCpuUsage>(*app_);
      ckUsoCPU_->SetInterval(static_cast<unsigned>(DelayMonitorUsoCPU > 0 ? DelayMonitorUsoCPU : 2000));
      ckUsoCPU_->SetEnabled(true);
    }
  } catch (const std::exception&) {
    Relatar(kErroIniciar);
  }
}

void TObjetoConsoleBridge::AguardarResultado(bool pHasTimeOut) {
  AguardarResultadoDesde(platform::GetTickCount64(), pHasTimeOut);
}

bool TObjetoConsoleBridge::AguardarResultadoDesde(std::uint64_t inicio, bool pHasTimeOut) {
  bool expirou = false;
  while (Continuar() && saida_->Available() == 0 && erro_->Available() == 0 && app_ && app_->IsRunning()) {
    if ((expirou = PassouTimeOut(inicio, pHasTimeOut))) break;
    AguardarPasso(true);
  }
  LerPipes();
  return expirou;
}

void TObjetoConsoleBridge::AguardarEncerramentoApp() {
  while (!(fOnAbortProcess.Assigned() && fOnAbortProcess(ID)) && app_ && app_->IsRunning()) AguardarPasso(false);
}

void TObjetoConsoleBridge::AguardarPasso(bool pComSaida) {
  // The messages are pumped every millisecond, as the pumping wait does; between two pumps the
  // wait sleeps on the program, so its end or its answer is seen within a millisecond, not at the
  // end of the step.
  const std::uint64_t inicio = platform::GetTickCount64();
  do {
    platform::Application->ProcessMessages();
    if (!app_) return;
    const bool chegou = pComSaida ? app_->WaitForEndOrInput(1, {saida_->ReadFd(), erro_->ReadFd()}) : app_->WaitForEndOrInput(1);
    if (chegou) return;
  } while (platform::GetTickCount64() - inicio < 100);
}

void TObjetoConsoleBridge::WriteComando(const std::string& pString) {
  platform::Application->ProcessMessages();
  // Programs here read lines ended by a line feed.
  entrada_->Write(pString + "\n");
}

void TObjetoConsoleBridge::WriteComandoAndWaitResultado(const std::string& pComando, const std::string& pResultado) {
  AguardandoResultado = true;
  AchouResultado = false;
  ResultadoComErro = false;
  ResultadoBuscado = pResultado;
  WriteComando(pComando);
  // The wait reads the output itself and ends when the program ends, the client aborts or the
  // time-out passes, so it never waits for a line that cannot come.
  std::uint64_t inicio = platform::GetTickCount64();
  while (!AchouResultado && !ResultadoComErro && Continuar() && !PassouTimeOut(inicio, true)) {
    bool rodando = app_ && app_->IsRunning();
    if (rodando)
      AguardarPasso(true);
    else
      AguardarTempo(0);
    LerPipes();
    if (!rodando) break;
  }
  AguardandoResultado = false;
}

void TObjetoConsoleBridge::WriteScript(const std::string& pScriptFile) {
  try {
    for (const std::string& linha : CarregarVetorStr(pScriptFile, false)) WriteComando(linha);
  } catch (const std::exception&) {
    Relatar(kErroComando);
  }
}

void TObjetoConsoleBridge::SendKeyboardString(const std::string& pString, bool pAutoReturnKeyAfter, const std::string&) {
  entrada_->Write(pAutoReturnKeyAfter ? pString + "\n" : pString);
  platform::Application->ProcessMessages();
}

void TObjetoConsoleBridge::AdicionarFiltroNoShowOutput(const std::string& pFiltro) { FiltroOutput.Append(pFiltro); }

void TObjetoConsoleBridge::AdicionarFiltroNoShowErro(const std::string& pFiltro) { FiltroErro.Append(pFiltro); }

bool TObjetoConsoleBridge::IsRunning() {
  if (!app_) return false;
  if (fComunicarEncerramento && !ComunicouEncerramento) return true;
  return app_->IsRunning();
}

TVetorStr TObjetoConsoleBridge::Output() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fOutput);
  return copia;
}

void TObjetoConsoleBridge::TerminarApp(bool pAguardarEncerramento) {
  Interrompido = true;
  if (fExibirLogDOS && frmDosOutput_) frmDosOutput_->SetVisible(false);
  if (!app_) return;
  app_->Terminate();
  if (pAguardarEncerramento) AguardarEncerramentoApp();
}

void TObjetoConsoleBridge::Interromper() {
  Interrompido = true;
  if (app_) app_->Terminate();
}

void TObjetoConsoleBridge::SetExibirLogDOS(bool pValor) {
  if (pValor == fExibirLogDOS) return;
  fExibirLogDOS = pValor;
  if (pValor && !frmDosOutput_) frmDosOutput_ = std::make_unique<TfrmDosOutput>();
  if (pValor) frmDosOutput_->SetText("Saída do aplicativo " + fNomeAplicativo);
}

void TObjetoConsoleBridge::SetNomeAplicativo(const std::string& pValor) {
  fNomeAplicativo = pValor;
  if (fExibirLogDOS && frmDosOutput_) frmDosOutput_->SetText("Saída do aplicativo " + fNomeAplicativo);
}

void TObjetoConsoleBridge::SetMonitorarSaida(bool pValor) {
  if (pValor == fMonitorarSaida) return;
  fMonitorarSaida = pValor;
  ckMonitor_->SetEnabled(pValor);
}

void TObjetoConsoleBridge::SetComunicarEncerramento(bool pValor) {
  if (pValor == fComunicarEncerramento) return;
  fComunicarEncerramento = pValor;
  ckRun_->SetEnabled(pValor);
}

}  // namespace ConsoleBridge
