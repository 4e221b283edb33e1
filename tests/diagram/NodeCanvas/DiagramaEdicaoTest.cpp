// Editing the diagram by synthesised mouse and key events: drawing links under the rules, hit
// tests, marking, rubber-band selection, moving with the pointer confined, deleting by key and
// by the option bar, replacing a node by dropping an interchangeable tool, and the input that
// must change nothing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/controls/clBar.h"
#include "platform/ExtCtrls.h"
#include "tests/diagram/NodeCanvas/DiagramaTeste.h"
#include "tests/diagram/NodeCanvas/EdicaoTeste.h"

namespace {

using namespace platform;
using DiagramaEdicao = EdicaoTeste;
using Lista = std::vector<std::string>;

TEST_F(DiagramaEdicao, ADragFromAnOutPortDrawsTheLinksTheRulesAllow) {
  // Without orthogonal links and without "every link", only a rule between the two types lets
  // a link through, and only in its direction.
  diagrama->ConfiguracaoGeral(false, false, true);
  struct Caso {
    TDirecao direcao;
    int entrada;
    bool aceita;
  };
  const Caso casos[] = {
      {ligAmbas, 4, false},       // bottom to left: orthogonal
      {ligVertical, 1, true},     // bottom to top
      {ligAmbas, 1, true},
      {ligHorizontal, 1, false},  // the rule admits right and left sides only
  };
  int k = 0;
  for (const Caso& c : casos) {
    const std::string tipo = "Regra" + std::to_string(k++);
    diagrama->AdicionarFerramenta("Modelo", "Modelo", tipo, tipo, 45, 45);
    diagrama->ConfigurarTipoNos(tipo, ntEntrada, ntEntrada, ntSaida, ntSaida);
    diagrama->AdicionarLigacaoPermitida(tipo, tipo, c.direcao);
    diagrama->LimparConteudo();
    const int a = No(tipo, 100, 100), b = No(tipo, 300, 300);
    Pressionar(diagrama->GetNoX(a, 3), diagrama->GetNoY(a, 3));
    EXPECT_EQ(diagrama->DadosTemp.Acao, acTracandoLigacao);
    const TControle& alvo = diagrama->Dados.Controles[b];
    EXPECT_EQ(c.entrada == 1 ? alvo.NoSuperiorIluminado : alvo.NoEsquerdoIluminado, c.aceita) << k;
    Mover(diagrama->GetNoX(b, c.entrada), diagrama->GetNoY(b, c.entrada));
    Soltar(diagrama->GetNoX(b, c.entrada), diagrama->GetNoY(b, c.entrada));
    EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), c.aceita ? 1 : 0) << k;
    EXPECT_FALSE(alvo.NoSuperiorIluminado || alvo.NoEsquerdoIluminado);
    EXPECT_EQ(diagrama->DadosTemp.Acao, acNenhuma);
    EXPECT_FALSE(Confinado());
  }
}

TEST_F(DiagramaEdicao, DrawingALinkLightsTheAcceptingPortsAndDrawsADottedRubberLine) {
  const int a = No("Bloco", 100, 100), b = No("Bloco", 300, 300), c = No("Bloco", 500, 100);
  diagrama->AdicionarLigacao(a, c, 2, 4);
  Pressionar(diagrama->GetNoX(a, 3), diagrama->GetNoY(a, 3));
  const std::vector<TCanvasCall> elastico = testsupport::RecordDrawing(*diagrama->Tela(), [&] {
    Mover(250, 200);
    Mover(260, 230);
  });
  int linhas = 0;
  for (const TCanvasCall& chamada : elastico) {
    if (chamada.name != "LineTo") continue;
    ++linhas;
    EXPECT_EQ(chamada.penMode, pmNotXor);
    EXPECT_EQ(chamada.penStyle, psDot);
    EXPECT_EQ(chamada.penColor, clBlack);
  }
  EXPECT_EQ(linhas, 3 + 3 + 3);  // drawn, erased and drawn again: three segments each
  testsupport::SaveScreen(Janela(), "NodeCanvas", "drawing-link");
  // The accepting ports are filled green: every input of b and c, none of a's own.
  int verdes = 0;
  for (const TCanvasCall& chamada : Gravar())
    if (chamada.name == "Polygon" && chamada.brushColor == clGreen) ++verdes;
  EXPECT_EQ(verdes, 4);
  Soltar(diagrama->GetNoX(b, 1), diagrama->GetNoY(b, 1));
  EXPECT_EQ(TextoLigacoes(*diagrama), (Lista{"0>2:2/4", "0>1:3/1"}));
}

