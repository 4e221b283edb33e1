#pragma once
// The run monitor as the result station holds it: RunMonitor loaded from the program folder on a
// form through TProgressStationDll, its events answered by a results table (a GridSheet object)
// with the columns "ID", "x", "f", "Viável".

#include <memory>
#include <string>
#include <vector>

#include "monitors/RunMonitor/clProgressStation.h"
#include "monitors/contracts/intProgressStation.h"
#include "table/types/intGridSheet.h"
#include "tests/framework/controls/FormularioTeste.h"

class RunMonitorTeste : public FormularioTeste {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A second station on the same form, wired to the same results table.
  std::unique_ptr<TProgressStationDll> NovaEstacao();
  TintProgressStation& S() { return *estacao->DllProgressStation; }
  // The station's own control (the test reads its public fields and drives the contract objects
  // it holds; nothing of the plug-in's code is linked).
  static RunMonitor::TProgressStation& Estacao(TProgressStationDll& e) {
    return *static_cast<RunMonitor::TProgressStation*>(e.DllProgressStation->ControleAtual());
  }
  RunMonitor::TProgressStation& Estacao() { return Estacao(*estacao); }
  TintGridSheet& Tabela(TGridSheetDll& t) { return *t.DllGridSheet; }
  TintGridSheet& Resultados() { return *resultados->DllGridSheet; }
  // Whether the page "Algoritmo" can be selected (the station ends on "Global").
  static bool AlgoritmoAtivo(TProgressStationDll& e);
  static std::string Escala(TProgressStationDll& e) {
    return Estacao(e).LogIteracao->TextoEscala();
  }
  static TDadosIteracao Iteracao(const std::string& pTexto, std::vector<std::string> pLabels,
                                 std::vector<std::string> pIDs);

  std::unique_ptr<TGridSheetDll> resultados;
  std::unique_ptr<TProgressStationDll> estacao;
  std::vector<std::string> status;
};

std::vector<std::string> Linhas(const TVetorStr& v);
std::vector<std::vector<std::string>> Linhas(const TMatrizStr& m);
