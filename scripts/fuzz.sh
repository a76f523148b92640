#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, ASan and UBSan in their own build tree and
# runs each for RUNS inputs (default 10,000,000), starting from its committed corpus. Inputs
# that reach new code go to BUILD/corpus/<target>; a crash, hang or sanitizer report leaves its
# input in BUILD/findings/<target>/ and makes the script fail. Copy such an input into
# fuzz/corpus/<target>/ once it is fixed, so CI replays it.
# Usage: scripts/fuzz.sh [RUNS] [TARGET...]     (BUILD is $FUZZ_BUILD_DIR or build/fuzz)
# With FUZZ_SECONDS set, each target also stops after that many seconds; as every run starts
# from BUILD/corpus too, a long run can be made in parts that go on from each other (the log
# BUILD/<target>.log holds the last part only). With FUZZ_JOBS=N (N > 1), N whole fuzzers
# run side by side on the one corpus, each picking up what the others add, and each runs its
# share of RUNS, so RUNS still counts the inputs of all of them. (Fork mode is not used: its
# short jobs each start from a small part of the corpus and spend their time finding it again,
# which made the PBN target slower on two cores than on one.)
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
jobs=${FUZZ_JOBS:-1}
per_job=$(((runs + jobs - 1) / jobs))
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  log="$build/$t.log"
  echo "== $t: $runs runs${FUZZ_JOBS:+ in $jobs jobs}"
  args=(-runs="$per_job" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${limit[@]}"
    -artifact_prefix="$build/findings/$t/" "$build/corpus/$t" "$root/fuzz/corpus/$t")
  ok=1
  if [ "$jobs" -gt 1 ]; then
    # libFuzzer writes job J's output to fuzz-J.log in the working directory and copies it to
    # its own output when the job ends; it exits 1 when any job failed.
    rm -rf "$build/jobs/$t" && mkdir -p "$build/jobs/$t"
    (cd "$build/jobs/$t" && "$build/fuzz/$t" -jobs="$jobs" -workers="$jobs" "${args[@]}" >"$log" 2>&1) || ok=0
    runs_done=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{n += $2} END {print n + 0}')
    echo "   $runs_done inputs in all"
  else
    "$build/fuzz/$t" "${args[@]}" >"$log" 2>&1 || ok=0
  fi
  if [ $ok = 0 ]; then
    status=1
    echo "   FAILED: see $log and $build/findings/$t/"
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^INFO: fuzzed for' "$log" | tail -"$jobs" || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" | tr '\n' ' ' || true
  echo
done
exit $status
