#pragma once
// The processor use of a started program, as a percentage of one processor over the interval
// since the last sample (it can exceed 100 on several processors).

#include <cstdint>

namespace platform {
class Process;
}

namespace ConsoleBridge {

class TCpuUsage {
 public:
  explicit TCpuUsage(platform::Process& processo);
  // Samples closer than 250 ms give the previous value again; an ended program gives 0.
  float GetUsoCPU();

 private:
  platform::Process& processo_;
  double cpuAnterior_ = 0;
  std::uint64_t ultimaAtualizacao_ = 0;
  float ultimoUso_ = 0;
};

}  // namespace ConsoleBridge
