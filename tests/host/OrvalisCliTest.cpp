// The orvalis program's command line: usage mistakes and studies that cannot run end with a
// clear message and a non-zero status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "framework/RttiRegistro.h"
#include "framework/clFileVetorStr.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"
#include "framework/unitStrings.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/PluginHost.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/TestEnvironment.h"

namespace {

struct Resultado {
  int status;
  std::string saida, erro;
};

Resultado Orvalis(std::vector<std::string> argumentos) {
  platform::Pipe saida, erro;
  platform::ProcessOptions opcoes;
  opcoes.argv = {testsupport::DistFolder() + "orvalis"};
  opcoes.argv.insert(opcoes.argv.end(), argumentos.begin(), argumentos.end());
  opcoes.stdoutFd = saida.WriteFd();
  opcoes.stderrFd = erro.WriteFd();
  auto processo = platform::Process::Start(opcoes);
  EXPECT_TRUE(processo);
  if (!processo) return {-1, "", ""};
  // The largest run here ends in about 20 s alone on a busy machine and took over 60 s inside a
  // full parallel test run; the limit only catches a run that never ends, which is then ended so
  // that it does not go on loading the machine.
  if (!processo->Wait(600000)) processo->Terminate();
  return {processo->ExitCode(), saida.ReadAvailable(), erro.ReadAvailable()};
}

// Takes the display away for the life of the object, so that orvalis runs as on a machine
// without one.
class SemTela {
 public:
  SemTela() {
    for (const char* nome : kNomes)
      if (const char* valor = std::getenv(nome)) guardados_.emplace_back(nome, valor);
    for (const char* nome : kNomes) ::unsetenv(nome);
  }
  ~SemTela() {
    for (const auto& [nome, valor] : guardados_) ::setenv(nome.c_str(), valor.c_str(), 1);
  }

 private:
  static constexpr const char* kNomes[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  std::vector<std::pair<std::string, std::string>> guardados_;
};

}  // namespace

TEST(OrvalisCli, UsageMistakesAreExplained) {
  SemTela semTela;
  struct Caso { std::vector<std::string> argumentos; int status; const char* mensagem; };
  const Caso casos[] = {
      // The workbench needs a display; without one orvalis says how to run a study instead.
      {{}, 2, "usage: orvalis run STUDY"},
      {{}, 2, "no display to open the workbench on"},
      {{"box.orv"}, 2, "to run a study without one: orvalis run STUDY"},
      {{"fly"}, 2, "unknown command"},
      {{"--fly"}, 2, "unknown option --fly"},
      {{"a.orv", "b.orv"}, 2, "only one project"},
      {{"run"}, 2, "no study given"},
      {{"run", "a.study", "--seed", "x"}, 2, "--seed takes a whole number"},
      {{"run", "a.study", "--out"}, 2, "--out needs a value"},
      {{"run", "a.study", "--out", ""}, 2, "--out needs a folder"},
      {{"run", "a.study", "--out", "a", "--out", "b"}, 2, "--out is given twice"},
      {{"run", "a.study", "--seed", "1", "--seed", "2"}, 2, "--seed is given twice"},
      {{"run", "/no/such.study"}, 1, "cannot read the study file /no/such.study"},
      // The update switch is let through wherever it stands, and changes nothing else.
      {{"-NoUpdate"}, 2, "no display to open the workbench on"},
      {{"run", "/no/such.study", "-NoUpdate"}, 1, "cannot read the study file /no/such.study"},
      {{"-NoUpdate", "run", "a.study", "--seed", "x"}, 2, "--seed takes a whole number"},
  };
  for (const Caso& c : casos) {
    Resultado r = Orvalis(c.argumentos);
    EXPECT_EQ(r.status, c.status) << r.erro;
    EXPECT_NE(r.erro.find(c.mensagem), std::string::npos) << r.erro;
  }
  for (std::vector<std::string> pedido : {std::vector<std::string>{"--help"}, {"run", "--help"}}) {
    Resultado ajuda = Orvalis(pedido);
    EXPECT_EQ(ajuda.status, 0);
    EXPECT_NE(ajuda.saida.find("--resume"), std::string::npos);
    EXPECT_NE(ajuda.saida.find("docs/studies.md"), std::string::npos);
  }
  for (std::vector<std::string> pedido : {std::vector<std::string>{"--version"}, {"-NoUpdate", "--version"}}) {
    Resultado versao = Orvalis(pedido);
    EXPECT_EQ(versao.status, 0);
    EXPECT_EQ(versao.saida.rfind("orvalis 0.", 0), 0u) << versao.saida;
  }
}

TEST(OrvalisCli, AStudyWithoutAProcedureIsRefused) {
  testsupport::ScratchFolder dir;
  std::string estudo = dir.Write("vazio.study", "1\nVariavelComum\n0\n");
  Resultado r = Orvalis({"run", estudo});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.erro.find("no procedure"), std::string::npos) << r.erro;
}

