#include "host/desk/RitmoRecuperacao.h"

#include <gtest/gtest.h>

using hostdesk::TRitmoRecuperacao;
using namespace std::chrono_literals;

namespace {

// A run simulated generation by generation: each generation takes 5 ms and adds 20 designs, and
// the recovery copy of n designs takes 20 µs a design to write (2 s at 100,000), as the project
// text with the history does. The share of the run's time spent writing copies.
double ParteGravando(int pGeracoes) {
  TRitmoRecuperacao ritmo;
  auto agora = TRitmoRecuperacao::Relogio::time_point{} + 1h;
  std::chrono::nanoseconds gravando{0}, total{0};
  for (int g = 1; g <= pGeracoes; ++g) {
    agora += 5ms;
    total += 5ms;
    if (!ritmo.Devida(agora)) continue;
    const auto escrita = std::chrono::microseconds(20) * (20 * g);
    ritmo.Gravada(agora, agora + escrita);
    agora += escrita;
    gravando += escrita;
    total += escrita;
  }
  return double(gravando.count()) / double(total.count());
}

}  // namespace

// Copies of a small project come 2 s apart; as they grow, the run keeps going between them: the
// copies take a fixed small share of a long run (the next copy is larger than the one that set
// its time), however long the run.
TEST(RecoveryCopyPace, ACopyThatGrowsWithTheRunTakesAFixedSmallShareOfIt) {
  TRitmoRecuperacao ritmo;
  const auto t0 = TRitmoRecuperacao::Relogio::time_point{} + 1h;
  EXPECT_TRUE(ritmo.Devida(t0));
  ritmo.Gravada(t0, t0 + 10ms);
  EXPECT_FALSE(ritmo.Devida(t0 + 1999ms));
  EXPECT_TRUE(ritmo.Devida(t0 + 2s));
  ritmo.Gravada(t0, t0 + 1s);
  EXPECT_FALSE(ritmo.Devida(t0 + 10s));
  EXPECT_TRUE(ritmo.Devida(t0 + 11s));

  for (int geracoes : {5000, 50000, 500000}) {
    SCOPED_TRACE(geracoes);
    EXPECT_LT(ParteGravando(geracoes), 0.2);
  }
}
