// The links the tool libraries' rows allow, drawn on the flowchart as the main interface prepares
// it. Ports are numbered 1 top, 2 right, 3 bottom, 4 left; "ConfigurarTipoNos" names the kinds of
// the left, top, right and bottom sides; a side-to-side rule ("ligHorizontal") joins ports 2 and
// 4, a top-to-bottom one ("ligVertical") ports 1 and 3. Under that reading:
// - every link rule that a library of the add-in folders registers (and the main interface's two)
//   can be drawn between the ports its tools have, and the same two nodes linked the other way
//   round are refused unless a rule allows that too;
// - the links of a study (a plan to its procedure, variables to solvers, ...) are drawn as the
//   wizards draw them, and links no rule names are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flowchart/contract/intFluxograma.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "tests/flowchart/plugin/FlowBoardCliente.h"
#include "tests/support/GuiTestSupport.h"

namespace {

namespace fs = std::filesystem;

// A tool as its library registers it: its group, the kinds of its four ports by port number
// (index 1 to 4) and its link rows as [origin, destination, direction].
struct TFerramenta {
  std::string grupo;
  std::string portas[5] = {"", "ntInativo", "ntInativo", "ntSaida", "ntInativo"};  // the diagram's default
};
struct TRegra {
  std::string origem, destino, direcao;
};

// A library the registration reads: a ".dll" in any letter case.
bool DaRegistro(const fs::path& pArquivo) {
  std::string ext = pArquivo.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".dll";
}

bool Saida(const std::string& k) { return k == "ntSaida" || k == "ntGeral"; }
bool Entrada(const std::string& k) { return k == "ntEntrada" || k == "ntGeral"; }

// Every tool of every library below the add-in folders, and the link rows in the order the
// registration applies them (the libraries' rows, then the main interface's).
struct TRegistro {
  std::map<std::string, TFerramenta> ferramentas;
  std::vector<TRegra> linhas;

  TRegistro() {
    for (const std::string& pasta : flowboardteste::PastasMainDesk())
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(platform::ProgramFolder()) / pasta))
        if (DaRegistro(e.path())) Ler(e.path().string());
    for (const TVetorStr& l : flowboardteste::LigacoesMainDesk()) linhas.push_back({l[1], l[2], l[3]});
  }

  void Ler(const std::string& pArquivo) {
    TBaseDLL biblioteca(pArquivo);
    const TSetupGlobal& setup = biblioteca.DllBase->Setup;
    for (int n = 0; n < setup.GetTotalItens(); ++n) {
      const TSetupItem& item = setup.Item[n];
      TFerramenta& f = ferramentas[item.ID];
      f.grupo = item.GetPropriedadeValorPadraoItem("Grupo", 0);
      for (int r = 0; r < item.Regra.Length(); ++r) {
        const TVetorStr& p = item.Regra[r].Parametros;
        auto arg = [&](int k) { return k < p.Length() ? p[k] : std::string(); };
        if (arg(0) == "ConfigurarTipoNos") {
          // left, top, right, bottom -> ports 4, 1, 2, 3
          f.portas[4] = arg(1), f.portas[1] = arg(2), f.portas[2] = arg(3), f.portas[3] = arg(4);
        } else if (arg(0) == "AdicionarLigacaoDestino") {
          linhas.push_back({item.ID, arg(1), arg(2)});
        } else if (arg(0) == "AdicionarLigacaoOrigem") {
          linhas.push_back({arg(1), item.ID, arg(2)});
        } else if (arg(0) == "AdicionarAutoLigacao") {
          linhas.push_back({item.ID, item.ID, arg(1)});
        }
      }
    }
  }

  std::vector<std::string> DoGrupo(const std::string& pGrupo) const {
    std::vector<std::string> ids;
    for (const auto& [id, f] : ferramentas)
      if (f.grupo == pGrupo) ids.push_back(id);
    return ids;
  }

  // The rules between two tools that the rows give: a row whose origin names a group joins every
  // tool of that group to every tool of the destination group; any other row joins two tools.
  // Rows naming a tool no library registers give none.
  std::vector<TRegra> Regras() const {
    std::vector<TRegra> regras;
    for (const TRegra& l : linhas) {
      const std::vector<std::string> origens = DoGrupo(l.origem);
      if (!origens.empty()) {
        for (const std::string& o : origens)
          for (const std::string& d : DoGrupo(l.destino)) regras.push_back({o, d, l.direcao});
      } else if (ferramentas.count(l.origem) && ferramentas.count(l.destino)) {
        regras.push_back(l);
      }
    }
    return regras;
  }
};

// The ports of a link from pOrigem to pDestino in the direction given: an output of the origin and
// an input of the destination on the sides the direction joins, the natural way round first (out
// on the right or bottom, in on the left or top).
std::optional<std::pair<int, int>> Portas(const TFerramenta& pOrigem, const TFerramenta& pDestino, const std::string& pDirecao) {
  std::vector<std::pair<int, int>> candidatas;
  if (pDirecao != "ligVertical") candidatas.insert(candidatas.end(), {{2, 4}, {4, 2}, {2, 2}, {4, 4}});
  if (pDirecao != "ligHorizontal") candidatas.insert(candidatas.end(), {{3, 1}, {1, 3}, {3, 3}, {1, 1}});
  for (const auto& [s, e] : candidatas)
    if (Saida(pOrigem.portas[s]) && Entrada(pDestino.portas[e])) return std::pair{s, e};
  return std::nullopt;
}

