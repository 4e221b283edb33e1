/*
 * Checks the text form of matrices and cubes: one line per element, with "{" and "}" around a row
 * and "{{" and "}}" around a matrix of a cube. Helpers convert between the containers and nested
 * standard vectors, so that cases can be written as literals and compared by content. Round trips
 * write a value and read it back, while other tests feed hand-made text that is irregular, cut
 * short or entered midway. The numeric readers keep a current row or matrix between braces; the
 * Importar functions return the line where the next read can start.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/tpMatrix.h"

namespace {

using Lines = std::vector<std::string>;
using StrMatrix = std::vector<Lines>;
using StrCube = std::vector<StrMatrix>;

TVetorStr ToVetorStr(const Lines& lines) {
  TVetorStr v;
  StringListToVetorStr(v, lines);
  return v;
}

Lines FromVetorStr(const TVetorStr& v) { return {v.begin(), v.end()}; }

StrMatrix FromMatrizStr(const TMatrizStr& m) {
  StrMatrix result;
  for (const TVetorStr& row : m) result.push_back(FromVetorStr(row));
  return result;
}

StrCube FromCuboStr(const TCuboStr& c) {
  StrCube result;
  for (const TMatrizStr& m : c) result.push_back(FromMatrizStr(m));
  return result;
}

// Appends row by row, so an empty row stays in the matrix as an empty row; the round trips rely on
// that.
TMatrizStr ToMatrizStr(const StrMatrix& rows) {
  TMatrizStr m;
  for (const Lines& row : rows) AdicionarVetorStrToMatrizStr(m, ToVetorStr(row));
  return m;
}

TCuboStr ToCuboStr(const StrCube& matrices) {
  TCuboStr c;
  for (const StrMatrix& m : matrices) AdicionarMatrizStrToCuboStr(c, ToMatrizStr(m));
  return c;
}

std::vector<std::vector<double>> FromMatriz(const TMatriz& m) {
  std::vector<std::vector<double>> result;
  for (const TVetor& row : m) result.emplace_back(row.begin(), row.end());
  return result;
}

}  // namespace

TEST(tpMatrixText, NumericMatrixLines) {
  TVetorStr v{"old line"};
  MatrizToVetorStr(v, TMatriz{TVetor{1, 2.5}, TVetor{3}});
  EXPECT_EQ(FromVetorStr(v), (Lines{"{", "1", "2.5", "}", "{", "3", "}"}));
  MatrizToVetorStr(v, TMatriz{});
  EXPECT_TRUE(v.Empty());
  // One empty row gives a pair of braces while no rows give no lines, so the two remain distinct
  // in the text.
  MatrizToVetorStr(v, TMatriz{TVetor{}});
  EXPECT_EQ(FromVetorStr(v), (Lines{"{", "}"}));

  TMatriz m{TVetor{9}};
  // The row {9} from before is gone afterwards: reading replaces the matrix.
  VetorStrToMatriz(m, ToVetorStr({"{", "}"}));
  EXPECT_EQ(FromMatriz(m), (std::vector<std::vector<double>>{{}}));
}

TEST(tpMatrixText, NumericMatrixReaderKeepsTheCurrentRow) {
  TMatriz m;
  // Values before any "{" belong to the current row; a second "}" appends that row again.
  VetorStrToMatriz(m, ToVetorStr({"5", "}", "{", "1", "x", "}", "}", "{", "2"}));
  // "5" and "}" append {5}. After "{", the lines "1" and "x" make {1, 0}, since unreadable text
  // counts as 0, and the two closing lines append it twice. The last row, with "2", is never
  // closed and is dropped.
  EXPECT_EQ(FromMatriz(m), (std::vector<std::vector<double>>{{5}, {1, 0}, {1, 0}}));
  EXPECT_FALSE(m[1].SameBlock(m[2]));
}

TEST(tpMatrixText, NumericCubeRoundTrip) {
  const double inf = std::numeric_limits<double>::infinity();
  TCubo cube{TMatriz{TVetor{1.0 / 3, -2.5E-7}, TVetor{}}, TMatriz{}, TMatriz{TVetor{inf, -inf, 1E20}}};
  TVetorStr lines;
  CuboToVetorStr(lines, cube);
  EXPECT_EQ(FromVetorStr(lines), (Lines{"{{", "{", "0.333333333333333", "-2.5E-7", "}", "{", "}", "}}",
                                        "{{", "}}", "{{", "{", "+INF", "-INF", "1E20", "}", "}}"}));
  TCubo back;
  VetorStrToCubo(back, lines);
  ASSERT_EQ(back.Length(), 3);
  EXPECT_EQ(back[0].Length(), 2);
  EXPECT_TRUE(back[1].Empty());
  // The text carries 15 significant digits, so 1/3 comes back about 3.3E-16 too small and is
  // compared with a tolerance.
  EXPECT_NEAR(back[0][0][0], 1.0 / 3, 1E-15);
  EXPECT_EQ(back[0][0][1], -2.5E-7);
  EXPECT_EQ(FromMatriz(back[2]), FromMatriz(cube[2]));
}

TEST(tpMatrixText, NumericCubeReaderKeepsTheCurrentMatrix) {
  // "}}" appends the current matrix, which stays current: a second "}}" appends it again, and a
  // row after it extends it for the next "}}" without changing what was appended before.
  TCubo c;
  VetorStrToCubo(c, ToVetorStr({"{{", "{", "1", "}", "}}", "}}", "{", "2", "}", "}}"}));
  // The first two matrices are both {{1}}. The row {2} then joins the current matrix, so the third
  // is {{1}, {2}}.
  ASSERT_EQ(c.Length(), 3);
  EXPECT_EQ(FromMatriz(c[0]), (std::vector<std::vector<double>>{{1}}));
  EXPECT_EQ(FromMatriz(c[1]), (std::vector<std::vector<double>>{{1}}));
  EXPECT_EQ(FromMatriz(c[2]), (std::vector<std::vector<double>>{{1}, {2}}));
  EXPECT_FALSE(c[0].SameBlock(c[1]));
  EXPECT_FALSE(c[0][0].SameBlock(c[1][0]));
  EXPECT_FALSE(c[0][0].SameBlock(c[2][0]));

  // A range of a text reads as that part alone would.
  const TVetorStr lines = ToVetorStr({"{{", "{", "9", "}", "}}", "{{", "{", "3", "4", "}", "}}", "{{"});
  LinhasToCubo(c, lines, 5, 11);
  ASSERT_EQ(c.Length(), 1);
  EXPECT_EQ(FromMatriz(c[0]), (std::vector<std::vector<double>>{{3, 4}}));
}

TEST(tpMatrixText, StringMatrixAndCubeRoundTrip) {
  const StrMatrix matrices[] = {
      {},
      {{}},
      {{"a", "b"}, {}, {"c"}},
      {{}, {"ação", "", " x "}},
      {{"{{", "}}", "}}}"}},  // only "{" and "}" end or open a row of a string matrix
  };
  for (const StrMatrix& rows : matrices) {
    TVetorStr lines;
    MatrizStrToVetorStr(lines, ToMatrizStr(rows));
    // Starts with a row of its own, so a reader that appended instead of replacing would fail even
    // for the matrix without rows.
    TMatrizStr back{TVetorStr{"stale"}};
    VetorStrToMatrizStr(back, lines);
    EXPECT_EQ(FromMatrizStr(back), rows);
    // A complete text is used up to its end, so the index returned equals the number of lines, 0
    // for an empty text included.
    EXPECT_EQ(ImportarMatrizStrDe(back, lines, 0), lines.Length());
  }
  // No matrix, an empty matrix and a matrix with one empty row must remain three different cubes
  // after the round trip.
  const StrCube cubes[] = {
      {},
      {{}},
      {{{}}},
      {{{"a"}, {}}, {}, {{"b", "c"}}},
      {{{"x"}}, {{}, {"y"}}},
  };
  for (const StrCube& cube : cubes) {
    TVetorStr lines;
    CuboStrToVetorStr(lines, ToCuboStr(cube));
    TCuboStr back;
    VetorStrToCuboStr(back, lines);
    EXPECT_EQ(FromCuboStr(back), cube);
    EXPECT_EQ(ImportarCuboStrDe(back, lines, 0), lines.Length());
  }
}

TEST(tpMatrixText, StringCubeLines) {
  TVetorStr lines;
  CuboStrToVetorStr(lines, ToCuboStr({{{"a"}}, {}}));
  EXPECT_EQ(FromVetorStr(lines), (Lines{"{{", "{", "a", "}", "}}", "{{", "}}"}));
}

TEST(tpMatrixText, BracesInsideElementsAreNotEscaped) {
  TVetorStr lines;
  MatrizStrToVetorStr(lines, ToMatrizStr({{"a", "{", "b"}, {"c", "}", "d"}}));
  EXPECT_EQ(FromVetorStr(lines), (Lines{"{", "a", "{", "b", "}", "{", "c", "}", "d", "}"}));
  TMatrizStr back;
  VetorStrToMatrizStr(back, lines);
  // "{" is lost on reading; "}" ends its row early, and "d" is taken as the opener of a row
  // that the final "}" ends empty.
  EXPECT_EQ(FromMatrizStr(back), (StrMatrix{{"a", "b"}, {"c"}, {}}));
}

TEST(tpMatrixText, ReadingFromAStartLine) {
  const TVetorStr lines = ToVetorStr({"head", "{", "a", "}", "{", "}", "}}", "tail"});
  TMatrizStr m;
  EXPECT_EQ(ImportarMatrizStrDe(m, lines, 1), 7);
  EXPECT_EQ(FromMatrizStr(m), (StrMatrix{{"a"}, {}}));
  TVetorStr row;
  EXPECT_EQ(ImportarVetorStrDe(row, lines, 1), 4);
  EXPECT_EQ(FromVetorStr(row), (Lines{"a"}));
  EXPECT_EQ(ImportarMatrizStrDe(m, lines, 8), 8);  // nothing left to read
  EXPECT_TRUE(m.Empty());

  TCuboStr c;
  const TVetorStr cubeLines = ToVetorStr({"{{", "{", "a", "}", "}}", "}}}", "{{", "{", "b", "}", "}}"});
  EXPECT_EQ(ImportarCuboStrDe(c, cubeLines, 0), 6);  // stops at "}}}"
  EXPECT_EQ(FromCuboStr(c), (StrCube{{{"a"}}}));
  EXPECT_EQ(ImportarCuboStrDe(c, cubeLines, 6), 11);
  EXPECT_EQ(FromCuboStr(c), (StrCube{{{"b"}}}));
}

// Text that ends before its closing line is read once, up to its end: no line is read again as
// the start of an overlapping row, and the index returned is the line count.
TEST(tpMatrixText, TextCutShortIsReadOnceToItsEnd) {
  struct Case { Lines lines; int start; StrMatrix matrix; int next; };
  const Case matrices[] = {
      {{"{", "a", "b", "c"}, 0, {{"a", "b", "c"}}, 4},
      {{"{", "a", "}", "{", "b", "c"}, 0, {{"a"}, {"b", "c"}}, 6},
      {{"x", "{", "a"}, 1, {{"a"}}, 3},
      {{"{", "a", "}"}, 0, {{"a"}}, 3},
      {{"{"}, 0, {{}}, 1},
      {{"{", "a", "}"}, -4, {{"a"}}, 3},
  };
  for (const Case& c : matrices) {
    TMatrizStr m;
    EXPECT_EQ(ImportarMatrizStrDe(m, ToVetorStr(c.lines), c.start), c.next) << c.lines.size();
    EXPECT_EQ(FromMatrizStr(m), c.matrix) << c.lines.size();
  }

  TVetorStr row;
  EXPECT_EQ(ImportarVetorStrDe(row, ToVetorStr({"{", "a", "b"}), 0), 3);
  EXPECT_EQ(FromVetorStr(row), (Lines{"a", "b"}));
  // A start beyond the text is returned unchanged, 5 for a text of 1 line, and the destination is
  // still emptied.
  EXPECT_EQ(ImportarVetorStrDe(row, ToVetorStr({"a"}), 5), 5);
  EXPECT_TRUE(row.Empty());

  TCuboStr cube;
  // Neither the row nor the matrix is closed, yet both are kept with the elements read so far.
  EXPECT_EQ(ImportarCuboStrDe(cube, ToVetorStr({"{{", "{", "a", "b"}), 0), 4);
  EXPECT_EQ(FromCuboStr(cube), (StrCube{{{"a", "b"}}}));
  EXPECT_EQ(ImportarCuboStrDe(cube, ToVetorStr({"{{", "{", "a", "}", "{", "b"}), 0), 6);
  EXPECT_EQ(FromCuboStr(cube), (StrCube{{{"a"}, {"b"}}}));
}
