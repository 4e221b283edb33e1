// The table's records: deep copies, removal by index and the column's record text.
#include <gtest/gtest.h>

#include "framework/clPropriedades.h"
#include "table/types/tpGridSheet.h"

using namespace tpGridSheet;

namespace {

// Checks the table's record helpers on two fixed samples, an item with two cells and a column with
// its fields filled in. The tests take a fresh sample, pass it through a copy, removal, conversion
// or export, then compare the result with the source. The column tests go both ways:
// ExportarRecord gives a flat list of texts, and ImportarRecord fills an empty column from it.
TItem ItemDeTeste() {
  TItem item;
  item.ID = 7;
  item.Valores = VetorStrToTabValor(TVetorStr{"1.5", "abc"});
  item.Valores[1].Erro = true;
  item.Ativo = true;
  return item;
}

// The numeric fields all hold different values, so one read into another's place shows up as a
// wrong number.
TColuna ColunaDeTeste() {
  TColuna c;
  c.ID = "Massa";
  c.LarguraItens = 40;
  c.Xi = 12;
  c.Xf = 80;
  c.Precisao = 3;
  c.Texto = "Massa (kg)";
  c.Tipo = tpTab_Escolha;
  c.Opcoes = TVetorStr{"leve", "pesada"};
  c.PlotOpcoes = TVetorStr{"Valor", "Desvio"};
  c.Alinhamento = alDireita;
  c.PlotOpcaoAtual = 1;
  c.Editavel = true;
  c.Filtravel = true;
  c.Secundaria = true;
  c.Ocultavel = true;
  c.Ocultada = false;
  c.TipoLargura = cltAutoTitulo;
  c.CorFundo = 0x00F4E0C0;
  c.LarguraImposta = 55;
  c.LarguraTitulo = 66;
  return c;
}

TEST(TiposGridSheet, CopiesShareNoStorageWithTheirSource) {
  const TItem item = ItemDeTeste();
  TItem copia = CopiarRegistroItem(item);
  copia.Valores[0].Valor = "mudado";
  copia.Valores[1].Erro = false;
  EXPECT_EQ(item.Valores[0].Valor, "1.5");
  EXPECT_TRUE(item.Valores[1].Erro);

  // Both elements come from the same item by plain copying, so they share its cells.
  // CopiarArrayItem has to give each element cells of its own, not just a new outer array.
  TArrayItem itens{item, item};
  TArrayItem copias = CopiarArrayItem(itens);
  copias[1].Valores[0].Valor = "mudado";
  EXPECT_EQ(itens[1].Valores[0].Valor, "1.5");

  const TColuna coluna = ColunaDeTeste();
  TColuna outra = CopiarRegistroColuna(coluna);
  outra.Opcoes[0] = "x";
  outra.PlotOpcoes[1] = "y";
  EXPECT_EQ(coluna.Opcoes[0], "leve");
  EXPECT_EQ(coluna.PlotOpcoes[1], "Desvio");

  // A plain assignment shares the arrays: that is why the table stores only copies.
  TItem partilhado = item;
  // This stays last because it changes the cells of item itself: const protects the record, not
  // the array storage it points to.
  partilhado.Valores[0].Valor = "partilhado";
  EXPECT_EQ(item.Valores[0].Valor, "partilhado");
}

TEST(TiposGridSheet, RemovingOutsideTheArrayKeepsEveryElement) {
  // With three elements the valid indexes are 0 to 2, so these are one below, one past the end and
  // one far beyond.
  for (int indice : {-1, 3, 99}) {
    TArrayItem itens{ItemDeTeste(), ItemDeTeste(), ItemDeTeste()};
    RemoverItemArray(itens, indice);
    EXPECT_EQ(itens.Length(), 3) << indice;
    TArrayColuna colunas{ColunaDeTeste(), ColunaDeTeste(), ColunaDeTeste()};
    RemoverColunaArray(colunas, indice);
    EXPECT_EQ(colunas.Length(), 3) << indice;
  }
  TArrayItem itens{ItemDeTeste(), ItemDeTeste()};
  // A different ID tells the survivor from the removed element, which keeps 7.
  itens[1].ID = 9;
  RemoverItemArray(itens, 0);
  ASSERT_EQ(itens.Length(), 1);
  EXPECT_EQ(itens[0].ID, 9);

  EXPECT_FALSE(IsIndiceValidoItem(-1, itens));
  EXPECT_TRUE(IsIndiceValidoItem(0, itens));
  EXPECT_FALSE(IsIndiceValidoItem(itens.Length(), itens));
  EXPECT_FALSE(IsIndiceValidoColuna(0, TArrayColuna()));
}

TEST(TiposGridSheet, CellsToTextsAndBack) {
  EXPECT_EQ(VetorStrToTabValor(TVetorStr()).Length(), 0);
  // The empty text in the middle must stay a cell of its own, otherwise the length would be 2 and
  // "c" would shift.
  TArrayTabValor valores = VetorStrToTabValor(TVetorStr{"a", "", "c"});
  ASSERT_EQ(valores.Length(), 3);
  for (const TTabValor& v : valores) EXPECT_FALSE(v.Erro);
  TMatrizStr m;
  AdicionarTabValorToMatrizStr(m, valores);
  // Each call adds one row, so the second leaves two rows and m[1] holds the same three texts.
  AdicionarTabValorToMatrizStr(m, valores);
  ASSERT_EQ(m.Length(), 2);
  EXPECT_TRUE(CompararVetorStr(m[1], TVetorStr{"a", "", "c"}));
  TVetorStr v{"x"};
  AdicionarTabValorToVetorStr(v, valores);
  EXPECT_TRUE(CompararVetorStr(v, TVetorStr{"x", "a", "", "c"}));
}

TEST(TiposGridSheet, AHiddenColumnAndASystemColourAreWrittenSigned) {
  TColuna coluna = ColunaDeTeste();
  coluna.Xi = coluna.Xf = -5;  // the position of a column that is not shown
  coluna.CorFundo = static_cast<platform::TColor>(0xFF00000F);  // a system colour
  const TVetorStr texto = ExportarRecord(coluna);
  auto valorDe = [&](const char* campo) {
    // A field's value follows its name in the list. Stopping before High() keeps k + 1 inside it,
    // and an absent field gives a text that matches no expected value.
    for (int k = 0; k < texto.High(); ++k)
      if (texto[k] == campo) return texto[k + 1];
    return std::string("(missing)");
  };
  EXPECT_EQ(valorDe("Xi"), "-5");
  EXPECT_EQ(valorDe("Xf"), "-5");
  // 0xFF00000F is 4278190095 unsigned; read as a signed 32-bit number it is 4278190095 -
  // 4294967296 = -16777201.
  EXPECT_EQ(valorDe("CorFundo"), "-16777201");
  TColuna lida;
  ImportarRecord(lida, texto, -1);
  EXPECT_EQ(lida.Xi, -5);
  EXPECT_EQ(lida.CorFundo, coluna.CorFundo);
}

TEST(TiposGridSheet, AColumnGoesThroughRecordTextAndBackUnchanged) {
  const TColuna coluna = ColunaDeTeste();
  const TVetorStr texto = ExportarRecord(coluna);
  EXPECT_EQ(texto[0], "<Record>");
  EXPECT_TRUE(ExisteNoVetorStr("tpTab_Escolha", texto));
  EXPECT_TRUE(ExisteNoVetorStr("cltAutoTitulo", texto));
  TColuna lida;
  // The returned index is that of the text's last line, so the import went through the whole
  // record.
  EXPECT_EQ(ImportarRecord(lida, texto, -1), texto.High());
  // Exporting again compares all the written fields at once; the checks below compare single
  // fields with the source column itself.
  EXPECT_TRUE(CompararVetorStr(ExportarRecord(lida), texto));
  EXPECT_EQ(lida.ID, coluna.ID);
  EXPECT_EQ(lida.Texto, coluna.Texto);
  EXPECT_EQ(lida.Tipo, coluna.Tipo);
  EXPECT_EQ(lida.Alinhamento, coluna.Alinhamento);
  EXPECT_EQ(lida.TipoLargura, coluna.TipoLargura);
  EXPECT_TRUE(CompararVetorStr(lida.Opcoes, coluna.Opcoes));
  EXPECT_TRUE(CompararVetorStr(lida.PlotOpcoes, coluna.PlotOpcoes));
  EXPECT_EQ(lida.CorFundo, coluna.CorFundo);
  EXPECT_EQ(lida.LarguraTitulo, coluna.LarguraTitulo);
  EXPECT_TRUE(lida.Secundaria);
  // The enumerations are known by name to the type registry.
  for (const char* nome : {"tpGridSheet.TGridSheetTipo", "tpGridSheet.TAlinhamento", "tpGridSheet.TFiltro",
                           "tpGridSheet.TcolTipoLargura", "tpGridSheet.TColuna"})
    EXPECT_NE(rtti::ProcurarTipo(nome), nullptr) << nome;
}

}  // namespace
