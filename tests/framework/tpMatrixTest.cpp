/*
 * Exercises the nested vector, matrix and cube containers and the free functions that fill,
 * convert, search, sort and shuffle them. Much of it concerns sharing: copying a container copies
 * a handle to the same block, so a test writes through one handle and looks at what another sees,
 * or compares block addresses. CollectBlocks and SharesNoBlock do the latter for whole trees of
 * rows, while Lines and Values turn containers into standard vectors for comparison by content.
 * Tests that draw random numbers seed the generator first, so their data repeat from run to run.
 */
#include "framework/tpMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "framework/Random.h"

namespace {

// Every ordered comparison with NaN is false and it is not even equal to itself, which is what the
// equality and ordering tests below exercise.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Every block reachable from a container, at every level of nesting.
template <class T>
void CollectBlocks(const TArray<T>& a, std::set<const void*>& blocks) {
  // Empty containers add nothing, so two of them do not count as sharing, whatever their data
  // pointers are.
  if (!a.Empty()) blocks.insert(a.data());
  // Elements that are handles themselves are followed down. The choice is made at compile time
  // because the recursive call would not compile for a plain element such as a double.
  if constexpr (tarray_detail::IsHandle<T>::value)
    for (const T& item : a) CollectBlocks(item, blocks);
}

// Gathers the block addresses of both trees and looks for one in common. A single shared row deep
// inside makes it false even when the outer blocks differ.
template <class T>
bool SharesNoBlock(const TArray<T>& a, const TArray<T>& b) {
  std::set<const void*> left, right;
  CollectBlocks(a, left);
  CollectBlocks(b, right);
  for (const void* block : left)
    if (right.count(block)) return false;
  return true;
}

std::vector<std::string> Lines(const TVetorStr& v) { return {v.begin(), v.end()}; }
std::vector<double> Values(const TVetor& v) { return {v.begin(), v.end()}; }

// The first matrix has a row of two strings and an empty row, the second a single row. Each call
// builds the cube anew, so a test may change its own freely.
TCuboStr SampleCube() {
  return TCuboStr{TMatrizStr{TVetorStr{"a", "b"}, TVetorStr{}}, TMatrizStr{TVetorStr{"c"}}};
}

}  // namespace

// NomeTipo can be evaluated at compile time, so a wrong name in the static assertions stops the
// build instead of failing a run. A type such as int gives an empty name.
TEST(tpMatrix, NamesOfTheContainerTypes) {
  static_assert(NomeTipo<TVetor>() == "tpMatrix.TVetor");
  static_assert(NomeTipo<TMatrizInt>() == "tpMatrix.TMatrizInt");
  static_assert(NomeTipo<TCuboStr>() == "tpMatrix.TCuboStr");
  static_assert(NomeTipo<int>().empty());
  EXPECT_EQ(NomeTipo<TCubo>(), "tpMatrix.TCubo");
  EXPECT_EQ(NomeTipo<TVetorStr>(), "tpMatrix.TVetorStr");
}

TEST(tpMatrixSharing, AWriteThroughACopyIsSeen) {
  TVetor a{1, 2, 3};
  TVetor b = a;
  // The fill returns how many elements it wrote, 3 here, and writes in place without taking a
  // block of its own, so the change reaches a.
  EXPECT_EQ(PreencherVetor(b, 7), 3);
  EXPECT_EQ(Values(a), (std::vector<double>{7, 7, 7}));

  TMatrizStr m{TVetorStr{"x"}, TVetorStr{"y"}};
  TMatrizStr sameRows = m;
  PreencherMatrizStr(sameRows, TVetorStr{"z"});  // writes the row slots of the shared block
  EXPECT_EQ(Lines(m[1]), (std::vector<std::string>{"z"}));
}

