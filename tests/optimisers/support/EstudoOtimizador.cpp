/*
 * Turns a plug-in library's path into the discipline of a study: the plug-in is created, the first
 * item of its setup is copied with the requested settings changed, and that item joins the
 * variables and objectives in the study from which a TDisciplina is filled.
 */
#include "tests/optimisers/support/EstudoOtimizador.h"

#include "host/hostcore/PluginHost.h"

namespace hostteste {

TSetupItem ItemOtimizador(const std::string& pBiblioteca,
                          std::initializer_list<std::pair<const char*, const char*>> pValores) {
  const auto otimizador = hostcore::CriarPlugin(pBiblioteca, {});
  return problemas::Configurar(otimizador->Setup().Item[0], pValores);
}

TDisciplina Disciplina(const problemas::TProblemaAnalitico& pProblema, const TSetupItem& pOtimizador) {
  TSetupGlobal estudo = pProblema.Estudo;
  estudo.AdicionarItem(pOtimizador);
  TDisciplina d;
  d.AdicionarDisciplina(estudo);
  return d;
}

TDisciplina DisciplinaDoOtimizador(const std::string& pBiblioteca, const std::vector<problemas::TVariavel>& pVariaveis,
                                   int nObjetivos,
                                   std::initializer_list<std::pair<const char*, const char*>> pValores) {
  TDisciplina d;
  d.AdicionarDisciplina(problemas::Estudo(pVariaveis, nObjetivos, ItemOtimizador(pBiblioteca, pValores)));
  return d;
}

std::vector<std::pair<double, double>> DoisObjetivos(const TVetorSolucaoItem& pSolucoes) {
  std::vector<std::pair<double, double>> pontos;
  // The designs must already be evaluated with at least two objectives; the points keep the order
  // of the designs.
  for (const TSolucaoItem& s : pSolucoes) pontos.emplace_back(s.Modelo().G[0], s.Modelo().G[1]);
  return pontos;
}

}  // namespace hostteste
