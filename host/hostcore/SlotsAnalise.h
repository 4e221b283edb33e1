#pragma once
// The analysis slots of a run: up to "Paralelismo" worker processes, each holding its own
// instances of the study's solvers (see TrabalhadorSlot.h), evaluating the new designs of a batch
// at the same time. Slot 0 is started first, alone, and the others once it is ready, since a
// solver may number its instance by the slot and the first instance prepares what the others
// share (the finite-element solver's process folder).
//
// A slot that ends during a design (its solver crashed it, or it was killed) fails that design
// and is replaced, and so does a slot that sends a message that cannot be read (one whose
// payload is not exactly what its kind holds, or an answer whose outputs are not as many as the
// design was sent with): nothing of it reaches the design or the record; so is a slot whose solver failed a design, and a slot that ended while it
// waited for work, whose design goes to the next free slot. A slot's solvers are told its
// number (`setSlotAnalise`), except in a replacement of slot 0 once slot 0 was ready: that one is
// told the next number after the last slot's, since a solver takes number 0 as the first
// instance, which opens a new process folder; the replacement joins the run's folder instead. The others go on. A stop asked through OnParar ends every slot at once and
// raises EParadaAvaliacao: the designs under way are not evaluated.
//
// Each slot has a temporary folder of its own (its TMPDIR, inside the host's private one, named by
// the host's process id), removed once its process has ended: what its solvers keep there (the
// office's profile, scratch files) goes with it, also when the slot was killed before its solvers
// could clean up. The folders of a host that was itself killed, which no host holds locked any
// more, are removed by the next run's slots.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "host/hostcore/ProtocoloSlot.h"
#include "optimisers/core/ParadaPedida.h"
#include "optimisers/core/tpOtimizacao.h"

namespace platform {
class Process;
}

namespace hostcore {

// A stop asked for while designs were under way in the slots: the batch was not completed.
class EParadaAvaliacao : public EParadaPedida {
 public:
  using EParadaPedida::EParadaPedida;
};

class TSlotsAnalise {
 public:
  // pEstudo: the settings text of the study (its solvers, variables and attributes); pNumSlots
  // from 1. Nothing starts before the first batch; the slots' folders of runs whose host no
  // longer exists are removed.
  TSlotsAnalise(TVetorStr pEstudo, int pNumSlots);
  // Closes every slot: each finishes its solvers and ends (killed after 3 s).
  ~TSlotsAnalise();
  TSlotsAnalise(const TSlotsAnalise&) = delete;
  TSlotsAnalise& operator=(const TSlotsAnalise&) = delete;

  int NumSlots() const { return static_cast<int>(slots_.size()); }
  // Starts every slot and waits until each has loaded its solvers: a solver library that cannot
  // be loaded raises EDllLoadError here, before the run evaluates anything; a stop raises
  // EParadaAvaliacao.
  void Preparar();

  // Evaluates the designs, whose Y and M have their lengths: each is sent to a free slot, in
  // order, and pConcluido(i, avaliado, motivo) is called as design i comes back (in any order),
  // its Y and M written; a failed design has the reason. Raises EParadaAvaliacao on a stop and
  // EDllLoadError when a slot cannot start (a solver library that cannot be loaded).
  void Avaliar(const std::vector<TSolucaoItem*>& pProjetos,
               const std::function<void(std::size_t, bool, const std::string&)>& pConcluido);

  // The language of why a slot ended (1 Portuguese, 2 French, 3 English): the run's.
  int Idioma = 3;
  // The solvers' log lines.
  std::function<void(const std::string&)> OnLog;
  // Asked about every 50 ms while designs are under way or a slot takes nothing of what it is
  // sent (the workbench handles its messages there); true stops.
  std::function<bool()> OnParar;
  // A batch's new designs are about to go to the slots (their numbers in the record given).
  std::function<void(const std::vector<TSolucaoItem*>&)> OnLote;
  // A design went to slot pSlot / came back from it.
  std::function<void(int pSlot, const TSolucaoItem&)> OnIniciado;
  std::function<void(int pSlot, const TSolucaoItem&, bool pAvaliado)> OnConcluido;

 private:
  enum class TEstado { Parado, Iniciando, Pronto };
  struct TSlot {
    std::unique_ptr<platform::Process> processo;
    int fd = -1;
    TEstado estado = TEstado::Parado;
    bool iniciarEnviado = false;
    int instancia = 0;  // the number its solvers are told
    long projeto = -1;  // the design under way, -1 none
    TQuadrosSlot quadros;  // the bytes read, up to the next complete frame
    std::string pasta;  // the slot's temporary folder, removed when the slot ends
    int trava = -1;  // the folder held locked while it is the slot's, so no other run removes it
  };
  void Iniciar(int k);
  void EnviarInicio(int k);
  // When OnParar asks for a stop: every slot ended, and EParadaAvaliacao raised.
  void PararSePedido();
  // The slot's process ended, or it broke the protocol (pDanificada: a message that cannot be
  // read, or one out of place): the design under way fails.
  void Perdido(int k, const std::vector<TSolucaoItem*>& pProjetos,
               const std::function<void(std::size_t, bool, const std::string&)>& pConcluido, std::size_t& pRestantes,
               bool pDanificada = false);
  void Encerrar(int k, bool pMatar);
  void EncerrarTodos(bool pMatar = false);

  TVetorStr estudo_;
  std::vector<TSlot> slots_;
  int falhasSeguidas_ = 0;  // slots that ended before they were ready, one after another
  bool primeiroPronto_ = false;  // slot 0 was ready once: its solvers opened what the others share
  int proximaInstancia_ = 0;  // the number the next replacement of slot 0 is told
};

// How many analysis slots a run of the study uses: "Paralelismo" of its optimisation (for an
// analysis or an interpolation, whose procedure has no such setting, the machine's default), and
// 1 when every solver is the formula solver, which evaluates in microseconds in the host's own
// process, where a slot would only add the cost of the messages.
int NumeroSlots(const TDisciplina& pDisciplina);

}  // namespace hostcore
