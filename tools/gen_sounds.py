#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds/ (mono, 16-bit, 22050 Hz).

Standard library only and deterministic: each sound draws its noise from a generator seeded
with a checksum of its own name, so changing one sound never changes another.
Run from anywhere: python3 tools/gen_sounds.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 22050
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- building blocks

def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


def const(v):
    return lambda t: v


def lin(a, b, dur):
    """A value that moves from a to b over dur seconds, then holds."""
    return lambda t: a + (b - a) * min(t / dur, 1.0)


def expo(a, b, dur):
    """Like lin but evenly in pitch: the natural sweep for frequencies."""
    r = math.log(b / a)
    return lambda t: a * math.exp(r * min(t / dur, 1.0))


def note_freq(name):
    """'A4', 'C#5', 'Bb3' -> Hz (A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


def osc(freq, seconds, wave="sine", duty=0.5, rng=None, vibrato=(0.0, 0.0)):
    """One oscillator; freq is Hz or a function of time. Noise ignores freq unless it is a
    sample-and-hold rate (wave='snh'), which gives the gritty low noise of roars and rumbles."""
    f = freq if callable(freq) else const(freq)
    vib_rate, vib_depth = vibrato
    out = []
    phase = 0.0
    held = 0.0
    for i in range(samples(seconds)):
        t = i / RATE
        hz = f(t)
        if vib_depth:
            hz *= 1.0 + vib_depth * math.sin(TAU * vib_rate * t)
        phase += hz / RATE
        if wave == "snh" and phase >= 1.0:
            held = rng.uniform(-1.0, 1.0)
        phase -= math.floor(phase)
        if wave == "sine":
            v = math.sin(TAU * phase)
        elif wave == "square":
            # centred so narrow pulses carry no offset
            v = (1.0 if phase < duty else -1.0) + 1.0 - 2.0 * duty
        elif wave == "tri":
            v = 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
        elif wave == "saw":
            v = 2.0 * phase - 1.0
        elif wave == "noise":
            v = rng.uniform(-1.0, 1.0)
        elif wave == "snh":
            v = held
        else:
            raise ValueError(wave)
        out.append(v)
    return out


def env_decay(sig, tau, attack=0.004):
    """Fast attack, exponential decay with time constant tau seconds."""
    a = max(1, samples(attack))
    return [v * (min(1.0, i / a) * math.exp(-(i / RATE) / tau)) for i, v in enumerate(sig)]


def env_adsr(sig, a, d, s, r):
    n = len(sig)
    out = []
    rel_start = n - samples(r)
    for i, v in enumerate(sig):
        t = i / RATE
        if t < a:
            g = t / a
        elif t < a + d:
            g = 1.0 - (1.0 - s) * (t - a) / d
        else:
            g = s
        if i >= rel_start:
            g *= max(0.0, (n - i) / max(1, n - rel_start))
        out.append(v * g)
    return out


def env_shape(sig, fn):
    return [v * fn(i / RATE) for i, v in enumerate(sig)]


def tremolo(sig, rate, depth):
    return [v * (1.0 - depth * 0.5 * (1.0 + math.sin(TAU * rate * i / RATE))) for i, v in enumerate(sig)]


def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff is Hz or a function of time."""
    c = cutoff if callable(cutoff) else const(cutoff)
    out, y = [], 0.0
    for i, v in enumerate(sig):
        k = 1.0 - math.exp(-TAU * min(c(i / RATE), RATE * 0.45) / RATE)
        y += k * (v - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [v - l for v, l in zip(sig, low)]


def gain(sig, g):
    return [v * g for v in sig]


def mix(*parts):
    """Sums (signal, offset seconds, gain) parts into one signal long enough for all."""
    n = max(samples(off) + len(sig) for sig, off, _ in parts)
    out = [0.0] * n
    for sig, off, g in parts:
        o = samples(off) if off else 0
        for i, v in enumerate(sig):
            out[o + i] += v * g
    return out


def add_wrapped(dst, sig, start, g=1.0):
    """Adds sig into dst from sample start, wrapping past the end: tails of the last notes
    of a loop ring into its first beat, so the loop point is seamless."""
    n = len(dst)
    for i, v in enumerate(sig):
        dst[(start + i) % n] += v * g


def settled_loop(sig, process):
    """Runs a filter over two laps of a loop and keeps the second, so the filter's state at the
    loop point is the one it would have had coming round again."""
    return process(sig + sig)[len(sig):]


def fade_edges(sig, fade_in=0.002, fade_out=0.01):
    n = len(sig)
    a, b = samples(fade_in), samples(fade_out)
    out = list(sig)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def normalise(sig, peak):
    top = max(1e-9, max(abs(v) for v in sig))
    return [v * peak / top for v in sig]


# ---------------------------------------------------------------- small recipes

def blip(freq, seconds, wave="square", duty=0.5, tau=None, vibrato=(0.0, 0.0)):
    return env_decay(osc(freq, seconds, wave, duty, vibrato=vibrato), tau or seconds / 3)


def noise_burst(rng, seconds, tau, cutoff=None, high=None):
    sig = osc(0, seconds, "noise", rng=rng)
    if cutoff:
        sig = lowpass(sig, cutoff)
    if high:
        sig = highpass(sig, high)
    return env_decay(sig, tau)


def arpeggio(notes, step, wave="square", duty=0.5, tail=0.25, tau=0.12):
    parts = [(blip(note_freq(n), tail, wave, duty, tau), i * step, 1.0) for i, n in enumerate(notes)]
    return mix(*parts)


def chime(freqs, seconds, tau):
    """Inharmonic sine partials: bells, ice and glass."""
    return mix(*[(env_decay(osc(f, seconds), tau * (1.0 - 0.1 * i)), 0, 1.0 / (1 + i)) for i, f in enumerate(freqs)])


def roar(rng, seconds, f0, f1, grit=0.6):
    body = osc(expo(f0, f1, seconds), seconds, "saw", vibrato=(7.0, 0.04))
    rasp = osc(expo(f0 * 6, f1 * 6, seconds), seconds, "snh", rng=rng)
    sig = [b * (1 - grit) + r * grit for b, r in zip(body, rasp)]
    sig = lowpass(sig, 1400)
    return env_adsr(sig, 0.08, 0.2, 0.7, seconds * 0.5)


def whoosh(rng, seconds, lo, hi):
    half = seconds / 2
    sweep = lambda t: lo + (hi - lo) * math.sin(math.pi * min(t / seconds, 1.0))
    sig = lowpass(osc(0, seconds, "noise", rng=rng), sweep)
    return env_shape(sig, lambda t: math.sin(math.pi * min(t / seconds, 1.0)) ** 1.5)


def thump(seconds=0.25, f0=150, f1=45):
    return env_decay(osc(expo(f0, f1, seconds * 0.6), seconds), seconds / 3, attack=0.001)


def explosion(rng, seconds):
    rumble = lowpass(osc(0, seconds, "noise", rng=rng), expo(3000, 200, seconds))
    return mix((env_decay(rumble, seconds / 3.5), 0, 1.0), (thump(0.4, 120, 35), 0, 0.9))


def shatter(rng, seconds, base):
    parts = [(noise_burst(rng, seconds * 0.5, 0.06, high=2500), 0, 0.6)]
    for k in range(9):
        f = base * rng.uniform(1.0, 3.2)
        parts.append((chime([f, f * 2.76, f * 5.4], seconds * 0.7, rng.uniform(0.05, 0.18)), rng.uniform(0, seconds * 0.35), 0.35))
    return mix(*parts)


def rustle(rng, seconds, density=40):
    parts = []
    for k in range(int(density * seconds)):
        parts.append((noise_burst(rng, 0.05, 0.012, high=rng.uniform(1500, 4000)), rng.uniform(0, seconds - 0.05), rng.uniform(0.3, 1.0)))
    return env_shape(mix(*parts), lambda t: math.sin(math.pi * min(t / seconds, 1.0)))


def bubbles(rng, seconds, count, lo, hi):
    parts = []
    for k in range(count):
        f = rng.uniform(lo, hi)
        d = rng.uniform(0.04, 0.09)
        parts.append((env_decay(osc(expo(f, f * 1.8, d), d), d / 2), rng.uniform(0, seconds - d), rng.uniform(0.5, 1.0)))
    return mix(*parts)


# ---------------------------------------------------------------- effects

def fx_transition(rng):
    air = whoosh(rng, 1.0, 300, 5000)
    sparkle = arpeggio(["C6", "G5", "E6", "C7"], 0.09, "tri", tau=0.15)
    return mix((air, 0, 0.7), (sparkle, 0.3, 0.35))


def fx_end_of_level(rng):
    run = arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.09, "square", 0.25, tail=0.3)
    chord = mix(*[(env_adsr(osc(note_freq(n), 1.0, "square", 0.25), 0.01, 0.2, 0.5, 0.6), 0, 0.3) for n in ("C5", "E5", "G5", "C6")])
    return mix((run, 0, 0.8), (chord, 0.5, 0.8))


