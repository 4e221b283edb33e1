#include "host/orvalis/LimiteMemoria.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace orvalis {

std::uint64_t LimitarMemoria() {
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer reserves terabytes of address space for its shadow memory when the
  // program starts: any limit on the address space would make every later allocation fail.
  return 0;
#endif
  std::uint64_t limite = 0;
  if (const char* teste = std::getenv("ORVALIS_TEST_MEMORY_BYTES")) {
    limite = std::strtoull(teste, nullptr, 10);
  } else {
    long paginas = ::sysconf(_SC_PHYS_PAGES), tamanho = ::sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tamanho <= 0) return 0;
    limite = static_cast<std::uint64_t>(paginas) * static_cast<std::uint64_t>(tamanho) / 4 * 3;
  }
  rlimit atual{};
  if (limite == 0 || ::getrlimit(RLIMIT_AS, &atual) != 0) return 0;
  // A tighter limit set by the user stays.
  if (atual.rlim_cur != RLIM_INFINITY && atual.rlim_cur <= limite) return atual.rlim_cur;
  rlimit novo = atual;
  novo.rlim_cur = limite;
  if (atual.rlim_max != RLIM_INFINITY && novo.rlim_cur > atual.rlim_max) novo.rlim_cur = atual.rlim_max;
  return ::setrlimit(RLIMIT_AS, &novo) == 0 ? novo.rlim_cur : 0;
}

}  // namespace orvalis
