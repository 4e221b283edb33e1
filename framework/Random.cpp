#include "framework/Random.h"

#include <chrono>

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The clock in nanoseconds, mixed with a count of the seeds taken, so that two seeds taken
// within one tick of the clock still differ.
std::uint64_t ClockSeed() {
  static std::uint64_t taken = 0;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::steady_clock::now().time_since_epoch();
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  seed ^= RotateLeft(static_cast<std::uint64_t>(ticks.count()), 32);
  seed += ++taken * 0xD1B54A32D192ED03ull;
  return seed;
}

void Seed(std::uint64_t seed) {
  // splitmix64 never yields four zero words, the one state xoshiro must avoid.
  for (std::uint64_t& word : random_interno::estado) word = SplitMix64(seed);
  random_interno::semeado = true;
}

}  // namespace

namespace random_interno {
// A plain array with a flag rather than a function's static: a draw, inline in its caller, tests
// the flag instead of calling a function that guards the static.
constinit std::uint64_t estado[4] = {};
constinit bool semeado = false;

void SemearDoRelogio() { Seed(ClockSeed()); }
}  // namespace random_interno

int Random(int n) {
  if (n <= 0) return 0;
  // Lemire's multiply-and-reject: the high half of a 32 x 32-bit product, redrawn in the rare
  // case that would make some indexes likelier than others.
  const std::uint32_t range = static_cast<std::uint32_t>(n);
  std::uint64_t product = (random_interno::Proximo() >> 32) * range;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
    while (low < threshold) {
      product = (random_interno::Proximo() >> 32) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

namespace {
bool repetivel = false;
}

void Randomize() {
  if (repetivel) return;
  Seed(ClockSeed());
}

void FixarSemente(std::uint64_t seed) {
  repetivel = true;
  RandSeed(seed);
}

void RandSeed(std::uint64_t seed) { Seed(seed); }

TEstadoRandom EstadoRandom() {
  if (!random_interno::semeado) random_interno::SemearDoRelogio();
  return {random_interno::estado[0], random_interno::estado[1], random_interno::estado[2], random_interno::estado[3]};
}

void RestaurarRandom(const TEstadoRandom& pEstado) {
  if (pEstado == TEstadoRandom{}) return;
  for (int i = 0; i < 4; ++i) random_interno::estado[i] = pEstado[static_cast<std::size_t>(i)];
  random_interno::semeado = true;
}

namespace {
TEstadoRandom sorteiosRetomada{};  // all zeros: none handed
}

void GuardarSorteiosRetomada(const TEstadoRandom& pEstado) { sorteiosRetomada = pEstado; }

void DescartarSorteiosRetomada() { sorteiosRetomada = TEstadoRandom{}; }

bool RetomarSorteios() {
  if (sorteiosRetomada == TEstadoRandom{}) return false;
  RestaurarRandom(sorteiosRetomada);
  sorteiosRetomada = TEstadoRandom{};
  return true;
}
