#include "wizards/contracts/unitScriptWizard.h"

namespace {

// Cell k of a row, "" when the row is shorter.
std::string Celula(const TVetorStr& pLinha, int k) { return k < pLinha.Length() ? pLinha[k] : std::string(); }

// Appends the commands of the script in order and knows the node positions of the layout.
class TEscritorScript {
 public:
  void Comando(std::string_view pVerbo, std::initializer_list<std::string_view> pArgumentos = {}) {
    Script.Append(ComandoScript(pVerbo, pArgumentos));
  }
  void Controle(std::string_view pFerramenta, int x, int y) {
    Comando("AdicionarControle", {pFerramenta, std::to_string(x), std::to_string(y)});
  }
  // Every link of the wizards leaves by the right port (2) and enters by the left one (4).
  void Ligacao(int pOrigem, int pDestino) {
    Comando("AdicionarLigacao", {std::to_string(pOrigem), std::to_string(pDestino), "2", "4"});
  }
  void Propriedade(int pNo, std::string_view pID, std::string_view pValor) {
    Comando("EditarPropriedade", {std::to_string(pNo), pID, pValor});
  }
  // A constraint or objective: its solver (node s), attribute (s + 1) and own node (s + 2) on
  // the row y, each linked to the next; the caller adds the own node's properties.
  void Cadeia(int s, int y, const std::string& pDescricao, std::string_view pSolver, std::string_view pFerramenta) {
    Controle(pSolver, 175, y);
    Propriedade(s, "Descricao", "Solver " + pDescricao);
    Controle("AtributoPassagem", 275, y);
    Propriedade(s + 1, "Descricao", "Atributo " + pDescricao);
    Ligacao(s, s + 1);
    Controle(pFerramenta, 375, y);
    Propriedade(s + 2, "Descricao", pDescricao);
  }

  TCuboStr Script;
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
  e.Controle("Disciplina", 450, 50);
  e.Controle(Celula(pModelo, 0), 350, 50);
  e.Controle(Celula(pModelo, 1), 250, 50);
  e.Controle(Celula(pModelo, 2), 150, 50);
  e.Ligacao(1, 0);
  e.Ligacao(2, 1);
  e.Ligacao(3, 2);

  // The variables in a column at x = 75, 120 pixels apart.
  for (int v = 0; v < V; ++v) {
    const TVetorStr& linha = pVariaveis[v];
    const int n = 4 + v;
    e.Controle("VariavelComum", 75, 120 * (v + 1));
    e.Propriedade(n, "Descricao", Celula(linha, 0));
    e.Propriedade(n, "Minimo", Celula(linha, 1));
    e.Propriedade(n, "Maximo", Celula(linha, 2));
    e.Propriedade(n, "Resolucao", Celula(linha, 3));
  }

  // Rows 100 pixels apart from y = 120: the constraints, then the objectives.
  const int primeiraRestricao = 4 + V;
  const int primeiroObjetivo = primeiraRestricao + 3 * R;
  for (int r = 0; r < R; ++r) {
    const TVetorStr& linha = pRestricoes[r];
    const int s = primeiraRestricao + 3 * r;
    e.Cadeia(s, 100 * r + 120, Celula(linha, 0), Celula(linha, 1), "Restricao");
    e.Propriedade(s + 2, "Sinal", Celula(linha, 2));
    e.Propriedade(s + 2, "Limite", Celula(linha, 3));
    e.Ligacao(s + 1, s + 2);
  }
  for (int o = 0; o < O; ++o) {
    const TVetorStr& linha = pObjetivos[o];
    const int s = primeiroObjetivo + 3 * o;
    e.Cadeia(s, 100 * (R + o) + 120, Celula(linha, 0), Celula(linha, 1), "Objetivo");
    e.Propriedade(s + 2, "Sinal", Celula(linha, 2));
    e.Ligacao(s + 1, s + 2);
  }

  // Every variable feeds every solver.
  for (int v = 0; v < V; ++v)
    for (int r = 0; r < R; ++r) e.Ligacao(4 + v, primeiraRestricao + 3 * r);
  for (int v = 0; v < V; ++v)
    for (int o = 0; o < O; ++o) e.Ligacao(4 + v, primeiroObjetivo + 3 * o);

  e.Comando("AtivarChecagemErro");
  e.Comando("FinalizarModelo");
  return e.Script;
}
