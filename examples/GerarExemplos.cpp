// Writes the example studies. A study holds one settings item per flowchart node, each with every
// property of its tool in the order the tool's library registers them; the items are therefore
// taken from the libraries themselves and only the values are set here.
//
// Box's study and the response surface are also written as workbench projects, box.orv and
// surface.orv, drawn on the flowchart (ProjetoBox.h, DesenhoSuperficie.h). With a docs folder it
// writes docs/elements.md as well (CatalogoElementos.h).
//
//   gerar_exemplos <program folder> <examples folder> [<docs folder>]
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "examples/CatalogoElementos.h"
#include "examples/DesenhoSuperficie.h"
#include "examples/ProjetoBox.h"
#include "framework/clFileVetorStr.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"

namespace {

using TValores = std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>>;

TSetupItem No(const char* biblioteca, const char* ferramenta, TValores valores) {
  auto plugin = hostcore::CriarPlugin(std::string(biblioteca), hostcore::TRespostasHost());
  TSetupItem item = plugin->Setup().GetItemTipo(ferramenta, 1);
  for (const auto& [propriedade, linhas] : valores) {
    TVetorStr valor;
    for (const char* linha : linhas) valor.Append(linha);
    item.SetPropriedadeValor(propriedade, valor);
  }
  return item;
}

TSetupItem Variavel(const char* nome, const char* minimo, const char* maximo, const char* resolucao) {
  return No("Basico\\Variaveis.dll", "VariavelComum",
            {{"Descricao", {nome}}, {"Minimo", {minimo}}, {"Maximo", {maximo}}, {"Resolucao", {resolucao}}});
}

TSetupItem Atributo(const char* nome) { return No("Basico\\CoreElements.dll", "AtributoPassagem", {{"Descricao", {nome}}}); }

TSetupItem Formula(const char* equacao, TValores entradasESaida) {
  TSetupItem item = No("Solver\\EvalFormula.dll", "EvalAlgebra", entradasESaida);
  item.SetPropriedadeValor("Input", TVetorStr{equacao});
  return item;
}

bool Gravar(const std::string& arquivo, const char* titulo, const TSetupGlobal& estudo) {
  TVetorStr linhas{std::string("// ") + titulo};
  AdicionarVetorStrToVetorStr(linhas, estudo.ExportToVetorStr());
  try {
    SalvarVetorStr(linhas, arquivo, true);
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "%s\n", erro.what());
    return false;
  }
  return true;
}

// Box's constrained problem: maximise (9 - (x1 - 3)^2) x2^3 / (27 sqrt 3) with
// 0 <= x2 <= x1 / sqrt 3 and x1 + sqrt 3 x2 <= 6; the optimum is f = 1 at (3, 1.732).
TSetupGlobal EstudoBox() {
  TSetupGlobal s;
  s.AdicionarItem(No("Processo\\RunImprove.dll", "Otimizacao", {}));
  s.AdicionarItem(Variavel("x1", "0", "6", "0.0001"));
  s.AdicionarItem(Variavel("x2", "0", "3.4641", "0.0001"));
  auto formula = [&](const char* equacao, const char* saida) {
    TSetupItem item = Formula(equacao, {{"Entrada", {"X1>x1", "X2>x2"}}});
    item.SetPropriedadeValor("Saida", TVetorStr{saida});
    return item;
  };
  s.AdicionarItem(formula("(9 - (x1 - 3)^2) * x2^3 / (27 * 3^0.5)", "Y1>f"));
  s.AdicionarItem(formula("x2 - x1 / 3^0.5", "Y2>g1"));
  s.AdicionarItem(formula("x1 + 3^0.5 * x2", "Y3>g2"));
  for (const char* nome : {"f", "g1", "g2"}) s.AdicionarItem(Atributo(nome));
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Objetivo",
                     {{"Descricao", {"f"}}, {"Sinal", {"Maximizar"}}, {"NumeroAtributo", {"1"}}}));
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Restricao",
                     {{"Descricao", {"x2 - x1/sqrt(3)"}}, {"Sinal", {"Menor que"}}, {"Limite", {"0"}}, {"NumeroAtributo", {"2"}}}));
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Restricao",
                     {{"Descricao", {"x1 + sqrt(3) x2"}}, {"Sinal", {"Menor que"}}, {"Limite", {"6"}}, {"NumeroAtributo", {"3"}}}));
  s.AdicionarItem(No("Otimizador\\SeekTheta.dll", "SeekTheta",
                     {{"NPontosComplexoPadrao", {"Não"}}, {"NPontosComplexo", {"6"}}, {"NComplexosIniciais", {"5"}},
                      {"CiclosConvergencia", {"1000"}}}));
  return s;
}

