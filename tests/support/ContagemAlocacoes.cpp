// The program's operator new and delete: malloc and free, as the standard library's, with a
// count of the allocations. Every form of new that delete can free is replaced with it, the
// nothrow ones too (the standard library's temporary buffers, as in stable_sort, take their
// memory with nothrow new and give it back with plain delete), so that a sanitizer sees each
// block freed the way it was allocated. The aligned forms are left to the run-time, in pairs.
#include "tests/support/ContagemAlocacoes.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAlocacoes{0};
}

long AlocacoesFeitas() { return gAlocacoes.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) {
  gAlocacoes.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  gAlocacoes.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return ::operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