class FlowBoardLigacoes : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1000, 640);
    platform::Application->SetMainForm(form.get());
    dll = std::make_unique<TFluxogramaDll>(form.get(), 0, 0, 1000, 640);
    flowboardteste::PrepararComoMainDesk(F());
    F().DesativarChecagemErro();
  }
  void TearDown() override {
    dll.reset();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  TintFluxograma& F() { return *dll->DllFluxograma; }

  // On an empty tab: a node of pOrigem, a node of pDestino, and a link from the first's port
  // pSaida to the second's port pEntrada. Whether the link was drawn.
  bool Ligar(const std::string& pOrigem, const std::string& pDestino, int pSaida, int pEntrada) {
    F().LimparAba("Entrada");
    F().ProcessaComando("Entrada", TMatrizStr{{"AdicionarControle"}, {pOrigem}, {"100"}, {"100"}});
    F().ProcessaComando("Entrada", TMatrizStr{{"AdicionarControle"}, {pDestino}, {"300"}, {"100"}});
    const flowboardteste::Desenho antes = flowboardteste::LerDesenho(F().ExportarFluxogramas());
    EXPECT_EQ(antes.nos.size(), 2u) << pOrigem << " -> " << pDestino;
    F().ProcessaComando("Entrada", TMatrizStr{{"AdicionarLigacao"}, {"0"}, {"1"}, {std::to_string(pSaida)}, {std::to_string(pEntrada)}});
    return flowboardteste::LerDesenho(F().ExportarFluxogramas()).ligacoes.size() == 1;
  }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TFluxogramaDll> dll;
};

TEST_F(FlowBoardLigacoes, EveryRegisteredRuleIsDrawnBetweenItsToolsPortsAndNotTheOtherWayRound) {
  const TRegistro registro;
  const std::vector<TRegra> regras = registro.Regras();
  ASSERT_GT(regras.size(), 50u);
  std::set<std::pair<std::string, std::string>> permitidas;
  for (const TRegra& r : regras) permitidas.insert({r.origem, r.destino});
  for (const TRegra& r : regras) {
    SCOPED_TRACE(r.origem + " -> " + r.destino + " (" + r.direcao + ")");
    const TFerramenta& origem = registro.ferramentas.at(r.origem);
    const TFerramenta& destino = registro.ferramentas.at(r.destino);
    const auto portas = Portas(origem, destino, r.direcao);
    ASSERT_TRUE(portas.has_value()) << "the tools have no ports the rule's direction joins";
    EXPECT_TRUE(Ligar(r.origem, r.destino, portas->first, portas->second));
    // The other way round, between the same sides, unless a rule allows that way too.
    if (permitidas.count({r.destino, r.origem})) continue;
    if (const auto volta = Portas(destino, origem, r.direcao)) {
      EXPECT_FALSE(Ligar(r.destino, r.origem, volta->first, volta->second));
    }
  }
}

// The links of a study, from the nodes' right ports (2) to their left ports (4) as the wizards
// draw them (the surface's, from its bottom to a solver's top), and links no rule names.
TEST_F(FlowBoardLigacoes, AStudysLinksAreDrawnAndLinksNoRuleNamesAreRefused) {
  const struct {
    const char* origem;
    const char* destino;
    int saida, entrada;
    bool desenhada;
  } casos[] = {
      // a plan alone, evaluated by the analysis procedure
      {"PlanLowDisc", "Analises", 2, 4, true},
      {"PlanManual", "Analises", 2, 4, true},
      {"Analises", "Disciplina", 2, 4, true},
      // an optimisation and a response surface
      {"PlanLowDisc", "SeekTheta", 2, 4, true},
      {"SeekTheta", "Otimizacao", 2, 4, true},
      {"Otimizacao", "Disciplina", 2, 4, true},
      {"PlanChance", "Interpolacao", 2, 4, true},
      {"Interpolacao", "Disciplina", 2, 4, true},
      {"LayeredFit", "EvalAlgebra", 3, 1, true},
      // the model
      {"VariavelComum", "EvalAlgebra", 2, 4, true},
      {"VariavelComum", "VariavelRelativa", 2, 4, true},
      {"VariavelRelativa", "EvalAlgebra", 2, 4, true},
      {"Parametro", "EvalAlgebra", 2, 4, true},
      {"EvalAlgebra", "AtributoPassagem", 2, 4, true},
      {"EvalAlgebra", "AtributoMonitorado", 2, 4, true},
      {"AtributoPassagem", "Objetivo", 2, 4, true},
      {"AtributoPassagem", "Restricao", 2, 4, true},
      {"AtributoPassagem", "EvalAlgebra", 2, 4, true},
      // no rule names these, or the ports do not fit the rule
      {"PlanLowDisc", "Disciplina", 2, 4, false},
      {"PlanLowDisc", "Otimizacao", 2, 4, false},
      {"SeekTheta", "Analises", 2, 4, false},
      {"Analises", "EvalAlgebra", 2, 4, false},
      {"VariavelComum", "Objetivo", 2, 4, false},
      {"Analises", "Disciplina", 3, 1, false},
      {"PlanLowDisc", "Analises", 2, 1, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Ligar(c.origem, c.destino, c.saida, c.entrada), c.desenhada)
        << c.origem << " " << c.saida << " -> " << c.destino << " " << c.entrada;
}

}  // namespace
