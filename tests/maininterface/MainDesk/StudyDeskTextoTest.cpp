// The project text through the study desk: a finished run of a small drawn study exports the
// flowchart, history, chart and run-log blocks in that order, and the file the host writes opens
// in a fresh desk that exports the same lines; texts without results leave the results disabled
// and the lower bar on the flowchart.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/unitStrings.h"
#include "tests/support/ContagemAlocacoes.h"
#include "tests/maininterface/MainDesk/StudyDeskTeste.h"

namespace studydesk {
namespace {

class StudyDeskTexto : public StudyDeskTeste {
 protected:
  // A discipline with one variable, one objective and a one-axis chart, drawn with the
  // flowchart's verbs; the host takes the discipline from the drawing, as it does before a run.
  void DesenharEstudo() {
    NovoProjeto();
    struct No {
      const char* ferramenta;
      std::vector<std::pair<std::string, std::string>> propriedades;
    };
    const std::vector<No> nos = {
        {"Disciplina", {}},
        {"VariavelComum", {{"Descricao", "x1"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
        {"Objetivo", {{"Descricao", "f"}}},
        {"PlotLine", {}},
    };
    TCuboStr script = Script({{"EditarModelo"}});
    for (std::size_t n = 0; n < nos.size(); ++n) {
      script.Append(TMatrizStr{{"AdicionarControle"}, {nos[n].ferramenta}, {std::to_string(100 + 150 * n)}, {"100"}});
      for (const auto& [id, valor] : nos[n].propriedades)
        script.Append(TMatrizStr{{"EditarPropriedade"}, {std::to_string(n)}, {id}, {valor}});
    }
    script.Append(TMatrizStr{{"FinalizarModelo"}});
    desk->ExecutarScript(script);
    TDisciplina d;
    d.AdicionarDisciplina(desk->GetDadosControles());
    ASSERT_EQ(d.Grafico.GetTotalItens(), 1);
    host.disciplinas = TVetorDisciplina{d};
    host.problema.D = host.disciplinas;
    host.Eventos();
  }
  // A run that adds two designs to the history and a message to the run log.
  void Rodar() {
    host.aoExecutar = [this] {
      TVetorSolucaoItem solucoes;
      for (int i = 1; i <= 2; ++i) {
        TSolucaoItem s;
        s.ID = i;
        s.X = TVetor{0.25 * i};
        s.Modelo().G = TVetor{0.5 * i};
        s.Modelo().Viavel = true;
        solucoes.Append(s);
      }
      desk->AdicionarItemHistorico("Disciplina0", solucoes);
      desk->Loggar("Disciplina0", "duas avaliações");
    };
    desk->ForcedExecutarProjeto();
    host.aoExecutar = nullptr;
  }
  // The kind of each project block in the order the blocks open (blocks of the bodies, such as a
  // chart's series, are not counted).
  static Linhas Blocos(const TVetorStr& pTexto) {
    Linhas r;
    for (const std::string& linha : pTexto)
      for (const char* tipo : {"Fluxograma", "Historico", "Grafico", "TaskJournal"})
        if (linha.rfind(std::string("<") + tipo + " = ", 0) == 0) r.push_back(tipo);
    return r;
  }
};

TEST_F(StudyDeskTexto, ARunsTextComesBackTheSameThroughTheProjectFile) {
  Criar();
  DesenharEstudo();
  Rodar();
  ASSERT_EQ(desk->GetTotalItensHistorico("Disciplina0"), 2);
  const TVetorStr texto = desk->ExportarProjeto();
  Linhas blocos = Blocos(texto);
  blocos.erase(std::unique(blocos.begin(), blocos.end()), blocos.end());
  EXPECT_EQ(blocos, (Linhas{"Fluxograma", "Historico", "Grafico", "TaskJournal"}));

  testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Path() + "estudo.orv";
  desk->SalvarProjeto(arquivo, true);
  // The processing panel that the run start opened above the lower bar is a pop-up: it closes
  // itself after its delay. The picture shows the desk once it has.
  testsupport::ProcessEventsFor(1200);
  testsupport::SaveScreen(*form, "MainDesk", "desk-after-run");

  // A fresh desk, as the program has after a restart, opens the file. The host knows the
  // disciplines of the study it reads; here they are the drawn ones.
  const TVetorDisciplina desenhadas = host.disciplinas;
  host.problema.Modificado = false;
  desk.reset();
  host = HostTeste();
  Criar();
  host.disciplinas = desenhadas;
  desk->AbrirProjeto(arquivo);
  EXPECT_TRUE(Avisos().empty());
  EXPECT_EQ(ComoLinhas(desk->ExportarProjeto()), ComoLinhas(texto));
  EXPECT_EQ(desk->GetTotalItensHistorico("Disciplina0"), 2);
  EXPECT_EQ(AbaSelecionada(), "Fluxograma");
}

// The project text takes the run log's messages through the station, the run monitor and the
// results area: a message's text is copied once on the way (it left the table as a new line),
// not once more at each of them. A long run logs a line per design, and each copy of its log's
// text was paid again on every save. Messages longer than a string's own room, so that each copy
// is an allocation; the count of 400 more messages against 400 leaves the rest of the text out.
TEST_F(StudyDeskTexto, TheRunLogsMessagesAreCopiedOnceIntoTheProjectText) {
  Criar();
  DesenharEstudo();
  Rodar();
  struct Exportacao {
    long alocacoes;
    int linhas;
  };
  auto exportar = [&] {
    const long antes = AlocacoesFeitas();
    const TVetorStr texto = desk->ExportarProjeto();
    return Exportacao{AlocacoesFeitas() - antes, texto.Length()};
  };
  auto loggar = [&](int pMensagens) {
    for (int i = 0; i < pMensagens; ++i)
      desk->Loggar("Disciplina0", "the design number " + std::to_string(100000 + i) + " was evaluated");
  };
  const int n = 400;
  loggar(n);
  const Exportacao primeira = exportar();
  loggar(n);
  const Exportacao segunda = exportar();
  ASSERT_GE(segunda.linhas - primeira.linhas, n);  // the messages reached the text
  EXPECT_LE(segunda.alocacoes - primeira.alocacoes, n * 3 / 2);
}

// Texts without results: the model is marked modified; with disciplines the results are
// enabled, then disabled again for lack of results; the lower bar ends on the flowchart.
TEST_F(StudyDeskTexto, ATextWithoutResultsLeavesTheResultsDisabled) {
  Criar();
  DesenharEstudo();
  const TVetorStr soFluxograma = desk->ExportarProjeto();
  struct Caso {
    const char* nome;
    TVetorStr texto;
    bool disciplinas;
    bool habilitouNoCaminho;
  };
  const Caso casos[] = {
      {"empty text", TVetorStr(), true, true},
      {"flowchart only", soFluxograma, true, true},
      {"no discipline", soFluxograma, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    host.problema.D = c.disciplinas ? host.disciplinas : TVetorDisciplina();
    desk->ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Input"}});
    std::vector<bool> habilitados;
    host.aoGetProblema = [&] { habilitados.push_back(ResultadosHabilitados()); };
    host.Eventos();
    desk->ImportarProjeto(c.texto);
    host.aoGetProblema = nullptr;
    EXPECT_EQ(host.Eventos().front(), "modificado");
    EXPECT_EQ(std::find(habilitados.begin(), habilitados.end(), true) != habilitados.end(), c.habilitouNoCaminho);
    EXPECT_FALSE(ResultadosHabilitados());
    EXPECT_EQ(desk->InterfaceCentral->InterfaceResultados == nullptr, c.disciplinas);
    if (c.disciplinas) {
      EXPECT_EQ(AbaSelecionada(), "Fluxograma");
    }
  }
}

// A chart setting the chart cannot read (a colour "1x6" in its formatting, or a font without its
// size, which the chart reads as it lays its title out; as a hand edit or a disk fault leaves
// them) refuses the project as before, its reason in the interface language naming the chart and
// the value. The reason was the record reader's English text alone. An axis title record that
// lost its closing line is read with the axis fields after it out of place, its values' font
// empty: the chart read that font only as it painted, where the paint showed the reader's English
// text in a box of its own, once a paint, and the project opened.
TEST_F(StudyDeskTexto, AChartSettingThatCannotBeReadIsRefusedInTheInterfaceLanguage) {
  Criar();
  DesenharEstudo();
  const TVetorStr texto = desk->ExportarProjeto();
  const TSetupItem intacto = host.problema.D[0].Grafico.GetItem(0);
  const std::string nome = intacto.GetPropriedadeValorItem("Descricao", 0);
  ASSERT_FALSE(nome.empty());
  const struct {
    const char* propriedade;
    const char* depois;  // the line is looked for after this one; nullptr: from the start
    const char* linha;
    const char* para;   // the value on the line after it; nullptr: the line itself is deleted
    const char* valor;  // as the reason names it
  } danos[] = {{"Formatacao", nullptr, "CorBorda", "1x6", "1x6"},
               {"Formatacao", nullptr, "Fonte", "Arial;;0;", ""},
               {"Eixos", "Titulo", "</Record>", nullptr, ""}};
  for (const auto& d : danos) {
    SCOPED_TRACE(std::string(d.propriedade) + " " + d.linha);
    TSetupItem grafico = intacto;
    const TVetorStr antes = grafico.GetPropriedadeValor(d.propriedade);
    int linha = 0;
    if (d.depois != nullptr)
      while (linha < antes.Length() && antes[linha] != d.depois) ++linha;
    while (linha < antes.Length() && antes[linha] != d.linha) ++linha;
    ASSERT_LT(linha + 1, antes.Length());
    TVetorStr danificado;
    for (int i = 0; i < antes.Length(); ++i) {
      if (d.para == nullptr && i == linha) continue;
      danificado.Append(d.para != nullptr && i == linha + 1 ? std::string(d.para) : antes[i]);
    }
    auto gravar = [&](const TVetorStr& pValor) {
      grafico.SetPropriedadeValor(d.propriedade, pValor);
      host.problema.D[0].Grafico.SubstituirItem(0, grafico);
    };
    gravar(danificado);
    const std::string valor = d.valor;
    const struct {
      int idioma;
      std::string motivo;
    } casos[] = {
        {1, "as propriedades do gráfico \"" + nome + "\" estão danificadas: o valor '" + valor + "' não pôde ser lido"},
        {2, "les propriétés du graphique \"" + nome + "\" sont endommagées : la valeur '" + valor +
                "' n'a pas pu être lue"},
        {3, "the settings of the chart \"" + nome + "\" are damaged: the value '" + valor + "' could not be read"},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.idioma);
      desk->SetaIdioma(c.idioma);
      try {
        desk->ImportarProjeto(texto);
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.motivo);
      }
    }
    gravar(antes);  // the next case damages the chart's settings alone
  }
  desk->SetaIdioma(1);
}

}  // namespace
}  // namespace studydesk
