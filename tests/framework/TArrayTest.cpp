#include "framework/TArray.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/tpMatrix.h"

TEST(TArray, EmptyIsANullHandle) {
  TVetor v;
  EXPECT_TRUE(v.Empty());
  EXPECT_EQ(v.Length(), 0);
  EXPECT_EQ(v.High(), -1);
  v.SetLength(3);
  v.SetLength(0);
  EXPECT_TRUE(v.Empty());
  EXPECT_EQ(v.begin(), v.end());
}

TEST(TArray, WritesThroughACopyAreSeenByBoth) {
  TVetor a{1, 2, 3};
  TVetor b = a;
  b[1] = 20;
  EXPECT_EQ(a[1], 20);
  EXPECT_TRUE(a.SameBlock(b));
  EXPECT_EQ(a.RefCount(), 2);
}

TEST(TArray, ChangingTheLengthOfACopyUnsharesIt) {
  TVetorStr a{"x", "y"};
  TVetorStr b = a;
  b.Append("z");
  EXPECT_EQ(a.Length(), 2);
  EXPECT_EQ(b.Length(), 3);
  b[0] = "changed";
  EXPECT_EQ(a[0], "x");
  TVetorStr c = a;
  a.SetLength(1);  // the changing handle gets the new block; c keeps the old one
  EXPECT_EQ(c.Length(), 2);
  EXPECT_EQ(a[0], "x");
}

TEST(TArray, NestedRowsAreSharedByCopiesOfTheMatrix) {
  TMatriz m{TVetor{1, 2}, TVetor{3}};
  TMatriz copy = m;
  copy.Append(TVetor{4});  // copy has its own outer block now, but the rows are still shared
  copy[0][0] = 100;
  EXPECT_EQ(m[0][0], 100);
  EXPECT_EQ(m.Length(), 2);
  TVetor row = m[1];
  row.Append(5);
  EXPECT_EQ(m[1].Length(), 1);
}

TEST(TArray, AppendingAnElementOfItself) {
  TVetorStr v{"long enough to live on the heap, not in the string"};
  for (int i = 0; i < 10; ++i) v.Append(v[0]);
  for (const std::string& s : v) EXPECT_EQ(s, v[0]);
  TMatriz m{TVetor{1}};
  for (int i = 0; i < 5; ++i) m.Append(m[0]);
  m[0][0] = 7;
  EXPECT_EQ(m[5][0], 7);  // rows appended by handle share
}

TEST(TArray, InsertDeleteAndGrowKeepOrder) {
  TVetorInt v;
  for (int i = 0; i < 1000; ++i) v.Append(i);
  TVetorInt shared = v;
  v.Insert(0, -1);
  v.Delete(500);
  EXPECT_EQ(shared.Length(), 1000);
  EXPECT_EQ(shared[0], 0);
  EXPECT_EQ(v.Length(), 1000);
  EXPECT_EQ(v[0], -1);
  EXPECT_EQ(v[499], 498);
  EXPECT_EQ(v[500], 500);
  v.SetLength(1002);
  EXPECT_EQ(v[1001], 0);
}

TEST(TArray, MakeUniqueCopiesASharedBlockOnly) {
  TVetor a{1, 2};
  TVetor b = a;
  b.MakeUnique();
  b[0] = 9;
  EXPECT_EQ(a[0], 1);
  const double* before = b.data();
  b.MakeUnique();
  EXPECT_EQ(b.data(), before);
}

TEST(TArray, CloneCopiesOneLevel) {
  TMatriz m{TVetor{1}, TVetor{2}};
  TMatriz clone = m.Clone();
  EXPECT_FALSE(clone.SameBlock(m));
  EXPECT_TRUE(clone[0].SameBlock(m[0]));  // rows stay shared: only the outer block is new
  EXPECT_TRUE(TVetor().Clone().Empty());
}

TEST(TArray, AppendAllOfItselfAndOfACopy) {
  TVetorStr v{"a", "b"};
  TVetorStr shared = v;
  v.AppendAll(v);
  EXPECT_EQ(v.Length(), 4);
  EXPECT_EQ(v[3], "b");
  EXPECT_EQ(shared.Length(), 2);
  TVetor numbers;
  numbers.AppendAll(TVetor{1, 2});
  for (int i = 0; i < 10; ++i) numbers.AppendAll(numbers);
  EXPECT_EQ(numbers.Length(), 2048);
  EXPECT_EQ(numbers[2047], 2);
}

TEST(TArray, InsertAndDeleteMoveRowHandles) {
  TMatriz m{TVetor{1}, TVetor{2}, TVetor{3}};
  TVetor row = m[1];
  m.Insert(1, TVetor{9});
  m.Delete(0);
  ASSERT_EQ(m.Length(), 3);
  EXPECT_EQ(m[0][0], 9);
  EXPECT_TRUE(m[1].SameBlock(row));
  EXPECT_EQ(row.RefCount(), 2);  // no handle was lost or duplicated on the way
  m.Delete(2);
  m.Delete(1);
  m.Delete(0);
  EXPECT_TRUE(m.Empty());
  EXPECT_EQ(row.RefCount(), 1);
}

TEST(TArray, SwapExchangesHandles) {
  TVetor a{1}, b{2, 3};
  const double* blockB = b.data();
  swap(a, b);
  EXPECT_EQ(a.data(), blockB);
  EXPECT_EQ(b[0], 1);
}

