// A1 references as text: column letters and numbers, cell, sheet and range parts. No server.
#include <gtest/gtest.h>

#include "spreadsheet/clExcelOle.h"

namespace {

// Column letters count in base 26 with digits 1 to 26 and no zero, so the cases sit where a letter
// is carried: 702 is 26*26 + 26, "ZZ", and 703 is 676 + 26 + 1, "AAA". The last, "XFD", is 24*676
// + 6*26 + 4 = 16384.
TEST(Referencias, ColumnLettersAndNumbersAreInverse) {
  struct Case {
    int numero;
    const char* letras;
  } cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TExcelOle::GetColumnHeader(c.numero), c.letras);
    EXPECT_EQ(TExcelOle::GetColumnIndex(c.letras), c.numero);
    std::string minusculas = c.letras;
    // Shifting by 'a' - 'A' works because the cases hold nothing but capital letters.
    for (char& ch : minusculas) ch = static_cast<char>(ch - 'A' + 'a');
    EXPECT_EQ(TExcelOle::GetColumnIndex(minusculas), c.numero) << minusculas;
  }
  // Numbers below 1 have no column, and the answer is an empty text.
  EXPECT_EQ(TExcelOle::GetColumnHeader(0), "");
  EXPECT_EQ(TExcelOle::GetColumnHeader(-3), "");
  EXPECT_EQ(TExcelOle::GetRowHeader(17), "17");
  EXPECT_EQ(TExcelOle::GetRowIndex("17"), 17);
}

// Row and column are expected from the whole text, sheet name included: the digits of "Plan2!B7",
// 2 and 7, join into row "27", and what remains, "Plan!B", is the column.
TEST(Referencias, SplitsSheetCellRowAndColumn) {
  struct Case {
    const char* referencia;
    const char* planilha;
    const char* celula;
    const char* linha;
    const char* coluna;
  } cases[] = {
      {"AB12", "", "AB12", "12", "AB"},
      {"Plan2!B7", "Plan2", "B7", "27", "Plan!B"},  // callers strip the sheet first
      {"Plan2 ! B7", "Plan2", "B7", "27", "Plan ! B"},
      {" B7", "", " B7", "7", " B"},  // without "!" the cell keeps its blanks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TExcelOle::GetPlanilhaFromReference(c.referencia), c.planilha) << c.referencia;
    EXPECT_EQ(TExcelOle::GetCellFromReference(c.referencia), c.celula) << c.referencia;
    EXPECT_EQ(TExcelOle::GetRowFromReference(c.referencia), c.linha) << c.referencia;
    EXPECT_EQ(TExcelOle::GetColumnFromReference(c.referencia), c.coluna) << c.referencia;
  }
  EXPECT_EQ(TExcelOle::GetRowIndexFromReference("AB12"), 12);
  // A is 1 and B is 2, so AB is 1*26 + 2 = 28.
  EXPECT_EQ(TExcelOle::GetColumnIndexFromReference("AB12"), 28);
}

TEST(Referencias, RangesGiveTheirCornersAndSize) {
  // Blanks around the colon and at both ends must not reach the corners.
  EXPECT_EQ(TExcelOle::GetFirstCellReferenceFromRange(" B7 : D20 "), "B7");
  EXPECT_EQ(TExcelOle::GetLastCellReferenceFromRange(" B7 : D20 "), "D20");
  EXPECT_EQ(TExcelOle::GetFirstRowHeaderFromRange("B7:D20"), "7");
  EXPECT_EQ(TExcelOle::GetLastRowHeaderFromRange("B7:D20"), "20");
  EXPECT_EQ(TExcelOle::GetFirstColumnHeaderFromRange("B7:D20"), "B");
  EXPECT_EQ(TExcelOle::GetLastColumnHeaderFromRange("B7:D20"), "D");
  EXPECT_EQ(TExcelOle::GetFirstRowIndexFromRange("B7:D20"), 7);
  EXPECT_EQ(TExcelOle::GetLastRowIndexFromRange("B7:D20"), 20);
  EXPECT_EQ(TExcelOle::GetFirstColumnIndexFromRange("B7:D20"), 2);
  EXPECT_EQ(TExcelOle::GetLastColumnIndexFromRange("B7:D20"), 4);
  // Both corners count: rows 3 to 10 give 10 - 3 + 1 = 8, columns B to D give 4 - 2 + 1 = 3.
  EXPECT_EQ(TExcelOle::GetNumberRows("B3:D10"), 8);
  EXPECT_EQ(TExcelOle::GetNumberCols("B3:D10"), 3);
  // A one-cell range is its own first and last cell.
  EXPECT_EQ(TExcelOle::GetLastCellReferenceFromRange(" B3 "), "B3");
  EXPECT_EQ(TExcelOle::GetNumberRows("B3"), 1);
  EXPECT_EQ(TExcelOle::GetNumberCols("B3"), 1);
}

}  // namespace