TEST_F(DiagramaEdicao, ClicksToggleTheMarkOfTheNodeOrLinkUnderThePointer) {
  No("TrocaA", 100, 100);  // 40 x 40: hit while x < 100 + 20 + 25
  SimulateClick(Janela(), 144, 130);
  EXPECT_TRUE(diagrama->Dados.Controles[0].Marcado);
  SimulateClick(Janela(), 145, 130);  // nothing there: every mark cleared
  EXPECT_FALSE(diagrama->Dados.Controles[0].Marcado);
  EXPECT_EQ(diagrama->SelecionarControle({144, 100}), 0);
  EXPECT_EQ(diagrama->SelecionarControle({145, 100}), -1);
  // Away from every node, a click within 10 pixels of a link toggles the link's mark.
  const int a = No("Bloco", 100, 300), b = No("Bloco", 400, 300);
  diagrama->AdicionarLigacao(a, b, 2, 4);
  SimulateClick(Janela(), 250, 310);
  EXPECT_TRUE(diagrama->Dados.Ligacoes[0].Marcado);
  SimulateClick(Janela(), 250, 311);  // too far: every mark cleared
  EXPECT_FALSE(diagrama->Dados.Ligacoes[0].Marcado);
}

TEST_F(DiagramaEdicao, ARubberBandMarksWhatItWhollyEncloses) {
  const int a = No("Bloco", 100, 100), b = No("Bloco", 240, 100), c = No("Bloco", 100, 200);
  const int d = No("Bloco", 100, 400);
  diagrama->AdicionarLigacao(a, c, 3, 1);
  diagrama->AdicionarLigacao(a, b, 2, 4);
  diagrama->AdicionarLigacao(c, d, 3, 1);
  Pressionar(20, 20);
  EXPECT_TRUE(Confinado());
  Mover(150, 150);
  const std::vector<TCanvasCall> molduras = testsupport::RecordDrawing(*diagrama->Tela(), [&] { Mover(250, 260); });
  ASSERT_EQ(molduras.size(), 2u);  // the frame to the old point erased, the new one drawn
  EXPECT_EQ(molduras[1].args, (std::vector<int>{20, 20, 250, 260}));
  EXPECT_EQ(molduras[1].penMode, pmNotXor);
  EXPECT_EQ(molduras[1].penStyle, psDot);
  EXPECT_EQ(molduras[1].brushStyle, bsClear);
  testsupport::SaveScreen(Janela(), "NodeCanvas", "rubber-band");
  Soltar(250, 260);
  EXPECT_TRUE(diagrama->Dados.Controles[a].Marcado);
  EXPECT_FALSE(diagrama->Dados.Controles[b].Marcado);  // its right half lies outside
  EXPECT_TRUE(diagrama->Dados.Controles[c].Marcado);
  EXPECT_FALSE(diagrama->Dados.Controles[d].Marcado);
  // A link is marked when its whole route lies inside, whether or not its nodes do.
  EXPECT_TRUE(diagrama->Dados.Ligacoes[0].Marcado);
  EXPECT_TRUE(diagrama->Dados.Ligacoes[1].Marcado);
  EXPECT_FALSE(diagrama->Dados.Ligacoes[2].Marcado);
  EXPECT_FALSE(Confinado());
}

TEST_F(DiagramaEdicao, ARightDragMovesTheNodeWithThePointerConfined) {
  const int n = No("TrocaA", 100, 100), m = No("Bloco", 400, 300);
  Log();
  Pressionar(100, 100, mbRight);
  // 40 x 40 at (100, 100) on 640 x 480, nothing marked: the centre stays 40 pixels inside.
  EXPECT_EQ(Confinamento(), NaTela(40, 40, 600, 440));
  Mover(200, 160);
  EXPECT_EQ(diagrama->Dados.Controles[n].x, 200);
  EXPECT_EQ(diagrama->Dados.Controles[n].y, 160);
  Soltar(200, 160, mbRight);
  EXPECT_FALSE(Confinado());
  EXPECT_EQ(Log(), (Lista{"ModeloModificado"}));
  // Released over a node of another group: back where it was, without a question.
  Arrastar(200, 160, 400, 300, mbRight);
  EXPECT_EQ(diagrama->Dados.Controles[n].x, 200);
  EXPECT_EQ(diagrama->Dados.Controles[n].y, 160);
  EXPECT_EQ(diagrama->Dados.Controles[m].x, 400);
  EXPECT_TRUE(Log().empty());
}

