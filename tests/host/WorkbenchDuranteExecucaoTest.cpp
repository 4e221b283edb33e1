// What reaches the workbench while a run of Box's study is under way, by every way a user or a
// command script has: the menu's shortcuts, the lower bar, the content's commands, the window's
// close. Each is given once, as the run handles its messages between designs (where a user's key
// or click reaches the window during a run). The run must end as the same run left alone ends
// (the same designs in the same order, the same history in the results area), the study
// unchanged, no box shown, and the workbench at rest after.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/hostcore/RegistroExecucao.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

std::string Conteudo(const std::string& pArquivo) {
  std::string texto;
  platform::ReadFile(pArquivo, texto);
  return texto;
}

class WorkbenchDuranteExecucao;

struct TCaso {
  std::string nome;
  std::function<void(WorkbenchDuranteExecucao&)> acao;
  std::vector<std::string> resposta;  // a command's answer
};

void PrintTo(const TCaso& pCaso, std::ostream* pSaida) { *pSaida << pCaso.nome; }

class WorkbenchDuranteExecucao : public workbenchteste::WorkbenchTeste, public testing::WithParamInterface<TCaso> {
 public:
  void Comando(const TMatrizStr& pComando) {
    const TVetorStr r = Desk().ProcessaComando(pComando);
    resposta.assign(r.begin(), r.end());
  }
  void Comando(const std::string& pVerbo, const std::string& pArgumento = "") {
    Comando(pArgumento.empty() ? TMatrizStr{{pVerbo}} : TMatrizStr{{pVerbo, pArgumento}});
  }
  void Tecla(std::uint16_t pTecla, bool pCtrl) {
    platform::SimulateKeyPress(pTecla, pCtrl ? platform::TShiftState(platform::ssCtrl) : platform::TShiftState(0));
  }
  // The lower bar's flag, then, should its menu show, the row of English in it.
  void Idioma() {
    ClicarBandeira();
    platform::TWinControl* menu = MenuIdiomas();
    if (!menu) return;
    platform::SimulateMouseMove(*menu, 40, LinhaIdioma(*menu, 3));
    platform::SimulateClick(*menu, 40, LinhaIdioma(*menu, 3));
  }

  std::string projeto, outro;
  std::vector<std::string> resposta;

 protected:
  void SetUp() override {
    projeto = dir.Write("box.orv", Conteudo(std::string(ORV_SOURCE_DIR) + "/examples/box.orv"));
    outro = dir.Write("outro.orv", Conteudo(std::string(ORV_SOURCE_DIR) + "/examples/box.orv"));
    WorkbenchTeste::SetUp();
  }
  std::vector<std::string> Registro() {
    std::vector<std::string> linhas;
    for (const TSolucaoItem& s : Projetos()) linhas.push_back(hostcore::LinhaProjeto(s));
    return linhas;
  }
  // The history of the results area, as the project file keeps it.
  std::vector<std::string> Historico() {
    const TVetorStr linhas = Desk().ProcessaComando(TMatrizStr{{"GetResultados", hostdesk::kAbaDisciplina}});
    return std::vector<std::string>(linhas.begin(), linhas.end());
  }
  std::vector<std::string> Estudo() {
    const TVetorStr linhas = Desk().GetDadosControles().ExportToVetorStr();
    return std::vector<std::string>(linhas.begin(), linhas.end());
  }
  // Box's project opened and run to its end, left alone: its designs.
  std::vector<std::string> RodarSozinho() {
    Abrir(projeto);
    EXPECT_TRUE(Area().Estado().aberto);
    Rodar(false);
    return Registro();
  }
  // Box's project opened again, F5, and pAcao once, at the first handling of the window's messages
  // by the run after 30 designs. Whether it was given.
  bool RodarCom(const std::function<void()>& pAcao) {
    testsupport::Alerts().Expect(platform::mrNo);  // the finished run left the project modified: not saved
    Abrir(projeto);
    testsupport::Alerts().Clear();
    bool dado = false;
    Area().Execucao().AoAtenderMensagens = [&] {
      if (dado || Projetos().size() < 30) return;
      dado = true;
      pAcao();
    };
    Rodar(false);
    Area().Execucao().AoAtenderMensagens = nullptr;
    return dado;
  }

  testsupport::ScratchFolder dir;
};

using W = WorkbenchDuranteExecucao;
const std::vector<std::string> kRecusado{"Cancel"};

}  // namespace

