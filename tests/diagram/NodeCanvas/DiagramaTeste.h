#pragma once
// The fixture of the diagram tests: a diagram on a form off screen with two tool types,
// "Parametro" (an output port on the right) and "Solver" (an input port on the left), and a log
// of the events it raises.

#include <memory>
#include <string>
#include <vector>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "platform/Forms.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

// The diagram's links as "origin>destination:out/in" texts.
inline std::vector<std::string> TextoLigacoes(const NodeCanvas::TDiagrama& d) {
  std::vector<std::string> r;
  for (const TLigacao& l : d.Dados.Ligacoes)
    r.push_back(std::to_string(l.Origem) + ">" + std::to_string(l.Destino) + ":" + std::to_string(l.NoSaida) + "/" +
                std::to_string(l.NoEntrada));
  return r;
}

class DiagramaTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 640, 480);
    diagrama = std::make_unique<NodeCanvas::TDiagrama>(form.get(), 0, 0, 640, 480);
    diagrama->AdicionarGrupo("Entrada");
    diagrama->AdicionarFerramenta("Modelo", "Entrada", "Parametro", "Parâmetro", 45, 45);
    diagrama->ConfigurarTipoNos("Parametro", ntInativo, ntInativo, ntSaida, ntInativo);
    diagrama->AdicionarFerramenta("Modelo", "Disciplina", "Solver", "Solver", 60, 45);
    diagrama->ConfigurarTipoNos("Solver", ntEntrada, ntInativo, ntSaida, ntInativo);
    auto& d = *diagrama;
    d.fOnControleAdicionado = [this](const std::string& id, int x, int y) {
      log.push_back("ControleAdicionado(" + id + "," + std::to_string(x) + "," + std::to_string(y) + ")");
    };
    d.fOnControleRemovido = [this](int n) { log.push_back("ControleRemovido(" + std::to_string(n) + ")"); };
    d.fOnLigacaoAdicionada = [this](int o, int de, int s, int e) {
      log.push_back("LigacaoAdicionada(" + std::to_string(o) + "," + std::to_string(de) + "," + std::to_string(s) +
                    "," + std::to_string(e) + ")");
    };
    d.fOnLigacaoRemovida = [this](int n) { log.push_back("LigacaoRemovida(" + std::to_string(n) + ")"); };
    d.fOnModeloModificado = [this] { log.push_back("ModeloModificado"); };
  }
  void TearDown() override {
    diagrama.reset();
    form.reset();
    GuiTest::TearDown();
  }

  // A node of the type with its box and label, added as the text reader adds it.
  void Inserir(int nTipo, int x, int y, int largura, int altura, int posNome, const std::string& nome) {
    TControle c;
    c.x = x;
    c.y = y;
    c.Ferramenta = nTipo;
    c.Largura = largura;
    c.Altura = altura;
    c.PosNome = posNome;
    c.Nome = nome;
    diagrama->InserirControle(c);
  }
  std::vector<std::string> Ligacoes() const { return TextoLigacoes(*diagrama); }
  std::vector<std::string> Log() { return std::exchange(log, {}); }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<NodeCanvas::TDiagrama> diagrama;
  std::vector<std::string> log;
};
