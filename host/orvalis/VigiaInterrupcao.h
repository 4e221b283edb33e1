#pragma once
// Ctrl-C is honoured within a second in every phase of a run. The first Ctrl-C asks the run to
// stop; the optimisers and the evaluation look at that request between designs. A phase that
// does not look (a plan or the start points being made, one long evaluation) is ended by this
// watch 0.5 s later (1.5 s in the sanitized build, which runs slower): it prints why and ends
// the program with the stopped status. What was written stays resumable, as after a kill: the
// run record drops an entry cut short.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace orvalis {

class TVigiaInterrupcao {
 public:
  // pPedido: set by the Ctrl-C handler. pMensagem gives what is printed when the run is ended;
  // it runs on the watch's thread. pAoPedido, when given, runs on the watch's thread as soon as
  // the request is seen (it ends what a design under way waits on, so the run can stop cleanly).
  TVigiaInterrupcao(const std::atomic<int>& pPedido, std::function<std::string()> pMensagem, int pSaida,
                    std::function<void()> pAoPedido = {});
  // The run stopped by itself: the watch ends at once (woken, not left to its next look).
  ~TVigiaInterrupcao();
  TVigiaInterrupcao(const TVigiaInterrupcao&) = delete;
  TVigiaInterrupcao& operator=(const TVigiaInterrupcao&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable acordar_;
  bool fim_ = false;  // under mutex_
  std::thread thread_;
};

}  // namespace orvalis
