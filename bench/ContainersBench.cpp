// The value containers against std::vector doing the same work: appending, copying and sorting
// a million doubles and a million strings, and sorting the rows of a matrix by a column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchRatios.h"
#include "framework/Random.h"
#include "framework/tpMatrix.h"

namespace {

constexpr int kCount = 1000000;
constexpr int kRows = 100000;
constexpr int kColumns = 4;

// The static is filled on the first call and shared afterwards. The benchmarks call it ahead of
// their timing loops, so drawing a million values is never measured.
const std::vector<double>& SourceDoubles() {
  static const std::vector<double> values = [] {
    // Seeding right before the draws keeps the data independent of whichever benchmarks ran
    // earlier, for example when a filter skips some.
    RandSeed(1);
    std::vector<double> v(kCount);
    for (double& x : v) x = Random() * 1000;
    return v;
  }();
  return values;
}

// Lines of 6 to 40 characters, as the text exports hold; the longer ones live on the heap.
const std::vector<std::string>& SourceStrings() {
  static const std::vector<std::string> texts = [] {
    RandSeed(2);
    std::vector<std::string> v(kCount);
    for (std::string& s : v) {
      // The prefix has 5 characters, the number 1 to 6 digits and the padding 0 to 29: the
      // shortest line is 5 + 1 + 0 = 6 and the longest 5 + 6 + 29 = 40.
      s = "line " + std::to_string(Random(1000000));
      s.append(static_cast<std::size_t>(Random(30)), 'x');
    }
    return v;
  }();
  return texts;
}

const std::vector<std::vector<double>>& SourceRows() {
  static const std::vector<std::vector<double>> rows = [] {
    RandSeed(3);
    // Each row is a vector with its own allocation. Keys drawn from 1,000 values over 100,000 rows
    // repeat about 100 times each.
    std::vector<std::vector<double>> m(kRows, std::vector<double>(kColumns));
    for (auto& row : m)
      for (double& x : row) x = Random(1000);  // repeated keys, so stability matters
    return m;
  }();
  return rows;
}

// Builds the container element by element; callers do this before their loops, so the conversion
// stays out of the timings.
TVetor ToVetor(const std::vector<double>& values) {
  TVetor v;
  for (double x : values) v.Append(x);
  return v;
}

TVetorStr ToVetorStr(const std::vector<std::string>& texts) {
  TVetorStr v;
  StringListToVetorStr(v, texts);
  return v;
}

// ---- Appending one element at a time

void AppendDoublesRoutine(benchmark::State& state) {
  const auto& source = SourceDoubles();
  for (auto _ : state) {
    // The container is created and destroyed inside the timed body, so growth from empty and the
    // final release both count, in the peers too.
    TVetor v;
    for (double x : source) AdicionarFloatToVetor(v, x);
    // Handing the pointer to DoNotOptimize keeps the compiler from dropping a container nobody
    // reads.
    benchmark::DoNotOptimize(v.data());
  }
}

void AppendDoublesHandle(benchmark::State& state) {
  const auto& source = SourceDoubles();
  for (auto _ : state) {
    TVetor v;
    for (double x : source) v.Append(x);
    benchmark::DoNotOptimize(v.data());
  }
}

void AppendDoublesVector(benchmark::State& state) {
  const auto& source = SourceDoubles();
  for (auto _ : state) {
    // No reserve here: the vector pays for its reallocations as it grows, since appending is what
    // is compared.
    std::vector<double> v;
    for (double x : source) v.push_back(x);
    benchmark::DoNotOptimize(v.data());
  }
}

void AppendStringsRoutine(benchmark::State& state) {
  const auto& source = SourceStrings();
  for (auto _ : state) {
    TVetorStr v;
    for (const std::string& s : source) AdicionarStrToVetorStr(v, s);
    benchmark::DoNotOptimize(v.data());
  }
}

void AppendStringsHandle(benchmark::State& state) {
  const auto& source = SourceStrings();
  for (auto _ : state) {
    TVetorStr v;
    for (const std::string& s : source) v.Append(s);
    benchmark::DoNotOptimize(v.data());
  }
}

void AppendStringsVector(benchmark::State& state) {
  const auto& source = SourceStrings();
  for (auto _ : state) {
    std::vector<std::string> v;
    for (const std::string& s : source) v.push_back(s);
    benchmark::DoNotOptimize(v.data());
  }
}

// ---- Deep copies

void CopyDoublesRoutine(benchmark::State& state) {
  TVetor source = ToVetor(SourceDoubles());
  for (auto _ : state) {
    TVetor copy;
    CopiarVetor(copy, source);
    benchmark::DoNotOptimize(copy.data());
  }
}

void CopyDoublesVector(benchmark::State& state) {
  const std::vector<double> source = SourceDoubles();
  for (auto _ : state) {
    // The copy constructor knows the final size, so the doubles take one allocation and no
    // regrowth.
    std::vector<double> copy(source);
    benchmark::DoNotOptimize(copy.data());
  }
}

void CopyStringsRoutine(benchmark::State& state) {
  TVetorStr source = ToVetorStr(SourceStrings());
  for (auto _ : state) {
    TVetorStr copy;
    CopiarVetorStr(copy, source);
    benchmark::DoNotOptimize(copy.data());
  }
}

void CopyStringsVector(benchmark::State& state) {
  const std::vector<std::string> source = SourceStrings();
  for (auto _ : state) {
    // Besides the array itself, each string too long for the in-object buffer needs an allocation
    // of its own.
    std::vector<std::string> copy(source);
    benchmark::DoNotOptimize(copy.data());
  }
}

// ---- Sorting the elements (the unsorted data is laid out again outside the timing)

template <class Container, class Value>
void SortElements(benchmark::State& state, Container v, const std::vector<Value>& source) {
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, every iteration after the first would sort data already in order.
    std::copy(source.begin(), source.end(), v.begin());
    state.ResumeTiming();
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
}

void SortDoublesHandle(benchmark::State& state) {
  SortElements(state, ToVetor(SourceDoubles()), SourceDoubles());
}
void SortDoublesVector(benchmark::State& state) {
  // The first argument is copied into the by-value parameter, so the shared static data stays
  // unsorted for later benchmarks.
  SortElements(state, SourceDoubles(), SourceDoubles());
}
void SortStringsHandle(benchmark::State& state) {
  SortElements(state, ToVetorStr(SourceStrings()), SourceStrings());
}
void SortStringsVector(benchmark::State& state) {
  SortElements(state, SourceStrings(), SourceStrings());
}

// ---- Sorting the rows of a matrix by a column: a sorted deep copy, stable for equal keys

void SortRowsRoutine(benchmark::State& state) {
  TMatriz source;
  // The matrix is assembled once, row by row, before the timing starts; the iterations only read
  // it as the source.
  for (const auto& row : SourceRows()) AdicionarVetorToMatriz(source, ToVetor(row));
  for (auto _ : state) {
    TMatriz sorted;
    // Column 1 is the key here and in the std::vector peer's a[1]; changing one alone would make
    // the pair sort by different data.
    OrdenarMatriz(sorted, source, 1, true);
    benchmark::DoNotOptimize(sorted.data());
  }
}

void SortRowsVector(benchmark::State& state) {
  const std::vector<std::vector<double>> source = SourceRows();
  for (auto _ : state) {
    // The copy belongs to the measured work, because the routine also leaves its source alone and
    // delivers a separate result.
    std::vector<std::vector<double>> sorted(source);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a[1] < b[1]; });
    benchmark::DoNotOptimize(sorted.data());
  }
}

