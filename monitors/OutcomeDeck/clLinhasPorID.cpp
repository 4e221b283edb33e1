#include "monitors/OutcomeDeck/clLinhasPorID.h"

namespace OutcomeDeck {

int TLinhasPorID::Linha(TintGridSheet& pTabela, int c, const std::string& pValor) {
  // Two rounds at most: a row that no longer holds its ID makes the second round read the whole
  // history again, whose answer is then the table's own.
  for (int rodada = 0; rodada < 2; ++rodada) {
    const int total = pTabela.getTotalItens();
    const tpGridSheet::TTabIndexador ordem = pTabela.GetIndexador();
    if (!valido_ || c != coluna_ || total < lidas_ || ordem.Coluna != ordem_.Coluna ||
        ordem.Crescente != ordem_.Crescente) {
      linha_.clear();
      lidas_ = 0;
      coluna_ = c;
      ordem_ = ordem;
      valido_ = true;
    }
    // try_emplace keeps the first row of an ID, as a search from the top finds it.
    celulasLidas_ += std::uint64_t(total - lidas_);
    for (; lidas_ < total; ++lidas_) linha_.try_emplace(pTabela.GetCell(lidas_, c), lidas_);
    const auto achada = linha_.find(pValor);
    if (achada == linha_.end()) return -1;
    ++celulasLidas_;
    if (pTabela.GetCell(achada->second, c) == pValor) return achada->second;
    valido_ = false;
  }
  return -1;
}

}  // namespace OutcomeDeck