// A low-discrepancy plan of 64 designs over a formula model: the analysis evaluates every design
// of the plan, and the optimum table holds the best of them.
TSetupGlobal EstudoPlano() {
  TSetupGlobal s;
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Analises", {}));
  s.AdicionarItem(No("DOE\\PlanLowDisc.dll", "PlanLowDisc", {{"NumeroPontos", {"64"}}}));
  s.AdicionarItem(Variavel("x", "0", "1", "0.01"));
  s.AdicionarItem(Variavel("y", "0", "1", "0.01"));
  TSetupItem modelo = Formula("(x - 0.3)^2 + (y - 0.7)^2", {{"Entrada", {"X1>x", "X2>y"}}});
  modelo.SetPropriedadeValor("Saida", TVetorStr{"Y1>f"});
  s.AdicionarItem(modelo);
  s.AdicionarItem(Atributo("f"));
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Objetivo",
                     {{"Descricao", {"distance"}}, {"Sinal", {"Minimizar"}}, {"NumeroAtributo", {"1"}}}));
  return s;
}

// A response surface: a neural network learns f = x^2 + y / 2 over [0, 1]^2 from the 64 designs
// of a low-discrepancy plan, and its fit is reported against them (surface.csv); the least f of
// the plan is the optimum the history marks. The formula
// stands under the surface (its "NumeroAcelerador" names it, as the flowchart's link does).
TSetupGlobal EstudoSuperficie() {
  TSetupGlobal s;
  s.AdicionarItem(No("Processo\\RunFitting.dll", "Interpolacao", {}));
  s.AdicionarItem(No("DOE\\PlanLowDisc.dll", "PlanLowDisc", {{"NumeroPontos", {"64"}}}));
  s.AdicionarItem(Variavel("x", "0", "1", "0.01"));
  s.AdicionarItem(Variavel("y", "0", "1", "0.01"));
  TSetupItem modelo = Formula("x^2 + y / 2", {{"Entrada", {"X1>x", "X2>y"}}});
  modelo.SetPropriedadeValor("Saida", TVetorStr{"Y1>f"});
  modelo.SetPropriedadeValor("NumeroAcelerador", TVetorStr{"1"});
  s.AdicionarItem(modelo);
  s.AdicionarItem(Atributo("f"));
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Objetivo", {{"Descricao", {"f"}}, {"Sinal", {"Minimizar"}}, {"NumeroAtributo", {"1"}}}));
  s.AdicionarItem(No("Surface\\LayeredFit.dll", "LayeredFit",
                     {{"Descricao", {"net"}}, {"NumeroEntradas", {"2"}}, {"NumeroSaidas", {"1"}}, {"NumeroCamadas", {"1"}},
                      {"NumeroNeuroniosPorCamada", {"6"}}, {"LimiteCiclosTreinamento", {"20000"}}, {"LimiteErroMaximo", {"0.0005"}}}));
  return s;
}

