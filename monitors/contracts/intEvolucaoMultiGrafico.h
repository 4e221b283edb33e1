#pragma once
// The contract of the run-history graphs TrendWall ("Objetos\TrendWall.dll") and its client
// wrapper.
//
// A client loads the library, starts the object in a parent at a rectangle, assigns the seven
// events, calls Preparar (which hands them to the graphs) and then adds the graphs it wants, in
// tab order; during or after a run it feeds them the history as a data cube with one row per
// design. The declaration order after TControleGeral's operations is the contract between the
// libraries. No operation lets an error escape to the caller.

#include <string>

#include "bars/contracts/tpBarraAbas.h"
#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"

class TintEvolucaoMultiGrafico : public TControleGeral {
  ORV_CLASSE(TintEvolucaoMultiGrafico)
  using EOnGetIndexParametro = TEvento<int(const std::string& pParametroID)>;
  using EOnGetRestricaoLimite = TEvento<double(int pNumRestricao)>;
  using EOnGetList = TEvento<TVetorStr()>;

  // Published as the names without the "f", in this order.
  EOnGetIndexParametro fOnGetIndexParametro;    // data column of a parameter ID (-1: none)
  EOnGetRestricaoLimite fOnGetRestricaoLimite;  // limit of constraint n (0 = first)
  EOnGetList fOnGetListVariaveisComuns;         // captions of the common variables
  EOnGetList fOnGetListVariaveisRelativas;      // captions of the relative variables
  EOnGetList fOnGetListObjetivos;               // captions of the objectives
  EOnGetList fOnGetListRestricoes;              // captions of the constraints
  EOnGetList fOnGetListMonitorados;             // captions of the monitored attributes

  using TControleGeral::Iniciar;
  // Slots counted from 0 (Padrao is slot 0).
  virtual void ImportarProjeto(const TVetorStr& pDados);                       // 17
  virtual TVetorStr ExportarProjeto();                                         // 18
  virtual void Resetar();                                                      // 19: no graphs
  virtual void AdicionarGraficoEvolution();                                    // 20
  virtual void AdicionarGraficoPareto();                                       // 21
  virtual void AdicionarGraficoNivelInviabilidade();                           // 22
  virtual void AdicionarGraficoCorrelation();                                  // 23
  virtual void PlotarGraficos(const std::string& pGrupoID, const TCubo& pDados);            // 24
  virtual void SubstituirGraficosDados(const std::string& pGrupoID, const TCubo& pDados);   // 25
  virtual void ExibirAba(const std::string& pID, bool pValor);                 // 26
  virtual void setEstiloAbas(TEstiloAbas pValor);                              // 27
  virtual void setCorBarra(platform::TColor pValor);                           // 28
  virtual void setCorAbaSelecionada(platform::TColor pValor);                  // 29
  virtual void setCorAbaDesselecionada(platform::TColor pValor);               // 30
  virtual void setCorFonteAbaSelecionada(platform::TColor pValor);             // 31
  virtual void setCorFonteAbaDesselecionada(platform::TColor pValor);          // 32
  virtual void setCorFonteAbaInativa(platform::TColor pValor);                 // 33
  virtual void setAlturaBarra(int pValor);                                     // 34
  virtual void setOcultarBordaSuperiorInterna(bool pValor);                    // 35
  virtual void setOcultarBordaInferiorInterna(bool pValor);                    // 36
  virtual void setOcultarBordaDireitaInterna(bool pValor);                     // 37
  virtual void setOcultarBordaEsquerdaInterna(bool pValor);                    // 38
};

// Where clients find the graphs, relative to the program folder.
inline constexpr const char* kArquivoTrendWall = "Objetos\\TrendWall.dll";

// The client wrapper (TControleDll): loads TrendWall below the program folder, creates its object
// and starts it in pParente at that rectangle. A library that cannot be loaded is reported and
// raises EDllLoadError. The destructor finalises the object, frees it, then frees the library.
class TEvolucaoMultiGraficoDll : public TControleDll {
  ORV_CLASSE(TEvolucaoMultiGraficoDll)
  TEvolucaoMultiGraficoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintEvolucaoMultiGrafico* DllEvolucaoMultiGrafico = nullptr;  // the graphs' object
};
