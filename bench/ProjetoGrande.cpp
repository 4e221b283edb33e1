#include "bench/ProjetoGrande.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "examples/ProjetoFluxograma.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"

namespace {

constexpr int kFixos = 4;  // process, discipline, optimiser, plan
constexpr int kPorLinha = 4;

void Desenhar(int pLinhas, const std::function<TVetorStr(const TMatrizStr&)>& pComando,
              const std::function<TSetupGlobal()>& pDados) {
  auto no = [&](const char* ferramenta, int x, int y) {
    pComando(TMatrizStr{{"AdicionarControle"}, {ferramenta}, {std::to_string(x)}, {std::to_string(y)}});
  };
  auto editar = [&](int n, const char* id, const TVetorStr& valor) {
    TMatrizStr c{{"EditarPropriedade"}, {std::to_string(n)}, {id}};
    c.Append(valor);
    pComando(c);
  };
  auto ligar = [&](int de, int para) {
    pComando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(de)}, {std::to_string(para)}, {"2"}, {"4"}});
  };
  // The drawing is one long edit: checked once, at its end.
  pComando(TMatrizStr{{"DesativarChecagemErro"}});
  no("Disciplina", 620, 60);
  no("Otimizacao", 480, 60);
  no("SeekTheta", 340, 60);
  no("PlanLowDisc", 200, 60);
  ligar(3, 2);
  ligar(2, 1);
  ligar(1, 0);
  for (int k = 0; k < pLinhas; ++k) {
    const int n = kFixos + k * kPorLinha, y = 160 + k * 100;
    const std::string x = "x" + std::to_string(k), g = "g" + std::to_string(k);
    no("VariavelComum", 60, y);
    editar(n, "Descricao", {x});
    editar(n, "Minimo", {"0"});
    editar(n, "Maximo", {"1"});
    no("EvalAlgebra", 220, y);
    editar(n + 1, "Input", {x + " * " + x});
    editar(n + 1, "Resultado", {g});
    no("AtributoPassagem", 380, y);
    editar(n + 2, "Descricao", {g});
    no(k == 0 ? "Objetivo" : "Restricao", 540, y);
    editar(n + 3, "Descricao", {g});
    if (k > 0) {
      editar(n + 3, "Sinal", {"Menor que"});
      editar(n + 3, "Limite", {"1"});
    }
    for (int i = 0; i + 1 < kPorLinha; ++i) ligar(n + i, n + i + 1);
  }
  // Each solver line is named after the node at its other end, the name in its brackets.
  const TSetupGlobal dados = pDados();
  for (int k = 0; k < pLinhas; ++k) {
    const int n = kFixos + k * kPorLinha + 1;
    const TSetupItem solver = dados.GetItem(n);
    for (const char* id : {"Entrada", "Saida"}) {
      TVetorStr linhas;
      for (const std::string& linha : solver.GetPropriedadeValor(id)) {
        const std::string chave = ExtrairCampo(linha, ">", 0);
        linhas.Append(chave + ">" + ExtrairCampo(ExtrairCampo(chave, "(", 1), ")", 0));
      }
      editar(n, id, linhas);
    }
  }
  pComando(TMatrizStr{{"AtivarChecagemErro"}});
}

// The lines of a value block "{" ... "}" starting at i; i moves past it.
void PularBloco(const TVetorStr& t, int& i) {
  while (t[i] != "}") ++i;
  ++i;
}

// Line i onwards of one node's settings: its ID, the number of settings, then per setting its
// ID, description, default block, kind, options block and value block; i moves past them.
int FimPropriedades(const TVetorStr& t, int i) {
  const int total = TextoToInt(t[i + 1]);
  i += 2;
  for (int p = 0; p < total; ++p) {
    i += 2;
    PularBloco(t, i);
    ++i;
    PularBloco(t, i);
    PularBloco(t, i);
  }
  return i;
}

