// RunMonitor driven through TintProgressStation as the result station drives it: messages,
// iterations with their points and statistics, the pies, the process log, the workbook export,
// damaged input, and the gallery pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/automation/AutomationServer.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "platform/System.h"
#include "platform/TempFolder.h"
#include "tests/monitors/RunMonitor/RunMonitorFixture.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/ContagemAlocacoes.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/RecordingAutomationServer.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Tabela2D = std::vector<std::vector<std::string>>;

TintGridSheet& Pontos(RunMonitor::TProgressStation& e) { return *e.LogIteracao->tpPontos->DllGridSheet; }
TintGridSheet& Stats(RunMonitor::TProgressStation& e) { return *e.LogIteracao->tpStats->DllGridSheet; }
TintGridSheet& Info(RunMonitor::TProgressStation& e) { return *e.LogIteracao->tbInformacoes->DllGridSheet; }
TintGridSheet& Mensagens(RunMonitor::TProgressStation& e) {
  return *e.LogGlobal->TabelaLogGlobal->tbGlobal->DllGridSheet;
}

void Pies(TintProgressStation& s) {
  s.AdicionarGraficoAvaliacoes(TVetorStr{"ok", "falha"}, TVetorStr{"Sucesso", "Falha"}, TVetor{8, 2},
                               TVetorInt{0x00A000, 0x0000FF});
  s.AdicionarGraficoViabilidade(TVetorStr{"v", "i"}, TVetorStr{"Viáveis", "Inviáveis"}, TVetor{5, 5},
                                TVetorInt{0xFF8000, 0x808080});
}

