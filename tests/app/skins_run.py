#!/usr/bin/env python3
"""The skins and the achievements played by scripts over prepared saves, as a player would, and read back
with the save tool:
  - 50 crystals: skin 10 bought and worn on both worlds; 49 crystals: the same taps change nothing;
  - top skin 2 and bottom skin 5 in the Library, stopped before the first rift and after it: screenshots
    of the bunny in each (skin 2 above the line, skin 5 below it), told apart from the same flights in
    the default skin by the colour of the pixels that differ;
  - the game beaten with 500 crystals and all five power-ups: the achievements page earns entries 0 to 5,
    7 and 8, and the skin page lets skin 17 be worn.

    skins_run.py STARHOLLOW STARHOLLOW_SAVE WORK_DIR [SHOTS_DIR]
"""
import json
import os
import shutil
import subprocess
import sys
import zlib

game, save_tool, work = sys.argv[1:4]
shots = sys.argv[4] if len(sys.argv) > 4 else None
here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "skins")
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
failures = []


def base_save(**fields):
    save = {
        "Crystals": 0, "Coins": 0, "fenixfetherBought": False, "PortalBoostBought": False, "CoinTicketBought": False,
        "ExtraHeartsBought": False, "ManaJarBought": False, "level": 1, "LevelBought": False, "LevelBoughtCrystals": 0,
        "LevelBoughtCoins": 0, "MaxLevelReached": 0, "TimeReward": 600, "TimedRewardLastDate": 0,
        "CarrotMissleLevel": 0, "EarDefenceLevel": 0, "RadishMissleLevel": 0, "KickReflectLevel": 0,
        "MagicLaserLevel": 0, "levelReached": 0, "BotSkin": 0, "TopSkin": 0, "AudioVolume": 0.8, "MusicVolume": 0.7,
        "SavedLevelIndicator": 1, "SavedLevelCount": 1, "RunInProgress": False, "savedLevelPercentage": 0,
        "MaxHearts": 6, "CurrentHearts": 6, "IsInStore": False, "Manalight": 30, "ManaDark": 30,
        "skinConditions": [False] * 6, "AchivementConditions": [False] * 15, "GoldSpent": 0, "monstersKilled": 0,
        "diedTimes": 0, "Rune1Id": 0, "Rune2Id": 0, "unlockedRunes": [False] * 10, "SavedDarkPowerID": 11,
        "SavedLightPowerID": 1, "LanguageSelect": 0, "languageSelected": True, "BossRewardCollected": False,
    }
    save.update(fields)
    return save


def play(name, save, scene, script, seconds, screenshot=None):
    """One start of the game over its own data folder; the save as the tool reads it afterwards."""
    folder = os.path.join(work, name)
    data = os.path.join(folder, "data")
    os.makedirs(data)
    with open(os.path.join(data, "player.text"), "w") as f:
        json.dump(save, f)
    args = [game, "--headless", "--data-dir", data, "--scene", scene, "--seed", "3", "--fixed-dt", "0.016666",
            "--seconds", str(seconds), "--script", os.path.join(here, script)]
    if screenshot:
        args += ["--screenshot", os.path.join(folder, screenshot)]
    run = subprocess.run(args, env=env, cwd=folder, capture_output=True, text=True, timeout=600)
    log = run.stdout + run.stderr
    if run.returncode != 0:
        failures.append(f"{name}: the game ended with {run.returncode}\n{log[-3000:]}")
    dump = subprocess.run([save_tool, "dump", data], capture_output=True, text=True, timeout=30)
    if dump.returncode != 0:
        failures.append(f"{name}: the save tool could not read the save: {dump.stderr}")
        return {}, log, folder
    return json.loads(dump.stdout), log, folder


def expect(name, record, field, want):
    got = record.get(field)
    if got != want:
        failures.append(f"{name}: {field} saved {got!r}, expected {want!r}")


# Skin 10 for exactly its price; one crystal short, the same taps change nothing and show no notice.
bought, log, folder = play("buy-50", base_save(Crystals=50, TopSkin=3, BotSkin=4), "Main Menu", "buy_skin_10.script", 5)
if "script: no control at" in log:
    failures.append("buy-50: a scripted tap found no control")