// Row 1 of the template made row k: its names (x1, g1) and its solver's line symbols (X2, Y2)
// renumbered as the flowchart numbers them.
std::string Renomear(const std::string& pLinha, int k) {
  static const std::regex nomes("\\b([xg])1\\b|\\b([XY])2\\b");
  if (pLinha.find_first_of("xgXY") == std::string::npos) return pLinha;
  std::string saida;
  auto inicio = pLinha.cbegin();
  for (std::sregex_iterator m(pLinha.begin(), pLinha.end(), nomes), fim; m != fim; ++m) {
    saida.append(inicio, (*m)[0].first);
    saida += (*m)[1].matched ? (*m)[1].str() + std::to_string(k) : (*m)[2].str() + std::to_string(k + 1);
    inicio = (*m)[0].second;
  }
  return saida.append(inicio, pLinha.cend());
}

}  // namespace

// Drawing thousands of nodes one command at a time takes minutes (every command records the whole
// flowchart for undo), so two rows are drawn and the second is copied in the text, renamed and
// moved down, as often as the size asks.
TVetorStr ProjetoGrande(int pNos) {
  const int linhas = std::max(2, (pNos - kFixos) / kPorLinha);
  const TVetorStr t =
      ProjetoDesenhado([&](const auto& pComando, const auto& pDados) { Desenhar(2, pComando, pDados); });
  constexpr int kNosModelo = kFixos + 2 * kPorLinha, kPrimeiroCopiado = kFixos + kPorLinha, kLinhasNo = 7;
  TVetorStr saida;
  saida.Append(t[0]);
  saida.Append(std::to_string(kFixos + linhas * kPorLinha));
  // Each node: x, y, tool, width, height, kind and caption.
  int i = 2;
  for (int n = 0; n < kPrimeiroCopiado * kLinhasNo; ++n) saida.Append(t[i + n]);
  for (int k = 1; k < linhas; ++k)
    for (int n = kPrimeiroCopiado; n < kNosModelo; ++n)
      for (int c = 0; c < kLinhasNo; ++c) {
        const std::string& linha = t[i + n * kLinhasNo + c];
        saida.Append(c == 1 ? std::to_string(TextoToInt(linha) + 100 * (k - 1)) : linha);
      }
  i += kNosModelo * kLinhasNo;
  // Each link: origin, target and the two ports; the copied row's links move with its nodes.
  const int ligacoes = TextoToInt(t[i++]);
  TVetorStr fixas, daLinha;
  for (int l = 0; l < ligacoes; ++l, i += 4) {
    TVetorStr& destino = TextoToInt(t[i]) >= kPrimeiroCopiado ? daLinha : fixas;
    for (int c = 0; c < 4; ++c) destino.Append(t[i + c]);
  }
  saida.Append(std::to_string(fixas.Length() / 4 + (linhas - 1) * (daLinha.Length() / 4)));
  for (const std::string& linha : fixas) saida.Append(linha);
  for (int k = 1; k < linhas; ++k)
    for (int l = 0; l < daLinha.Length(); ++l)
      saida.Append(l % 4 < 2 ? std::to_string(TextoToInt(daLinha[l]) + kPorLinha * (k - 1)) : daLinha[l]);
  saida.Append(t[i++]);  // "<<Propriedades>>"
  saida.Append(std::to_string(kFixos + linhas * kPorLinha));
  ++i;
  std::vector<int> inicio(kNosModelo + 1);
  inicio[0] = i;
  for (int n = 0; n < kNosModelo; ++n) inicio[n + 1] = FimPropriedades(t, inicio[n]);
  for (int l = inicio[0]; l < inicio[kPrimeiroCopiado]; ++l) saida.Append(t[l]);
  // The numbers the flowchart gives a row's nodes (NumeroSolver, NumeroAtributo: read-only
  // settings whose value lies ten lines below their ID) count the rows from 1.
  std::vector<bool> numero(t.Length());
  for (int l = inicio[kPrimeiroCopiado]; l + 10 < inicio[kNosModelo]; ++l)
    if (t[l].rfind("Numero", 0) == 0 && t[l + 5] == "itReadOnly" && t[l + 10] == "2") numero[l + 10] = true;
  for (int k = 1; k < linhas; ++k)
    for (int l = inicio[kPrimeiroCopiado]; l < inicio[kNosModelo]; ++l)
      saida.Append(numero[l] ? std::to_string(k + 1) : Renomear(t[l], k));
  for (int l = inicio[kNosModelo]; l < t.Length(); ++l) saida.Append(t[l]);
  return saida;
}
