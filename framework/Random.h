#pragma once
// The process-wide pseudo-random generator that every library draws from (start points,
// genetic operators, random plans, shuffles). Its state lives only in the framework's shared
// library, so all libraries of a process share one sequence.
//
// The generator is xoshiro256** (64-bit output, period 2^256 - 1), seeded through splitmix64.
// The process starts with a seed taken from the clock, so runs are not repeatable; tests call
// RandSeed for a fixed sequence. It is used from one thread at a time, like the containers.

#include <cstdint>

// A uniform value in [0, 1), with 53 random bits.
double Random();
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
