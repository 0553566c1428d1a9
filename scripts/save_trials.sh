#!/usr/bin/env bash
# Kill and two-copy trials of the game's saves, for a maintainer to leave running for minutes (not CI).
#
# Each round starts the game (or two copies of it on the same data folder) in a stage that saves at every
# frame of its checkpoints, kills it with SIGKILL at a random moment, and checks with the save tool that
# every save file in the folder still loads, that no file was set aside as unreadable, and, when two copies
# ran, that the later one said it plays without saving. Any failure keeps its folder and logs for a look.
#
#   scripts/save_trials.sh                    # 5 minutes, the release build's programs
#   scripts/save_trials.sh --minutes 20 --bin build/debug-asan/bin
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=5
bin=build/release/bin
while [[ $# -gt 0 ]]; do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --bin) bin="$2"; shift 2 ;;
    *) echo "usage: $0 [--minutes N] [--bin FOLDER-WITH-starhollow-AND-starhollow-save]" >&2; exit 2 ;;
  esac
done
game="$bin/starhollow"
tool="$bin/starhollow-save"
[[ -x "$game" && -x "$tool" ]] || { echo "no $game or $tool: build first (cmake --build --preset release)" >&2; exit 2; }

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
work="$(mktemp -d -t starhollow-trials.XXXXXX)"
data="$work/data"
end=$((SECONDS + minutes * 60))
rounds=0 kills=0 failures=0 doubles=0

play() {  # play OUTPUT: one copy in the Library's first stage, from its very start, as fast as it goes
  "$game" --headless --fixed-dt 0.0166667 --frames 200000 --scene "Level 1 (Library)" \
    --test-option immortal --seed "$RANDOM" --data-dir "$data" >"$1" 2>&1 &
}

fail() {
  failures=$((failures + 1))
  local kept="$work/failure-$rounds"
  cp -a "$data" "$kept" 2>/dev/null || true
  cp "$work"/*.out "$kept"/ 2>/dev/null || true
  echo "round $rounds: $1 (folder kept in $kept)" >&2
}

check_folder() {
  local out
  # A copy killed before its first save leaves none, which is no fault.
  [[ -e "$data/player.text" || -e "$data/stats.Starhollow" ]] || return 0
  if ! out="$("$tool" check "$data" 2>&1)"; then fail "the folder does not load: $out"; return; fi
  for name in player.text stats.Starhollow; do
    if [[ -e "$data/$name" ]] && ! out="$("$tool" check "$data/$name" 2>&1)"; then fail "$name does not load: $out"; fi
  done
  if compgen -G "$data/*.unreadable*" >/dev/null; then fail "a file was set aside as unreadable"; fi
}

mkdir -p "$data"
while ((SECONDS < end)); do
  rounds=$((rounds + 1))
  two=$((RANDOM % 3 == 0))
  rm -f "$work"/*.out  # so that the wait below reads this round's output, not the last one's
  play "$work/first.out"
  first=$!
  if ((two)); then
    # The second copy starts once the first holds the folder, and must say it runs without saving.
    for _ in $(seq 100); do grep -q "scene loaded" "$work/first.out" 2>/dev/null && break; sleep 0.02; done
    play "$work/second.out"
    second=$!
  fi
  # Somewhere in the stage's start: its saves come in bursts there.
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$first" 2>/dev/null && kills=$((kills + 1)) || true
  wait "$first" 2>/dev/null || true
  if ((two)); then
    sleep "0.0$((RANDOM % 10))"
    kill -KILL "$second" 2>/dev/null && kills=$((kills + 1)) || true
    wait "$second" 2>/dev/null || true
    doubles=$((doubles + 1))
    # Both played: one of them held the folder and the other said it plays without saving.
    if grep -q "scene loaded" "$work/first.out" && grep -q "scene loaded" "$work/second.out" &&
      ! grep -q "is in use by another copy of the game" "$work/first.out" "$work/second.out"; then
      fail "two copies played on one folder and neither said it plays without saving"
    fi
  fi
  check_folder
  # Now and then a fresh folder, so first saves are killed too.
  if ((RANDOM % 10 == 0)); then rm -rf "$data"; mkdir -p "$data"; fi
done

echo "$rounds rounds ($doubles with two copies), $kills kills, $failures failures; work folder $work"
if ((failures == 0)); then rm -rf "$work"; fi
((failures == 0))
