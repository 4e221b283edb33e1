/*
 * Checks the conversion of iteration records to lines of text and back. A record becomes three
 * matrices between <Record> and </Record>: Informacoes, then PontosLabel and PontosID as one row
 * each. Double braces enclose a matrix, single braces a row, and a cell takes one line. The tests
 * pin this layout, then the round trip, cells that look like markers, independence of copies, and
 * reading of incomplete text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitors/core/tpTaskJournal.h"

namespace {

std::vector<std::string> Linhas(const TVetorStr& v) { return {v.begin(), v.end()}; }

TVetorStr Vetor(std::vector<std::string> linhas) {
  TVetorStr v;
  for (auto& t : linhas) v.Append(t);
  return v;
}

TDadosIteracao Registro(TMatrizStr pInformacoes, TVetorStr pLabels, TVetorStr pIDs) {
  return TDadosIteracao{pInformacoes, pLabels, pIDs};
}

// The ASSERT keeps the loop from indexing b past its end. It leaves only this helper, so the
// calling test carries on after such a failure.
void EsperarIgual(const TDadosIteracao& a, const TDadosIteracao& b) {
  ASSERT_EQ(a.Informacoes.Length(), b.Informacoes.Length());
  for (int i = 0; i < a.Informacoes.Length(); ++i) EXPECT_EQ(Linhas(a.Informacoes[i]), Linhas(b.Informacoes[i]));
  EXPECT_EQ(Linhas(a.PontosLabel), Linhas(b.PontosLabel));
  EXPECT_EQ(Linhas(a.PontosID), Linhas(b.PontosID));
}

TVetorDadosIteracao IdaEVolta(const TVetorDadosIteracao& v) {
  TVetorStr texto;
  VetorDadosIteracaoToVetorStr(texto, v);
  TVetorDadosIteracao lidos;
  VetorStrToVetorDadosIteracao(lidos, texto);
  return lidos;
}

TEST(TaskJournal, RecordTextLineByLine) {
  TVetorDadosIteracao run;
  AdicionarDadosIteracao(run, Registro({{"Gen 1"}}, {"p1", "p2"}, {"7", "9"}));
  TVetorStr texto;
  VetorDadosIteracaoToVetorStr(texto, run);
  EXPECT_EQ(Linhas(texto), (std::vector<std::string>{"<Record>", "{{", "{", "Gen 1", "}", "}}", "{{", "{", "p1", "p2",
                                                      "}", "}}", "{{", "{", "7", "9", "}", "}}", "</Record>"}));

  // Converting a single record writes no <Record> tags. An empty vector still yields a matrix with
  // one empty row, which keeps the three matrices in their positions.
  TVetorStr vazio;
  DadosIteracaoToVetorStr(vazio, Registro({{"x"}}, {}, {}));
  EXPECT_EQ(Linhas(vazio), (std::vector<std::string>{"{{", "{", "x", "}", "}}", "{{", "{", "}", "}}", "{{", "{", "}", "}}"}));
}

TEST(TaskJournal, RunReadsBackEqualInOrder) {
  TVetorDadosIteracao run;
  AdicionarDadosIteracao(run, Registro({{"Gen 1"}, {"Porcentagem do processo: 10"}}, {"p1", "p2"}, {"7", "9"}));
  AdicionarDadosIteracao(run, Registro({{"d", "h", "Gen 2"}}, {}, {}));
  // An empty cell must stay distinct from a missing one: {""} has to come back as a row of length
  // 1, not 0.
  AdicionarDadosIteracao(run, Registro({{""}}, {"", "b"}, {"1", ""}));
  const TVetorDadosIteracao lidos = IdaEVolta(run);
  ASSERT_EQ(lidos.Length(), 3);
  for (int i = 0; i < 3; ++i) EsperarIgual(lidos[i], run[i]);

  EXPECT_EQ(IdaEVolta(TVetorDadosIteracao()).Length(), 0);
  TVetorStr nada;
  VetorDadosIteracaoToVetorStr(nada, TVetorDadosIteracao());
  EXPECT_EQ(nada.Length(), 0);
}

// Texts that the log's structure would otherwise swallow come back whole; other texts are
// written byte for byte.
TEST(TaskJournal, StructureLikeCellsSurvive) {
  const std::string wj = "\xE2\x81\xA0";
  const TVetorStr estranhos = Vetor({"{", "}", "{{", "}}", "}}}", "<Record>", "</Record>", "</LogIteracao>", "<x>",
                                     wj + "}", "<", "a}", " {"});
  TVetorDadosIteracao run;
  // A cell that could be taken for structure is written with the wj character in front. A cell
  // already starting with wj before a brace gets a second one, so removing one on reading restores
  // the original. The first cell is at texto[3], after <Record>, {{ and {; hence texto[12] is the
  // tenth cell.
  AdicionarDadosIteracao(run, Registro({estranhos}, estranhos, estranhos));
  TVetorStr texto;
  VetorDadosIteracaoToVetorStr(texto, run);
  EXPECT_EQ(texto[3], wj + "{");
  EXPECT_EQ(texto[4], wj + "}");
  EXPECT_EQ(texto[12], wj + wj + "}");
  EXPECT_EQ(texto[13], "<");
  EXPECT_EQ(texto[15], " {");
  const TVetorDadosIteracao lidos = IdaEVolta(run);
  ASSERT_EQ(lidos.Length(), 1);
  EsperarIgual(lidos[0], run[0]);
}

TEST(TaskJournal, DeepCopiesShareNothing) {
  TDadosIteracao origem = Registro({{"a"}}, {"p"}, {"1"});
  TVetorDadosIteracao v;
  AdicionarDadosIteracao(v, origem);
  // Changing the source after it was added would show up in v if the two shared storage.
  origem.Informacoes[0][0] = "mudou";
  origem.PontosLabel[0] = "mudou";
  EXPECT_EQ(v[0].Informacoes[0][0], "a");
  EXPECT_EQ(v[0].PontosLabel[0], "p");

  TCuboStr c;
  DadosIteracaoToCuboStr(c, v[0]);
  ASSERT_EQ(c.Length(), 3);
  TDadosIteracao volta;
  CuboStrToDadosIteracao(volta, c);
  EsperarIgual(volta, v[0]);
  LimparDadosIteracao(volta);
  EXPECT_EQ(volta.Informacoes.Length() + volta.PontosLabel.Length() + volta.PontosID.Length(), 0);
  LimparVetorDadosIteracao(v);
  EXPECT_EQ(v.Length(), 0);
}

// A truncated log reads the whole records, skips stray lines and drops the cut one; a record
// without rows or with fewer than three matrices reads what it has.
TEST(TaskJournal, DamagedTextReadsWhatIsWhole) {
  TVetorDadosIteracao run;
  AdicionarDadosIteracao(run, Registro({{"Gen 1"}}, {"p1"}, {"7"}));
  AdicionarDadosIteracao(run, Registro({{"Gen 2"}}, {"p2"}, {"8"}));
  TVetorStr texto;
  VetorDadosIteracaoToVetorStr(texto, run);
  TVetorStr cortado = Vetor({"lixo"});
  // Leaving out the last three lines removes }, }} and </Record>, so the second record breaks off
  // right after its ID cell "8" and must not be returned.
  for (int i = 0; i < texto.Length() - 3; ++i) cortado.Append(texto[i]);
  TVetorDadosIteracao lidos;
  VetorStrToVetorDadosIteracao(lidos, cortado);
  ASSERT_EQ(lidos.Length(), 1);
  EsperarIgual(lidos[0], run[0]);

  // lidos still holds the record from the previous read, so a length of 1 also shows that reading
  // replaces the contents. The matrices are assigned by position: the one without rows is
  // Informacoes, the next is PontosLabel, and PontosID stays empty.
  VetorStrToVetorDadosIteracao(lidos, Vetor({"<Record>", "{{", "}}", "{{", "{", "a", "}", "}}", "</Record>"}));
  ASSERT_EQ(lidos.Length(), 1);
  EXPECT_EQ(lidos[0].Informacoes.Length(), 0);
  EXPECT_EQ(Linhas(lidos[0].PontosLabel), (std::vector<std::string>{"a"}));
  EXPECT_EQ(lidos[0].PontosID.Length(), 0);
}

}  // namespace