// Every routine that changes the length of a string vector, applied to a copy, leaves the
// original as it was, and the copy ends in a block of its own.
TEST(tpMatrixSharing, AChangeOfLengthThroughACopyIsNotSeen) {
  // Each entry pairs a label for failure messages with the change to apply. An index with no
  // element behind it, such as a removal at 5 in a vector of 2, must still leave the copy in its
  // own block, because the same checks run for every entry.
  const std::vector<std::pair<const char*, std::function<void(TVetorStr&)>>> changes = {
      {"AdicionarStrToVetorStr", [](TVetorStr& v) { AdicionarStrToVetorStr(v, "new"); }},
      {"AdicionarFloatToVetorStr", [](TVetorStr& v) { AdicionarFloatToVetorStr(v, 1.5); }},
      {"AdicionarBoolToVetorStr", [](TVetorStr& v) { AdicionarBoolToVetorStr(v, true); }},
      {"AdicionarVetorStrToVetorStr", [](TVetorStr& v) { AdicionarVetorStrToVetorStr(v, v); }},
      {"AdicionarVetorToVetorStr", [](TVetorStr& v) { AdicionarVetorToVetorStr(v, TVetor{2}); }},
      {"AdicionarVetorIntToVetorStr",
       [](TVetorStr& v) { AdicionarVetorIntToVetorStr(v, TVetorInt{3}); }},
      {"InserirStrVetorStr at 0", [](TVetorStr& v) { InserirStrVetorStr(v, "new", 0); }},
      {"InserirStrVetorStr past the end", [](TVetorStr& v) { InserirStrVetorStr(v, "n", 9); }},
      {"InserirStrVetorStr at -1", [](TVetorStr& v) { InserirStrVetorStr(v, "new", -1); }},
      {"RemoverElementoVetorStr", [](TVetorStr& v) { RemoverElementoVetorStr(v, 0); }},
      {"RemoverElementoVetorStr outside", [](TVetorStr& v) { RemoverElementoVetorStr(v, 5); }},
      {"SubtrairVetorStr", [](TVetorStr& v) { SubtrairVetorStr(v, TVetorStr{"b"}); }},
  };
  for (const auto& [name, change] : changes) {
    // Built anew for each entry, so that one routine's effect cannot reach the next.
    TVetorStr original{"a", "b"};
    TVetorStr copy = original;
    change(copy);
    EXPECT_EQ(Lines(original), (std::vector<std::string>{"a", "b"})) << name;
    EXPECT_FALSE(copy.SameBlock(original)) << name;
    // At least one element is left after each change, even when "b" is subtracted or element 0
    // removed, so index 0 exists. Element writes do not detach, so a block still shared would show
    // "written" in the original.
    copy[0] = "written";
    EXPECT_EQ(original[0], "a") << name;
  }
}

TEST(tpMatrixSharing, DeepCopiesShareNoBlockAtAnyLevel) {
  TCuboStr cube = SampleCube();
  TCuboStr copy;
  CopiarCuboStr(copy, cube);
  EXPECT_TRUE(SharesNoBlock(cube, copy));
  // Writes at the deepest level: had only the outer blocks been copied, the string in cube would
  // change as well.
  copy[0][0][0] = "changed";
  EXPECT_EQ(cube[0][0][0], "a");

  TCubo numbers{TMatriz{TVetor{1, 2}, TVetor{3}}};
  TCubo numbersCopy;
  CopiarCubo(numbersCopy, numbers);
  EXPECT_TRUE(SharesNoBlock(numbers, numbersCopy));

  TMatrizBool flags{TVetorBool{true}, TVetorBool{false, true}};
  TMatrizBool flagsCopy;
  CopiarMatrizBool(flagsCopy, flags);
  EXPECT_TRUE(SharesNoBlock(flags, flagsCopy));
  EXPECT_EQ(flagsCopy[1][1], true);

  // Appended and inserted matrices, and the rows left after a removal, are copies too.
  TCuboStr grown;
  AdicionarCuboStrToCuboStr(grown, cube);
  AdicionarMatrizStrToCuboStr(grown, cube[1]);
  InserirMatrizStrToCuboStr(grown, cube[0], 0);
  // The cube append brings 2 matrices, the single append a third and the insertion at 0 a fourth.
  EXPECT_EQ(grown.Length(), 4);
  EXPECT_TRUE(SharesNoBlock(grown, cube));
  // Keeps the blocks cube had before the removal, so that what is left of cube can be compared
  // with them. Removing matrix 0 brings the one holding "c" to the front.
  TCuboStr alias = cube;
  RemoverElementoCuboStr(cube, 0);
  EXPECT_TRUE(SharesNoBlock(cube, alias));
  EXPECT_EQ(cube[0][0][0], "c");
  TMatrizStr rows = alias[0];
  TMatrizStr rowsAlias = rows;
  // Row 1 is the empty one. The row that stays must be a copy, since rowsAlias still holds the
  // original handles.
  RemoverElementoMatrizStr(rows, 1);
  EXPECT_TRUE(SharesNoBlock(rows, rowsAlias));
  EXPECT_EQ(Lines(rows[0]), (std::vector<std::string>{"a", "b"}));
}