def fx_rift_pass(rng):
    warp = osc(lambda t: 220 * (1.0 + 0.6 * math.sin(TAU * 3.0 * t)) * (1.0 + t), 0.7, "sine")
    warp = env_adsr(warp, 0.05, 0.2, 0.6, 0.35)
    shine = env_adsr(osc(expo(880, 1760, 0.7), 0.7, "tri", vibrato=(12, 0.02)), 0.1, 0.2, 0.4, 0.3)
    return mix((warp, 0, 0.7), (shine, 0, 0.3), (whoosh(rng, 0.7, 400, 3000), 0, 0.4))


def fx_bunny_hit(rng):
    zap = blip(expo(700, 180, 0.25), 0.3, "square", 0.5, tau=0.1)
    return mix((zap, 0, 0.6), (noise_burst(rng, 0.15, 0.04, cutoff=3000), 0, 0.5))


def fx_magic_missile(rng):
    zap = blip(expo(400, 1300, 0.12), 0.25, "square", 0.25, tau=0.08)
    return mix((zap, 0, 0.7), (blip(2600, 0.15, "tri", tau=0.05), 0.05, 0.25))


def fx_magic_defence(rng):
    shimmer = mix(*[(env_adsr(osc(note_freq(n), 0.6, "tri", vibrato=(9, 0.01)), 0.02 + 0.05 * i, 0.1, 0.6, 0.3), 0, 0.4)
                    for i, n in enumerate(("E5", "B5", "E6"))])
    return mix((shimmer, 0, 1.0), (whoosh(rng, 0.4, 800, 4000), 0, 0.3))


def fx_radish_missile(rng):
    whistle = blip(expo(300, 950, 0.3), 0.35, "sine", vibrato=(25, 0.05), tau=0.15)
    pop = blip(expo(600, 200, 0.05), 0.08, "square", 0.5, tau=0.02)
    return mix((pop, 0, 0.6), (whistle, 0.02, 0.8))


def fx_coin(rng):
    return mix((blip(note_freq("B5"), 0.08, "square", 0.5, tau=0.2), 0, 0.5),
               (blip(note_freq("E6"), 0.3, "square", 0.5, tau=0.1), 0.07, 0.5))


def fx_heart_heal(rng):
    return arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.07, "tri", tail=0.3, tau=0.1)


def fx_goblin_spawn(rng):
    grunt = env_adsr(lowpass(osc(expo(110, 170, 0.35), 0.4, "saw", vibrato=(14, 0.05)), 1200), 0.03, 0.1, 0.7, 0.15)
    return mix((grunt, 0, 0.8), (noise_burst(rng, 0.2, 0.05, cutoff=1500), 0, 0.3))


def fx_goblin_hit(rng):
    squeak = blip(expo(900, 500, 0.1), 0.15, "square", 0.3, tau=0.05)
    return mix((thump(0.15, 200, 80), 0, 0.8), (squeak, 0.02, 0.35), (noise_burst(rng, 0.1, 0.02, cutoff=4000), 0, 0.4))


def fx_goblin_death(rng):
    fall = env_adsr(lowpass(osc(expo(320, 70, 0.55), 0.6, "saw", vibrato=(10, 0.06)), 1600), 0.01, 0.1, 0.8, 0.3)
    return mix((fall, 0, 0.8), (noise_burst(rng, 0.3, 0.08, cutoff=1200), 0.3, 0.5))


def fx_goblin_shield_hit(rng):
    clank = chime([523, 1410, 2230, 3150], 0.35, 0.08)
    return mix((clank, 0, 0.7), (noise_burst(rng, 0.06, 0.015, high=2000), 0, 0.5))


def fx_troll_spawn(rng):
    return mix((roar(rng, 0.8, 70, 95, 0.5), 0, 0.9), (thump(0.3, 90, 35), 0, 0.6))


def fx_troll_attack(rng):
    return mix((whoosh(rng, 0.3, 200, 1800), 0, 0.6), (thump(0.3, 110, 30), 0.22, 1.0), (noise_burst(rng, 0.2, 0.05, cutoff=900), 0.22, 0.5))


def fx_troll_death(rng):
    return mix((roar(rng, 1.0, 100, 40, 0.55), 0, 0.9), (thump(0.4, 80, 30), 0.6, 0.8))


