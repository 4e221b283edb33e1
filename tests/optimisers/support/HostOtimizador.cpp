#include "tests/optimisers/support/HostOtimizador.h"

#include "framework/Random.h"

namespace hostteste {

TVetorSolucaoItem TAvaliador::Analisar(const TVetorSolucaoItem& pSolucoes) {
  lotes.push_back(pSolucoes);
  TVetorSolucaoItem avaliados;
  CopiarVetorSolucaoItem(avaliados, pSolucoes);
  for (TSolucaoItem& s : avaliados) {
    ++avaliacoes;
    distintos_.insert(std::vector<double>(s.X.begin(), s.X.end()));
    s.ID = proximoID_++;
    s.Modelo().G = funcao_(s.X);
    s.Modelo().Viavel = true;
  }
  return avaliados;
}

bool TAvaliador::Domina(const TSolucaoItem& a, const TSolucaoItem& b) const {
  return problemas::Domina(a.Modelo().G, b.Modelo().G);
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
