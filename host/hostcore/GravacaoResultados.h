#pragma once
// What a run leaves in its results folder, written as the run goes so that nothing is lost when
// it stops, however it stops: the run record (evaluations.txt, every design as it is evaluated),
// history.csv (rows appended in blocks, at least once a second), log.txt (appended), optimum.csv
// (replaced when the best designs change, at most once a second, and at the end), status.txt
// (the optimiser's last resumable state) and surface.csv (the fit of the response surfaces a run
// trained). The record's lines reach the system when a batch of designs is evaluated and at least
// every 20 ms within a batch, so a kill loses at most the designs of the last 20 ms. A resume reads the record and the status back, refusing those of
// another study or damaged ones before it changes any file.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Random.h"
#include "host/hostcore/ArquivoOtimo.h"
#include "host/hostcore/HistoricoProjetos.h"
#include "host/hostcore/PastaResultados.h"
#include "host/hostcore/RegistroExecucao.h"
#include "host/hostcore/SuperficieEstudo.h"
#include "host/hostcore/TabelaResultados.h"

namespace hostcore {

// What an earlier run of the same study left to go on with.
struct TRetomada {
  TOptStatus status;
  bool temStatus = false;  // the optimiser's saved state is in status
  // The run's evaluations and the designs recorded when that state was saved, from which a resume
  // goes on counting; -1 when the status does not say (written before it kept them). For a
  // finished optimisation they are read from its last state alone, and are -1 when that state
  // cannot be read or was saved after designs the record does not hold.
  int avaliacoes = -1;
  int projetosEstado = -1;
  // Where the run's random draws stood when that state was saved, from which a resumed optimiser
  // goes on drawing; all zeros when the status does not say (written before it kept them).
  TEstadoRandom sorteios{};
  // The saved state was left out: it was saved after designs the record does not hold (avisos
  // says so).
  bool estadoDescartado = false;
  bool concluido = false;  // the run finished: nothing is left to evaluate
  int projetos = 0;        // designs recovered
  bool temSemente = false;  // the record keeps the seed the run began with, in semente
  std::uint64_t semente = 0;
  std::vector<std::string> avisos;
};

class TAvaliadorEstudo;

class TGravacaoResultados {
 public:
  // Locks the folder (EPastaResultados when it cannot be used).
  TGravacaoResultados(const std::string& pPasta, const TDisciplina& pDisciplina);

  const std::string& Pasta() const { return pasta_.Pasta(); }
  // True when the folder pPasta holds something to resume. Asked before the folder is taken, so
  // that a resume with nothing to go on with neither makes the folder nor leaves its lock there.
  static bool TemRegistro(const std::string& pPasta);
  // Reads the record and the status of an earlier run of this study, handing each recorded design
  // to the evaluator pAvaliador (its Recuperar; they are indexed after). pPrecisaEstado: an
  // optimisation, whose optimiser state must be there once it was saved. Raises ERegistroInvalido
  // when they are another study's, damaged or incomplete; no file is changed then.
  TRetomada Ler(bool pPrecisaEstado, TAvaliadorEstudo& pAvaliador);
  // Starts the files: empty for a new run; for a resume the record keeps its complete entries and
  // history.csv is rebuilt from pRecuperados, the designs read back. A record begun here keeps
  // pSemente, the seed of the run's random draws, so that a resume draws what this run draws.
  void Iniciar(bool pRetomar, const THistoricoProjetos& pRecuperados, std::uint64_t pSemente);

  void Projeto(const TSolucaoItem& pSolucao);
  // Writes the record's pending lines (the end of a batch of designs).
  void Descarregar();
  // Writes the record's pending lines once its last write is as old as a line may wait, as the
  // next design would: asked while the run waits for designs, since the analysis slots' results
  // are recorded in bursts and the next design may come back minutes later, so that a killed run
  // has not lost a design recorded long before. Nothing to do costs a test.
  void DescarregarAtrasados();
  void Log(const std::string& pLinha);
  // The optimiser's state, saved when the run had made pAvaliacoes evaluations and its random
  // draws stood at pSorteios.
  void Status(const TOptStatus& pStatus, int pAvaliacoes, const TEstadoRandom& pSorteios);
  // The run finished: the record says so, and optimum.csv gets its final content.
  void Concluir();
  // Writes surface.csv: the fit of the response surfaces trained so far.
  void Superficies(const std::vector<TAjusteSuperficie>& pAjustes);
  // Writes optimum.csv with the best designs so far (and history.csv's pending rows).
  void GravarOtimo();
  std::vector<TSolucaoItem> Otimo() const { return otimo_.Otimo(); }
  // The table of optimum.csv (each constraint with its limit and whether it is met), for a
  // summary printed beside the files: built once, its names take thousands of look-ups.
  const TTabelaResultados& TabelaOtimo() const { return tabelaOtimo_; }

 private:
  // The complete lines of history.csv to keep on a resume: its bytes and its rows of designs.
  struct TPrefixoHistorico {
    std::uint64_t bytes = 0;
    int linhas = 0;
  };
  // The header and the rows of the first designs, in order, up to pProjetos of them (nothing when
  // the header is not this table's).
  TPrefixoHistorico PrefixoHistorico(int pProjetos) const;
  void GravarHistorico();
  // status.txt's whole text; a line longer than maiorLinha_ refuses it as damaged.
  std::string TextoDoStatus() const;

  TPastaResultados pasta_;
  const TDisciplina& disciplina_;
  TTabelaResultados tabela_;
  TTabelaResultados tabelaOtimo_;  // with each constraint's limit and whether it is met
  std::string impressao_;
  // The most bytes a line of the record, history.csv or status.txt holds for this study: a
  // longer one is damage, and its reader holds no more of it.
  std::size_t maiorLinha_;
  TArquivoOtimo otimo_;
  TArquivoAnexo registro_, historico_, log_;
  std::uint64_t tamanhoRegistro_ = 0, tamanhoLog_ = 0;
  // The format of the record and the status file: a resumed run keeps its record's, a new run
  // writes the current one.
  int versao_ = kVersaoRegistro;
  int projetos_ = 0;
  bool concluido_ = false;  // the record read back is of a finished run
  // The record read back lost the marker of the state in status.txt (the run stopped between
  // the two writes): the resume writes it before anything else.
  bool marcaEstadoPerdida_ = false;
  bool otimoMudou_ = false;
  std::string linhasRegistro_, linhasHistorico_;  // lines not yet written
  std::chrono::steady_clock::time_point ultimoRegistro_;
  std::chrono::steady_clock::time_point ultimoOtimo_, ultimoHistorico_;
};

}  // namespace hostcore
