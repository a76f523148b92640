#!/usr/bin/env bash
# The long soak: MATCHES seeded headless matches (default 10,000) with assorted bidding settings
# through the ASan+UBSan build of kelvara-cli, in two runs at the lowest priority. Every board of
# every room is audited (legal calls and cards) and its invariants checked (the deal, the
# auction's end and contract, 13 tricks, the score and the IMPs by the scoring module, the saved
# match read back); any broken one, sanitizer report or crash fails the soak.
# Usage: scripts/soak.sh [MATCHES] [CLI] [SEED]
#   CLI defaults to build/asan/src/cli/kelvara-cli; the two runs use seeds SEED and SEED + 1
#   (default 1000), so a soak in parts gives each part its own SEED.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
matches=${1:-10000}
cli=${2:-build/asan/src/cli/kelvara-cli}
seed=${3:-1000}
if [ ! -x "$cli" ]; then
  cmake --preset asan >/dev/null
  cmake --build build/asan -j "$(nproc)" --target kelvara-cli
fi
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
start=$(date +%s)
set +e
summary=$(nice -n 19 bash scripts/audit-engines.sh "$matches" 2 "$cli" "$seed")
status=$?
set -e
echo "$summary"
echo "seconds: $(($(date +%s) - start))"
if [ $status -ne 0 ] || ! grep -q '^calls .*, illegal 0;' <<<"$summary" || ! grep -q '^cards .*, illegal 0$' <<<"$summary" ||
  ! grep -q '^boards .*, invariants broken 0$' <<<"$summary"; then
  echo "soak: FAILED" >&2
  exit 1
fi
echo "soak: passed"
