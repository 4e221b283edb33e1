// Every operation of the table's contract called once through the loaded plug-in, on a fresh
// table of three items, and the answer or the table's state that shows the right table operation
// ran.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "tests/support/DialogResponder.h"
#include "tests/table/GridSheet/GridSheetPluginFixture.h"

using namespace tpGridSheet;

namespace {

// Runs a table of small calls against the loaded plug-in and compares each answer, turned into
// text, with an expected text. The T overloads give vectors, matrices and single values one text
// form, so that answers of different types fit the same column of kCasos. Each row's function
// makes its call through the contract and returns either the direct answer or something read back
// that the call should have changed. The test first checks that the rows cover the whole slot
// range, then loads and fills a table before each row, since many rows change or empty it.
std::string T(const TVetorStr& v) {
  std::string s;
  // The separator goes before every element but the first: {"x", "y"} gives "x|y" and a single
  // element stands alone. An empty vector gives "", and so does a vector holding one empty text,
  // so an expected "" cannot tell these two apart.
  for (int i = 0; i < v.Length(); ++i) s += (i ? "|" : "") + v[i];
  return s;
}
// Rows are joined by "/" and their cells by "|", so two rows of two cells read "a|b/c|d". Neither
// sign is escaped, so test data should contain neither of them.
std::string T(const TMatrizStr& m) {
  std::string s;
  // Uses the overload for one row, which has to be declared above this one: an ordinary function
  // sees only the overloads declared before it.
  for (int i = 0; i < m.Length(); ++i) s += (i ? "/" : "") + T(m[i]);
  return s;
}
// Whole numbers of a column. The rows that use it first write a whole number into column "A",
// whose starting values all have a fraction.
std::string T(const TVetorInt& v) {
  std::string s;
  // The number is made a string first; adding an int to the separator would move the character
  // pointer instead of joining texts.
  for (int i = 0; i < v.Length(); ++i) s += (i ? "|" : "") + std::to_string(v[i]);
  return s;
}
// Goes through the framework's own number text, the same as for a single double, so 1.5, 2.5 and
// 3.5 read "1.5|2.5|3.5".
std::string T(const TVetor& v) {
  std::string s;
  for (int i = 0; i < v.Length(); ++i) s += (i ? "|" : "") + FloatToTexto(v[i]);
  return s;
}
// A vector of booleans is written with digits, unlike a single boolean: true, false, true gives
// "1|0|1".
std::string T(const TVetorBool& v) {
  std::string s;
  // The std::string around the digit is needed: both sides of the + would otherwise be character
  // pointers, which cannot be added.
  for (int i = 0; i < v.Length(); ++i) s += (i ? "|" : "") + std::string(v[i] ? "1" : "0");
  return s;
}
// Lower case tells an answer of type bool from a cell's stored text, which is "True" or "False":
// GetCellBoolean expects "true", while reading back a cell set to true expects "True". A bare
// string literal passed to T would also land here, since a pointer converts to bool before it
// converts to std::string, and would give "true" whatever it says; wrap it in std::string.
std::string T(bool b) { return b ? "true" : "false"; }
// Serves indexes, counts, widths and IDs. A size from a standard container needs a cast to int
// first, as in the ExportarExcel row: an unsigned size converts equally well to bool, int and
// double, and the call would be ambiguous.
std::string T(int n) { return std::to_string(n); }
// Numbers read back from cells are compared as text, so the expected values in the table are
// fractions with a short exact form, such as 2.5 and 0.25.
std::string T(double x) { return FloatToTexto(x); }
// Hands the text on unchanged, so a row can wrap its answer in T whatever the type is and join
// several answers with +.
std::string T(const std::string& s) { return s; }
// A setting the contract cannot read back: the call is accepted without a box (the table's own
// tests check what each setting does).
std::string Aceito() { return ""; }

// Adds nothing to the fixture; it gives these tests a suite name of their own and is the type
// handed to each row's function. The rows for the colours need it, as they read a pixel of the
// painted table through it.
class GridSheetContrato : public GridSheetPluginTeste {};

// One row of the table below. To add an operation, add a row with its slot and also raise the
// count and the bounds checked at the start of the test.
struct Caso {
  // Takes no part in the call, which goes through the method named in the function; it serves the
  // coverage check and the failure message. It therefore has to be kept in step with the method by
  // hand.
  int slot;
  // Appears only in the failure message. Overloads carry their parameters in brackets, as
  // "SetCell(coluna, texto)", because the bare method name would not say which one failed.
  const char* nome;
  // Receives the fixture and the contract and returns the text to compare. Where a size depends on
  // fonts or automatic heights, the rows measure before and after and return whether it changed,
  // so that no pixel count is fixed: hiding column "C", for example, must make the visible width
  // smaller. The functions capture nothing, so no row can pass a value to another.
  std::function<std::string(GridSheetContrato&, TintGridSheet&)> chamar;
  // Several answers in one row are joined without a separator: ExisteColuna on "B" and then on "Z"
  // gives "truefalse". An empty text is expected from the settings that return Aceito, but for
  // GetColunaPlotOpcoes it is a real answer, a column without plot options.
  std::string esperado;
};

using F = GridSheetContrato;
using G_ = TintGridSheet;

// Every row starts from items 1.5|True|um|x, 2.5|False|dois|y and 3.5|True|três|x in columns A to
// D, with IDs 1 to 3 and the last item, index 2, selected. Calls that take a column number count
// the ID column as 0, so "C" is 3, but GetColunaIndex leaves it out and answers 2. A filter hides
// the items that match: "greater than 2" on A leaves one. The three colour rows expect
// T(0x123456), that is "1193046", the pixel's value in decimal.
const Caso kCasos[] = {
    {18, "ExportarExcel", [](F&, G_& g) { testsupport::Dialogs().ExpectFileCancelled(); g.ExportarExcel(false); return T(int(testsupport::Dialogs().FileRequests().size())); }, "1"},
    {19, "ExportarColunasExcel", [](F&, G_& g) { TVetorStr v; g.ExportarColunasExcel(v, false); return T(v); }, "ID|Número|Marca|Nome|Escolha"},
    {20, "ExportarItemsExcel", [](F&, G_& g) { TMatrizStr m; g.ExportarItemsExcel(m, false); return T(m); }, "1|1.50|True|um|x/2|2.50|False|dois|y/3|3.50|True|três|x"},
    {21, "ExportarDadosExcel", [](F&, G_& g) { g.ExportarDadosExcel("", false); return T(g.getTotalItens()); }, "3"},
    {22, "ExportarDados", [](F&, G_& g) { return T(g.ExportarDados().Length() > 10); }, "true"},
    {23, "ExportarColunas", [](F&, G_& g) { return T(g.ExportarColunas().Length() > 4); }, "true"},
    {24, "ExportarColunasByTipo", [](F&, G_& g) { const std::string b = T(g.ExportarColunasByTipo(tpTab_Boolean)); return T(b.find("|ID|B|") != std::string::npos) + T(b.find("|ID|A|") != std::string::npos); }, "truefalse"},
    {25, "ExportarConteudoFormaTexto", [](F&, G_& g) { return T(g.ExportarConteudoFormaTexto(';')); }, "1;1.5;True;um;x|2;2.5;False;dois;y|3;3.5;True;três;x"},
    {26, "ImportarExcel", [](F&, G_& g) { testsupport::Dialogs().ExpectFileCancelled(); g.ImportarExcel(); return T(g.getTotalItens()); }, "3"},
    {27, "ImportarColunasExcel", [](F&, G_& g) { g.ImportarColunasExcel(TMatrizStr{TVetorStr{"ID", "Número", "Marca", "Nome", "Escolha"}}); return T(g.GetColunaID(1)); }, "A"},
    {28, "ImportarItemsExcel", [](F&, G_& g) { g.ImportarItemsExcel(TMatrizStr{TVetorStr{"ID", "Número"}, TVetorStr{"7", "9.5"}}); return T(g.getTotalItens()); }, "1"},
    {29, "ImportarDadosExcel", [](F&, G_& g) { g.ImportarDadosExcel(""); return T(g.getTotalItens()); }, "3"},
    {30, "ImportarDados", [](F&, G_& g) { TVetorStr d = g.ExportarDados(); g.RemoverItens(); g.ImportarDados(d); return T(g.GetItens()); }, "1.5|True|um|x/2.5|False|dois|y/3.5|True|três|x"},
    {31, "ImportarColunas", [](F&, G_& g) { TVetorStr c = g.ExportarColunas(); g.LimparConteudo(); g.ImportarColunas(c); return T(g.GetColunaID(4)); }, "D"},
    {32, "ImportarColunasExtras", [](F&, G_& g) { TVetorStr c = g.ExportarColunas(); g.ImportarColunasExtras(c); return T(g.GetTamanhoDosItens()); }, "9"},
    {33, "AtualizarItens", [](F&, G_& g) { g.AtualizarItens(TMatrizStr{TVetorStr{"9", "True", "nove", "y"}}); return T(g.GetItens()); }, "9|True|nove|y"},
    {34, "AdicionarItens", [](F&, G_& g) { g.AdicionarItens(TMatrizStr{TVetorStr{"4.5", "False", "quatro", "y"}}); return T(g.GetItem(3)); }, "4.5|False|quatro|y"},
    {35, "AdicionarColuna", [](F&, G_& g) { g.AdicionarColuna("E", "Extra", alCentro, false, false, tpTab_Inteiro, 0); return T(g.GetColunaIndex("E")); }, "4"},
    {36, "AdicionarColuna(array)", [](F&, G_& g) {
       // The overload that takes several columns at once; three are used so that their order can
       // be checked as well as their arrival.
       TArrayColuna cs;
       // A new TColuna on each pass, so nothing set for one column is carried into the next. Only
       // the ID, the title and the kind are given; the other fields keep their defaults.
       for (const char* id : {"E", "F", "G"}) { TColuna c; c.ID = id; c.Texto = id; c.Tipo = tpTab_Texto; cs.Append(c); }
       // Goes to slot 36 and not 35 by its argument alone: an array of columns instead of the
       // separate ID, title and settings.
       g.AdicionarColuna(cs);
       // The ID column is 0 and A to D are 1 to 4, so the new columns are 5, 6 and 7. The item
       // size leaves the ID out: 4 + 3 = 7, which gives "EFG" followed by "7".
       return T(g.GetColunaID(5)) + T(g.GetColunaID(6)) + T(g.GetColunaID(7)) + T(g.GetTamanhoDosItens()); }, "EFG7"},
    {37, "ConfirmarEdicaoCampo", [](F&, G_& g) { g.ConfirmarEdicaoCampo(); return T(g.getEditandoCampo()); }, "false"},
    {38, "CancelarEdicaoCampo", [](F&, G_& g) { g.CancelarEdicaoCampo(); return T(g.getEditandoCampo()); }, "false"},
    {39, "SetColunaEditavel", [](F&, G_& g) { g.SetColunaEditavel("C", false); return T(T(g.ExportarColunasByTipo(tpTab_Texto)).find("Editavel|False") != std::string::npos); }, "true"},
    {40, "SetColunaVisivel", [](F&, G_& g) { const int antes = g.getLarguraColunasVisiveis(); g.SetColunaVisivel("C", false); return T(g.getLarguraColunasVisiveis() < antes); }, "true"},
    {41, "SetColunaLargura", [](F&, G_& g) { g.SetColunaTipoLargura("C", cltValor); g.SetColunaLargura("C", 123); return T(g.GetColunaWidth("C")); }, "123"},
    {42, "SetColunaSecundaria", [](F&, G_& g) { g.SetColunaSecundaria("C", true); return T(g.ExisteColunasSecundarias()); }, "true"},
    {43, "SetColunaTipo", [](F&, G_& g) { g.SetColunaTipo("C", tpTab_Numero); return T(g.ExportarColunasByTipo(tpTab_Numero).Length() == 2 * g.ExportarColunasByTipo(tpTab_Boolean).Length()); }, "true"},
    {44, "SetColunaAlinhamento", [](F&, G_& g) { g.SetColunaAlinhamento("C", alDireita); return T(T(g.ExportarColunasByTipo(tpTab_Texto)).find("Alinhamento|alDireita") != std::string::npos); }, "true"},
    {45, "SetColunaFiltravel", [](F&, G_& g) { g.SetColunaFiltravel("C", false); return T(T(g.ExportarColunasByTipo(tpTab_Texto)).find("Filtravel|False") != std::string::npos); }, "true"},
    {46, "SetColunaTipoLargura", [](F&, G_& g) { g.SetColunaTipoLargura("C", cltValor); return T(g.GetColunaWidth("C")); }, "0"},
    {47, "SetColunaCorFundo", [](F&, G_& g) { g.SetColunaCorFundo("C", 0x0000FF); return T(T(g.ExportarColunasByTipo(tpTab_Texto)).find("CorFundo|255") != std::string::npos); }, "true"},
    {48, "AdicionarColunaOpcoes", [](F&, G_& g) { g.AdicionarColunaOpcoes("D", TVetorStr{"z"}); return T(g.GetColunaOpcoes("D")); }, "x|y|z"},
    {49, "AdicionarColunaPlotOpcoes", [](F&, G_& g) { g.AdicionarColunaPlotOpcoes("A", TVetorStr{"p", "q"}); return T(g.GetColunaPlotOpcoes("A")); }, "p|q"},
    {50, "AtualizarColunaOpcoes", [](F&, G_& g) { g.AtualizarColunaOpcoes("D", TVetorStr{"k"}); return T(g.GetColunaOpcoes("D")); }, "k"},
    {51, "AtualizarColunaPlotOpcoes", [](F&, G_& g) { g.AtualizarColunaPlotOpcoes("D", TVetorStr{"p"}); return T(g.GetColunaPlotOpcoes("D")) + "/" + T(g.GetColunaOpcoes("D")); }, "p/x|y"},
    {52, "GetColunaOpcoes", [](F&, G_& g) { return T(g.GetColunaOpcoes("D")); }, "x|y"},
    {53, "GetColunaPlotOpcoes", [](F&, G_& g) { return T(g.GetColunaPlotOpcoes("D")); }, ""},
    {54, "ExisteColuna", [](F&, G_& g) { return T(g.ExisteColuna("B")) + T(g.ExisteColuna("Z")); }, "truefalse"},
    {55, "ExisteColunasSecundarias", [](F&, G_& g) { return T(g.ExisteColunasSecundarias()); }, "false"},
    {56, "ExisteErroNosDados", [](F&, G_& g) { g.SetCellErro(0, 1, true); return T(g.ExisteErroNosDados()); }, "true"},
    {57, "ExisteItem", [](F&, G_& g) { return T(g.ExisteItem(2)) + T(g.ExisteItem(3)); }, "truefalse"},
    {58, "ExisteItemID", [](F&, G_& g) { return T(g.ExisteItemID(g.GetItemID(0))) + T(g.ExisteItemID(99)); }, "truefalse"},
    {59, "LimparConteudo", [](F&, G_& g) { g.LimparConteudo(); return T(g.getTotalItens()) + T(g.ExisteColuna("A")); }, "0false"},
    {60, "RemoverItens", [](F&, G_& g) { g.RemoverItens(); return T(g.getTotalItens()) + T(g.ExisteColuna("A")); }, "0true"},
    {61, "RemoverItem", [](F&, G_& g) { g.RemoverItem(0); return T(g.GetItens()); }, "2.5|False|dois|y/3.5|True|três|x"},
    {62, "RemoverColunas", [](F&, G_& g) { g.RemoverColunas(); return T(g.ExisteColuna("A")); }, "false"},
    {63, "Indexar()", [](F&, G_& g) { g.Indexar(); return T(g.GetItensColuna("C")); }, "um|dois|três"},
    {64, "Indexar(indexador)", [](F&, G_& g) { g.Indexar(TTabIndexador{3, true}); return T(g.GetItensColuna("C")); }, "dois|três|um"},
    {65, "Indexar(coluna)", [](F&, G_& g) { g.Indexar(3); return T(g.GetItensColuna("C")); }, "dois|três|um"},
    {66, "Indexar(coluna, crescente)", [](F&, G_& g) { g.Indexar(1, false); return T(g.GetItensColuna("A")); }, "3.5|2.5|1.5"},
    {67, "GetIndexador", [](F&, G_& g) { g.Indexar(2, false); const TTabIndexador i = g.GetIndexador(); return T(int(i.Coluna)) + T(i.Crescente); }, "2false"},
    {68, "AplicarFiltro", [](F&, G_& g) { g.AplicarFiltro(1, ftMaior, "2"); return T(g.getTotalItensNaoOcultos()); }, "1"},
    {69, "AtualizarFiltros", [](F&, G_& g) { g.fOnFiltrarItemExterno = [](int n, bool) { return n == 1; }; g.Preparar(); g.AtualizarFiltros(); return T(g.getTotalItensNaoOcultos()); }, "2"},
    {70, "ProcurarItemID", [](F&, G_& g) { return T(g.ProcurarItemID("dois", 3)); }, "1"},
    {71, "GetTamanhoDosItens", [](F&, G_& g) { return T(g.GetTamanhoDosItens()); }, "4"},
    {72, "GetItensColuna", [](F&, G_& g) { return T(g.GetItensColuna("C")); }, "um|dois|três"},
    {73, "GetItensColunaInteiro", [](F&, G_& g) { g.SetCellsInColuna("A", "7"); return T(g.GetItensColunaInteiro("A")); }, "7|7|7"},
    {74, "GetItensColunaNumero", [](F&, G_& g) { return T(g.GetItensColunaNumero("A")); }, "1.5|2.5|3.5"},
    {75, "GetItensColunaBoolean", [](F&, G_& g) { return T(g.GetItensColunaBoolean("B")); }, "1|0|1"},
    {76, "GetItens", [](F&, G_& g) { return T(g.GetItens()); }, "1.5|True|um|x/2.5|False|dois|y/3.5|True|três|x"},
    {77, "GetItensWithID", [](F&, G_& g) { return T(g.GetItensWithID()); }, "1|1.5|True|um|x/2|2.5|False|dois|y/3|3.5|True|três|x"},
    {78, "GetItem", [](F&, G_& g) { return T(g.GetItem(1)); }, "2.5|False|dois|y"},
    {79, "GetItemWithID", [](F&, G_& g) { return T(g.GetItemWithID(1)); }, "2|2.5|False|dois|y"},
    {80, "GetItemByID", [](F&, G_& g) { return T(g.GetItemByID(g.GetItemID(2))); }, "3.5|True|três|x"},
    {81, "GetItemByIDWithID", [](F&, G_& g) { return T(g.GetItemByIDWithID(g.GetItemID(2))); }, "3|3.5|True|três|x"},
    {82, "GetItemID", [](F&, G_& g) { return T(g.GetItemID(0)) + "," + T(g.GetItemID(2)); }, "1,3"},
    {83, "GetItemNumero", [](F&, G_& g) { return T(g.GetItemNumero(g.GetItemID(1))); }, "1"},
    {84, "GetFirstItemIndexInColuna", [](F&, G_& g) { return T(g.GetFirstItemIndexInColuna("D", "y")); }, "1"},
    {85, "GetFirstItemIndexInColunaInteiro", [](F&, G_& g) { g.SetCell(2, "A", 7); return T(g.GetFirstItemIndexInColunaInteiro("A", 7)); }, "2"},
    {86, "GetFirstItemIndexInColunaNumero", [](F&, G_& g) { return T(g.GetFirstItemIndexInColunaNumero("A", 2.5)); }, "1"},
    {87, "GetFirstItemIndexInColunaBoolean", [](F&, G_& g) { return T(g.GetFirstItemIndexInColunaBoolean("B", false)); }, "1"},
    {88, "GetColunaIndex", [](F&, G_& g) { return T(g.GetColunaIndex("C")); }, "2"},
    {89, "GetColunaIndexByDescricao", [](F&, G_& g) { return T(g.GetColunaIndexByDescricao("Nome")); }, "2"},
    {90, "GetColunaID", [](F&, G_& g) { return T(g.GetColunaID(3)); }, "C"},
    {91, "GetColunaLeft", [](F&, G_& g) { return T(g.GetColunaLeft("B") > g.GetColunaLeft("A")); }, "true"},
    {92, "GetColunaWidth", [](F&, G_& g) { return T(g.GetColunaWidth("C") > 0); }, "true"},
    {93, "GetCell(coluna ID)", [](F&, G_& g) { return T(g.GetCell(1, "C")); }, "dois"},
    {94, "GetCellInteiro(coluna ID)", [](F&, G_& g) { g.SetCell(1, "A", "12"); return T(g.GetCellInteiro(1, "A")); }, "12"},
    {95, "GetCellNumero(coluna ID)", [](F&, G_& g) { return T(g.GetCellNumero(2, "A")); }, "3.5"},
    {96, "GetCellBoolean(coluna ID)", [](F&, G_& g) { return T(g.GetCellBoolean(0, "B")); }, "true"},
    {97, "GetCell(coluna)", [](F&, G_& g) { return T(g.GetCell(0, 3)); }, "um"},
    {98, "GetCellInteiro(coluna)", [](F&, G_& g) { g.SetCell(0, 1, "5"); return T(g.GetCellInteiro(0, 1)); }, "5"},
    {99, "GetCellNumero(coluna)", [](F&, G_& g) { return T(g.GetCellNumero(1, 1)); }, "2.5"},
    {100, "GetCellBoolean(coluna)", [](F&, G_& g) { return T(g.GetCellBoolean(1, 2)); }, "false"},
    {101, "GetCellAtual", [](F&, G_& g) { return T(g.GetCellAtual("C")); }, "três"},
    {102, "GetCellAtualInteiro", [](F&, G_& g) { g.SetCell(2, "A", "8"); return T(g.GetCellAtualInteiro("A")); }, "8"},
    {103, "GetCellAtualNumero", [](F&, G_& g) { return T(g.GetCellAtualNumero("A")); }, "3.5"},
    {104, "GetCellAtualBoolean", [](F&, G_& g) { return T(g.GetCellAtualBoolean("B")); }, "true"},
    {105, "GetCellScreenRect", [](F&, G_& g) { return T(g.GetCellScreenRect(0, 3).Width() == g.GetColunaWidth("C")); }, "true"},
    {106, "GetItemScreenRect", [](F&, G_& g) { return T(g.GetItemScreenRect(1).Width() == g.GetScreenRect().Width() && g.GetItemScreenRect(1).Height() > 0); }, "true"},
    {107, "GetColunaScreenRect", [](F&, G_& g) { return T(g.GetColunaScreenRect(3).Width() == g.GetColunaWidth("C")); }, "true"},
    {108, "GetScreenRect", [](F&, G_& g) { const platform::TRect r = g.GetScreenRect(); return T(r.Width() > 400 && r.Height() > 200); }, "true"},
    {109, "SetCellsInColuna(coluna ID)", [](F&, G_& g) { g.SetCellsInColuna("C", "z"); return T(g.GetItensColuna("C")); }, "z|z|z"},
    {110, "SetCellsInColuna(coluna)", [](F&, G_& g) { g.SetCellsInColuna(3, "w"); return T(g.GetItensColuna("C")); }, "w|w|w"},
    {111, "SetCell(coluna ID, texto)", [](F&, G_& g) { g.SetCell(0, "C", std::string("novo")); return T(g.GetCell(0, "C")); }, "novo"},
    {112, "SetCell(coluna ID, inteiro)", [](F&, G_& g) { g.SetCell(0, "A", 42); return T(g.GetCell(0, "A")); }, "42"},
    {113, "SetCell(coluna ID, número)", [](F&, G_& g) { g.SetCell(0, "A", 0.25); return T(g.GetCell(0, "A")); }, "0.25"},
    {114, "SetCell(coluna ID, lógico)", [](F&, G_& g) { g.SetCell(1, "B", true); return T(g.GetCell(1, "B")); }, "True"},
    {115, "SetCell(coluna, texto)", [](F&, G_& g) { g.SetCell(0, 3, std::string("novo")); return T(g.GetCell(0, 3)); }, "novo"},
    {116, "SetCell(coluna, inteiro)", [](F&, G_& g) { g.SetCell(0, 1, 42); return T(g.GetCell(0, 1)); }, "42"},
    {117, "SetCell(coluna, número)", [](F&, G_& g) { g.SetCell(0, 1, 0.25); return T(g.GetCell(0, 1)); }, "0.25"},
    {118, "SetCell(coluna, lógico)", [](F&, G_& g) { g.SetCell(1, 2, true); return T(g.GetCell(1, 2)); }, "True"},
    {119, "SetCellByID(texto)", [](F&, G_& g) { g.SetCellByID(g.GetItemID(1), "C", std::string("x")); return T(g.GetCell(1, "C")); }, "x"},
    {120, "SetCellByID(inteiro)", [](F&, G_& g) { g.SetCellByID(g.GetItemID(1), "A", 42); return T(g.GetCell(1, "A")); }, "42"},
    {121, "SetCellByID(número)", [](F&, G_& g) { g.SetCellByID(g.GetItemID(1), "A", 0.25); return T(g.GetCell(1, "A")); }, "0.25"},
    {122, "SetCellByID(lógico)", [](F&, G_& g) { g.SetCellByID(g.GetItemID(1), "B", true); return T(g.GetCell(1, "B")); }, "True"},
    {123, "SetCellErro(coluna)", [](F&, G_& g) { g.SetCellErro(0, 1, true); return T(g.ExisteErroNosDados()); }, "true"},
    {124, "SetCellErro(coluna ID)", [](F&, G_& g) { g.SetCellErro(0, "A", true); return T(g.ExisteErroNosDados()); }, "true"},
    {125, "SetCellErroByID", [](F&, G_& g) { g.SetCellErroByID(g.GetItemID(0), "A", true); return T(g.ExisteErroNosDados()); }, "true"},
    {126, "DesselecionarAllItens", [](F&, G_& g) { g.DesselecionarAllItens(); return T(g.getSelecionado()); }, "-1"},
    {127, "setDelayUpdateTela", [](F&, G_& g) { g.setDelayUpdateTela(25); return Aceito(); }, ""},
    {128, "setShowHint", [](F&, G_& g) { g.setShowHint(true); return Aceito(); }, ""},
    {129, "setBuffered", [](F&, G_& g) { g.setBuffered(false); return Aceito(); }, ""},
    {130, "setAlturaLinhaAuto", [](F&, G_& g) { g.setAlturaLinhaPadrao(31); const int antes = g.GetItemScreenRect(0).Height(); g.setAlturaLinhaAuto(false); return T(antes) + ">" + T(g.GetItemScreenRect(0).Height()); }, "31>18"},
    {131, "setAlturaLinhaPadrao", [](F&, G_& g) { g.setAlturaLinhaPadrao(31); return T(g.GetItemScreenRect(0).Height()); }, "31"},
    {132, "setAlturaLinhaZeroAuto", [](F&, G_& g) { g.setAlturaLinhaZeroPadrao(45); const int antes = g.GetScreenRect().Top; g.setAlturaLinhaZeroAuto(false); return T(g.GetScreenRect().Top != antes); }, "true"},
    {133, "setAlturaLinhaZeroPadrao", [](F&, G_& g) { g.setAlturaLinhaZeroAuto(false); const int antes = g.GetScreenRect().Top; g.setAlturaLinhaZeroPadrao(45); return T(g.GetScreenRect().Top != antes); }, "true"},
    {134, "setAlturaLinhaUmAuto", [](F&, G_& g) { g.setExibirLinhaUm(true); g.setAlturaLinhaUmPadrao(45); const int antes = g.GetScreenRect().Top; g.setAlturaLinhaUmAuto(false); return T(g.GetScreenRect().Top != antes); }, "true"},
    {135, "setAlturaLinhaUmPadrao", [](F&, G_& g) { g.setExibirLinhaUm(true); g.setAlturaLinhaUmAuto(false); const int antes = g.GetScreenRect().Top; g.setAlturaLinhaUmPadrao(45); return T(g.GetScreenRect().Top != antes); }, "true"},
    {136, "setSelecionado", [](F&, G_& g) { g.setSelecionado(1); return T(g.getSelecionado()); }, "1"},
    {137, "setPermiteQuickEditBoolean", [](F&, G_& g) { g.setPermiteQuickEditBoolean(false); return Aceito(); }, ""},
    {138, "setPermiteAdicionar", [](F&, G_& g) { g.setPermiteAdicionar(true); return T(g.getPermiteAdicionar()); }, "true"},
    {139, "setPermiteRemover", [](F&, G_& g) { g.setPermiteRemover(true); return T(g.getPermiteRemover()); }, "true"},
    {140, "setPermiteCopiarItem", [](F&, G_& g) { g.setPermiteCopiarItem(false); return Aceito(); }, ""},
    {141, "setPermiteColarItem", [](F&, G_& g) { g.setPermiteColarItem(true); return Aceito(); }, ""},
    {142, "setPermiteFiltroExterno", [](F&, G_& g) { g.setPermiteFiltroExterno(true); return T(g.getPermiteFiltroExterno()); }, "true"},
    {143, "setPermiteSelecao", [](F&, G_& g) { g.setPermiteSelecao(false); g.setSelecionado(0); return T(g.getSelecionado()); }, "2"},
    {144, "setPermiteFiltro", [](F&, G_& g) { g.setPermiteFiltro(true); return Aceito(); }, ""},
    {145, "setPermiteOcultar", [](F&, G_& g) { g.setPermiteOcultar(false); return Aceito(); }, ""},
    {146, "setPermitePreecherColuna", [](F&, G_& g) { g.setPermitePreecherColuna(false); return Aceito(); }, ""},
    {147, "setPermiteRankear", [](F&, G_& g) { g.setPermiteRankear(false); return Aceito(); }, ""},
    {148, "setPermiteRedimensionarColunas", [](F&, G_& g) { g.setPermiteRedimensionarColunas(false); return Aceito(); }, ""},
    {149, "setPermiteCopiarColuna", [](F&, G_& g) { g.setPermiteCopiarColuna(false); return Aceito(); }, ""},
    {150, "setPermiteColarColuna", [](F&, G_& g) { g.setPermiteColarColuna(true); return Aceito(); }, ""},
    {151, "setExibirLinhasVerticais", [](F&, G_& g) { g.setExibirLinhasVerticais(false); return Aceito(); }, ""},
    {152, "setExibirLinhasHorizontais", [](F&, G_& g) { g.setExibirLinhasHorizontais(true); return Aceito(); }, ""},
    {153, "setExibirSecundarias", [](F&, G_& g) { g.setExibirSecundarias(true); return T(g.getExibirSecundarias()); }, "true"},
    {154, "setExibirLinhaZero", [](F&, G_& g) { const int antes = g.GetScreenRect().Top; g.setExibirLinhaZero(false); return T(g.GetScreenRect().Top < antes); }, "true"},
    {155, "setExibirLinhaUm", [](F&, G_& g) { g.setAlturaLinhaUmAuto(false); const int antes = g.GetScreenRect().Top; g.setExibirLinhaUm(true); return T(g.GetScreenRect().Top > antes); }, "true"},
    {156, "setAtivado", [](F&, G_& g) { g.setAtivado(false); return Aceito(); }, ""},
    {157, "setEditavel", [](F&, G_& g) { g.setEditavel(true); return Aceito(); }, ""},
    {158, "setDesselecionavel", [](F&, G_& g) { g.setDesselecionavel(true); return Aceito(); }, ""},
    {159, "setColunaID", [](F&, G_& g) { g.setColunaID(false); return T(g.GetColunaID(0)); }, "A"},
    {160, "setExisteAutoFixErros", [](F&, G_& g) { g.setExisteAutoFixErros(true); return Aceito(); }, ""},
    {161, "setAutoAjustarUltimaColuna", [](F&, G_& g) { g.setAutoAjustarUltimaColuna(true); return Aceito(); }, ""},
    {162, "setAutoSelecionarItemInserido", [](F&, G_& g) { g.setAutoSelecionarItemInserido(false); g.AdicionarItens(TMatrizStr{TVetorStr{"4"}}); return T(g.getSelecionado()); }, "2"},
    {163, "setAutoScrollItemInserido", [](F&, G_& g) { g.setAutoScrollItemInserido(false); return Aceito(); }, ""},
    {164, "setAutoSelecionarItemRemovido", [](F&, G_& g) { g.setAutoSelecionarItemRemovido(false); g.RemoverItem(2); return T(g.getSelecionado()); }, "-1"},
    {165, "setAutoRenumerarID", [](F&, G_& g) { g.setAutoRenumerarID(false); g.RemoverItem(0); return T(g.GetItemID(0)); }, "2"},
    {166, "setCorLinhaZero", [](F& f, G_& g) { const platform::TRect r = g.GetColunaScreenRect(3); g.setCorLinhaZero(0x123456); return T(int(f.Pixel(r.Left + 3, r.Top + 3))); }, T(0x123456)},
    {167, "setCorLinhaUm", [](F& f, G_& g) { g.setAlturaLinhaUmAuto(false); g.setExibirLinhaUm(true); const platform::TRect r = g.GetColunaScreenRect(3); g.setCorLinhaUm(0x123456); return T(int(f.Pixel(r.Left + 3, g.GetScreenRect().Top - 3))); }, T(0x123456)},
    {168, "setCorItemSelecionado", [](F& f, G_& g) { const platform::TRect r = g.GetCellScreenRect(2, 3); g.setCorItemSelecionado(0x123456); return T(int(f.Pixel(r.Left + 3, r.Top + 3))); }, T(0x123456)},
    {169, "setItemDefault", [](F&, G_& g) { g.setItemDefault(TVetorStr{"0", "False", "d", "x"}); g.setPermiteAdicionar(true); return T(g.getTotalItens()); }, "3"},
    {170, "getPermiteAdicionar", [](F&, G_& g) { return T(g.getPermiteAdicionar()); }, "false"},
    {171, "getPermiteRemover", [](F&, G_& g) { return T(g.getPermiteRemover()); }, "false"},
    {172, "getPermiteFiltroExterno", [](F&, G_& g) { return T(g.getPermiteFiltroExterno()); }, "false"},
    {173, "getTotalItens", [](F&, G_& g) { return T(g.getTotalItens()); }, "3"},
    {174, "getTotalItensNaoOcultos", [](F&, G_& g) { g.AplicarFiltro(3, ftIgual, "um"); return T(g.getTotalItensNaoOcultos()); }, "2"},
    {175, "getSelecionado", [](F&, G_& g) { return T(g.getSelecionado()); }, "2"},
    {176, "getExibirSecundarias", [](F&, G_& g) { return T(g.getExibirSecundarias()); }, "false"},
    {177, "getItemSelecionado", [](F&, G_& g) { return T(g.getItemSelecionado()); }, "3|3.5|True|três|x"},
    {178, "getLarguraColunasVisiveis", [](F&, G_& g) { return T(g.getLarguraColunasVisiveis() > 0); }, "true"},
    {179, "getEditandoCampo", [](F&, G_& g) { return T(g.getEditandoCampo()); }, "false"},
};

// One test for all rows, so a failure is told apart by its trace and not by the test's name. The
// coverage check comes first and stops the test if it fails, before any table is loaded.
TEST_F(GridSheetContrato, EachOperationReachesItsTableOperation) {
  // An ordered set, so that its first and last elements are the lowest and the highest slot; a
  // repeated slot is counted once.
  std::set<int> slots;
  for (const Caso& caso : kCasos) slots.insert(caso.slot);
  // 179 - 18 + 1 = 162. With that many different whole numbers and the two bounds below, no slot
  // between them can be left out; a row numbered like another in place of its own makes the count
  // 161. It is an ASSERT because the next lines read the set's first and last elements, which an
  // empty set does not have.
  ASSERT_EQ(slots.size(), 162u);
  EXPECT_EQ(*slots.begin(), 18);
  EXPECT_EQ(*slots.rbegin(), 179);
  // The rows run in table order but do not depend on it, since each gets its own loading and
  // filling. A row can be moved or taken out for a trial without changing what the others see.
  for (const Caso& caso : kCasos) {
    // Names the row in the message of any check that fails inside this pass, as "61 RemoverItem".
    // Without it a failure would show only the two texts, and many rows expect the same "true".
    SCOPED_TRACE(std::to_string(caso.slot) + " " + caso.nome);
    // Loading comes before filling and is repeated for each row: rows such as LimparConteudo and
    // RemoverColunas leave a table the next one could not use, and settings turned off by one row
    // would change the answers of later ones.
    Carregar();
    // Puts in the columns and the three items that the expected texts are worked out from. A
    // change to this data has to be followed through the table, down to IDs, counts and the
    // selected index.
    Preencher();
    // Drops the boxes recorded so far, so the check after the call sees just those raised by the
    // row's own function.
    testsupport::Alerts().Clear();
    // An EXPECT, so a wrong answer in one row does not keep the remaining rows from running and
    // one run lists every operation that fails.
    EXPECT_EQ(caso.chamar(*this, G()), caso.esperado);
    // The record is read after the call has returned. For the rows that answer with Aceito this is
    // the check that counts, as their texts are equal in any case; for the others it also shows
    // that a right answer did not come along with an error box.
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  }
}

}  // namespace
