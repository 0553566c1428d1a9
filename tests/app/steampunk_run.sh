#!/usr/bin/env bash
# The Steampunk Portal Room from the program's command line: a save in the Inner Jungle's last store,
# the run script played for 800 s by an immortal player; the save tool then reads the run into the
# Final Battle, with the griffin's crystals paid.
#   steampunk_run.sh GAME SAVE_TOOL
set -euo pipefail
game=$1 tool=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

mkdir -p "$work/data"
cat > "$work/data/player.text" <<'SAVE'
{"Crystals":40,"Coins":300,"level":1,"MaxLevelReached":4,"levelReached":4,"TimeReward":0,"TimedRewardLastDate":0,"CarrotMissleLevel":2,"EarDefenceLevel":1,"RadishMissleLevel":1,"KickReflectLevel":1,"MagicLaserLevel":0,"AudioVolume":0.8,"MusicVolume":0.7,"SavedLevelIndicator":4,"SavedLevelCount":3,"RunInProgress":true,"savedLevelPercentage":0,"MaxHearts":8,"CurrentHearts":8,"IsInStore":true,"Manalight":40,"ManaDark":40,"SavedDarkPowerID":12,"SavedLightPowerID":2,"LanguageSelect":0,"languageSelected":true,"BossRewardCollected":true}
SAVE

"$game" --headless --data-dir "$work/data" --scene "Main Menu" --fixed-dt 0.016666 --seed 1 --seconds 800 \
  --script "$here/steampunk_run.script" --test-option immortal > "$work/log.txt" 2>&1 || {
  echo "the game exited with $?"; tail -20 "$work/log.txt"; exit 1; }
dump=$("$tool" dump "$work/data/player.text")
field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$dump" "$1"; }
fail=0
check() { [ "$(field "$1")" = "$2" ] || { echo "$1 is $(field "$1"), expected $2"; fail=1; }; }
check SavedLevelIndicator 6
check SavedLevelCount 1
# The script plays on in the Final Battle, which an immortal player may beat in the seconds left.
reached=$(field levelReached)
[ "$reached" = 6 ] || [ "$reached" = 7 ] || { echo "levelReached is $reached, expected 6 or 7"; fail=1; }
crystals=$(field Crystals)
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 65 else 1)" "$crystals" || { echo "only $crystals crystals"; fail=1; }
grep -q "scene loaded: Level 6 (FinalBattle)" "$work/log.txt" || { echo "the Final Battle never loaded"; fail=1; }
exit $fail
