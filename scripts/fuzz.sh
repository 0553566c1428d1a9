#!/usr/bin/env bash
# Fuzzes the two save readers with clang's libFuzzer for a bounded time each (default 60 s),
# starting from the committed corpus plus seeds written by the tests. Crashes land in
# build/fuzz/; copy a crashing input into fuzz/corpus/<reader>/ once it is fixed.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed, skipping"
  exit 0
fi
out=build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.)
# The readers quote what they cannot read into the log, through the engine's log.
common=(game/state/save_record.cpp engine/core/log.cpp)
read -r -a logFlags <<<"$(pkg-config --cflags --libs spdlog)"
clang++ "${flags[@]}" fuzz/json_reader_fuzz.cpp "${common[@]}" game/state/save_json.cpp "${logFlags[@]}" -o "$out/json_reader_fuzz"
clang++ "${flags[@]}" fuzz/legacy_reader_fuzz.cpp "${common[@]}" game/state/save_legacy.cpp "${logFlags[@]}" -o "$out/legacy_reader_fuzz"

# Seeds from the tests, when a preset has built the test program.
for tests in build/debug-asan/bin/game_tests build/release/bin/game_tests; do
  if [ -x "$tests" ]; then
    STARHOLLOW_SEED_CORPUS_DIR="$out/seeds" "$tests" --gtest_filter='SeedCorpus.*' >/dev/null
    break
  fi
done
for reader in json legacy; do
  work="$out/${reader}_corpus"
  mkdir -p "$work"
  seeds=("fuzz/corpus/$reader")
  [ -d "$out/seeds/$reader" ] && seeds+=("$out/seeds/$reader")
  echo "fuzz: ${reader} reader for ${seconds} s"
  ASAN_OPTIONS=detect_leaks=1 "$out/${reader}_reader_fuzz" -max_total_time="$seconds" -max_len=8192 \
    -artifact_prefix="$out/${reader}-" -print_final_stats=1 "$work" "${seeds[@]}" 2>"$out/${reader}.log" ||
    { tail -40 "$out/${reader}.log"; echo "fuzz: the ${reader} reader failed"; exit 1; }
  grep -E 'stat::number_of_executed_units|Done' "$out/${reader}.log" | tail -2
done
