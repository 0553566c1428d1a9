#!/usr/bin/env bash
# A player's visit to the store, from a prepared save: continue the run from the main menu, buy a
# heart, mana, a light and a dark power, and continue. The save is read back with the save tool after
# the heart (saved at once, the mana not yet) and after leaving the store (everything).
#   store_run.sh GAME SAVE_TOOL
set -euo pipefail
game=$1 tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# After stage 1 of the Dungeon, in the store: 420 coins, 8 hearts, 40 light mana, the two starting
# powers carried and the only ones unlocked (so each side offers exactly the other one), the Merchant
# and Greed runes equipped (a continued store pays neither).
save='{"Crystals":35,"Coins":420,"fenixfetherBought":false,"PortalBoostBought":false,"CoinTicketBought":false,'\
'"ExtraHeartsBought":false,"ManaJarBought":false,"level":1,"LevelBought":false,"LevelBoughtCrystals":0,'\
'"LevelBoughtCoins":0,"MaxLevelReached":2,"TimeReward":0,"TimedRewardLastDate":0,"CarrotMissleLevel":0,'\
'"EarDefenceLevel":0,"RadishMissleLevel":0,"KickReflectLevel":0,"MagicLaserLevel":0,"levelReached":2,"BotSkin":0,'\
'"TopSkin":0,"AudioVolume":0.8,"MusicVolume":0.7,"SavedLevelIndicator":2,"SavedLevelCount":1,"RunInProgress":true,'\
'"savedLevelPercentage":0,"MaxHearts":8,"CurrentHearts":8,"IsInStore":true,"Manalight":40,"ManaDark":30,'\
'"skinConditions":[false,false,false,false,false,false],"AchivementConditions":[false,false,false,false,false,'\
'false,false,false,false,false,false,false,false,false,false,false,false],"GoldSpent":0,"monstersKilled":0,'\
'"diedTimes":0,"Rune1Id":8,"Rune2Id":7,"unlockedRunes":[false,false,false,false,false,false,true,true,false,false],'\
'"SavedDarkPowerID":11,"SavedLightPowerID":1,"LanguageSelect":0,"languageSelected":true,"BossRewardCollected":false}'

offers="UI/Store/Pages/Powers/Offers"
cat > "$work/script.txt" <<SCRIPT
1.0 tap UI/Skip
3.0 tap UI/Main Menu/Continue
5.0 tap UI/Store/Pages/Upgrades/Health/Plus Health
5.5 tap UI/Store/Pages/Upgrades/Mana/Light/Plus Mana
6.5 tap UI/Store/Tabs/Powers Tab/Button
7.5 tap $offers/Light Offer 1
8.0 tap UI/Store/Pages/Powers/Display/Buy
8.5 tap $offers/Dark Offer 1
9.0 tap UI/Store/Pages/Powers/Display/Buy
9.5 tap UI/Store/Continue
SCRIPT

play() {  # seconds: a fresh copy of the prepared save, played for that long
    rm -rf "$work/data" && mkdir -p "$work/data"
    printf '%s' "$save" > "$work/data/player.text"
    "$game" --headless --seed 3 --fixed-dt 0.016666 --data-dir "$work/data" --script "$work/script.txt" \
        --seconds "$1" > "$work/log.txt" 2>&1
    if grep -q "script: no control at" "$work/log.txt"; then grep "script: no control at" "$work/log.txt"; exit 1; fi
    "$tool" dump "$work/data"
}
failed=0
expect() {  # dump field value
    local got
    got=$(grep -o "\"$2\":[^,}]*" <<<"$1" | head -1 | cut -d: -f2)
    if [ "$got" != "$3" ]; then echo "$2: expected $3, saved $got"; failed=1; fi
}

# Greed and Merchant pay nothing to a continued store; the heart costs 12.5 a heart beyond two (75) and
# is saved with its coins at once; the mana waits for leaving.
early=$(play 6.0)
expect "$early" Coins 345
expect "$early" MaxHearts 10
expect "$early" CurrentHearts 10
expect "$early" Manalight 40
expect "$early" IsInStore true

# Then the ear shield (50) for the light side, the carrot (40) for the dark side, and continue.
late=$(play 11.0)
expect "$late" Coins 215
expect "$late" MaxHearts 10
expect "$late" Manalight 50
expect "$late" ManaDark 30
expect "$late" SavedLightPowerID 11
expect "$late" SavedDarkPowerID 1
expect "$late" GoldSpent 205
expect "$late" IsInStore false
expect "$late" SavedLevelIndicator 2
expect "$late" SavedLevelCount 2
expect "$late" Crystals 35
exit $failed
