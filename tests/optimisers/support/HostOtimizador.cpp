#include "tests/optimisers/support/HostOtimizador.h"

#include <algorithm>

#include "framework/Random.h"

namespace hostteste {

TVetorSolucaoItem TAvaliador::Analisar(const TVetorSolucaoItem& pSolucoes) {
  if (registrarLotes) {
    TVetorSolucaoItem lote;  // the optimiser goes on changing its own designs
    CopiarVetorSolucaoItem(lote, pSolucoes);
    lotes.push_back(lote);
  }
  TVetorSolucaoItem avaliados;
  if (analitico_) {
    avaliados = analitico_->Avaliar(pSolucoes);
  } else {
    // Each answer has its own results; its inputs, which nothing writes into, are shared.
    avaliados = pSolucoes.Clone();
    for (TSolucaoItem& s : avaliados) {
      TVetorSolucaoSolver modelos;
      CopiarVetorSolucaoSolver(modelos, s.Models);
      s.Models = modelos;
      s.Modelo().G = funcao_(s.X);
      s.Modelo().Viavel = true;
    }
  }
  for (TSolucaoItem& s : avaliados) {
    ++avaliacoes;
    distintos_.insert(std::vector<double>(s.X.begin(), s.X.end()));
    s.ID = proximoID_++;
  }
  return avaliados;
}

std::size_t TAvaliador::THashValores::operator()(const std::vector<double>& v) const {
  std::size_t h = v.size();
  for (double x : v) h = h * 1000003u ^ std::hash<double>()(x);
  return h;
}

bool TAvaliador::Domina(const TSolucaoItem& a, const TSolucaoItem& b) const {
  return analitico_ ? analitico_->Domina(a, b) : problemas::Domina(a.Modelo().G, b.Modelo().G);
}

bool TAvaliador::Registrou(const std::string& pTexto) const {
  return std::find(log.begin(), log.end(), pTexto) != log.end();
}

int TAvaliador::ContarLinhas(const std::string& pInicio) const {
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(pInicio, 0) == 0; }));
}

TVetorSolucaoItem TAvaliador::Doe() {
  if (semente) RandSeed(*semente);
  return plano;
}

void LigarOtimizador(TDllOpt& o, TAvaliador& a, const TDisciplina& pDisciplina) {
  auto disciplina = std::make_shared<TDisciplina>();
  CopiarDisciplina(*disciplina, pDisciplina);
  LigarEventosComuns(o, a);
  o.fOnChecaPararExterno = [&a] { return a.Parar(); };
  o.fOnAjustarResolucaoVariaveis = [&a, disciplina](const TVetorSolucaoItem& s) {
    a.ajustes.push_back(s);
    return disciplina->AjustaEntradasResolucao(s);
  };
  o.fOnAnalisarPontos = [&a](const TVetorSolucaoItem& s) { return a.Analisar(s); };
  o.fOnChecaRegiaoViavel = [disciplina](const TSolucaoItem& s) { return disciplina->ChecaRegiaoViavel(s); };
}

TSeekHybrid::TSeekHybrid() : plugin_(hostcore::CriarPlugin("Otimizador\\SeekHybrid.dll", {})) {}

TDllOpt& TSeekHybrid::Otimizador() const { return dynamic_cast<TDllOpt&>(plugin_->Objeto()); }

const TSetupItem& TSeekHybrid::Registrado() const { return plugin_->Setup().Item[0]; }

TVetorSolucaoItem TSeekHybrid::Executar(TAvaliador& pAvaliador, const TDisciplina& pDisciplina, bool pResume) {
  TDllOpt& otimizador = Otimizador();
  LigarOtimizador(otimizador, pAvaliador, pDisciplina);
  otimizador.Iniciar(pDisciplina.Otimizador.Item[0]);
  otimizador.Otimizar(pDisciplina, pResume);
  return otimizador.Otimo;
}

TDisciplina Disciplina(const TSeekHybrid& pOtimizador, const std::vector<problemas::TVariavel>& pVariaveis,
                       int nObjetivos, std::initializer_list<std::pair<const char*, const char*>> pValores) {
  TDisciplina d;
  d.AdicionarDisciplina(
      problemas::Estudo(pVariaveis, nObjetivos, problemas::Configurar(pOtimizador.Registrado(), pValores)));
  return d;
}

}  // namespace hostteste