namespace {

// Box's study as the example generator writes it: 1 Otimizacao, 2 and 3 the variables x1 and
// x2, 4 to 6 the formulas of f, g1 and g2, 7 to 9 their attributes, 10 the objective, 11 and 12
// the constraints, 13 the optimiser.
TSetupGlobal EstudoBox() { return hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/box.study"); }

TSetupItem ItemDe(const char* biblioteca, const char* id) {
  return hostcore::CriarPlugin(std::string(biblioteca), hostcore::TRespostasHost())->Setup().GetItemTipo(id, 1);
}

void Ajustar(TSetupGlobal& s, int elemento, const char* ajuste, const std::string& valor) {
  s.Item[elemento - 1].SetPropriedadeValor(ajuste, TVetorStr{valor});
}

// A 2D chart whose first axis shows pParametro and whose second shows x2.
TSetupItem Grafico(const char* pParametro) {
  TSetupItem g = ItemDe("Grafico\\PlotPlane.dll", "PlotPlane");
  const TVetorEixo eixos{GerarEixo("Eixo1", "", pParametro, 0, 1, false, true, true),
                         GerarEixo("Eixo2", "", "VariavelComum 2", 0, 1, false, true, true)};
  g.SetPropriedadeValor("Eixos", TMegaValue(rtti::TypeInfo<TEixo>()->NomeQualificado).ExportarArray(eixos));
  return g;
}

std::string Aninhada(int niveis) { return std::string(niveis, '(') + "x2 - x1" + std::string(niveis, ')'); }

}  // namespace

// Each mistake a hand-written study can hold is refused before the run: exit status 1, one
// line naming the element and the setting, no design evaluated, and the results folder of an
// earlier run left as it was.
TEST(OrvalisCli, AFaultyStudyIsRefusedBeforeItRuns) {
  using TMudanca = std::function<void(TSetupGlobal&)>;
  auto formula = [](std::string texto) -> TMudanca { return [texto](TSetupGlobal& s) { Ajustar(s, 5, "Input", texto); }; };
  auto ajuste = [](int elemento, const char* nome, std::string valor) -> TMudanca {
    return [=](TSetupGlobal& s) { Ajustar(s, elemento, nome, valor); };
  };
  // The optimiser replaced by the non-dominated sorting one with one setting changed.
  auto genetico = [](const char* nome, std::string valor) -> TMudanca {
    return [=](TSetupGlobal& s) {
      TSetupItem otimizador = ItemDe("Otimizador\\SeekRankGen.dll", "SeekRankGen");
      otimizador.SetPropriedadeValor(nome, TVetorStr{valor});
      s.SubstituirItem(12, otimizador);
    };
  };
  const std::string g1 = "element 5 (EvalAlgebra 'Calculadora'), setting Input: ";
  const std::string x1 = "element 2 (VariavelComum 'x1'), setting ";
  struct Caso { const char* oque; TMudanca mudanca; std::string linha; };
  const Caso casos[] = {
      {"unknown name", formula("x2 - x1 / 3^0.5 + x3"), "box.study: " + g1 + "unknown name 'x3'"},
      {"pi", formula("x2 - x1 / pi"), g1 + "unknown name 'pi'"},
      {"a name of no input", formula("z + x2 - x1"), g1 + "unknown name 'z'"},
      {"nan", formula("x2 - x1 * nan"), g1 + "unknown name 'nan'"},
      {"decimal comma", formula("x2 - x1 * 0,5"), g1 + "a comma is not allowed"},
      {"two points", formula("x2 - x1 * 1..2"), g1 + "'1..2' is not a number"},
      {"overflowing number", formula("x2 - x1 * 1e309"), g1 + "the number '1e309' is out of range"},
      // The solver's own check would take the "e" for a name no input gives.
      {"a number with an exponent", formula("x2 - x1 * 1e5"),
       g1 + "the number '1e5' has an exponent, which a formula does not take: write 100000"},
      {"empty formula", formula(""), g1 + "the formula is empty"},
      {"missing operand", formula("x2 - x1 +"), g1 + "an operand is missing after '+'"},
      {"open bracket", formula("((x2 - x1)"), g1 + "'(' has no matching ')'"},
      {"1 MB formula", formula(std::string(1 << 20, 'x')), g1 + "the formula is 1048576 characters long"},
      {"deeply nested brackets", formula(Aninhada(1000)), g1 + "brackets are nested deeper than 100 levels"},
      {"10,000 nested brackets", formula(Aninhada(10000)), g1 + "the formula is 20007 characters long"},
      {"negated names", formula("-x2 + -x1"), g1 + "a minus sign before 'x2' cannot be evaluated"},
      {"misspelt element", [](TSetupGlobal& s) { s.Item[1].ID = "VariavelComun"; },
       "element 2 (VariavelComun 'x1'): unknown element 'VariavelComun' in Basico\\Variaveis.dll"},
      {"no objective", [](TSetupGlobal& s) { s.RemoverItem(9); }, "box.study: no objective"},
      {"setting given twice", [](TSetupGlobal& s) { s.Item[1].Propriedade.Append(*s.Item[1].Procurar("Minimo")); },
       x1 + "Minimo: given twice"},
      {"a group not the tool's", ajuste(2, "Grupo", "Solver"), x1 + "Grupo: 'Solver' where the tool has 'Variavel'"},
      {"a group not the tool's, the settings in another order", [](TSetupGlobal& s) {
         Ajustar(s, 2, "Grupo", "Solver");
         std::reverse(s.Item[1].Propriedade.begin(), s.Item[1].Propriedade.end());
       }, x1 + "Grupo: 'Solver' where the tool has 'Variavel'"},
      {"two variables named alike", ajuste(3, "Descricao", "x1"), "element 3 (VariavelComum 'x1'), setting Descricao: the name 'x1' is taken by element 2"},
      {"two plans", [](TSetupGlobal& s) { for (int i = 0; i < 2; ++i) s.AdicionarItem(ItemDe("DOE\\PlanLowDisc.dll", "PlanLowDisc")); },
       "element 15 (PlanLowDisc"},
      {"two optimisers", [](TSetupGlobal& s) { s.AdicionarItem(s.GetItem(12)); }, "element 14 (SeekTheta"},
      {"two procedures", [](TSetupGlobal& s) { s.AdicionarItem(s.GetItem(0)); }, "element 14 (Otimizacao"},
      {"input of no variable", ajuste(5, "Entrada", "X9>x9"), "element 5 (EvalAlgebra 'Calculadora'), setting Entrada: 'X9>x9': the study has no X9"},
      {"input renamed", [](TSetupGlobal& s) { s.Item[4].SetPropriedadeValor("Entrada", TVetorStr{"X1>nope", "X2>x2"}); },
       g1 + "unknown name 'x1'"},
      // The solver would read both names as the first input's: the formula would take x1 for x2.
      {"two inputs named alike but for letter case", [](TSetupGlobal& s) {
         s.Item[4].SetPropriedadeValor("Entrada", TVetorStr{"X1>x", "X2>X"});
         s.Item[4].SetPropriedadeValor("Input", TVetorStr{"x - X / 3^0.5"});
       }, "element 5 (EvalAlgebra 'Calculadora'), setting Entrada: the input 'X' has the name of the input 'x'"},
      {"two inputs of one name", [](TSetupGlobal& s) {
         s.Item[4].SetPropriedadeValor("Entrada", TVetorStr{"X1>x", "X2>x"});
         s.Item[4].SetPropriedadeValor("Input", TVetorStr{"x - x / 3^0.5"});
       }, "element 5 (EvalAlgebra 'Calculadora'), setting Entrada: the input 'x' has the name of the input 'x'"},
      // The whole text after the first '>' is the model name, as the solver reads it.
      {"a model name with a second '>'", [](TSetupGlobal& s) { s.Item[4].SetPropriedadeValor("Entrada", TVetorStr{"X1>x1>y", "X2>x2"}); },
       "element 5 (EvalAlgebra 'Calculadora'), setting Entrada: the input 'x1>y' is not used in the formula"},
      {"objective of no attribute", ajuste(10, "NumeroAtributo", "7"), "element 10 (Objetivo 'f'), setting NumeroAtributo: '7' names no attribute"},
      {"missing setting", [](TSetupGlobal& s) { s.Item[10].RemoverPropriedade("Limite"); },
       "element 11 (Restricao 'x2 - x1/sqrt(3)'), setting Limite: missing"},
      {"choice outside its list", ajuste(10, "Sinal", "Maximise"), "element 10 (Objetivo 'f'), setting Sinal: 'Maximise' is not one of: Minimizar, Maximizar"},
      {"bound as text", ajuste(2, "Minimo", "zero"), x1 + "Minimo: 'zero' is not a finite number"},
      {"empty bound", ajuste(2, "Maximo", ""), x1 + "Maximo: '' is not a finite number"},
      {"NaN bound", ajuste(2, "Maximo", "nan"), x1 + "Maximo: 'nan' is not a finite number"},
      {"infinite bound", ajuste(2, "Maximo", "inf"), x1 + "Maximo: 'inf' is not a finite number"},
      {"huge bound", ajuste(2, "Minimo", "-1e308"), x1 + "Minimo: -1E308 is beyond the bounds"},
      {"minimum above maximum", ajuste(2, "Minimo", "7"), x1 + "Minimo: the minimum 7 is above the maximum 6"},
      {"zero resolution", ajuste(2, "Resolucao", "0"), x1 + "Resolucao: the resolution must be above 0"},
      {"negative resolution", ajuste(2, "Resolucao", "-0.1"), x1 + "Resolucao: the resolution must be above 0"},
      // Steps finer than the numbers of [0, 6] can hold: the plans would crowd their designs at
      // the minimum, and the corners method would never stop.
      {"a resolution finer than the range's numbers", ajuste(2, "Resolucao", "1e-20"),
       x1 + "Resolucao: the resolution 1E-20 is finer than the numbers of the range can tell apart"},
      {"the smallest positive resolution", ajuste(2, "Resolucao", "4.9e-324"),
       x1 + "Resolucao: the resolution 4.94065645841247E-324 is finer than the numbers of the range can tell apart"},
      {"no optimiser", [](TSetupGlobal& s) { s.RemoverItem(12); }, "box.study: no optimiser"},
      {"a plan in the optimiser's place", [](TSetupGlobal& s) { s.SubstituirItem(12, ItemDe("DOE\\PlanLowDisc.dll", "PlanLowDisc")); },
       "box.study: no optimiser"},
      {"chart axis of no quantity", [](TSetupGlobal& s) { s.AdicionarItem(Grafico("VariavelComum 9")); },
       "element 14 (PlotPlane 'Gráfico 2D'), setting Eixos: Parâmetro do eixo 1 é inexistente no modelo"},
      {"missing library", ajuste(13, "NomeDLL", "SeekTeta.dll"), "setting NomeDLL: the library Otimizador\\SeekTeta.dll cannot be used: no such file"},
      {"library outside the program folder", ajuste(13, "FolderDLL", "../.."), "library path leaves the program folder"},
      // Settings with a range: probabilities, counts, sizes.
      {"crossover probability 1e5", genetico("ProbCruzamento", "1e5"),
       "element 13 (SeekRankGen 'NSGA2'), setting ProbCruzamento: a probability must be in [0, 1], not 100000"},
      {"negative mutation probability", genetico("ProbMutacao", "-0.5"), "setting ProbMutacao: a probability must be in [0, 1], not -0.5"},
      {"population of 3 for the tournaments", genetico("TamanhoPopulacao", "3"),
       "setting TamanhoPopulacao: the population of its tournaments must be at least 4, not 3"},
      {"no generations", genetico("Geracoes", "0"), "setting Geracoes: a count must be at least 1, not 0"},
      {"no contractions", ajuste(13, "MaxContracoes", "0"), "element 13 (SeekTheta 'MBA'), setting MaxContracoes: a count must be at least 1, not 0"},
      {"a count beyond the whole numbers", ajuste(13, "MaxCiclos", "1e12"), "setting MaxCiclos: a count must be at most 2147483647"},
      {"a complex of one point", [](TSetupGlobal& s) {
         Ajustar(s, 13, "NPontosComplexoPadrao", "Não");
         Ajustar(s, 13, "NPontosComplexo", "1");
       }, "setting NPontosComplexo: the points of a complex must be at least 2, not 1"},
      {"a box that never shrinks", [](TSetupGlobal& s) {
         TSetupItem cantos = ItemDe("Otimizador\\SeekCorners.dll", "SeekCorners");
         cantos.SetPropriedadeValor("CoefReducaoBox", TVetorStr{"1"});
         s.SubstituirItem(12, cantos);
       }, "setting CoefReducaoBox: the factor that shrinks the box must be in (0, 1), not 1"},
      {"a negative evaluation limit", ajuste(13, "MaxNAvaliacoesTotais", "-4"), "setting MaxNAvaliacoesTotais: a count must be at least 1, not -4"},
      // Every slot is a process started before the first design.
      {"ten million simultaneous processes", ajuste(1, "Paralelismo", "10000000"),
       "element 1 (Otimizacao 'Otimização'), setting Paralelismo: the number of simultaneous processes must be at most 256, not 10000000"},
      {"the most simultaneous processes a whole number holds", ajuste(1, "Paralelismo", "2147483647"),
       "setting Paralelismo: the number of simultaneous processes must be at most 256, not 2147483647"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    testsupport::ScratchFolder dir;
    TSetupGlobal estudo = EstudoBox();
    c.mudanca(estudo);
    const std::string arquivo = dir.Path() + "box.study";
    SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
    const std::string anterior = dir.Write("box.results/history.csv", "id,x1\n1,3\n");
    Resultado r = Orvalis({"run", arquivo});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erro.find(c.linha), std::string::npos) << r.erro.substr(0, 2000);
    EXPECT_EQ(r.saida.find("evaluations"), std::string::npos) << r.saida.substr(0, 2000);
    std::string conteudo;
    EXPECT_TRUE(platform::ReadFile(anterior, conteudo));
    EXPECT_EQ(conteudo, "id,x1\n1,3\n");
    EXPECT_FALSE(platform::FileExists(dir.Path() + "box.results/evaluations.txt"));
  }
}

// The workbench shows the range check in its interface language; the setting is named as it is.
TEST(OrvalisCli, ARangeProblemIsWordedInTheLanguageAsked) {
  TSetupGlobal complexo = EstudoBox();
  Ajustar(complexo, 13, "MaxContracoes", "0");
  TSetupGlobal genetico = EstudoBox();
  TSetupItem seek = ItemDe("Otimizador\\SeekRankGen.dll", "SeekRankGen");
  seek.SetPropriedadeValor("ProbMutacao", TVetorStr{"2"});
  genetico.SubstituirItem(12, seek);
  const struct {
    const TSetupGlobal& estudo;
    const char* ajuste;
    int idioma;
    const char* mensagem;
  } casos[] = {
      {complexo, "MaxContracoes", 1, "uma contagem deve ser pelo menos 1, não 0"},
      {complexo, "MaxContracoes", 2, "un nombre doit être au moins 1, et non 0"},
      {complexo, "MaxContracoes", 3, "a count must be at least 1, not 0"},
      {genetico, "ProbMutacao", 1, "uma probabilidade deve estar no intervalo [0, 1], não 2"},
      {genetico, "ProbMutacao", 2, "une probabilité doit être dans l'intervalle [0, 1], et non 2"},
      {genetico, "ProbMutacao", 3, "a probability must be in [0, 1], not 2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ajuste) + " in language " + std::to_string(c.idioma));
    std::map<std::string, std::string> porAjuste;
    for (const hostcore::TProblemaEstudo& p : hostcore::VerificarEstudo(c.estudo, c.idioma).problemas) porAjuste[p.ajuste] = p.mensagem;
    EXPECT_EQ(porAjuste[c.ajuste], c.mensagem);
  }
}

// A number setting whose text is a number a double cannot hold (below its smallest, above its
// largest) is refused as out of range, not as "not a finite number", which it is; NaN and an
// infinity are not finite; a plain number passes.
TEST(OrvalisCli, ANumberSettingBeyondWhatADoubleHoldsIsRefusedAsOutOfRange) {
  const struct {
    const char* valor;
    int idioma;
    const char* mensagem;  // empty: no problem with the setting
  } casos[] = {
      {"1e-400", 3, "the number '1e-400' is out of range"},
      {"-1e-400", 3, "the number '-1e-400' is out of range"},
      {"1e400", 3, "the number '1e400' is out of range"},
      {"1e-400", 1, "o número '1e-400' está fora do intervalo"},
      {"nan", 3, "'nan' is not a finite number"},
      {"-inf", 3, "'-inf' is not a finite number"},
      {"0.5", 3, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.valor) + " in language " + std::to_string(c.idioma));
    TSetupGlobal estudo = EstudoBox();
    Ajustar(estudo, 2, "Minimo", c.valor);
    std::map<std::string, std::string> porAjuste;
    for (const hostcore::TProblemaEstudo& p : hostcore::VerificarEstudo(estudo, c.idioma).problemas)
      if (p.elemento == 2) porAjuste[p.ajuste] = p.mensagem;
    EXPECT_EQ(porAjuste["Minimo"], c.mensagem);
  }
}

// The lines of a study file are read by their text: blanks around any line (the count line
// too) are ignored, and a line holding a NUL, a control character or bytes that are not UTF-8, or a
// count that is no whole number, is refused with its number before anything runs or is written.
TEST(OrvalisCli, StudyLinesAreTakenWithoutTheirBlanksAndRefusedWhenNoTextCanHoldThem) {
  std::string box;
  ASSERT_TRUE(platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/box.study", box));
  // The line of the count and the line of the objective's tool, by their number in the file.
  const std::size_t contagem = box.find("\n13\r\n") + 1, objetivo = box.find("\nObjetivo\r\n") + 1;
  ASSERT_NE(contagem, 0u);
  ASSERT_NE(objetivo, 0u);
  const int linhaObjetivo = std::count(box.begin(), box.begin() + static_cast<long>(objetivo), '\n') + 1;
  const int linhaContagem = std::count(box.begin(), box.begin() + static_cast<long>(contagem), '\n') + 1;
  auto trocar = [&](std::size_t onde, std::size_t quanto, const std::string& por) {
    std::string texto = box;
    return texto.replace(onde, quanto, por);
  };
  // The same study after 30,000 more comment lines (about 100 KB), so that its lines are read
  // from a later block of the file than the first.
  const int comentarios = 30000;
  // The comments' lines end as quebra says (CR LF, LF or a lone CR), so that their breaks fall at
  // every place of the runs of bytes the check takes at once.
  auto depoisDeComentarios = [&](std::string texto, const char* quebra = "\r\n") {
    std::string mais;
    for (int i = 0; i < comentarios; ++i) mais += std::string("// c") + quebra;
    return texto.insert(3, mais);  // after the byte-order mark
  };
  struct Caso { const char* nome; std::string texto; int status; std::string mensagem; };
  const std::string naoUtf8 = "line " + std::to_string(linhaObjetivo) + " holds bytes that are not UTF-8 text";
  const Caso casos[] = {
      {"blanks around the count", trocar(contagem, 2, " \t13  "), 0, ""},
      {"blanks around a tool", trocar(objetivo, 8, "   Objetivo\t"), 0, ""},
      {"a count that is no whole number", trocar(contagem, 2, "1x3"), 1,
       "line " + std::to_string(linhaContagem) + ": '1x3' is not a valid integer value"},
      {"a count that is no whole number after many comments", depoisDeComentarios(trocar(contagem, 2, "1x3")), 1,
       "line " + std::to_string(linhaContagem + comentarios) + ": '1x3' is not a valid integer value"},
      {"a NUL in a tool", trocar(objetivo, 8, std::string("Obje\0tivo", 9)), 1,
       "line " + std::to_string(linhaObjetivo) + " holds a NUL byte"},
      {"a bell in a tool", trocar(objetivo, 8, "Obje\ativo"), 1,
       "line " + std::to_string(linhaObjetivo) + " holds a control character (byte 7)"},
      {"a byte that is not UTF-8", trocar(objetivo, 8, "Obje\xFFtivo"), 1, naoUtf8},
      {"a character cut at the end of its line", trocar(objetivo, 8, "Objetiv\xC3"), 1, naoUtf8},
      // Sequences whose bytes have the shape of UTF-8 but which spell no character of it.
      {"an overlong slash", trocar(objetivo, 8, "Obje\xE0\x80\xAFtivo"), 1, naoUtf8},
      {"an overlong four-byte sequence", trocar(objetivo, 8, "Obje\xF0\x80\x80\xAFtivo"), 1, naoUtf8},
      {"a UTF-16 surrogate", trocar(objetivo, 8, "Obje\xED\xA0\x80tivo"), 1, naoUtf8},
      {"a code point beyond U+10FFFF", trocar(objetivo, 8, "Obje\xF4\x90\x80\x80tivo"), 1, naoUtf8},
      {"the characters at the edges of those ranges, in a comment",
       trocar(3, 0, "// \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\r\n"), 0, ""},
      {"a delete", trocar(objetivo, 8, "Obje\x7Ftivo"), 1,
       "line " + std::to_string(linhaObjetivo) + " holds a control character (byte 127)"},
      {"text after many comments", depoisDeComentarios(box), 0, ""},
      {"a bell after many comments", depoisDeComentarios(trocar(objetivo, 8, "Obje\ativo")), 1,
       "line " + std::to_string(linhaObjetivo + comentarios) + " holds a control character (byte 7)"},
      {"a bell after many comments ended by LF", depoisDeComentarios(trocar(objetivo, 8, "Obje\ativo"), "\n"), 1,
       "line " + std::to_string(linhaObjetivo + comentarios) + " holds a control character (byte 7)"},
      {"a bell after many comments ended by a lone CR", depoisDeComentarios(trocar(objetivo, 8, "Obje\ativo"), "\r"), 1,
       "line " + std::to_string(linhaObjetivo + comentarios) + " holds a control character (byte 7)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    testsupport::ScratchFolder dir;
    const std::string arquivo = dir.Write("box.study", c.texto);
    if (c.status == 0) {
      hostcore::TVerificacaoEstudo v = hostcore::VerificarEstudo(hostcore::LerEstudo(arquivo));
      for (const hostcore::TProblemaEstudo& p : v.problemas) ADD_FAILURE() << hostcore::TextoProblema(arquivo, p);
      continue;
    }
    Resultado r = Orvalis({"run", arquivo, "--quiet"});
    EXPECT_EQ(r.status, c.status) << r.erro;
    EXPECT_NE(r.erro.find("the study file " + arquivo + " is not a study: " + c.mensagem), std::string::npos) << r.erro;
    EXPECT_FALSE(platform::PathExists(dir.Path() + "box.results"));
  }
}

// The count of elements and the elements a study file holds must agree: a file cut at the end of
// an element, or one whose count is short of its elements, ran as a smaller study and reported
// success (an analysis without the objective that the file holds last); so did one that ends
// inside its last element. Blank lines after the last element are no element.
TEST(OrvalisCli, AStudyWhoseCountAndElementsDisagreeIsRefused) {
  std::string estudo;
  ASSERT_TRUE(platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study", estudo));
  // The line of the count and the tool line of the last element, the objective.
  const std::size_t contagem = estudo.find("\n7\r\n") + 1, ultimo = estudo.find("\nObjetivo\r\n") + 1;
  ASSERT_NE(contagem, 0u);
  ASSERT_NE(ultimo, 0u);
  // The number of the line at a place in the text.
  auto linha = [&](std::size_t onde) { return std::to_string(std::count(estudo.begin(), estudo.begin() + static_cast<long>(onde), '\n') + 1); };
  // The last setting of the last element (the objective's sense, "Minimizar") and its ID's line.
  const std::size_t sinal = estudo.rfind("\nSinal\r\nSinal\r\n") + 1, minimizar = estudo.rfind("Minimizar\r\n}");
  ASSERT_NE(sinal, 0u);
  ASSERT_NE(minimizar, std::string::npos);
  const std::string inacabado = "it ends inside element 7, whose text from line " + linha(sinal) +
                                " on is not complete (the file may be cut short, or a brace line is missing or left over)";
  // The fifth element (the formula model), its description ("Calculadora") and their lines. A
  // file cut inside it was refused as one that "ends after 5 of the 7 elements", as though the
  // fifth were whole.
  const std::size_t quinto = estudo.find("\nEvalAlgebra\r\n16\r\n") + 1;
  ASSERT_NE(quinto, 0u);
  const std::size_t descricao = estudo.find("\nDescricao\r\n", quinto) + 1,
                    calculadora = estudo.find("Calculadora\r\n}", descricao);
  ASSERT_NE(descricao, 0u);
  ASSERT_NE(calculadora, std::string::npos);
  auto inacabadoNoQuinto = [&](std::size_t onde) {
    return "it ends inside element 5, whose text from line " + linha(onde) +
           " on is not complete (the file may be cut short, or a brace line is missing or left over)";
  };
  auto trocar = [&](std::size_t onde, std::size_t quanto, const std::string& por) {
    std::string texto = estudo;
    return texto.replace(onde, quanto, por);
  };
  struct Caso { const char* nome; std::string texto; std::string mensagem; };
  const Caso casos[] = {
      {"cut at the end of an element", estudo.substr(0, ultimo),
       "it ends after 6 of the 7 elements its count announces (the file may be cut short)"},
      {"a count one short", trocar(contagem, 1, "6"),
       "line " + linha(ultimo) + " holds text after the last of the 6 elements its count announces"},
      {"a count far beyond the elements", trocar(contagem, 1, "99999999"),
       "it ends after 7 of the 99999999 elements its count announces (the file may be cut short)"},
      // A file cut inside the last value, or a "}" left over before the last setting (read as a
      // setting's ID, whose default then takes every line to the end), ran with what was read.
      {"cut inside the last value", estudo.substr(0, minimizar + 4), inacabado},
      {"a } left over before the last setting", trocar(sinal, 0, "}\r\n"), inacabado},
      {"the last } missing", estudo.substr(0, estudo.rfind('}')), inacabado},
      {"cut inside a value of the fifth element", estudo.substr(0, calculadora + 4), inacabadoNoQuinto(descricao)},
      {"cut between two settings of the fifth element", estudo.substr(0, estudo.find("\nIntercambiavel\r\n", quinto) + 1),
       inacabadoNoQuinto(quinto)},
      {"blank lines after the last element", estudo + "\r\n  \r\n\t\r\n", ""},
  };
  const TSetupGlobal esperado = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    testsupport::ScratchFolder dir;
    const std::string arquivo = dir.Write("lowdisc.study", c.texto);
    if (c.mensagem.empty()) {
      EXPECT_TRUE(CompararSetupGlobal(hostcore::LerEstudo(arquivo), esperado));
      continue;
    }
    Resultado r = Orvalis({"run", arquivo, "--quiet"});
    EXPECT_EQ(r.status, 1) << r.saida;
    EXPECT_NE(r.erro.find("the study file " + arquivo + " is not a study: " + c.mensagem), std::string::npos) << r.erro;
    EXPECT_FALSE(platform::PathExists(dir.Path() + "lowdisc.results"));
  }
}

// A study is walked twice, so only a regular file can be one: a named pipe that nothing writes
// held the run in open() for ever, and a pipe with a writer (a study given as "<(...)") gave its
// lines to the first walk only and was refused as "'' is not a valid integer value".
TEST(OrvalisCli, AStudyThatIsNoRegularFileIsRefusedAtOnce) {
  testsupport::ScratchFolder dir;
  const std::string fila = dir.Path() + "fila.study";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  platform::Pipe saida, erro;
  platform::ProcessOptions opcoes;
  opcoes.argv = {testsupport::DistFolder() + "orvalis", "run", fila, "--quiet"};
  opcoes.stdoutFd = saida.WriteFd();
  opcoes.stderrFd = erro.WriteFd();
  auto processo = platform::Process::Start(opcoes);
  ASSERT_TRUE(processo);
  // A refusal takes well under a second; the limit only ends a run held in open().
  const bool terminou = processo->Wait(30000);
  if (!terminou) processo->Terminate();
  ASSERT_TRUE(terminou) << "the run waited for a writer of the pipe";
  EXPECT_EQ(processo->ExitCode(), 1);
  EXPECT_NE(erro.ReadAvailable().find("the study file " + fila +
                                      " is not a regular file: a pipe or a device cannot be read as a study"),
            std::string::npos);
  EXPECT_FALSE(platform::PathExists(dir.Path() + "fila.results"));
}

// A study file of a gigabyte of NUL bytes and no line break (a file a crash left zero-filled) is
// refused at its first line under a memory limit smaller than the file: the check once held the
// whole line, twice over, and ran out of memory with "std::bad_alloc" instead.
TEST(OrvalisCli, AGigabyteOfNulBytesIsRefusedAtItsFirstLine) {
  testsupport::ScratchFolder dir;
  const std::string arquivo = dir.Path() + "zeros.study";
  std::ofstream(arquivo).close();
  ASSERT_EQ(::truncate(arquivo.c_str(), off_t{1} << 30), 0);  // sparse: it takes no room on disk
  ::setenv("ORVALIS_TEST_MEMORY_BYTES", "900000000", 1);
  Resultado r = Orvalis({"run", arquivo, "--quiet"});
  ::unsetenv("ORVALIS_TEST_MEMORY_BYTES");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.erro.find("the study file " + arquivo + " is not a study: line 1 holds a NUL byte"), std::string::npos) << r.erro;
}

// A study reads the same whatever ends its lines (CR LF, LF or a lone CR), with or without a
// break after its last line, and when its lines come after so many others that they are read from
// a later block of the file than the first.
TEST(OrvalisCli, AStudyReadsTheSameWhateverEndsItsLines) {
  std::string box;
  ASSERT_TRUE(platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/box.study", box));
  const TSetupGlobal esperado = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/box.study");
  auto comQuebra = [&](const std::string& quebra, bool ultima, int comentarios) {
    std::string texto;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = box.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
      texto += box.substr(inicio, fim - inicio) + quebra;
    texto += box.substr(inicio);
    while (!ultima && !texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    std::string mais;
    for (int i = 0; i < comentarios; ++i) mais += "// c" + quebra;
    return texto.insert(3, mais);  // after the byte-order mark
  };
  for (const char* quebra : {"\r\n", "\n", "\r"})
    for (bool ultima : {true, false})
      for (int comentarios : {0, 30001}) {
        SCOPED_TRACE(testing::Message() << "break " << (quebra[0] == '\n' ? "LF" : quebra[1] ? "CR LF" : "CR")
                                        << (ultima ? ", last line ended" : ", last line not ended") << ", "
                                        << comentarios << " comments");
        testsupport::ScratchFolder dir;
        const TSetupGlobal lido = hostcore::LerEstudo(dir.Write("box.study", comQuebra(quebra, ultima, comentarios)));
        EXPECT_TRUE(CompararSetupGlobal(lido, esperado));
      }
}

// A study file written by the program's own writer (as the example generator writes them) reads
// back with every typed text as it was: the separators of the study's and other formats, quotes,
// tabs and letters outside ASCII; blanks at either end are dropped, as the reader trims every
// line. A chart's series kept in the study keeps a description typed over two lines.
TEST(OrvalisCli, AwkwardTextsOfAStudyReadBackAsWritten) {
  struct Caso {
    std::string texto, lido;
  };
  const Caso casos[] = {
      {"a;b,c=d|e", "a;b,c=d|e"}, {"a\tb", "a\tb"},   {"\"aspas\" 'e'", "\"aspas\" 'e'"}, {"ã ç µ ≤", "ã ç µ ≤"},
      {"  x  ", "x"},             {"//", "//"},       {"{ a }", "{ a }"},                 {"a>b", "a>b"},
  };
  testsupport::ScratchFolder dir;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::PrintToString(caso.texto));
    TSetupGlobal estudo = EstudoBox();
    Ajustar(estudo, 2, "Descricao", caso.texto);
    Ajustar(estudo, 5, "Descricao", caso.texto);
    TSetupItem grafico = Grafico("VariavelComum 1");
    const TVetorSerie series{GerarSerie("S", caso.texto + "\n" + caso.texto)};
    grafico.SetPropriedadeValor("Series", TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(series));
    estudo.AdicionarItem(grafico);
    const std::string arquivo = dir.Path() + "estudo.study";
    SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
    const TSetupGlobal lido = hostcore::LerEstudo(arquivo);
    ASSERT_EQ(lido.GetTotalItens(), estudo.GetTotalItens());
    EXPECT_EQ(lido.Item[1].GetPropriedadeValorItem("Descricao", 0), caso.lido);
    EXPECT_EQ(lido.Item[4].GetPropriedadeValorItem("Descricao", 0), caso.lido);
    TVetorSerie lidas;
    TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ImportarArray(lidas, lido.Item[13].GetPropriedadeValor("Series"));
    ASSERT_EQ(lidas.Length(), 1);
    // The description's lines are trimmed as a whole: blanks around its break stay.
    EXPECT_EQ(lidas[0].Descricao, Trim(caso.texto + "\n" + caso.texto));
  }
}

// A chart's axes are checked against the study's own parameter table, which the check answers.
TEST(OrvalisCli, AChartOnTheStudysQuantitiesPassesTheCheck) {
  TSetupGlobal estudo = EstudoBox();
  estudo.AdicionarItem(Grafico("VariavelComum 1"));
  for (const hostcore::TProblemaEstudo& p : hostcore::VerificarEstudo(estudo).problemas)
    if (p.ajuste == "Eixos") ADD_FAILURE() << hostcore::TextoProblema("box.study", p);
}

TEST(OrvalisCli, TheExampleStudiesPassTheCheck) {
  for (const char* nome : {"box.study", "lowdisc.study", "surface.study", "zdt1.study"}) {
    hostcore::TVerificacaoEstudo v = hostcore::VerificarEstudo(hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/" + nome));
    for (const hostcore::TProblemaEstudo& p : v.problemas) ADD_FAILURE() << hostcore::TextoProblema(nome, p);
  }
}

// A run in which no design could be evaluated fails, and says why the first one failed.
TEST(OrvalisCli, ARunWhoseDesignsAllFailEndsWithTheFirstReason) {
  testsupport::ScratchFolder dir;
  TSetupGlobal estudo = EstudoBox();
  Ajustar(estudo, 5, "Input", "x2 - x1 / 0");
  const std::string arquivo = dir.Path() + "box.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  Resultado r = Orvalis({"run", arquivo, "--seed", "1", "--quiet"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.erro.find("every design failed to evaluate; the first failure: EvalAlgebra: Divisão por zero ignorada"),
            std::string::npos)
      << r.erro;
}

// The summary's words agree with its counts, and an optimum that failed is told as failed, not
// as infeasible: a study without constraints has none to miss.
TEST(OrvalisCli, TheSummarySaysWhatTheRunCounted) {
  const struct {
    const char* oque;
    const char* exemplo;
    int elemento;  // the element whose setting the case changes
    const char* ajuste;
    const char* valor;
    std::vector<std::string> presentes, ausentes;
  } casos[] = {
      {"a plan of one design and a surface trained on it", "surface.study", 2, "NumeroPontos", "1",
       {"Response surface 'net' (1 design):", ", 1 evaluation, 1 distinct design\n"},
       {"1 designs", "1 evaluations"}},
      {"every design failed, in a study without constraints", "lowdisc.study", 5, "Input", "x / 0 + y",
       {"Optimum: design 1 (failed: no design was evaluated without an error)\n", ", 64 evaluations, 64 distinct designs\n"},
       {"infeasible"}},
      {"every design failed, in a study with constraints", "box.study", 5, "Input", "x2 - x1 / 0",
       {"Optimum: design 1 (failed: no design was evaluated without an error)\n"},
       {"infeasible"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.oque);
    testsupport::ScratchFolder dir;
    TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/" + caso.exemplo);
    Ajustar(estudo, caso.elemento, caso.ajuste, caso.valor);
    const std::string arquivo = dir.Path() + "caso.study";
    SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
    Resultado r = Orvalis({"run", arquivo, "--seed", "1", "--quiet"});
    for (const std::string& texto : caso.presentes) EXPECT_NE(r.saida.find(texto), std::string::npos) << texto << "\n" << r.saida;
    for (const std::string& texto : caso.ausentes) EXPECT_EQ(r.saida.find(texto), std::string::npos) << texto << "\n" << r.saida;
  }
}

// A run that ends before its first evaluation writes nothing: the previous run's results stay.
TEST(OrvalisCli, ARunThatEvaluatesNothingLeavesThePreviousResults) {
  testsupport::ScratchFolder dir;
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  Ajustar(estudo, 2, "NumeroPontos", "0");
  const std::string arquivo = dir.Path() + "plan.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  // The folder of an earlier run, which locked it.
  dir.Write("plan.results/.orvalis.lock", "1\n");
  const std::string anterior = dir.Write("plan.results/history.csv", "id,x\n1,3\n");
  Resultado r = Orvalis({"run", arquivo, "--quiet"});
  EXPECT_EQ(r.status, 1) << r.erro;
  EXPECT_NE(r.erro.find("the run evaluated no design: the plan PlanLowDisc gave no design"), std::string::npos) << r.erro;
  std::string conteudo;
  EXPECT_TRUE(platform::ReadFile(anterior, conteudo));
  EXPECT_EQ(conteudo, "id,x\n1,3\n");
  EXPECT_FALSE(platform::FileExists(dir.Path() + "plan.results/evaluations.txt"));
}

// What a command prints must reach its output: on a full disk (here /dev/full) the output is
// lost, and the command says so and ends as failed instead of done. A run's folder is written
// all the same.
TEST(OrvalisCli, AnOutputThatCannotBeWrittenIsAFailure) {
  testsupport::ScratchFolder dir;
  const std::string box = programa_orvalis::kExemplos + "box.study";
  const std::vector<std::string> pedidos[] = {
      {"--version"},
      {"--help"},
      {"run", box, "--out", dir.Path() + "a", "--seed", "1"},
      {"run", box, "--out", dir.Path() + "b", "--seed", "1", "--quiet"},
  };
  for (const std::vector<std::string>& argumentos : pedidos) {
    const int cheio = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(cheio, 0);
    platform::Pipe erro;
    platform::ProcessOptions opcoes;
    opcoes.argv = {testsupport::DistFolder() + "orvalis"};
    opcoes.argv.insert(opcoes.argv.end(), argumentos.begin(), argumentos.end());
    opcoes.stdoutFd = cheio;
    opcoes.stderrFd = erro.WriteFd();
    auto processo = platform::Process::Start(opcoes);
    ::close(cheio);
    ASSERT_TRUE(processo);
    ASSERT_TRUE(processo->Wait(120000));
    const std::string texto = erro.ReadAvailable();
    EXPECT_EQ(processo->ExitCode(), 1) << argumentos[0] << ": " << texto;
    EXPECT_NE(texto.find("cannot write to the standard output: No space left on device"), std::string::npos) << texto;
  }
  for (const char* pasta : {"a", "b"})
    EXPECT_GE(programa_orvalis::Contar(programa_orvalis::Ler(dir.Path() + pasta + "/optimum.csv"), "\n"), 2) << pasta;
}

namespace {

// Box's study whose optimiser builds a million points per complex before its first design.
std::string EstudoEnorme(const testsupport::ScratchFolder& dir) {
  TSetupGlobal estudo = EstudoBox();
  Ajustar(estudo, 13, "NPontosComplexo", "1000000");
  const std::string arquivo = dir.Path() + "enorme.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  return arquivo;
}

// True once the process catches SIGINT, that is once the run has begun: before that Ctrl-C ends
// the program as any other (status 130), with nothing begun that could be lost.
bool CapturaCtrlC(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string linha;
  while (std::getline(status, linha))
    if (linha.rfind("SigCgt:", 0) == 0) return std::stoull(linha.substr(7), nullptr, 16) & (1ull << (SIGINT - 1));
  return false;
}

}  // namespace

// Ctrl-C ends the run within a second, and says that nothing was written, whenever it comes
// before the first design: the moment the run begins (where the run itself may see the request
// and stop cleanly) and well into a phase that never looks at it (the optimiser making its start
// points, ended by the watch).
TEST(OrvalisCli, CtrlCIsHonouredWithinASecondInEveryPhase) {
  struct Caso { const char* momento; int esperaMs; };
  const Caso casos[] = {{"as the run begins", 0}, {"in the optimiser's start points", 500}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.momento);
    testsupport::ScratchFolder dir;
    platform::Pipe saida;
    auto processo = programa_orvalis::Iniciar({"run", EstudoEnorme(dir), "--quiet", "--seed", "1"}, saida);
    ASSERT_TRUE(processo);
    // The run begins after the study and its libraries are loaded: within 2 s alone, later on a
    // busy machine, where a Ctrl-C sent after a fixed 2 s once came before it (status 130).
    auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!CapturaCtrlC(processo->Pid()) && processo->IsRunning() && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(c.esperaMs));
    ASSERT_TRUE(processo->IsRunning()) << saida.ReadAvailable();
    const auto pedido = std::chrono::steady_clock::now();
    ::kill(processo->Pid(), SIGINT);
    processo->Wait(10000);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - pedido).count();
    EXPECT_LT(segundos, 1.0 * testsupport::kTimeSlack);
    EXPECT_EQ(processo->ExitCode(), 3);
    const std::string texto = saida.ReadAvailable();
    EXPECT_NE(texto.find("stopped by Ctrl-C before the first design; nothing was written"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("--resume"), std::string::npos) << texto;
    EXPECT_FALSE(platform::PathExists(dir.Path() + "enorme.results/history.csv"));
  }
}

// Ctrl-C while a response surface trains (a hundred million epochs, no error small enough to end
// them sooner) stops the run within a second, cleanly: the training ends between two epochs, the
// log says so, the results are written and the run tells how to go on. Before, the run went on
// training until the Ctrl-C watch ended the program as a phase that cannot stop. The resume, here
// with the limit lowered, evaluates nothing again and trains the surface.
TEST(OrvalisCli, CtrlCDuringTheTrainingStopsTheRunCleanlyAndAResumeTrainsTheSurface) {
  testsupport::ScratchFolder dir;
  TSetupGlobal estudo = hostcore::LerEstudo(programa_orvalis::kExemplos + "surface.study");
  Ajustar(estudo, 8, "LimiteCiclosTreinamento", "100000000");
  Ajustar(estudo, 8, "LimiteErroMaximo", "0");
  const std::string longo = dir.Path() + "longo.study", pasta = dir.Path() + "resultados";
  SalvarVetorStr(estudo.ExportToVetorStr(), longo, true);
  platform::Pipe saida;
  auto processo = programa_orvalis::Iniciar({"run", longo, "--out", pasta, "--seed", "1"}, saida);
  ASSERT_TRUE(processo);
  std::string texto;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (texto.find("treinamento com 64 projetos") == std::string::npos && processo->IsRunning() &&
         std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    texto += saida.ReadAvailable();
  }
  ASSERT_TRUE(processo->IsRunning()) << texto;
  const auto pedido = std::chrono::steady_clock::now();
  ::kill(processo->Pid(), SIGINT);
  processo->Wait(60000);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - pedido).count();
  texto += saida.ReadAvailable();
  EXPECT_LT(segundos, 1.0 * testsupport::kTimeSlack);
  EXPECT_EQ(processo->ExitCode(), 3) << texto;
  EXPECT_NE(texto.find("Superfície de resposta 'net': treinamento interrompido após "), std::string::npos) << texto;
  EXPECT_NE(texto.find("orvalis: the run was stopped; go on with: orvalis run"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("cannot stop cleanly"), std::string::npos) << texto;
  EXPECT_NE(programa_orvalis::Ler(pasta + "/log.txt").find("treinamento interrompido após "), std::string::npos);
  EXPECT_FALSE(platform::FileExists(pasta + "/surface.csv"));

  Ajustar(estudo, 8, "LimiteCiclosTreinamento", "2000");
  SalvarVetorStr(estudo.ExportToVetorStr(), longo, true);
  std::string retomada;
  EXPECT_EQ(programa_orvalis::Executar({"run", longo, "--out", pasta, "--resume", "--quiet"}, retomada), 0) << retomada;
  EXPECT_NE(retomada.find("Response surface 'net' (64 designs)"), std::string::npos) << retomada;
  EXPECT_NE(retomada.find("64 evaluations, 64 distinct designs"), std::string::npos) << retomada;
  EXPECT_TRUE(platform::FileExists(pasta + "/surface.csv"));
}

// A study too large for the memory ends with the reason instead of exhausting the machine.
// The allocation fails inside the optimiser (which logs it) or in the plan the host asks for (which
// throws it through the run); either way the reason is told once, in words.
TEST(OrvalisCli, AStudyTooLargeForTheMemoryEndsWithTheReason) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's shadow memory fills the address space, so the run sets no limit";
#endif
  testsupport::ScratchFolder dir;
  // A plan of 2^31-1 points over two variables of 2^31 levels each.
  TSetupGlobal plano = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  Ajustar(plano, 2, "NumeroPontos", "2147483647");
  for (int i = 0; i < plano.Item.Length(); ++i)
    if (plano.Item[i].ExistePropriedade("Resolucao"))
      for (const auto& [nome, valor] : {std::pair{"Minimo", "0"}, {"Maximo", "2147483647"}, {"Resolucao", "1"}})
        Ajustar(plano, i + 1, nome, valor);
  const std::string planoEnorme = dir.Path() + "plano-enorme.study";
  SalvarVetorStr(plano.ExportToVetorStr(), planoEnorme, true);
  ::setenv("ORVALIS_TEST_MEMORY_BYTES", "900000000", 1);
  for (const std::string& estudo : {EstudoEnorme(dir), planoEnorme}) {
    Resultado r = Orvalis({"run", estudo, "--quiet", "--seed", "1"});
    EXPECT_EQ(r.status, 1) << estudo;
    EXPECT_NE(r.erro.find("the run ran out of memory (the limit is 858 MB"), std::string::npos) << r.erro;
    EXPECT_EQ(r.erro.find("bad_alloc"), std::string::npos) << r.erro;
  }
  ::unsetenv("ORVALIS_TEST_MEMORY_BYTES");
}
