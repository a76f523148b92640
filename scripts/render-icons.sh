#!/usr/bin/env bash
# Renders the program's icon, data/icons/kelvara.svg, into the PNG sizes of the hicolor
# theme (data/icons/hicolor/NxN/apps/kelvara.png). The PNGs are kept in the repository, so
# a build needs no SVG renderer; run this again after changing the SVG.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
icons="$root/data/icons"
command -v rsvg-convert >/dev/null || { echo "render-icons: rsvg-convert is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$icons/kelvara.svg" -o "$icons/hicolor/${size}x${size}/apps/kelvara.png"
done
echo "render-icons: $(ls "$icons"/hicolor/*/apps/kelvara.png | wc -l) PNGs in $icons/hicolor"
