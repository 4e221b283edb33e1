#pragma once
// A few threads kept for the whole program to share one piece of work out at once: the work is
// cut into numbered jobs (a picture's bands of rows, say), the workers and the calling thread take
// them one after another, and the call returns when all have ended. Threads are started once, not
// per call, so a job may be as short as a fraction of a millisecond.

#include <functional>
#include <memory>

namespace platform {

class TWorkerPool {
 public:
  // `threads` counts the caller: threads - 1 workers are started (none for 1).
  explicit TWorkerPool(int threads);
  ~TWorkerPool();
  TWorkerPool(const TWorkerPool&) = delete;
  TWorkerPool& operator=(const TWorkerPool&) = delete;

  // The program's pool, started on first use: one thread for each processor the program may run
  // on (so a program held to one processor gets no workers).
  static TWorkerPool& Shared();

  // The threads that run a call's jobs, the caller's included.
  int Threads() const;

  // Runs job(0) ... job(count - 1), each once, on the workers and the calling thread, and returns
  // when all have ended; a job's exception is thrown here once all have ended (the first if
  // several threw). While another call runs (from another thread, or from inside a job) the jobs
  // run one after another on the calling thread.
  void Run(int count, const std::function<void(int)>& job);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
