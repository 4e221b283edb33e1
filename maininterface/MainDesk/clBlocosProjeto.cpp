#include "maininterface/MainDesk/clBlocosProjeto.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace MainDesk {

namespace {

struct TFimBloco {
  std::string_view prefixo;  // what a closing line of the kind begins with
  TTipoBloco tipo;
};
// Tested in this order.
constexpr std::array<TFimBloco, 4> kFins = {{{"</Fluxograma =", tbFluxograma},
                                             {"</Historico =", tbHistorico},
                                             {"</Grafico =", tbGrafico},
                                             {"</TaskJournal =", tbTaskJournal}}};

// The tag T of an opening line "<T>" of one of the four kinds, or empty.
std::string_view TagAbertura(std::string_view pLinha) {
  if (pLinha.size() < 3 || pLinha.front() != '<' || pLinha.back() != '>') return {};
  const std::string_view tag = pLinha.substr(1, pLinha.size() - 2);
  for (const TFimBloco& fim : kFins) {
    if (tag.starts_with(fim.prefixo.substr(2))) return tag;  // "Grafico =" of "</Grafico ="
  }
  return {};
}

}  // namespace

TTipoBloco TipoFimBloco(std::string_view pLinha) {
  for (const TFimBloco& fim : kFins) {
    if (pLinha.starts_with(fim.prefixo)) return fim.tipo;
  }
  return tbNenhum;
}

namespace {

// The scan every pass makes: pEntregar(tipo, inicio, fim) for each block, of any kind, its
// lines inicio to fim. A block begins at its opening line: the lines before it (the blank lines a
// project may have between its blocks) are no part of it, since every reader takes a block's first
// line for its opening line and finds there what the block is for: with a blank line kept before
// it, a flowchart, history, chart or run log would go to no tab at all.
template <class F>
void Percorrer(const TVetorStr& pTexto, F&& pEntregar) {
  int inicio = 0;          // the first line of the block being read
  std::string fechamento;  // "</T>" while inside a block opened by "<T>"; empty outside
  for (int i = 0; i < pTexto.Length(); ++i) {
    const std::string& linha = pTexto[i];
    if (!fechamento.empty()) {
      if (linha != fechamento) continue;
    } else if (std::string_view tag = TagAbertura(linha); !tag.empty()) {
      fechamento = "</" + std::string(tag) + ">";
      inicio = i;
      continue;
    }
    const TTipoBloco tipo = TipoFimBloco(linha);
    fechamento.clear();
    if (tipo == tbNenhum) continue;
    pEntregar(tipo, inicio, i);
    inicio = i + 1;
  }
}

}  // namespace

// The lines are copied only for the blocks handed over: each of the four passes over a large
// project copies its own kind of block, not the whole text.
void DividirBlocos(const TVetorStr& pTexto, TTipoBloco pTipo, const std::function<void(TVetorStr)>& pRecebedor) {
  Percorrer(pTexto, [&](TTipoBloco tipo, int inicio, int fim) {
    if (tipo != pTipo) return;
    if (inicio == 0 && fim + 1 == pTexto.Length()) {
      pRecebedor(pTexto);  // a block that is the whole text (a project without results) is not copied
      return;
    }
    TVetorStr bloco;
    bloco.SetLength(fim + 1 - inicio);
    std::copy(pTexto.begin() + inicio, pTexto.begin() + fim + 1, bloco.begin());
    pRecebedor(std::move(bloco));
  });
}

// A line list costs its lines' count whatever their length, so moving a block's lines into a
// list of its own would still double the largest block: that block takes the text's own list
// instead, its lines moved to the front and the rest dropped, after every other block has been
// moved out.
TBlocosResultados CortarBlocosResultados(TVetorStr pTexto) {
  struct TFaixa {
    TTipoBloco tipo;
    int inicio, fim;
  };
  std::vector<TFaixa> faixas;
  Percorrer(pTexto, [&](TTipoBloco tipo, int inicio, int fim) {
    if (tipo != tbFluxograma) faixas.push_back({tipo, inicio, fim});
  });
  TBlocosResultados blocos;
  if (faixas.empty()) return blocos;
  const bool proprio = pTexto.RefCount() == 1;
  std::size_t maior = faixas.size();  // the largest history block, when the text is this call's own
  for (std::size_t k = 0; proprio && k < faixas.size(); ++k) {
    const TFaixa& f = faixas[k];
    if (f.tipo == tbHistorico && (maior == faixas.size() || f.fim - f.inicio > faixas[maior].fim - faixas[maior].inicio))
      maior = k;
  }
  std::size_t posicaoMaior = 0;
  for (std::size_t k = 0; k < faixas.size(); ++k) {
    const TFaixa& f = faixas[k];
    std::vector<TVetorStr>& destino = f.tipo == tbHistorico ? blocos.historicos
                                      : f.tipo == tbGrafico  ? blocos.graficos
                                                             : blocos.logs;
    if (k == maior) posicaoMaior = destino.size();
    destino.emplace_back();
    if (k == maior) continue;  // filled last, from the text's own list
    TVetorStr& bloco = destino.back();
    bloco.SetLength(f.fim + 1 - f.inicio);
    for (int i = f.inicio; i <= f.fim; ++i) {
      if (proprio) bloco[i - f.inicio] = std::move(pTexto[i]);
      else bloco[i - f.inicio] = pTexto[i];
    }
  }
  if (maior < faixas.size()) {
    const TFaixa& f = faixas[maior];
    if (f.inicio > 0) std::move(pTexto.begin() + f.inicio, pTexto.begin() + f.fim + 1, pTexto.begin());
    pTexto.SetLength(f.fim + 1 - f.inicio);
    blocos.historicos[posicaoMaior] = std::move(pTexto);
  }
  return blocos;
}

}  // namespace MainDesk
