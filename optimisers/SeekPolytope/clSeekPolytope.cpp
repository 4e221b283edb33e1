#include "optimisers/SeekPolytope/clSeekPolytope.h"

#include <algorithm>
#include <string_view>

#include "framework/RttiRegistro.h"

namespace SeekPolytope {

TClass TSimplex::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TSimplex, TOptBase>("TSimplex").Montar();
  return &info;
}

TSimplex::TSimplex() {
  fOnMetodoOtimizacao = [this] { Executar(); };
}

void TSimplex::AdicionarDisciplina(const TDisciplina& pDisciplina) {
  TOptBase::AdicionarDisciplina(pDisciplina);
  // The evaluator's warnings (a coefficient divided by zero) reach the run log.
  FullSimplex.EqAnalitica.fOnAtualizarLog = [this](const std::string& t) { AtualizarLog(t); };
  FullSimplex.AdicionarDisciplina(Disciplina);
}

void TSimplex::Executar() {
  AtualizarLog("Algoritmo Simplex iniciado");
  const int codigo = FullSimplex.ResolverMetodoFullSimplex();
  Otimo = TSolucaoItem();
  CopiarSolucaoItem(Otimo, FullSimplex.Otimo);
  Otimo.Tag = kTagSeekPolytope;
  if (Otimo.Atual >= 0 && Otimo.Atual < Otimo.Models.Length()) Otimo.Modelo().OcorreuErro = codigo != 0;
  if (fOnAnalisarPontos.Assigned()) {
    TVetorSolucaoItem avaliados = fOnAnalisarPontos(TVetorSolucaoItem{Otimo});
    if (avaliados.Length() > 0) Otimo = avaliados[0];
  }
  if (!(fOnChecaPararExterno.Assigned() && fOnChecaPararExterno())) AtualizarOptStatus(TOptStatus());
  if (fOnPlotarGrafico.Assigned()) fOnPlotarGrafico("SolucaoOtimaAtual", TVetorSolucaoItem{Otimo});
  TOptBase::Otimo = TVetorSolucaoItem{Otimo};
  AtualizarLog("Algoritmo Simplex encerrado");
}

namespace {

// A sum of terms "number x variable": only digits, X and K symbols, signs, "*", "/" (never before
// a variable), points and commas, and no term with two variables once the parameters count as 1.
bool IsEquacaoLinear(const std::string& pEquacao, int nParametros) {
  if (pEquacao.find("/X") != std::string::npos) return false;
  if (pEquacao.find_first_not_of("0123456789XK+-*/.,") != std::string::npos) return false;
  std::string texto = pEquacao;
  for (int p = nParametros; p >= 0; --p) {
    const std::string simbolo = "K" + std::to_string(p);
    for (std::size_t pos; (pos = texto.find(simbolo)) != std::string::npos;) texto.replace(pos, simbolo.size(), "1");
  }
  std::erase_if(texto, [](char c) { return std::string_view("*,./0123456789").find(c) != std::string_view::npos; });
  return texto.find("XX") == std::string::npos;
}

}  // namespace

TVetorStr TSimplex::VerificarViabilidade(int, const TSetupGlobal& pDados) {
  TVetorStr mensagens;
  // A model may break a rule in several places (every nonlinear formula, say); the check names
  // each rule once.
  auto adicionar = [&mensagens](const char* pMensagem) {
    if (std::find(mensagens.begin(), mensagens.end(), pMensagem) == mensagens.end()) mensagens.Append(pMensagem);
  };
  if (pDados.GetTotalItensTipo("VariavelRelativa") > 0) adicionar(kMsgNaoLinear);
  if (pDados.GetTotalItensGrupo("Solver") != pDados.GetTotalItensTipo("Objetivo") + pDados.GetTotalItensTipo("Restricao"))
    adicionar(kMsgNaoLinear);
  if (pDados.GetTotalItensTipo("Objetivo") > 1) adicionar(kMsgMultiobjetivo);
  if (pDados.GetTotalItensTipo("Restricao") == 0) adicionar(kMsgSemRestricao);
  const int nParametros = pDados.GetTotalItensTipo("Parametro");
  for (int i = 1; i <= pDados.GetTotalItensGrupo("Solver"); ++i) {
    TSetupItem solver = pDados.GetItemGrupo("Solver", i);
    if (solver.ID != "EvalAlgebra") {
      adicionar(kMsgSomenteAnaliticos);
      continue;
    }
    FullSimplex.SepararVetorIn(solver.GetPropriedadeValor("Entrada"));
    if (!IsEquacaoLinear(FullSimplex.TratarEquacao(solver.GetPropriedadeValorItem("Input", 0)), nParametros))
      adicionar(kMsgNaoLinear);
  }
  return mensagens;
}

}  // namespace SeekPolytope
