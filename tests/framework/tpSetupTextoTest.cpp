#include <gtest/gtest.h>

#include "framework/Exceptions.h"
#include "framework/tpSetup.h"
#include "framework/tpSetupLinhas.h"
#include "framework/unitStrings.h"

namespace {

TVetorStr V(std::initializer_list<std::string> lines) { return TVetorStr(lines); }
std::vector<std::string> Lines(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

TSetupItem ExampleItem() {
  TSetupItem item;
  item.ID = "A";
  item.AdicionarPropriedade("x", "X", V({"1"}), itReal);
  item.SetPropriedadeValor("x", V({"2"}));
  return item;
}

}  // namespace

TEST(SettingsText, StoredAndReadableFormOfAnItem) {
  TSetupItem item = ExampleItem();
  EXPECT_EQ(Lines(item.ExportToVetorStr()),
            (std::vector<std::string>{"A", "1", "x", "X", "{", "1", "}", "itReal", "{", "", "}", "{", "2", "}"}));
  EXPECT_EQ(Lines(item.ExportFormatadoToVetorStr()),
            (std::vector<std::string>{"[A]", "Número de Propriedades = 1", "X = 2"}));
  item.SetPropriedadeValor("x", V({"a", "b"}));
  EXPECT_EQ(Lines(item.ExportFormatadoToVetorStr()),
            (std::vector<std::string>{"[A]", "Número de Propriedades = 1", "X =", "{", "a", "b", "}"}));
  TSetupItem back;
  EXPECT_EQ(back.ImportFromVetorStr(ExampleItem().ExportToVetorStr(), -1), 14);
  EXPECT_TRUE(CompararSetupItem(back, ExampleItem()));
}

TEST(SettingsText, StoreRoundTripKeepsEverythingButRules) {
  TSetupGlobal store;
  store.AdicionarItem("Solver");
  store.AdicionarPropriedade("Solver", "Descrição", "Descrição", V({"Não", "", " ação "}), itTexto,
                             V({"Sim", "Não"}));
  store.AdicionarPropriedade("Solver", "Vazio", "", TVetorStr(), itEntradas);
  store.AdicionarPropriedade("Solver", "Chaves", "Chaves", V({"{", "1", "}"}), itEspecial);
  store.AdicionarRegra("Solver", V({"AdicionarIcone", "x"}));
  store.AdicionarItem("Outro");

  TVetorStr text = store.ExportToVetorStr();
  text.Insert(0, "// comment");
  text.Insert(0, "//");
  TSetupGlobal back;
  back.ImportFromVetorStr(text, -1);
  ASSERT_EQ(back.GetTotalItens(), 2);
  EXPECT_EQ(back.Item[0].Regra.Length(), 0);
  EXPECT_EQ(Lines(back.GetPropriedadeValor("Solver", "Descrição")), (std::vector<std::string>{"Não", "", "ação"}));
  EXPECT_TRUE(back.GetPropriedadeValor("Solver", "Vazio").Empty());
  EXPECT_EQ(Lines(back.GetPropriedadeOpcoes("Solver", "Vazio")), (std::vector<std::string>{""}));
  EXPECT_EQ(Lines(back.GetPropriedadeValor("Solver", "Chaves")), (std::vector<std::string>{"{", "1", "}"}));
  EXPECT_EQ(back.GetPropriedadeTipo("Solver", "Chaves"), itEspecial);

  // Reading into a store that holds items keeps their rule rows.
  store.ImportFromVetorStr(store.ExportToVetorStr(), -1);
  EXPECT_EQ(store.Item[0].Regra.Length(), 1);
  // Their properties are the text's, nothing left of the ones they held.
  TSetupGlobal cheio;
  for (const char* id : {"Solver", "Outro"}) {
    cheio.AdicionarItem(id);
    for (const char* velha : {"Velha", "Chaves", "Mais"})
      cheio.AdicionarPropriedade(id, velha, "old", V({"a", "b"}), itReal, V({"x", "y"}));
    cheio.SetPropriedadeValor(id, "Chaves", V({"1", "2"}));
  }
  cheio.ImportFromVetorStr(text, -1);
  ASSERT_EQ(cheio.GetTotalItens(), 2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(cheio.Item[i].Propriedade.Length(), back.Item[i].Propriedade.Length()) << i;
    for (int k = 0; k < back.Item[i].Propriedade.Length(); ++k)
      EXPECT_TRUE(CompararPropriedade(cheio.Item[i].Propriedade[k], back.Item[i].Propriedade[k])) << i << " " << k;
  }
}

TEST(SettingsText, EmptyStoreAndCommentsOnlyBeforeTheCount) {
  TSetupGlobal store;
  EXPECT_EQ(Lines(store.ExportToVetorStr()), (std::vector<std::string>{"0"}));
  store.AdicionarItem("X");
  store.ImportFromVetorStr(V({"0"}), -1);
  EXPECT_EQ(store.GetTotalItens(), 0);
  // After the count a "//" line is data: here the ID of the one item.
  store.ImportFromVetorStr(V({"marker", "1", "//id", "0"}), 0);
  ASSERT_EQ(store.GetTotalItens(), 1);
  EXPECT_EQ(store.GetID(0), "//id");
}

TEST(SettingsText, TruncatedOrDamagedTextStopsAtTheEnd) {
  TVetorStr full = ExampleItem().ExportToVetorStr();
  struct Case { int keep; int properties; };
  // Cut after the property count, inside the default, inside the value block.
  for (Case c : {Case{2, 0}, Case{5, 1}, Case{13, 1}}) {
    TVetorStr cut;
    for (int i = 0; i < c.keep; ++i) cut.Append(full[i]);
    TSetupItem item;
    EXPECT_EQ(item.ImportFromVetorStr(cut, -1), c.keep) << c.keep;
    EXPECT_EQ(item.GetNumeroPropriedades(), c.properties) << c.keep;
  }
  TSetupGlobal store;
  store.ImportFromVetorStr(V({"1000000000", "A", "0"}), -1);  // count larger than the text
  EXPECT_EQ(store.GetTotalItens(), 1);
  store.ImportFromVetorStr(V({"-3"}), -1);
  EXPECT_EQ(store.GetTotalItens(), 0);
  EXPECT_THROW(store.ImportFromVetorStr(V({"x"}), -1), EConvertError);
  TSetupItem item;
  EXPECT_THROW(item.ImportFromVetorStr(V({"A", "one"}), -1), EConvertError);
  EXPECT_EQ(item.ID, "A");  // what was read before the error stays
}

// A brace line missing or left over leaves a block open to the end of the text, and the reader,
// lenient, keeps what it read: a "}" where a property was expected is read as that property's ID,
// and the next property's lines, balanced, all go into its default. The reader tells the line
// where the item left unfinished begins, so that a caller can refuse or report the damage; a
// value written over two lines is a whole item and is read as it stands.
TEST(SettingsText, ATextThatEndsInsideAnItemTellsWhereItsUnfinishedPartBegins) {
  TSetupItem item;
  item.ID = "A";
  item.AdicionarPropriedade("x", "X", V({"1"}), itReal);
  item.AdicionarPropriedade("y", "Y", V({"3"}), itInteiro);
  item.SetPropriedadeValor("y", V({"4"}));
  TSetupGlobal store;
  store.AdicionarItem(item);
  store.AdicionarItem(item);
  const TVetorStr texto = store.ExportToVetorStr();
  // The second item starts at line 27: its ID, its count, "x" at 29, "y" at 41 (value "4" at 51).
  ASSERT_EQ(texto.Length(), 53);
  ASSERT_EQ(texto[29], "x");
  ASSERT_EQ(texto[41], "y");
  ASSERT_EQ(texto[51], "4");
  auto editado = [&](int linha, int apagar, std::initializer_list<std::string> inserir) {
    TVetorStr t;
    for (int i = 0; i < texto.Length(); ++i) {
      if (i == linha)
        for (const std::string& l : inserir) t.Append(l);
      if (i < linha || i >= linha + apagar) t.Append(texto[i]);
    }
    return t;
  };
  struct Caso { const char* nome; TVetorStr linhas; int itens, inacabado, propriedadesDoUltimo; };
  const Caso casos[] = {
      {"whole", texto, 2, -1, 2},
      {"a value over two lines", editado(51, 1, {"4", "0"}), 2, -1, 2},
      {"a stray } before the last item's y", editado(41, 0, {"}"}), 2, 41, 2},
      {"a } left over in the last item's value of x", editado(39, 0, {"}"}), 2, 40, 2},
      {"a stray } in the first item", editado(15, 0, {"}"}), 1, 15, 2},
      {"the } closing the last value missing", editado(52, 1, {}), 2, 41, 2},
      {"cut after the last value's {", editado(51, 2, {}), 2, 41, 2},
      {"cut after the last item's count", editado(29, 24, {}), 2, 27, 0},
  };
  for (const Caso& c : casos) {
    TSetupGlobal lido;
    const TExtensaoSetup extensao = ImportarSetupDeVetor(lido, c.linhas, -1);
    EXPECT_EQ(lido.GetTotalItens(), c.itens) << c.nome;
    EXPECT_EQ(extensao.anunciados, 2) << c.nome;
    EXPECT_EQ(extensao.inacabado, c.inacabado) << c.nome;
    ASSERT_GT(lido.GetTotalItens(), 0) << c.nome;
    EXPECT_EQ(lido.Item[lido.GetTotalItens() - 1].GetNumeroPropriedades(), c.propriedadesDoUltimo) << c.nome;
    // ImportFromVetorStr reads the same store, after a marker line as well.
    TSetupGlobal direto, aposMarca;
    direto.ImportFromVetorStr(c.linhas, -1);
    EXPECT_TRUE(CompararSetupGlobal(direto, lido)) << c.nome;
    TVetorStr comMarca = c.linhas;
    comMarca.Insert(0, "<<marca>>");
    EXPECT_EQ(ImportarSetupDeVetor(aposMarca, comMarca, 0).inacabado, c.inacabado < 0 ? -1 : c.inacabado + 1) << c.nome;
    EXPECT_TRUE(CompararSetupGlobal(aposMarca, lido)) << c.nome;
  }
  // The item's value "4" over two lines is read as its lines.
  TSetupGlobal duasLinhas;
  duasLinhas.ImportFromVetorStr(casos[1].linhas, -1);
  EXPECT_EQ(Lines(duasLinhas.Item[1].GetPropriedadeValor("y")), (std::vector<std::string>{"4", "0"}));
}

// A study repeats its tools' defaults and options in every element: items of one kind read from
// a text share the blocks of the ones they repeat, and never their values, which are written line
// by line.
TEST(SettingsText, ItemsOfOneKindShareTheDefaultsAndOptionsTheyRepeat) {
  auto item = [](const std::string& id, const TVetorStr& padrao, const TVetorStr& opcoes) {
    TSetupItem i;
    i.ID = id;
    i.AdicionarPropriedade("x", "X", padrao, itTexto, opcoes);
    i.SetPropriedadeValor("x", V({"v"}));
    return i;
  };
  TSetupGlobal store;
  store.AdicionarItem(item("A", V({"1", "2"}), V({"a", "b"})));
  store.AdicionarItem(item("B", V({"1", "2"}), V({"a", "b"})));
  store.AdicionarItem(item("A", V({"1", "2"}), V({"a", "b"})));
  store.AdicionarItem(item("A", V({"1", "3"}), V({"a", "b", "c"})));
  store.AdicionarItem(item("A", V({"1"}), V({"a", "b", "c"})));
  TSetupGlobal back;
  back.ImportFromVetorStr(store.ExportToVetorStr(), -1);
  ASSERT_TRUE(CompararSetupGlobal(back, store));
  const auto x = [&](int i) -> const TPropriedade& { return back.Item[i].Propriedade[0]; };
  EXPECT_FALSE(x(1).ValorPadrao.SameBlock(x(0).ValorPadrao)) << "another kind";
  EXPECT_TRUE(x(2).ValorPadrao.SameBlock(x(0).ValorPadrao));
  EXPECT_TRUE(x(2).Opcoes.SameBlock(x(0).Opcoes));
  EXPECT_FALSE(x(2).Valor.SameBlock(x(0).Valor));
  EXPECT_FALSE(x(3).ValorPadrao.SameBlock(x(2).ValorPadrao)) << "a line differs";
  EXPECT_FALSE(x(3).Opcoes.SameBlock(x(2).Opcoes)) << "a line more";
  EXPECT_FALSE(x(4).ValorPadrao.SameBlock(x(3).ValorPadrao)) << "a line fewer";
  EXPECT_TRUE(x(4).Opcoes.SameBlock(x(3).Opcoes)) << "the last of its kind is the model";
}

// A store read from a source line by line is the store read from the list of the same lines, and
// the source is asked for each line in order, never for one behind the last it gave: a reader
// of a file can give them without holding them.
TEST(SettingsText, AStoreReadLineByLineIsTheStoreReadFromItsLines) {
  class Fonte : public TFonteLinhas {
   public:
    explicit Fonte(const TVetorStr& linhas) : linhas_(linhas) {}
    int Total() const override { return linhas_.Length(); }
    std::string_view Linha(int i) override {
      EXPECT_TRUE(i == ultima_ || i == ultima_ + 1) << "line " << i << " asked after line " << ultima_;
      ultima_ = i;
      atual_ = linhas_[i];
      return atual_;
    }

   private:
    const TVetorStr linhas_;
    int ultima_ = -1;
    std::string atual_;
  };
  TSetupGlobal store;
  store.AdicionarItem(ExampleItem());
  store.AdicionarItem("Vazio");
  TVetorStr completo = store.ExportToVetorStr();
  completo.Insert(0, "// comment");
  TVetorStr cortado;
  for (int i = 0; i < 12; ++i) cortado.Append(completo[i]);
  // With the count its line announces and the last line the items took, which tell a caller
  // that the text ended early (the cut text announces 2 items and holds 1 whole).
  struct Caso { TVetorStr linhas; int anunciados, ultimaLinha, inacabado; };
  const Caso casos[] = {{completo, 2, completo.Length() - 1, -1}, {cortado, 2, 11, 4}, {V({"0"}), 0, 0, -1},
                        {V({"// only a comment"}), 0, 0, -1}, {TVetorStr(), 0, -1, -1}};
  for (const Caso& c : casos) {
    TSetupGlobal daLista, daFonte;
    daLista.ImportFromVetorStr(c.linhas, -1);
    Fonte fonte(c.linhas);
    const TExtensaoSetup extensao = ImportarSetupDeLinhas(daFonte, fonte);
    EXPECT_TRUE(CompararSetupGlobal(daFonte, daLista)) << c.linhas.Length() << " lines";
    EXPECT_EQ(extensao.anunciados, c.anunciados) << c.linhas.Length() << " lines";
    EXPECT_EQ(extensao.ultimaLinha, c.ultimaLinha) << c.linhas.Length() << " lines";
    EXPECT_EQ(extensao.inacabado, c.inacabado) << c.linhas.Length() << " lines";
  }
  Fonte errada(V({"x"}));
  TSetupGlobal store2;
  EXPECT_THROW(ImportarSetupDeLinhas(store2, errada), EConvertError);
}

// The stored text keeps each block between lines "{" and "}" and has no escape: a block reads back
// as written exactly when its own lines "{" and "}" pair up, each "}" after its "{" (blanks at
// either end are trimmed by the reader, and a text holding line ends is as many lines in a file).
// The check says so from the texts alone, naming the item and the setting, and each case is held
// to what the file's lines read back as.
TEST(SettingsText, ABlockWhoseBraceLinesDoNotPairUpIsTheOneTheTextCannotCarry) {
  struct Caso {
    TVetorStr valor;
    bool levado;
  };
  const Caso casos[] = {
      {V({"{"}), false},          {V({"}"}), false},          {V({" } "}), false},          {V({"}\r"}), false},
      {V({"a", "}"}), false},     {V({"}", "{"}), false},     {V({"{", "{", "}"}), false},  {V({"a\n}"}), false},
      {V({"a\n{\nb"}), false},    {V({"{", "}"}), true},      {V({"a", "{", "b", "}"}), true},
      {V({"{", "{", "}", "}"}), true},                        {V({"{\n}"}), true},          {V({"{}"}), true},
      {V({"}}"}), true},          {V({"{{"}), true},          {V({"{ a }"}), true},         {V({"a{", "}b"}), true},
      {V({""}), true},            {TVetorStr(), true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::PrintToString(Lines(caso.valor)));
    TSetupGlobal store;
    store.AdicionarItem(ExampleItem());
    TSetupItem item = ExampleItem();
    item.ID = "B";
    item.AdicionarPropriedade("Descricao", "Descrição", V({""}), itTexto);
    item.SetPropriedadeValor("Descricao", caso.valor);
    store.AdicionarItem(item);
    store.AdicionarItem(ExampleItem());
    const std::string problema = ProblemaTextoSetup(store, 3);
    if (caso.levado) EXPECT_EQ(problema, "");
    else EXPECT_EQ(problema, "item 2 (B), setting Descricao: a line \"{\" or \"}\" of its text has no partner, and the "
                             "settings text would read it as the start or the end of a block");
    // The lines of a file holding the text, read back.
    std::string arquivo;
    for (const std::string& linha : store.ExportToVetorStr()) arquivo += linha + "\n";
    TVetorStr linhas;
    for (std::size_t inicio = 0, fim; (fim = arquivo.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
      linhas.Append(arquivo.substr(inicio, fim - inicio));
    TSetupGlobal lido;
    try {
      lido.ImportFromVetorStr(linhas, -1);
    } catch (const EConvertError&) {
      // an item's ID read where a count stands
    }
    std::vector<std::string> esperado;  // the value's lines in the file, as the reader trims them
    for (const std::string& texto : caso.valor)
      for (std::size_t inicio = 0;;) {
        const std::size_t fim = texto.find('\n', inicio);
        esperado.push_back(Trim(texto.substr(inicio, fim == std::string::npos ? fim : fim - inicio)));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
      }
    const bool igual = lido.Item.Length() == 3 && lido.Item[1].ID == "B" && lido.Item[2].ID == "A" &&
                       Lines(lido.Item[1].GetPropriedadeValor("Descricao")) == esperado &&
                       Lines(lido.Item[2].GetPropriedadeValor("x")) == std::vector<std::string>{"2"};
    EXPECT_EQ(igual, caso.levado);
  }
  // The defaults and options are blocks of the same kind.
  TSetupGlobal store;
  store.AdicionarItem(ExampleItem());
  store.Item[0].Propriedade[0].Opcoes = V({"}"});
  EXPECT_NE(ProblemaTextoSetup(store, 3).find("item 1 (A), setting x:"), std::string::npos);
  store.Item[0].Propriedade[0].Opcoes = TVetorStr();
  store.Item[0].Propriedade[0].ValorPadrao = V({"{"});
  EXPECT_NE(ProblemaTextoSetup(store, 1).find("item 1 (A), propriedade x:"), std::string::npos);
}
