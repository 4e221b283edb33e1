#pragma once
// The contract of the run monitor RunMonitor ("Objetos\RunMonitor.dll") and its client wrapper.
//
// The result station creates a TProgressStationDll on its "Processo" page, which loads the
// library, creates the plug-in object and starts it; it assigns the four events, calls Preparar
// (which hands them to the station) and from then on feeds the run's messages, iterations and
// pie data through the operations below, whose declaration order is the contract between the
// libraries. The station answers the results table's questions through the events: an event left
// unassigned answers empty. No operation lets an error escape to the caller.
// Slot numbers in the comments count TClasseBaseDLL's first operation as 1.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "monitors/core/tpTaskJournal.h"
#include "table/types/tpGridSheet.h"

class TintProgressStation : public TControleGeral {
  ORV_CLASSE(TintProgressStation)
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using EOnGetFirstItemInColuna = TEvento<TVetorStr(const std::string& pIDColuna, const std::string& pValor)>;
  using EOnGetColunas = TEvento<TVetorStr()>;
  using EOnGetColunasByTipo = TEvento<TVetorStr(TGridSheetTipo pTipo)>;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;

  // Published as the names without the "f", in this order.
  // The cells of the first results row whose column pIDColuna holds pValor, one per column of
  // OnGetColunas in the same order; empty when there is none.
  EOnGetFirstItemInColuna fOnGetFirstItemInColuna;
  EOnGetColunas fOnGetColunas;              // the results table's columns as TColuna record text
  EOnGetColunasByTipo fOnGetColunasByTipo;  // the same for one column type
  EOnAtualizarStatus fOnAtualizarStatus;    // a status text for the status bar

  using TControleGeral::Iniciar;
  // Row 0, cell 0 is the verb: "GetLogGlobal" answers the message table's record text; any
  // other verb an empty vector.
  virtual TVetorStr ProcessaComando(const TMatrizStr& pComando);              // 18
  virtual void AdicionarMensagemLog(const std::string& pValor);               // 19
  // Stores and shows the iteration, then enables the page "Algoritmo".
  virtual void AdicionarIteracao(const TDadosIteracao& pDadosIteracao);       // 20
  virtual void RemoverCamposGraficos();                                       // 21
  // Shows the chart field and rebuilds the "Avaliações" pie (part i: ID, description, value,
  // colour); the feasibility twin rebuilds "Viabilidade".
  virtual void AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                          const TVetorInt& pCores);           // 22
  virtual void AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                           const TVetorInt& pCores);          // 23
  // The process log: section "LogGlobal" (messages and pies), then "LogIteracao" (iterations).
  virtual TVetorStr ExportarTaskJournal();                                    // 24
  virtual void ImportarTaskJournal(TVetorStr pDados);                         // 25: taken
  virtual void SelecionarItem(const std::string& pIDItem);                    // 26: "Global" or "Algoritmo"
  // Repaint throttle in ms (0: at once) of the iteration log's tables and the message table.
  virtual void setDelayUpdateTela(int pValor);                                // 27
};

// Where clients find the run monitor, relative to the program folder.
inline constexpr const char* kArquivoRunMonitor = "Objetos\\RunMonitor.dll";

// The client wrapper (TControleDll): loads the run monitor below the program folder, creates its
// object and starts it in pParente at that rectangle. A library that cannot be loaded is reported
// ("<path> não foi lida corretamente") and raises EDllLoadError. The destructor finalises the
// object, frees it, then frees the library.
class TProgressStationDll : public TControleDll {
  ORV_CLASSE(TProgressStationDll)
  TProgressStationDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintProgressStation* DllProgressStation = nullptr;  // the station's object
};