// Passes one container as both destination and source. A routine that cleared or regrew its
// destination before it had finished reading the source would lose elements here.
TEST(tpMatrixSharing, OneContainerAsDestinationAndSource) {
  TVetor v{1, 2};
  TVetor shared = v;
  AdicionarVetorToVetor(v, v);
  EXPECT_EQ(Values(v), (std::vector<double>{1, 2, 1, 2}));
  // shared still holds the old block, so it keeps 2 elements while v has grown to 4.
  EXPECT_EQ(shared.Length(), 2);
  CopiarVetor(v, v);
  EXPECT_EQ(v.Length(), 4);

  TVetorStr s{"a", "b"};
  AdicionarVetorStrToVetorStr(s, s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"a", "b", "a", "b"}));
  SubtrairVetorStr(s, s);
  EXPECT_TRUE(s.Empty());
  s = TVetorStr{"{", "x", "}"};
  // The text being read is also the vector being replaced. The result 3 is the line after the
  // closing "}".
  EXPECT_EQ(ImportarVetorStrDe(s, s, 0), 3);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"x"}));

  TMatriz m{TVetor{1}, TVetor{2, 3}};
  AdicionarMatrizToMatriz(m, m);
  // The row passed in is an element of the matrix that grows. The rows are {1}, {2, 3}, {1}, {2,
  // 3} by now, and a copy of m[1] becomes the fifth.
  AdicionarVetorToMatriz(m, m[1]);
  ASSERT_EQ(m.Length(), 5);
  EXPECT_EQ(Values(m[4]), (std::vector<double>{2, 3}));
  EXPECT_FALSE(m[4].SameBlock(m[1]));
  // The keys in column 0 are 1, 2, 1, 2, 2, so in descending order a row starting with 2 comes
  // first.
  OrdenarMatriz(m, m, 0, false);
  EXPECT_EQ(m[0][0], 2);

  TCuboStr c = SampleCube();
  AdicionarCuboStrToCuboStr(c, c);
  // Doubling the sample gives 4 matrices, of which c[3] is the one holding "c". Its copy goes to
  // the front and pushes the original to index 4.
  InserirMatrizStrToCuboStr(c, c[3], 0);
  ASSERT_EQ(c.Length(), 5);
  EXPECT_EQ(c[0][0][0], "c");
  // Compares the inserted copy with the matrix it was made from. Each is wrapped in a temporary
  // cube so that the blocks of the matrices themselves are collected along with those of their
  // rows.
  EXPECT_TRUE(SharesNoBlock(TCuboStr{c[0]}, TCuboStr{c[4]}));

  TMatrizStr rows{TVetorStr{"r"}};
  // The model row lives in the matrix that is being resized, so it has to outlast the replacement
  // of the rows. Each of the 3 new rows is a separate copy of it.
  DimensionarMatrizStr(rows, rows[0], 3);
  EXPECT_EQ(rows.Length(), 3);
  EXPECT_EQ(rows[2][0], "r");
  EXPECT_FALSE(rows[1].SameBlock(rows[2]));
}

TEST(tpMatrix, ClearingReleasesOnlyThisHandle) {
  TMatriz m{TVetor{1}, TVetor{2}};
  TMatriz other = m;
  // Clearing lets go of the block through m alone; the elements live on as long as other holds
  // them.
  LimparMatriz(m);
  EXPECT_TRUE(m.Empty());
  ASSERT_EQ(other.Length(), 2);
  EXPECT_EQ(other[1][0], 2);
  TCuboStr c = SampleCube();
  LimparCuboStr(c);
  TVetorStr s{"a"};
  LimparVetorStr(s);
  EXPECT_TRUE(c.Empty() && s.Empty());
}

TEST(tpMatrix, FillingAndSizing) {
  TVetorInt ints;
  // Sizing sets every element to the given value and returns the resulting length. A negative
  // count, as in the second call, is taken as 0 and empties the vector.
  EXPECT_EQ(DimensionarVetorInt(ints, 4, 3), 3);
  EXPECT_EQ(MaxVetorInt(ints), 4);
  EXPECT_EQ(DimensionarVetorInt(ints, 4, -2), 0);
  EXPECT_TRUE(ints.Empty());
  TVetor v{1};
  TVetor shared = v;
  EXPECT_EQ(DimensionarVetor(v, 0.5, 2), 2);
  EXPECT_EQ(shared[0], 1);  // sizing leaves a shared block to its other handles
  TVetorBool flags;
  EXPECT_EQ(DimensionarVetorBool(flags, true, 2), 2);
  EXPECT_EQ(PreencherVetorBool(flags, false), 2);
  // After the fill no element is true, so the search reports -1.
  EXPECT_EQ(IndiceVetorBool(true, flags), -1);

  TMatrizBool grid;
  // The arguments are the value, the number of rows and the length of each row. Every row needs
  // its own block, or writing one cell would change the same column in other rows.
  DimensionarMatrizBool(grid, true, 2, 3);
  ASSERT_EQ(grid.Length(), 2);
  EXPECT_EQ(grid[1].Length(), 3);
  EXPECT_TRUE(grid[1][2]);
  EXPECT_FALSE(grid[0].SameBlock(grid[1]));

  TVetorStr line{"a", "b"};
  TMatrizStr table;
  // The line serves as a model only: the table gets copies of it, so later writes to line do not
  // reach the table.
  DimensionarMatrizStr(table, line, 2);
  ASSERT_EQ(table.Length(), 2);
  EXPECT_EQ(Lines(table[1]), Lines(line));
  EXPECT_FALSE(table[0].SameBlock(line));
}

