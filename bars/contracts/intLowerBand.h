#pragma once
// The contract of the lower bar StatusDock ("Objetos\StatusDock.dll") and its client wrapper.
//
// The bar is the strip at the bottom of the main window: the language flag with its menu, the
// last status text, the central tabs (flowchart, input, results), the run's progress bar with
// its stop and resume buttons, and the modified, protected, online and memory marks with their
// pop-up panels. The client assigns the eight events, calls Preparar, adds the fields (slots 18
// to 25, which gives their left-to-right order), calls ConfiguracaoPadrao and shows the bar. The
// order of the virtual operations is the contract between the libraries; the comments number
// them from 0, with TControleGeral's visual Iniciar as 16.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"

class TintLowerBand : public TControleGeral {
  ORV_CLASSE(TintLowerBand)
  using EOnIniciarProcessoLongo = TEvento<void()>;
  using EOnPararProcessoLongo = TEvento<void()>;
  using EOnStopProcess = TEvento<void()>;
  using EOnResumeProcess = TEvento<void()>;
  using EOnTrocarIdioma = TEvento<void(int nIdioma)>;
  using EOnTrocarInterfaceCentral = TEvento<void(const std::string& pIDInterface)>;
  using EOnSalvarProjeto = TEvento<TVetorStr()>;
  using EOnProtegerProjeto = TEvento<void(bool pValor)>;

  EOnIniciarProcessoLongo fOnIniciarProcessoLongo;      // before a language change from the menu
  EOnPararProcessoLongo fOnPararProcessoLongo;          // after it
  EOnStopProcess fOnStopProcess;                        // the progress bar's stop, confirmed
  EOnResumeProcess fOnResumeProcess;                    // the progress bar's resume
  EOnTrocarIdioma fOnTrocarIdioma;                      // 1, 2 or 3, chosen in the menu
  EOnTrocarInterfaceCentral fOnTrocarInterfaceCentral;  // "Fluxograma", "Input" or "Output"
  EOnSalvarProjeto fOnSalvarProjeto;                    // "Modificado" clicked or Ctrl+S while it is on
  EOnProtegerProjeto fOnProtegerProjeto;                // "Protegido" clicked or Ctrl+L: the new state

  using TControleGeral::Iniciar;
  virtual void ConfiguracaoPadrao();                                               // 17
  virtual void AdicionarCampoIdioma();                                             // 18
  virtual void AdicionarCampoTexto();                                              // 19
  virtual void AdicionarBarraAbas();                                               // 20
  virtual void AdicionarBarraProgresso();                                          // 21
  virtual void AdicionarCampoModificado();                                         // 22
  virtual void AdicionarCampoProtegido();                                          // 23
  virtual void AdicionarCampoInternet();                                           // 24
  virtual void AdicionarCampoMemoria();                                            // 25
  virtual void DeSelecionar();                                                     // 26
  virtual void SelecionarAbaCentral(const std::string& pIDAba);                    // 27
  virtual void HabilitarResultados();                                              // 28
  virtual void DesabilitarResultados();                                            // 29
  virtual void ProcessoIniciado(bool pIsResume);                                   // 30
  virtual void ProcessoFinalizado(bool pUserStop);                                 // 31
  virtual void ProjetoModificado();                                                // 32
  virtual bool InterromperOtimizacao();                                            // 33
  virtual void ProjetoInterrompido();                                              // 34
  virtual void CriarInterfaceProblema();                                           // 35
  virtual void DestruirInterfaceProblema();                                        // 36
  virtual void ExibirAviso(const std::string& pID);                                // 37
  virtual void AtualizaStatus(const std::string& pID, bool pValor);                // 38
  virtual void AtualizaStatusTexto(const std::string& pTexto);                     // 39
  virtual void AtualizaStatusInternet(bool pStatus);                               // 40
  virtual void AtualizaProgresso(double Valor, platform::TColor Cor, int Regiao);  // 41
  virtual void AtualizaConsumoMemoria();                                           // 42
};

// Dllfunc of the lower bar's library: the plug-in's class reference.
using TDllGetLowerBand = TDllfunc;

// Where a client finds the lower bar, relative to the program folder.
inline constexpr const char* kArquivoStatusDock = "Objetos\\StatusDock.dll";

// The client wrapper (TControleDll): loads the bar below the program folder, creates the object
// with the basic constructor and starts it (Iniciar) in pParente at that rectangle; freeing it
// finalises the object, frees it, then frees the library.
class TLowerBandDll : public TControleDll {
  ORV_CLASSE(TLowerBandDll)
  TLowerBandDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintLowerBand* DllLowerBand = nullptr;  // the bar's object
};
