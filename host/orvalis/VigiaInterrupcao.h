#pragma once
// Ctrl-C is honoured within a second in every phase of a run. The first Ctrl-C asks the run to
// stop; the optimisers and the evaluation look at that request between designs. A phase that
// does not look (a plan or the start points being made, one long evaluation) is ended by this
// watch 0.5 s later: it prints why and ends the program with the stopped status. What was
// written stays resumable, as after a kill: the run record drops an entry cut short.

#include <signal.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace orvalis {

class TVigiaInterrupcao {
 public:
  // pPedido: set by the Ctrl-C handler. pMensagem gives what is printed when the run is ended;
  // it runs on the watch's thread.
  TVigiaInterrupcao(const volatile sig_atomic_t& pPedido, std::function<std::string()> pMensagem, int pSaida);
  // The run stopped by itself: the watch ends.
  ~TVigiaInterrupcao();
  TVigiaInterrupcao(const TVigiaInterrupcao&) = delete;
  TVigiaInterrupcao& operator=(const TVigiaInterrupcao&) = delete;

 private:
  std::atomic<bool> fim_{false};
  std::thread thread_;
};

}  // namespace orvalis