def fx_goblin_fire_ball(rng):
    # green fire thrown from the hand: a rising whoosh with a burbling, crackling core
    swell = whoosh(rng, 0.45, 250, 2600)
    burble = env_adsr(lowpass(osc(expo(140, 260, 0.4), 0.45, "saw", vibrato=(22, 0.12)), 900), 0.02, 0.1, 0.7, 0.2)
    crackle = [(noise_burst(rng, 0.03, 0.006, high=2500), rng.uniform(0.05, 0.4), rng.uniform(0.3, 0.8)) for _ in range(10)]
    return mix((swell, 0, 0.7), (burble, 0, 0.6), *crackle)


def fx_charge(rng):
    rise = osc(expo(200, 1000, 1.0), 1.0, "saw")
    rise = lowpass(tremolo(rise, 18, 0.5), expo(600, 4000, 1.0))
    return env_adsr(rise, 0.05, 0.1, 0.9, 0.1)


def fx_spark(rng):
    parts = [(noise_burst(rng, 0.04, 0.008, high=3000), rng.uniform(0, 0.35), rng.uniform(0.4, 1.0)) for _ in range(14)]
    return mix((blip(expo(2400, 900, 0.2), 0.25, "square", 0.2, tau=0.06), 0, 0.3), *parts)


def laser_tone(seconds):
    """Steady beam: every partial and the tremolo fit a whole number of times in one second, so
    a one-second cut repeats without a seam."""
    a = osc(110, seconds, "saw")
    b = osc(220, seconds, "square", 0.3)
    c = osc(1320, seconds, "sine")
    sig = [0.5 * x + 0.3 * y + 0.15 * z for x, y, z in zip(a, b, c)]
    return tremolo(settled_loop(sig, lambda s: lowpass(s, 2500)), 16, 0.35)


def fx_laser_start(rng):
    rise = env_adsr(lowpass(osc(expo(60, 110, 0.3), 0.4, "saw"), expo(300, 2500, 0.35)), 0.02, 0.1, 0.9, 0.05)
    return mix((rise, 0, 0.7), (blip(expo(3000, 1320, 0.3), 0.4, "sine", tau=0.2), 0, 0.3))


def fx_laser_loop(rng):
    return laser_tone(1.0)


def fx_book_spawn(rng):
    flutter = tremolo(highpass(osc(0, 0.45, "noise", rng=rng), 1200), 22, 0.9)
    flutter = env_shape(flutter, lambda t: math.sin(math.pi * min(t / 0.45, 1.0)))
    return mix((flutter, 0, 0.5), (arpeggio(["A5", "E6", "A6"], 0.06, "tri", tau=0.1), 0.1, 0.4))


def fx_book_despawn(rng):
    poof = noise_burst(rng, 0.4, 0.1, cutoff=expo(4000, 300, 0.4))
    return mix((arpeggio(["A6", "E6", "A5", "E5"], 0.06, "tri", tau=0.08), 0, 0.4), (poof, 0.15, 0.6))


def fx_fire_explosion(rng):
    crackle = [(noise_burst(rng, 0.05, 0.01, high=2000), rng.uniform(0.05, 0.6), rng.uniform(0.2, 0.5)) for _ in range(10)]
    return mix((explosion(rng, 0.8), 0, 1.0), *crackle)


def fx_plant_spawn(rng):
    return mix((rustle(rng, 0.4), 0, 0.6), (blip(expo(200, 600, 0.15), 0.2, "sine", tau=0.08), 0.25, 0.7))


def fx_plant_shoot(rng):
    return mix((blip(expo(550, 180, 0.12), 0.2, "sine", tau=0.06), 0, 0.9), (noise_burst(rng, 0.06, 0.015, cutoff=2500), 0, 0.3))


def chomp(rng, low):
    one = mix((thump(0.12, low * 2.5, low), 0, 0.8), (noise_burst(rng, 0.08, 0.02, cutoff=2500), 0, 0.5))
    return mix((one, 0, 1.0), (one, 0.13, 0.9))


def fx_plant_bite(rng):
    return chomp(rng, 90)


def fx_ice_bat_crumble(rng):
    return shatter(rng, 0.5, 2200)


def fx_ice_golem_spawn(rng):
    grind = lowpass(osc(45, 0.9, "snh", rng=rng), 500)
    grind = env_adsr(grind, 0.2, 0.2, 0.8, 0.4)
    return mix((grind, 0, 0.9), (chime([1318, 1975, 2637], 0.8, 0.25), 0.3, 0.3))


def fx_ice_golem_attack(rng):
    return mix((whoosh(rng, 0.3, 300, 2500), 0, 0.6), (shatter(rng, 0.3, 1500), 0.22, 0.6), (thump(0.25, 130, 40), 0.22, 0.8))


def fx_ice_golem_death(rng):
    return mix((shatter(rng, 1.0, 1200), 0, 0.8), (thump(0.5, 90, 30), 0, 0.8), (shatter(rng, 0.6, 2400), 0.3, 0.5))


def fx_snake_warning(rng):
    rattle = tremolo(highpass(osc(0, 0.7, "noise", rng=rng), 2500), 26, 1.0)
    return env_adsr(rattle, 0.05, 0.1, 0.8, 0.2)


def fx_snake_hiss(rng):
    hiss = highpass(osc(0, 0.6, "noise", rng=rng), 3500)
    return env_shape(hiss, lambda t: math.sin(math.pi * min(t / 0.6, 1.0)) ** 0.7)


def fx_slime_pre_spawn(rng):
    return bubbles(rng, 0.6, 9, 180, 500)


def fx_slime_spawn(rng):
    squelch = osc(lambda t: 150 + 250 * min(t / 0.3, 1.0) + 40 * math.sin(TAU * 18 * t), 0.35, "sine")
    return mix((env_adsr(squelch, 0.01, 0.1, 0.7, 0.15), 0, 0.8), (noise_burst(rng, 0.1, 0.03, cutoff=1500), 0, 0.3))


def fx_slime_death(rng):
    splat = noise_burst(rng, 0.35, 0.08, cutoff=expo(3000, 400, 0.3))
    return mix((splat, 0, 0.7), (blip(expo(400, 90, 0.3), 0.4, "sine", tau=0.12), 0, 0.7))


def fx_clockwork_bomb(rng):
    tick = blip(2000, 0.03, "square", 0.5, tau=0.008)
    return mix((tick, 0, 0.4), (tick, 0.12, 0.4), (tick, 0.24, 0.45), (explosion(rng, 0.7), 0.3, 1.0))


