#include "platform/ServerCalls.h"

#include <QCoreApplication>
#include <QThread>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Forms.h"

namespace platform {

namespace {

std::atomic<int> handlingEvents{0};

// Never destroyed: a call may still be waited on while the program's statics go.
std::mutex& AwaitedMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}
std::multiset<int>& Awaited() {
  static auto* awaited = new std::multiset<int>();
  return *awaited;
}

class Awaiting {
 public:
  explicit Awaiting(int pid) : pid_(pid) {
    if (pid_ <= 0) return;
    std::lock_guard lock(AwaitedMutex());
    Awaited().insert(pid_);
  }
  ~Awaiting() {
    if (pid_ <= 0) return;
    std::lock_guard lock(AwaitedMutex());
    Awaited().erase(Awaited().find(pid_));
  }
  Awaiting(const Awaiting&) = delete;
  Awaiting& operator=(const Awaiting&) = delete;

 private:
  int pid_;
};

// The ticks of the ServerCallsWaitHook objects alive, the newest last. Only the events thread
// touches them.
std::vector<const std::function<void()>*>& WaitHooks() {
  static auto* hooks = new std::vector<const std::function<void()>*>();
  return *hooks;
}

void RunWaitHook() {
  if (!WaitHooks().empty()) (*WaitHooks().back())();
}

bool OnEventsThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

struct Job {
  const std::function<void()>* call = nullptr;
  std::exception_ptr error;
  std::atomic<bool> done{false};
};

// A call usually ends within a millisecond, and a design makes many one after another: for that
// long each thread looks for the other's hand-over without sleeping (yielding the processor), so
// that a call does not wait for a sleeping thread to be woken twice.
constexpr auto kSpin = std::chrono::milliseconds(1);

// The thread that runs the calls made from the events thread, one after another. Started on
// first use and never ended nor destroyed: the program may end while it waits for work.
class Helper {
 public:
  static Helper& Get() {
    static auto* helper = new Helper();
    return *helper;
  }

  // Runs the job there, handling the window's events every 10 ms until it has ended.
  void Run(Job& job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(&job);
    }
    work_.notify_one();
    const auto spinEnd = std::chrono::steady_clock::now() + kSpin;
    while (!job.done.load() && std::chrono::steady_clock::now() < spinEnd) std::this_thread::yield();
    std::unique_lock lock(mutex_);
    while (!job.done.load()) {
      lock.unlock();
      RunWaitHook();
      lock.lock();
      if (done_.wait_for(lock, std::chrono::milliseconds(10), [&] { return job.done.load(); })) break;
      lock.unlock();
      Application->ProcessMessages();
      lock.lock();
    }
  }

 private:
  Helper() { std::thread([this] { Loop(); }).detach(); }

  Job* Next() {
    const auto spinEnd = std::chrono::steady_clock::now() + kSpin;
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (!jobs_.empty()) break;
      }
      if (std::chrono::steady_clock::now() >= spinEnd) break;
      std::this_thread::yield();
    }
    std::unique_lock lock(mutex_);
    work_.wait(lock, [this] { return !jobs_.empty(); });
    Job* job = jobs_.front();
    jobs_.pop_front();
    return job;
  }

  void Loop() {
    // A write to a server's pipe that broke (its program died) fails with an error the call
    // reports, instead of ending the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
      Job* job = Next();
      try {
        (*job->call)();
      } catch (...) {
        job->error = std::current_exception();
      }
      {
        std::lock_guard lock(mutex_);
        job->done = true;
      }
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::deque<Job*> jobs_;
};

}  // namespace

ServerCallsHandleEvents::ServerCallsHandleEvents() { ++handlingEvents; }
ServerCallsHandleEvents::~ServerCallsHandleEvents() { --handlingEvents; }

ServerCallsWaitHook::ServerCallsWaitHook(std::function<void()> tick) : tick_(std::move(tick)) {
  WaitHooks().push_back(&tick_);
}
ServerCallsWaitHook::~ServerCallsWaitHook() {
  std::vector<const std::function<void()>*>& hooks = WaitHooks();
  hooks.erase(std::find(hooks.begin(), hooks.end(), &tick_));
}

void CallServer(int pid, const std::function<void()>& call) {
  Awaiting awaiting(pid);
  if (handlingEvents.load() == 0 || !OnEventsThread()) {
    call();
    return;
  }
  Job job;
  job.call = &call;
  Helper::Get().Run(job);
  if (job.error) std::rethrow_exception(job.error);
}

std::vector<int> AwaitedPrograms() {
  std::lock_guard lock(AwaitedMutex());
  return {Awaited().begin(), Awaited().end()};
}

}  // namespace platform
