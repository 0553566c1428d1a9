#!/usr/bin/env bash
# The game's ending from the program's command line, as a player's save would meet it:
#  - from a save in the Steampunk Portal Room's last store, the fight's run script for 900 s with an
#    immortal character: the program exits 0 and the save tool shows the game beaten (levelReached 7)
#    and no run left to continue;
#  - from a run in progress in the Final Battle at 105 % of a stage timer, with full hearts, a script that
#    only taps continue: the level is played and no store is ever loaded (the fight has no timed end).
#   final_battle_run.sh GAME SAVE_TOOL RUN_SCRIPT
set -euo pipefail
game=$1 tool=$2 fight=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# A run that has beaten the Steampunk Portal Room and waits in its last store, with what a player who
# got there would carry: eight hearts, the two starting powers, some coins.
save() {  # SavedLevelIndicator SavedLevelCount IsInStore savedLevelPercentage
    printf '%s' '{"Crystals":35,"Coins":420,"fenixfetherBought":false,"PortalBoostBought":false,"CoinTicketBought":false,'\
'"ExtraHeartsBought":false,"ManaJarBought":false,"level":1,"LevelBought":false,"LevelBoughtCrystals":0,'\
'"LevelBoughtCoins":0,"MaxLevelReached":5,"TimeReward":0,"TimedRewardLastDate":0,"CarrotMissleLevel":0,'\
'"EarDefenceLevel":0,"RadishMissleLevel":0,"KickReflectLevel":0,"MagicLaserLevel":0,"levelReached":5,"BotSkin":0,'\
'"TopSkin":0,"AudioVolume":0.8,"MusicVolume":0.7,"SavedLevelIndicator":'"$1"',"SavedLevelCount":'"$2"',"RunInProgress":true,'\
'"savedLevelPercentage":'"$4"',"MaxHearts":8,"CurrentHearts":8,"IsInStore":'"$3"',"Manalight":40,"ManaDark":30,'\
'"skinConditions":[false,false,false,false,false,false],"AchivementConditions":[false,false,false,false,false,'\
'false,false,false,false,false,false,false,false,false,false,false,false],"GoldSpent":0,"monstersKilled":0,'\
'"diedTimes":0,"Rune1Id":0,"Rune2Id":0,"unlockedRunes":[false,false,false,false,false,false,false,false,false,false],'\
'"SavedDarkPowerID":11,"SavedLightPowerID":1,"LanguageSelect":0,"languageSelected":true,"BossRewardCollected":true}'
}
failed=0
fail() { echo "$*"; failed=1; }
field() { grep -o "\"$2\":[^,}]*" <<<"$1" | head -1 | cut -d: -f2; }

# --- the ending ---
mkdir -p "$work/end"
save 5 3 true 0 > "$work/end/player.text"
"$game" --headless --data-dir "$work/end" --scene "Main Menu" --fixed-dt 0.016666 --seed 1 --seconds 900 \
    --script "$fight" --test-option immortal > "$work/end.log" 2>&1 || fail "the ending's run exited $?"
grep -q "scene loaded: Level 6 (FinalBattle)" "$work/end.log" || fail "the Final Battle was never loaded"
grep -q "scene loaded: Credits" "$work/end.log" || fail "the credits were never reached"
last=$(grep "scene loaded:" "$work/end.log" | tail -1 || true)
[[ $last == *"scene loaded: Main Menu" ]] || fail "the run did not end in the main menu (last: $last)"
dump=$("$tool" dump "$work/end/player.text")
[ "$(field "$dump" levelReached)" = 7 ] || fail "levelReached: expected 7, saved $(field "$dump" levelReached)"
[ "$(field "$dump" RunInProgress)" = false ] || fail "RunInProgress: expected false, saved $(field "$dump" RunInProgress)"

# --- a run continued late in the fight: no timed end ---
mkdir -p "$work/late"
save 6 1 false 105 > "$work/late/player.text"
printf '1.0 tap UI/Main Menu/Continue\n' > "$work/continue.txt"
"$game" --headless --data-dir "$work/late" --scene "Main Menu" --fixed-dt 0.016666 --seed 1 --seconds 15 \
    --script "$work/continue.txt" > "$work/late.log" 2>&1 || fail "the continued run exited $?"
grep -q "scene loaded: Level 6 (FinalBattle)" "$work/late.log" || fail "continue did not open the Final Battle"
if grep -q "loading Store" "$work/late.log"; then fail "a store was loaded after the Final Battle"; fi

[ $failed = 0 ] || { echo "--- ending's log (tail)"; tail -20 "$work/end.log"; echo "--- continued run's log"; cat "$work/late.log"; }
exit $failed