def fx_ice_shatter(rng):
    return shatter(rng, 0.8, 1700)


def fx_yeti_spawn(rng):
    return roar(rng, 1.0, 90, 140, 0.6)


def fx_yeti_attack(rng):
    return mix((whoosh(rng, 0.4, 250, 2200), 0, 0.8), (roar(rng, 0.3, 130, 110, 0.6), 0, 0.4))


def fx_yeti_death(rng):
    return mix((roar(rng, 1.2, 150, 45, 0.6), 0, 0.9), (thump(0.5, 80, 28), 0.8, 0.9))


def fx_yeti_punch(rng):
    return mix((thump(0.3, 160, 40), 0, 1.0), (noise_burst(rng, 0.12, 0.03, cutoff=1800), 0, 0.6))


def fx_ice_lance_launch(rng):
    """The Yeti's volley leaving its hand: a cold whistle over a glassy ring."""
    return mix((whoosh(rng, 0.35, 900, 3800), 0, 0.7), (chime([1320, 1980, 2790], 0.5, 0.12), 0.03, 0.35))


def fx_cp_death(rng):
    wilt = env_adsr(lowpass(osc(expo(260, 60, 1.1), 1.2, "saw", vibrato=(6, 0.05)), 900), 0.02, 0.2, 0.8, 0.5)
    return mix((wilt, 0, 0.7), (rustle(rng, 1.0, 30), 0.1, 0.6), (thump(0.4, 90, 30), 0.9, 0.7))


def fx_cp_poison_start(rng):
    hiss = env_shape(highpass(osc(0, 0.6, "noise", rng=rng), expo(600, 3000, 0.6)), lambda t: min(1.0, t / 0.4) * (1 - max(0.0, (t - 0.5) / 0.1)))
    return mix((hiss, 0, 0.5), (bubbles(rng, 0.6, 8, 250, 700), 0, 0.6))


def fx_cp_bite(rng):
    return mix((chomp(rng, 60), 0, 1.0), (roar(rng, 0.25, 120, 90, 0.5), 0, 0.3))


def fx_cp_rustle(rng):
    return rustle(rng, 0.6, 60)


def fx_cp_poison_loop(rng):
    """Two seconds of bubbling that wraps around, so it loops without a gap."""
    loop = [0.0] * samples(2.0)
    for k in range(26):
        f = rng.uniform(160, 520)
        d = rng.uniform(0.05, 0.1)
        add_wrapped(loop, env_decay(osc(expo(f, f * 1.7, d), d), d / 2), rng.randrange(len(loop)), rng.uniform(0.4, 1.0))
    bed = settled_loop(osc(0, 2.0, "noise", rng=rng), lambda s: lowpass(s, 500))
    return [v + 0.15 * b for v, b in zip(loop, bed)]


def fx_griffin_laser(rng):
    buzz = osc(lambda t: 180 + 60 * math.sin(TAU * 9 * t), 0.8, "square", 0.4)
    buzz = env_adsr(lowpass(buzz, expo(800, 3500, 0.8)), 0.03, 0.1, 0.8, 0.2)
    gears = [(blip(1500, 0.03, "square", 0.5, tau=0.008), k * 0.1, 0.25) for k in range(8)]
    return mix((buzz, 0, 0.7), *gears)


def fx_griffin_silence(rng):
    down = env_adsr(osc(expo(900, 120, 0.7), 0.8, "square", 0.5), 0.01, 0.1, 0.8, 0.3)
    return mix((lowpass(down, 2000), 0, 0.5), (chime([196, 523, 1046, 1480], 0.9, 0.3), 0.05, 0.6))


def fx_griffin_silence_off(rng):
    up = env_adsr(osc(expo(150, 900, 0.5), 0.6, "square", 0.5), 0.01, 0.1, 0.8, 0.2)
    return mix((lowpass(up, 2500), 0, 0.5), (arpeggio(["G5", "D6"], 0.1, "tri", tau=0.1), 0.35, 0.4))


def fx_mage_transform(rng):
    parts = []
    for k in range(6):
        f = 220 * 2 ** (k / 4)
        parts.append((env_adsr(osc(expo(f, f * 4, 1.2), 1.2, "sine", vibrato=(6 + k, 0.02)), 0.2, 0.3, 0.6, 0.5), 0.05 * k, 0.3))
    return mix((whoosh(rng, 1.2, 300, 4000), 0, 0.5), *parts)


def fx_mage_laser(rng):
    pews = [(blip(expo(2400, 300, 0.15), 0.18, "sine", tau=0.08), k * 0.14, 0.7) for k in range(4)]
    return mix((laser_tone(0.6), 0, 0.3), *pews)


def fx_mage_shield_up(rng):
    return mix((arpeggio(["D5", "A5", "D6", "F#6"], 0.07, "tri", tail=0.35, tau=0.15), 0, 0.8), (whoosh(rng, 0.5, 1000, 5000), 0, 0.3))


def fx_mage_shield_break(rng):
    return mix((shatter(rng, 0.6, 1900), 0, 0.8), (blip(expo(700, 150, 0.4), 0.5, "square", 0.3, tau=0.15), 0, 0.3))


def fx_mage_hand_portal(rng):
    whoomp = osc(expo(80, 260, 0.6), 0.7, "sine", vibrato=(10, 0.1))
    return mix((env_adsr(whoomp, 0.05, 0.2, 0.7, 0.3), 0, 0.8), (whoosh(rng, 0.7, 300, 2500), 0, 0.5))


def fx_mage_missile(rng):
    # a blue hand lets go of its orb: a soft glassy chirp that bends down, with a breath of air
    chirp = env_decay(osc(expo(1400, 620, 0.25), 0.3, "sine", vibrato=(30, 0.04)), 0.12)
    ring = chime([880, 1320, 1975], 0.35, 0.14)
    return mix((chirp, 0, 0.7), (ring, 0.02, 0.35), (whoosh(rng, 0.3, 600, 3200), 0, 0.3))


def fx_ui_click(rng):
    return mix((blip(1800, 0.04, "square", 0.5, tau=0.01), 0, 0.5), (blip(900, 0.06, "tri", tau=0.02), 0.01, 0.5))


# ---------------------------------------------------------------- music

def parse_line(text):
    """'E5:1 R:0.5 ...' -> [(note or None, beats)]"""
    out = []
    for tok in text.split():
        n, b = tok.split(":")
        out.append((None if n == "R" else n, float(b)))
    return out


def kick():
    return thump(0.22, 160, 45)


def snare(rng):
    return mix((noise_burst(rng, 0.18, 0.05, cutoff=6000, high=800), 0, 0.8), (blip(190, 0.1, "tri", tau=0.04), 0, 0.5))