TEST(tpMatrix, BuildingFromValues) {
  TVetorStr v{"old"};
  VetorToVetorStr(v, TVetor{1, 2.5});
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"1", "2.5"}));  // replaces
  AdicionarVetorToVetorStr(v, TVetor{-kInf});
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"1", "2.5", "-INF"}));  // appends
  StrToVetorStr(v, "only");
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"only"}));
  FloatToVetorStr(v, 0.1);
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"0.1"}));
  std::string text = "text";
  ArrayToVetorStr(v, {"a", text});
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"a", "text"}));
  StringListToVetorStr(v, {"x", "y", ""});
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"x", "y", ""}));

  TVetor numbers;
  EXPECT_EQ(ArrayToVetor(numbers, {1, 2, 3}), 3);
  EXPECT_EQ(ArrayToVetor(numbers, {}), 0);
  EXPECT_TRUE(numbers.Empty());
  TVetorInt ints;
  EXPECT_EQ(ArrayToVetorInt(ints, {5, 6}), 2);

  TVetorStr texts{"2.5", "x", "+INF", "3.5"};
  VetorStrToVetor(numbers, texts);
  EXPECT_EQ(Values(numbers), (std::vector<double>{2.5, 0, kInf, 3.5}));
  VetorStrToVetorInt(ints, texts);
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is no number gives
  // 0, and infinity stops at the greatest int.
  EXPECT_EQ((std::vector<int>(ints.begin(), ints.end())), (std::vector<int>{2, 0, 2147483647, 4}));
  TVetorBool flags;
  // "True", "Sim" and "1" read as true and anything else here as false; case matters, so "true" is
  // false.
  VetorStrToVetorBool(flags, TVetorStr{"True", "Sim", "1", "true", "Não"});
  EXPECT_EQ((std::vector<bool>(flags.begin(), flags.end())),
            (std::vector<bool>{true, true, true, false, false}));

  TMatriz m;
  // An empty row stays in the result as an empty row, which keeps row numbers the same on both
  // sides.
  MatrizStrToMatriz(m, TMatrizStr{TVetorStr{"1", "2"}, TVetorStr{}});
  ASSERT_EQ(m.Length(), 2);
  EXPECT_EQ(Values(m[0]), (std::vector<double>{1, 2}));
  EXPECT_TRUE(m[1].Empty());

  TMatrizStr table{TVetorStr{"a", "1"}, TVetorStr{"b"}, TVetorStr{"c", "3"}};
  // The column has one entry per row, so entry i still belongs to row i of the table.
  GetColunaMatrizStr(v, table, 1);
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"1", "", "3"}));  // a short row gives ""
}

TEST(tpMatrix, SplittingTextAtASeparator) {
  struct Case { const char* text; const char* separator; std::vector<std::string> fields; };
  // A field ends at a separator or at the end of the text, but nothing is added after a final
  // separator: "a#" gives one field, not two. The "§" case takes more than one byte in UTF-8, so
  // the separator has to be matched as a whole string.
  const Case cases[] = {
      {"a#b", "#", {"a", "b"}},       {"a##b", "#", {"a", "", "b"}}, {"#a", "#", {"", "a"}},
      {"a#", "#", {"a"}},             {"", "#", {}},                 {"#", "#", {""}},
      {"ab", "#", {"ab"}},            {"a#b", "", {"a#b"}},          {"ação§b§", "§", {"ação", "b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines(TextoToVetorStr(c.text, c.separator)), c.fields) << c.text;
}

TEST(tpMatrix, Appending) {
  TVetor v;
  AdicionarFloatToVetor(v, 1.5);
  AdicionarStrToVetor(v, "2");
  // A comma is not read as a decimal mark. The text counts as unreadable and appends 0 rather than
  // being skipped.
  AdicionarStrToVetor(v, "1,5");
  AdicionarBoolToVetor(v, true);
  AdicionarBoolToVetor(v, false);
  EXPECT_EQ(Values(v), (std::vector<double>{1.5, 2, 0, 1, 0}));

  TVetorInt ints;
  AdicionarIntToVetorInt(ints, 7);
  AdicionarStrToVetorInt(ints, "2.5");
  // Appends only a value that is not there yet, so the second call changes nothing.
  AdicionarUnicoVetorInt(ints, 4);
  AdicionarUnicoVetorInt(ints, 4);
  EXPECT_EQ((std::vector<int>(ints.begin(), ints.end())), (std::vector<int>{7, 2, 4}));

  TVetorBool flags;
  AdicionarStrToVetorBool(flags, "Sim");
  // The word is compared with its case, so "sim" is false, but it still adds an element.
  AdicionarStrToVetorBool(flags, "sim");
  EXPECT_EQ(flags.Length(), 2);
  EXPECT_TRUE(flags[0]);
  EXPECT_FALSE(flags[1]);

  TVetorStr s;
  AdicionarBoolToVetorStr(s, false);
  AdicionarVetorIntToVetorStr(s, TVetorInt{-3});
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"False", "-3"}));

  TMatrizStr m;
  AdicionarVetorToMatrizStr(m, TVetor{0.5, 1E20});
  // The lowest int is written as a difference because the literal 2147483648 does not fit an int.
  AdicionarVetorIntToMatrizStr(m, TVetorInt{-2147483647 - 1});
  AdicionarMatrizStrToMatrizStr(m, TMatrizStr{TVetorStr{"x"}});
  ASSERT_EQ(m.Length(), 3);
  EXPECT_EQ(Lines(m[0]), (std::vector<std::string>{"0.5", "1E20"}));
  EXPECT_EQ(Lines(m[1]), (std::vector<std::string>{"-2147483648"}));
  EXPECT_EQ(m[2][0], "x");

  TCubo c;
  AdicionarMatrizToCubo(c, TMatriz{TVetor{1}});
  AdicionarCuboToCubo(c, c);
  EXPECT_EQ(c.Length(), 2);
  EXPECT_TRUE(SharesNoBlock(TCubo{c[0]}, TCubo{c[1]}));
}

