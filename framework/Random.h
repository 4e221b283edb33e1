#pragma once
// The process-wide pseudo-random generator that every library draws from (start points,
// genetic operators, random plans, shuffles). Its state lives only in the framework's shared
// library, so all libraries of a process share one sequence.
//
// The generator is xoshiro256** (64-bit output, period 2^256 - 1), seeded through splitmix64.
// The process starts with a seed taken from the clock, so runs are not repeatable; tests call
// RandSeed for a fixed sequence. It is used from one thread at a time, like the containers.

#include <array>
#include <bit>
#include <cstdint>

// What the inline draw below needs of the generator; its seeding is in Random.cpp.
namespace random_interno {
// xoshiro256**'s four words, all zeros until seeded (the one state it must avoid): seeded from
// the clock on the first draw unless a seed came first.
extern std::uint64_t estado[4];
extern bool semeado;
void SemearDoRelogio();

inline std::uint64_t Proximo() {
  if (!semeado) [[unlikely]] SemearDoRelogio();
  const std::uint64_t resultado = std::rotl(estado[1] * 5, 7) * 9;
  const std::uint64_t t = estado[1] << 17;
  estado[2] ^= estado[0];
  estado[3] ^= estado[1];
  estado[1] ^= estado[2];
  estado[0] ^= estado[3];
  estado[2] ^= t;
  estado[3] = std::rotl(estado[3], 45);
  return resultado;
}
}  // namespace random_interno

// A uniform value in [0, 1), with 53 random bits. Inline: the genetic operators draw tens of
// thousands a generation, each between powers, where a call would cost more than the draw.
inline double Random() { return static_cast<double>(random_interno::Proximo() >> 11) * 0x1.0p-53; }
// A uniform integer index in [0, n), without bias; 0 when n <= 0.
int Random(int n);
// Reseeds from the clock; two calls never give the same seed, however close together.
void Randomize();
// Reseeds with a fixed value: the same seed gives the same sequence.
void RandSeed(std::uint64_t seed);
// Makes the whole process repeatable: seeds with a fixed value and turns later Randomize calls
// (the ones optimisers make when a run starts) into nothing, so the same run gives the same
// designs. For `orvalis run --seed`.
void FixarSemente(std::uint64_t seed);

// The generator's whole state: handed back to RestaurarRandom, the draws go on exactly where they
// were taken.
using TEstadoRandom = std::array<std::uint64_t, 4>;
TEstadoRandom EstadoRandom();
// Sets the generator to a state EstadoRandom gave; the all-zero state, which the generator never
// takes, changes nothing.
void RestaurarRandom(const TEstadoRandom& pEstado);

// The draws of a resumed run. An optimiser's saved state was saved with the generator at some
// point of its sequence; the caller that resumes it hands that point here before the optimiser
// starts (and takes it back with DescartarSorteiosRetomada once it returns). An engine that goes
// on from its saved state as the unbroken run went on after saving it calls RetomarSorteios, which
// sets the generator there once, so that its next draws are the unbroken run's. An engine that
// draws again what it drew before its state (a search started over from its first draws) does not
// take it and draws from the run's seed.
void GuardarSorteiosRetomada(const TEstadoRandom& pEstado);
void DescartarSorteiosRetomada();
// True when a point was handed and has now been set; false (the generator unchanged) otherwise.
bool RetomarSorteios();