TEST_F(RunMonitorTeste, IterationsFillTheScaleAndTheTables) {
  EXPECT_FALSE(AlgoritmoAtivo(*estacao));
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1", "p2", "p3"}, {"7", "9", "404"}));
  RunMonitor::TProgressStation& e = Estacao();
  EXPECT_EQ(Escala(*estacao), "1;1;1;1");
  EXPECT_EQ(e.LogIteracao->IteracaoAtual(), 0);
  EXPECT_TRUE(AlgoritmoAtivo(*estacao));
  EXPECT_EQ(Info(e).GetCell(0, "Data"), "Gen 1");
  EXPECT_EQ(Linhas(Pontos(e).GetItens()),
            (Tabela2D{{"p1", "7", "1", "10", "True"}, {"p2", "9", "3", "+INF", "False"}, {"p3", "", "", "", ""}}));
  // Statistics without filters: the infinite value and the infeasible point count.
  EXPECT_EQ(Linhas(Stats(e).GetItens()),
            (Tabela2D{{"Máximo", "3", "+INF"}, {"Mínimo", "1", "10"}, {"Média", "2", "+INF"}, {"Desvio Padrão", "1", "+INF"}}))
      << "p3 has no results row: its empty cells take no part";

  S().AdicionarIteracao(Iteracao("Gen 2", {"p4"}, {"11"}));
  EXPECT_EQ(Escala(*estacao), "1;1;2;1");
  EXPECT_EQ(e.LogIteracao->IteracaoAtual(), 0);
  EXPECT_EQ(Info(e).GetCell(0, "Data"), "Gen 1");
  EXPECT_EQ(e.LogIteracao->TotalIteracoes(), 2);

  // Moving the scale to 2 shows the second iteration.
  TintGlobalEdit& escala = *e.LogIteracao->ScrollIteracao->DllGlobalEdit;
  EXPECT_EQ(escala.getValorTexto(), "1;1;2;1");
  escala.setValorTexto("2;1;2;1");
  escala.fOnModificado(escala.getID());  // as the edit raises it when the user moves the thumb
  EXPECT_EQ(e.LogIteracao->IteracaoAtual(), 1);
  EXPECT_EQ(Linhas(Pontos(e).GetItens()), (Tabela2D{{"p4", "11", "2", "4", "True"}}));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// A design whose result is not a number ("NAN", as the history writes it) takes no part in the
// statistics of its column, as a point without a results row: read as 0, it gave the minimum 0.
TEST_F(RunMonitorTeste, AResultThatIsNoNumberTakesNoPartInTheStatistics) {
  Resultados().AdicionarItens(TMatrizStr{TVetorStr{"13", "5", "NAN", "True"}});
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1", "p2", "p3"}, {"7", "13", "404"}));
  RunMonitor::TProgressStation& e = Estacao();
  EXPECT_EQ(Pontos(e).GetCell(1, "f"), "NAN");
  EXPECT_EQ(Linhas(Stats(e).GetItens()),
            (Tabela2D{{"Máximo", "5", "10"}, {"Mínimo", "1", "10"}, {"Média", "3", "10"}, {"Desvio Padrão", "2", "0"}}));
}

TEST_F(RunMonitorTeste, FilterToolsNarrowTheStatistics) {
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1", "p2", "p3"}, {"7", "9", "11"}));
  RunMonitor::TProgressStation& e = Estacao();
  e.BarraAbas->DllBarraAbas->SelecionarAba("Algoritmo");
  e.LogIteracao->BarraAbas->DllBarraAbas->SelecionarAba("Pontos");
  testsupport::SaveScreen(*e.Janela(), "RunMonitor", "pontos");
  e.LogIteracao->BarraAbas->DllBarraAbas->SelecionarAba("Estatistica");
  e.LogIteracao->SetupStats->SelecionarFerramenta("StatsInfFiltro");
  EXPECT_EQ(Stats(e).GetCell(0, "f"), "10");  // +INF left out
  EXPECT_EQ(Stats(e).GetCell(2, "x"), "2");   // x keeps all three
  e.LogIteracao->SetupStats->SelecionarFerramenta("StatsInviavelFiltro");
  EXPECT_EQ(Linhas(Stats(e).GetItens()),
            (Tabela2D{{"Máximo", "2", "10"}, {"Mínimo", "1", "4"}, {"Média", "1.5", "7"}, {"Desvio Padrão", "0.5", "3"}}));
  testsupport::SaveScreen(*e.Janela(), "RunMonitor", "estatistica");
  e.LogIteracao->SetupStats->SelecionarFerramenta("StatsInfFiltro");  // up again: the filter goes
  EXPECT_EQ(Stats(e).GetCell(2, "x"), "1.5");
}

TEST_F(RunMonitorTeste, MessagesGetDateAndTimeUnlessBlank) {
  S().AdicionarMensagemLog("Iniciando processo");
  S().AdicionarMensagemLog("   ");
  S().AdicionarMensagemLog("</LogGlobal>");
  RunMonitor::TProgressStation& e = Estacao();
  const TVetorStr primeira = Mensagens(e).GetItem(0);
  EXPECT_EQ(primeira[0].front(), '(');
  EXPECT_EQ(primeira[0].substr(primeira[0].size() - 2), ") ");
  EXPECT_EQ(primeira[2], "Iniciando processo");
  EXPECT_EQ(Linhas(Mensagens(e).GetItem(1)), (std::vector<std::string>{"", "", "   "}));
  EXPECT_EQ(Linhas(S().ProcessaComando(TMatrizStr{TVetorStr{"GetLogGlobal", "extra"}})),
            Linhas(Mensagens(e).ExportarDados()));
  EXPECT_TRUE(S().ProcessaComando(TMatrizStr{TVetorStr{"GetResultados"}}).Length() == 0);
  EXPECT_TRUE(S().ProcessaComando(TMatrizStr()).Length() == 0);
}

TEST_F(RunMonitorTeste, PiesShowBesideTheMessagesOnce) {
  RunMonitor::TProgressStation& e = Estacao();
  S().AdicionarMensagemLog("Avaliando projetos");
  EXPECT_FALSE(e.LogGlobal->CamposGraficosExibidos());
  Pies(S());
  const int janelas = e.LogGlobal->LogGraficos->Janela()->ControlCount();
  Pies(S());
  EXPECT_TRUE(e.LogGlobal->CamposGraficosExibidos());
  EXPECT_TRUE(e.LogGlobal->Mosaico->DllMosaico->ExisteSplit("V1"));
  EXPECT_NEAR(e.LogGlobal->Mosaico->DllMosaico->GetPosicaoSplit("V1"), 0.8, 0.01);
  // Feeding again replaces each pie: no chart window is added.
  EXPECT_EQ(e.LogGlobal->LogGraficos->Janela()->ControlCount(), janelas);
  ASSERT_NE(e.LogGlobal->LogGraficos->grAvaliacoes, nullptr);
  testsupport::SaveScreen(*e.Janela(), "RunMonitor", "global");
  S().RemoverCamposGraficos();
  EXPECT_FALSE(e.LogGlobal->Mosaico->DllMosaico->ExisteSplit("V1"));
  S().AdicionarGraficoAvaliacoes(TVetorStr{"ok"}, TVetorStr{"Sucesso"}, TVetor{1}, TVetorInt{0x00A000});
  EXPECT_NEAR(e.LogGlobal->Mosaico->DllMosaico->GetPosicaoSplit("V1"), 0.8, 0.01);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(RunMonitorTeste, AFreshStationExportsEmptySections) {
  const std::vector<std::string> log = Linhas(S().ExportarTaskJournal());
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.front(), "<LogGlobal> =");
  EXPECT_EQ(log[1], "<Mensagens> =");
  const std::vector<std::string> fim(log.end() - 21, log.end());
  EXPECT_EQ(fim, (std::vector<std::string>{"<Graficos> =", "{", "}", "{", "}", "{", "}", "{", "}", "{", "}", "{", "}", "{",
                                           "}", "{", "}", "</Graficos>", "</LogGlobal>", "<LogIteracao> =",
                                           "</LogIteracao>"}));
}

TEST_F(RunMonitorTeste, TheProcessLogReadsBackIntoAFreshStation) {
  S().AdicionarMensagemLog("Iniciando processo");
  S().AdicionarMensagemLog("}}");
  Pies(S());
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1", "p2"}, {"7", "9"}));
  S().AdicionarIteracao(Iteracao("<Record>", {"}"}, {"11"}));
  const TVetorStr log = S().ExportarTaskJournal();

  auto outra = NovaEstacao();
  TintProgressStation& s2 = *outra->DllProgressStation;
  s2.ImportarTaskJournal(log);
  EXPECT_EQ(Linhas(s2.ExportarTaskJournal()), Linhas(log));
  RunMonitor::TProgressStation& e2 = Estacao(*outra);
  EXPECT_EQ(Linhas(Mensagens(e2).GetItens()), Linhas(Mensagens(Estacao()).GetItens()));
  EXPECT_EQ(Mensagens(e2).GetCell(1, "Mensagem"), "\xE2\x81\xA0}}");
  EXPECT_EQ(e2.LogIteracao->TotalIteracoes(), 2);
  EXPECT_EQ(e2.LogIteracao->Iteracoes()[1].Informacoes[0][0], "<Record>");
  EXPECT_EQ(e2.LogIteracao->Iteracoes()[1].PontosLabel[0], "}");
  EXPECT_EQ(Escala(*outra), "1;1;2;1");
  EXPECT_TRUE(AlgoritmoAtivo(*outra));
  const RunMonitor::TLogGraficos& g = *e2.LogGlobal->LogGraficos;
  EXPECT_EQ(Linhas(g.avIDs), (std::vector<std::string>{"ok", "falha"}));
  EXPECT_EQ(Linhas(g.viDescricao), (std::vector<std::string>{"Viáveis", "Inviáveis"}));
  EXPECT_EQ(g.avValores[0], 8);
  EXPECT_EQ(g.viCores[0], 0xFF8000);
  EXPECT_NE(g.grAvaliacoes, nullptr);
  EXPECT_NE(g.grViabilidade, nullptr);
}

// A process log read back takes each message's text from the log's lines once, into the
// message table, and not once more for each block around it ("LogGlobal", then "Mensagens"): a
// long run logs a line per design, and the project it is saved in opens with the whole log.
// Messages longer than a string's own room, so that each copy is an allocation; 400 more
// messages against 400 leave the rest of the log out of the count.
TEST_F(RunMonitorTeste, AProcessLogsMessagesAreCopiedOnceWhenItIsRead) {
  auto alocacoesAoLer = [&](int pMensagens) {
    auto origem = NovaEstacao();
    for (int i = 0; i < pMensagens; ++i)
      origem->DllProgressStation->AdicionarMensagemLog("the design number " + std::to_string(100000 + i) +
                                                       " was evaluated");
    const TVetorStr log = origem->DllProgressStation->ExportarTaskJournal();
    auto destino = NovaEstacao();
    const long antes = AlocacoesFeitas();
    destino->DllProgressStation->ImportarTaskJournal(log);
    const long alocacoes = AlocacoesFeitas() - antes;
    EXPECT_EQ(Mensagens(Estacao(*destino)).getTotalItens(), pMensagens);
    return alocacoes;
  };
  const int n = 400;
  const long primeira = alocacoesAoLer(n);
  const long segunda = alocacoesAoLer(2 * n);
  EXPECT_LE(segunda - primeira, n * 5 / 2);  // two a message: its cells' list and its text
}

TEST_F(RunMonitorTeste, DamagedLogsReadWhatIsWholeAndNothingThrows) {
  S().AdicionarMensagemLog("m");
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1"}, {"7"}));
  S().AdicionarIteracao(Iteracao("Gen 2", {"p2"}, {"9"}));
  TVetorStr log = S().ExportarTaskJournal();
  TVetorStr cortado;
  for (int i = 0; i < log.Length() - 5; ++i) cortado.Append(log[i]);

  auto outra = NovaEstacao();
  TintProgressStation& s2 = *outra->DllProgressStation;
  EXPECT_NO_THROW(s2.ImportarTaskJournal(cortado));
  EXPECT_EQ(Estacao(*outra).LogIteracao->TotalIteracoes(), 1);
  EXPECT_EQ(Mensagens(Estacao(*outra)).getTotalItens(), 1);

  auto terceira = NovaEstacao();
  TintProgressStation& s3 = *terceira->DllProgressStation;
  EXPECT_NO_THROW(s3.ImportarTaskJournal(TVetorStr{"<LogGlobal> =", "<Graficos> =", "{", "a", "}", "</Graficos>", "lixo"}));
  EXPECT_NO_THROW(s3.ImportarTaskJournal(TVetorStr{"<LogIteracao> =", "<Record>", "{{", "}}}"}));
  EXPECT_FALSE(AlgoritmoAtivo(*terceira));
  EXPECT_EQ(Linhas(Estacao(*terceira).LogGlobal->LogGraficos->avIDs), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Estacao(*terceira).LogGlobal->LogGraficos->viIDs.Length(), 0);
}

// A log whose messages the table refuses (their sort or column block cut short, or a column field
// it cannot read) loses every message at once: the user is told, since saving the project writes
// the log without them. The iterations, whole, are still read.
TEST_F(RunMonitorTeste, MessagesTheTableRefusesAreToldAndShownEmpty) {
  S().AdicionarMensagemLog("m1");
  S().AdicionarMensagemLog("m2");
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1"}, {"7"}));
  const TVetorStr log = S().ExportarTaskJournal();
  int inicio = 0;
  while (inicio < log.Length() && log[inicio] != "<Mensagens> =") ++inicio;
  int fimOrdem = inicio, fimColunas = inicio, precisao = inicio;
  while (fimOrdem < log.Length() && log[fimOrdem] != "</Record>") ++fimOrdem;
  fimColunas = fimOrdem + 1;
  while (fimColunas + 1 < log.Length() && !(log[fimColunas] == "</Record>" && log[fimColunas + 1] == "</Record>")) ++fimColunas;
  ++fimColunas;
  while (precisao < log.Length() && Trim(log[precisao]) != "Precisao") ++precisao;
  ASSERT_LT(fimColunas, log.Length());
  ASSERT_LT(precisao + 1, fimColunas);
  // A column field that cannot be read is told by the same one box: the reader's own English text
  // ("'2.5' is not a valid integer value") was shown first, in a box of its own.
  const struct {
    const char* dano;
  } casos[] = {{"sort block not closed"}, {"column block not closed"}, {"decimals read \"2.5\""}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.dano);
    TVetorStr danificado;
    CopiarVetorStr(danificado, log);
    const std::string dano = caso.dano;
    if (dano == "sort block not closed") danificado.Delete(fimOrdem);
    else if (dano == "column block not closed") danificado.Delete(fimColunas);
    else danificado[precisao + 1] = "2.5";

    auto outra = NovaEstacao();
    outra->DllProgressStation->SetaIdioma(3);
    outra->DllProgressStation->AdicionarMensagemLog("of the log shown before");
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    outra->DllProgressStation->ImportarTaskJournal(danificado);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    const platform::AlertRequest aviso = testsupport::Alerts().Shown()[0];
    EXPECT_EQ(aviso.caption, "Damaged log");
    EXPECT_NE(aviso.text.find("could not be read"), std::string::npos) << aviso.text;
    EXPECT_EQ(Mensagens(Estacao(*outra)).getTotalItens(), 0);
    EXPECT_EQ(Estacao(*outra).LogIteracao->TotalIteracoes(), 1);
  }
  testsupport::Alerts().Clear();
}

