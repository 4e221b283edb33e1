#pragma once
// The workbench's content: MainDesk ("Objetos\MainDesk.dll") in the main window's panel, and the
// host's side of its events: the project's state (file, changes, protection, the run under way),
// the project file read and written, the study run, the window locked around long processes.
//
// Order with MainDesk: load and Iniciar in the panel; the events assigned, then Preparar;
// ConstruirFluxograma (the plug-in folders read, reported through the loading progress) and the
// recovery copy's name; at the end Finalizar, the object, the library.

#include <functional>
#include <memory>
#include <string>

#include "optimisers/core/tpOtimizacao.h"

class TInterfaceDll;
class TintInterface;

namespace hostdesk {

class TJanelaPrincipal;
class TExecucaoWorkbench;

// What the host knows of the open project.
struct TEstadoProjeto {
  bool aberto = false;
  std::string arquivo;  // empty: not saved yet
  bool modificado = false;
  bool protegido = false;
  bool emProcessamento = false;
  TVetorDisciplina D;  // the study's disciplines, rebuilt from the flowchart at each change
  // The disciplines the results' rows were made by (the last run's, or the opened project's):
  // the charts find their quantities in those rows, also after the model has changed since.
  TVetorDisciplina DResultados;
};

class TAreaTrabalho {
 public:
  // pProgressoCarga follows the plug-ins' loading (item, total) while the content is built.
  TAreaTrabalho(TJanelaPrincipal& pJanela, const std::function<void(int, int)>& pProgressoCarga);
  ~TAreaTrabalho();
  TAreaTrabalho(const TAreaTrabalho&) = delete;
  TAreaTrabalho& operator=(const TAreaTrabalho&) = delete;

  TintInterface& Desk() const;
  const TEstadoProjeto& Estado() const { return estado_; }
  const TExecucaoWorkbench& Execucao() const { return *execucao_; }
  TExecucaoWorkbench& Execucao() { return *execucao_; }
  // Opens a project file as the menu's "Abrir" does.
  void AbrirProjeto(const std::string& pArquivo);
  // Whether the program may close now (the content asks to save a modified project).
  bool PodeFechar();

 private:
  void LigarEventos();
  void AtualizarTitulo();
  void RefazerDisciplinas();
  TProblema Problema() const;
  // A run or resume inside the content's event; a failure is shown and the project stays usable.
  void Executar(bool pRetomar);
  // After a run the user stopped, once the content has released the window: the content is told
  // that the run was interrupted (ProjetoInterrompido).
  void AvisarInterrupcao();
  void LerProjeto(const std::string& pArquivo);
  void SalvarProjeto(const std::string& pArquivo);

  TJanelaPrincipal& janela_;
  std::function<void(int, int)> progressoCarga_;
  std::unique_ptr<TInterfaceDll> dll_;
  TintInterface* desk_ = nullptr;  // the content's object, alive until dll_ has released it
  bool encerrando_ = false;        // the content is being released: its events change nothing
  std::unique_ptr<TExecucaoWorkbench> execucao_;
  TEstadoProjeto estado_;
  bool interrupcaoPendente_ = false;  // the run just ended was stopped by the user, not yet told
  int disciplinasRefeitas_ = 0;       // how often the disciplines were rebuilt from the model
  bool lendoProjeto_ = false;         // a project file's text is being imported into the content
};

}  // namespace hostdesk
