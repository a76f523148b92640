#!/usr/bin/env bash
# Installs a build tree (default build/dev) into a temporary prefix and checks what a player
# gets: both programs print their version (kelvara without any display), the menu entry
# passes desktop-file-validate and names programs that were installed, the launcher creates
# the player's data directory and starts the game there, and every icon is in place.
#   scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
  echo "check-install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
version=$(sed -n 's/^project(KelvaraBridge VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"

# The programs, run with no display and no platform chosen.
for program in kelvara kelvara-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version 2>&1) ||
    fail "$program --version failed: $out"
  [ "$out" = "$program $version" ] || fail "$program --version printed '$out', not '$program $version'"
done

# The menu entry.
desktop=$prefix/share/applications/kelvara.desktop
[ -f "$desktop" ] || fail "share/applications/kelvara.desktop is missing"
desktop-file-validate "$desktop" || fail "desktop-file-validate found faults in kelvara.desktop"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_program" ] || fail "the menu entry starts '$exec_program', which is not in bin/"
grep -q '^Categories=Game;CardGame;$' "$desktop" || fail "the menu entry is not in Game;CardGame;"

# The launcher starts the game in $XDG_DATA_HOME/kelvara, which it creates.
data_home=$work/data
out=$(env -u DISPLAY XDG_DATA_HOME="$data_home" "$prefix/bin/$exec_program" --version 2>&1) ||
  fail "the launcher failed: $out"
[ "$out" = "kelvara $version" ] || fail "the launcher did not start kelvara: '$out'"
[ -d "$data_home/kelvara" ] || fail "the launcher did not create \$XDG_DATA_HOME/kelvara"

# The icons: the SVG and each PNG at its own size (width and height from the PNG header).
icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/kelvara.svg" ] || fail "the SVG icon is missing"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/kelvara.png
  [ -s "$png" ] || fail "the ${size}x${size} icon is missing"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

echo "check-install: ok, version $version, $(find "$prefix" -type f | wc -l) files installed"