// ZDT1, two objectives over 30 variables, with the non-dominated sorting optimiser:
// f1 = x1, f2 = g (1 - sqrt(x1 / g)) with g = 1 + 9 (x2 + ... + x30) / 29; its front is
// f2 = 1 - sqrt(f1).
TSetupGlobal EstudoZdt1() {
  TSetupGlobal s;
  s.AdicionarItem(No("Processo\\RunImprove.dll", "Otimizacao", {}));
  std::vector<std::string> nomes, entradas;
  for (int i = 1; i <= 30; ++i) {
    nomes.push_back("x" + std::to_string(i));
    entradas.push_back("X" + std::to_string(i) + ">" + nomes.back());
  }
  for (const std::string& nome : nomes) s.AdicionarItem(Variavel(nome.c_str(), "0", "1", "0.0001"));
  std::string soma = nomes[1];
  for (std::size_t i = 2; i < nomes.size(); ++i) soma += " + " + nomes[i];
  std::string g = "(1 + 9 * (" + soma + ") / 29)";
  TSetupItem f1 = Formula("x1", {});
  f1.SetPropriedadeValor("Entrada", TVetorStr{"X1>x1"});
  f1.SetPropriedadeValor("Saida", TVetorStr{"Y1>f1"});
  s.AdicionarItem(f1);
  TSetupItem f2 = Formula((g + " * (1 - (x1 / " + g + ")^0.5)").c_str(), {});
  TVetorStr linhas;
  for (const std::string& e : entradas) linhas.Append(e);
  f2.SetPropriedadeValor("Entrada", linhas);
  f2.SetPropriedadeValor("Saida", TVetorStr{"Y2>f2"});
  s.AdicionarItem(f2);
  for (const char* nome : {"f1", "f2"}) s.AdicionarItem(Atributo(nome));
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Objetivo",
                     {{"Descricao", {"f1"}}, {"Sinal", {"Minimizar"}}, {"NumeroAtributo", {"1"}}}));
  s.AdicionarItem(No("Basico\\CoreElements.dll", "Objetivo",
                     {{"Descricao", {"f2"}}, {"Sinal", {"Minimizar"}}, {"NumeroAtributo", {"2"}}}));
  s.AdicionarItem(No("Otimizador\\SeekRankGen.dll", "SeekRankGen", {{"TamanhoPopulacao", {"60"}}, {"Geracoes", {"150"}}}));
  return s;
}

// A study of one optimiser over variables named in pVariaveis (all in [pMinimo, pMaximo] at the
// resolution pResolucao), with one formula per attribute, the objectives and the constraints
// reading those attributes by number (from 1).
struct TFormula {
  const char* nome;
  const char* equacao;
  std::vector<const char*> variaveis;  // the variables it reads
};
struct TMeta {
  const char* nome;
  int atributo;
  const char* sinal;
  const char* limite;  // null for an objective
};

TSetupGlobal EstudoOtimizador(TSetupItem pOtimizador, std::vector<const char*> pVariaveis, const char* pMinimo,
                              const char* pMaximo, const char* pResolucao, std::vector<TFormula> pFormulas,
                              std::vector<TMeta> pMetas) {
  TSetupGlobal s;
  s.AdicionarItem(No("Processo\\RunImprove.dll", "Otimizacao", {}));
  for (const char* nome : pVariaveis) s.AdicionarItem(Variavel(nome, pMinimo, pMaximo, pResolucao));
  for (std::size_t i = 0; i < pFormulas.size(); ++i) {
    TVetorStr entradas;
    for (const char* v : pFormulas[i].variaveis) {
      auto posicao = std::find_if(pVariaveis.begin(), pVariaveis.end(), [&](const char* n) { return std::string(n) == v; });
      entradas.Append("X" + std::to_string(posicao - pVariaveis.begin() + 1) + ">" + v);
    }
    TSetupItem formula = Formula(pFormulas[i].equacao, {});
    formula.SetPropriedadeValor("Entrada", entradas);
    formula.SetPropriedadeValor("Saida", TVetorStr{"Y" + std::to_string(i + 1) + ">" + pFormulas[i].nome});
    s.AdicionarItem(formula);
  }
  for (const TFormula& f : pFormulas) s.AdicionarItem(Atributo(f.nome));
  for (const TMeta& m : pMetas) {
    std::string atributo = std::to_string(m.atributo);
    if (m.limite)
      s.AdicionarItem(No("Basico\\CoreElements.dll", "Restricao",
                         {{"Descricao", {m.nome}}, {"Sinal", {m.sinal}}, {"Limite", {m.limite}}, {"NumeroAtributo", {atributo.c_str()}}}));
    else
      s.AdicionarItem(No("Basico\\CoreElements.dll", "Objetivo",
                         {{"Descricao", {m.nome}}, {"Sinal", {m.sinal}}, {"NumeroAtributo", {atributo.c_str()}}}));
  }
  s.AdicionarItem(pOtimizador);
  return s;
}