TEST_F(DiagramaEdicao, DeleteWithoutCtrlDeletesEveryMarkedLinkAndNodeInOnePass) {
  const int a = No("Bloco", 100, 100), b = No("Bloco", 300, 100), c = No("Bloco", 100, 300);
  diagrama->AdicionarLigacao(a, b, 2, 4);
  diagrama->AdicionarLigacao(a, c, 3, 1);
  diagrama->AdicionarLigacao(b, c, 3, 4);
  const int d = No("Bloco", 300, 300);
  diagrama->AdicionarLigacao(a, d, 2, 4);
  diagrama->Dados.Ligacoes[1].Marcado = true;
  diagrama->Dados.Controles[b].Marcado = true;
  diagrama->Dados.Controles[d].Marcado = true;
  Log();
  SimulateKeyPress(VK_DELETE, ssCtrl);
  EXPECT_EQ(diagrama->ContaControles(), 4);
  EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), 4);
  SimulateKeyPress(VK_DELETE);
  EXPECT_EQ(diagrama->ContaControles(), 2);
  EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), 0);
  EXPECT_EQ(Log(), (Lista{"ControleRemovido(3)", "ControleRemovido(1)", "ModeloModificado"}));
}

// Deleting in the middle of a gesture ends the gesture: its node numbers would name other nodes.
TEST_F(DiagramaEdicao, DeletingDuringAGestureEndsIt) {
  const int a = No("Bloco", 100, 100);
  struct Caso {
    const char* nome;
    int x, y;
    TMouseButton botao;
  };
  const Caso casos[] = {
      {"moving", 100, 100, mbRight},
      {"drawing a link", diagrama->GetNoX(a, 3), diagrama->GetNoY(a, 3), mbLeft},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    diagrama->LimparConteudo();
    No("Bloco", 100, 100);
    No("Bloco", 300, 100);
    Pressionar(c.x, c.y, c.botao);
    diagrama->Dados.Controles[a].Marcado = true;
    SimulateKeyPress(VK_DELETE);
    ASSERT_EQ(diagrama->ContaControles(), 1);
    EXPECT_EQ(diagrama->DadosTemp.Acao, acNenhuma);
    EXPECT_FALSE(Confinado());
    Mover(200, 300);
    Soltar(diagrama->GetNoX(0, 1), diagrama->GetNoY(0, 1), c.botao);
    EXPECT_EQ(diagrama->Dados.Controles[0].x, 300);  // the other node stays where it was
    EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), 0);
  }
}

TEST_F(DiagramaEdicao, TheOptionBarShowsOnARightPressOnEmptySpaceAndDeletes) {
  const int a = No("Bloco", 100, 100);
  No("Bloco", 300, 100);
  Pressionar(400, 300, mbRight);  // nothing marked
  EXPECT_FALSE(diagrama->BarOpcao().Visivel());
  diagrama->SelecionarItemUnico(a);
  Pressionar(400, 300, mbRight);
  ASSERT_TRUE(diagrama->BarOpcao().Visivel());
  EXPECT_FALSE(Confinado());
  EXPECT_EQ(diagrama->BarOpcao().Esquerda(), 400);
  testsupport::SaveScreen(Janela(), "NodeCanvas", "option-bar");
  Log();
  diagrama->BarOpcao().SelecionarFerramenta("Deletar");
  EXPECT_FALSE(diagrama->BarOpcao().Visivel());
  EXPECT_EQ(diagrama->ContaControles(), 1);
  EXPECT_EQ(Log(), (Lista{"ControleRemovido(0)", "ModeloModificado"}));
}

TEST_F(DiagramaEdicao, TheCanvasGrowsToFitAMovedNodeAndScrollingReportsTheVisiblePart) {
  std::vector<int> area;
  diagrama->fOnMudancaAreaTotal = [&](int w, int h) { area = {w, h}; };
  diagrama->fOnMudancaAreaPlotagem = [&](int x, int y, int w, int h) { area = {x, y, w, h}; };
  const int n = No("Bloco", 100, 100);
  Arrastar(100, 100, 620, 460, mbRight);
  EXPECT_EQ(area, (std::vector<int>{620 + 45 + 50, 460 + 45 + 50}));  // the canvas only grows
  EXPECT_EQ(diagrama->CapacidadeHorizontal(), 715);
  diagrama->SetDeslocamentoVertical(50);
  EXPECT_EQ(area, (std::vector<int>{0, 50, 640, 480}));
  // Pointer positions are window points: the node now shows 50 pixels higher.
  SimulateClick(Janela(), 620, 460 - 50 + 30);
  EXPECT_TRUE(diagrama->Dados.Controles[n].Marcado);
  const auto chamadas = Gravar();
  bool caixa = false;
  for (const TCanvasCall& c : chamadas)
    caixa = caixa || (c.name == "Rectangle" && c.args == std::vector<int>{598, 388, 642, 432});
  EXPECT_TRUE(caixa);  // (620 - 22.5, 410 - 22.5) to (620 + 22.5, 410 + 22.5), halves to even
}