TEST(tpMatrix, InsertingAndRemoving) {
  TVetorStr v;
  InserirStrVetorStr(v, "x", -1);
  EXPECT_TRUE(v.Empty());
  InserirStrVetorStr(v, "b", 0);
  InserirStrVetorStr(v, "a", 0);
  // An index past the end appends, giving "a", "b", "d". The insertion at 2 then puts "c" before
  // "d".
  InserirStrVetorStr(v, "d", 7);
  InserirStrVetorStr(v, "c", 2);
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"a", "b", "c", "d"}));
  RemoverElementoVetorStr(v, 1);
  RemoverElementoVetorStr(v, -1);
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"a", "c", "d"}));

  TVetor numbers{1, 2, 3};
  RemoverElementoVetor(numbers, 5);
  EXPECT_EQ(Values(numbers), (std::vector<double>{1, 2, 3}));
  RemoverElementoVetor(numbers, 2);
  EXPECT_EQ(Values(numbers), (std::vector<double>{1, 2}));

  TVetorInt ints{4, 1, 4, 2, 4};
  // By index only the first 4 goes, leaving 1, 4, 2, 4. Removal by value then takes out both
  // remaining fours.
  RemoverElementoVetorInt(ints, 0);
  RemoverValorVetorInt(ints, 4);
  EXPECT_EQ((std::vector<int>(ints.begin(), ints.end())), (std::vector<int>{1, 2}));
  RemoverValorVetorInt(ints, 1);
  RemoverValorVetorInt(ints, 2);
  EXPECT_TRUE(ints.Empty());

  TVetorStr words{"a", "b", "a", "c"};
  // Every occurrence of "a" goes, and "z", which is not there, has no effect.
  SubtrairVetorStr(words, TVetorStr{"a", "z"});
  EXPECT_EQ(Lines(words), (std::vector<std::string>{"b", "c"}));

  TCuboStr cube = SampleCube();
  // The matrix holding "c" moves from index 1 to 2. The removal at 9 is outside and leaves all 3
  // matrices.
  InserirMatrizStrToCuboStr(cube, TMatrizStr{TVetorStr{"new"}}, 1);
  RemoverElementoCuboStr(cube, 9);
  ASSERT_EQ(cube.Length(), 3);
  EXPECT_EQ(cube[1][0][0], "new");
  EXPECT_EQ(cube[2][0][0], "c");
}

