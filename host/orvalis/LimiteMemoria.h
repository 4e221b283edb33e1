#pragma once
// A run's memory is bounded: a study too large for the machine (a million points per complex,
// a population beyond the memory) ends with an allocation failure, which the optimisers report
// and the run ends with, instead of driving the machine into swap until it stops answering.

#include <cstdint>

namespace orvalis {

// Limits the process's address space to three quarters of the machine's memory (or to the bytes
// in ORVALIS_TEST_MEMORY_BYTES, a test hook); returns the limit, 0 when none could be set
// (always in a build with the address sanitizer, whose shadow memory fills the address space).
std::uint64_t LimitarMemoria();

}  // namespace orvalis