// An array handed on with std::move may still share its block with the caller's array (a
// routine that takes it by value holds a second handle): appending it must leave the caller's
// elements as they were.
TEST(TArray, AppendAllOfAHandleThatStillSharesItsBlockCopiesTheElements) {
  const std::string text = "long enough to live on the heap, not in the string";
  TVetorStr kept{text};
  TVetorStr v;
  AdicionarVetorStrToVetorStr(v, kept);  // takes kept by value and hands it on with std::move
  EXPECT_EQ(kept[0], text);
  EXPECT_EQ(v[0], text);

  TVetor row{1};
  TMatriz rows{row};
  TMatriz handle = rows;
  TMatriz m;
  m.AppendAll(std::move(handle));
  ASSERT_EQ(rows.Length(), 1);
  EXPECT_TRUE(rows[0].SameBlock(row));
  EXPECT_TRUE(m[0].SameBlock(row));
  EXPECT_EQ(row.RefCount(), 3);  // row, rows[0] and m[0]: no handle lost or duplicated
}

namespace {
// An element that counts its copies, to tell a move of the elements from a copy.
struct TContado {
  static inline int copias = 0;
  int valor = 0;
  TContado() = default;
  explicit TContado(int v) : valor(v) {}
  TContado(const TContado& o) : valor(o.valor) { ++copias; }
  TContado(TContado&& o) noexcept : valor(o.valor) {}
  TContado& operator=(const TContado&) = default;
  TContado& operator=(TContado&&) noexcept = default;
};
}  // namespace

TEST(TArray, ReserveMakesRoomWithoutChangingTheElements) {
  TVetorStr vazio;
  vazio.Reserve(4);
  EXPECT_TRUE(vazio.Empty());  // room, but no element yet
  EXPECT_EQ(vazio.Length(), 0);
  EXPECT_EQ(vazio.begin(), vazio.end());
  vazio.Append("a");
  const std::string* bloco = vazio.data();
  for (const char* s : {"b", "c", "d"}) vazio.Append(s);
  EXPECT_EQ(vazio.data(), bloco);  // the appends within the room kept the block
  EXPECT_EQ(vazio[3], "d");

  TVetorStr compartilhado = vazio;
  vazio.Reserve(100);  // a shared block is left to its other handle
  EXPECT_FALSE(vazio.SameBlock(compartilhado));
  EXPECT_EQ(vazio.Length(), 4);
  EXPECT_EQ(compartilhado.Length(), 4);
  EXPECT_EQ(vazio[0], "a");
  vazio.Reserve(2);  // less than its length: nothing changes
  EXPECT_EQ(vazio.Length(), 4);

  TVetorStr reservado;
  reservado.Reserve(3);
  reservado.SetLength(0);
  EXPECT_TRUE(reservado.Empty());
  EXPECT_TRUE(reservado.Clone().Empty());
}

TEST(TArray, AppendAllMovesTheElementsOfAnArrayHandedOver) {
  TArray<TContado> destino{TContado(1)};
  TArray<TContado> origem{TContado(2), TContado(3)};
  TContado::copias = 0;
  destino.AppendAll(std::move(origem));
  EXPECT_EQ(TContado::copias, 0);  // neither the elements appended nor those moved as the block grew
  ASSERT_EQ(destino.Length(), 3);
  EXPECT_EQ(destino[2].valor, 3);
  EXPECT_TRUE(origem.Empty());

  TArray<TContado> mantido{TContado(4)};
  TArray<TContado> outro;
  outro.Reserve(1);
  TContado::copias = 0;
  outro.AppendAll(mantido);  // still held by the caller: copied
  EXPECT_EQ(TContado::copias, 1);
  EXPECT_EQ(mantido[0].valor, 4);
  EXPECT_EQ(outro[0].valor, 4);
}

#if !defined(__SANITIZE_ADDRESS__)
// A small block an array lets go of is kept by its thread and is the next block of its size
// (the latest kept first); a block of another size comes from elsewhere. (Under the address
// sanitizer every block goes back to the C library, so that it sees each use after a free.)
TEST(TArray, AFreedSmallBlockIsTheNextBlockOfItsSize) {
  struct Caso {
    int antes, depois;  // lengths of two arrays of doubles made one after the other
    bool mesmoBloco;
  };
  // A header of 16 bytes and 8 a double, in classes of 16 bytes: 9 and 10 doubles share one, 11
  // and 12 the next; 60 doubles are the largest kept.
  const Caso casos[] = {{10, 10, true}, {10, 9, true}, {10, 11, false}, {11, 12, true}, {1, 2, true}, {60, 60, true}};
  for (const Caso& c : casos) {
    const double* primeiro;
    {
      TVetor a;
      a.SetLength(c.antes);
      primeiro = a.data();
    }
    TVetor b;
    b.SetLength(c.depois);
    EXPECT_EQ(b.data() == primeiro, c.mesmoBloco) << c.antes << " then " << c.depois;
  }
}

// Blocks made in one thread and let go of in another are kept by the second, which gives them
// back when it ends; the first thread goes on with blocks of its own.
TEST(TArray, BlocksLetGoInAnotherThreadStayThere) {
  std::vector<TVetor> feitos(200);
  for (TVetor& v : feitos) v.SetLength(10);
  std::thread([&feitos] {
    feitos.clear();
    TVetor v;
    v.SetLength(10);
    v[9] = 1;
  }).join();
  TVetor v;
  v.SetLength(10);
  v[9] = 2;
  EXPECT_EQ(v[9], 2);
}
#endif