// A section that is not closed runs to the end of the log, over the section after it, and a
// section may lie inside the other: each is still read from the whole log, as from a log the
// caller keeps, when the log is handed over and its lines are moved out.
TEST_F(RunMonitorTeste, SectionsThatOverlapAreEachReadWholeFromALogHandedOver) {
  S().AdicionarMensagemLog("m");
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1"}, {"7"}));
  S().AdicionarIteracao(Iteracao("Gen 2", {"p2"}, {"9"}));
  const TVetorStr log = S().ExportarTaskJournal();
  const TVetorStr global = GetConteudoBloco("LogGlobal", log), iteracoes = GetConteudoBloco("LogIteracao", log);
  auto lista = [](std::initializer_list<TVetorStr> partes) {
    TVetorStr l;
    for (const TVetorStr& p : partes) l.AppendAll(p);
    return l;
  };
  const TVetorStr abreGlobal{"<LogGlobal> ="}, fechaGlobal{"</LogGlobal>"};
  const TVetorStr iteracaoInteira = CriarBloco("LogIteracao", iteracoes);
  const struct {
    const char* nome;
    TVetorStr log;
  } casos[] = {
      {"global not closed, iterations after it", lista({abreGlobal, global, iteracaoInteira})},
      {"iterations inside global", lista({abreGlobal, global, iteracaoInteira, fechaGlobal})},
      {"iterations not closed, global after it",
       lista({TVetorStr{"<LogIteracao> ="}, iteracoes, CriarBloco("LogGlobal", global)})},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto guardado = NovaEstacao();
    guardado->DllProgressStation->ImportarTaskJournal(caso.log);
    auto entregue = NovaEstacao();
    entregue->DllProgressStation->ImportarTaskJournal(caso.log.Clone());
    EXPECT_GE(Estacao(*guardado).LogIteracao->TotalIteracoes(), 2);
    EXPECT_EQ(Linhas(entregue->DllProgressStation->ExportarTaskJournal()),
              Linhas(guardado->DllProgressStation->ExportarTaskJournal()));
    EXPECT_EQ(Estacao(*entregue).LogIteracao->TotalIteracoes(), Estacao(*guardado).LogIteracao->TotalIteracoes());
    EXPECT_EQ(Linhas(Mensagens(Estacao(*entregue)).GetItens()), Linhas(Mensagens(Estacao(*guardado)).GetItens()));
  }
}

