#!/usr/bin/env bash
# Writes the screenshots the README and docs show, from headless runs of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target starhollow
mkdir -p docs
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot() {  # name scene seconds script [options...]  (scene "" starts at the intro, as a player does)
  local name=$1 scene=$2 seconds=$3 script=$4
  shift 4
  printf '%b' "$script" > "$data/$name.txt"
  local at=()
  [ -n "$scene" ] && at=(--scene "$scene")
  build/release/bin/starhollow --headless --seed 1 --fixed-dt 0.016666 --data-dir "$data/$name" "${at[@]}" \
    --seconds "$seconds" --script "$data/$name.txt" --screenshot "docs/$name.png" "$@" 2>/dev/null
}
light="UI/HUD/PowersHud/Power/Power Light"
shot screenshot "Level 1 (Library)" 7.3 \
  "0.2 hold 0.5\n1.5 hold 0.4\n2.6 hold 0.45\n3.8 hold 0.4\n4.6 tap $light\n5.0 hold 0.4\n6.2 hold 0.45\n7.0 tap $light\n"
shot library-mirrored "Level 1 (Library)" 9 "0.2 hold 0.3\n"
shot pause-menu "Level 1 (Library)" 6.3 "0.2 hold 0.5\n1.5 hold 0.4\n5.6 tap UI/Pause Interface/Pause Button\n"
shot main-menu "Main Menu" 2 "0.3 tap UI/Select Language/Confirm\n"
shot main-menu-es "Main Menu" 2 \
  "0.2 tap UI/Select Language/Español\n0.25 tap UI/Select Language/Confirm\n0.3 tap UI/Main Menu/Options\n0.6 tap UI/Options/Language Dropdown\n0.9 tap Language Dropdown List/Panel/Item 1\n"
shot store "Store" 2 ""
shot engine-demo "Engine Demo" 2.5 ""
# The store from a saved run continued after the Dungeon's first stage, in each language: its stats tab
# with a carried power's details, and its power shop.
prepared() {  # name language: the shot's data folder with that save in it
  mkdir -p "$data/$1"
  python3 - "$2" > "$data/$1/player.text" <<'PY'
import json, sys
save = {"Crystals": 35, "Coins": 420, "level": 1, "MaxLevelReached": 2, "levelReached": 2, "TimeReward": 0,
        "TimedRewardLastDate": 0, "CarrotMissleLevel": 3, "EarDefenceLevel": 2, "RadishMissleLevel": 3,
        "KickReflectLevel": 2, "MagicLaserLevel": 3, "AudioVolume": 0.8, "MusicVolume": 0.7,
        "SavedLevelIndicator": 2, "SavedLevelCount": 1, "RunInProgress": True, "savedLevelPercentage": 0,
        "MaxHearts": 8, "CurrentHearts": 8, "IsInStore": True, "Manalight": 40, "ManaDark": 30,
        "SavedDarkPowerID": 12, "SavedLightPowerID": 21, "LanguageSelect": int(sys.argv[1]), "languageSelected": True}
print(json.dumps(save))
PY
}
into_store="1.0 tap UI/Skip\n3.0 tap UI/Main Menu/Continue\n"
for lang in 0 1 2; do
  code=$(echo en es fr | cut -d' ' -f$((lang + 1)))
  prepared store-stats-$code $lang
  shot store-stats-$code "" 6 "${into_store}4.5 tap UI/Store/Pages/Upgrades/Powers/Dark Rarity/Power\n"
  prepared store-powers-$code $lang
  shot store-powers-$code "" 6 "${into_store}4.5 tap UI/Store/Tabs/Powers Tab/Button\n"