TEST(tpMatrix, SearchingAndTesting) {
  TVetorStr v{"ab", "", "cd", "ab"};
  EXPECT_EQ(GetIndiceNoVetorStr("ab", v), 0);
  EXPECT_EQ(GetIndiceNoVetorStr("AB", v), -1);
  EXPECT_TRUE(ExisteNoVetorStr("", v));
  EXPECT_EQ(GetIndiceVetorInt(3, TVetorInt{1, 3, 3}), 1);
  EXPECT_FALSE(ExisteNoVetorInt(9, TVetorInt{1}));
  EXPECT_EQ(IndiceVetorBool(false, TVetorBool{true, false}), 1);
  EXPECT_FALSE(ExisteValorVetorBool(true, TVetorBool{}));

  TMatrizStr table{TVetorStr{"x"}, TVetorStr{"y", "k"}, TVetorStr{"z", "k"}};
  EXPECT_EQ(GetIndiceNaColunaMatrizStr("k", table, 1), 1);  // the short first row is passed
  // No row has a column -1, so the search finds nothing even though "x" is in the table.
  EXPECT_EQ(GetIndiceNaColunaMatrizStr("x", table, -1), -1);
  EXPECT_TRUE(ExisteNaColunaMatrizStr("z", table, 0));
  EXPECT_EQ(ContarElementosMatrizStr(table), 5);

  // The result is the index in the vector, not the position in the text: "ab" is entry 2 and
  // occurs in "cabd", while "xyz" does not.
  EXPECT_EQ(GetIndiceContidoNoTexto(TVetorStr{"", "xyz", "ab"}, "cabd"), 2);
  EXPECT_FALSE(ExisteContidoNoTexto(TVetorStr{""}, "anything"));

  // With no elements the results are the extreme values themselves. The maximum does not go below
  // -2147483647, so a vector holding just the lowest int gives that value too.
  EXPECT_EQ(MinVetorInt(TVetorInt{}), 2147483647);
  EXPECT_EQ(MaxVetorInt(TVetorInt{}), -2147483647);
  EXPECT_EQ(MaxVetorInt(TVetorInt{-2147483647 - 1}), -2147483647);
  EXPECT_EQ(MinVetorInt(TVetorInt{5, -3, 2}), -3);

  EXPECT_TRUE(IsIndiceValidoVetor(2, TVetor{1, 2, 3}));
  EXPECT_FALSE(IsIndiceValidoVetor(3, TVetor{1, 2, 3}));
  EXPECT_FALSE(IsIndiceValidoVetorStr(0, TVetorStr{}));
  EXPECT_TRUE(IsVetorStrVazio(TVetorStr{}));
  EXPECT_TRUE(IsVetorStrEmBranco(TVetorStr{}));
  // Spaces, tabs and line ends count as blank; one visible character in any line makes the whole
  // vector not blank.
  EXPECT_TRUE(IsVetorStrEmBranco(TVetorStr{" ", "\t\r\n", ""}));
  EXPECT_FALSE(IsVetorStrEmBranco(TVetorStr{" ", " a"}));
  EXPECT_TRUE(CompararVetorStr(TVetorStr{"a"}, TVetorStr{"a"}));
  EXPECT_FALSE(CompararVetorStr(TVetorStr{"a"}, TVetorStr{"a", "b"}));
  EXPECT_FALSE(CompararVetorStr(TVetorStr{"a"}, TVetorStr{"A"}));
}

