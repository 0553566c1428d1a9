#!/usr/bin/env python3
"""Peak memory of the game per scene: plays a scripted run in a window (or headless), samples the
process's resident set size (VmRSS) twenty times a second, and reads from the game's log when each scene
was loaded. Prints one line per scene visit: the scene, its seconds of wall time, its peak RSS, and the
run's peak (VmHWM) at the end.

    bench/scene_memory.py GAME [--window] [--seconds S] [--script FILE] [-- GAME OPTIONS...]

Without --script it plays the Library from the intro as a player would: the language prompt, the main
menu's Start, both timed stages rising and casting, every store's continue, into the Wyrm's stage
(immortal, seed 1, fixed step). --window runs it in a window: set DISPLAY (an X server such as Xvfb)
and SDL_VIDEODRIVER=x11, or SDL_VIDEODRIVER=offscreen for Mesa without any display.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time


def library_run_script():
    lines = ["1.0 tap UI/Skip", "3.5 tap UI/Select Language/Confirm", "4.0 tap UI/Main Menu/Start"]
    lines += ["%.2f hold 0.42\n%.2f tap UI/HUD/PowersHud/Power/Power Light" % (6 + i * 0.9, 6.6 + i * 0.9)
              for i in range(240)]
    lines += ["%.2f tap UI/Store/Continue" % (8 + i * 3.0) for i in range(70)]
    return "\n".join(lines) + "\n"


def rss_kb(pid, field):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--seconds", type=float, default=208)
    parser.add_argument("--script")
    parser.add_argument("rest", nargs="*")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="starhollow-memory-")
    script = args.script
    if not script:
        script = os.path.join(work, "run.txt")
        with open(script, "w") as f:
            f.write(library_run_script())
    data = os.path.join(work, "data")
    command = [args.game, "--seed", "1", "--fixed-dt", "0.016666", "--data-dir", data, "--seconds", str(args.seconds),
               "--script", script, "--test-option", "immortal"] + args.rest
    if not args.window:
        command.insert(1, "--headless")
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    if not args.window:
        env["SDL_VIDEODRIVER"] = "dummy"

    start = time.time()
    game = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []  # (wall seconds, kB)
    peak = 0
    while game.poll() is None:
        kb = rss_kb(game.pid, "VmRSS")
        hwm = rss_kb(game.pid, "VmHWM")
        if kb is not None:
            samples.append((time.time(), kb))
        if hwm is not None:
            peak = max(peak, hwm)
        time.sleep(0.05)

    # The log's lines carry the wall clock: "[2026-12-25 12:00:00.123] [info] scene loaded: Store".
    loads = []
    log = os.path.join(data, "starhollow.log")
    pattern = re.compile(r"^\[(\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+)\.(\d+)\] \[info\] scene loaded: (.*)$")
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = pattern.match(line.rstrip("\n"))
            if not m:
                continue
            y, mo, d, h, mi, s, ms = (int(g) for g in m.groups()[:7])
            at = time.mktime((y, mo, d, h, mi, s, 0, 0, -1)) + ms / 1000.0
            loads.append((at, m.group(8)))
    print("%-28s %9s %12s" % ("scene", "seconds", "peak RSS MB"))
    for i, (at, name) in enumerate(loads):
        until = loads[i + 1][0] if i + 1 < len(loads) else float("inf")
        inside = [kb for t, kb in samples if at <= t < until]
        if inside:
            end = min(until, samples[-1][0])
            print("%-28s %9.1f %12.1f" % (name, end - at, max(inside) / 1024.0))
    print("run: %.0f s wall, peak RSS (VmHWM) %.1f MB, exit %d" % (time.time() - start, peak / 1024.0, game.returncode))
    return 0 if game.returncode == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
