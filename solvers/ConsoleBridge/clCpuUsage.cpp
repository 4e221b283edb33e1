/*
 * Turns the growth of a process's processor seconds between two samples into a percentage, keeping
 * each sample as the base of the next.
 */
#include "solvers/ConsoleBridge/clCpuUsage.h"

#include "platform/Process.h"
#include "platform/System.h"

namespace ConsoleBridge {

TCpuUsage::TCpuUsage(platform::Process& processo)
    : processo_(processo), cpuAnterior_(processo.CpuSeconds()), ultimaAtualizacao_(platform::GetTickCount64()) {}

float TCpuUsage::GetUsoCPU() {
  std::uint64_t agora = platform::GetTickCount64();
  std::uint64_t dt = agora - ultimaAtualizacao_;
  if (dt < 250) return ultimoUso_;
  ultimaAtualizacao_ = agora;
  if (!processo_.IsRunning()) {
    ultimoUso_ = 0;
    return ultimoUso_;
  }
  double cpu = processo_.CpuSeconds();
  // A gain of 0.5 processor seconds over a dt of 1000 ms gives 50.
  ultimoUso_ = static_cast<float>((cpu - cpuAnterior_) * 1000.0 / static_cast<double>(dt) * 100.0);
  cpuAnterior_ = cpu;
  return ultimoUso_;
}

}  // namespace ConsoleBridge
