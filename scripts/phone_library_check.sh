#!/usr/bin/env bash
# The phone build's path, checked on the host (docs/phones.md): the game built as libmain.so with the
# phone option, loaded the way SDL's Android activity loads it (dlopen, SDL_main), playing the Library's
# first seconds headless into a fresh data folder. A whole extra build of the game: not part of CI.
#   scripts/phone_library_check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/phone-host}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSTARHOLLOW_PHONE_LIBRARY=ON >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target main phone_library_host
library=$(find "$build" -name libmain.so | head -1)
host=$(find "$build" -name phone_library_host -type f | head -1)
[ -n "$library" ] && [ -n "$host" ] || { echo "libmain.so or phone_library_host was not built"; exit 1; }

failed=0
symbols=$(nm -D --defined-only "$library")
grep -qw SDL_main <<<"$symbols" || { echo "libmain.so does not export SDL_main"; failed=1; }
if grep -qw main <<<"$symbols"; then echo "libmain.so exports a main of its own"; failed=1; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '0.3 tap UI/Select Language/Confirm\n0.6 tap UI/Main Menu/Start\n3.0 hold 0.5\n' > "$work/script.txt"
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$host" "$library" --headless --data-dir "$work/data" --scene "Main Menu" \
    --seed 1 --fixed-dt 0.016666 --seconds 6 --script "$work/script.txt" --screenshot "$work/shot.png" \
    --asset-dir "$PWD/assets" > "$work/log.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then tail -20 "$work/log.txt"; echo "the game exited with $status"; failed=1; fi
grep -q "scene loaded: Level 1 (Library)" "$work/log.txt" || { echo "the Library never loaded"; failed=1; }
[ -s "$work/data/player.text" ] || { echo "no save was written"; failed=1; }
[ -s "$work/shot.png" ] || { echo "no screenshot was written"; failed=1; }
[ "$failed" -eq 0 ] && echo "phone library: built, loaded through SDL_main, played, saved"
exit $failed
