/*
 * Runs an engine for a plug-in and registers the settings and display rules that users see for it.
 * A protected run empties Otimo, then ExecutarMotor prepares the engine, runs it and copies its
 * optimum back. Settings are registered in Setup as texts and transferred to the engine just
 * before the run, so they must be configured first. The genetic class adds its own settings and
 * rules around the common ones and checks the population size against the variables' grids.
 */
#include "optimisers/core/clDllOpt.h"

#include "framework/clPropriedades.h"
#include "optimisers/core/ParadaPedida.h"
#include "optimisers/core/clOptEventosRegistro.h"

TClass TDllOpt::ClassInfo() {
  // Built once, on the first call, and kept for the life of the process, so the pointer returned
  // stays valid. The events are published by the same function that TOptBase uses, which keeps the
  // two sets alike.
  static const TClassInfo info = [] {
    rtti::Classe<TDllOpt, TClasseBaseDLL> classe("TDllOpt");
    return PublicarEventosOtimizador(classe).Montar();
  }();
  return &info;
}

TClass TDllOptGenetico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TDllOptGenetico, TDllOpt>("TDllOptGenetico").Montar();
  return &info;
}

void TDllOpt::Otimizar(const TDisciplina&, bool) {
  Abstrata(*this, "Otimizar");
}

bool TDllOpt::OptimizationRequiresDOE() { return true; }

void TDllOpt::ExecutarMotor(TOptBase& pMotor, const TDisciplina& pDisciplina, bool pResume,
                            bool pTransferirConfiguracao) {
  // The events go first because the engine evaluates designs, reads its counts and writes its log
  // through them; the lines that ExecutarMotorProtegido logs after a failure need them too.
  CopiarEventos(*this, pMotor);
  if (pTransferirConfiguracao) TransferirConfiguracaoToObjeto(Setup.GetID(0), pMotor);
  // The discipline must be in place before the run: the engine draws its random points from the
  // discipline's grids and takes from it the number of combinations that ends the search.
  pMotor.AdicionarDisciplina(pDisciplina);
  pMotor.Otimizar(pResume);
  // The copy is made in a local first, so Otimo changes only once the whole optimum has been
  // copied.
  TVetorSolucaoItem otimo;
  CopiarVetorSolucaoItem(otimo, pMotor.Otimo);
  Otimo = otimo;
}

void TDllOpt::ExecutarMotorProtegido(TOptBase* pMotor, const std::string& pAlgoritmo, const TDisciplina& pDisciplina,
                                     bool pResume, bool pTransferirConfiguracao) {
  // Emptied before the engine is tested, so a call without an engine does not leave the optimum of
  // an earlier run. ExecutarMotor fills Otimo as its last step, so a run cut short leaves it empty
  // as well.
  Otimo = TVetorSolucaoItem();
  if (!pMotor) return;
  try {
    // Handlers are tried in order: the one for EParadaPedida must stay ahead of the general one,
    // or a stop asked for by the user would be logged as a failure.
    ExecutarMotor(*pMotor, pDisciplina, pResume, pTransferirConfiguracao);
  } catch (const EParadaPedida&) {
    // The user's stop cut the designs under way short: the run ends stopped, and the log says so.
    pMotor->AtualizarLog(pAlgoritmo + " interrompido pelo usuário");
  } catch (const std::exception& erro) {
    pMotor->AtualizarLog(pAlgoritmo + " interrompido: " + erro.what());
  }
}

namespace {

// One row of a settings table. The pointers own nothing and the rows below fill them with string
// literals; the default is a text whatever the type.
struct TConfiguracao {
  const char* id;
  const char* descricao;
  const char* padrao;
  TInfoTipo tipo;
  bool simNao;
};

void Registrar(TSetupGlobal& setup, std::string_view pID, std::initializer_list<TConfiguracao> lista) {
  for (const TConfiguracao& c : lista) {
    // Only a yes/no setting gets a list of options, and its default must be one of the two texts,
    // spelled the same way as in the rules that compare with it.
    if (c.simNao)
      setup.AdicionarPropriedade(pID, c.id, c.descricao, TVetorStr{c.padrao}, c.tipo, TVetorStr{"Sim", "Não"});
    else
      setup.AdicionarPropriedade(pID, c.id, c.descricao, TVetorStr{c.padrao}, c.tipo);
  }
}

// A display rule: four one-element rows.
TMatrizStr Regra(const char* verbo, const char* propriedade, const char* depende, const char* valor) {
  return TMatrizStr{TVetorStr{verbo}, TVetorStr{propriedade}, TVetorStr{depende}, TVetorStr{valor}};
}

// The two rules of a switch and its limit: the switch shows when automatic stop rules are off,
// the limit when its switch is on.
void RegrasLimite(TCuboStr& regras, const char* chave, const char* limite) {
  // The limit's rule names only its own switch, not CriterioParadaAuto, and uses a different verb
  // from the switch's rule.
  regras.Append(Regra("ExibirCondicionada", chave, "CriterioParadaAuto", "Não"));
  regras.Append(Regra("ExibirCondicionadaVisivel", limite, chave, "Sim"));
}

}  // namespace

