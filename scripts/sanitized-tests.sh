#!/usr/bin/env bash
# Runs every test of a build tree made with ORV_SANITIZE=ON (`make sanitize` makes build-san) and
# fails when a test fails or when any process reported a fault: the test programs, the `orvalis`
# runs they start and every other program of ours they run inherit the options set here.
#   scripts/sanitized-tests.sh [BUILD_DIR] [JOBS] [ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build-san}" && pwd)
jobs=${2:-$(nproc)}
shift $(($# < 2 ? $# : 2))

# Every report goes to a file of its own (reports/<program>.<pid>), so that a fault in a process
# whose exit status no test looks at (a server, a program run in the background) is seen too.
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"

# One suppressions file for the three run-times; each takes only its own kinds of entries.
supp=$build/sanitizer-suppressions
mkdir -p "$supp"
entries() { grep -E "^($1):" "$root/scripts/sanitizers.supp" || true; }
entries 'interceptor_name|interceptor_via_fun|interceptor_via_lib|odr_violation' > "$supp/asan.supp"
entries 'leak' > "$supp/lsan.supp"
grep -Ev '^(#|$|interceptor_name|interceptor_via_fun|interceptor_via_lib|odr_violation|leak)' \
  "$root/scripts/sanitizers.supp" > "$supp/ubsan.supp" || true

common="log_path=$reports/report:log_exe_name=1"
# intercept_tls_get_addr=0: the address sanitizer's run-time (GCC 12's) records the thread-local
# block of each library loaded with dlopen from __tls_get_addr, and it takes a block that the
# allocator happened to place 16 bytes past a page boundary for an older C library's layout,
# reading the allocator's own chunk header as the block's start and size. The leak checker's
# tracer then scans that bogus range at exit and crashes (libjpeg's 8-byte block, loaded with
# Qt's image plug-ins, landed there in every workbench test once the heap's layout moved). Off,
# those blocks are still found as heap blocks reachable from the thread's vector of blocks, so no
# pointer they hold is lost to the leak check.
export ASAN_OPTIONS="$common:halt_on_error=1:intercept_tls_get_addr=0:suppressions=$supp/asan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="$common:halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"

# Some reports reach standard error instead of the file (the undefined-behaviour checks in the
# office server's library did, for a reason not yet found): those are in the tests' output that
# CTest keeps, and each run of CTest replaces, so it is read after each run.
findings='runtime error: |ERROR: (AddressSanitizer|LeakSanitizer)'
output_findings() {
  if grep -q -E "$findings" "$build"/Testing/Temporary/LastTest*.log 2> /dev/null; then
    echo "Sanitizer reports in the tests' output ($build/Testing/Temporary/):"
    grep -h -E "$findings" "$build"/Testing/Temporary/LastTest*.log
    return 1
  fi
}

status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" "$@") || status=$?
output_findings || status=1

# A test that failed only because the leak checker crashed at its program's exit (no finding; see
# scripts/sanitizer-tool-failures.py) runs once more, and its second run decides. Any other failed
# test, or the same crash again, fails the run.
rm -rf "$build/sanitizer-tool-failures"
again=$(python3 "$root/scripts/sanitizer-tool-failures.py" "$build" "$reports") || again=""
if ((status != 0)) && [[ -n "$again" ]] && output_findings > /dev/null; then
  echo "Running again the tests that failed only for the leak checker's own crash: $again"
  status=0
  (cd "$build" && ctest --output-on-failure -I "0,0,0,${again// /,}") || status=$?
  output_findings || status=1
fi

shopt -s nullglob
found=("$reports"/*)
if ((${#found[@]} > 0)); then
  echo "Sanitizer reports (${#found[@]}), in $reports:"
  for f in "${found[@]}"; do
    echo "==== $(basename "$f")"
    cat "$f"
  done
  status=1
fi
exit $status
