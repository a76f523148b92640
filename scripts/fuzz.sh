#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, ASan and UBSan in their own build tree and
# runs each for RUNS inputs (default 10,000,000), starting from its committed corpus. Inputs
# that reach new code go to BUILD/corpus/<target>; a crash, hang or sanitizer report leaves its
# input in BUILD/findings/<target>/ and makes the script fail. Copy such an input into
# fuzz/corpus/<target>/ once it is fixed, so CI replays it.
# Usage: scripts/fuzz.sh [RUNS] [TARGET...]     (BUILD is $FUZZ_BUILD_DIR or build/fuzz)
# With FUZZ_SECONDS set, each target also stops after that many seconds. With FUZZ_JOBS=N
# (N > 1), each target runs in libFuzzer's fork mode: N processes fuzz side by side from the
# one corpus, and RUNS counts the inputs of all of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10000000}
shift || true
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for src in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKELVARA_FUZZ=ON -DKELVARA_BUILD_TESTS=OFF -DKELVARA_BUILD_GUI=OFF -DKELVARA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
limit=()
if [ -n "${FUZZ_SECONDS:-}" ]; then limit+=(-max_total_time="$FUZZ_SECONDS"); fi
if [ "${FUZZ_JOBS:-1}" -gt 1 ]; then limit+=(-fork="$FUZZ_JOBS"); fi
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  log="$build/$t.log"
  echo "== $t: $runs runs"
  if ! "$build/fuzz/$t" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${limit[@]}" \
      -artifact_prefix="$build/findings/$t/" "$build/corpus/$t" "$root/fuzz/corpus/$t" >"$log" 2>&1; then
    status=1
    echo "   FAILED: see $log and $build/findings/$t/"
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^#[0-9]+: cov:|^INFO: fuzzed for' "$log" | tail -2 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" | tr '\n' ' ' || true
  echo
done
exit $status