TEST(tpMatrix, EqualValuesAndVectors) {
  struct Case { double a, b; bool equal; };
  // Infinities count as equal whatever their sign, and NaN equals nothing. The tolerance is
  // absolute: 1e-9 is accepted at 1 and 1e-8 refused at 0, while 1e-6 is refused even at 1e9,
  // where it is relatively tiny.
  const Case cases[] = {
      {kInf, -kInf, true}, {1, 1 + 1e-9, true},  {0, 1e-8, false}, {kNaN, kNaN, false},
      {kInf, 1e300, false}, {-0.0, 0.0, true},   {1e9, 1e9 + 1e-6, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValorIgual(c.a, c.b), c.equal) << c.a << " " << c.b;
  EXPECT_TRUE(IsVetorIgual(TVetor{1, kInf}, TVetor{1 + 1e-9, -kInf}));
  EXPECT_FALSE(IsVetorIgual(TVetor{1}, TVetor{1, 1}));
  EXPECT_TRUE(IsVetorIgual(TVetor{}, TVetor{}));
}

TEST(tpMatrix, HashIsFnv1aOverTheValueBytes) {
  // With no bytes to mix in, the hash stays at the 64-bit FNV offset basis.
  EXPECT_EQ(HashVetor(TVetor{}), 14695981039346656037ull);
  // The fixed results pin the byte order as well as the algorithm, so any change in how a double
  // is fed in shows up here.
  EXPECT_EQ(HashVetor(TVetor{1.0}), 0xaab1693229ba1db8ull);
  EXPECT_EQ(HashVetor(TVetor{1.0, -2.5}), 0x2f20b4ea1c69d79cull);
  // The two zeros compare equal but differ in their sign bit, and the hash sees the bits.
  EXPECT_NE(HashVetor(TVetor{0.0}), HashVetor(TVetor{-0.0}));
}

TEST(tpMatrix, MarkingRepeatedRows) {
  // Starts longer than any matrix below and filled with true, so the routine must both resize the
  // marks to the row count and reset them.
  TVetorBool marks{true, true, true, true, true, true, true};
  MarcarLinhasRepetidas(marks, TMatriz{TVetor{1, 2}, TVetor{3}, TVetor{1, 2}, TVetor{1, 2}});
  // Rows 2 and 3 repeat row 0 and are marked; the first occurrence is not.
  EXPECT_EQ((std::vector<bool>(marks.begin(), marks.end())),
            (std::vector<bool>{false, false, true, true}));
  // Rows holding 0 and -0 do not count as repeats of each other, whereas a second empty row
  // repeats the first.
  MarcarLinhasRepetidas(marks, TMatriz{TVetor{0.0}, TVetor{-0.0}, TVetor{}, TVetor{}});
  EXPECT_EQ((std::vector<bool>(marks.begin(), marks.end())),
            (std::vector<bool>{false, false, false, true}));
  MarcarLinhasRepetidas(marks, TMatriz{});
  EXPECT_TRUE(marks.Empty());
}

TEST(tpMatrixOrdering, SortingRowsByAColumnIsStable) {
  TMatriz source{TVetor{2, 10}, TVetor{1, 20}, TVetor{2, 30}};
  TMatriz sorted;
  OrdenarMatriz(sorted, source, 0, true);
  // The keys are 2, 1, 2: the row with 1 comes first, and the two rows with 2 keep their order, 10
  // before 30.
  EXPECT_EQ(Values(sorted[0]), (std::vector<double>{1, 20}));
  EXPECT_EQ(Values(sorted[1]), (std::vector<double>{2, 10}));
  EXPECT_EQ(Values(sorted[2]), (std::vector<double>{2, 30}));
  EXPECT_TRUE(SharesNoBlock(sorted, source));
  EXPECT_EQ(source[0][1], 10);  // the source is left as it was
  // Reuses sorted, whose earlier rows are replaced and not added to.
  OrdenarMatriz(sorted, source, 1, false);
  EXPECT_EQ(sorted[0][1], 30);
  EXPECT_EQ(sorted[2][1], 10);
}

// The order must be the one that exchanging out-of-order neighbours until none is reaches,
// NaNs and rows without the column included.
TEST(tpMatrixOrdering, SameOrderAsExchangingNeighbours) {
  // A row without column 1 gets a NaN key. Comparisons with it are false in both directions, so
  // such a row stays where it is and the rows on either side never cross it: keys 3, NaN, 1 stay
  // as they are.
  auto keyOf = [](const TVetor& row) { return row.Length() > 1 ? row[1] : kNaN; };
  RandSeed(2024);
  for (int trial = 0; trial < 200; ++trial) {
    TMatriz source;
    int rows = Random(12);
    // Column 0 records the row's original position, which tells rows with equal keys apart after
    // sorting. Keys come from a small range, so ties are frequent and stability is really tested.
    for (int i = 0; i < rows; ++i) {
      int kind = Random(10);
      if (kind == 0) AdicionarVetorToMatriz(source, TVetor{double(i)});  // no column 1
      else if (kind == 1) AdicionarVetorToMatriz(source, TVetor{double(i), kNaN});
      else AdicionarVetorToMatriz(source, TVetor{double(i), double(Random(4))});
    }
    for (bool ascending : {true, false}) {
      std::vector<TVetor> expected(source.begin(), source.end());
      // Makes passes until one exchanges nothing. The comparisons are strict, so equal keys never
      // change places, and that makes the reference order stable.
      for (bool exchanged = true; exchanged;) {
        exchanged = false;
        // Written as i + 1 < size because size - 1 would wrap round for an empty vector.
        for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
          double a = keyOf(expected[i]), b = keyOf(expected[i + 1]);
          if (ascending ? a > b : a < b) {
            std::swap(expected[i], expected[i + 1]);
            exchanged = true;
          }
        }
      }
      TMatriz sorted;
      OrdenarMatriz(sorted, source, 1, ascending);
      ASSERT_EQ(sorted.Length(), static_cast<int>(expected.size()));
      for (int i = 0; i < sorted.Length(); ++i)
        EXPECT_EQ(sorted[i][0], expected[static_cast<std::size_t>(i)][0]) << "trial " << trial;
    }
  }
}

