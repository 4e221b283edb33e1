// The diagram's geometry and painting: port points, link routes, and what one repaint draws
// (links, selection frames, boxes, ports, labels, error marks), read from the recording canvas.
#include <gtest/gtest.h>

#include "framework/Rounding.h"
#include "framework/controls/ContagemPinturas.h"
#include "platform/Bitmap.h"
#include "tests/diagram/NodeCanvas/EdicaoTeste.h"

namespace {

using namespace platform;
using DiagramaDesenho = EdicaoTeste;
using Chamadas = std::vector<TCanvasCall>;

std::vector<std::pair<int, int>> Rota(const TLigacao& l) {
  std::vector<std::pair<int, int>> r;
  for (const TPonto& p : l.Po) r.emplace_back(p.x, p.y);
  return r;
}

Chamadas Com(const Chamadas& todas, const std::string& nome) {
  Chamadas v;
  for (const TCanvasCall& c : todas)
    if (c.name == nome) v.push_back(c);
  return v;
}

// The call of that name with exactly these arguments; null when none.
const TCanvasCall* Achar(const Chamadas& todas, const std::string& nome, const std::vector<int>& args) {
  for (const TCanvasCall& c : todas)
    if (c.name == nome && c.args == args) return &c;
  return nullptr;
}

TEST_F(DiagramaDesenho, RoutesRunInElbowsFromTheOutPortToTheInPort) {
  struct Caso {
    int xo, yo, xd, yd, saida, entrada;
    std::vector<std::pair<int, int>> rota;
  };
  const Caso casos[] = {
      // Below and to the left of the destination: out of the bottom, sideways, up, into the top.
      {100, 300, 400, 100, 3, 1, {{100, 332}, {142, 332}, {358, 332}, {358, 53}, {400, 53}, {400, 68}}},
      // Side steps that would cross meet half-way.
      {100, 300, 150, 100, 3, 1, {{100, 332}, {125, 332}, {125, 332}, {125, 53}, {150, 53}, {150, 68}}},
      // Side by side at one height: one straight row.
      {100, 100, 200, 100, 2, 4, {{132, 100}, {132, 100}, {153, 100}, {153, 100}, {153, 100}, {168, 100}}},
  };
  for (const Caso& c : casos) {
    diagrama->LimparConteudo();
    int o = No("Bloco", c.xo, c.yo), d = No("Bloco", c.xd, c.yd);
    diagrama->AdicionarLigacao(o, d, c.saida, c.entrada);
    ASSERT_EQ(diagrama->Dados.Ligacoes.Length(), 1);
    EXPECT_EQ(Rota(diagrama->Dados.Ligacoes[0]), c.rota) << c.xd;
  }
}

TEST_F(DiagramaDesenho, PortPointsLieTenPixelsOutsideTheRoundedHalfSide) {
  No("Bloco", 100, 200);
  TControle largo;
  largo.x = 300;
  largo.y = 200;
  largo.Largura = 47;
  largo.Altura = 47;
  diagrama->InserirControle(largo);
  EXPECT_EQ(diagrama->GetNoX(0, 2), 100 + 22 + 10);  // half of 45 rounds to the even 22
  EXPECT_EQ(diagrama->GetNoX(1, 2), 300 + 24 + 10);  // half of 47 rounds to the even 24
  EXPECT_EQ(diagrama->GetNoY(0, 1), 200 - 22 - 10);
  EXPECT_EQ(diagrama->GetNoY(1, 3), 200 + 24 + 10);
  EXPECT_EQ(diagrama->GetNoX(1, 4), 300 - 24 - 10);
}

// A check marks its findings without painting: the diagram paints once, when the check ends. A
// repaint per finding painted the whole canvas each time, and the workbench's check after every
// change of a flowchart of 300 nodes took seconds.
TEST_F(DiagramaDesenho, ACheckPaintsItsErrorMarksOnceWhenItEnds) {
  for (int i = 0; i < 6; ++i) No("Bloco", 100 + 150 * (i % 3), 100 + 200 * (i / 3));
  testsupport::ProcessEventsFor(10);
  const long antes = PinturasDeControles();
  diagrama->IniciarVerificacaoErro();
  diagrama->DesmarcarControlesErro();
  for (int i = 0; i < 6; ++i) diagrama->MarcarControleErro(i);
  EXPECT_EQ(PinturasDeControles(), antes);
  diagrama->FinalizarVerificacaoErro();
  EXPECT_EQ(PinturasDeControles(), antes + 1);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(diagrama->Dados.Controles[i].Erro);
}

TEST_F(DiagramaDesenho, ARepaintDrawsLinksFramesPortsAndErrorMarks) {
  int a = No("Bloco", 100, 100), b = No("Bloco", 300, 100), c = No("Bloco", 100, 300);
  diagrama->AdicionarLigacao(a, b, 2, 4);
  diagrama->AdicionarLigacao(a, c, 3, 1);
  diagrama->Dados.Ligacoes[1].Marcado = true;
  diagrama->Dados.Controles[b].Marcado = true;
  diagrama->MarcarControleErro(c);
  const Chamadas chamadas = Gravar();

  // Links: segment by segment, 1 pixel, black unless marked.
  for (int l = 0; l < 2; ++l) {
    const TVetorPonto& po = diagrama->Dados.Ligacoes[l].Po;
    for (int i = 0; i + 1 < 6; ++i) {
      if (po[i].x == po[i + 1].x && po[i].y == po[i + 1].y) continue;
      const TCanvasCall* linha = Achar(chamadas, "LineTo", {po[i + 1].x, po[i + 1].y});
      ASSERT_NE(linha, nullptr) << l << " " << i;
      EXPECT_EQ(linha->penColor, l == 1 ? clYellow : clBlack);
      EXPECT_EQ(linha->penWidth, 1);
    }
  }
  // The marked node's frame: yellow, 4 pixels, 2 outside the box, nothing filled.
  const TCanvasCall* moldura =
      Achar(chamadas, "Rectangle", {RoundToInt(300 - 24.5), RoundToInt(100 - 24.5), RoundToInt(300 + 24.5), RoundToInt(100 + 24.5)});
  ASSERT_NE(moldura, nullptr);
  EXPECT_EQ(moldura->penColor, clYellow);
  EXPECT_EQ(moldura->penWidth, 4);
  EXPECT_EQ(moldura->brushStyle, bsClear);
  // Ports: node a's right output (a circle) starts a link and is filled black; its top input (a
  // triangle) is unused and white.
  const TCanvasCall* saida = Achar(chamadas, "Ellipse", {RoundToInt(100 + 27.5), 95, RoundToInt(100 + 37.5), 105});
  ASSERT_NE(saida, nullptr);
  EXPECT_EQ(saida->brushColor, clBlack);
  const TCanvasCall* entrada = Achar(chamadas, "Polygon", {95, RoundToInt(100 - 37.5), 105, RoundToInt(100 - 37.5), 100, RoundToInt(100 - 27.5)});
  ASSERT_NE(entrada, nullptr);
  EXPECT_EQ(entrada->brushColor, clWhite);
  // The error mark: a red dot of diameter 10 on the box's top-right corner.
  const TCanvasCall* erro =
      Achar(chamadas, "Ellipse", {RoundToInt(100 + 22.5 - 5), RoundToInt(300 - 22.5 - 5), RoundToInt(100 + 22.5 + 5), RoundToInt(300 - 22.5 + 5)});
  ASSERT_NE(erro, nullptr);
  EXPECT_EQ(erro->brushColor, clRed);
}

TEST_F(DiagramaDesenho, TheLabelIsTheDescriptionPlacedByItsPosition) {
  TCanvas& tela = *diagrama->Tela();
  struct Caso {
    int posNome;
    double x, y;  // the label's top-left corner for a 45 x 45 node at (200, 200) and "N0"
  };
  const double wt = tela.TextWidth("N0"), ht = tela.TextHeight("N0");
  const Caso casos[] = {
      {1, 200 - wt / 2, 200 - 22.5 - 5 - ht},
      {3, 200 + 45, 200 - ht / 2},
      {6, 200 - 45 - wt, 200 + 22.5 + 5},
  };
  for (const Caso& c : casos) {
    diagrama->LimparConteudo();
    No("Bloco", 200, 200);
    diagrama->Dados.Controles[0].PosNome = c.posNome;
    const Chamadas textos = Com(Gravar(), "TextOut");
    ASSERT_EQ(textos.size(), 1u) << c.posNome;
    EXPECT_EQ(textos[0].text, "N0");
    EXPECT_EQ(textos[0].args, (std::vector<int>{RoundToInt(c.x), RoundToInt(c.y)})) << c.posNome;
  }
  // No label at position 0, nor for an empty description.
  diagrama->Dados.Controles[0].PosNome = 0;
  EXPECT_TRUE(Com(Gravar(), "TextOut").empty());
  diagrama->Dados.Controles[0].PosNome = 1;
  diagrama->fOnGetPropriedadeItem = [](int, const std::string&) { return std::string(); };
  EXPECT_TRUE(Com(Gravar(), "TextOut").empty());
}

TEST_F(DiagramaDesenho, NodesAndLinksOfNoRegisteredTypeAreNeitherPaintedNorHit) {
  int a = No("Bloco", 100, 100), b = No("Bloco", 300, 100);
  diagrama->AdicionarLigacao(a, b, 2, 4);
  THistoricoAcao h;
  h.Controles = diagrama->GetControles();
  h.Ligacoes = diagrama->GetLigacoes();
  h.Controles[1].Ferramenta = 77;  // a snapshot naming a type this diagram lacks
  TLigacao solta;
  solta.Origem = 0;
  solta.Destino = 9;  // and a link to a node it lacks
  h.Ligacoes.Append(solta);
  diagrama->SetHistoricoAcao(h);
  const Chamadas chamadas = Gravar();
  EXPECT_TRUE(Com(chamadas, "LineTo").empty());
  EXPECT_EQ(Com(chamadas, "TextOut").size(), 1u);
  EXPECT_EQ(diagrama->SelecionarControle({300, 100}), -1);
  EXPECT_EQ(diagrama->SelecionarLigacao(200, 100), -1);
  diagrama->RecalcularLigacoes();
  // A port kind outside the names draws nothing and accepts nothing.
  diagrama->Dados.Tipos[0].NoDireita.Tipo = TNoTipo(255);
  EXPECT_EQ(diagrama->ProcurarNoSaida(0, diagrama->GetNoX(0, 2), 100), -1);
  EXPECT_EQ(Com(Gravar(), "Ellipse").size(), 1u);  // the bottom output only
}

TEST_F(DiagramaDesenho, ARubberLineNearerThanTenPixelsDrawsNothing) {
  No("Bloco", 200, 200);
  TCanvas& tela = *diagrama->Tela();
  const int x = diagrama->GetNoX(0, 3), y = diagrama->GetNoY(0, 3);
  EXPECT_TRUE(testsupport::RecordDrawing(tela, [&] { diagrama->DesenharLigacaoTemporaria(0, 3, x, y + 9); }).empty());
  const Chamadas linhas = testsupport::RecordDrawing(tela, [&] { diagrama->DesenharLigacaoTemporaria(0, 3, x + 40, y + 30); });
  EXPECT_EQ(Com(linhas, "LineTo").size(), 3u);
}

// The gallery's flowchart: every port kind, the three icon places, labels, marked and unmarked
// links, an error mark.
TEST_F(DiagramaDesenho, Flowchart) {
  auto icone = [](int w, int h, TColor fundo, TColor frente) {
    TBitmap b(w, h);
    TCanvas& c = *b.Canvas();
    c.Brush.SetColor(fundo);
    c.Pen.SetColor(fundo);
    c.Rectangle(0, 0, w, h);
    c.Brush.SetColor(frente);
    c.Pen.SetColor(frente);
    c.Ellipse(w / 4, h / 4, w - w / 4, h - h / 4);
    return b;
  };
  const TBitmap centro = icone(20, 20, 0x7D00FF, 0x804000), origem = icone(16, 16, 0xE0E0E0, 0x008000),
                geral = icone(16, 16, 0xFFE0C0, 0x0000C0);
  diagrama->AdicionarIcone("Bloco", &centro, poCentro);
  diagrama->AdicionarIcone("TrocaA", &origem, poOrigem);
  diagrama->AdicionarIcone("TrocaB", &geral, poGeral);
  int k = No("Bloco", 100, 100), s = No("Bloco", 300, 100), g = No("TrocaA", 300, 300), t = No("TrocaB", 500, 300);
  diagrama->Dados.Controles[s].PosNome = 3;
  diagrama->Dados.Controles[g].PosNome = 5;
  diagrama->Dados.Controles[t].PosNome = 7;
  diagrama->AdicionarLigacao(k, s, 2, 4);
  diagrama->AdicionarLigacao(s, g, 3, 1);
  diagrama->AdicionarLigacao(g, t, 2, 4);
  diagrama->Dados.Ligacoes[1].Marcado = true;
  diagrama->Dados.Controles[t].Marcado = true;
  diagrama->MarcarControleErro(s);
  diagrama->Refresh();
  const TBitmap foto = testsupport::Snapshot(Janela());
  EXPECT_EQ(testsupport::PixelAt(foto, 490, 300 - 22), clYellow);  // the marked node's frame
  EXPECT_EQ(testsupport::PixelAt(foto, 300 + 22, 100 - 22), clRed);  // the error mark
  testsupport::SaveScreen(Janela(), "NodeCanvas", "flowchart");
}

}  // namespace
