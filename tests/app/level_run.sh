#!/usr/bin/env bash
# A level from the program's command line: a save in the last store of level FROM (its boss's reward
# collected, the starting gear and CRYSTALS crystals), continued from the main menu by SCRIPT with the
# character immortal into level FROM + 1, through its timed stages, its boss and the boss's reward
# (REWARD_CRYSTALS) into the first stage of level FROM + 2 (NEXT, its scene's name). The save tool
# reads back where the run is.
#   level_run.sh GAME SAVE_TOOL FROM SCRIPT SECONDS CRYSTALS REWARD_CRYSTALS NEXT
set -euo pipefail
game=$1 tool=$2 from=$3 script=$4 seconds=$5 crystals=$6 reward=$7 next=$8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

save='{"Crystals":'$crystals',"Coins":260,"fenixfetherBought":false,"PortalBoostBought":false,"CoinTicketBought":false,'\
'"ExtraHeartsBought":false,"ManaJarBought":false,"level":1,"LevelBought":false,"LevelBoughtCrystals":0,'\
'"LevelBoughtCoins":0,"MaxLevelReached":'$from',"TimeReward":0,"TimedRewardLastDate":0,"CarrotMissleLevel":0,'\
'"EarDefenceLevel":0,"RadishMissleLevel":0,"KickReflectLevel":0,"MagicLaserLevel":0,"levelReached":'$from',"BotSkin":0,'\
'"TopSkin":0,"AudioVolume":0.8,"MusicVolume":0.7,"SavedLevelIndicator":'$from',"SavedLevelCount":3,"RunInProgress":true,'\
'"savedLevelPercentage":0,"MaxHearts":6,"CurrentHearts":6,"IsInStore":true,"Manalight":30,"ManaDark":30,'\
'"skinConditions":[false,false,false,false,false,false],"AchivementConditions":[false,false,false,false,false,'\
'false,false,false,false,false,false,false,false,false,false,false,false],"GoldSpent":0,"monstersKilled":0,'\
'"diedTimes":0,"Rune1Id":0,"Rune2Id":0,"unlockedRunes":[false,false,false,false,false,false,false,false,false,false],'\
'"SavedDarkPowerID":11,"SavedLightPowerID":1,"LanguageSelect":0,"languageSelected":true,"BossRewardCollected":true}'
mkdir -p "$work/D"
printf '%s' "$save" > "$work/D/player.text"

status=0
"$game" --headless --data-dir "$work/D" --scene "Main Menu" --fixed-dt 0.016666 --seed 1 --seconds "$seconds" \
    --script "$script" --test-option immortal > "$work/log.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then tail -20 "$work/log.txt"; echo "the game exited with $status"; exit 1; fi

dump=$("$tool" dump "$work/D/player.text")
failed=0
field() { grep -o "\"$1\":[^,}]*" <<<"$dump" | head -1 | cut -d: -f2; }
expect() {  # field value
    local got
    got=$(field "$1")
    if [ "$got" != "$2" ]; then echo "$1: expected $2, saved $got"; failed=1; fi
}
expect SavedLevelIndicator $((from + 2))
expect SavedLevelCount 1
expect levelReached $((from + 2))
expect RunInProgress true
expect BossRewardCollected true
least=$((crystals + reward))
got=$(field Crystals)
if ! awk -v c="$got" -v l="$least" 'BEGIN { exit !(c >= l) }'; then echo "Crystals: expected at least $least, saved $got"; failed=1; fi
# Into the next level once, and the run stays in its first stage (its store at most).
loads=$(grep -c "scene loaded: $next" "$work/log.txt" || true)
if [ "$loads" != 1 ]; then echo "$next was loaded $loads times"; failed=1; fi
exit $failed