// Long stretches are sorted by the bytes of their keys: the order must still be the stable one,
// with -0 equal to 0, infinities at the ends and NaNs standing where they are.
TEST(tpMatrixOrdering, LongStretchesKeepTheStableOrder) {
  const double inf = std::numeric_limits<double>::infinity();
  // Values whose bytes do not sort as the numbers do: two zeros with different bits that must tie,
  // negative numbers, infinities and, at 1e-310, numbers below the smallest normal double.
  const double especiais[] = {0.0, -0.0, inf, -inf, 1e-310, -1e-310, 1e300, -1e300};
  RandSeed(7);
  TMatriz source;
  for (int i = 0; i < 5000; ++i) {
    const int kind = Random(20);
    // The first eight kinds pick a special value. NaN needs kind 8 and a row number divisible by
    // 997, so there are at most 6 in 5000 rows and the stretches between them stay long. The rest
    // are eighths, which are exact in binary and repeat often.
    double v = kind < 8 ? especiais[kind] : kind == 8 && i % 997 == 0 ? kNaN : (Random(200) - 100) / 8.0;
    AdicionarVetorToMatriz(source, TVetor{double(i), v});
  }
  for (bool ascending : {true, false}) {
    std::vector<TVetor> expected(source.begin(), source.end());
    // Builds the reference by sorting each run between NaNs on its own: ascending, keys 3, 1, NaN,
    // 2, 0 become 1, 3, NaN, 0, 2. NaNs must stay out of the ranges, because they break the
    // ordering that std::stable_sort requires.
    auto stretch = expected.begin();
    while (stretch != expected.end()) {
      auto end = std::find_if(stretch, expected.end(), [](const TVetor& r) { return std::isnan(r[1]); });
      std::stable_sort(stretch, end, [ascending](const TVetor& a, const TVetor& b) {
        return ascending ? a[1] < b[1] : a[1] > b[1];
      });
      // Steps over the NaN that ended the run; when none was found, end is already the end and
      // must not be advanced.
      stretch = end == expected.end() ? end : end + 1;
    }
    TMatriz sorted;
    OrdenarMatriz(sorted, source, 1, ascending);
    ASSERT_EQ(sorted.Length(), static_cast<int>(expected.size()));
    for (int i = 0; i < sorted.Length(); ++i)
      ASSERT_EQ(sorted[i][0], expected[static_cast<std::size_t>(i)][0]) << "row " << i << " ascending " << ascending;
  }
  // Sorted into itself, the rows move as they are: no row is copied.
  TMatriz m = source.Clone();
  // Holding this handle also keeps the row's block alive, so its address cannot be taken over by
  // another row during the sort.
  const TVetor primeira = m[0];
  OrdenarMatriz(m, m, 1, true);
  EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const TVetor& r) { return r.SameBlock(primeira); }));
}

TEST(tpMatrixOrdering, LongestStringsFirstCountingCharacters) {
  TVetorStr v{"ab", "abc", "x", "de"};
  TVetorStr shared = v;
  OrdenarVetorStrPorTamanho(v);
  // "ab" and "de" have equal lengths and keep their order.
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"abc", "ab", "de", "x"}));
  EXPECT_EQ(Lines(shared), Lines(v));  // the elements are rewritten in the shared block
  TVetorStr accented{"ção", "abcd", "çã", "xy"};  // "ção" has 3 characters in 5 bytes
  // Counted in bytes, "ção" with 5 would come before "abcd" with 4; counted in characters it comes
  // after.
  OrdenarVetorStrPorTamanho(accented);
  EXPECT_EQ(Lines(accented), (std::vector<std::string>{"abcd", "ção", "çã", "xy"}));
}

TEST(tpMatrixOrdering, ShufflingMovesRowHandles) {
  TMatriz m;
  for (int i = 0; i < 50; ++i) AdicionarVetorToMatriz(m, TVetor{double(i)});
  std::set<const void*> blocksBefore;
  // The set includes the block of the matrix itself, so the comparison below also requires the
  // shuffle to work in place.
  CollectBlocks(m, blocksBefore);
  RandSeed(7);
  EmbaralharMatriz(m);
  std::set<const void*> blocksAfter;
  CollectBlocks(m, blocksAfter);
  EXPECT_EQ(blocksBefore, blocksAfter);  // the same rows, only their order changed
  std::set<double> values;
  int moved = 0;
  for (int i = 0; i < m.Length(); ++i) {
    values.insert(m[i][0]);
    if (m[i][0] != i) ++moved;
  }
  EXPECT_EQ(values.size(), 50u);
  // A random order of 50 rows leaves about one row in place on average, so this bound is loose; it
  // only catches a shuffle that hardly moves anything.
  EXPECT_GT(moved, 25);
}

// The first draw after a seed is noted, then the same seed is set again before the two shuffles.
// If either had used up a number, the next draw would differ from the one noted.
TEST(tpMatrixOrdering, ShufflingOneRowDrawsNothing) {
  RandSeed(99);
  double first = Random();
  RandSeed(99);
  TMatriz single{TVetor{1, 2}};
  EmbaralharMatriz(single);
  TMatriz none;
  EmbaralharMatriz(none);
  EXPECT_EQ(Random(), first);
  EXPECT_EQ(single[0][1], 2);
}

TEST(tpMatrix, ExchangingValuesMovesHandlesOnly) {
  TVetorStr a{"a"}, b{"b", "c"};
  // The address is compared after the exchange: finding it in b shows that the handle moved and
  // that no strings were copied.
  const void* blockA = a.data();
  TrocarMemoria(a, b);
  EXPECT_EQ(b.data(), blockA);
  EXPECT_EQ(a.Length(), 2);
  double x = 1, y = 2;
  TrocarMemoria(x, y);
  EXPECT_EQ(x, 2);
}
