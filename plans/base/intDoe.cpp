/*
 * Gives the experiment-plan contract its shared parts: the class information that publishes the
 * log event, placeholder bodies for the operations a plan must override, and the setup rows that
 * place a plan in the flowchart. Each operation left abstract ends in Abstrata with its own name,
 * so a call that reaches the base names what the plan lacks.
 */
#include "plans/base/intDoe.h"

#include "framework/RttiRegistro.h"

TClass TintDoe::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TintDoe, TControleGeral>("TintDoe").Publicar("OnAtualizarLog", &TintDoe::fOnAtualizarLog).Montar();
  return &info;
}

void TintDoe::GerarPontos(int, const TSetupGlobal&) {
  Abstrata(*this, "GerarPontos");
}

void TintDoe::GerarPontosIsolados(int, const TVetor&, const TVetor&, const TVetor&) {
  Abstrata(*this, "GerarPontosIsolados");
}

TVetorSolucaoItem TintDoe::GetPontos() { Abstrata(*this, "GetPontos"); }

TPontosPlano TintDoe::TomarPontos() { Abstrata(*this, "TomarPontos"); }

// The designs arrive by value and are dropped on return, so a plan that can resume has to override
// this.
void TintDoe::SetProjetosFeitos(TPontosPlano) {}

void TintDoe::ConfigurarDoe(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                            std::string_view pEdicao) {
  Setup.AdicionarPropriedade(pID, "DOE", "DOE Pontos", TVetorStr{"DOE"}, itSaidaGrafica);
  const std::string descricao(pDescricao);
  // The first field of each row names the rule and the rest are its arguments; the rows are added
  // in the order listed.
  for (const TVetorStr& regra : {TVetorStr{"AdicionarFerramenta", descricao, std::string(pEdicao), "25", "25"},
                                 TVetorStr{"AdicionarIcone", std::string(pIcone)},
                                 TVetorStr{"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntSaida", "ntInativo"},
                                 TVetorStr{"ConfigurarTipoLabel", descricao, "1"},
                                 TVetorStr{"ConfigurarNo", "poDireita", "neUnica"},
                                 TVetorStr{"AdicionarLigacaoDestino", "Interpolacao", "ligHorizontal"},
                                 // A plan alone feeds the analysis procedure, which evaluates its designs.
                                 TVetorStr{"AdicionarLigacaoDestino", "Analises", "ligHorizontal"}})
    Setup.AdicionarRegra(pID, regra);
}
