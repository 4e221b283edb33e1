// The same study run from the workbench (F5, Ctrl+F5 to resume) and with `orvalis run`, from the
// same seed, gives the same results: the designs in the same order with the same values (the
// workbench's history written as the command's history.csv is), the same best designs, the same
// counts of evaluations and distinct designs, the same reason to stop, also when the run is
// stopped and resumed. The workbench keeps the study it runs: that study, exported as a study
// file, is what the command runs, so both run the very same settings.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "examples/Desenho.h"
#include "examples/DesenhoBox.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/TabelaResultados.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/maininterface/MainDesk/plugin/HistoricoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using hostdesk::kAbaDisciplina;
using TPropriedades = std::vector<std::pair<std::string, std::string>>;
constexpr int kSemente = 1;

// A study over x and y in [0, 1]: the procedure node (1) with its driver (2, a plan or an
// optimiser), the formula f minimised, and, when given, a second formula g that is a constraint
// (pLimite not empty: g below it) or a second objective (minimised).
TDesenho Estudo(const std::string& pProcedimento, const std::string& pMotor, const TPropriedades& pAjustes,
                const std::string& pF, const std::string& pG = {}, const std::string& pLimite = {}) {
  TDesenho d{
      {
          {"Disciplina", 620, 60, {}},
          {pProcedimento, 480, 60, {}},
          {pMotor, 340, 60, pAjustes},
          {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"EvalAlgebra", 220, 160, {{"Input", pF}, {"Resultado", "f"}}},
          {"AtributoPassagem", 380, 160, {{"Descricao", "f"}}},
          {"Objetivo", 540, 160, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
      },
      {{2, 1}, {1, 0}, {3, 5}, {4, 5}, {5, 6}, {6, 7}},
      {{"X1", "x"}, {"X2", "y"}, {"Y1", "f"}},
  };
  if (!pG.empty()) {
    d.nos.push_back({"EvalAlgebra", 220, 300, {{"Input", pG}, {"Resultado", "g"}}});
    d.nos.push_back({"AtributoPassagem", 380, 300, {{"Descricao", "g"}}});
    if (pLimite.empty()) d.nos.push_back({"Objetivo", 540, 300, {{"Descricao", "g"}, {"Sinal", "Minimizar"}}});
    else d.nos.push_back({"Restricao", 540, 300, {{"Descricao", "g"}, {"Sinal", "Menor que"}, {"Limite", pLimite}}});
    for (TLigacaoDesenho l : std::vector<TLigacaoDesenho>{{3, 8}, {4, 8}, {8, 9}, {9, 10}}) d.ligacoes.push_back(l);
    d.nomes["Y2"] = "g";
  }
  // An optimiser starts from the designs of a plan linked to it.
  if (pProcedimento == "Otimizacao") {
    d.nos.push_back({"PlanLowDisc", 200, 60, {{"NumeroPontos", "8"}}});
    d.ligacoes.push_back({static_cast<int>(d.nos.size()) - 1, 2});
  }
  return d;
}

const std::string kBacia = "(x - 0.3)^2 + (y - 0.7)^2";
// Fails (a division by zero) where x is 0.5, which the plans and the optimisers reach.
const std::string kBaciaComFalhas = "(x - 0.3)^2 + (y - 0.7)^2 + 0 * (1 / (x - 0.5))";

// The Pareto study with f evaluated by the finite-element program's stand-in (its macro written
// into pPasta) instead of the formula solver, so that its designs go to pSlots analysis slots;
// its second objective pG stays a formula, evaluated in the slots with it.
TDesenho EstudoEmSlots(const std::string& pPasta, const char* pSlots, const std::string& pG = "(x - 0.8)^2 + y^2") {
  TDesenho d = Estudo("Otimizacao", "SeekParetoGen", {{"TamanhoPopulacao", "8"}, {"Geracoes", "3"}}, kBacia, pG);
  const std::string macro = pPasta + "f.mac";
  std::ofstream(macro) << "*SET,a,x - 0.3\n*SET,b,a * a\n*WRITE,f.txt,b\n";
  d.nos[1].propriedades = {{"Paralelismo", pSlots}};
  d.nos[5] = {"EvalStructural", 220, 160, {{"Executavel", ORV_FE_STANDIN}, {"ArquivoEntrada", macro}}};
  d.ligacoes.erase(std::find_if(d.ligacoes.begin(), d.ligacoes.end(),
                                [](const TLigacaoDesenho& l) { return l.origem == 4 && l.destino == 5; }));
  d.nomes["Y1"] = "f.txt";
  return d;
}

struct TCaso {
  std::string nome;
  // The study drawn on a new project; empty when an example project is opened instead.
  std::function<TDesenho(const std::string& pPasta)> desenho;
  std::string exemplo;  // the example project (in examples/) opened when there is no drawing
  // The designs evaluated after which the workbench's run is stopped and resumed; 0: no stop.
  std::size_t pararApos;
  bool todosFalham;  // every design fails: both end the run as failed, with the first reason
};

TCaso Exemplo(const std::string& pArquivo, std::size_t pPararApos = 0) {
  return {pArquivo + (pPararApos ? " stopped" : ""), {}, pArquivo, pPararApos, false};
}
TCaso Desenhado(const std::string& pNome, std::function<TDesenho(const std::string&)> pDesenho,
                std::size_t pPararApos = 0) {
  return {pNome, std::move(pDesenho), {}, pPararApos, false};
}
TCaso TodosFalhando(TCaso pCaso) {
  pCaso.todosFalham = true;
  return pCaso;
}

inline void PrintTo(const TCaso& pCaso, std::ostream* pSaida) { *pSaida << pCaso.nome; }

// The first field of each row of a CSV text after its header.
std::set<int> PrimeiraColuna(const std::string& pCsv) {
  std::set<int> ids;
  std::size_t inicio = pCsv.find('\n');
  while (inicio != std::string::npos && inicio + 1 < pCsv.size()) {
    ids.insert(std::stoi(pCsv.substr(inicio + 1, pCsv.find(',', inicio + 1) - inicio - 1)));
    inicio = pCsv.find('\n', inicio + 1);
  }
  return ids;
}

// The lines of a text that hold pParte.
std::vector<std::string> LinhasCom(const std::vector<std::string>& pLinhas, const std::string& pParte) {
  std::vector<std::string> achadas;
  for (const std::string& l : pLinhas)
    if (l.find(pParte) != std::string::npos) achadas.push_back(l);
  return achadas;
}

std::vector<std::string> Linhas(const std::string& pTexto) {
  std::vector<std::string> linhas;
  for (std::size_t inicio = 0, fim; (fim = pTexto.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
    linhas.push_back(pTexto.substr(inicio, fim - inicio));
  return linhas;
}

// The messages of the run log as the results area answers it: the columns' records, then a
// record of rows, each its number, two flags, its date, its time and its message.
std::vector<std::string> MensagensDoLog(const TVetorStr& pLog) {
  int inicio = pLog.Length();
  while (inicio > 0 && pLog[inicio - 1] != "<Record>") --inicio;
  std::vector<std::string> mensagens;
  for (int k = inicio; k + 6 <= pLog.Length() && pLog[k] != "</Record>"; k += 6) mensagens.push_back(pLog[k + 5]);
  return mensagens;
}

class WorkbenchLinhaComando : public workbenchteste::WorkbenchTeste, public testing::WithParamInterface<TCaso> {
 protected:
  testsupport::ScratchFolder dir;
};

TEST_P(WorkbenchLinhaComando, BothRunTheSameDesignsAndReportTheSame) {
  const TCaso& caso = GetParam();
  // The workbench: the study drawn (or opened) and run with F5.
  if (caso.desenho) {
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"NovoProjeto"}});
    Desk().ProcessaComando(TMatrizStr{{"DesativarChecagemErro"}});
    ASSERT_NO_THROW(::Desenhar(
        caso.desenho(dir.Path()), [this](const TMatrizStr& c) { return Desk().ProcessaComando(c); },
        [this] { return Desk().GetDadosControles(); }));
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  } else {
    std::string texto;
    ASSERT_TRUE(platform::ReadFile(programa_orvalis::kExemplos + caso.exemplo, texto));
    Abrir(dir.Write(caso.exemplo, texto));
    ASSERT_TRUE(Area().Estado().aberto);
  }
  const TSetupGlobal estudo = Desk().GetDadosControles();
  testsupport::Alerts().Clear();
  if (caso.desenho) testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  if (caso.todosFalham) testsupport::Alerts().Expect(platform::mrOk);
  if (caso.pararApos > 0) {
    ASSERT_TRUE(RodarParandoQuando([&] { return Projetos().size() >= caso.pararApos; }));
    ASSERT_TRUE(Area().Execucao().ParadaPeloUsuario());
    testsupport::Alerts().Expect(platform::mrNo);
    Rodar(true);
  } else {
    Rodar(false);
  }
  ASSERT_FALSE(Area().Execucao().ParadaPeloUsuario());
  ASSERT_FALSE(Projetos().empty());
  // The errors the run told (not its questions: to save first, to stop).
  std::vector<std::string> avisos;
  for (const auto& a : testsupport::Alerts().Shown())
    if (a.kind == platform::AlertKind::Error) avisos.push_back(a.text);

  // The command: the workbench's study as a study file beside the project.
  TVetorStr linhasEstudo{"// " + caso.nome};
  AdicionarVetorStrToVetorStr(linhasEstudo, estudo.ExportToVetorStr());
  const std::string arquivo = dir.Path() + "estudo.study";
  SalvarVetorStr(linhasEstudo, arquivo, true);
  const std::string pasta = dir.Path() + "resultados";
  // A stopped and resumed run gives what the unbroken run gives (the command's own stop and
  // resume are held to that by its own tests).
  std::string impresso;
  const int status =
      programa_orvalis::Executar({"run", arquivo, "--out", pasta, "--seed", std::to_string(kSemente)}, impresso);

  // Both end alike: a run whose every design failed is a failure with the first reason.
  std::smatch falha;
  ASSERT_EQ(
      std::regex_search(impresso, falha, std::regex("every design failed to evaluate; the first failure: ([^\n]*)")),
      caso.todosFalham)
      << impresso;
  if (caso.todosFalham) {
    EXPECT_EQ(status, 1);
    EXPECT_EQ(avisos,
              std::vector<std::string>{"Todos os projetos falharam na avaliação; a primeira falha: " + falha[1].str()});
  } else {
    EXPECT_EQ(status, 0) << impresso;
    EXPECT_EQ(avisos, std::vector<std::string>{});
  }

  // The designs, in order, with their values: the workbench's as history.csv writes them.
  const hostcore::TExecucaoEstudo execucao(hostcore::VerificarEstudo(estudo).estudo, 1);
  const hostcore::TTabelaResultados tabela(execucao.Disciplina());
  EXPECT_EQ(tabela.Csv(Projetos()), programa_orvalis::Ler(pasta + "/history.csv"));

  // The best designs: those the history marks, those optimum.csv holds.
  const TVetorStr historico = Desk().ProcessaComando(TMatrizStr{{"GetResultados", kAbaDisciplina}});
  EXPECT_EQ(historicoteste::IDsMarcados(historico, "Ótimo"),
            PrimeiraColuna(programa_orvalis::Ler(pasta + "/optimum.csv")));

  // The counts: the run log's pies, the command's summary.
  const std::vector<double> contagens = workbenchteste::ContagensDoLog(Desk().ExportarProjeto());
  ASSERT_EQ(contagens.size(), 5u);
  std::smatch m;
  // A count of one takes the singular ("1 evaluation, 1 distinct design").
  ASSERT_TRUE(std::regex_search(impresso, m, std::regex("([0-9,]+) evaluations?, ([0-9,]+) distinct designs?")))
      << impresso;
  const auto numero = [](std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    return std::stod(t);
  };
  EXPECT_EQ(contagens[0] + contagens[1], numero(m[1])) << impresso;
  EXPECT_EQ(contagens[0], numero(m[2])) << impresso;
  EXPECT_EQ(contagens[0], static_cast<double>(Projetos().size()));

  // The reason to stop; for a run that was not stopped, the whole log.
  const std::vector<std::string> logWorkbench =
      MensagensDoLog(Desk().ProcessaComando(TMatrizStr{{"GetLogGlobal", kAbaDisciplina}}));
  const std::vector<std::string> logComando = Linhas(programa_orvalis::Ler(pasta + "/log.txt"));
  EXPECT_EQ(LinhasCom(logWorkbench, "Critério de parada"), LinhasCom(logComando, "Critério de parada"));
  if (caso.pararApos == 0) {
    EXPECT_EQ(logWorkbench, logComando);
  }

  // The results folder holds the run's files and nothing else.
  std::set<std::string> arquivos;
  for (const auto& e : std::filesystem::directory_iterator(pasta)) arquivos.insert(e.path().filename().string());
  std::set<std::string> esperados{".orvalis.lock", "evaluations.txt", "history.csv", "log.txt", "optimum.csv"};
  if (!hostcore::AvaliaPlano(execucao.Disciplina())) esperados.insert("status.txt");
  if (estudo.GetTotalItensTipo("LayeredFit") > 0) esperados.insert("surface.csv");
  EXPECT_EQ(arquivos, esperados);
}

