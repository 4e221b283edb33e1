// The modified complex optimiser plug-in ("Box Modificado"), the tool "SeekTheta" of the
// "Otimizador" folder. It hands its events and settings to its TMBA engine and runs it.
#include <memory>

#include "framework/RttiRegistro.h"
#include "optimisers/SeekTheta/clSeekTheta.h"
#include "optimisers/core/VariaveisEstudo.h"
#include "optimisers/core/clDllOpt.h"

namespace SeekTheta {

// The engine lives from Iniciar to Finalizar, and Otimizar runs the one Iniciar made.
// VerificarViabilidade goes through the same pair for its own temporary engine, so calling it
// between Iniciar and Otimizar would replace and then free the engine meant for the run.
class TCustomDllOpt : public TDllOpt {
  ORV_CLASSE(TCustomDllOpt)
  void Padrao() override {
    AdicionarFerramenta("SeekTheta", "SeekTheta.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador", "MBA",
                        "Sim");
    // The group key is the one VerificarViabilidade passes to TransferirConfiguracaoToObjeto, so
    // the two must change together.
    Setup.AdicionarPropriedades(
        "SeekTheta",
        {
            {"NPontosComplexoPadrao", "Utilizar número padrão de pontos no complexo", itEscolha, "Sim", {"Sim", "Não"}},
            {"NPontosComplexo", "Número de pontos complexos iniciais", itInteiro, "5"},
            {"NComplexosIniciais", "Número de complexos iniciais", itReal, "3"},
            {"CiclosConvergencia", "Numero de ciclos de convergência", itReal, "100"},
            {"MaxContracoes", "Número máximo de contrações", itReal, "10"},
            {"CiclosAvaliacao", "Ciclos de avaliação", itReal, "100"},
            {"MaxCiclos", "Número máximo de ciclos", itReal, "100000"},
            {"SolucaoAtual", "Solução Atual", itSaidaGrafica, "SolucaoAtual"},
        });
    ConfigurarOtimizador("SeekTheta", "icon", "Box Modificado", "Edição do Otimizador");
  }

  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    MBA = std::make_unique<TMBA>();
  }

  void Finalizar() override { MBA.reset(); }

  TCuboStr GetRegrasEdicaoEspecial() override {
    // The number of points is shown only while the default-number choice is "Não"; the text must
    // match that option in Padrao exactly. The base optimiser's rules follow.
    TCuboStr regras{TMatrizStr{TVetorStr{"ExibirCondicionada"}, TVetorStr{"NPontosComplexo"},
                               TVetorStr{"NPontosComplexoPadrao"}, TVetorStr{"Não"}}};
    for (const TMatrizStr& regra : GetRegrasOtimizador()) regras.Append(regra);
    return regras;
  }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    Iniciar(pDados.GetItem(nItem));
    TVetorStr mensagens = MBA->VerificarViabilidade(pDados);
    try {
      TransferirConfiguracaoToObjeto("SeekTheta", *MBA);
      // The check reads the variables alone: a copy of the whole study per check made opening
      // a large flowchart slow.
      TDisciplina disciplina;
      disciplina.Variaveis = VariaveisDoEstudo(pDados);
      // Counts the points for these variables before the two checks below, the second of which
      // reads GetNumeroPontosUsed.
      MBA->ContarPontosComplexo(disciplina);
      if (std::string impedimento = MBA->ImpedimentoConfiguracao(); !impedimento.empty()) mensagens.Append(impedimento);
      // The space must hold at least points x complexes designs: 5 points and 3 complexes need 15,
      // so 12 combinations add the message and 15 do not. The product is taken in double, so large
      // settings do not overflow an integer.
      if (disciplina.GetMaxNumeroCombinacoes() < double(MBA->GetNumeroPontosUsed()) * MBA->fNComplexosIniciais)
        mensagens.Append(
            "O número de pontos iniciais definidos para o algoritmo MBA é maior do que o número de combinações "
            "existentes no espaço de variáveis");
    } catch (const std::exception& erro) {
      mensagens.Append(erro.what());  // a setting that its property cannot take
    }
    // Reached after a caught exception too, so the temporary engine is freed while the messages
    // gathered so far are still returned.
    Finalizar();
    return mensagens;
  }

  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override {
    ExecutarMotorProtegido(MBA.get(), "Algoritmo MBA", pDisciplina, pResume);
  }

  std::unique_ptr<TMBA> MBA;
};

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOpt>("TCustomDllOpt").Montar();
  return &info;
}

}  // namespace SeekTheta

ORV_DLLFUNC(SeekTheta::TCustomDllOpt)
