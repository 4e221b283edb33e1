// A run prepares the heap for a large study: large blocks come from the heap, not from mappings
// of their own, and the heap's stretch asks the kernel for 2 MB pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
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

// The heap is prepared as `orvalis run` prepares it, at the start of a process: in a process
// whose heap has grown and shrunk (the other tests of this program, run before this one), the
// reserve may be taken from free room inside the heap. The check therefore runs in a fresh run of
// this program, started for it alone.
TEST(HeapPaginasGrandes, ABlockOfMegabytesComesFromTheHeapThatAsksForLargePages) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator has no heap of the C library to prepare";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        hostcore::PrepararHeap(std::size_t{64} << 20);
        void* bloco = std::malloc(std::size_t{8} << 20);  // a mapping of its own by the allocator's default
        if (!bloco) std::_Exit(3);
        std::memset(bloco, 1, std::size_t{8} << 20);
        const TMapeamento m = MapeamentoDe(static_cast<char*>(bloco) + (std::size_t{4} << 20));
        std::fprintf(stderr, "%s\n%s\n", m.cabecalho.c_str(), m.flags.c_str());
        std::_Exit(m.cabecalho.find("[heap]") == std::string::npos ? 1 : m.flags.find(" hg") == std::string::npos ? 2 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}
