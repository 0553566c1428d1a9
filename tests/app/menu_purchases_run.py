#!/usr/bin/env python3
"""The main menu played by a script over a prepared save, as a player would: every purchase of the
crystal store and the rune forge, a trip to the background while the device clock moves on, and a
screenshot; then the timed reward collected and the clock set back and forward across later starts. The
save is read back with the save tool and must say exactly what was bought and how much time is left.

    menu_purchases_run.py STARHOLLOW STARHOLLOW_SAVE WORK_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import time

game, save_tool, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
data = os.path.join(work, "data")
os.makedirs(data)

# 100-ns ticks since 0001-01-01, the kind bits of a local moment set: the countdown stood at 600 s now.
ticks = 621_355_968_000_000_000 + int(time.time() * 10_000_000)
now_moment = ticks | (1 << 63)
now_moment -= 1 << 64  # as a signed 64-bit number
prepared = {
    "Crystals": 300, "Coins": 0, "fenixfetherBought": False, "PortalBoostBought": False,
    "CoinTicketBought": False, "ExtraHeartsBought": False, "ManaJarBought": False, "level": 1,
    "LevelBought": False, "LevelBoughtCrystals": 0, "LevelBoughtCoins": 0, "MaxLevelReached": 0,
    "TimeReward": 600, "TimedRewardLastDate": now_moment, "CarrotMissleLevel": 0, "EarDefenceLevel": 0,
    "RadishMissleLevel": 0, "KickReflectLevel": 0, "MagicLaserLevel": 0, "levelReached": 3, "BotSkin": 0,
    "TopSkin": 0, "AudioVolume": 0.8, "MusicVolume": 0.7, "SavedLevelIndicator": 1, "SavedLevelCount": 1,
    "RunInProgress": False, "savedLevelPercentage": 0, "MaxHearts": 6, "CurrentHearts": 6, "IsInStore": False,
    "Manalight": 30, "ManaDark": 30, "skinConditions": [False] * 6, "AchivementConditions": [False] * 17,
    "GoldSpent": 0, "monstersKilled": 0, "diedTimes": 0, "Rune1Id": 0, "Rune2Id": 0,
    "unlockedRunes": [False] * 10, "SavedDarkPowerID": 11, "SavedLightPowerID": 1, "LanguageSelect": 0,
    "languageSelected": True, "BossRewardCollected": False,
}
with open(os.path.join(data, "player.text"), "w") as f:
    json.dump(prepared, f)

shot = os.path.join(work, "away.png")
script = f"""
0.3  tap UI/Main Menu/Store
1.2  tap UI/Crystal Store/Power Ups/Item 1          # coin x2 ticket, 30
1.6  tap UI/Power Up Details/Frame/Buy
2.0  tap UI/Power Up Details/Frame/Back
2.4  tap UI/Crystal Store/Upgrades/Weapon 1         # carrot missile to level 1 (10), then 2 (25)
2.8  tap UI/Upgrade Details/Frame/Upgrade
3.2  tap UI/Upgrade Details/Frame/Upgrade
3.6  tap UI/Upgrade Details/Frame/Back
4.0  tap UI/Crystal Store/Start Level/Level 2       # the Dungeon, 20
4.4  tap UI/Level 2 Info/Frame/Buy
4.8  tap UI/Crystal Store/Start Level/Level 3       # the Frozen Room: 20 back, 40 paid
5.2  tap UI/Rewrite Level/Frame/Buy
5.6  tap UI/Crystal Store/Rune Forge
6.4  tap UI/Crystal Store/Rune Forge Page/Rune 7/Button   # the Greed rune, 70
6.8  tap UI/Crystal Store/Rune Forge Page/Rune 7/Button
7.2  tap UI/Rune Slot Chooser/Slot 1
7.6  background
7.7  clock +900
7.8  foreground                              # 600 s left, 15 minutes away: the reward is ready
8.0  screenshot {shot}
"""
with open(os.path.join(work, "script.txt"), "w") as f:
    f.write(script)

env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
run = subprocess.run([game, "--headless", "--data-dir", data, "--scene", "Main Menu", "--seed", "3",
                      "--fixed-dt", "0.016666", "--seconds", "9", "--script", os.path.join(work, "script.txt")],
                     env=env, capture_output=True, text=True, timeout=600)
log = run.stdout + run.stderr
failures = []
if run.returncode != 0:
    failures.append(f"the game ended with {run.returncode}")
if "script: no control at" in log:
    failures.append("a scripted tap found no control")
if not os.path.exists(shot):
    failures.append("no screenshot was written")

dump = subprocess.run([save_tool, "dump", data], capture_output=True, text=True, timeout=30)
if dump.returncode != 0:
    failures.append("the save tool could not read the save: " + dump.stderr)
    record = {}
else:
    record = json.loads(dump.stdout)

expected = {
    "Crystals": 300 - 30 - 10 - 25 - 20 + 20 - 40 - 70,
    "CoinTicketBought": True,
    "CarrotMissleLevel": 2,
    "LevelBought": True,
    "level": 3,
    "LevelBoughtCrystals": 40,
    "LevelBoughtCoins": 400,
    "Rune1Id": 7,
    "Rune2Id": 0,
    "TimeReward": 0,
}
for field, want in expected.items():
    if record.get(field) != want:
        failures.append(f"{field}: saved {record.get(field)!r}, expected {want!r}")
runes = record.get("unlockedRunes", [])
if runes != [i == 6 for i in range(10)]:
    failures.append(f"unlockedRunes: saved {runes!r}, expected only the Greed rune")
# Everything not bought is as it was.
for field in ("PortalBoostBought", "fenixfetherBought", "ExtraHeartsBought", "ManaJarBought", "EarDefenceLevel",
              "RadishMissleLevel", "KickReflectLevel", "MagicLaserLevel", "levelReached", "Coins"):
    if record.get(field) != prepared[field]:
        failures.append(f"{field}: saved {record.get(field)!r}, expected it unchanged ({prepared[field]!r})")


def visit(name, script_text, seconds):
    """Another start of the game over the same folder; the save as the tool reads it afterwards."""
    path = os.path.join(work, name + ".txt")
    with open(path, "w") as f:
        f.write(script_text)
    r = subprocess.run([game, "--headless", "--data-dir", data, "--scene", "Main Menu", "--seed", "3",
                        "--fixed-dt", "0.016666", "--seconds", str(seconds), "--script", path],
                       env=env, capture_output=True, text=True, timeout=600)
    if r.returncode != 0 or "script: no control at" in r.stdout + r.stderr:
        failures.append(f"{name}: the run failed or a tap found no control")
    d = subprocess.run([save_tool, "dump", data], capture_output=True, text=True, timeout=30)
    return json.loads(d.stdout) if d.returncode == 0 else {}


# The reward is taken (30 crystals, five hours again); away, the clock is set back an hour: nothing changes.
after = visit("collect-and-clock-back", """
0.3  tap UI/Main Menu/Get Crystals
0.8  tap UI/Crystal Reward/Frame/Watch
1.2  tap UI/Crystal Reward Collect/Frame/Collect
1.6  background
1.7  clock -3600
1.8  foreground
""", 3)
if after.get("Crystals") != expected["Crystals"] + 30:
    failures.append(f"after collecting: {after.get('Crystals')!r} crystals, expected {expected['Crystals'] + 30}")
if not 17990 <= after.get("TimeReward", -1) <= 18000:
    failures.append(f"after the clock went back: {after.get('TimeReward')!r} s left, expected about 18000")
# Away again, the clock set six hours on: the reward is ready at the next start.
after = visit("clock-forward", "0.3  background\n0.4  clock +21600\n0.5  foreground\n", 1)
if after.get("TimeReward") != 0:
    failures.append(f"after six hours away: {after.get('TimeReward')!r} s left, expected 0")

if failures:
    print("\n".join(failures))
    print(log[-4000:])
    sys.exit(1)
print("the save says what was bought")