def hat(rng, tau=0.015):
    return noise_burst(rng, 0.06, tau, high=6000)


def render_song(rng, bpm, chords, melody, lead, bass_pattern, drums, arp=None):
    """Places every voice into a loop-length buffer with wrap-around tails.

    chords: one chord per bar, e.g. 'Am' (root taken from the name, minor by the 'm').
    melody: one parsed line per bar. lead: function(freq, seconds) -> signal.
    bass_pattern: list of (beat, interval in semitones above the root, beats long).
    drums: per bar {'k': beats, 's': beats, 'h': beats}. arp: bars that get a 16th arpeggio.
    """
    beat = 60.0 / bpm
    bars = len(chords)
    loop = [0.0] * samples(bars * 4 * beat)
    kick_s, snare_s, hat_s = kick(), snare(rng), hat(rng)

    def at(bar, b):
        return samples((bar * 4 + b) * beat)

    for bar, chord in enumerate(chords):
        root = note_freq(chord.rstrip("m") + "2")
        minor = chord.endswith("m")
        third = 3 if minor else 4
        # melody
        pos = 0.0
        for n, beats in melody[bar]:
            if n:
                add_wrapped(loop, lead(note_freq(n), beats * beat), at(bar, pos), 0.30)
            pos += beats
        # bass
        for b, semis, length in bass_pattern:
            f = root * 2 ** (semis / 12)
            add_wrapped(loop, bass_note(f, length * beat * 0.95), at(bar, b), 0.42)
        # arpeggio of the chord in sixteenths, an octave and a half up
        if arp and bar in arp:
            tones = [0, third, 7, 12, 7, third, 0, 7]
            for k in range(16):
                f = root * 4 * 2 ** (tones[k % len(tones)] / 12)
                add_wrapped(loop, blip(f, beat * 0.25, "square", 0.125, tau=0.05), at(bar, k * 0.25), 0.07)
        # drums
        pattern = drums(bar)
        for b in pattern.get("k", []):
            add_wrapped(loop, kick_s, at(bar, b), 0.55)
        for b in pattern.get("s", []):
            add_wrapped(loop, snare_s, at(bar, b), 0.3)
        for b in pattern.get("h", []):
            add_wrapped(loop, hat_s, at(bar, b), 0.12)
    return loop


def bass_note(freq, seconds):
    # a little square on the triangle keeps the bass audible on small speakers
    sig = [0.8 * a + 0.25 * b for a, b in zip(osc(freq, seconds, "tri"), osc(freq, seconds, "square", 0.5))]
    return env_adsr(lowpass(sig, 1200), 0.005, 0.05, 0.8, 0.03)


def square_lead(freq, seconds):
    sig = osc(freq, seconds, "square", 0.25, vibrato=(5.5, 0.006))
    return env_adsr(sig, 0.008, 0.08, 0.65, min(0.08, seconds * 0.3))


def tri_lead(freq, seconds):
    sig = [0.8 * a + 0.2 * b for a, b in zip(osc(freq, seconds, "tri", vibrato=(5, 0.005)), osc(freq * 2, seconds, "square", 0.5))]
    return env_adsr(lowpass(sig, 3000), 0.02, 0.15, 0.6, min(0.12, seconds * 0.35))


LEVEL_A = [
    "E5:1 A5:1 G5:0.5 E5:0.5 C5:1",
    "D5:0.5 C5:0.5 A4:1 C5:1 F5:1",
    "E5:1.5 D5:0.5 C5:1 G4:1",
    "B4:1 D5:1 G5:1.5 R:0.5",
    "E5:1 A5:1 B5:0.5 A5:0.5 G5:1",
    "A5:1 F5:1 C5:1 F5:1",
    "G5:1 D5:0.5 E5:0.5 F5:1 D5:1",
]
LEVEL_B = [
    "C6:1.5 A5:0.5 F5:1 A5:1",
    "B5:1.5 G5:0.5 D5:1 G5:1",
    "A5:0.5 B5:0.5 C6:1 B5:0.5 A5:0.5 E5:1",
    "A5:3 R:1",
    "F5:0.5 G5:0.5 A5:1 C6:1 A5:1",
    "G5:0.5 A5:0.5 B5:1 D6:1 B5:1",
    "C6:1 G5:1 E5:1 C5:1",
    "B4:1 E5:1 G#5:1 B5:1",
]


def music_level(rng):
    chords = ["Am", "F", "C", "G", "Am", "F", "G", "E"] + ["F", "G", "Am", "Am", "F", "G", "C", "E"] + ["Am", "F", "C", "G", "Am", "F", "G", "E"]
    melody = LEVEL_A + ["E5:1 G#5:1 B5:1 R:1"] + LEVEL_B + LEVEL_A + ["E5:1 D5:1 C5:1 B4:1"]
    melody = [parse_line(m) for m in melody]
    bass = [(0, 0, 0.5), (0.5, 12, 0.5), (1, 7, 0.5), (1.5, 12, 0.5), (2, 0, 0.5), (2.5, 12, 0.5), (3, 7, 0.5), (3.5, 7, 0.5)]

    def drums(bar):
        fill = bar % 8 == 7
        return {"k": [0, 1.5, 2] if not fill else [0, 1, 2, 3],
                "s": [1, 3] if not fill else [1, 2.5, 3, 3.5],
                "h": [i * 0.5 for i in range(8)]}
    return render_song(rng, 128, chords, melody, square_lead, bass, drums, arp=set(range(8, 16)))


MENU = [
    "E5:1 G5:1 C6:1 G5:1", "A5:1.5 G5:0.5 E5:2", "F5:1 A5:1 C6:1 A5:1", "G5:3 R:1",
    "E5:1 G5:1 E5:1 C5:1", "B4:1 E5:1 G5:2", "A5:1 G5:1 F5:1 E5:1", "D5:3 R:1",
    "C6:1.5 B5:0.5 G5:1 E5:1", "A5:1.5 G5:0.5 E5:1 C5:1", "F5:1 A5:1 C6:1 D6:1", "B5:2 G5:2",
    "E5:1 G5:1 C6:1 E6:1", "D6:1 B5:1 G5:2", "A5:1 C6:1 B5:1 A5:1", "G5:2 D5:1 R:1",
]


def music_menu(rng):
    chords = ["C", "Am", "F", "G", "C", "Em", "F", "G"] * 2
    melody = [parse_line(m) for m in MENU]
    bass = [(0, 0, 1.5), (1.5, 7, 0.5), (2, 12, 1.0), (3, 7, 1.0)]

    def drums(bar):
        return {"k": [0, 2.5], "h": [1, 2, 3, 3.5] if bar % 4 == 3 else [1, 3]}
    return render_song(rng, 100, chords, melody, tri_lead, bass, drums, arp=set(range(16)))