TEST_F(RunMonitorTeste, AMissingPieLibraryIsReportedOnceAndThePageStaysUsable) {
  testsupport::Alerts().Expect();
  {
    const testsupport::ProgramFolderWithout semPizza({"Objetos/PlotSlices.dll"});
    Pies(S());
    Pies(S());
  }
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("PlotSlices.dll não foi lida corretamente"), std::string::npos);
  testsupport::Alerts().Clear();
  S().AdicionarMensagemLog("ainda funciona");
  EXPECT_EQ(Mensagens(Estacao()).getTotalItens(), 1);
  EXPECT_EQ(Estacao().LogGlobal->LogGraficos->avIDs.Length(), 2);
}

TEST_F(RunMonitorTeste, WorkbookExportWritesThreeSheetsAndReportsTheOutcome) {
  auto fake = std::make_shared<testsupport::RecordingAutomationServer>();
  automation::ScopedAutomationServer usar("Excel.Application", fake);
  fake->Answer("Count", 3);
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1", "p2"}, {"7", "9"}));
  RunMonitor::TProgressStation& e = Estacao();
  const testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Path() + "runmonitor-export.xlsx";
  testsupport::Dialogs().ExpectFile(arquivo);
  e.SetupIteracoes->SelecionarFerramenta("ExportarExcelAtual");
  int sheets = 0, ranges = 0;
  for (const std::string& c : fake->Calls()) {
    if (c.find("Informações") != std::string::npos || c.find("\"Pontos\"") != std::string::npos ||
        c.find("Estatisticas") != std::string::npos)
      ++sheets;
    if (c.find("Cells(1, 1), ") != std::string::npos && c.find(".Put Value := Array") != std::string::npos) ++ranges;
  }
  EXPECT_GE(sheets, 3);
  EXPECT_EQ(ranges, 3);
  EXPECT_EQ(status, (std::vector<std::string>{"Iniciando exportação no arquivo: " + arquivo,
                                              "Dados exportados no arquivo: " + arquivo}));
  status.clear();
  fake->FailOn("SaveAs");
  testsupport::Dialogs().ExpectFile(arquivo);
  e.SetupIteracoes->SelecionarFerramenta("ExportarExcelAll");
  ASSERT_EQ(status.size(), 2u);
  EXPECT_EQ(status[1], "Falha na exportação do arquivo: " + arquivo);
  if (::testing::Test::HasFailure())
    for (const std::string& c : fake->Calls()) std::printf("%s\n", c.c_str());
  testsupport::Alerts().Clear();
}

