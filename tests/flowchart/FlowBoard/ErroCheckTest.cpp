// The model check of a flowchart tab: the default script on an empty diagram, the circular
// reference alert, the modes of a link rule, the switch, the snapshot after a load and the
// check's and a load's reads of the nodes' settings.

#include <functional>
#include <utility>

#include "flowchart/FlowBoard/clFluxogramaWithErroCheck.h"
#include "tests/flowchart/FlowBoard/FlowBoardTeste.h"

namespace {

using Linha = std::vector<std::string>;

class ErroCheck : public FlowBoardTeste {
 protected:
  void SetUp() override {
    FlowBoardTeste::SetUp();
    aba.reset();
    auto tab = std::make_unique<FlowBoard::TFluxogramaWithErroCheck>(form.get(), 0, 0, 1000, 640);
    check = tab.get();
    aba = std::move(tab);
    aba->ID = "Entrada";
    aba->SetaIdioma(1);
    Registrar();
    aba->AdicionarPropriedade("Meta", "Nivel", "Nivel", itNivel, TVetorStr{"0"}, TVetorStr());
  }
  std::vector<Linha> Achados() {
    std::vector<Linha> linhas;
    for (int i = 0; i < Tabela().getTotalItens(); ++i) linhas.push_back(::Linhas(Tabela().GetItem(i)));
    return linhas;
  }
  FlowBoard::TFluxogramaWithErroCheck* check = nullptr;
};

// The tools that the default script's existence rules count (a count of an unknown tool is a
// programming error of the diagram), and the script's first section alone.
void RegistrarFerramentasEstudo(FlowBoard::TFluxogramaWithErroCheck& f) {
  for (const char* id : {"VariavelComum", "VariavelRelativa", "Objetivo", "Disciplina", "Solver", "DOE", "Otimizacao",
                         "Analises", "Interpolacao"})
    f.AdicionarFerramenta("Estudo", id, id, id, id, 25, 25);
  TVetorStr existencia;
  for (int i = 0; i < 8; ++i) existencia.Append(f.ScriptCheck[i]);
  f.ScriptCheck = existencia;
}

TEST_F(ErroCheck, AnEmptyDiagramLacksEveryPartOfAStudyInScriptOrder) {
  RegistrarFerramentasEstudo(*check);
  EXPECT_TRUE(check->ExistemErrosProblema());
  std::vector<Linha> esperado;
  for (const char* texto : {"Problema requer ao menos 1 variavel", "Problema requer ao menos 1 objetivo",
                            "Problema requer ao menos 1 disciplina", "Problema requer ao menos 1 solver",
                            "Problema requer a definicao de um DOE", "Problema requer a definição do processo"})
    esperado.push_back(Linha{texto, "Erro", "-1"});
  EXPECT_EQ(Achados(), esperado);
  testsupport::SaveScreen(*aba->Janela(), "FlowBoard", "empty-findings");
}

TEST_F(ErroCheck, ALevelThatIsMinusOneOrNoWholeNumberIsAProbableCircularReference) {
  check->ScriptCheck = TVetorStr();
  const int no = Adicionar("Meta", 100, 100);
  const struct {
    const char* nivel;
    bool alerta;
  } casos[] = {{"-1", true}, {"0", false}, {"3", false}, {"x", true}, {"", true}, {"1.5", true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nivel);
    W().SetValorItemPorNumero(no, 0, caso.nivel);
    check->VerificarFluxograma();
    const std::vector<Linha> esperado =
        caso.alerta ? std::vector<Linha>{{"Provável referência circular", "Alerta", std::to_string(no)}} : std::vector<Linha>{};
    EXPECT_EQ(Achados(), esperado);
  }
}

TEST_F(ErroCheck, ALinkRuleSearchesByModeAndAModeThatIsNoWholeNumberSearchesNothing) {
  const int entrada = Adicionar("Entrada", 100, 100);
  const int meta = Adicionar("Meta", 300, 100);
  Ligar(entrada, meta);
  const struct {
    const char* regra;
    bool erro;
  } casos[] = {{"Meta#Dados#2#20", false},          // entering from group Dados
               {"Meta#Entrada#4#20", false},        // entering from tool Entrada
               {"Meta#Dados#1#20", true},           // leaving: none
               {"Meta#Dados#x#20", true},           // no whole number
               {"Meta#Dados,Entrada#1#20", true},   // the second target has no mode
               {"Meta#Calculo,Dados#3,2#20", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.regra);
    check->ScriptCheck = TVetorStr{"[Conexao]", caso.regra};
    check->VerificarFluxograma();
    const std::vector<Linha> esperado =
        caso.erro ? std::vector<Linha>{{"Variavel não conectada", "Erro", std::to_string(meta)}} : std::vector<Linha>{};
    EXPECT_EQ(Achados(), esperado);
  }
}

TEST_F(ErroCheck, SwitchedOffTheTableKeepsTheLastFindingsUntilSwitchedOnAgain) {
  RegistrarFerramentasEstudo(*check);
  check->VerificarFluxograma();
  ASSERT_EQ(Tabela().getTotalItens(), 6);
  EXPECT_TRUE((check->ProcessaComando(TMatrizStr{{"DesativarChecagemErro"}})).Length() == 0);
  check->ScriptCheck = TVetorStr();
  EXPECT_TRUE(check->ExistemErrosProblema());
  EXPECT_EQ(Tabela().getTotalItens(), 6);
  EXPECT_TRUE((check->ProcessaComando(TMatrizStr{{"AtivarChecagemErro"}})).Length() == 0);
  EXPECT_EQ(Tabela().getTotalItens(), 0);
  EXPECT_FALSE(check->ExistemErrosProblema());
}

// The check and a load read the nodes' settings (whole copies of them, undo snapshots included)
// a fixed number of times, whatever the number of nodes: a copy of every node's settings per node
// checked made a large flowchart cost the square of its size to open.
TEST_F(ErroCheck, ACheckAndALoadReadTheNodesSettingsAFixedNumberOfTimesWhateverTheirNumber) {
  check->ScriptCheck = TVetorStr{"[Viabilidade]", "Dados", "", "[Propriedades]", ""};
  const std::pair<const char*, std::function<void()>> operacoes[] = {
      {"check", [&] { check->VerificarFluxograma(); }},
      {"load", [&] { check->TextoToFluxo(aba->ExportarFluxograma()); }},
  };
  for (const auto& [nome, operacao] : operacoes) {
    SCOPED_TRACE(nome);
    aba->LimparConteudo();
    long leituras[2] = {};
    for (int k = 0; k < 2; ++k) {
      const int nos = k == 0 ? 2 : 40;
      while (W().ContaControles() < nos) Adicionar("Entrada", 60 + 10 * W().ContaControles(), 100);
      const long antes = W().LeiturasDadosControles();
      operacao();
      leituras[k] = W().LeiturasDadosControles() - antes;
    }
    EXPECT_GE(leituras[0], 1);
    EXPECT_EQ(leituras[1], leituras[0]);
  }
}

TEST_F(ErroCheck, ALoadedFlowchartIsCheckedAndIsTheFirstUndoEntry) {
  RegistrarFerramentasEstudo(*check);
  Adicionar("Meta", 100, 100);
  const TVetorStr texto = aba->ExportarFluxograma();
  aba->LimparConteudo();
  check->TextoToFluxo(texto);
  EXPECT_EQ(W().ContaControles(), 1);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 1);
  EXPECT_EQ(Tabela().getTotalItens(), 6);
}

}  // namespace
