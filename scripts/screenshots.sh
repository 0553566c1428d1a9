#!/usr/bin/env bash
# Writes the screenshots the README and docs show, from headless runs of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target starhollow
mkdir -p docs
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot() {  # name scene seconds script
  printf '%b' "$4" > "$data/$1.txt"
  build/bin/starhollow --headless --seed 1 --fixed-dt 0.016666 --data-dir "$data/$1" --scene "$2" \
    --seconds "$3" --script "$data/$1.txt" --screenshot "docs/$1.png" 2>/dev/null
}
light="UI/HUD/PowersHud/Power/Power Light"
shot screenshot "Level 1 (Library)" 7.3 \
  "0.2 hold 0.5\n1.5 hold 0.4\n2.6 hold 0.45\n3.8 hold 0.4\n4.6 tap $light\n5.0 hold 0.4\n6.2 hold 0.45\n7.0 tap $light\n"
shot library-mirrored "Level 1 (Library)" 9 "0.2 hold 0.3\n"
shot main-menu "Main Menu" 2 ""
shot engine-demo "Engine Demo" 2.5 ""
