#include "maininterface/MainDesk/clBlocosProjeto.h"

#include <algorithm>
#include <array>
#include <string>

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

// The lines are copied only for the blocks handed over: each of the four passes over a large
// project copies its own kind of block, not the whole text.
void DividirBlocos(const TVetorStr& pTexto, TTipoBloco pTipo,
                   const std::function<void(const TVetorStr&)>& pRecebedor) {
  int inicio = 0;          // the first line of the block being read
  std::string fechamento;  // "</T>" while inside a block opened by "<T>"; empty outside
  for (int i = 0; i < pTexto.Length(); ++i) {
    const std::string& linha = pTexto[i];
    if (!fechamento.empty()) {
      if (linha != fechamento) continue;
    } else if (std::string_view tag = TagAbertura(linha); !tag.empty()) {
      fechamento = "</" + std::string(tag) + ">";
      continue;
    }
    const TTipoBloco tipo = TipoFimBloco(linha);
    fechamento.clear();
    if (tipo == tbNenhum) continue;
    if (tipo == pTipo && inicio == 0 && i + 1 == pTexto.Length()) {
      pRecebedor(pTexto);  // a block that is the whole text (a project without results) is not copied
    } else if (tipo == pTipo) {
      TVetorStr bloco;
      bloco.SetLength(i + 1 - inicio);
      std::copy(pTexto.begin() + inicio, pTexto.begin() + i + 1, bloco.begin());
      pRecebedor(bloco);
    }
    inicio = i + 1;
  }
}

}  // namespace MainDesk
