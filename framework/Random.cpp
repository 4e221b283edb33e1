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

class Xoshiro256StarStar {
 public:
  // All zeros until seeded: the one state xoshiro must avoid, so it is seeded before any draw.
  constexpr Xoshiro256StarStar() = default;

  void Seed(std::uint64_t seed) {
    // splitmix64 never yields four zero words, the one state xoshiro must avoid.
    for (std::uint64_t& word : state_) word = SplitMix64(seed);
  }

  std::uint64_t Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
  }

 private:
  std::uint64_t state_[4] = {};
};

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

// The generator, seeded from the clock on its first use. A plain object with a flag rather than
// a function's static: the draws (tens of thousands a generation of a genetic run) then take an
// inline test of the flag instead of a call to a function that guards the static.
constinit Xoshiro256StarStar generator;
constinit bool semeado = false;

[[gnu::noinline, gnu::cold]] void SemearDoRelogio() {
  generator.Seed(ClockSeed());
  semeado = true;
}

inline Xoshiro256StarStar& Generator() {
  if (!semeado) [[unlikely]] SemearDoRelogio();
  return generator;
}

}  // namespace

double Random() { return static_cast<double>(Generator().Next() >> 11) * 0x1.0p-53; }

int Random(int n) {
  if (n <= 0) return 0;
  // Lemire's multiply-and-reject: the high half of a 32 x 32-bit product, redrawn in the rare
  // case that would make some indexes likelier than others.
  const std::uint32_t range = static_cast<std::uint32_t>(n);
  std::uint64_t product = (Generator().Next() >> 32) * range;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
    while (low < threshold) {
      product = (Generator().Next() >> 32) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

namespace {
bool repetivel = false;
}

void Randomize() {
  if (!repetivel) Generator().Seed(ClockSeed());
}

void FixarSemente(std::uint64_t seed) {
  repetivel = true;
  RandSeed(seed);
}

void RandSeed(std::uint64_t seed) { Generator().Seed(seed); }
