// The blocks of the arrays (TArray.h): small ones kept by their thread when freed, for the next
// block of their size.
//
// A population's generation makes and drops hundreds of small arrays of the same few sizes (a
// design's inputs, its results): given back to the C library in such a batch they overflow its
// per-thread cache, and the next large block asked for makes it sort them all into its bins.
// Kept here they are handed out again at the cost of a list's pop. Sizes are rounded to 16 bytes
// (every block is asked for at its rounded size, so a kept block fits any request of its class);
// at most kPorClasse blocks of a class and kBytes in all are kept a thread; a thread that ends
// gives its blocks back. Under the address sanitizer every block goes to the C library, so that
// it still sees each use after a free.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "framework/TArray.h"

namespace tarray_detail {

namespace {

constexpr std::size_t kClasses = 32;  // blocks of 16 to 512 bytes
// A generation of a population of 100 frees and then asks again for about 1,250 blocks of a
// class (a design's one-value results, its inputs): a bound of 1,024 sent the rest back to the
// C library each generation and took them from it again in the next.
constexpr std::uint32_t kPorClasse = 4096;
constexpr std::size_t kBytes = std::size_t{2} << 20;

// A thread's kept blocks, each class a list linked through the blocks' first word. Trivially
// destructible, so that it can still be read after the thread's end has emptied it.
struct TGuardados {
  void* topo[kClasses];
  std::uint32_t quantos[kClasses];
  std::size_t bytes;
  bool registrado;  // the thread's end will give the blocks back (TFimDaThread made)
  bool encerrado;   // the thread has ended: nothing more is kept
};
thread_local TGuardados guardados{};

void Esvaziar(TGuardados& g) noexcept {
  for (std::size_t c = 0; c < kClasses; ++c) {
    while (void* bloco = g.topo[c]) {
      std::memcpy(&g.topo[c], bloco, sizeof(void*));
      std::free(bloco);
    }
    g.quantos[c] = 0;
  }
  g.bytes = 0;
}

// Made in a thread when it first keeps a block; its end gives the blocks back.
struct TFimDaThread {
  TFimDaThread() { guardados.registrado = true; }
  ~TFimDaThread() {
    Esvaziar(guardados);
    guardados.encerrado = true;
  }
};
thread_local TFimDaThread fimDaThread;

}  // namespace

void* AlocarBloco(std::size_t bytes) {
  const std::size_t tamanho = TamanhoBloco(bytes);
#if !defined(__SANITIZE_ADDRESS__)
  if (tamanho <= 16 * kClasses) {
    TGuardados& g = guardados;
    const std::size_t c = tamanho / 16 - 1;
    if (void* bloco = g.topo[c]) {
      std::memcpy(&g.topo[c], bloco, sizeof(void*));
      // The next block of the class is fetched now, for writing: a list of a thousand blocks
      // freed a while ago is seldom in the first cache, and the next pop would wait on reading
      // its link (a prefetch of a null pointer does nothing).
      __builtin_prefetch(g.topo[c], 1);
      --g.quantos[c];
      g.bytes -= tamanho;
      return bloco;
    }
  }
#endif
  void* bloco = std::malloc(tamanho);
  if (!bloco) throw std::bad_alloc();
  return bloco;
}

void LiberarBloco(void* bloco, std::size_t bytes) noexcept {
#if !defined(__SANITIZE_ADDRESS__)
  const std::size_t tamanho = TamanhoBloco(bytes);
  if (tamanho <= 16 * kClasses) {
    TGuardados& g = guardados;
    const std::size_t c = tamanho / 16 - 1;
    if (!g.encerrado && g.quantos[c] < kPorClasse && g.bytes + tamanho <= kBytes) {
      if (!g.registrado) (void)fimDaThread;  // made once, so that the thread's end gives the blocks back
      std::memcpy(bloco, &g.topo[c], sizeof(void*));
      g.topo[c] = bloco;
      ++g.quantos[c];
      g.bytes += tamanho;
      return;
    }
  }
#else
  (void)bytes;
#endif
  std::free(bloco);
}

}  // namespace tarray_detail
