#!/usr/bin/env bash
# Plays many seeded headless matches with assorted bidding settings through kelvara-cli
# match --audit, in parallel runs, and sums their audits: illegal calls and cards, full
# auction tables, procedures and chains not built yet, cards the fallback repaired, and the
# invariants of every board (deal, auctions, plays, scores, IMPs, saved match).
# Usage: scripts/audit-engines.sh [MATCHES] [RUNS] [CLI] [SEED]   (run r uses seed SEED + r, SEED 1000)
set -euo pipefail
matches=${1:-2000}
runs=${2:-4}
cli=${3:-build/dev/src/cli/kelvara-cli}
seed=${4:-1000}
[ -x "$cli" ] || { echo "no kelvara-cli at $cli (build first, or name it)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
per=$(( (matches + runs - 1) / runs ))
status=0
for ((r = 0; r < runs; ++r)); do
  "$cli" match --seed $((seed + r)) --matches "$per" --assorted --audit >"$out/run$r.txt" 2>"$out/err$r.txt" &
done
for job in $(jobs -p); do wait "$job" || status=1; done
cat "$out"/err*.txt >&2
grep -h '^audit: ' "$out"/run*.txt | awk '
  /^audit: calls / { gsub(/,|;/, ""); calls += $3; badCalls += $5; auctions += $7; again += $12; full += $15; next }
  /^audit: cards / { gsub(/,/, ""); cards += $3; badCards += $5; next }
  /^audit: boards / { gsub(/,/, ""); boards += $3; broken += $6; next }
  { sub(/^audit: /, ""); n = $NF; $NF = ""; other[$0] += n }
  END {
    printf "matches: %d in %d runs\n", '"$per"' * '"$runs"', '"$runs"'
    printf "calls %d, illegal %d; auctions %d, opener speaks again in %d, full table %d\n", calls, badCalls, auctions, again, full
    printf "cards %d, illegal %d\n", cards, badCards
    printf "boards %d, invariants broken %d\n", boards, broken
    for (k in other) printf "%s%d\n", k, other[k] | "sort"
  }'
exit $status
