/*
 * Drives a plan's working object on behalf of the host. Both generation calls obtain it through
 * Plano(true), give it the limits and the number of points, and meet in Gerar; the designs then
 * stay in its Projetos until GetPontos copies them or TomarPontos takes them away. The viability
 * check works on a discipline of its own and leaves the working object alone.
 */
#include "plans/base/clDllDoeGerador.h"

#include <utility>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

TClass TDllDoeGerador::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TDllDoeGerador, TintDoe>("TDllDoeGerador").Montar();
  return &info;
}

void TDllDoeGerador::Padrao() {
  const std::string id = Ferramenta();
  AdicionarFerramenta(id, id + ".dll", "DOE", "Estrutura", "DOE", "DOE", id, "Sim");
  Setup.AdicionarPropriedade(id, "NumeroPontos", "Número de Pontos Gerados", TVetorStr{"10"}, itInteiro);
  AdicionarPropriedadesDoPlano(id);
  ConfigurarDoe(id, "icon", id, "Editar DOE");
}

void TDllDoeGerador::Iniciar(const TSetupItem& pConfiguracao) {
  PrepararItem(pConfiguracao);
  Plano(true);
}

void TDllDoeGerador::Iniciar(platform::TWinControl*, int, int, int, int) { Plano(true); }

void TDllDoeGerador::GerarPontos(int pNumItemDoe, const TSetupGlobal& pDadosGlobais) {
  PrepararItem(pDadosGlobais.GetItem(pNumItemDoe));
  TDoeBase& plano = *Plano(true);
  plano.AdicionarDisciplina(pNumItemDoe, pDadosGlobais);
  Gerar(plano);
}

void TDllDoeGerador::GerarPontosIsolados(int pNumPontos, const TVetor& pMinimo, const TVetor& pMaximo,
                                         const TVetor& pResolucao) {
  TDoeBase& plano = *Plano(true);
  plano.NumPontos = pNumPontos;
  plano.AdicionarLimites(pMinimo, pMaximo, pResolucao);
  // The split into common and relative variables comes from the last study given to this object.
  // Limits that are not that study's variables (or come before any study) are all common
  // variables: otherwise the designs would carry empty or cut inputs.
  if (plano.NumVariaveisX + plano.NumVariaveisV != plano.NumVariaveis()) {
    plano.NumVariaveisX = plano.NumVariaveis();
    plano.NumVariaveisV = 0;
  }
  Gerar(plano);
}

// The tag has to be set before generation, which copies it into Projetos and into the log texts.
void TDllDoeGerador::Gerar(TDoeBase& pPlano) {
  CopiarEventos(*this, pPlano);
  pPlano.TagID = Ferramenta();
  pPlano.GerarPontos();
}

TVetorSolucaoItem TDllDoeGerador::GetPontos() {
  TDoeBase* plano = Plano(false);
  return plano ? ParaSolucoes(plano->Projetos) : TVetorSolucaoItem();
}

TPontosPlano TDllDoeGerador::TomarPontos() {
  TDoeBase* plano = Plano(false);
  // The exchange leaves an empty plan behind, so the values are moved and not duplicated, and a
  // second call returns no designs.
  return plano ? std::exchange(plano->Projetos, TPontosPlano()) : TPontosPlano();
}

// Creates the working object if needed, so this may precede the first generation. That generation
// uses the designs up and clears them.
void TDllDoeGerador::SetProjetosFeitos(TPontosPlano pFeitos) { Plano(true)->Feitos = std::move(pFeitos); }

TVetorStr TDllDoeGerador::VerificarViabilidade(int nItem, const TSetupGlobal& pDados) {
  TDisciplina disciplina;
  disciplina.AdicionarDisciplina(pDados);
  return VerificarCombinacoes(disciplina, nItem, pDados);
}

TVetorStr TDllDoeGerador::VerificarCombinacoes(const TDisciplina& pDisciplina, int nItem,
                                               const TSetupGlobal& pDados) const {
  TVetorStr mensagens;
  // Asking for exactly the whole grid is accepted: with 100 combinations, 100 points pass and 101
  // give the message.
  if (pDisciplina.GetMaxNumeroCombinacoes() < pDados.GetPropriedadeInteiroItem(nItem, "NumeroPontos", 0))
    mensagens.Append("O número de pontos solicitados ao " + Ferramenta() +
                     " é maior do que o número de combinações existentes no espaço de variáveis");
  return mensagens;
}