TEST_P(WorkbenchDuranteExecucao, LeavesTheRunAndTheStudyWhole) {
  const TCaso& caso = GetParam();
  const std::vector<std::string> inteiro = RodarSozinho();
  ASSERT_GT(inteiro.size(), 60u);
  const std::vector<std::string> estudo = Estudo();
  const std::vector<std::string> historico = Historico();
  ASSERT_FALSE(historico.empty());

  ASSERT_TRUE(RodarCom([&] { caso.acao(*this); }));
  EXPECT_EQ(resposta, caso.resposta);
  for (const platform::AlertRequest& a : testsupport::Alerts().Shown()) ADD_FAILURE() << a.caption << ": " << a.text;
  EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());
  EXPECT_EQ(Registro(), inteiro);
  EXPECT_EQ(Desk().GetTotalItensHistorico(hostdesk::kAbaDisciplina), static_cast<int>(inteiro.size()));
  EXPECT_TRUE(Historico() == historico) << "the history differs from the run's left alone";
  EXPECT_EQ(Estudo(), estudo);
  EXPECT_TRUE(Area().Estado().aberto);
  EXPECT_EQ(Area().Estado().arquivo, projeto);
  EXPECT_FALSE(Area().Estado().protegido);
  EXPECT_FALSE(workbench->Janela().Travada());
  EXPECT_EQ(platform::InterfaceLanguage(), platform::kLanguagePortuguese);
}

// The menu's shortcuts and the lower bar's keys and flag do nothing during a run, as their bars
// are off then. The content's commands do what the bars allow then (the central view switched);
// any other is refused, with the answer that stops a script: a second run started inside the
// first, the project closed or replaced under it, the model edited or its editing ended, which
// empties the results area the run writes to.
INSTANTIATE_TEST_SUITE_P(
    Caminhos, WorkbenchDuranteExecucao,
    testing::Values(TCaso{"F5", [](W& w) { w.Tecla(platform::VK_F5, false); }, {}},
                    TCaso{"CtrlF5", [](W& w) { w.Tecla(platform::VK_F5, true); }, {}},
                    TCaso{"CtrlN", [](W& w) { w.Tecla('N', true); }, {}},
                    TCaso{"CtrlO", [](W& w) { w.Tecla('O', true); }, {}},
                    TCaso{"CtrlS", [](W& w) { w.Tecla('S', true); }, {}},
                    TCaso{"CtrlZ", [](W& w) { w.Tecla('Z', true); }, {}},
                    TCaso{"CtrlY", [](W& w) { w.Tecla('Y', true); }, {}},
                    TCaso{"CtrlQ", [](W& w) { w.Tecla('Q', true); }, {}},
                    TCaso{"CtrlL", [](W& w) { w.Tecla('L', true); }, {}},
                    TCaso{"LowerBarLanguage", [](W& w) { w.Idioma(); }, {}},
                    TCaso{"Executar", [](W& w) { w.Comando("Executar"); }, kRecusado},
                    TCaso{"ForcedExecutar", [](W& w) { w.Comando("ForcedExecutar"); }, kRecusado},
                    TCaso{"Resume", [](W& w) { w.Comando("Resume"); }, kRecusado},
                    TCaso{"NovoProjeto", [](W& w) { w.Comando("NovoProjeto"); }, kRecusado},
                    TCaso{"NovoForcedProjeto", [](W& w) { w.Comando("NovoForcedProjeto"); }, kRecusado},
                    TCaso{"AbrirProjeto", [](W& w) { w.Comando("AbrirProjeto", w.outro); }, kRecusado},
                    TCaso{"SalvarProjeto", [](W& w) { w.Comando("SalvarProjeto"); }, kRecusado},
                    TCaso{"EditarFinalizarModelo",
                          [](W& w) {
                            w.Comando("EditarModelo");
                            w.Comando("FinalizarModelo");
                          },
                          kRecusado},
                    TCaso{"EditarPropriedade",
                          [](W& w) { w.Comando(TMatrizStr{{"EditarPropriedade"}, {"7"}, {"Input"}, {"x1 + x2"}}); },
                          kRecusado},
                    TCaso{"ShowAbaCentral", [](W& w) { w.Comando("ShowAbaCentral", "Fluxograma"); }, {}}),
    [](const testing::TestParamInfo<TCaso>& info) { return info.param.nome; });

// The window's close during a run does not close it: the run is stopped as by the lower bar's stop
// (without its question), ends with the designs evaluated so far, and the window stays, at rest.
namespace {
class WorkbenchFechamento : public WorkbenchDuranteExecucao {};
}  // namespace

TEST_F(WorkbenchFechamento, ClosingTheWindowStopsTheRunAndKeepsTheWindow) {
  const std::vector<std::string> inteiro = RodarSozinho();
  ASSERT_GT(inteiro.size(), 60u);
  ASSERT_TRUE(RodarCom([&] { Janela().Close(); }));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
  const std::vector<std::string> parado = Registro();
  ASSERT_GE(parado.size(), 30u);
  ASSERT_LT(parado.size(), inteiro.size());
  EXPECT_EQ(parado, std::vector<std::string>(inteiro.begin(), inteiro.begin() + parado.size()));
  EXPECT_TRUE(Janela().Visible());
  EXPECT_TRUE(Area().Estado().aberto);
  EXPECT_FALSE(workbench->Janela().Travada());
}
