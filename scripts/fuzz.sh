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
# Both readers are built, then fuzzed, side by side: CI's machine has two cores, and each reader still
# gets its whole time.
build() {  # reader, its source
  clang++ "${flags[@]}" "fuzz/$1_reader_fuzz.cpp" "${common[@]}" "game/state/$2" "${logFlags[@]}" -o "$out/$1_reader_fuzz"
}
build json save_json.cpp & json=$!
build legacy save_legacy.cpp & legacy=$!
wait "$json"
wait "$legacy"

# Seeds from the tests, when a preset has built the test program.
for tests in build/debug-asan/bin/game_tests build/release/bin/game_tests; do
  if [ -x "$tests" ]; then
    STARHOLLOW_SEED_CORPUS_DIR="$out/seeds" "$tests" --gtest_filter='SeedCorpus.*' >/dev/null
    break
  fi
done
fuzz() {  # reader
  local reader=$1 work="$out/$1_corpus"
  mkdir -p "$work"
  local seeds=("fuzz/corpus/$reader")
  [ -d "$out/seeds/$reader" ] && seeds+=("$out/seeds/$reader")
  ASAN_OPTIONS=detect_leaks=1 "$out/${reader}_reader_fuzz" -max_total_time="$seconds" -max_len=8192 \
    -artifact_prefix="$out/${reader}-" -print_final_stats=1 "$work" "${seeds[@]}" 2>"$out/${reader}.log"
}
echo "fuzz: the json and the legacy reader for ${seconds} s each"
fuzz json & json=$!
fuzz legacy & legacy=$!
failed=0
for reader in json legacy; do
  pid=$json
  [ "$reader" = legacy ] && pid=$legacy
  if wait "$pid"; then
    grep -E 'stat::number_of_executed_units|Done' "$out/${reader}.log" | tail -2
  else
    tail -40 "$out/${reader}.log"
    echo "fuzz: the ${reader} reader failed"
    failed=1
  fi
done
exit "$failed"
