#pragma once
// When a run writes its next recovery copy. The copy is the whole project with the results so
// far, so a write costs more as the run goes on: a run of 100,000 designs took about 2 s a copy,
// and copies due every 2 s from the start of the last one then followed each other without a gap,
// one per generation. The next copy is due 2 s after the last one began, and no sooner than ten
// times the last write's length after it ended, so that writing copies takes at most about a
// tenth of a long run.

#include <algorithm>
#include <chrono>

namespace hostdesk {

class TRitmoRecuperacao {
 public:
  using Relogio = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kIntervalo{2};
  static constexpr int kFatorDuracao = 10;

  bool Devida(Relogio::time_point pAgora) const { return pAgora >= proxima_; }
  void Gravada(Relogio::time_point pInicio, Relogio::time_point pFim) {
    proxima_ = std::max(pInicio + kIntervalo, pFim + kFatorDuracao * (pFim - pInicio));
  }

 private:
  Relogio::time_point proxima_{};
};

}  // namespace hostdesk