DUNGEON_A = [
    "D5:1 F5:1 A5:1 F5:1",
    "D5:0.5 E5:0.5 F5:1 D5:1 Bb4:1",
    "C5:1 E5:1 G5:1.5 E5:0.5",
    "A4:2 C#5:1 E5:1",
    "D5:1 F5:1 A5:0.5 G5:0.5 F5:1",
    "G5:1 Bb5:1 A5:1 G5:1",
    "A5:1.5 G5:0.5 F5:1 E5:1",
    "C#5:2 A4:2",
]
DUNGEON_B = [
    "F5:1 D5:1 Bb4:1 D5:1",
    "E5:1 C5:1 G4:1 C5:1",
    "D5:1.5 E5:0.5 F5:1 A5:1",
    "D6:3 R:1",
    "Bb5:1 A5:1 G5:1 D5:1",
    "E5:1 A5:1 C#6:1 A5:1",
    "F5:1 E5:1 D5:1 A4:1",
    "C#5:1 E5:1 A5:2",
]


def music_dungeon(rng):
    """The Dungeon's loop: D minor at a marching 112 BPM, a heavy two-step bass under a square lead;
    the second half climbs, with the arpeggio, toward the boss."""
    chords = ["Dm", "Bb", "C", "A", "Dm", "Gm", "A", "A", "Bb", "C", "Dm", "Dm", "Gm", "A", "Dm", "A"]
    melody = [parse_line(m) for m in DUNGEON_A + DUNGEON_B]
    bass = [(0, 0, 1.0), (1, 0, 0.5), (1.5, 7, 0.5), (2, 0, 1.0), (3, 7, 0.5), (3.5, 12, 0.5)]

    def drums(bar):
        fill = bar % 8 == 7
        return {"k": [0, 1, 2.5] if not fill else [0, 1, 2, 2.5, 3, 3.5],
                "s": [2] if not fill else [2, 3.25, 3.5, 3.75],
                "h": [i * 0.5 for i in range(8)]}
    return render_song(rng, 112, chords, melody, square_lead, bass, drums, arp=set(range(8, 16)))


FINAL_A = [
    "E5:1 G5:1 B5:1 G5:1",
    "C6:1.5 B5:0.5 A5:1 E5:1",
    "F#5:1 A5:1 C6:1 A5:1",
    "B5:3 R:1",
    "E5:0.5 F#5:0.5 G5:1 B5:1 E6:1",
    "D6:1 C6:1 A5:1 F#5:1",
    "G5:1 E5:1 C5:1 E5:1",
    "D#5:2 F#5:1 B5:1",
]
FINAL_B = [
    "C6:1 B5:1 A5:1 G5:1",
    "A5:1 G5:1 F#5:1 E5:1",
    "F#5:1.5 G5:0.5 A5:1 D6:1",
    "B5:3 R:1",
    "E6:1 D6:1 B5:1 G5:1",
    "C6:1 A5:1 F#5:1 D#5:1",
    "E5:1 B5:1 G5:1 E5:1",
    "D#5:1 F#5:1 B5:2",
]


def music_final_battle(rng):
    """The tower's fight: E minor at a driving 140 BPM, a pounding octave bass, the square lead over
    the arpeggio all the way; the second half turns to C and climbs back to the dominant."""
    chords = ["Em", "C", "D", "B", "Em", "D", "C", "B", "C", "Am", "D", "B", "Em", "Am", "Em", "B"]
    melody = [parse_line(m) for m in FINAL_A + FINAL_B]
    bass = [(0, 0, 0.5), (0.5, 12, 0.5), (1, 0, 0.5), (1.5, 12, 0.5), (2, 0, 0.5), (2.5, 12, 0.5), (3, 7, 0.5), (3.5, 12, 0.5)]

    def drums(bar):
        fill = bar % 4 == 3
        return {"k": [0, 1, 2, 3] if not fill else [0, 1, 2, 2.5, 3, 3.5],
                "s": [1, 3] if not fill else [1, 3, 3.25, 3.5, 3.75],
                "h": [i * 0.5 for i in range(8)]}
    return render_song(rng, 140, chords, melody, square_lead, bass, drums, arp=set(range(16)))


JUNGLE_A = [
    "A5:0.5 C6:0.5 A5:0.5 G5:0.5 E5:1 G5:1",
    "A5:0.5 G5:0.5 E5:0.5 D5:0.5 E5:2",
    "C5:0.5 D5:0.5 E5:0.5 G5:0.5 A5:1 C6:1",
    "B5:0.5 A5:0.5 G5:0.5 E5:0.5 D5:2",
    "A5:0.5 C6:0.5 D6:0.5 C6:0.5 A5:1 G5:1",
    "E5:0.5 G5:0.5 A5:0.5 G5:0.5 E5:1 D5:1",
    "C5:0.5 E5:0.5 G5:0.5 A5:0.5 G5:1 E5:1",
    "E5:1 D5:0.5 E5:0.5 A4:2",
]
JUNGLE_B = [
    "E6:0.5 D6:0.5 C6:0.5 A5:0.5 C6:1 D6:1",
    "E6:1.5 D6:0.5 C6:1 A5:1",
    "G5:0.5 A5:0.5 C6:0.5 D6:0.5 E6:1 G6:1",
    "E6:3 R:1",
    "D6:0.5 C6:0.5 A5:0.5 G5:0.5 A5:1 C6:1",
    "D6:0.5 E6:0.5 D6:0.5 C6:0.5 A5:2",
    "G5:0.5 E5:0.5 G5:0.5 A5:0.5 C6:1 B5:1",
    "A5:1 E5:1 A5:2",
]


def marimba(freq, seconds):
    """A struck wooden bar: a sine with its fourth partial, dying fast."""
    body = osc(freq, seconds, "sine")
    overtone = osc(freq * 4, seconds, "sine")
    sig = [0.85 * a + 0.2 * b * math.exp(-i / (RATE * 0.03)) for i, (a, b) in enumerate(zip(body, overtone))]
    return env_decay(sig, min(0.35, seconds * 0.8), attack=0.002)