// The corners method on a bowl: minimise (x - 1)^2 + (y - 2)^2, least 0 at (1, 2).
TSetupGlobal EstudoCorners() {
  return EstudoOtimizador(No("Otimizador\\SeekCorners.dll", "SeekCorners", {}), {"x", "y"}, "-5", "5", "0.001",
                          {{"bowl", "(x - 1)^2 + (y - 2)^2", {"x", "y"}}}, {{"distance", 1, "Minimizar", nullptr}});
}

// The hybrid genetic optimiser on Rosenbrock's valley: minimise (1 - x)^2 + 100 (y - x^2)^2,
// least 0 at (1, 1).
TSetupGlobal EstudoHybrid() {
  return EstudoOtimizador(No("Otimizador\\SeekHybrid.dll", "SeekHybrid", {}), {"x", "y"}, "-2", "2", "0.0001",
                          {{"rosenbrock", "(1 - x)^2 + 100 * (y - x^2)^2", {"x", "y"}}},
                          {{"rosenbrock", 1, "Minimizar", nullptr}});
}

// The Pareto genetic optimiser on Schaffer's problem: minimise x^2 and (x - 2)^2; the
// non-dominated designs are those with x in [0, 2].
TSetupGlobal EstudoParetoGen() {
  return EstudoOtimizador(No("Otimizador\\SeekParetoGen.dll", "SeekParetoGen", {}), {"x"}, "-5", "5", "0.001",
                          {{"f1", "x^2", {"x"}}, {"f2", "(x - 2)^2", {"x"}}},
                          {{"f1", 1, "Minimizar", nullptr}, {"f2", 2, "Minimizar", nullptr}});
}

// The simplex optimiser on a linear programme: maximise 3x + 2y with x + y <= 4 and
// x + 3y <= 6; the optimum is 12 at (4, 0).
TSetupGlobal EstudoPolytope() {
  return EstudoOtimizador(No("Otimizador\\SeekPolytope.dll", "SeekPolytope", {}), {"x", "y"}, "0", "10", "0.0001",
                          {{"profit", "3*x + 2*y", {"x", "y"}}, {"c1", "x + y", {"x", "y"}}, {"c2", "x + 3*y", {"x", "y"}}},
                          {{"profit", 1, "Maximizar", nullptr}, {"x + y", 2, "Menor que", "4"}, {"x + 3y", 3, "Menor que", "6"}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: gerar_exemplos <program folder> <examples folder> [<docs folder>]\n");
    return 2;
  }
  platform::SetProgramFolder(argv[1]);
  std::string pasta = platform::IncludeTrailingSlash(argv[2]);
  try {
    bool ok = Gravar(pasta + "box.study", "Box's constrained problem with the modified complex optimiser", EstudoBox()) &&
              Gravar(pasta + "lowdisc.study", "A low-discrepancy plan of a formula model", EstudoPlano()) &&
              Gravar(pasta + "surface.study", "A neural-network response surface learnt from a low-discrepancy plan",
                     EstudoSuperficie()) &&
              Gravar(pasta + "zdt1.study", "ZDT1, two objectives, with the non-dominated sorting optimiser", EstudoZdt1()) &&
              Gravar(pasta + "corners.study", "A bowl with the corners method", EstudoCorners()) &&
              Gravar(pasta + "hybrid.study", "Rosenbrock's valley with the hybrid genetic optimiser", EstudoHybrid()) &&
              Gravar(pasta + "paretogen.study", "Schaffer's two objectives with the Pareto genetic optimiser", EstudoParetoGen()) &&
              Gravar(pasta + "polytope.study", "A linear programme with the simplex optimiser", EstudoPolytope());
    if (ok) {
      hostdesk::GravarArquivoProjeto(pasta + "box.orv", ProjetoBox());
      hostdesk::GravarArquivoProjeto(pasta + "surface.orv", ProjetoSuperficie());
    }
    if (ok && argc == 4)
      ok = platform::WriteFileAtomic(platform::IncludeTrailingSlash(argv[3]) + "elements.md", CatalogoElementos());
    return ok ? 0 : 1;
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "gerar_exemplos: %s\n", erro.what());
    return 1;
  }
}