const TPropriedades kGeneticoCurto{{"TamanhoPopulacao", "8"}, {"Geracoes", "4"}};

INSTANTIATE_TEST_SUITE_P(
    Estudos, WorkbenchLinhaComando,
    testing::Values(
        Exemplo("box.orv"), Exemplo("surface.orv"),
        TodosFalhando(Desenhado("PlanManualAllFailing",
                                [](const std::string&) {
                                  return Estudo("Analises", "PlanManual",
                                                {{"NumeroPontos", "2"}, {"Pontos", "{\n0.5\n0.2\n}\n{\n0.5\n0.8\n}"}},
                                                kBaciaComFalhas);
                                })),
        // Stopped once the plan's 64 designs are evaluated: while the network trains.
        Exemplo("surface.orv", 64),
        Desenhado("PlanLowDisc",
                  [](const std::string&) {
                    return Estudo("Analises", "PlanLowDisc", {{"NumeroPontos", "16"}}, kBacia);
                  }),
        Desenhado("PlanChance",
                  [](const std::string&) {
                    return Estudo("Analises", "PlanChance", {{"NumeroPontos", "12"}}, kBacia, "x + y", "1");
                  }),
        Desenhado("PlanLevels",
                  [](const std::string&) {
                    return Estudo("Analises", "PlanLevels", {{"NumeroPontos", "9"}}, kBaciaComFalhas);
                  }),
        Desenhado("PlanManual",
                  [](const std::string&) {
                    return Estudo("Analises", "PlanManual",
                                  {{"NumeroPontos", "3"}, {"Pontos", "{\n0.1\n0.2\n}\n{\n0.9\n0.8\n}\n{\n0.5\n0.5\n}"}},
                                  kBaciaComFalhas);
                  }),
        Desenhado(
            "PlanChanceStopped",
            [](const std::string&) {
              return Estudo("Analises", "PlanChance", {{"NumeroPontos", "300"}}, kBacia);
            },
            20),
        Desenhado("SeekRankGen",
                  [](const std::string&) {
                    return Estudo("Otimizacao", "SeekRankGen", kGeneticoCurto, kBacia, "x + y", "1");
                  }),
        Desenhado("SeekParetoGen",
                  [](const std::string&) {
                    return Estudo("Otimizacao", "SeekParetoGen", kGeneticoCurto, kBacia, "(x - 0.8)^2 + y^2");
                  }),
        Desenhado("SeekHybrid",
                  [](const std::string&) {
                    return Estudo("Otimizacao", "SeekHybrid", kGeneticoCurto, kBaciaComFalhas);
                  }),
        Desenhado(
            "SeekHybridStopped",
            [](const std::string&) { return Estudo("Otimizacao", "SeekHybrid", kGeneticoCurto, kBacia); }, 20),
        Desenhado("SeekCorners",
                  [](const std::string&) { return Estudo("Otimizacao", "SeekCorners", {}, kBacia, "x + y", "1"); }),
        Desenhado("SeekTheta",
                  [](const std::string&) {
                    return Estudo("Otimizacao", "SeekTheta", {{"CiclosConvergencia", "20"}}, kBacia);
                  }),
        Desenhado(
            "SeekThetaStopped",
            [](const std::string&) {
              return Estudo("Otimizacao", "SeekTheta", {{"CiclosConvergencia", "20"}}, kBacia);
            },
            20),
        Desenhado("OneSlot", [](const std::string& p) { return EstudoEmSlots(p, "1"); }),
        Desenhado("TwoSlots", [](const std::string& p) { return EstudoEmSlots(p, "2"); }),
        Desenhado("TwoSlotsFailing",
                  [](const std::string& p) {
                    return EstudoEmSlots(p, "2", "(x - 0.8)^2 + y^2 + 0 * (1 / (x - 0.5))");
                  }),
        Desenhado(
            "TwoSlotsStopped", [](const std::string& p) { return EstudoEmSlots(p, "2"); }, 10),
        Desenhado("SeekPolytope",
                  [](const std::string&) {
                    return Estudo("Otimizacao", "SeekPolytope", {}, "-3 * x - 2 * y", "x + y", "1.5");
                  })),
    [](const testing::TestParamInfo<TCaso>& i) {
      std::string nome = i.param.nome;
      std::replace_if(
          nome.begin(), nome.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return nome;
    });

}  // namespace