def music_jungle(rng):
    """The Inner Jungle's loop: A minor pentatonic on a marimba at a loping 104 BPM, a hand-drum groove
    under a bouncing bass; the second half climbs into the canopy with the arpeggio."""
    chords = ["Am", "Em", "C", "G", "Am", "Em", "F", "E", "F", "G", "C", "Am", "F", "G", "Am", "E"]
    melody = [parse_line(m) for m in JUNGLE_A + JUNGLE_B]
    bass = [(0, 0, 0.75), (0.75, 7, 0.25), (1.5, 12, 0.5), (2, 0, 0.75), (2.75, 7, 0.25), (3.5, 10, 0.5)]

    def drums(bar):
        fill = bar % 8 == 7
        return {"k": [0, 1.75, 2.5] if not fill else [0, 1, 1.75, 2.5, 3, 3.5],
                "s": [1, 3] if not fill else [1, 2.75, 3, 3.25, 3.5, 3.75],
                "h": [0.5, 1.25, 1.5, 2.25, 2.5, 3.25, 3.5, 3.75]}
    return render_song(rng, 104, chords, melody, marimba, bass, drums, arp=set(range(8, 16)))

FROZEN_A = [
    "B5:1 F#5:1 D5:1 F#5:1",
    "G5:1.5 F#5:0.5 E5:2",
    "D5:1 E5:1 F#5:1 A5:1",
    "F#5:3 R:1",
    "B5:1 D6:1 C#6:1 A5:1",
    "G5:1 B5:1 E5:1 G5:1",
    "F#5:1 E5:0.5 D5:0.5 C#5:1 E5:1",
    "F#5:2 A#5:1 R:1",
]
FROZEN_B = [
    "D6:1.5 C#6:0.5 B5:1 F#5:1",
    "G5:1 A5:1 B5:1 E6:1",
    "C#6:1 B5:1 A5:1 E5:1",
    "F#5:3 R:1",
    "B5:0.5 C#6:0.5 D6:1 F#6:1 D6:1",
    "E6:1 D6:1 B5:1 G5:1",
    "A5:1 F#5:1 E5:1 C#5:1",
    "D5:1 F#5:1 B5:2",
]


def music_frozen_room(rng):
    """The Frozen Room: B minor at a steady 104 BPM, the bell-like triangle lead over a slow bass and
    light drums, the arpeggio glittering like ice all through the second half."""
    chords = ["Bm", "G", "D", "F#", "Bm", "Em", "A", "F#", "G", "Em", "A", "F#", "G", "Em", "Bm", "Bm"]
    melody = [parse_line(m) for m in FROZEN_A + FROZEN_B]
    bass = [(0, 0, 1.5), (1.5, 7, 0.5), (2, 12, 1.0), (3, 7, 0.5), (3.5, 0, 0.5)]

    def drums(bar):
        fill = bar % 8 == 7
        return {"k": [0, 2.5] if not fill else [0, 1, 2, 2.5, 3, 3.5],
                "s": [2] if not fill else [2, 3, 3.5],
                "h": [i * 0.5 for i in range(8)]}
    return render_song(rng, 104, chords, melody, tri_lead, bass, drums, arp=set(range(8, 16)))


STEAM_A = [
    "G5:0.5 Bb5:0.5 D6:1 C6:0.5 Bb5:0.5 A5:1",
    "Bb5:0.5 A5:0.5 G5:1 D5:1 R:1",
    "Eb5:0.5 G5:0.5 Bb5:1 A5:0.5 G5:0.5 F5:1",
    "D5:0.5 F#5:0.5 A5:1 D6:1.5 R:0.5",
    "G5:0.5 Bb5:0.5 D6:1 Eb6:0.5 D6:0.5 C6:1",
    "Bb5:1 G5:0.5 Bb5:0.5 C6:1 A5:1",
    "G5:0.5 A5:0.5 Bb5:1 A5:0.5 G5:0.5 F#5:1",
    "G5:2 D5:1 R:1",
]
STEAM_B = [
    "Eb6:1 D6:0.5 C6:0.5 Bb5:1 G5:1",
    "F5:1 A5:0.5 C6:0.5 F6:1 Eb6:1",
    "D6:1 Bb5:0.5 G5:0.5 D5:1 G5:1",
    "C6:1.5 Bb5:0.5 A5:1 F#5:1",
    "Bb5:0.5 C6:0.5 D6:1 G6:1 F6:0.5 Eb6:0.5",
    "D6:1 C6:0.5 Bb5:0.5 A5:1 C6:1",
    "Bb5:0.5 A5:0.5 G5:1 Bb5:0.5 A5:0.5 G5:1",
    "F#5:1 A5:1 D6:2",
]


def music_steampunk(rng):
    """The portal room's loop: G minor at a clockwork 120 BPM, a bouncing octave bass, ticking
    sixteenths on the hats like an escapement, a triangle lead that the square arpeggio joins in the
    second half."""
    chords = ["Gm", "Gm", "Eb", "D", "Gm", "Eb", "Cm", "D", "Eb", "F", "Gm", "D", "Eb", "Cm", "Gm", "D"]
    melody = [parse_line(m) for m in STEAM_A + STEAM_B]
    bass = [(0, 0, 0.5), (0.5, 12, 0.25), (1, 7, 0.5), (1.5, 12, 0.25), (2, 0, 0.5), (2.5, 12, 0.25), (3, 7, 0.5), (3.5, 10, 0.25)]

    def drums(bar):
        fill = bar % 8 == 7
        return {"k": [0, 2, 2.75] if not fill else [0, 1, 2, 2.5, 3, 3.5],
                "s": [1, 3] if not fill else [1, 3, 3.5, 3.75],
                "h": [i * 0.25 for i in range(16)]}
    return render_song(rng, 120, chords, melody, tri_lead, bass, drums, arp=set(range(8, 16)))


def fx_mage_eye_charge(rng):
    # the eye stops and draws light into its pupil: a rising hum with a glassy shimmer over it
    hum = env_adsr(osc(expo(180, 720, 0.9), 1.0, "saw", vibrato=(11, 0.02)), 0.05, 0.2, 0.8, 0.2)
    return mix((lowpass(hum, expo(600, 3000, 1.0)), 0, 0.6), (chime([1320, 1760, 2637], 0.9, 0.4), 0.3, 0.3))


def fx_mage_eye_beam(rng):
    # the beam itself: a bright buzzing tone that wavers while it burns, as long as the beam lasts; the
    # tone, its waver and the laser under it fit whole times in one second, so the cut loops unseen
    tone = settled_loop(osc(lambda t: 320 + 40 * math.sin(TAU * 7 * t), 1.0, "square", 0.3), lambda s: lowpass(s, 2600))
    return [0.6 * a + 0.4 * b for a, b in zip(tone, laser_tone(1.0))]