TEST_F(DiagramaEdicao, MarkedNodesMoveAlongAndKeepTheConfinementInsideTheWindow) {
  const int n = No("TrocaA", 300, 200), m = No("Bloco", 100, 200), M = No("Bloco", 500, 300);
  diagrama->Dados.Controles[m].Marcado = true;
  diagrama->Dados.Controles[M].Marcado = true;
  Log();
  Pressionar(300, 200, mbRight);
  // The pressed node's centre may go left until m (200 to its left, 45 wide) is 45 from the
  // edge, right until M (45 wide) touches the right edge, and likewise up and down.
  EXPECT_EQ(Confinamento(), NaTela(245, 45, 395, 335));
  Mover(350, 250);
  Soltar(350, 250, mbRight);
  EXPECT_EQ(diagrama->Dados.Controles[n].x, 350);
  EXPECT_EQ(diagrama->Dados.Controles[m].x, 150);
  EXPECT_EQ(diagrama->Dados.Controles[M].y, 350);
  EXPECT_EQ(Log(), (Lista{"ModeloModificado"}));
  EXPECT_FALSE(Confinado());
}

class DiagramaArrasto : public EdicaoTeste {
 protected:
  // A tool dragged from a palette and dropped at the diagram's window point.
  void Soltar(int x, int y) {
    auto* paleta = new TPanel(form.get());
    paleta->SetParent(form.get());
    paleta->SetBounds(600, 440, 30, 30);
    paleta->Show();
    paleta->BringToFront();
    paleta->OnMouseDown = [paleta](platform::TObject*, TMouseButton, TShiftState, int, int) { paleta->BeginDrag(true); };
    SimulateMouseDown(*paleta, 5, 5);
    SimulateMouseMove(Janela(), x, y);
    SimulateMouseUp(Janela(), x, y);
    delete paleta;
  }
};

TEST_F(DiagramaArrasto, DroppingAnInterchangeableToolOnANodeReplacesItAfterYes) {
  // TrocaB takes no link on its left side.
  diagrama->ConfigurarTipoNos("TrocaB", ntInativo, ntGeral, ntGeral, ntGeral);
  const int a = No("Bloco", 100, 300), n = No("TrocaA", 300, 300), b = No("Bloco", 300, 450);
  diagrama->AdicionarLigacao(a, n, 2, 4);
  diagrama->AdicionarLigacao(n, b, 3, 1);
  diagrama->SetarTipoAtivo("TrocaB");
  testsupport::Alerts().Expect(mrNo);
  Soltar(310, 310);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Substituir o controle existente?");
  EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Substituir Controle");
  EXPECT_EQ(diagrama->ContaControles(), 3);
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(mrYes);
  Soltar(310, 310);
  ASSERT_EQ(diagrama->ContaControles(), 3);
  const TControle& novo = diagrama->Dados.Controles[2];
  EXPECT_EQ(diagrama->Dados.Tipos[novo.Ferramenta].ID, "TrocaB");
  EXPECT_EQ(novo.x, 300);  // in the replaced node's place
  EXPECT_EQ(novo.y, 300);
  EXPECT_EQ(TextoLigacoes(*diagrama), (Lista{"2>1:3/1"}));  // the link into its left side went
  // On empty space a drop adds a node of the active type.
  Soltar(500, 100);
  EXPECT_EQ(diagrama->ContaControles(), 4);
}

