// The columns' layout as columns are added and changed one at a time: the same places, ranges
// and painting as a layout of every column, found by ID, at a cost that grows with the columns.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ControlDrawing.h"
#include "tests/table/GridSheet/TabelaFixture.h"

using namespace tpGridSheet;
using testsupport::Alerts;

namespace {

// Where every column lies (its left and right edges), then the horizontal range and its steps and
// the title height: all that painting and the scroll bar read of the layout.
std::vector<int> Disposicao(const TGridSheet& t) {
  std::vector<int> v;
  for (int c = 0; c < t.TotalColunas(); ++c) {
    const TColuna coluna = t.GetColuna(c);
    v.insert(v.end(), {coluna.Xi, coluna.Xf});
  }
  v.insert(v.end(), {t.CapacidadeHorizontal(), t.SmallHorizontalChange(), t.LargeHorizontalChange(), t.AlturaTitulo()});
  return v;
}

// The drawing calls of one repaint, each as one line of text, so that two repaints compare.
std::vector<std::string> Pintura(TGridSheet& t) {
  std::vector<std::string> linhas;
  for (const platform::TCanvasCall& c : testsupport::RecordRepaint(t)) {
    std::string l = c.name + " '" + c.text + "'";
    for (int a : c.args) l += " " + std::to_string(a);
    l += " pen " + std::to_string(c.penColor) + "/" + std::to_string(c.penWidth) + " brush " +
         std::to_string(c.brushColor);
    linhas.push_back(l);
  }
  return linhas;
}

TMatrizStr Linhas(std::initializer_list<TVetorStr> linhas) {
  TMatrizStr m;
  for (const TVetorStr& l : linhas) m.Append(l);
  return m;
}

using GridSheetColunas = TabelaTeste;

// A study's columns, each added and then flagged by its ID, lie where the same columns given
// together lie, with the same range and the same picture: with and without the last column
// stretched to the table's width, with secondary columns shown or not, in a narrow and in a wide
// table (where the stretch moves from column to column as the last one shown changes).
TEST_F(GridSheetColunas, ColumnsAddedOneAtATimeLieWhereTheSameColumnsAddedTogetherLie) {
  struct Coluna {
    const char* id;
    const char* titulo;
    TGridSheetTipo tipo;
    bool secundaria;
    bool oculta;
    int largura;  // 0: automatic
  };
  const std::vector<Coluna> colunas = {
      {"X1", "Comprimento", tpTab_Numero, false, false, 0},   {"V2", "Folga", tpTab_Numero, true, false, 0},
      {"V3", "Folga relativa", tpTab_Numero, true, false, 0}, {"W2", "Folga (Final)", tpTab_Numero, false, false, 0},
      {"K1", "Carga", tpTab_Numero, false, false, 57},        {"Ótimo", "Ótimo", tpTab_Boolean, false, true, 0},
      {"R1", "Tensão máxima", tpTab_Numero, false, false, 0}, {"Tag", "Tag", tpTab_Texto, true, false, 0},
  };
  const struct {
    bool esticar;
    bool secundarias;
    int largura;
  } casos[] = {{false, false, 480}, {true, false, 480},  {true, true, 480},
               {false, true, 480},  {true, false, 1500}, {true, true, 1500}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.esticar) + " " + std::to_string(caso.secundarias) + " " +
                 std::to_string(caso.largura));
    auto umaAUma = std::make_unique<TGridSheetWithExport>(form.get(), 0, 0, caso.largura, 300);
    auto juntas = std::make_unique<TGridSheetWithExport>(form.get(), 0, 0, caso.largura, 300);
    umaAUma->Mostrar();
    juntas->Mostrar();
    TArrayColuna registros;
    for (TGridSheet* t : {static_cast<TGridSheet*>(umaAUma.get()), static_cast<TGridSheet*>(juntas.get())}) {
      t->SetAutoAjustarUltimaColuna(caso.esticar);
      t->SetExibirSecundarias(caso.secundarias);
    }
    for (const Coluna& c : colunas) {
      umaAUma->AdicionarColuna(c.id, c.titulo, alCentro, true, true, c.tipo, 2);
      if (c.secundaria) umaAUma->SetColunaSecundaria(c.id, true);
      if (c.oculta) umaAUma->SetColunaVisivel(c.id, false);
      if (c.largura > 0) umaAUma->SetColunaLargura(c.id, c.largura);
      TColuna r;
      r.ID = c.id;
      r.Texto = c.titulo;
      r.Tipo = c.tipo;
      r.Precisao = 2;
      r.Editavel = r.Filtravel = r.Ocultavel = true;
      r.Secundaria = c.secundaria;
      r.Ocultada = c.oculta;
      r.TipoLargura = c.largura > 0 ? cltValor : cltAutoGeral;
      r.LarguraImposta = c.largura;
      r.CorFundo = juntas->CorFundo();
      registros.Append(r);
    }
    juntas->AdicionarColunas(registros);
    EXPECT_EQ(Disposicao(*umaAUma), Disposicao(*juntas));
    EXPECT_EQ(Pintura(*umaAUma), Pintura(*juntas));
  }
}

