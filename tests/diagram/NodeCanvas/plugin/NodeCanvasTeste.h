#pragma once
// The fixture of the NodeCanvas plug-in tests: the diagram loaded from the program folder through
// its client loader on a form off screen, tool types registered from the items of real tool
// libraries (as the flowchart registers them), and nodes and links added through the verbs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "diagram/contract/intDiagrama.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

inline std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

class NodeCanvasTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    CriarDiagrama();
  }
  // A new form, not shown yet, holding a new diagram (the one before goes).
  void CriarDiagrama() {
    loader.reset();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1100, 700);
    loader = std::make_unique<TDiagramaDll>(form.get(), 0, 0, 1100, 700);
    d = loader->DllDiagrama;
  }
  void TearDown() override {
    loader.reset();
    form.reset();
    GuiTest::TearDown();
  }

  // Registers every tool of a tool library (a path below the program folder): its group and
  // grouping, the type with a left input and a right output port taking several links, and
  // its properties. The libraries are loaded from a scratch current folder, as the program runs.
  void RegistrarBiblioteca(const std::string& pArquivo) {
    TBaseDLL referencia(pArquivo);
    char anterior[4096];
    ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
    ASSERT_EQ(chdir(pasta.Path().c_str()), 0);
    for (const TSetupItem& item : referencia.DllBase->Setup.Item) {
      const std::string grupo = item.GetPropriedadeValorItem("Grupo", 0);
      const std::string agrupamento = item.GetPropriedadeValorItem("Agrupamento", 0);
      d->AdicionarGrupo(grupo);
      d->AdicionarAgrupamento(agrupamento);
      d->AdicionarFerramenta(agrupamento, grupo, item.ID, "Editar " + item.ID, 45, 45);
      d->ConfigurarTipoNos(item.ID, ntEntrada, ntInativo, ntSaida, ntInativo);
      for (const TPropriedade& p : item.Propriedade)
        d->AdicionarPropriedade(item.ID, p.ID, p.Descricao, p.Tipo, p.ValorPadrao, p.Opcoes);
    }
    d->ConfiguracaoGeral(true, true, true);
    EXPECT_EQ(chdir(anterior), 0);
  }
  // A node of the type, through the verb; its index.
  int Adicionar(const std::string& pID, int x = 100, int y = 100) {
    d->ProcessaComando(TMatrizStr{{"AdicionarControle"}, {pID}, {std::to_string(x)}, {std::to_string(y)}});
    return d->ContaControles() - 1;
  }
  // A link from the origin's right port to the destination's left port.
  void Ligar(int pOrigem, int pDestino) {
    d->ProcessaComando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(pOrigem)}, {std::to_string(pDestino)},
                                  {"2"}, {"4"}});
  }

  testsupport::ScratchFolder pasta;
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TDiagramaDll> loader;
  TintDiagrama* d = nullptr;
};
