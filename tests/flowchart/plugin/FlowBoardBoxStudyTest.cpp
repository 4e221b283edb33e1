// Box's constrained problem drawn on a fresh flowchart with the verbs a command script uses (the
// drawing the example generator makes box.orv with): the model check finds nothing, the tab's settings written as a study file are a study that
// orvalis runs to the known optimum f = 1 at (3, sqrt(3)); the project block read into a fresh
// flowchart gives the same study.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "examples/DesenhoBox.h"
#include "flowchart/contract/intFluxograma.h"
#include "framework/clFileVetorStr.h"
#include "framework/unitStrings.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "tests/flowchart/plugin/FlowBoardCliente.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

namespace {

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

std::map<std::string, double> PrimeiraLinha(const std::string& csv) {
  const TVetorStr linhas = SepararCampos(csv, "\n");
  std::map<std::string, double> valores;
  if (linhas.Length() < 2) return valores;
  const TVetorStr nomes = SepararCampos(linhas[0], ","), numeros = SepararCampos(linhas[1], ",");
  for (int i = 0; i < nomes.Length() && i < numeros.Length(); ++i) valores[nomes[i]] = std::atof(numeros[i].c_str());
  return valores;
}

class FlowBoardBoxStudy : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1000, 640);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
    dll = std::make_unique<TFluxogramaDll>(form.get(), 0, 0, 1000, 640);
    flowboardteste::PrepararComoMainDesk(F());
  }
  void TearDown() override {
    dll.reset();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  TintFluxograma& F() { return *dll->DllFluxograma; }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TFluxogramaDll> dll;
};

TEST_F(FlowBoardBoxStudy, ADrawnBoxStudyPassesTheCheckAndRunsToItsOptimum) {
  // The drawing ends with the check switched on and throws with its first finding.
  ASSERT_NO_THROW(DesenharBox([this](const TMatrizStr& c) { return F().ProcessaComando("Entrada", c); },
                              [this] { return F().GetDadosControles("Entrada"); }));
  // Fifteen nodes, and every link passed the registered rules.
  const flowboardteste::Desenho desenho = flowboardteste::LerDesenho(F().ExportarFluxogramas());
  EXPECT_EQ(desenho.nos.size(), 15u);
  EXPECT_EQ(desenho.ligacoes.size(), 15u);
  testsupport::SaveScreen(*form, "FlowBoard", "box-study");

  // The project block read into a fresh flowchart gives the same study.
  const std::vector<std::string> estudoDesenhado = Linhas(F().GetDadosControles("Entrada").ExportToVetorStr());
  {
    TFluxogramaDll outro(form.get(), 0, 0, 1000, 640);
    flowboardteste::PrepararComoMainDesk(*outro.DllFluxograma);
    outro.DllFluxograma->ImportarFluxograma(F().ExportarFluxogramas());
    EXPECT_EQ(Linhas(outro.DllFluxograma->GetDadosControles("Entrada").ExportToVetorStr()), estudoDesenhado);
  }

  testsupport::ScratchFolder dir;
  const std::string estudo = dir.Path() + "drawn.study";
  SalvarVetorStr(F().GetDadosControles("Entrada").ExportToVetorStr(), estudo, true);
  std::string texto;
  ASSERT_EQ(programa_orvalis::Executar({"run", estudo, "--out", dir.Path() + "out", "--seed", "1", "--quiet"}, texto), 0) << texto;
  const std::string csv = programa_orvalis::Ler(dir.Path() + "out/optimum.csv");
  std::map<std::string, double> otimo = PrimeiraLinha(csv);
  EXPECT_NEAR(otimo["x1"], 3, 1e-3) << csv;
  EXPECT_NEAR(otimo["x2"], 1.732, 1e-3) << csv;
  EXPECT_NEAR(otimo["f (objective)"], 1, 1e-3) << csv;
}

// The client sets the language through the plug-in object, which stores the number in the tab
// set, and asks the tab set to translate itself; a tab made later takes the language it finds.
// Either way the diagram speaks it: box's block with its first link's out port edited to 9 is
// read with one box in that language. Before, the diagram stayed in Portuguese.
TEST_F(FlowBoardBoxStudy, TheDiagramSpeaksTheLanguageTheClientSets) {
  std::string projeto;
  platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/box.orv", projeto);
  const std::string fim = "</Fluxograma = Entrada>";
  ASSERT_EQ(projeto.rfind("<Fluxograma = Entrada>\n", 0), 0u);
  std::string bloco = projeto.substr(0, projeto.find(fim) + fim.size());
  // The first link: node 3 (the plan) from its right port to node 2's left port.
  const std::string ligacao = "\n15\n3\n2\n2\n4\n";
  ASSERT_NE(bloco.find(ligacao), std::string::npos);
  bloco.replace(bloco.find(ligacao), ligacao.size(), "\n15\n3\n2\n9\n4\n");
  const TVetorStr texto = SepararCampos(bloco, "\n");

  const struct {
    int idioma;
    bool antesDasFerramentas;  // set before the tab is made, else after and then translated
    const char* titulo;
  } casos[] = {
      {3, false, "Links dropped"},
      {2, true, "Liaisons écartées"},
      {3, true, "Links dropped"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.idioma) + (caso.antesDasFerramentas ? " before" : " after"));
    TFluxogramaDll outro(form.get(), 0, 0, 1000, 640);
    TintFluxograma& f = *outro.DllFluxograma;
    if (caso.antesDasFerramentas) f.SetaIdioma(caso.idioma);
    flowboardteste::PrepararComoMainDesk(f);
    if (!caso.antesDasFerramentas) {
      f.SetaIdioma(caso.idioma);
      f.TraduzirFluxograma();
    }
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    f.ImportarFluxograma(texto);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, caso.titulo) << testsupport::Alerts().Shown()[0].text;
    testsupport::Alerts().Clear();
  }
}

}  // namespace
