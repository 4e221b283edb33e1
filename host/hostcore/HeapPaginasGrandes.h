#pragma once
// The process's heap laid out for a large study before anything large is allocated.

#include <cstddef>

namespace hostcore {

// Makes the heap grow in one stretch of pReserva bytes (address space only, no memory until it
// is touched) that the kernel may back with 2 MB pages, and keeps large blocks in the heap
// instead of mappings of their own. See the definition for why.
void PrepararHeap(std::size_t pReserva);

}  // namespace hostcore
