#include "platform/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// The processors this process may run on (taskset and cgroups' cpusets narrow them).
int ProcessorsAllowed() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// One call's jobs. Workers hold it by a shared pointer, so a worker that wakes after the call has
// ended finds no job left in it instead of taking one of the next call's.
struct Batch {
  const std::function<void(int)>* job = nullptr;
  int count = 0;
  std::atomic<int> next{0};
  std::atomic<int> left{0};
  std::mutex mutex;
  std::condition_variable finished;
  std::exception_ptr error;

  // Takes and runs jobs until none is left.
  void Work() {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      try {
        (*job)(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!error) error = std::current_exception();
      }
      if (left.fetch_sub(1) == 1) {
        std::lock_guard<std::mutex> lock(mutex);
        finished.notify_all();
      }
    }
  }
};

}  // namespace

struct TWorkerPool::State {
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;
  std::shared_ptr<Batch> batch;  // the call running, if any
  unsigned long generation = 0;  // counts the calls, so each worker joins each call once
  bool stopping = false;
  std::atomic<bool> busy{false};  // a call is using the workers

  void Worker() {
    unsigned long seen = 0;
    for (;;) {
      std::shared_ptr<Batch> mine;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return stopping || generation != seen; });
        if (stopping) return;
        seen = generation;
        mine = batch;
      }
      if (mine) mine->Work();
    }
  }
};

TWorkerPool::TWorkerPool(int threads) : state_(std::make_unique<State>()) {
  for (int i = 1; i < threads; ++i) state_->workers.emplace_back([s = state_.get()] { s->Worker(); });
}

TWorkerPool::~TWorkerPool() {
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_all();
  for (std::thread& t : state_->workers) t.join();
}

TWorkerPool& TWorkerPool::Shared() {
  static TWorkerPool pool(ProcessorsAllowed());
  return pool;
}

int TWorkerPool::Threads() const { return static_cast<int>(state_->workers.size()) + 1; }

void TWorkerPool::Run(int count, const std::function<void(int)>& job) {
  if (count <= 0) return;
  bool idle = false;
  if (state_->workers.empty() || count == 1 || !state_->busy.compare_exchange_strong(idle, true)) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  auto batch = std::make_shared<Batch>();
  batch->job = &job;
  batch->count = count;
  batch->left = count;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->batch = batch;
    ++state_->generation;
  }
  state_->wake.notify_all();
  batch->Work();
  {
    std::unique_lock<std::mutex> lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->left.load() == 0; });
  }
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->batch.reset();
  }
  state_->busy = false;
  if (batch->error) std::rethrow_exception(batch->error);
}

}  // namespace platform
