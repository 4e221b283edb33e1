#include "bench/BenchRatios.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvbench {
namespace {

// The wall-clock and the processor time of one iteration of a run.
struct Times {
  double real = 0, cpu = 0;
};

// The console report, keeping the times per iteration of every plain run, and the medians of the
// repetitions as reported (with --benchmark_report_aggregates_only the plain runs are not).
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      falhou_ = falhou_ || run.error_occurred;
      if (run.error_occurred || run.iterations == 0) continue;
      const double n = static_cast<double>(run.iterations);
      const Times t{run.real_accumulated_time / n, run.cpu_accumulated_time / n};
      if (run.run_type == Run::RT_Iteration) times_.emplace_back(run.run_name.function_name, t);
      else if (run.aggregate_name == "median") medians_.emplace_back(run.run_name.function_name, t);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // The plain runs' times, or the reported medians when no plain run was reported.
  const std::vector<std::pair<std::string, Times>>& Recorded() const { return times_.empty() ? medians_ : times_; }
  // A run ended with an error: the work it names did not happen as it should.
  bool Falhou() const { return falhou_; }

 private:
  bool falhou_ = false;
  std::vector<std::pair<std::string, Times>> times_, medians_;
};

// glibc moves its mmap and trim thresholds as blocks are freed, so by default whether a block
// comes as fresh pages (a page fault each, costly on a virtual machine) depends on what ran
// before: the same benchmark then varies several times over with its place in the run. Fixed
// thresholds keep freed memory for reuse, and both subjects of a task share the allocator.
void FixAllocatorThresholds() {
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // glibc's largest
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// Every benchmark runs a while untimed before it is timed, unless the command line says
// otherwise: the first runs meet a cold heap and cold caches (a first copy of a million strings
// on fresh pages measured anywhere from 1 to 21 times its later runs).
std::vector<char*> WithWarmUp(int argc, char** argv) {
  static char warmUp[] = "--benchmark_min_warmup_time=0.2";
  std::vector<char*> args(argv, argv + argc);
  bool given = false;
  for (int i = 1; i < argc; ++i) given = given || std::string(argv[i]).rfind("--benchmark_min_warmup_time", 0) == 0;
  if (!given) args.insert(args.begin() + 1, warmUp);
  args.push_back(nullptr);
  return args;
}

// Runs the registered benchmarks through the reporter with fixed allocator thresholds and the
// warm-up; false when the command line holds an argument nobody knows.
bool RunSpecified(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
  FixAllocatorThresholds();
  std::vector<char*> args = WithWarmUp(argc, argv);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}

}  // namespace

int Run(int argc, char** argv) {
  RecordingReporter reporter;
  return RunSpecified(argc, argv, reporter) && !reporter.Falhou() ? 0 : 1;
}

namespace {
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}
}  // namespace

int RunWithRatios(int argc, char** argv, const char* peerSubject) {
  RecordingReporter reporter;
  if (!RunSpecified(argc, argv, reporter)) return 1;

  // Every repetition of a task's runs, in the order the tasks first ran: with repetitions (and
  // best with --benchmark_enable_random_interleaving on a loaded machine) the ratio is that of
  // the medians. The ratio of processor times is printed beside: on a machine with more
  // runnable programs than cores the wall clock also counts the waits for a core.
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> real, cpu;
  for (const auto& [name, times] : reporter.Recorded()) {
    if (real.find(name) == real.end()) order.push_back(name);
    real[name].push_back(times.real);
    cpu[name].push_back(times.cpu);
  }
  std::printf("\nTime relative to %s (1.00 = as fast, lower is faster; processor time in brackets):\n", peerSubject);
  for (const std::string& name : order) {
    std::size_t slash = name.find('/');
    if (slash == std::string::npos || name.substr(slash + 1) == peerSubject) continue;
    const std::string peer = name.substr(0, slash + 1) + peerSubject;
    if (real.find(peer) == real.end()) continue;
    const double peerMedian = Median(real[peer]), peerCpu = Median(cpu[peer]);
    if (peerMedian <= 0) continue;
    std::printf("  %-44s %6.2fx", name.c_str(), Median(real[name]) / peerMedian);
    if (peerCpu > 0) std::printf(" (%.2fx)", Median(cpu[name]) / peerCpu);
    if (real[name].size() > 1 || real[peer].size() > 1)
      std::printf("  medians of %zu and %zu runs", real[name].size(), real[peer].size());
    std::printf("\n");
  }
  return reporter.Falhou() ? 1 : 0;
}

}  // namespace orvbench
