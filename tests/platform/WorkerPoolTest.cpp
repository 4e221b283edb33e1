// The worker pool: every job once, the call returning when all have ended, errors passed on.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/WorkerPool.h"

using platform::TWorkerPool;

namespace {

// Each job once, whatever the threads and the jobs' number; the results are all there on return.
TEST(WorkerPool, RunsEveryJobOnceAndReturnsWhenAllHaveEnded) {
  struct Case {
    int threads, jobs;
  };
  for (const Case c : {Case{1, 5}, Case{4, 1}, Case{4, 3}, Case{4, 64}, Case{3, 1000}}) {
    TWorkerPool pool(c.threads);
    EXPECT_EQ(pool.Threads(), c.threads);
    for (int call = 0; call < 20; ++call) {
      std::vector<int> runs(static_cast<std::size_t>(c.jobs), 0);
      pool.Run(c.jobs, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
      EXPECT_EQ(runs, std::vector<int>(runs.size(), 1)) << c.threads << " threads, " << c.jobs << " jobs";
    }
  }
}

// The jobs really run side by side: four jobs that each wait for all four to have started end.
TEST(WorkerPool, JobsRunAtTheSameTime) {
  TWorkerPool pool(4);
  std::atomic<int> started{0};
  pool.Run(4, [&](int) {
    ++started;
    while (started.load() < 4) std::this_thread::yield();
  });
  EXPECT_EQ(started.load(), 4);
}

// A job's exception reaches the caller after the other jobs ended; a call from inside a job runs
// its jobs on that thread; the pool is usable afterwards.
TEST(WorkerPool, ErrorsReachTheCallerAndCallsFromJobsRunInline) {
  TWorkerPool pool(3);
  std::atomic<int> ended{0};
  EXPECT_THROW(pool.Run(10,
                        [&](int i) {
                          if (i == 4) throw std::runtime_error("job 4");
                          ++ended;
                        }),
               std::runtime_error);
  EXPECT_EQ(ended.load(), 9);
  std::atomic<int> inner{0};
  pool.Run(3, [&](int) {
    const std::thread::id outer = std::this_thread::get_id();
    pool.Run(5, [&](int) {
      EXPECT_EQ(std::this_thread::get_id(), outer);
      ++inner;
    });
  });
  EXPECT_EQ(inner.load(), 15);
  EXPECT_GE(TWorkerPool::Shared().Threads(), 1);
}

}  // namespace
