#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: the debug build
# (core, tool, windows offscreen) with the engines' bench signature printed, then the ASan+UBSan
# build of the core and the tool. Both replay the fuzz corpora as tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
cmake --preset dev
cmake --build build/dev -j "$jobs"
ctest --preset dev -j "$jobs"
# What `cmake --install` gives a player: both programs, the menu entry and the icons.
bash scripts/check-install.sh build/dev
# The engines' behaviour signature: a change in it means the engines now call or play otherwise.
build/dev/src/cli/kelvara-cli bench
cmake --preset asan
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j "$jobs"
