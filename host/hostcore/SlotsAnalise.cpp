#include "host/hostcore/SlotsAnalise.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "framework/TextoIdiomas.h"
#include "host/hostcore/PluginHost.h"
#include "host/hostcore/ProtocoloSlot.h"
#include "host/hostcore/TrabalhadorSlot.h"
#include "optimisers/process/unitProcessadores.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"

namespace hostcore {

namespace {

// Slots that end before they are ready, one after another, are a slot that cannot start.
constexpr int kFalhasInicio = 3;

// A slot's temporary folder is "slot-<host's process id>-XXXXXX" in the private temporary folder.
std::string PrefixoPastaSlot(long pHost) { return "slot-" + std::to_string(pHost) + "-"; }

// The slot's folder opened and locked for as long as the host keeps it (-1 when it cannot be): a
// process id names a process of this machine's process namespace only, and a host in another one
// (a container sharing the temporary folder) holds its folders through the lock.
int TravarPasta(const std::string& pPasta) {
  const int fd = ::open(pPasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Removes the slots' folders of runs whose host has ended without removing them (killed): those
// of a process that no longer exists and that no host holds locked. Anything else of the name (a
// file, a link) is no slot's folder and is left.
void RemoverPastasDeHostsEncerrados() {
  const std::string base = platform::PrivateTempFolder();
  for (const platform::FolderEntry& entrada : platform::ListFolder(base, "slot-*")) {
    const std::string& nome = entrada.name;
    std::size_t fim = 5;
    while (fim < nome.size() && nome[fim] >= '0' && nome[fim] <= '9') ++fim;
    if (fim == 5 || fim - 5 > 9 || fim >= nome.size() || nome[fim] != '-') continue;
    const long host = std::stol(nome.substr(5, fim - 5));
    if (host <= 0 || ::kill(static_cast<pid_t>(host), 0) == 0 || errno != ESRCH) continue;
    const int trava = TravarPasta(base + nome);
    if (trava < 0) continue;
    platform::RemoveTree(base + nome);
    ::close(trava);
  }
}

// Why slot pSlot (from 1) ended: its exit code, or -1 when it stopped answering.
std::string TextoFim(int pSlot, int codigo, int pIdioma) {
  const std::string slot = std::to_string(pSlot);
  if (codigo < 0)
    return Traduzir({"a análise simultânea %1 parou de responder", "l'analyse simultanée %1 ne répond plus",
                     "analysis slot %1 stopped answering"},
                    pIdioma, {slot});
  if (codigo > 128)
    return Traduzir({"a análise simultânea %1 terminou com o sinal %2", "l'analyse simultanée %1 s'est terminée par le signal %2",
                     "analysis slot %1 ended by signal %2"},
                    pIdioma, {slot, std::to_string(codigo - 128)});
  return Traduzir({"a análise simultânea %1 terminou com o código de saída %2",
                   "l'analyse simultanée %1 s'est terminée avec le code de sortie %2", "analysis slot %1 ended with exit code %2"},
                  pIdioma, {slot, std::to_string(codigo)});
}

// Why slot pSlot (from 1) was ended when it broke the protocol.
std::string TextoDanificada(int pSlot, int pIdioma) {
  return Traduzir({"a análise simultânea %1 enviou uma mensagem ilegível", "l'analyse simultanée %1 a envoyé un message illisible",
                   "analysis slot %1 sent a message that cannot be read"},
                  pIdioma, {std::to_string(pSlot)});
}

}  // namespace

int NumeroSlots(const TDisciplina& pDisciplina) {
  bool soFormulas = true;
  for (const TSetupItem& solver : pDisciplina.Aplicativo.Item) soFormulas = soFormulas && solver.ID == "EvalAlgebra";
  if (soFormulas) return 1;
  int n = ParalelismoPadrao(GetNumeroProcessadores());
  for (const TSetupItem& item : pDisciplina.Procedimento.Item)
    if (item.ExistePropriedade("Paralelismo")) n = item.GetPropriedadeInteiroItem("Paralelismo", 0);
  return std::max(1, n);
}

TSlotsAnalise::TSlotsAnalise(TVetorStr pEstudo, int pNumSlots)
    : estudo_(std::move(pEstudo)), slots_(static_cast<std::size_t>(std::max(1, pNumSlots))), proximaInstancia_(NumSlots()) {
  RemoverPastasDeHostsEncerrados();
}

TSlotsAnalise::~TSlotsAnalise() { EncerrarTodos(); }

void TSlotsAnalise::Preparar() { Avaliar({}, [](std::size_t, bool, const std::string&) {}); }

void TSlotsAnalise::Iniciar(int k) {
  TSlot& slot = slots_[static_cast<std::size_t>(k)];
  int par[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0)
    throw EDllLoadError(std::string("cannot start an analysis slot: ") + std::strerror(errno));
  std::string pasta = platform::PrivateTempFolder() + PrefixoPastaSlot(::getpid()) + "XXXXXX";
  if (!::mkdtemp(pasta.data())) {
    const int codigo = errno;
    ::close(par[0]);
    ::close(par[1]);
    throw EDllLoadError(std::string("cannot start an analysis slot: ") + std::strerror(codigo));
  }
  slot.trava = TravarPasta(pasta);
  platform::ProcessOptions opcoes;
  opcoes.argv = {platform::ProgramFolder() + "orvalis", kArgumentoSlot};
  opcoes.stdinFd = par[1];
  opcoes.environment = {"TMPDIR=" + pasta};
  // The programs its solvers run (each in a group of its own) end with the slot, also when a stop
  // kills it in the middle of a design, and so do the helpers those programs started.
  opcoes.endSessionWithProgram = true;
  std::string erro;
  slot.processo = platform::Process::Start(opcoes, &erro);
  ::close(par[1]);
  if (!slot.processo) {
    ::close(par[0]);
    platform::RemoveTree(pasta);
    if (slot.trava >= 0) ::close(slot.trava);
    slot.trava = -1;
    throw EDllLoadError("cannot start an analysis slot: " + erro);
  }
  slot.pasta = std::move(pasta);
  slot.fd = par[0];
  slot.estado = TEstado::Iniciando;
  slot.iniciarEnviado = false;
  slot.projeto = -1;
  slot.quadros = TQuadrosSlot();
  slot.instancia = k == 0 && primeiroPronto_ ? proximaInstancia_++ : k;
  // Slot 0 is told what to load at once; the others once slot 0 is ready (see the header).
  if (k == 0 || slots_[0].estado == TEstado::Pronto) EnviarInicio(k);
}

void TSlotsAnalise::EnviarInicio(int k) {
  TSlot& slot = slots_[static_cast<std::size_t>(k)];
  slot.iniciarEnviado = true;
  // A write that fails is a slot that has ended: its end of the socket reads so. The study can be
  // far larger than the socket holds: a slot that stalls before reading it does not hold a stop.
  EscreverQuadro(slot.fd, TMensagemSlot('I').Inteiro(slot.instancia).Texto(platform::ProgramFolder()).Textos(estudo_).Quadro(),
                 [this] { PararSePedido(); });
}

void TSlotsAnalise::Encerrar(int k, bool pMatar) {
  TSlot& slot = slots_[static_cast<std::size_t>(k)];
  if (slot.fd >= 0) ::close(slot.fd);
  slot.fd = -1;
  if (slot.processo) {
    if (pMatar || !slot.processo->Wait(3000)) slot.processo->Terminate();
    slot.processo.reset();
  }
  if (!slot.pasta.empty()) platform::RemoveTree(slot.pasta);
  slot.pasta.clear();
  if (slot.trava >= 0) ::close(slot.trava);
  slot.trava = -1;
  slot.estado = TEstado::Parado;
  slot.projeto = -1;
}

void TSlotsAnalise::EncerrarTodos(bool pMatar) {
  // Every socket is closed first, so the slots finish their solvers at the same time; slots to be
  // killed are killed together, so that a stop takes as long with many slots as with one.
  std::vector<platform::Process*> processos;
  for (TSlot& slot : slots_) {
    if (slot.fd >= 0) ::close(slot.fd);
    slot.fd = -1;
    if (pMatar) processos.push_back(slot.processo.get());
  }
  platform::Process::TerminateAll(processos);
  for (int k = 0; k < NumSlots(); ++k) Encerrar(k, false);
}

void TSlotsAnalise::Perdido(int k, const std::vector<TSolucaoItem*>& pProjetos,
                            const std::function<void(std::size_t, bool, const std::string&)>& pConcluido,
                            std::size_t& pRestantes, bool pDanificada) {
  TSlot& slot = slots_[static_cast<std::size_t>(k)];
  const long projeto = slot.projeto;
  const bool estavaPronto = slot.estado == TEstado::Pronto;
  if (slot.fd >= 0) ::close(slot.fd);
  slot.fd = -1;
  int codigo = -1;
  // A slot that broke the protocol is not waited for: it is ended at once, whatever it does.
  if (slot.processo && !pDanificada) {
    slot.processo->Wait(1000);
    codigo = slot.processo->ExitCode();
  }
  Encerrar(k, true);
  const std::string motivo = pDanificada ? TextoDanificada(k + 1, Idioma) : TextoFim(k + 1, codigo, Idioma);
  if (projeto >= 0) {
    TSolucaoItem& s = *pProjetos[static_cast<std::size_t>(projeto)];
    if (OnConcluido) OnConcluido(k, s, false);
    pConcluido(static_cast<std::size_t>(projeto), false, motivo);
    --pRestantes;
  }
  if (!estavaPronto && ++falhasSeguidas_ >= kFalhasInicio) {
    EncerrarTodos();
    throw EDllLoadError(Traduzir({"uma análise simultânea não pode iniciar: %1", "une analyse simultanée ne peut pas démarrer : %1",
                                  "an analysis slot cannot start: %1"},
                                 Idioma, {motivo}));
  }
}

void TSlotsAnalise::Avaliar(const std::vector<TSolucaoItem*>& pProjetos,
                            const std::function<void(std::size_t, bool, const std::string&)>& pConcluido) {
  std::size_t proximo = 0, restantes = pProjetos.size();
  if (OnLote && !pProjetos.empty()) OnLote(pProjetos);
  auto todosProntos = [this] {
    for (const TSlot& slot : slots_)
      if (slot.estado != TEstado::Pronto) return false;
    return true;
  };
  auto ultimaConsulta = std::chrono::steady_clock::now();
  std::vector<pollfd> fds;
  std::vector<int> deQuem;
  // Without designs: every slot is started and made ready.
  const bool preparar = pProjetos.empty();
  while (preparar ? !todosProntos() : restantes > 0) {
    // Slots that have ended are replaced, and free slots take the next designs.
    for (int k = 0; k < NumSlots(); ++k) {
      TSlot& slot = slots_[static_cast<std::size_t>(k)];
      if (slot.estado == TEstado::Parado && (preparar || proximo < pProjetos.size())) Iniciar(k);
      if (slot.estado != TEstado::Pronto || slot.projeto >= 0 || proximo >= pProjetos.size()) continue;
      const TSolucaoItem& s = *pProjetos[proximo];
      const TSolucaoSolver& m = s.Modelo();
      if (!EscreverQuadro(slot.fd, TMensagemSlot('D').Inteiro(s.ID).Vetor(s.X).Vetor(s.V).Vetor(s.W).Vetor(s.K).Vetor(m.Y).Vetor(m.M).Quadro(),
                          [this] { PararSePedido(); })) {
        // The slot ended while it waited for work (killed between two designs): the design never
        // reached it and stays for the next free slot; the slot is replaced.
        Perdido(k, pProjetos, pConcluido, restantes);
        continue;
      }
      slot.projeto = static_cast<long>(proximo++);
      if (OnIniciado) OnIniciado(k, s);
    }
    fds.clear();
    deQuem.clear();
    for (int k = 0; k < NumSlots(); ++k)
      if (slots_[static_cast<std::size_t>(k)].fd >= 0) {
        fds.push_back({slots_[static_cast<std::size_t>(k)].fd, POLLIN, 0});
        deQuem.push_back(k);
      }
    const int prontos = ::poll(fds.data(), fds.size(), 50);
    for (std::size_t f = 0; prontos > 0 && f < fds.size(); ++f) {
      if (fds[f].revents == 0) continue;
      const int k = deQuem[f];
      TSlot& slot = slots_[static_cast<std::size_t>(k)];
      char bloco[65536];
      const ssize_t n = ::read(slot.fd, bloco, sizeof bloco);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        Perdido(k, pProjetos, pConcluido, restantes);
        continue;
      }
      slot.quadros.Acrescentar(bloco, static_cast<std::size_t>(n));
      char tipo = 0;
      std::string dados;
      bool perdido = false;
      while (!perdido && slot.quadros.Proximo(tipo, dados)) {
        TLeituraSlot leitura(dados);
        if (tipo == 'L') {
          const std::string linha = leitura.Texto();
          if (!leitura.LidaInteira()) {
            perdido = true;
            break;
          }
          if (OnLog) OnLog(linha);
        } else if (tipo == 'R' && slot.estado == TEstado::Iniciando && dados.empty()) {
          slot.estado = TEstado::Pronto;
          falhasSeguidas_ = 0;
          if (k == 0) primeiroPronto_ = true;
          if (k == 0)
            for (int j = 1; j < NumSlots(); ++j)
              if (slots_[static_cast<std::size_t>(j)].estado == TEstado::Iniciando && !slots_[static_cast<std::size_t>(j)].iniciarEnviado)
                EnviarInicio(j);
        } else if (tipo == 'F') {
          const std::string motivo = leitura.Texto();
          if (!leitura.LidaInteira()) {
            perdido = true;
            break;
          }
          EncerrarTodos();
          throw EDllLoadError(motivo);
        } else if (tipo == 'A' && slot.projeto >= 0) {
          const std::int32_t resultado = leitura.Inteiro();
          const bool avaliado = resultado != 0;
          const std::string motivo = leitura.Texto();
          TVetor y = leitura.Vetor(), m = leitura.Vetor();
          const auto i = static_cast<std::size_t>(slot.projeto);
          TSolucaoSolver& modelo = pProjetos[i]->Modelo();
          // The design's outputs go back as many as they were sent: any other count would be
          // recorded as this design's, and a resume refuses a record whose designs do not fit.
          if (!leitura.LidaInteira() || (resultado != 0 && resultado != 1) || y.Length() != modelo.Y.Length() ||
              m.Length() != modelo.M.Length()) {
            perdido = true;
            break;
          }
          modelo.Y = y;
          modelo.M = m;
          slot.projeto = -1;
          --restantes;
          if (OnConcluido) OnConcluido(k, *pProjetos[i], avaliado);
          pConcluido(i, avaliado, motivo);
          // A solver that failed may have left its program or its state broken (an Octave that
          // died answers nothing more): the slot is replaced by a fresh one.
          if (!avaliado) {
            Encerrar(k, true);
            break;
          }
        } else {
          perdido = true;  // a message out of place: the slot is not to be trusted
        }
      }
      if (perdido) Perdido(k, pProjetos, pConcluido, restantes, true);
    }
    const auto agora = std::chrono::steady_clock::now();
    if (agora - ultimaConsulta >= std::chrono::milliseconds(50)) {
      ultimaConsulta = agora;
      PararSePedido();
    }
  }
}

void TSlotsAnalise::PararSePedido() {
  if (OnParar && OnParar()) {
    EncerrarTodos(true);
    throw EParadaAvaliacao("the run was stopped while designs were being evaluated");
  }
}

}  // namespace hostcore