// The replacement question is modal: a Delete pressed while it shows is ignored, so the answer
// acts on the nodes it was asked about, after a drag as after a drop.
TEST_F(DiagramaArrasto, TheDeleteKeyWaitsForTheReplacementQuestion) {
  // Presses Delete while the question shows, then answers Yes.
  struct PerguntaComTecla : platform::AlertService {
    int Show(const platform::AlertRequest&) override {
      SimulateKeyPress(VK_DELETE);
      return mrYes;
    }
  } pergunta;
  struct Caso {
    const char* nome;
    std::function<void()> gesto;  // brings TrocaA onto the TrocaB node at (500, 300)
  };
  const Caso casos[] = {
      {"drag",
       [&] {
         No("TrocaA", 300, 300);
         Arrastar(300, 300, 500, 300, mbRight);
       }},
      {"drop",
       [&] {
         diagrama->SetarTipoAtivo("TrocaA");
         Soltar(500, 300);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    diagrama->LimparConteudo();
    No("Bloco", 100, 100);
    diagrama->Dados.Controles[0].Marcado = true;  // what the key would delete
    No("TrocaB", 500, 300);
    platform::SetAlertService(&pergunta);
    c.gesto();
    platform::SetAlertService(&testsupport::Alerts());
    ASSERT_EQ(diagrama->ContaControles(), 2);
    EXPECT_EQ(diagrama->Dados.Tipos[diagrama->Dados.Controles[0].Ferramenta].ID, "Bloco");
    EXPECT_EQ(diagrama->Dados.Tipos[diagrama->Dados.Controles[1].Ferramenta].ID, "TrocaA");
    EXPECT_EQ(diagrama->Dados.Controles[1].x, 500);
  }
}

TEST_F(DiagramaArrasto, ANodeOfAnUnregisteredGroupIsInterchangeableWithNothing) {
  for (const char* id : {"SemGrupoA", "SemGrupoB"}) {
    diagrama->AdicionarFerramenta("Modelo", "Solto", id, id, 40, 40);
    diagrama->ConfigurarTipoNos(id, ntGeral, ntGeral, ntGeral, ntGeral);
  }
  No("SemGrupoA", 300, 300);
  diagrama->SetarTipoAtivo("SemGrupoB");
  testsupport::Alerts().Expect();
  testsupport::Alerts().Expect();
  Soltar(300, 300);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);  // the two look-ups warn; no question
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: Solto");
  EXPECT_EQ(diagrama->ContaControles(), 1);
}

TEST_F(DiagramaArrasto, ADropWithoutActiveTypeAndInputWhileLockedChangeNothing) {
  const int a = No("Bloco", 100, 100), b = No("Bloco", 300, 100);
  testsupport::Alerts().Expect();
  diagrama->AdicionarControle("Nada", 10, 10);  // the active type becomes -1
  testsupport::Alerts().Clear();
  Soltar(400, 300);
  EXPECT_EQ(diagrama->ContaControles(), 2);
  diagrama->SetarTipoAtivo("Bloco");
  Log();
  SimulateKeyPress(VK_DELETE);  // nothing marked
  diagrama->TravarFluxograma(true);
  diagrama->Dados.Controles[a].Marcado = true;
  Soltar(400, 300);
  Arrastar(diagrama->GetNoX(a, 2), 100, diagrama->GetNoX(b, 4), 100);
  Arrastar(100, 100, 200, 200, mbRight);
  Pressionar(400, 300, mbRight);
  SimulateKeyPress(VK_DELETE);
  EXPECT_EQ(diagrama->ContaControles(), 2);
  EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), 0);
  EXPECT_EQ(diagrama->Dados.Controles[a].x, 100);
  EXPECT_FALSE(diagrama->BarOpcao().Visivel());
  EXPECT_FALSE(Confinado());
  EXPECT_TRUE(Log().empty());
}

TEST_F(DiagramaEdicao, ThePointerIsNeverLeftConfined) {
  No("Bloco", 100, 100);
  struct Caso {
    const char* nome;
    std::function<void()> acao;
  };
  const Caso casos[] = {
      {"lock", [&] { diagrama->TravarFluxograma(true); }},
      {"hide", [&] { diagrama->Ocultar(); }},
      {"empty", [&] { diagrama->LimparConteudo(); }},
      {"undo", [&] { diagrama->SetHistoricoAcao(THistoricoAcao{}); }},
      {"failing handler",
       [&] {
         diagrama->fOnGetPropriedadeItem = [](int, const std::string&) -> std::string {
           throw std::runtime_error("falha");
         };
         testsupport::Alerts().Expect();
         Mover(150, 150);
         testsupport::Alerts().Clear();
         diagrama->fOnGetPropriedadeItem = nullptr;
       }},
  };
  for (const Caso& c : casos) {
    diagrama->TravarFluxograma(false);
    diagrama->Mostrar();
    if (diagrama->ContaControles() == 0) No("Bloco", 100, 100);
    Pressionar(100, 100, mbRight);
    ASSERT_TRUE(Confinado()) << c.nome;
    c.acao();
    EXPECT_FALSE(Confinado()) << c.nome;
    EXPECT_EQ(diagrama->DadosTemp.Acao, acNenhuma) << c.nome;
    Soltar(100, 100, mbRight);
  }
  // Destruction too.
  diagrama->LimitarMouseArea();
  ASSERT_TRUE(Confinado());
  diagrama.reset();
  EXPECT_FALSE(Confinado());
}

}  // namespace