TEST_F(RunMonitorTeste, TheMessageTextFileIsWrittenWhole) {
  S().AdicionarMensagemLog("Ação concluída");
  S().AdicionarMensagemLog("}}");
  S().AdicionarMensagemLog("<Record>");
  const testsupport::ScratchFolder pasta;  // this process's own: another run may write beside it
  const std::string arquivo = pasta.Path() + "runmonitor-log.txt";
  testsupport::Dialogs().ExpectFile(arquivo);
  Estacao().SetupGlobal->SelecionarFerramenta("ExportarNotepad");
  const TVetorStr linhas = CarregarVetorStr(arquivo, true);
  ASSERT_GE(linhas.Length(), 3);
  const int n = linhas.Length();
  EXPECT_NE(linhas[n - 3].find("\tAção concluída"), std::string::npos);
  // Messages the saved log marks as not structure read as the user wrote them.
  EXPECT_EQ(linhas[n - 2].substr(linhas[n - 2].rfind('\t')), "\t}}");
  EXPECT_EQ(linhas[n - 1].substr(linhas[n - 1].rfind('\t')), "\t<Record>");
}

}  // namespace

namespace {

// Dark pixels (text) of row n of the message table, as the table shows now.
int TintaNaLinha(RunMonitor::TProgressStation& e, int n) {
  TintGridSheet& t = Mensagens(e);
  const platform::TBitmap imagem = testsupport::Snapshot(*t.getJanela());
  const platform::TRect r = t.GetItemScreenRect(n);
  int tinta = 0;
  for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
    for (int x = r.Left + 2; x < std::min(r.Right, imagem.Width()) - 2; ++x)
      if (const platform::TColor c = testsupport::PixelAt(imagem, x, y);
          (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 300)
        ++tinta;
  return tinta;
}

// A message that arrives while the throttle holds the repaint back shows when the delay ends, and
// not before. The delay runs from the first message's paint; whether the second message and the
// picture taken at once fell inside it is read on the clock, and a try that a loaded machine
// stretched past it is made again, since what it saw proves nothing.
TEST_F(RunMonitorTeste, AThrottledMessageShowsWhenTheDelayEnds) {
  RunMonitor::TProgressStation& e = Estacao();
  constexpr int kAtraso = 400;
  // A timer may fire up to 5% early; what runs in less than this is inside the delay.
  constexpr std::uint64_t kDentro = kAtraso * 9 / 10;
  S().setDelayUpdateTela(kAtraso);
  bool provado = false;
  for (int tentativa = 0; tentativa < 5 && !provado; ++tentativa) {
    // A paint now, then a wait past the delay: the first message may paint at once.
    Mensagens(e).Refresh();
    const std::uint64_t pintado = platform::GetTickCount64();
    testsupport::ProcessEventsUntil([&] { return platform::GetTickCount64() - pintado > kAtraso; });
    const int n = Mensagens(e).getTotalItens();
    const std::uint64_t inicio = platform::GetTickCount64();
    S().AdicionarMensagemLog("primeira");
    S().AdicionarMensagemLog("segunda, dentro do intervalo");
    ASSERT_EQ(Mensagens(e).getTotalItens(), n + 2);
    const int primeira = TintaNaLinha(e, n), segunda = TintaNaLinha(e, n + 1);
    if (platform::GetTickCount64() - inicio < kDentro) {
      provado = true;
      EXPECT_GT(primeira, 20) << "the first message was held: the delay had ended before it";
      EXPECT_EQ(segunda, 0) << "the second line was painted at once: the throttle did not hold it";
    }
    ASSERT_TRUE(testsupport::ProcessEventsUntil([&] { return TintaNaLinha(e, n + 1) > 20; }))
        << "the held line never showed";
    EXPECT_GE(platform::GetTickCount64() - inicio, kDentro) << "the held line showed before the delay ended";
  }
  EXPECT_TRUE(provado) << "no try ran two messages inside the delay";
}

}  // namespace
