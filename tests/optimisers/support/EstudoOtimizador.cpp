#include "tests/optimisers/support/EstudoOtimizador.h"

#include "host/hostcore/PluginHost.h"

namespace hostteste {

TDisciplina DisciplinaDoOtimizador(const std::string& pBiblioteca, const std::vector<problemas::TVariavel>& pVariaveis,
                                   int nObjetivos, std::initializer_list<std::pair<const char*, const char*>> pValores) {
  const auto otimizador = hostcore::CriarPlugin(pBiblioteca, {});
  TDisciplina d;
  d.AdicionarDisciplina(
      problemas::Estudo(pVariaveis, nObjetivos, problemas::Configurar(otimizador->Setup().Item[0], pValores)));
  return d;
}

std::vector<std::pair<double, double>> DoisObjetivos(const TVetorSolucaoItem& pSolucoes) {
  std::vector<std::pair<double, double>> pontos;
  for (const TSolucaoItem& s : pSolucoes) pontos.emplace_back(s.Modelo().G[0], s.Modelo().G[1]);
  return pontos;
}

}  // namespace hostteste
