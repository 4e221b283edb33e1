#pragma once
// The main of a benchmark program that compares our code with a peer: benchmarks are named
// "Task/Subject" and every task has one run whose subject is the peer; after the usual report
// a table gives, per task, each subject's time divided by the peer's (1.00 = as fast), the
// wall-clock ratio and, in brackets, the ratio of processor times. With
// --benchmark_repetitions it divides the medians of the repetitions (add
// --benchmark_enable_random_interleaving on a loaded machine); with aggregates only it divides
// the reported medians.
//
// Both return 1 when a benchmark ended with an error (State::SkipWithError): a benchmark that
// checks its work happened fails the program when it did not.

namespace orvbench {

int RunWithRatios(int argc, char** argv, const char* peerSubject);

// The main of a benchmark program without a peer: the usual report, with the same warm-up and
// allocator settings as RunWithRatios.
int Run(int argc, char** argv);

}  // namespace orvbench
