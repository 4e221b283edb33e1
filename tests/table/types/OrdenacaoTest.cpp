// The stable sort with identifiers and the ranking of items by a column.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "table/types/clObjSortTim.h"
#include "table/types/clRankearDados.h"

using namespace tpGridSheet;

namespace {

// Numbers the keys 0 to n - 1 before a sort, so that afterwards id[k] names the position that the
// key now at k had at first.
TVetorInt Identificadores(int n) {
  TVetorInt id;
  for (int k = 0; k < n; ++k) id.Append(k);
  return id;
}

std::vector<int> ComoVector(const TVetorInt& v) { return std::vector<int>(v.begin(), v.end()); }

TEST(ObjSortTim, EqualKeysKeepTheirOrderInBothDirections) {
  struct Caso {
    std::vector<double> chaves;
    TrkOption opcao;
    // The original positions in sorted order, not the sorted keys: this is what tells equal keys
    // apart and shows whether ties kept their order.
    std::vector<int> esperado;
  };
  std::vector<int> quarenta(40);
  std::iota(quarenta.begin(), quarenta.end(), 0);
  std::vector<double> desc33(33);  // 33 keys: one run of 32 and a merge with the last
  std::vector<int> esperado33(33);
  // The keys run 33, 32, ..., 1. The smallest stands at position 32 and must come first, so place
  // k expects position 32 - k.
  for (int k = 0; k < 33; ++k) {
    desc33[k] = 33 - k;
    esperado33[k] = 32 - k;
  }
  // For the keys 2, 1, 2, 1, ascending takes the ones at 1 and 3 and then the twos at 0 and 2.
  // Descending gives 0, 2, 1, 3, which is not the ascending result reversed, since reversing would
  // also swap the ties.
  const Caso casos[] = {
      {{}, rkCrescente, {}},
      {{5}, rkDecrescente, {0}},
      {{2, 1, 2, 1}, rkCrescente, {1, 3, 0, 2}},
      {{2, 1, 2, 1}, rkDecrescente, {0, 2, 1, 3}},
      {std::vector<double>(40, 3.0), rkCrescente, quarenta},
      {std::vector<double>(40, 3.0), rkDecrescente, quarenta},
      {desc33, rkCrescente, esperado33},
  };
  for (const Caso& c : casos) {
    TVetor chaves;
    for (double x : c.chaves) chaves.Append(x);
    TVetorInt id = Identificadores(chaves.Length());
    TObjSortTim().Rankear(id, chaves, c.opcao);
    EXPECT_EQ(ComoVector(id), c.esperado);
    // Rankear reorders the keys in place along with the identifiers. Each sorted key must equal
    // the original key at the position its identifier names, so the two arrays cannot have drifted
    // apart.
    for (int k = 0; k < chaves.Length(); ++k) EXPECT_EQ(chaves[k], c.chaves[static_cast<std::size_t>(id[k])]);
  }
}

TEST(ObjSortTim, ExtraIdentifiersAreLeftAloneAndTooFewSortNothing) {
  TVetor chaves{3, 1, 2};
  TVetorInt id{10, 11, 12, 99};
  // Identifiers are carried along as plain values and need not be positions. The keys 3, 1, 2 sort
  // to the places 1, 2, 0, which turns 10, 11, 12 into 11, 12, 10; 99 has no key and stays last.
  TObjSortTim().Rankear(id, chaves, rkCrescente);
  EXPECT_EQ(ComoVector(id), (std::vector<int>{11, 12, 10, 99}));

  TVetor poucas{3, 1, 2};
  TVetorInt curto{0, 1};
  // Two identifiers cannot cover three keys, so both arrays must come back as they were, the keys
  // included.
  TObjSortTim().Rankear(curto, poucas, rkCrescente);
  EXPECT_EQ(ComoVector(curto), (std::vector<int>{0, 1}));
  EXPECT_EQ(poucas[0], 3);
}

TEST(ObjSortTim, RankearInstallsTheComparisonsOfItsDirection) {
  TObjSortTim sort;
  // A comparison set beforehand does not survive Rankear, even with a single key to sort. This one
  // returns false for everything, so the first check below would fail if it were still installed.
  sort.OnChecaMelhor = [](double, double) { return false; };
  TVetor chaves{1};
  TVetorInt id{0};
  sort.Rankear(id, chaves, rkDecrescente);
  // OnChecaMelhor holds for equal values too; the text version is checked the same way below.
  EXPECT_TRUE(sort.OnChecaMelhor(2, 2));
  EXPECT_TRUE(sort.OnChecaPior(1, 2));
  EXPECT_FALSE(sort.OnChecaPiorStr("b", "a"));
  sort.Rankear(id, chaves, rkCrescente);
  EXPECT_TRUE(sort.OnChecaPior(2, 1));
  EXPECT_TRUE(sort.OnChecaMelhorStr("a", "a"));
}

TEST(ObjSortTim, TextsCompareByUtf16CodeUnits) {
  const std::string suplementar = "\xF0\x9F\x98\x80";  // U+1F600: a surrogate pair, 0xD83D ...
  const std::string privado = "\xEE\x80\x80";          // U+E000
  const std::string substituto = "\xEF\xBF\xBD";       // U+FFFD
  // In UTF-16 the pair starts with 0xD83D, which is below 0xE000, so the supplementary character
  // comes first. A byte comparison of the UTF-8 texts would say the opposite, as 0xF0 is above
  // 0xEE.
  EXPECT_TRUE(MenorPorCodigoUtf16(suplementar, privado));
  EXPECT_TRUE(MenorPorCodigoUtf16(suplementar, substituto));
  EXPECT_FALSE(MenorPorCodigoUtf16(privado, suplementar));
  // U+D7FF is the last code unit below the surrogates, so here the supplementary character is the
  // greater one.
  EXPECT_TRUE(MenorPorCodigoUtf16("\xED\x9F\xBF", suplementar));  // U+D7FF
  EXPECT_TRUE(MenorPorCodigoUtf16("ab", "abc"));
  // No case folding takes place at this level: B is 0x42 and a is 0x61.
  EXPECT_TRUE(MenorPorCodigoUtf16("B", "a"));
  EXPECT_FALSE(MenorPorCodigoUtf16("a", "a"));
}

// Random keys with many repeats, every length around the run and merge boundaries, both
// directions: the order and the identifiers are std::stable_sort's under the same relation.
TEST(ObjSortTim, AgreesWithStdStableSortOnRandomKeys) {
  // The fixed seed gives the same keys on each run, so a failure reported with its n and k can be
  // repeated.
  std::mt19937 gerador(1234);
  const std::string alfabeto[] = {"a", "b", "A", "\xC3\xA7", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD", ""};
  for (int n = 0; n <= 200; ++n)
    for (TrkOption opcao : {rkCrescente, rkDecrescente}) {
      std::vector<std::pair<double, int>> numeros;
      std::vector<std::pair<std::string, int>> textos;
      TVetor chavesNumero;
      TVetorStr chavesTexto;
      for (int k = 0; k < n; ++k) {
        // Only seven different values, so from eight keys on there must be ties, and stability is
        // really tested.
        const double x = static_cast<double>(gerador() % 7);
        std::string t = alfabeto[gerador() % 7] + alfabeto[gerador() % 7];
        numeros.emplace_back(x, k);
        textos.emplace_back(t, k);
        chavesNumero.Append(x);
        chavesTexto.Append(t);
      }
      const bool crescente = opcao == rkCrescente;
      std::stable_sort(numeros.begin(), numeros.end(),
                       [&](const auto& a, const auto& b) { return crescente ? a.first < b.first : a.first > b.first; });
      std::stable_sort(textos.begin(), textos.end(), [&](const auto& a, const auto& b) {
        // Descending swaps the operands instead of negating the result. A negated comparison would
        // be true for equal texts, which breaks the strict ordering std::stable_sort requires.
        return crescente ? MenorPorCodigoUtf16(a.first, b.first) : MenorPorCodigoUtf16(b.first, a.first);
      });
      TVetorInt idNumero = Identificadores(n), idTexto = Identificadores(n);
      TObjSortTim sort;
      sort.Rankear(idNumero, chavesNumero, opcao);
      sort.Rankear(idTexto, chavesTexto, opcao);
      for (int k = 0; k < n; ++k) {
        ASSERT_EQ(idNumero[k], numeros[static_cast<std::size_t>(k)].second) << "n=" << n << " k=" << k;
        ASSERT_EQ(idTexto[k], textos[static_cast<std::size_t>(k)].second) << "n=" << n << " k=" << k;
        // The texts themselves must have moved, not just their identifiers.
        ASSERT_EQ(chavesTexto[k], textos[static_cast<std::size_t>(k)].first);
      }
    }
}

TArrayItem Itens(std::initializer_list<std::string> celulas) {
  TArrayItem itens;
  int id = 1;
  for (const std::string& c : celulas) {
    TItem item;
    item.ID = id++;
    // The cell under test is value 1. Value 0 is the same "x" in each item, so a sort that read
    // the wrong index would see only ties and leave the input order.
    item.Valores = VetorStrToTabValor(TVetorStr{"x", c});
    itens.Append(item);
  }
  return itens;
}

std::vector<std::string> Celulas(const TArrayItem& itens, int nValor) {
  std::vector<std::string> v;
  // A missing cell shows as "-", which keeps it distinct from a cell that exists but holds no
  // text.
  for (const TItem& item : itens) v.push_back(nValor < item.Valores.Length() ? item.Valores[nValor].Valor : "-");
  return v;
}

TEST(RankearItens, OrdersByTheColumnKindsKey) {
  struct Caso {
    std::initializer_list<std::string> celulas;
    TGridSheetTipo tipo;
    bool crescente;
    std::vector<std::string> esperado;
  };
  // Each kind needs its own key. Compared as texts, 10, 9, 100 in descending order would start
  // with 9; as integers they give 100, 10, 9. In the number case "abc" falls between -2 and 1.5.
  const Caso casos[] = {
      // Upper-cased texts: "abc" and "ABC" are equal keys and keep their order.
      {{"abc", "ABC", "b", "a"}, tpTab_Texto, true, {"a", "abc", "ABC", "b"}},
      {{"abc", "ABC", "b", "a"}, tpTab_Texto, false, {"b", "abc", "ABC", "a"}},
      {{"ação", "AÇÃO", "acx"}, tpTab_Escolha, true, {"acx", "ação", "AÇÃO"}},  // C before Ç
      {{"True", "False", "True"}, tpTab_Boolean, true, {"False", "True", "True"}},
      // Text that is no number counts as 0.
      {{"1.5", "abc", "-2"}, tpTab_Numero, true, {"-2", "abc", "1.5"}},
      {{"10", "9", "100"}, tpTab_Inteiro, false, {"100", "10", "9"}},
  };
  for (const Caso& c : casos) {
    TArrayItem resultado;
    RankearItens(resultado, Itens(c.celulas), 1, c.tipo, c.crescente);
    EXPECT_EQ(Celulas(resultado, 1), c.esperado);
  }
}

TEST(RankearItens, ByIDWhateverTheCellsAndACopyOfEachItem) {
  TArrayItem itens = Itens({"c", "a", "b"});
  // The IDs that Itens gives, 1 to 3, would leave the list as it is. With 30, 10, 20 the order by
  // ID becomes a, b, c, which differs from the input.
  itens[0].ID = 30;
  itens[1].ID = 10;
  itens[2].ID = 20;
  TArrayItem resultado;
  RankearItens(resultado, itens, -1, tpTab_ID, true);
  EXPECT_EQ(Celulas(resultado, 1), (std::vector<std::string>{"a", "b", "c"}));
  // The first result came from itens[1]. Writing to its cell must not show through in the source
  // list.
  resultado[0].Valores[1].Valor = "mudado";
  EXPECT_EQ(itens[1].Valores[1].Valor, "a");
}

// A list whose block has no other handle (a table sorting its own items) gives its items over:
// each cell block comes back as it was, not as a copy. Copied, the history of a large run was
// copied cell by cell whenever it was sorted, as it is when a project opens. A list another handle
// shares still comes back as copies (the test above).
TEST(RankearItens, TheItemsOfAListNoOneSharesAreMovedNotCopied) {
  TArrayItem itens = Itens({"c", "a", "b"});
  std::vector<const TTabValor*> celulas;
  // The address of an item's first cell identifies its block: a moved block keeps the address, a
  // copy would have another.
  for (const TItem& item : itens) celulas.push_back(&item.Valores[0]);
  TArrayItem resultado;
  RankearItens(resultado, std::move(itens), 1, tpTab_Texto, true);
  // Stops the test here if the order or the number of items is wrong, because the address checks
  // below index three results.
  ASSERT_EQ(Celulas(resultado, 1), (std::vector<std::string>{"a", "b", "c"}));
  // Sorted, "a", "b" and "c" come from the input positions 1, 2 and 0, hence the order of the
  // remembered addresses.
  EXPECT_EQ(&resultado[0].Valores[0], celulas[1]);
  EXPECT_EQ(&resultado[1].Valores[0], celulas[2]);
  EXPECT_EQ(&resultado[2].Valores[0], celulas[0]);
}

TEST(RankearItens, AMissingCellCountsAsEmpty) {
  TArrayItem itens = Itens({"b", "a"});
  // This item has no cells at all, not even value 0.
  TItem curto;
  curto.ID = 3;
  itens.Append(curto);
  TArrayItem resultado;
  RankearItens(resultado, itens, 1, tpTab_Texto, true);
  EXPECT_EQ(Celulas(resultado, 1), (std::vector<std::string>{"-", "a", "b"}));
  // No item has a value 5, so no key can be read from a cell. All three items must still come
  // back, and they replace the earlier contents of the result: appending would give six.
  RankearItens(resultado, itens, 5, tpTab_Numero, true);
  EXPECT_EQ(resultado.Length(), 3);
}

}  // namespace
