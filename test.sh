#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless (no display or sound card needed).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset debug-asan >/dev/null
cmake --build --preset debug-asan -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset debug-asan -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
