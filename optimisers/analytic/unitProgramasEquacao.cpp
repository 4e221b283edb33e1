/*
 * Keeps compiled equation programs for the whole process in one mutex-guarded table, found by text
 * key, beside a lock-free count of compilations.
 */
#include "optimisers/analytic/unitProgramasEquacao.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {

constexpr std::size_t kMaximoGuardados = 4096;

struct TGuarda {
  std::mutex trava;
  std::unordered_map<std::string, TProgramaEquacao> programas;
};

TGuarda& Guarda() {
  static TGuarda guarda;
  return guarda;
}

std::atomic<std::uint64_t> compiladas{0};

}  // namespace

std::optional<TProgramaEquacao> ProgramaGuardado(const std::string& pChave) {
  TGuarda& g = Guarda();
  std::lock_guard<std::mutex> trava(g.trava);
  auto achado = g.programas.find(pChave);
  if (achado == g.programas.end()) return std::nullopt;
  // The copy is made before the lock is released, so a later clear cannot touch the caller's
  // program.
  return achado->second;
}

void GuardarPrograma(const std::string& pChave, TProgramaEquacao pPrograma) {
  TGuarda& g = Guarda();
  std::lock_guard<std::mutex> trava(g.trava);
  // A full table is emptied whole: storing at 4096 entries leaves just the new one, even when its
  // key was already kept.
  if (g.programas.size() >= kMaximoGuardados) g.programas.clear();
  g.programas.insert_or_assign(pChave, std::move(pPrograma));
}

std::uint64_t EquacoesCompiladas() { return compiladas.load(std::memory_order_relaxed); }

void ContarCompilacao() { compiladas.fetch_add(1, std::memory_order_relaxed); }
