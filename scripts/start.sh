#!/usr/bin/env bash
# Installs what is needed, builds an optimised kelvara and starts it in the current directory
# (the game keeps its settings and saved match there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target kelvara
exec "$root/build/release/src/gui/kelvara" "$@"
