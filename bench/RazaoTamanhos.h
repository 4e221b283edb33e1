#pragma once
// A task timed at two sizes ten times apart, and the ratio of its times: near 10 the task grows
// with its size, near 100 with its square. Processor time, which a loaded machine moves less
// than the wall clock.

namespace benchmark {
class State;
}

namespace orvbench {

// The processor time this process has used so far, in seconds.
double ProcessadorAgora();

// Keeps the smallest processor time of pTarefa at size pTamanho and reports it as the counter
// "ms_processador"; at a size whose tenth was measured before, also "razao": this size's smallest
// time over that one's.
void AnotarRazao(benchmark::State& state, const char* pTarefa, int pTamanho, double pSegundos);

}  // namespace orvbench
