#include "wizards/contracts/unitScriptWizard.h"

#include <vector>

namespace {

// Cell k of a row, "" when the row is shorter.
std::string Celula(const TVetorStr& pLinha, int k) { return k < pLinha.Length() ? pLinha[k] : std::string(); }

// Appends the commands of the script in order and numbers the nodes as the diagram will: one
// number per node added, from 0. A tool cell left empty names no tool, so its node is left out
// (the diagram would add none after an error box) and is numbered -1; the properties and links
// of such a node are left out with it, and every later node keeps the number the diagram gives it.
class TEscritorScript {
 public:
  void Comando(std::string_view pVerbo, std::initializer_list<std::string_view> pArgumentos = {}) {
    Script.Append(ComandoScript(pVerbo, pArgumentos));
  }
  // The new node's number, or -1 when pFerramenta is empty and no node was added.
  int Controle(std::string_view pFerramenta, int x, int y) {
    if (pFerramenta.empty()) return -1;
    Comando("AdicionarControle", {pFerramenta, std::to_string(x), std::to_string(y)});
    return fNos++;
  }
  // Every link of the wizards leaves by the right port (2) and enters by the left one (4).
  void Ligacao(int pOrigem, int pDestino) {
    if (pOrigem < 0 || pDestino < 0) return;
    Comando("AdicionarLigacao", {std::to_string(pOrigem), std::to_string(pDestino), "2", "4"});
  }
  void Propriedade(int pNo, std::string_view pID, std::string_view pValor) {
    if (pNo < 0) return;
    Comando("EditarPropriedade", {std::to_string(pNo), pID, pValor});
  }
  // A constraint or objective: its solver, attribute and own node on the row y, each linked to
  // the next; the caller adds the own node's properties and its link from the attribute.
  struct TCadeia {
    int Solver, Atributo, No;
  };
  TCadeia Cadeia(int y, const std::string& pDescricao, std::string_view pSolver, std::string_view pFerramenta) {
    TCadeia c;
    c.Solver = Controle(pSolver, 175, y);
    Propriedade(c.Solver, "Descricao", "Solver " + pDescricao);
    c.Atributo = Controle("AtributoPassagem", 275, y);
    Propriedade(c.Atributo, "Descricao", "Atributo " + pDescricao);
    Ligacao(c.Solver, c.Atributo);
    c.No = Controle(pFerramenta, 375, y);
    Propriedade(c.No, "Descricao", pDescricao);
    return c;
  }

  TCuboStr Script;

 private:
  int fNos = 0;
};

}  // namespace

TMatrizStr ComandoScript(std::string_view pVerbo, std::initializer_list<std::string_view> pArgumentos) {
  TMatrizStr comando;
  comando.SetLength(static_cast<int>(pArgumentos.size()) + 1);
  comando[0] = TVetorStr{std::string(pVerbo)};
  int k = 1;
  for (std::string_view argumento : pArgumentos) comando[k++] = TVetorStr{std::string(argumento)};
  return comando;
}

TCuboStr GerarScriptClassico(const TVetorStr& pModelo, const TMatrizStr& pVariaveis, const TMatrizStr& pRestricoes,
                             const TMatrizStr& pObjetivos) {
  const int V = pVariaveis.Length();
  const int R = pRestricoes.Length();
  const int O = pObjetivos.Length();
  TEscritorScript e;
  e.Comando("EditarModelo");
  e.Comando("NovoProjeto");
  e.Comando("DesativarChecagemErro");

  // The model on the row y = 50, from right to left; process to discipline, optimiser to
  // process, plan to optimiser.
  const int disciplina = e.Controle("Disciplina", 450, 50);
  const int processo = e.Controle(Celula(pModelo, 0), 350, 50);
  const int otimizador = e.Controle(Celula(pModelo, 1), 250, 50);
  const int plano = e.Controle(Celula(pModelo, 2), 150, 50);
  e.Ligacao(processo, disciplina);
  e.Ligacao(otimizador, processo);
  e.Ligacao(plano, otimizador);

  // The variables in a column at x = 75, 120 pixels apart.
  std::vector<int> variaveis;
  for (int v = 0; v < V; ++v) {
    const TVetorStr& linha = pVariaveis[v];
    const int n = e.Controle("VariavelComum", 75, 120 * (v + 1));
    variaveis.push_back(n);
    e.Propriedade(n, "Descricao", Celula(linha, 0));
    e.Propriedade(n, "Minimo", Celula(linha, 1));
    e.Propriedade(n, "Maximo", Celula(linha, 2));
    e.Propriedade(n, "Resolucao", Celula(linha, 3));
  }

  // Rows 100 pixels apart from y = 120: the constraints, then the objectives.
  std::vector<int> solversRestricoes, solversObjetivos;
  for (int r = 0; r < R; ++r) {
    const TVetorStr& linha = pRestricoes[r];
    const auto c = e.Cadeia(100 * r + 120, Celula(linha, 0), Celula(linha, 1), "Restricao");
    solversRestricoes.push_back(c.Solver);
    e.Propriedade(c.No, "Sinal", Celula(linha, 2));
    e.Propriedade(c.No, "Limite", Celula(linha, 3));
    e.Ligacao(c.Atributo, c.No);
  }
  for (int o = 0; o < O; ++o) {
    const TVetorStr& linha = pObjetivos[o];
    const auto c = e.Cadeia(100 * (R + o) + 120, Celula(linha, 0), Celula(linha, 1), "Objetivo");
    solversObjetivos.push_back(c.Solver);
    e.Propriedade(c.No, "Sinal", Celula(linha, 2));
    e.Ligacao(c.Atributo, c.No);
  }

  // Every variable feeds every solver: the constraints' first, then the objectives'.
  for (const std::vector<int>* solvers : {&solversRestricoes, &solversObjetivos})
    for (int v : variaveis)
      for (int s : *solvers) e.Ligacao(v, s);

  e.Comando("AtivarChecagemErro");
  e.Comando("FinalizarModelo");
  return e.Script;
}