expect("buy-50", bought, "Crystals", 0)
expect("buy-50", bought, "TopSkin", 10)
expect("buy-50", bought, "BotSkin", 10)
if bought.get("skinConditions", [None] * 6)[2] is not True:
    failures.append(f"buy-50: skinConditions {bought.get('skinConditions')!r}, entry 2 not set")
if shots:
    shutil.copy(os.path.join(folder, "skins-page.png"), os.path.join(shots, "skins-bought.png"))
short, log, _ = play("buy-49", base_save(Crystals=49, TopSkin=3, BotSkin=4), "Main Menu", "buy_skin_10.script", 5)
expect("buy-49", short, "Crystals", 49)
expect("buy-49", short, "TopSkin", 3)
expect("buy-49", short, "BotSkin", 4)
if short.get("skinConditions", [None] * 6)[2] is not False:
    failures.append(f"buy-49: skinConditions {short.get('skinConditions')!r}, entry 2 set")


def png_pixels(path):
    """Width, height and RGB rows of an 8-bit RGB or RGBA PNG, without a library."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            channels = {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def bunny_colour(skinned, plain):
    """The pixels in which two frames of the same run differ (only the bunny's look does), their count and
    their mean colour in the skinned frame."""
    _, _, a = png_pixels(skinned)
    _, _, b = png_pixels(plain)
    n, total = 0, [0, 0, 0]
    for row_a, row_b in zip(a, b):
        for p, q in zip(row_a, row_b):
            if abs(p[0] - q[0]) + abs(p[1] - q[1]) + abs(p[2] - q[2]) > 60:
                n += 1
                for k in range(3):
                    total[k] += p[k]
    return n, [t / max(n, 1) for t in total]


# The same flight twice, in skins 2 and 5 and in the default skin: what differs is the bunny. Before the
# first rift (x = 70) it is orange, the dragon's fur; after it, below the line, green, the plant's.
def is_dragon(c):
    return c[0] > c[1] + 40 and c[0] > c[2] + 60


def is_plant(c):
    return c[1] > c[0] + 15 and c[1] > c[2] + 30


for name, seconds, looks_right, shot_name in (("rift-before", 6.5, is_dragon, "library-skin-top-2.png"),
                                               ("rift-after", 8.5, is_plant, "library-skin-bottom-5.png")):
    shots_of = {}
    for skins, top, bottom in (("skinned", 2, 5), ("default", 0, 0)):
        _, log, folder = play(f"{name}-{skins}", base_save(TopSkin=top, BotSkin=bottom), "Level 1 (Library)",
                              "library_rift.script", seconds, screenshot="shot.png")
        shots_of[skins] = os.path.join(folder, "shot.png")
    if not all(os.path.exists(p) for p in shots_of.values()):
        failures.append(f"{name}: a screenshot was not written")
        continue
    n, colour = bunny_colour(shots_of["skinned"], shots_of["default"])
    if n < 300 or not looks_right(colour):
        failures.append(f"{name}: {n} pixels differ from the default skin, of mean colour {colour}")
    if shots:
        shutil.copy(shots_of["skinned"], os.path.join(shots, shot_name))

# The game beaten with 500 crystals and every power-up held: the page earns what that reaches, and skin 17
# can be worn.
beaten, log, folder = play("achievements", base_save(levelReached=7, Crystals=500, fenixfetherBought=True,
                                                      PortalBoostBought=True, CoinTicketBought=True,
                                                      ExtraHeartsBought=True, ManaJarBought=True),
                           "Main Menu", "achievements_then_skins.script", 5)
if "script: no control at" in log:
    failures.append("achievements: a scripted tap found no control (skin 17 still locked?)")
earned = beaten.get("AchivementConditions", [])
want = [i in (0, 1, 2, 3, 4, 5, 7, 8) for i in range(15)]
if earned[:15] != want:
    failures.append(f"achievements: AchivementConditions {earned!r}, expected entries 0-5, 7 and 8")
expect("achievements", beaten, "TopSkin", 17)
if shots:
    shutil.copy(os.path.join(folder, "achievements.png"), os.path.join(shots, "achievements-earned.png"))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("the skins and the achievements are saved as played")
