#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: the debug build
# (core, tool, windows offscreen), then the ASan+UBSan build of the core and the tool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
cmake --preset dev
cmake --build build/dev -j "$jobs"
ctest --preset dev -j "$jobs"
cmake --preset asan
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j "$jobs"
