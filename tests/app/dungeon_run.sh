#!/usr/bin/env bash
# The Dungeon from the program's command line: a save in the Library's last store, continued from the
# main menu by dungeon_run.script with the character immortal, through both timed stages, the mage
# goblin and his reward into the Frozen Room's first stage. The save tool reads back where the run is.
#   dungeon_run.sh GAME SAVE_TOOL
set -euo pipefail
game=$1 tool=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# In the store after the Wyrm, its reward collected, with the starting gear and 40 crystals.
save='{"Crystals":40,"Coins":260,"fenixfetherBought":false,"PortalBoostBought":false,"CoinTicketBought":false,'\
'"ExtraHeartsBought":false,"ManaJarBought":false,"level":1,"LevelBought":false,"LevelBoughtCrystals":0,'\
'"LevelBoughtCoins":0,"MaxLevelReached":1,"TimeReward":0,"TimedRewardLastDate":0,"CarrotMissleLevel":0,'\
'"EarDefenceLevel":0,"RadishMissleLevel":0,"KickReflectLevel":0,"MagicLaserLevel":0,"levelReached":1,"BotSkin":0,'\
'"TopSkin":0,"AudioVolume":0.8,"MusicVolume":0.7,"SavedLevelIndicator":1,"SavedLevelCount":3,"RunInProgress":true,'\
'"savedLevelPercentage":0,"MaxHearts":6,"CurrentHearts":6,"IsInStore":true,"Manalight":30,"ManaDark":30,'\
'"skinConditions":[false,false,false,false,false,false],"AchivementConditions":[false,false,false,false,false,'\
'false,false,false,false,false,false,false,false,false,false,false,false],"GoldSpent":0,"monstersKilled":0,'\
'"diedTimes":0,"Rune1Id":0,"Rune2Id":0,"unlockedRunes":[false,false,false,false,false,false,false,false,false,false],'\
'"SavedDarkPowerID":11,"SavedLightPowerID":1,"LanguageSelect":0,"languageSelected":true,"BossRewardCollected":true}'
mkdir -p "$work/D"
printf '%s' "$save" > "$work/D/player.text"

status=0
"$game" --headless --data-dir "$work/D" --scene "Main Menu" --fixed-dt 0.016666 --seed 1 --seconds 600 \
    --script "$here/dungeon_run.script" --test-option immortal > "$work/log.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then tail -20 "$work/log.txt"; echo "the game exited with $status"; exit 1; fi

dump=$("$tool" dump "$work/D/player.text")
failed=0
field() { grep -o "\"$1\":[^,}]*" <<<"$dump" | head -1 | cut -d: -f2; }
expect() {  # field value
    local got
    got=$(field "$1")
    if [ "$got" != "$2" ]; then echo "$1: expected $2, saved $got"; failed=1; fi
}
expect SavedLevelIndicator 3
expect SavedLevelCount 1
expect levelReached 3
expect RunInProgress true
expect BossRewardCollected true
crystals=$(field Crystals)
if ! awk -v c="$crystals" 'BEGIN { exit !(c >= 50) }'; then echo "Crystals: expected at least 50, saved $crystals"; failed=1; fi
# Into the Frozen Room once, and the run stays in its first stage (its store at most).
loads=$(grep -c "scene loaded: Level 3 (Frozen Room)" "$work/log.txt" || true)
if [ "$loads" != 1 ]; then echo "the Frozen Room was loaded $loads times"; failed=1; fi
exit $failed
