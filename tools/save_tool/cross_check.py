#!/usr/bin/env python3
"""Cross-checks the legacy save format against a second, independent implementation.

This script reads and writes binary object streams on its own (a generic record reader, not the
game's code): files it writes must dump right through starhollow-save, and files starhollow-save
writes must read right here. Usage: cross_check.py PATH_TO_starhollow-save WORK_DIR
"""
import json
import os
import struct
import subprocess
import sys

# (name, kind): kind is f (Single), b (Boolean), i (Int32), l (Int64), a (Boolean array).
FIELDS = [
    ("Crystals", "f"), ("Coins", "f"), ("fenixfetherBought", "b"), ("PortalBoostBought", "b"),
    ("CoinTicketBought", "b"), ("ExtraHeartsBought", "b"), ("ManaJarBought", "b"), ("level", "i"),
    ("LevelBought", "b"), ("LevelBoughtCrystals", "i"), ("LevelBoughtCoins", "i"), ("MaxLevelReached", "i"),
    ("TimeReward", "i"), ("TimedRewardLastDate", "l"), ("CarrotMissleLevel", "i"), ("EarDefenceLevel", "i"),
    ("RadishMissleLevel", "i"), ("KickReflectLevel", "i"), ("MagicLaserLevel", "i"), ("levelReached", "i"),
    ("BotSkin", "i"), ("TopSkin", "i"), ("AudioVolume", "f"), ("MusicVolume", "f"),
    ("SavedLevelIndicator", "i"), ("SavedLevelCount", "i"), ("RunInProgress", "b"),
    ("savedLevelPercentage", "f"), ("MaxHearts", "i"), ("CurrentHearts", "i"), ("IsInStore", "b"),
    ("Manalight", "i"), ("ManaDark", "i"), ("skinConditions", "a"), ("AchivementConditions", "a"),
    ("GoldSpent", "f"), ("monstersKilled", "f"), ("diedTimes", "f"), ("Rune1Id", "i"), ("Rune2Id", "i"),
    ("unlockedRunes", "a"), ("SavedDarkPowerID", "i"), ("SavedLightPowerID", "i"), ("LanguageSelect", "i"),
    ("languageSelected", "b"), ("BossRewardCollected", "b"),
]
PRIMITIVE = {"f": 11, "b": 1, "i": 8, "l": 9, "a": 1}
PACK = {"f": "<f", "b": "<?", "i": "<i", "l": "<q"}


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def lps(s):
    data = s.encode("utf-8")
    n, out = len(data), bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | 0x80 if n else b)
        if not n:
            return bytes(out) + data


def write_stream(values, library="Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"):
    """The stream the platform serializer writes for the record."""
    out = bytearray(struct.pack("<biiii", 0, 1, -1, 1, 0))
    out += b"\x0c" + struct.pack("<i", 2) + lps(library)
    out += b"\x05" + struct.pack("<i", 1) + lps("PlayerData") + struct.pack("<i", len(FIELDS))
    for name, _ in FIELDS:
        out += lps(name)
    out += bytes(7 if kind == "a" else 0 for _, kind in FIELDS)
    out += bytes(PRIMITIVE[kind] for _, kind in FIELDS)
    out += struct.pack("<i", 2)
    arrays, next_id = [], 3
    for name, kind in FIELDS:
        if kind == "a":
            out += b"\x09" + struct.pack("<i", next_id)
            arrays.append((next_id, values[name]))
            next_id += 1
        else:
            out += struct.pack(PACK[kind], values[name])
    for object_id, entries in arrays:
        out += b"\x0f" + struct.pack("<iib", object_id, len(entries), 1) + bytes(1 if e else 0 for e in entries)
    return bytes(out + b"\x0b")


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.pos + size > len(self.data):
            raise ValueError("truncated")
        value = struct.unpack_from(fmt, self.data, self.pos)
        self.pos += size
        return value if len(value) > 1 else value[0]

    def string(self):
        n, shift = 0, 0
        while True:
            b = self.take("<B")
            n |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                break
        s = self.data[self.pos:self.pos + n].decode("utf-8")
        self.pos += n
        return s


