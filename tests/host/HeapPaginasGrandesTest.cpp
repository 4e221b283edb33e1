// A run prepares the heap for a large study: large blocks come from the heap, not from mappings
// of their own, and the heap's stretch asks the kernel for 2 MB pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "host/hostcore/HeapPaginasGrandes.h"

namespace {

// The line of /proc/self/smaps that heads the mapping holding the address, and that mapping's
// VmFlags line.
struct TMapeamento {
  std::string cabecalho, flags;
};

TMapeamento MapeamentoDe(const void* pEndereco) {
  const auto endereco = reinterpret_cast<std::uintptr_t>(pEndereco);
  std::ifstream smaps("/proc/self/smaps");
  TMapeamento achado;
  bool dentro = false;
  for (std::string linha; std::getline(smaps, linha);) {
    std::uintptr_t inicio = 0, fim = 0;
    char traco = 0;
    std::istringstream campos(linha);
    if (campos >> std::hex >> inicio >> traco >> fim && traco == '-' && linha.find(':') > linha.find(' ')) {
      dentro = inicio <= endereco && endereco < fim;
      if (dentro) achado.cabecalho = linha;
    } else if (dentro && linha.rfind("VmFlags:", 0) == 0) {
      achado.flags = linha;
    }
  }
  return achado;
}

}  // namespace

TEST(HeapPaginasGrandes, ABlockOfMegabytesComesFromTheHeapThatAsksForLargePages) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator has no heap of the C library to prepare";
#endif
  hostcore::PrepararHeap(std::size_t{64} << 20);
  void* bloco = std::malloc(std::size_t{8} << 20);  // a mapping of its own by the allocator's default
  ASSERT_NE(bloco, nullptr);
  std::memset(bloco, 1, std::size_t{8} << 20);
  const TMapeamento m = MapeamentoDe(static_cast<char*>(bloco) + (std::size_t{4} << 20));
  EXPECT_NE(m.cabecalho.find("[heap]"), std::string::npos) << m.cabecalho;
  EXPECT_NE(m.flags.find(" hg"), std::string::npos) << m.flags;
  std::free(bloco);
}
