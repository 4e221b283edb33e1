/*
 * Records an engine's calls to its host as short texts in one shared list, in call order, while
 * the answers handed back come from members such as Inicial and parar.
 */
#include "tests/optimisers/genetic/MotorRoteiro.h"

namespace roteiro {

// The handlers capture this, so a copy of one still writes to this object.
TMotorRoteiro::TMotorRoteiro() {
  TagGenetico = "seekTeste";
  fOnIniciar = [this] { eventos.push_back("start"); };
  fOnReIniciar = [this] { eventos.push_back("restart:" + std::to_string(Generation)); };
  fOnFinalizar = [this] { eventos.push_back("end"); };
  fOnGerarPopulacaoInicial = [this](int tamanho) {
    eventos.push_back("initial:" + std::to_string(tamanho));
    return Inicial;
  };
  fOnGerarNovaGeracao = [this](const TPopulacao& atual) {
    eventos.push_back("breed");
    // With no Geracao set, the current population comes back unchanged.
    return Geracao ? Geracao(Generation, atual) : atual;
  };
  fOnAtualizarLog = [this](const std::string& t) { eventos.push_back("log:" + t); };
  // Queries like this one leave no entry in eventos.
  fOnChecaPararExterno = [this] { return parar; };
  fOnGetNumAvaliacoesTotais = [this] { return avaliacoes; };
  fOnPlotarGrafico = [this](const std::string& id, const TVetorSolucaoItem& s) {
    eventos.push_back("chart:" + id + ":" + std::to_string(s.Length()));
  };
  fOnPlotarBarraProgresso = [this](double p) {
    eventos.push_back("progress");
    progresso.push_back(p);
  };
  fOnAdicionarIteracaoLog = [this](const TDadosIteracao& d) {
    eventos.push_back("record");
    registros.push_back(d);
  };
  fOnAtualizarOptStatus = [this](const TOptStatus& s) {
    eventos.push_back("status");
    // Emptied first, so nothing of the previous status can outlast the copy.
    status = TOptStatus();
    CopiarOptStatus(status, s);
  };
  fOnGetLastOptStatus = [this] { return status; };
  fOnA_Domina_B = DominaPareto;
}

std::vector<std::string> TMotorRoteiro::Log() const {
  std::vector<std::string> linhas;
  // Searching from position 0 makes this a prefix test: "log:abc" yields "abc".
  for (const std::string& e : eventos)
    if (e.rfind("log:", 0) == 0) linhas.push_back(e.substr(4));
  return linhas;
}

}  // namespace roteiro
