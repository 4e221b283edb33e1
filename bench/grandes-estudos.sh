#!/bin/bash
# The figures of large studies in one run, each beside its peer or its goal: opening projects of
# 500 to 5,000 flowchart nodes, studies of 100 to 10,000 variables, a resume at half a
# 1,000,000-design plan beside the unbroken run, long optimisation runs at two lengths, the save and open of projects with 100,000 and 1,000,000
# results rows and a run log of as many lines, and the hybrid genetic optimiser beside pagmo's
# sga. Times are processor times; the machine's load is printed before each program, since a
# shared machine changes them. Programs not built (a peer library missing) are said so.
# Usage: bench/grandes-estudos.sh [BUILD]   (BUILD: the build folder, default build)
set -u
build="${1:-build}/bench"
status=0
run() {
  local program="$1"
  shift
  echo
  echo "== $program $* (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
  if [[ ! -x "$build/$program" ]]; then
    echo "   not built"
    return
  fi
  "$build/$program" "$@" || status=1
}
run abertura_bench
run variaveis_bench
run host_bench
run geracoes_bench
run resultados_bench
run genetico_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving --benchmark_report_aggregates_only=false
exit $status