// Iterations repeat until about 0.3 seconds have been measured, and results are shown in
// milliseconds.
void Register(const char* name, void (*function)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->MinTime(0.3);
}

}  // namespace

int main(int argc, char** argv) {
  // The text before the slash is shared by the variants of one workload and the text after it
  // tells them apart. Each workload has a variant ending in exactly the peer name passed to
  // RunWithRatios below.
  Register("AppendDoubles/AdicionarFloatToVetor", AppendDoublesRoutine);
  Register("AppendDoubles/TVetor.Append", AppendDoublesHandle);
  Register("AppendDoubles/std::vector", AppendDoublesVector);
  Register("AppendStrings/AdicionarStrToVetorStr", AppendStringsRoutine);
  Register("AppendStrings/TVetorStr.Append", AppendStringsHandle);
  Register("AppendStrings/std::vector", AppendStringsVector);
  Register("CopyDoubles/CopiarVetor", CopyDoublesRoutine);
  Register("CopyDoubles/std::vector", CopyDoublesVector);
  Register("CopyStrings/CopiarVetorStr", CopyStringsRoutine);
  Register("CopyStrings/std::vector", CopyStringsVector);
  Register("SortDoubles/TVetor", SortDoublesHandle);
  Register("SortDoubles/std::vector", SortDoublesVector);
  Register("SortStrings/TVetorStr", SortStringsHandle);
  Register("SortStrings/std::vector", SortStringsVector);
  // The 100k is typed by hand and has to follow kRows if that changes.
  Register("SortRows100k/OrdenarMatriz", SortRowsRoutine);
  Register("SortRows100k/std::vector", SortRowsVector);
  return orvbench::RunWithRatios(argc, argv, "std::vector");
}