// After each change the columns lie where a layout of every column puts them, also where an
// earlier change moved the left edge or widened a column without a layout of its own.
TEST_F(GridSheetColunas, EveryChangeLeavesTheColumnsWhereAWholeLayoutPutsThem) {
  const auto coluna = [this](const std::string& id, const std::string& titulo) {
    tabela->AdicionarColuna(id, titulo, alCentro, true, true, tpTab_Numero, 2);
  };
  const struct {
    const char* passo;
    std::function<void()> fazer;
  } passos[] = {
      {"three columns", [this] { ColunasABC(); }},
      {"the last column stretched", [this] { tabela->SetAutoAjustarUltimaColuna(true); }},
      {"a column added", [&] { coluna("D", "Dê"); }},
      {"the last column made secondary", [this] { tabela->SetColunaSecundaria("D", true); }},
      {"a run of secondary columns",
       [&] {
         for (const char* id : {"V1", "V2", "V3"}) {
           coluna(id, id);
           tabela->SetColunaSecundaria(id, true);
         }
       }},
      {"a column after the run", [&] { coluna("W1", "Um título bem mais largo"); }},
      {"a middle column hidden", [this] { tabela->SetColunaVisivel("B", false); }},
      {"a middle column of a fixed width", [this] { tabela->SetColunaLargura("A", 90); }},
      {"the hidden column shown again", [this] { tabela->SetColunaVisivel("B", true); }},
      {"a longer title", [this] { tabela->SetColunaTitulo("C", "Um nome muito mais comprido do que antes"); }},
      {"rows widening the columns",
       [this] {
         tabela->AdicionarItens(Linhas({{"123456789.25", "True", "um texto de célula bem comprido"}}));
       }},
      {"a fixed column's cells widened, then its width automatic again",
       [this] {
         tabela->SetColunaTipoLargura("A", cltValor);
         tabela->AdicionarItens(Linhas({{"98765432109.5", "False", "x"}}));
         tabela->SetColunaTipoLargura("A", cltAutoGeral);
         tabela->SetColunaSecundaria("W1", true);
       }},
      {"a title widened unplaced, then a column added",
       [&] {
         // The option is measured while title row 1 is off; emptying the table measures the
         // titles again, now with the row on, and lays out the items only.
         tabela->AdicionarColunaPlotOpcoes(
             "A", TVetorStr{"Uma opção de gráfico muito mais larga do que o título e as células da coluna"});
         tabela->SetExibirLinhaUm(true);
         tabela->RemoverItens();
         coluna("D2", "D2");
       }},
      {"the left edge moved, then a column added",
       [&] {
         tabela->SetMargemEsquerda(7);
         coluna("E", "E");
       }},
      {"a title widened by a plot option",
       [this] {
         tabela->AdicionarColunaPlotOpcoes("E", TVetorStr{"Uma opção de gráfico comprida", "Outra"});
       }},
      {"a middle column removed, then the last one made secondary",
       [this] {
         tabela->RemoverColuna(2);
         tabela->SetColunaSecundaria("E", true);
       }},
      {"the ID column off, a column added, the ID column on, the new column secondary",
       [&] {
         tabela->SetColunaID(false);
         coluna("F", "F");
         tabela->SetColunaID(true);
         tabela->SetColunaSecundaria("F", true);
       }},
      {"columns added while painting is off",
       [&] {
         tabela->SetEditando(true);
         coluna("G", "G");
         tabela->SetColunaSecundaria("G", true);
         coluna("H", "H");
         tabela->SetEditando(false);
       }},
      {"a narrower table, then a column added",
       [&] {
         tabela->Posiciona(0, 0, 300, 300);
         coluna("I", "I");
       }},
      {"secondary columns shown", [this] { tabela->SetExibirSecundarias(true); }},
      {"a width at the end of the integer range",
       [this] {
         tabela->SetColunaLargura("V2", std::numeric_limits<int>::max());
         tabela->SetColunaSecundaria("I", true);
       }},
      {"the stretch off, a secondary column shown as a column",
       [this] {
         tabela->SetAutoAjustarUltimaColuna(false);
         tabela->SetColunaSecundaria("V3", false);
       }},
      {"every column removed, then two added",
       [&] {
         tabela->RemoverColunas();
         coluna("J", "J");
         coluna("L", "L");
       }},
  };
  for (const auto& p : passos) {
    p.fazer();
    const std::vector<int> depois = Disposicao(*tabela);
    tabela->PosicionarColunas();
    EXPECT_EQ(depois, Disposicao(*tabela)) << p.passo;
  }
  EXPECT_TRUE(Alerts().Shown().empty());
}

