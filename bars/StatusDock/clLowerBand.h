#pragma once
// TLowerBand: the lower bar of the main window. It holds the status bar with a fixed set of
// fields (language, status text, central tabs, run progress, modified, protected, online and
// memory), the language menu and the three floating panels, turns the main interface's
// notifications (a run started or ended, the project was modified, a status text) into field
// states, and field clicks and the keys Ctrl+S and Ctrl+L into events.
//
// Texts and pictures come from the text library "DLLs\LowerBand.DLL" (tab captions: string
// language × 1000 + 1 to 3). A status text is cleared 2500 ms after its last change (window
// timer 1 of the bar's window).

#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"

class TMenuTask;

namespace StatusDock {

class TBarraStatus;
class TMemoryPanel;
class TProtectedPanel;
class TStopProcessPanel;

class TLowerBand : public TControleBase {
  ORV_CLASSE(TLowerBand)
  using EOnIniciarProcessoLongo = TEvento<void()>;
  using EOnPararProcessoLongo = TEvento<void()>;
  using EOnStopProcess = TEvento<void()>;
  using EOnResumeProcess = TEvento<void()>;
  using EOnTrocarIdioma = TEvento<void(int nIdioma)>;
  using EOnTrocarInterfaceCentral = TEvento<void(const std::string& pIDInterface)>;
  using EOnSalvarProjeto = TEvento<TVetorStr()>;
  using EOnProtegerProjeto = TEvento<void(bool pValor)>;

  TLowerBand(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TLowerBand() override;

  EOnIniciarProcessoLongo fOnIniciarProcessoLongo;
  EOnPararProcessoLongo fOnPararProcessoLongo;
  EOnStopProcess fOnStopProcess;
  EOnResumeProcess fOnResumeProcess;
  EOnTrocarIdioma fOnTrocarIdioma;
  EOnTrocarInterfaceCentral fOnTrocarInterfaceCentral;
  EOnSalvarProjeto fOnSalvarProjeto;
  EOnProtegerProjeto fOnProtegerProjeto;

  std::unique_ptr<TMenuTask> menuIdioma;
  std::unique_ptr<TMemoryPanel> menuMemory;
  std::unique_ptr<TStopProcessPanel> menuStopProcess;
  std::unique_ptr<TProtectedPanel> menuProtected;
  std::unique_ptr<TBarraStatus> BarraStatus;

  // The language step: flag, hint, tab captions, memory panel, menu and bar.
  void SetaIdioma(int nIdioma);

  void ConfiguracaoPadrao();
  void AdicionarCampoIdioma();
  void AdicionarCampoTexto();
  void AdicionarBarraAbas();
  void AdicionarBarraProgresso();
  void AdicionarCampoModificado();
  void AdicionarCampoProtegido();
  void AdicionarCampoInternet();
  void AdicionarCampoMemoria();
  void DeSelecionar();
  void SelecionarAbaCentral(const std::string& pIDAba);
  void HabilitarResultados();
  void DesabilitarResultados();
  void ProcessoIniciado(bool pIsResume);
  void ProcessoFinalizado(bool pUserStop);
  void ProjetoModificado();
  bool InterromperOtimizacao();
  void ProjetoInterrompido();
  void CriarInterfaceProblema();
  void DestruirInterfaceProblema();
  void ExibirAviso(const std::string& pID);
  void AtualizaStatus(const std::string& pID, bool pValor);
  void AtualizaStatusTexto(const std::string& pTexto);
  void AtualizaStatusInternet(bool pStatus);
  void AtualizaProgresso(double Valor, platform::TColor Cor, int Regiao);
  void AtualizaConsumoMemoria();

 private:
  // Each panel hidden and placed above its field, inside the host window.
  void Posicionar();
  void EscolherIdioma(const std::string& pIDItem);
  void CampoAtivado(const std::string& pID, bool pAtivo);
  void TeclaMonitorada(int pVK_Key, bool pCtrl);
  void TimerTexto();
  // The bitmap resource of the text library; empty when the library or the picture is missing.
  platform::TBitmap Icone(const std::string& pNome) const;
  void AdicionarIcones(const std::string& pID, const std::string& pAtivo, const std::string& pInativo);
};

}  // namespace StatusDock
