// The property store through the contract: parallel to the nodes, by index and by occurrence,
// the text form after "<<Propriedades>>" and back, undo snapshots, and bad input that changes
// nothing.
#include "NodeCanvasTeste.h"
#include "framework/Exceptions.h"

namespace {

// A tool with one property of every kind, each with its own value.
class NodeCanvasPropriedades : public NodeCanvasTeste {
 protected:
  void SetUp() override {
    NodeCanvasTeste::SetUp();
    d->AdicionarGrupo("G");
    d->AdicionarGrupo("Grafico");
    for (const char* id : {"Todos", "Grafico"}) {
      d->AdicionarFerramenta("A", id == std::string("Todos") ? "G" : "Grafico", id, id, 45, 45);
      d->ConfigurarTipoNos(id, ntEntrada, ntInativo, ntSaida, ntInativo);
    }
    for (int k = 0; k < kNumeroInfoTipos; ++k)
      d->AdicionarPropriedade("Todos", "P" + std::to_string(k), "Propriedade " + std::to_string(k), TInfoTipo(k),
                              TVetorStr{"padrao" + std::to_string(k)}, TVetorStr{"op" + std::to_string(k)});
    d->AdicionarPropriedade("Grafico", "Grupo", "Grupo", itReadOnly, TVetorStr{"Grafico"}, {});
    d->AdicionarPropriedade("Grafico", "Serie", "Série", itSaidaGrafica, TVetorStr{"S"}, {});
    d->ConfiguracaoGeral(true, true, true);
  }
  // The whole store as text, to compare states.
  std::vector<std::string> Store() { return Linhas(d->GetDadosControles().ExportToVetorStr()); }
  // A node of each tool, the first with its P3 set to "lido"; the diagram's text, and in pMarca
  // the line of its properties' marker.
  TVetorStr DoisNos(int& pMarca) {
    Adicionar("Todos");
    Adicionar("Grafico", 300, 100);
    d->SetValorItem(0, "P3", "lido");
    TVetorStr texto = d->FluxoToTexto();
    pMarca = 0;
    while (texto[pMarca] != "<<Propriedades>>") ++pMarca;
    return texto;
  }
};

TEST_F(NodeCanvasPropriedades, AnEmptyDiagramWritesTheMarkerAndAnEmptyStore) {
  EXPECT_EQ(Linhas(d->FluxoToTexto()), (std::vector<std::string>{"0", "0", "<<Propriedades>>", "0"}));
}

TEST_F(NodeCanvasPropriedades, NodesAddAndRemoveTheirItemsAndTheTextGivesEverythingBack) {
  Adicionar("Todos", 100, 100);
  Adicionar("Grafico", 300, 100);
  Adicionar("Todos", 500, 100);
  Ligar(0, 1);
  Ligar(1, 2);
  // Each new item is a copy of its type's template.
  EXPECT_EQ(Linhas(d->GetItem(0).ExportToVetorStr()), Linhas(d->GetTiposControle().Item[0].ExportToVetorStr()));
  for (int k = 0; k < kNumeroInfoTipos; ++k) {
    d->SetValorItemPorNumero(0, k, "v0-" + std::to_string(k));
    d->SetValor("Todos", 2, "P" + std::to_string(k), "v2-" + std::to_string(k));
  }
  d->SetValorItem(1, "Serie", "Tensão");
  const std::vector<std::string> texto = Linhas(d->FluxoToTexto());
  const std::vector<std::string> store = Store();

  d->LimparConteudo();
  EXPECT_EQ(d->ContaControles(), 0);
  EXPECT_EQ(d->GetDadosControles().GetTotalItens(), 0);
  TVetorStr lido;
  for (const std::string& l : texto) AdicionarStrToVetorStr(lido, l);
  d->TextoToFluxo(lido);
  EXPECT_EQ(Linhas(d->FluxoToTexto()), texto);
  EXPECT_EQ(Store(), store);
  EXPECT_EQ(d->ContaLigacoesEntrando(2), 1);
  EXPECT_EQ(d->GetValorPorNumero("Todos", 2, 5), "v2-5");
  EXPECT_EQ(d->GetTipoItemPorNumero(0, int(itSaidaGrafica)), itSaidaGrafica);
  EXPECT_EQ(d->GetIDItemPorNumero(2, 3), "P3");
  EXPECT_EQ(d->GetNumPropriedades("Todos", 2), kNumeroInfoTipos);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(NodeCanvasPropriedades, AnUndoSnapshotBringsBackNodesLinksAndValues) {
  Adicionar("Todos");
  Adicionar("Todos", 300, 100);
  Ligar(0, 1);
  d->SetValorItem(1, "P3", "antes");
  const THistoricoAcao h = d->GetHistoricoAcao();
  const std::vector<std::string> texto = Linhas(d->FluxoToTexto());
  d->SetValorItem(1, "P3", "depois");
  Adicionar("Grafico", 500, 100);
  d->SetHistoricoAcao(h);
  EXPECT_EQ(Linhas(d->FluxoToTexto()), texto);
  // The snapshot is a copy: changing the store now leaves it alone.
  d->SetValorItem(1, "P3", "outra");
  EXPECT_EQ(h.ControlesAdv.Item[1].GetPropriedadeValorItem("P3", 0), "antes");
}

TEST_F(NodeCanvasPropriedades, BadAddressesAndMissingRowsChangeNothing) {
  Adicionar("Todos");
  Adicionar("Grafico", 300, 100);
  const std::vector<std::string> antes = Store();
  struct Caso {
    const char* nome;
    TMatrizStr comando;
  };
  const std::vector<Caso> casos = {
      {"node 99", {{"EditarPropriedade"}, {"99"}, {"P1"}, {"x"}}},
      {"negative node", {{"EditarPropriedade"}, {"-1"}, {"P1"}, {"x"}}},
      {"no value row", {{"EditarPropriedade"}, {"0"}, {"P1"}}},
      {"property the item lacks", {{"EditarPropriedade"}, {"0"}, {"Nada"}, {"x"}}},
      {"occurrence 2 of one", {{"EditarPropriedadeByID"}, {"Todos"}, {"2"}, {"P1"}, {"x"}}},
      {"occurrence 0", {{"EditarPropriedadeByID"}, {"Todos"}, {"0"}, {"P1"}, {"x"}}},
      {"ByID without value row", {{"EditarPropriedadeByID"}, {"Todos"}, {"1"}, {"P1"}}},
      {"property 40", {{"EditarPropriedadeByIndex"}, {"0"}, {"40"}, {"x"}}},
      {"ByIndex node 99", {{"EditarPropriedadeByIndex"}, {"99"}, {"1"}, {"x"}}},
      {"ByIndex without rows", {{"EditarPropriedadeByIndex"}}},
      {"only the verb", {{"EditarPropriedade"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_NO_THROW(d->ProcessaComando(c.comando));
    EXPECT_EQ(Store(), antes);
  }
  // Store operations outside the store.
  d->SetValorItem(99, "P1", "x");
  d->SetValorItemPorNumero(0, 40, "x");
  d->SetValor("Todos", 2, "P1", "x");
  d->SetValorPorNumero("Nenhum", 1, 1, "x");
  EXPECT_EQ(d->GetValor("Todos", 2, "P1"), "");
  EXPECT_EQ(d->GetPropriedade(99, 0).Length(), 0);
  EXPECT_EQ(d->GetItem(-1).Propriedade.Length(), 0);
  EXPECT_EQ(d->GetNumPropriedades("Todos", 3), 0);
  // A chart ID whose tail is no integer, and one that names no chart node.
  for (const char* grafico : {"Gx", "G", "", "G1"}) {
    SCOPED_TRACE(grafico);
    EXPECT_NO_THROW(d->AtualizarSetupGrafico("Aba", grafico, "Serie", TVetorStr{"nova"}));
    EXPECT_EQ(Store(), antes);
  }
  d->AtualizarSetupGrafico("Aba", "G0", "Serie", TVetorStr{"nova"});
  EXPECT_EQ(d->GetValorItem(1, "Serie"), "nova");
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The warning speaks the diagram's language.
TEST_F(NodeCanvasPropriedades, ATextWhoseValuesDoNotLineUpKeepsTheTemplatesAfterOneWarning) {
  int marca = 0;
  const TVetorStr texto = DoisNos(marca);
  auto ate = [&](int n) {
    TVetorStr r;
    for (int i = 0; i < n; ++i) AdicionarStrToVetorStr(r, texto[i]);
    return r;
  };
  // Without the marker; with a store of one item for two nodes.
  TVetorStr umItem = ate(marca + 1);
  const TSetupGlobal store = d->GetDadosControles();
  AdicionarStrToVetorStr(umItem, "1");
  for (const std::string& l : store.Item[0].ExportToVetorStr()) AdicionarStrToVetorStr(umItem, l);
  const struct {
    TVetorStr texto;
    int idioma;
    const char* titulo;
    const char* aviso;
  } casos[] = {
      {ate(marca), 1, "Fluxograma",
       "As propriedades lidas não correspondem aos itens do fluxograma; os itens ficam com os valores padrão."},
      {umItem, 2, "Organigramme",
       "Les propriétés lues ne correspondent pas aux éléments de l'organigramme ; les éléments gardent les valeurs "
       "par défaut."},
      {umItem, 3, "Flowchart", "The properties read do not match the flowchart's items; the items keep their default values."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.idioma);
    d->SetaIdioma(caso.idioma);
    d->LimparConteudo();
    testsupport::Alerts().Expect();
    d->TextoToFluxo(caso.texto);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, caso.titulo);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, caso.aviso);
    testsupport::Alerts().Clear();
    EXPECT_EQ(d->ContaControles(), 2);
    EXPECT_EQ(d->GetDadosControles().GetTotalItens(), 2);
    EXPECT_EQ(d->GetValorItem(0, "P3"), "padrao3");
    EXPECT_EQ(d->GetID(1), "Grafico");
  }
}

// A count line of the properties that is no whole number ends the read, as a line of the diagram
// does: the reason names the line in the diagram's language, and the nodes read keep their tools'
// templates. The reason was the settings reader's English text without a line, and the nodes were
// left without settings, so every later look at one warned "Propriedade não encontrada".
TEST_F(NodeCanvasPropriedades, ACountOfPropertiesThatIsNoNumberIsRefusedWithItsLineAndTheNodesKeepTheTemplates) {
  int marca = 0;
  const TVetorStr texto = DoisNos(marca);
  const struct {
    int linha;  // from the marker: the count of items, then the first item's count of properties
    const char* valor;
    int idioma;
    const char* erro;
  } casos[] = {
      {1, "2x", 1, "não é um valor inteiro válido"},
      {3, "Descrição", 1, "não é um valor inteiro válido"},
      {3, "", 2, "n'est pas une valeur entière valide"},
      {3, "1.5", 3, "is not a valid integer value"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.linha) + " " + c.valor);
    TVetorStr damaged = texto.Clone();
    damaged[marca + c.linha] = c.valor;
    d->SetaIdioma(c.idioma);
    d->LimparConteudo();
    testsupport::Alerts().Clear();
    try {
      d->TextoToFluxo(damaged);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      const std::string esperado = (c.idioma == 2 ? "ligne " : c.idioma == 1 ? "linha " : "line ") +
                                   std::to_string(marca + c.linha + 1) + (c.idioma == 2 ? " : '" : ": '") +
                                   c.valor + "' " + c.erro;
      EXPECT_EQ(std::string(e.what()), esperado);
    }
    ASSERT_EQ(d->ContaControles(), 2);
    EXPECT_EQ(d->GetValorItem(0, "P3"), "padrao3");
    EXPECT_EQ(d->GetValorItem(1, "Serie"), "S");
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  }
}

// A brace line left over in a project's property section is read as the ID of a property, whose
// default then takes every line to the end of the text; a missing one leaves the last block open
// to the end. The node kept what was read (its "Serie" moved into that property) without a word,
// and the next save wrote it so; now one box names the node. A value written over two lines is
// whole: it is read and written back as it stands, without a word.
TEST_F(NodeCanvasPropriedades, ATextThatEndsInsideANodesPropertiesIsToldOnceNamingTheNode) {
  Adicionar("Todos");
  Adicionar("Grafico", 300, 100);
  d->SetValorItem(0, "P3", "lido");
  d->SetValorItem(1, "Serie", "Tensão");
  const TVetorStr texto = d->FluxoToTexto();
  int serie = texto.Length() - 1;  // the ID line of the last node's last property
  while (texto[serie] != "Serie") --serie;
  auto editado = [&](int linha, int apagar, std::initializer_list<std::string> inserir) {
    TVetorStr t;
    for (int i = 0; i < texto.Length(); ++i) {
      if (i == linha)
        for (const std::string& l : inserir) AdicionarStrToVetorStr(t, l);
      if (i < linha || i >= linha + apagar) AdicionarStrToVetorStr(t, texto[i]);
    }
    return t;
  };
  int tensao = serie;
  while (texto[tensao] != "Tensão") ++tensao;
  struct Caso { const char* nome; TVetorStr linhas; bool avisa; };
  const Caso casos[] = {
      {"a } left over before the last property", editado(serie, 0, {"}"}), true},
      {"the last } missing", editado(texto.Length() - 1, 1, {}), true},
      {"a value over two lines", editado(tensao, 1, {"Tensão", "220"}), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    d->LimparConteudo();
    testsupport::Alerts().Clear();
    if (c.avisa) testsupport::Alerts().Expect();
    d->TextoToFluxo(c.linhas);
    EXPECT_EQ(d->ContaControles(), 2);
    EXPECT_EQ(d->GetValorItem(0, "P3"), "lido");
    if (!c.avisa) {
      EXPECT_TRUE(testsupport::Alerts().Shown().empty());
      EXPECT_EQ(Linhas(d->GetPropriedade(1, 1)), (std::vector<std::string>{"Tensão", "220"}));
      EXPECT_EQ(Linhas(d->FluxoToTexto()), Linhas(c.linhas));
      continue;
    }
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Propriedades incompletas");
    EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("As propriedades de \"Grafico\" lidas do projeto estão incompletas"),
              std::string::npos)
        << testsupport::Alerts().Shown()[0].text;
  }
  testsupport::Alerts().Clear();
}

TEST_F(NodeCanvasPropriedades, TheItemOfANodeOfAnUnknownToolIsDroppedWithTheNode) {
  Adicionar("Todos");
  Adicionar("Grafico", 300, 100);
  Adicionar("Todos", 500, 100);
  d->SetValorItem(2, "P3", "terceiro");
  std::vector<std::string> texto = Linhas(d->FluxoToTexto());
  // The middle node's tool and item ID become one that is not registered.
  for (std::string& l : texto)
    if (l == "Grafico") l = "Desconhecido";
  TVetorStr t;
  for (const std::string& l : texto) AdicionarStrToVetorStr(t, l);
  d->LimparConteudo();
  testsupport::Alerts().Expect();  // the diagram's own warning about the unknown tool
  d->TextoToFluxo(t);
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
  testsupport::Alerts().Clear();
  ASSERT_EQ(d->ContaControles(), 2);
  EXPECT_EQ(d->GetValorItem(1, "P3"), "terceiro");
}

// The diagram's counts say where its nodes and links end and its properties begin. A count of
// links smaller than the links written left the last ones unread: the project opened without them,
// without a word, and the next save (or the copy put over the project after a run) lost them. Any
// line between the last link the counts announce and the properties' marker is refused with its
// number, as a count that runs past the marker is; comments and blank lines there hold nothing.
TEST_F(NodeCanvasPropriedades, LinesBetweenTheLastLinkAndThePropertiesAreRefusedWithTheirNumber) {
  Adicionar("Todos");
  Adicionar("Grafico", 300, 100);
  Adicionar("Todos", 500, 100);
  Ligar(0, 1);
  Ligar(1, 2);
  const std::vector<std::string> salvo = Linhas(d->FluxoToTexto());
  const std::size_t ligacoes = 1 + 3 * 7;  // the line of the count of links (from 0)
  ASSERT_EQ(salvo[ligacoes], "2");
  ASSERT_EQ(salvo[ligacoes + 9], "<<Propriedades>>");
  const struct {
    const char* caso;
    std::string contagem;  // the count of links written in place of 2
    std::vector<std::string> depois;  // lines put before the marker
    const char* erro;
  } casos[] = {
      {"one link more than its count", "1", {}, "linha 28: '1' segue a última ligação"},
      {"links but a count of none", "0", {}, "linha 24: '0' segue a última ligação"},
      {"a line after the last link", "2", {"7"}, "linha 32: '7' segue a última ligação"},
      {"a comment after the last link is read as one", "2", {"// nota"}, nullptr},
      {"blank lines after the last link hold nothing", "2", {"", "  \t"}, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<std::string> linhas = salvo;
    linhas[ligacoes] = c.contagem;
    linhas.insert(linhas.begin() + ligacoes + 9, c.depois.begin(), c.depois.end());
    TVetorStr texto;
    for (const std::string& l : linhas) AdicionarStrToVetorStr(texto, l);
    d->LimparConteudo();
    testsupport::Alerts().Clear();
    if (!c.erro) {
      d->TextoToFluxo(texto);
      EXPECT_EQ(d->ContaLigacoesEntrando(2), 1);
      continue;
    }
    try {
      d->TextoToFluxo(texto);
      ADD_FAILURE() << "no error; links read: " << d->ContaLigacoesEntrando(2) + d->ContaLigacoesEntrando(1);
    } catch (const EConvertError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.erro)) << e.what();
    }
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  }
}

TEST_F(NodeCanvasPropriedades, ConditionedInputsExternalFilesAndAutoCorrection) {
  // Without a file tool there are no external files, and no warning.
  TVetorStr nenhum{"velho"}, nenhumID{"velho"};
  d->ListarArquivosExternos(nenhum, nenhumID);
  EXPECT_EQ(nenhum.Length() + nenhumID.Length(), 0);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  d->AdicionarFerramenta("A", "G", "Arquivo", "Arquivo", 45, 45);
  d->AdicionarPropriedade("Arquivo", "Arquivo", "Arquivo", itArquivo, TVetorStr{"a.txt"}, {});
  d->AdicionarPropriedade("Arquivo", "ArquivoID", "ID", itTexto, TVetorStr{"A1"}, {});
  Adicionar("Arquivo");
  Adicionar("Todos", 300, 100);
  Adicionar("Arquivo", 500, 100);
  d->SetValor("Arquivo", 2, "ArquivoID", "A2");
  TVetorStr arquivos{"velho"}, ids;
  d->ListarArquivosExternos(arquivos, ids);
  EXPECT_EQ(Linhas(arquivos), (std::vector<std::string>{"a.txt", "a.txt"}));
  EXPECT_EQ(Linhas(ids), (std::vector<std::string>{"A1", "A2"}));
  // A type without a library: no correction, and the value stays.
  EXPECT_EQ(d->AutoCorrigirParametro(1, 3, d->GetDadosControles()).Length(), 0);
  EXPECT_EQ(d->GetValorItemPorNumero(1, 3), "padrao3");
  EXPECT_TRUE(d->IgnorarChecagemParametro(1, 3, d->GetDadosControles()));
  EXPECT_EQ(d->VerificarItemEspecial(1, d->GetDadosControles()).Length(), 0);
}

}  // namespace

namespace {

// A text read from a project whose links the tools' rules refuse (a port that no side of the tool
// has, a port on a side that takes no link, a link no rule admits): the diagram is read without
// them, and the user is told once, in the diagram's language, naming each by its nodes' labels
// (the tool's ID for a node without one) and its ports. Before, they were left out without a word,
// and the next save lost them. A second copy of a link read loses nothing and is not told.
TEST_F(NodeCanvasTeste, LinksTheRulesRefuseInATextAreToldOnceByTheirNodesAndPorts) {
  for (const char* id : {"Fonte", "Alvo"}) {
    d->AdicionarFerramenta("A", "G", id, id, 45, 45);
    d->ConfigurarTipoNos(id, ntEntrada, ntInativo, ntSaida, ntInativo);
    d->AdicionarPropriedade(id, "Descricao", "Descrição", itTexto, TVetorStr{""}, {});
  }
  d->ConfiguracaoGeral(false, false, true);
  d->AdicionarLigacaoPermitida("Fonte", "Alvo", ligHorizontal);
  Adicionar("Fonte", 100, 100);
  Adicionar("Alvo", 300, 100);
  Adicionar("Alvo", 300, 300);
  d->SetValorItem(0, "Descricao", "Vazão");
  d->SetValorItem(1, "Descricao", "Bomba");
  Ligar(0, 1);
  const std::vector<std::string> salvo = Linhas(d->FluxoToTexto());
  // The saved text's one link, "1", "0", "1", "2", "4", stands right after the three nodes.
  const std::size_t ligacoes = 1 + 3 * 7;
  ASSERT_EQ(std::vector<std::string>(salvo.begin() + ligacoes, salvo.begin() + ligacoes + 5),
            (std::vector<std::string>{"1", "0", "1", "2", "4"}));

  const struct {
    std::vector<std::string> extras;  // link lines after the saved link
    int idioma;
    const char* titulo;  // nullptr: no box
    const char* texto;
  } casos[] = {
      {{"0", "1", "2", "4"}, 1, nullptr, ""},
      {{"0", "2", "9", "4"}, 2, "Liaisons écartées",
       "L'organigramme lu dans le projet a une liaison que les règles des outils n'autorisent pas : de \"Vazão\" "
       "(port 9) vers \"Alvo\" (port 4). L'organigramme est affiché sans elle, et le projet enregistré ne l'aura "
       "plus."},
      {{"0", "2", "-1", "4", "0", "1", "2", "4", "0", "2", "3", "4", "1", "0", "2", "4"}, 3, "Links dropped",
       "The flowchart read from the project has links that the tools' rules do not allow: from \"Vazão\" (port -1) "
       "to \"Alvo\" (port 4); from \"Vazão\" (port 3) to \"Alvo\" (port 4); from \"Bomba\" (port 2) to \"Vazão\" "
       "(port 4). The flowchart is shown without them, and the saved project will no longer have them."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    std::vector<std::string> linhas = salvo;
    linhas[ligacoes] = std::to_string(1 + caso.extras.size() / 4);
    linhas.insert(linhas.begin() + ligacoes + 5, caso.extras.begin(), caso.extras.end());
    TVetorStr texto;
    for (const std::string& l : linhas) AdicionarStrToVetorStr(texto, l);
    d->SetaIdioma(caso.idioma);
    d->LimparConteudo();
    testsupport::Alerts().Clear();
    if (caso.titulo) testsupport::Alerts().Expect();
    d->TextoToFluxo(texto);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), caso.titulo ? 1u : 0u);
    if (caso.titulo) {
      EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, caso.titulo);
      EXPECT_EQ(testsupport::Alerts().Shown()[0].text, caso.texto);
    }
    // The nodes, their values and the link the rules admit are read as saved.
    EXPECT_EQ(Linhas(d->FluxoToTexto()), salvo);
  }
  testsupport::Alerts().Clear();
}

}  // namespace