def read_stream(data):
    """A generic reader of the records a PlayerData stream may hold; returns {field: value}."""
    r = Reader(data)
    assert r.take("<B") == 0
    root, _, major, minor = r.take("<iiii")
    assert (major, minor) == (1, 0)
    objects, refs, record = {}, [], None
    while True:
        kind = r.take("<B")
        if kind == 11:
            break
        if kind == 12:
            r.take("<i")
            r.string()
        elif kind == 5:
            object_id = r.take("<i")
            assert r.string() == "PlayerData"
            count = r.take("<i")
            names = [r.string() for _ in range(count)]
            binary = [r.take("<B") for _ in range(count)]
            prim = [r.take("<B") for _ in range(count)]
            r.take("<i")
            record = {}
            for name, bt, pt in zip(names, binary, prim):
                if bt == 7:
                    tag = r.take("<B")
                    assert tag == 9, tag
                    refs.append((name, r.take("<i")))
                else:
                    fmt = {11: "<f", 1: "<B", 8: "<i", 9: "<q"}[pt]
                    v = r.take(fmt)
                    record[name] = bool(v) if pt == 1 else v
            objects[object_id] = record
        elif kind == 15:
            object_id, length, pt = r.take("<iiB")
            assert pt == 1
            objects[object_id] = [bool(b) for b in data[r.pos:r.pos + length]]
            r.pos += length
        else:
            raise ValueError("record type %d" % kind)
    assert objects[root] is record
    for name, ref in refs:
        record[name] = objects[ref]
    return record


def sample():
    values = {}
    for i, (name, kind) in enumerate(FIELDS):
        if kind == "f":
            values[name] = f32([0.1, 1234.5, -2.75, 3.4028234663852886e38, 1e-45, 1 / 3][i % 6])
        elif kind == "b":
            values[name] = i % 2 == 0
        elif kind == "i":
            values[name] = [7, -1, 2147483647, -2147483648, 42][i % 5] + (0 if i % 5 in (2, 3) else i)
        elif kind == "l":
            values[name] = -8584975036854775808
        else:
            length = {"skinConditions": 6, "AchivementConditions": 17}.get(name, 10)
            values[name] = [(i + j) % 3 == 0 for j in range(length)]
    return values


def same(kind, a, b):
    return f32(a) == f32(b) if kind == "f" else a == b


def main():
    tool, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    values = sample()
    failures = 0

    # 1. Their file, our reader.
    theirs = os.path.join(work, "theirs.bin")
    with open(theirs, "wb") as f:
        f.write(write_stream(values))
    dumped = json.loads(subprocess.run([tool, "dump", theirs], check=True, capture_output=True).stdout)
    for name, kind in FIELDS:
        if not same(kind, dumped[name], values[name]):
            print("their file, our dump: %s is %r, not %r" % (name, dumped[name], values[name]))
            failures += 1

    # 2. Our file, their reader.
    source = os.path.join(work, "sample.json")
    ours = os.path.join(work, "stats.Starhollow")
    with open(source, "w") as f:
        json.dump(values, f)
    subprocess.run([tool, "convert", source, ours], check=True)
    with open(ours, "rb") as f:
        read = read_stream(f.read())
    for name, kind in FIELDS:
        if not same(kind, read[name], values[name]):
            print("our file, their reader: %s is %r, not %r" % (name, read[name], values[name]))
            failures += 1
    if list(read) != [n for n, k in FIELDS if k != "a"] + [n for n, k in FIELDS if k == "a"]:
        print("our file lists the members in another order")
        failures += 1

    # 3. Broken files are refused with a reason (exit 1), never a crash.
    with open(ours, "rb") as f:
        good = f.read()
    broken = [good[:n] for n in (0, 1, 17, 100, len(good) - 1)] + [b"{\"Coins\":", good.replace(b"PlayerData", b"PlayerStats")]
    for i, data in enumerate(broken):
        path = os.path.join(work, "broken%d.bin" % i)
        with open(path, "wb") as f:
            f.write(data)
        result = subprocess.run([tool, "check", path], capture_output=True, text=True)
        if result.returncode != 1 or "refused" not in result.stderr:
            print("broken file %d: exit %d, %r" % (i, result.returncode, result.stderr))
            failures += 1

    checks = 2 * len(FIELDS) + 1 + len(broken)
    print("%d passed, %d failed" % (checks - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