void TDllOpt::ConfigurarOtimizador(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                                   std::string_view pEdicao) {
  // Ids such as MaxNAvaliacoesTotais are spelled exactly as TOptBase publishes them, so a rename
  // has to be made on both sides. Both budgets start switched off, and the engine tests the switch
  // before the limit: 4000 counts for nothing until UsarNAvaliacoesTotais is on, and then the run
  // stops when the count passes it, at 4001 or more.
  Registrar(Setup, pID,
            {{"SolucaoOtimaAtual", "Solução Ótima Atual", "SolucaoOtimaAtual", itSaidaGrafica, false},
             {"MaxNTryingNewSinglePoints", "Número máximo de tentativas de completar conjunto de pontos únicos",
              "1000", itInteiro, false},
             {"CriterioParadaAuto", "Usar critérios de parada padrões", "Sim", itEscolha, true},
             {"UsarNAvaliacoesTotais", "Limitar o processo à um número máximo de soluções avaliadas", "Não",
              itEscolha, true},
             {"MaxNAvaliacoesTotais", "Número máximo de soluções avaliadas", "4000", itInteiro, false},
             {"UsarNAvaliacoesUnicas", "Limitar o processo à um número máximo de soluções únicas avaliadas", "Não",
              itEscolha, true},
             {"MaxNAvaliacoesUnicas", "Número máximo de soluções únicas avaliadas", "1500", itInteiro, false}});
  // The same description goes into the tool's row and the label's row, so the two cannot differ.
  std::string descricao(pDescricao);
  for (const TVetorStr& regra :
       {TVetorStr{"AdicionarFerramenta", descricao, std::string(pEdicao), "25", "25"},
        TVetorStr{"AdicionarIcone", std::string(pIcone)},
        TVetorStr{"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
        TVetorStr{"ConfigurarTipoLabel", descricao, "1"}, TVetorStr{"ConfigurarNo", "poSuperior", "neUnica"},
        TVetorStr{"ConfigurarNo", "poInferior", "neUnica"}, TVetorStr{"ConfigurarNo", "poEsquerda", "neMultiplo"},
        TVetorStr{"AdicionarLigacaoDestino", "Otimizacao", "ligHorizontal"}})
    Setup.AdicionarRegra(pID, regra);
}

TCuboStr TDllOpt::GetRegrasOtimizador() {
  TCuboStr regras;
  RegrasLimite(regras, "UsarNAvaliacoesTotais", "MaxNAvaliacoesTotais");
  RegrasLimite(regras, "UsarNAvaliacoesUnicas", "MaxNAvaliacoesUnicas");
  return regras;
}

void TDllOptGenetico::ConfigurarOtimizadorGenetico(std::string_view pID, std::string_view pIcone,
                                                   std::string_view pDescricao, std::string_view pEdicao) {
  // Registered in two groups with the common settings between them, so the order of these three
  // calls is the order in which the settings reach Setup.
  Registrar(Setup, pID,
            {{"SolucaoAtual", "Solução Atual", "SolucaoAtual", itSaidaGrafica, false},
             {"TamanhoPopulacao", "Tamanho da população", "20", itInteiro, false},
             {"Geracoes", "Número de gerações", "100", itInteiro, false},
             {"ProbMutacao", "Probabilidade de mutação de um indivíduo", "1", itReal, false},
             {"ProbCruzamento", "Probabilidade de cruzamento", "0.9", itReal, false},
             {"IndiceDistribuicaoMutacao", "Índice de redistribuição da mutação", "20", itReal, false},
             {"ManterFilhoPreMutacao", "Manter também os filhos originais que sofrerem mutação", "Sim", itEscolha,
              true},
             {"MaxNTryingNewGeneration",
              "Número máximo de ciclos de geração de filhos não repetidos na população", "100", itInteiro, false}});
  // This also adds the tool, icon and node rows, so a genetic plug-in that called
  // ConfigurarOtimizador itself would register them twice.
  ConfigurarOtimizador(pID, pIcone, pDescricao, pEdicao);
  Registrar(Setup, pID,
            {{"UsarNTryingsRank1", "Parar o processo se toda a população for rank 1", "Sim", itEscolha, true},
             {"MaxNTryingsRank1", "Número de gerações para o critério de população rank 1", "20", itInteiro, false},
             {"UsarNTryingsEqualF", "Parar o processo se as soluções não mudarem", "Sim", itEscolha, true},
             {"MaxNTryingsEqualF", "Número de gerações para o critério de população constante", "20", itInteiro,
              false}});
}

TCuboStr TDllOptGenetico::GetRegrasOtimizadorGenetico() {
  // The common rules come first, then a switch and limit pair for each genetic stop rule: eight
  // rules in all.
  TCuboStr regras = GetRegrasOtimizador();
  RegrasLimite(regras, "UsarNTryingsRank1", "MaxNTryingsRank1");
  RegrasLimite(regras, "UsarNTryingsEqualF", "MaxNTryingsEqualF");
  return regras;
}

TVetorStr TDllOptGenetico::VerificarViabilidade(int nItem, const TSetupGlobal& pDados) {
  TVetorStr mensagens;
  // The check works on a discipline of its own, built from pDados, and leaves the plug-in's
  // settings and last optimum untouched.
  TDisciplina disciplina;
  disciplina.AdicionarDisciplina(pDados);
  int tamanho = pDados.GetPropriedadeInteiroItem(nItem, "TamanhoPopulacao", 0);
  // Two variables with 3 levels each give 9 designs: a population of 20 is refused, since it could
  // not be filled without repeats, while one of exactly 9 passes. An empty list means that nothing
  // was found against the model.
  if (disciplina.GetMaxNumeroCombinacoes() < tamanho) mensagens.Append(kMsgPopulacaoMaior);
  return mensagens;
}