// The set-up of a large study's history: each column added and at once made secondary or hidden
// by its ID places a few columns and looks at a few, not all of them (every one, for each column,
// made ten thousand columns take most of a second).
TEST_F(GridSheetColunas, AddingAndFlaggingColumnsOneAtATimeVisitsAFewColumnsEach) {
  constexpr int kColunas = 2000;
  const struct {
    const char* caso;
    bool esticar;
    std::function<bool(int)> secundaria;  // the k-th column is made secondary
  } casos[] = {
      {"every other column secondary", false, [](int k) { return k % 2 == 1; }},
      {"a run of secondary columns, then plain ones", true, [](int k) { return k < kColunas / 2; }},
      {"every column secondary", true, [](int) { return true; }},
  };
  // Out of sight, as the workbench builds it: a table on screen repaints for every column.
  tabela->Ocultar();
  for (const auto& caso : casos) {
    tabela->RemoverColunas();
    tabela->SetAutoAjustarUltimaColuna(caso.esticar);
    const std::uint64_t antes = tabela->ColunasVisitadas();
    for (int k = 0; k < kColunas; ++k) {
      const std::string id = "X" + std::to_string(k + 1);
      tabela->AdicionarColuna(id, "Variável " + std::to_string(k + 1), alCentro, true, true, tpTab_Numero, 4);
      if (caso.secundaria(k)) tabela->SetColunaSecundaria(id, true);
      if (k % 7 == 0) tabela->SetColunaVisivel(id, false);
    }
    EXPECT_LE(tabela->ColunasVisitadas() - antes, std::uint64_t(5 * kColunas)) << caso.caso;
  }
}

// A column is found by its ID through every change of the columns; where IDs repeat, the first
// column with it answers.
TEST_F(GridSheetColunas, AColumnIsFoundByItsIDAndARepeatedIDFindsTheFirst) {
  const auto registro = [](const std::string& id) {
    TColuna c;
    c.ID = id;
    c.Texto = id;
    c.Tipo = tpTab_Texto;
    c.TipoLargura = cltAutoGeral;
    return c;
  };
  const auto colunas = [&](std::initializer_list<const char*> ids) {
    TArrayColuna a;
    for (const char* id : ids) a.Append(registro(id));
    return a;
  };
  const struct {
    const char* passo;
    std::function<void()> fazer;
  } passos[] = {
      {"three columns and a repeated one",
       [this] {
         ColunasABC();
         tabela->AdicionarColuna("A", "A outra vez", alCentro, true, true, tpTab_Texto, 0);
       }},
      {"columns added together",
       [&] {
         tabela->AdicionarColunas(colunas({"B", "D", "D"}));
       }},
      {"the first of the repeated column removed", [this] { tabela->RemoverColuna(1); }},
      {"the ID column off", [this] { tabela->SetColunaID(false); }},
      {"the ID column on", [this] { tabela->SetColunaID(true); }},
      {"the columns replaced",
       [&] {
         tabela->SubstituirColunas(colunas({"ID", "E", "C", "E"}));
       }},
      {"every column removed, then one added",
       [this] {
         tabela->RemoverColunas();
         tabela->AdicionarColuna("C", "C", alCentro, true, true, tpTab_Texto, 0);
       }},
  };
  for (const auto& p : passos) {
    p.fazer();
    for (const char* id : {"ID", "A", "B", "C", "D", "E"}) {
      int primeira = -1;
      for (int c = tabela->TotalColunas() - 1; c >= 0; --c)
        if (tabela->GetColunaID(c) == id) primeira = c;
      EXPECT_EQ(tabela->ExisteColuna(id), primeira >= 0) << p.passo << ": " << id;
      if (primeira < 0) continue;
      EXPECT_EQ(tabela->GetColunaIndex(id), tabela->ColunaID() ? primeira - 1 : primeira) << p.passo << ": " << id;
      EXPECT_EQ(tabela->GetColunaLeft(id), tabela->GetColuna(primeira).Xi) << p.passo << ": " << id;
    }
  }
  EXPECT_TRUE(Alerts().Shown().empty());
}

}  // namespace
