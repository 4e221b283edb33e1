/*
 * Builds the setting for run monitor tests: a form, a results grid with three known rows, and a
 * progress station that reads the grid through callbacks. SetUp creates them in that order, since
 * the station's callbacks need the grid, and TearDown releases them in reverse. Status texts sent
 * by the station collect in the fixture, and the helpers turn grid vectors into standard ones,
 * probe a tab and build iteration data.
 */
#include "tests/monitors/RunMonitor/RunMonitorFixture.h"

#include "tests/support/AlertResponder.h"

std::vector<std::string> Linhas(const TVetorStr& v) { return {v.begin(), v.end()}; }

std::vector<std::vector<std::string>> Linhas(const TMatrizStr& m) {
  std::vector<std::vector<std::string>> r;
  for (const TVetorStr& l : m) r.push_back(Linhas(l));
  return r;
}

void RunMonitorTeste::SetUp() {
  FormularioTeste::SetUp();
  form->SetBounds(40, 40, 720, 440);
  using namespace tpGridSheet;
  resultados = std::make_unique<TGridSheetDll>(form.get(), 0, 0, 0, 0);
  TintGridSheet& r = Resultados();
  r.setColunaID(false);
  r.AdicionarColuna("ID", "ID", alCentro, false, false, tpTab_Texto, 0);
  r.AdicionarColuna("x", "x", alCentro, false, false, tpTab_Numero, 2);
  r.AdicionarColuna("f", "f", alCentro, false, false, tpTab_Numero, 2);
  r.AdicionarColuna("Viável", "Viável", alCentro, false, false, tpTab_Boolean, 0);  // as the history has it
  // Cells follow the order of the columns added above. The IDs 7, 9 and 11 are what an iteration's
  // points refer to, and row 9 covers an infinite, non-viable result.
  r.AdicionarItens(TMatrizStr{TVetorStr{"7", "1", "10", "True"}, TVetorStr{"9", "3", "+INF", "False"},
                              TVetorStr{"11", "2", "4", "True"}});
  estacao = NovaEstacao();
}

// The callbacks capture the fixture and look the grid up at each call, so a station made here must
// not be used after the grid is released. They are assigned before Preparar so that they are
// already in place when it runs.
std::unique_ptr<TProgressStationDll> RunMonitorTeste::NovaEstacao() {
  auto e = std::make_unique<TProgressStationDll>(form.get(), 0, 0, 720, 440);
  TintProgressStation& s = *e->DllProgressStation;
  s.fOnGetColunas = [this] { return Resultados().ExportarColunas(); };
  s.fOnGetColunasByTipo = [this](tpGridSheet::TGridSheetTipo t) { return Resultados().ExportarColunasByTipo(t); };
  s.fOnGetFirstItemInColuna = [this](const std::string& pColuna, const std::string& pValor) {
    const int n = Resultados().GetFirstItemIndexInColuna(pColuna, pValor);
    // A negative index means no match and yields an empty row; "9" in column "ID" yields the
    // second row.
    return n < 0 ? TVetorStr() : Resultados().GetItem(n);
  };
  s.fOnAtualizarStatus = [this](const std::string& t) { status.push_back(t); };
  s.Preparar();
  s.Mostrar();
  return e;
}

void RunMonitorTeste::TearDown() {
  estacao.reset();
  resultados.reset();
  FormularioTeste::TearDown();
}

// Finds out by trying: it selects the tab and checks whether the selection took. The bar is left
// on "Global", whatever was selected before.
bool RunMonitorTeste::AlgoritmoAtivo(TProgressStationDll& e) {
  TintBarraAbas& abas = *Estacao(e).BarraAbas->DllBarraAbas;
  abas.SelecionarAba("Algoritmo");
  const bool ativo = abas.GetAbaAtualID() == "Algoritmo";
  abas.SelecionarAba("Global");
  return ativo;
}

// The text becomes a one-cell matrix, and labels and IDs are appended in the order given, paired
// only by position.
TDadosIteracao RunMonitorTeste::Iteracao(const std::string& pTexto, std::vector<std::string> pLabels,
                                         std::vector<std::string> pIDs) {
  TDadosIteracao d;
  d.Informacoes = TMatrizStr{TVetorStr{pTexto}};
  for (auto& l : pLabels) d.PontosLabel.Append(l);
  for (auto& i : pIDs) d.PontosID.Append(i);
  return d;
}
