#include "tests/optimisers/genetic/MotorRoteiro.h"

#include "tests/optimisers/core/EstudoTeste.h"

namespace roteiro {

TIndividuo Individuo(double x, TVetor g, int r) {
  TIndividuo i;
  i.Dados.X = TVetor{x};
  i.Dados.ID = static_cast<int>(x * 10);
  i.Dados.Modelo().G = g;
  i.Rank = r;
  return i;
}

TPopulacao Populacao(std::initializer_list<TIndividuo> individuos) {
  TPopulacao p;
  for (const TIndividuo& i : individuos) AdicionarIndividuo(p, i);
  return p;
}

TDisciplina Disciplina(int nObjetivos) {
  TSetupGlobal s;
  estudo::Item(s, "VariavelComum", "Variavel", {{"Minimo", "0"}, {"Maximo", "10"}, {"Resolucao", "0.5"}});
  for (int n = 0; n < nObjetivos; ++n) estudo::Item(s, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  TDisciplina d;
  d.AdicionarDisciplina(s);
  return d;
}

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
    return Geracao ? Geracao(Generation, atual) : atual;
  };
  fOnAtualizarLog = [this](const std::string& t) { eventos.push_back("log:" + t); };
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
    status = TOptStatus();
    CopiarOptStatus(status, s);
  };
  fOnGetLastOptStatus = [this] { return status; };
  fOnA_Domina_B = [](const TSolucaoItem& a, const TSolucaoItem& b) {
    bool melhor = false;
    for (int n = 0; n < a.Modelo().G.Length(); ++n) {
      if (a.Modelo().G[n] > b.Modelo().G[n]) return false;
      melhor = melhor || a.Modelo().G[n] < b.Modelo().G[n];
    }
    return melhor;
  };
}

std::vector<std::string> TMotorRoteiro::Log() const {
  std::vector<std::string> linhas;
  for (const std::string& e : eventos)
    if (e.rfind("log:", 0) == 0) linhas.push_back(e.substr(4));
  return linhas;
}

}  // namespace roteiro
