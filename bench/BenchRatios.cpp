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

// The console report, keeping the time per iteration of every plain run.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      seconds_.emplace_back(run.run_name.function_name,
                            run.real_accumulated_time / static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::vector<std::pair<std::string, double>>& Seconds() const { return seconds_; }

 private:
  std::vector<std::pair<std::string, double>> seconds_;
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
  benchmark::ConsoleReporter reporter;
  return RunSpecified(argc, argv, reporter) ? 0 : 1;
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
  // the medians.
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> runs;
  for (const auto& [name, seconds] : reporter.Seconds()) {
    if (runs.find(name) == runs.end()) order.push_back(name);
    runs[name].push_back(seconds);
  }
  std::printf("\nTime relative to %s (1.00 = as fast, lower is faster):\n", peerSubject);
  for (const std::string& name : order) {
    std::size_t slash = name.find('/');
    if (slash == std::string::npos || name.substr(slash + 1) == peerSubject) continue;
    auto peer = runs.find(name.substr(0, slash + 1) + peerSubject);
    if (peer == runs.end()) continue;
    const double peerMedian = Median(peer->second);
    if (peerMedian <= 0) continue;
    const std::vector<double>& own = runs[name];
    std::printf("  %-44s %6.2fx", name.c_str(), Median(own) / peerMedian);
    if (own.size() > 1 || peer->second.size() > 1)
      std::printf("  (medians of %zu and %zu runs)", own.size(), peer->second.size());
    std::printf("\n");
  }
  return 0;
}

}  // namespace orvbench