done
prepared store-details-es 1
shot store-details-es "" 6.5 "${into_store}4.5 tap UI/Store/Tabs/Powers Tab/Button\n5.5 tap UI/Store/Pages/Powers/Offers/Dark Offer 1\n"
# The Wyrm: a whole run from the intro, both timed stages and two stores, into the boss stage.
run=$(python3 -c '
lines = ["1.0 tap UI/Skip", "3.5 tap UI/Select Language/Confirm", "4.0 tap UI/Main Menu/Start"]
lines += ["%.2f hold 0.42\\n%.2f tap UI/HUD/PowersHud/Power/Power Light" % (6 + i * 0.9, 6.6 + i * 0.9) for i in range(240)]
lines += ["%.2f tap UI/Store/Continue" % (8 + i * 3.0) for i in range(70)]
print("\\n".join(lines))')
shot wyrm "" 208 "$run\n" --test-option immortal
# The Frozen Room from a run continued in its stores: the second stage with the bunny in the mirrored
# world (a golem and its boulders, bats, a snake's warning flashing at the screen's right edge), and the
# Yeti with two of its bats, a fanned volley and a fist coming out where its crack glowed.
frozen_save() {  # name stage-just-played
  mkdir -p "$data/$1"
  python3 - "$2" > "$data/$1/player.text" <<'PY'
import json, sys
save = {"Crystals": 60, "Coins": 300, "level": 1, "MaxLevelReached": 3, "levelReached": 3, "TimeReward": 0,
        "TimedRewardLastDate": 0, "AudioVolume": 0.8, "MusicVolume": 0.7, "SavedLevelIndicator": 3,
        "SavedLevelCount": int(sys.argv[1]), "RunInProgress": True, "savedLevelPercentage": 0, "MaxHearts": 7,
        "CurrentHearts": 7, "IsInStore": True, "Manalight": 30, "ManaDark": 40, "SavedDarkPowerID": 13,
        "SavedLightPowerID": 21, "LanguageSelect": 0, "languageSelected": True, "BossRewardCollected": True}
print(json.dumps(save))
PY
}
frozen_save frozen-room-mirrored 1
holds=$(python3 -c 'print("\\n".join("%.2f hold 0.25 UI/Hold Area" % (9 + i * 0.8) for i in range(27)))')
shot frozen-room-mirrored "Main Menu" 17 "1.0 tap UI/Main Menu/Continue\n3.0 tap UI/Store/Continue\n6.2 hold 0.3\n$holds\n" \
  --test-option immortal
frozen_save frozen-room-yeti 2
holds=$(python3 -c 'print("\\n".join("%.2f hold 0.5 UI/Hold Area" % (3.6 + i * 0.9) for i in range(13)))')
shot frozen-room-yeti "Main Menu" 15 "1.0 tap UI/Main Menu/Continue\n3.0 tap UI/Store/Continue\n$holds\n" --test-option immortal
# The main menu's pages from a save with some progress, in each language: the menu, the crystal store,
# a weapon's details, the rune forge with a rune in a slot, the timed reward's offer, how to play, the
# skin page with a boss skin chosen and the achievements with one shown.
menu_save() {  # name language
  mkdir -p "$data/$1"
  python3 - "$2" > "$data/$1/player.text" <<'PY'
import json, sys
save = {"Crystals": 240, "level": 2, "LevelBought": True, "LevelBoughtCrystals": 20, "LevelBoughtCoins": 200,
        "levelReached": 3, "TimeReward": 0, "TimedRewardLastDate": 0, "CarrotMissleLevel": 2,
        "EarDefenceLevel": 1, "RadishMissleLevel": 0, "KickReflectLevel": 3, "MagicLaserLevel": 4,
        "CoinTicketBought": True, "ManaJarBought": True, "AudioVolume": 0.8, "MusicVolume": 0.7,
        "SavedLevelIndicator": 1, "SavedLevelCount": 1, "MaxHearts": 6, "CurrentHearts": 6, "Manalight": 30,
        "ManaDark": 30, "Rune1Id": 7, "unlockedRunes": [True, False, True, False, False, False, True, False, False, False],
        "SavedDarkPowerID": 11, "SavedLightPowerID": 1, "LanguageSelect": int(sys.argv[1]), "languageSelected": True}
print(json.dumps(save))
PY
}
for lang in 0 1 2; do
  code=$(echo en es fr | cut -d' ' -f$((lang + 1)))
  menu_save menu-$code $lang
  shot menu-$code "Main Menu" 1.5 ""
  menu_save menu-store-$code $lang
  shot menu-store-$code "Main Menu" 1.5 "0.3 tap UI/Main Menu/Store\n"
  menu_save menu-upgrade-$code $lang
  shot menu-upgrade-$code "Main Menu" 2 "0.3 tap UI/Main Menu/Store\n1.2 tap UI/Crystal Store/Upgrades/Weapon 1\n"
  menu_save menu-runes-$code $lang
  shot menu-runes-$code "Main Menu" 2.2 "0.3 tap UI/Main Menu/Store\n1.2 tap UI/Crystal Store/Rune Forge\n"
  menu_save menu-reward-$code $lang
  shot menu-reward-$code "Main Menu" 1.2 "0.5 tap UI/Main Menu/Get Crystals\n"
  menu_save menu-how-to-play-$code $lang
  shot menu-how-to-play-$code "Main Menu" 1.2 "0.3 tap UI/Main Menu/How to play\n"
  menu_save menu-skins-$code $lang
  shot menu-skins-$code "Main Menu" 2 "0.3 tap UI/Main Menu/Skins\n1.2 tap UI/Skin Menu/Skins Page/Grid/Skin 4\n"
  menu_save menu-achievements-$code $lang
  shot menu-achievements-$code "Main Menu" 1.5 "0.3 tap UI/Main Menu/Achievements\n0.9 tap UI/Achievements/Frame/Grid/Achievement 2\n"
done
# The Final Battle from a save in the Steampunk Portal Room's last store, flown by the ending's run script
# (immortal): the blue mage's hands out of their portals, and a shadow arrow breaking the Shadow Mage's
# shield. Then the credits' team page in Spanish.
ending_save() {  # name
  mkdir -p "$data/$1"
  python3 - > "$data/$1/player.text" <<'PY'
import json
save = {"Crystals": 35, "Coins": 420, "level": 1, "MaxLevelReached": 5, "levelReached": 5, "TimeReward": 0,
        "TimedRewardLastDate": 0, "AudioVolume": 0.8, "MusicVolume": 0.7, "SavedLevelIndicator": 5,
        "SavedLevelCount": 3, "RunInProgress": True, "savedLevelPercentage": 0, "MaxHearts": 8, "CurrentHearts": 8,
        "IsInStore": True, "Manalight": 40, "ManaDark": 30, "SavedDarkPowerID": 11, "SavedLightPowerID": 1,
        "LanguageSelect": 0, "languageSelected": True, "BossRewardCollected": True}
print(json.dumps(save))
PY
}
fight=$(cat tests/app/final_battle_run.script)
ending_save final-battle-hands
shot final-battle-hands "Main Menu" 67.05 "$fight\n" --test-option immortal
ending_save final-battle-shield
shot final-battle-shield "Main Menu" 121.5 "$fight\n" --test-option immortal
mkdir -p "$data/credits-es"
printf '%s' '{"Crystals": 35, "levelReached": 7, "LanguageSelect": 1, "languageSelected": true}' > "$data/credits-es/player.text"
shot credits-es Credits 11.5 ""
# The Dungeon, from a run saved at the start of each of its stages (7 hearts, 40 dark mana), continued
# from the main menu with the character immortal and a steady rise and sink: a shaman
# with the shield bearer it has just summoned, the mirrored world's ray carrier firing both beams with
# the bunny in the free lane under them, and the mage goblin throwing a fire ball between his trolls.
dungeon_save() {  # name stage
  mkdir -p "$data/$1"
  python3 - "$2" > "$data/$1/player.text" <<'PY'
import json, sys
save = {"Crystals": 40, "Coins": 200, "level": 1, "MaxLevelReached": 2, "levelReached": 2, "TimeReward": 0,
        "TimedRewardLastDate": 0, "AudioVolume": 0.8, "MusicVolume": 0.7, "SavedLevelIndicator": 2,
        "SavedLevelCount": int(sys.argv[1]), "RunInProgress": True, "savedLevelPercentage": 0, "MaxHearts": 7,
        "CurrentHearts": 7, "IsInStore": False, "Manalight": 30, "ManaDark": 40, "SavedDarkPowerID": 31,
        "SavedLightPowerID": 21, "LanguageSelect": 0, "languageSelected": True}
print(json.dumps(save))
PY
}
flight=$(python3 -c 'print("\\n".join(["1.0 tap UI/Main Menu/Continue"] + ["%.2f hold 0.35 UI/Hold Area" % (3 + i * 0.9) for i in range(40)]))')
dungeon_save dungeon-shaman 1
shot dungeon-shaman "Main Menu" 7.6 "$flight\n" --test-option immortal
dungeon_save dungeon-beams-mirrored 2
shot dungeon-beams-mirrored "Main Menu" 26 "$flight\n" --test-option immortal
dungeon_save dungeon-mage-goblin 3
shot dungeon-mage-goblin "Main Menu" 22 "$flight\n" --test-option immortal
# The Steampunk Portal Room from the Inner Jungle's last store (and the griffin from its second stage's store).
steampunk() {  # name level stage seconds
  mkdir -p "$data/$1"
  python3 - "$2" "$3" > "$data/$1/player.text" <<'PY'
import json, sys
print(json.dumps({"Crystals": 40, "Coins": 300, "level": 1, "MaxLevelReached": 4, "levelReached": 4,
                  "CarrotMissleLevel": 2, "EarDefenceLevel": 1, "AudioVolume": 0.8, "MusicVolume": 0.7,
                  "SavedLevelIndicator": int(sys.argv[1]), "SavedLevelCount": int(sys.argv[2]), "RunInProgress": True,
                  "MaxHearts": 8, "CurrentHearts": 8, "IsInStore": True, "Manalight": 40, "ManaDark": 40,
                  "SavedDarkPowerID": 12, "SavedLightPowerID": 2, "LanguageSelect": 0, "languageSelected": True,
                  "BossRewardCollected": True}))
PY
  printf '1.0 tap UI/Select Language/Confirm\n1.6 tap UI/Main Menu/Continue\n6.0 tap UI/Store/Continue\n' > "$data/$1.txt"
  build/release/bin/starhollow --headless --seed "$5" --fixed-dt 0.016666 --data-dir "$data/$1" --scene "Main Menu" \
    --seconds "$4" --script "$data/$1.txt" --screenshot "docs/$1.png" --test-option immortal 2>/dev/null
}
steampunk steampunk-eye-beam 4 3 43.7 5
steampunk steampunk-mirrored-bombs 4 3 32 3
steampunk steampunk-griffin 5 2 30 1
# Every power family cast in the Library's first stage, from a run continued with those powers: the ear
# shield blocking an ice lance below the line (the flash where the lance met it), a radish volley above it,
# a kick turning a lance below it, the dark laser.
cast_save() {  # name light dark
  mkdir -p "$data/$1"
  python3 - "$2" "$3" > "$data/$1/player.text" <<'PY'
import json, sys
save = {"Crystals": 100, "level": 1, "MaxLevelReached": 1, "levelReached": 1, "CarrotMissleLevel": 4,
        "EarDefenceLevel": 4, "RadishMissleLevel": 4, "KickReflectLevel": 4, "MagicLaserLevel": 4,
        "AudioVolume": 0.8, "MusicVolume": 0.7, "SavedLevelIndicator": 1, "SavedLevelCount": 1,
        "RunInProgress": True, "savedLevelPercentage": 0, "MaxHearts": 6, "CurrentHearts": 6, "IsInStore": False,
        "Manalight": 30, "ManaDark": 30, "SavedLightPowerID": int(sys.argv[1]), "SavedDarkPowerID": int(sys.argv[2]),
        "LanguageSelect": 0, "languageSelected": True}
print(json.dumps(save))
PY
}
flight=$(python3 -c 'print("".join("%.1f hold 0.3\\n" % (2.4 + i * 0.8) for i in range(21)))')
dark="UI/HUD/PowersHud/Power/Power Dark"
cast_save cast-shield 21 11
shot cast-shield "Main Menu" 12.3 "0.3 tap UI/Main Menu/Continue\n${flight}12.0 tap $dark\n"
cast_save cast-radish 23 31
shot cast-radish "Main Menu" 5.45 "0.3 tap UI/Main Menu/Continue\n${flight}5.0 tap $light\n"
cast_save cast-kick 1 31
shot cast-kick "Main Menu" 12.1 "0.3 tap UI/Main Menu/Continue\n${flight}12.0 tap $dark\n"
cast_save cast-laser 54 54
shot cast-laser "Main Menu" 12.45 "0.3 tap UI/Main Menu/Continue\n${flight}12.0 press $dark\n12.8 release $dark\n"
# The Inner Jungle, continued from a run saved at the start of one of its stages, immortal: a seed on its
# way to the shielded bunny, biting plants hanging from the line in the mirrored world, the carnivorous
# plant's leaf storm.
jungle() {  # name stage seconds hold: a steady rise and sink with both powers cast, a shot at the end
  mkdir -p "$data/$1"
  printf '{"Crystals":35,"Coins":300,"level":1,"MaxLevelReached":4,"levelReached":4,"AudioVolume":0.8,%s' \
    '"MusicVolume":0.7,"SavedLevelIndicator":4,"SavedLevelCount":'"$2"',"RunInProgress":true,"MaxHearts":8,"CurrentHearts":8,"IsInStore":false,"Manalight":40,"ManaDark":40,"SavedDarkPowerID":12,"SavedLightPowerID":2,"LanguageSelect":0,"languageSelected":true,"BossRewardCollected":true}' \
    > "$data/$1/player.text"
  local flight
  flight=$(python3 -c "print('1.0 tap UI/Main Menu/Continue\\\\n' + ''.join('%.2f hold $4 UI/Hold Area\\\\n%.2f tap UI/HUD/PowersHud/Power/Power Light\\\\n%.2f tap UI/HUD/PowersHud/Power/Power Dark\\\\n' % (3 + i * 1.1, 3.6 + i * 1.1, 3.7 + i * 1.1) for i in range(int($3 / 1.1))))")
  shot "$1" "Main Menu" "$3" "$flight" --test-option immortal
}
jungle jungle-volley 1 32.6 0.45
jungle jungle-mirrored 1 44 0.45
jungle carnivorous-plant 3 19 0.5
