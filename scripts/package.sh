#!/usr/bin/env bash
# Installs what is needed, builds an optimised kelvara and kelvara-cli and makes the Debian
# package build/release/kelvara_<version>_<arch>.deb, ready for `apt install ./build/release/kelvara_*.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target kelvara kelvara-cli
cd "$root/build/release"
cpack -G DEB >/dev/null
ls "$root"/build/release/kelvara_*.deb