def fx_slime_ball_spit(rng):
    splat = env_decay(osc(expo(420, 140, 0.12), 0.18, "sine"), 0.06)
    return mix((splat, 0, 0.8), (env_decay(lowpass(osc(0, 0.12, "noise", rng=rng), 1200), 0.03), 0, 0.4))


def fx_clockwork_rabbit_wind(rng):
    # a key wound three turns, then the spring's twang as it stands up
    ticks = [(blip(2200, 0.02, "square", 0.5, tau=0.006), k * 0.07, 0.4) for k in range(6)]
    twang = env_decay(osc(expo(300, 520, 0.2), 0.35, "tri", vibrato=(18, 0.05)), 0.15)
    return mix(*ticks, (twang, 0.42, 0.7))


def fx_clockwork_energy_ball(rng):
    zap = env_decay(osc(expo(900, 1600, 0.2), 0.3, "sine", vibrato=(24, 0.08)), 0.12)
    return mix((zap, 0, 0.7), (blip(2400, 0.05, "square", 0.3, tau=0.02), 0, 0.25))


# ---------------------------------------------------------------- catalogue

# file name (without .wav) -> (recipe, peak level, seamless loop)
SOUNDS = {
    "TransitionSound": (fx_transition, 0.8, False),
    "EndOfLevelSound": (fx_end_of_level, 0.8, False),
    "musica alternativa XD": (music_level, 0.75, True),
    "MenuMusic": (music_menu, 0.7, True),
    "DungeonMusic": (music_dungeon, 0.75, True),
    "JungleMusic": (music_jungle, 0.75, True),
    "UIClick": (fx_ui_click, 0.6, False),
    "RiftPass": (fx_rift_pass, 0.8, False),
    "BunnyHit": (fx_bunny_hit, 0.85, False),
    "MagicMissle": (fx_magic_missile, 0.7, False),
    "MagicDefence": (fx_magic_defence, 0.75, False),
    "RadishMissle": (fx_radish_missile, 0.7, False),
    "Coin": (fx_coin, 0.6, False),
    "HeartHeal": (fx_heart_heal, 0.7, False),
    "Goblin Spawn": (fx_goblin_spawn, 0.75, False),
    "Goblin Hit": (fx_goblin_hit, 0.75, False),
    "Goblin Death": (fx_goblin_death, 0.8, False),
    "Goblin Shield Hit": (fx_goblin_shield_hit, 0.7, False),
    "Troll_Spawn": (fx_troll_spawn, 0.85, False),
    "Troll_Attack": (fx_troll_attack, 0.85, False),
    "Troll_Death": (fx_troll_death, 0.85, False),
    "ChargeSFX": (fx_charge, 0.7, False),
    "SparkSFX": (fx_spark, 0.7, False),
    "LaserStartSFX": (fx_laser_start, 0.7, False),
    "LaserLoopSFX": (fx_laser_loop, 0.6, True),
    "GoblinFireBall": (fx_goblin_fire_ball, 0.75, False),
    "BookSpawn": (fx_book_spawn, 0.7, False),
    "BookDeSpawn": (fx_book_despawn, 0.7, False),
    "FireExplotion": (fx_fire_explosion, 0.9, False),
    "Plant Spawn": (fx_plant_spawn, 0.75, False),
    "PlantShoot": (fx_plant_shoot, 0.7, False),
    "Plant Bite": (fx_plant_bite, 0.8, False),
    "IceBatCrumble": (fx_ice_bat_crumble, 0.7, False),
    "IceGolemspawn": (fx_ice_golem_spawn, 0.85, False),
    "IceGolemAttack": (fx_ice_golem_attack, 0.85, False),
    "IceGolemdeath": (fx_ice_golem_death, 0.9, False),
    "SnakeWarning": (fx_snake_warning, 0.6, False),
    "SnakeHiss": (fx_snake_hiss, 0.6, False),
    "SlimePreSpawn": (fx_slime_pre_spawn, 0.7, False),
    "SlimeSpawn": (fx_slime_spawn, 0.75, False),
    "SlimeDeath": (fx_slime_death, 0.8, False),
    "ClockworkBombExplode": (fx_clockwork_bomb, 0.9, False),
    "IceShatter": (fx_ice_shatter, 0.8, False),
    "YetiSpawn": (fx_yeti_spawn, 0.9, False),
    "YetiAttack": (fx_yeti_attack, 0.8, False),
    "YetiDeath": (fx_yeti_death, 0.9, False),
    "YetiPunch": (fx_yeti_punch, 0.9, False),
    "IceLanceLaunch": (fx_ice_lance_launch, 0.75, False),
    "FrozenRoomMusic": (music_frozen_room, 0.75, True),
    "CP_Death": (fx_cp_death, 0.85, False),
    "CP_PoisonStart": (fx_cp_poison_start, 0.7, False),
    "CP_BiteAttack": (fx_cp_bite, 0.85, False),
    "CP_RustleAttack": (fx_cp_rustle, 0.7, False),
    "CP_PosionLoop": (fx_cp_poison_loop, 0.55, True),
    "ClockworkGrififnLaser": (fx_griffin_laser, 0.75, False),
    "ClockworkGrififnSilence": (fx_griffin_silence, 0.8, False),
    "ClockworkGrififnSilenceOff": (fx_griffin_silence_off, 0.75, False),
    "MageTransform": (fx_mage_transform, 0.8, False),
    "MageLaser": (fx_mage_laser, 0.75, False),
    "MageShieldUp": (fx_mage_shield_up, 0.75, False),
    "MageShieldBreak": (fx_mage_shield_break, 0.8, False),
    "MageHandPortal": (fx_mage_hand_portal, 0.8, False),
    "MageMissle": (fx_mage_missile, 0.7, False),
    "FinalBattleMusic": (music_final_battle, 0.75, True),
    "SteampunkMusic": (music_steampunk, 0.75, True),
    "MageEyeCharge": (fx_mage_eye_charge, 0.7, False),
    "MageEyeBeam": (fx_mage_eye_beam, 0.65, True),
    "SlimeBallSpit": (fx_slime_ball_spit, 0.7, False),
    "ClockworkRabbitWind": (fx_clockwork_rabbit_wind, 0.7, False),
    "ClockworkEnergyBall": (fx_clockwork_energy_ball, 0.65, False),
}


def write_wav(path, sig):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in sig)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    total = 0
    for name, (recipe, peak, loops) in SOUNDS.items():
        rng = random.Random(zlib.crc32(name.encode("utf-8")))
        sig = normalise(recipe(rng), peak)
        if not loops:
            sig = fade_edges(sig)
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, sig)
        total += os.path.getsize(path)
        print(f"{name + '.wav':34s} {len(sig) / RATE:6.2f} s")
    print(f"total {total / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
