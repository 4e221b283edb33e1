#include "host/hostcore/HeapPaginasGrandes.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace hostcore {

// A study of 10,000 variables touches about 10,000 fresh 4 KB pages while it is read, checked
// and set up, and on a virtual machine each first touch is a fault of several microseconds: a
// third to a half of the set-up's time. Backed by 2 MB pages the same memory costs a fault per
// 2 MB. The kernel gives them to memory that asks for them (madvise), and glibc's heap asks only
// when told by an environment variable read before main; so the heap is grown here once by the
// reserve, which the allocator keeps as its top instead of growing a page run at a time, and
// that stretch asks for large pages. The allocator's own choice of mappings for blocks above
// 128 KB (a large list of items) is raised to the reserve too: a mapping is fresh pages each
// time, and unmapped when the block goes, where the heap reuses what was freed.
void PrepararHeap(std::size_t pReserva) {
#if defined(__SANITIZE_ADDRESS__)
  return;  // the address sanitizer's allocator takes the place of the C library's
#endif
  const int reserva = static_cast<int>(pReserva);
  mallopt(M_TOP_PAD, reserva);
  mallopt(M_MMAP_THRESHOLD, std::min(reserva, 32 << 20));  // the largest the allocator takes
  // A block beyond the heap's free top makes it grow by the block and the reserve; given back,
  // it joins the top, which keeps the reserve.
  constexpr std::size_t kBloco = 1 << 20;  // beyond the free top the heap has after the start
  void* bloco = std::malloc(kBloco);
  if (!bloco) return;
  const auto pagina = static_cast<std::uintptr_t>(2) << 20;
  const auto inicio = (reinterpret_cast<std::uintptr_t>(bloco) + pagina - 1) & ~(pagina - 1);
  std::free(bloco);
  const auto fim = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(pagina - 1);
  if (fim > inicio) ::madvise(reinterpret_cast<void*>(inicio), fim - inicio, MADV_HUGEPAGE);
}

}  // namespace hostcore
