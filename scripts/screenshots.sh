#!/usr/bin/env bash
# Writes the screenshots the README shows, from headless runs of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target starhollow
mkdir -p docs
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot() {  # name scene seconds [script]
  local extra=()
  [ $# -ge 4 ] && extra=(--script "$4")
  build/bin/starhollow --headless --seed 1 --fixed-dt 0.016666 --data-dir "$data/$1" --scene "$2" \
    --seconds "$3" --screenshot "docs/$1.png" "${extra[@]}"
}
shot engine-demo "Engine Demo" 2.5
