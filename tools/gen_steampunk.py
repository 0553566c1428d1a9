#!/usr/bin/env python3
"""Draws the Steampunk Portal Room's sprites: its parallax layers for both worlds (assets/sprites/steampunk/),
the clockwork rabbit, its energy ball and the walking bomb (clockwork/), the slime and its ball (slimes/),
the mage's floating eye and its beam (mage_eyes/), and the clockwork griffin with its laser, turret balls,
their shots and the silence field (griffin/).

Layers are 1920 x 1080 tiles with their floor (the line y = 0) at the bottom edge, repeating horizontally.
Above the line: a brass workshop hall lit by lamps, great gears turning behind. Below it: the portal room
itself, cold teal light from ring portals and the coils that feed them.
Standard library only and deterministic (every scatter is seeded by the file's name).
Run: python3 tools/gen_steampunk.py [assets folder]
"""
import math
import os
import random
import sys
import zlib

INK = "#2b1d3a"
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
W, H = 1920, 1080

BRASS = ["#fbe3a0", "#e8bf62", "#c9963a", "#9c6a28", "#6e461c"]
COPPER = ["#f4b38a", "#d97b4a", "#a9552e", "#773619"]
IRON = ["#9aa3ad", "#6d7580", "#4a5059", "#2f333a"]
TEAL = ["#e6fffb", "#9cf2e6", "#4fd3c4", "#22a09a", "#12615f"]
VIOLET = ["#e9dcff", "#b48cff", "#7b4bd1", "#4a2a8c"]


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()))


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>{defs}</defs>\n{body}</svg>\n')


def write(folder, name, text):
    path = os.path.join(ROOT, "sprites", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "w") as f:
        f.write(text)


def vgrad(gid, stops, x2="0%", y2="100%"):
    s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rgrad(gid, stops):
    s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">{s}</radialGradient>'


def gear_path(cx, cy, r_out, r_in, teeth, phase=0.0):
    """A toothed wheel's outline: flat-topped teeth around a rim."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = phase + i * step
        for da, r in ((-0.3, r_in), (-0.18, r_out), (0.18, r_out), (0.3, r_in)):
            pts.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return d


def gear(cx, cy, r, teeth, fill, spokes=5, phase=0.0, stroke=INK, sw=6, hub=None, opacity=1.0):
    body = [f'  <g opacity="{opacity}">\n',
            f'  <path d="{gear_path(cx, cy, r, r * 0.86, teeth, phase)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>\n',
            f'  <circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r * 0.66:.0f}" fill="{hub or fill}" stroke="{stroke}" stroke-width="{sw * 0.7:.1f}" opacity="0.55"/>\n']
    for i in range(spokes):
        a = phase + i * 2 * math.pi / spokes
        body.append(f'  <path d="M{cx:.0f} {cy:.0f} L{cx + r * 0.7 * math.cos(a):.0f} {cy + r * 0.7 * math.sin(a):.0f}" '
                    f'stroke="{stroke}" stroke-width="{max(4, r * 0.09):.0f}" stroke-linecap="round"/>\n')
    body.append(f'  <circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r * 0.16:.0f}" fill="{BRASS[1]}" stroke="{stroke}" stroke-width="{sw * 0.7:.1f}"/>\n')
    body.append("  </g>\n")
    return "".join(body)


def wrapped(x, width, make):
    out = make(x)
    if x < width:
        out += make(x + W)
    if x + width > W:
        out += make(x - W)
    return out


# ---------------------------------------------------------------- layers

def far_gears():
    r = rng_for("far_gears")
    defs = vgrad("wall", [(0, "#3a2a1c", 1), (100, "#1c140e", 1)]) + rgrad("lamp", [(0, "#ffe9a8", 0.55), (100, "#ffb347", 0)])
    b = [f'  <rect width="{W}" height="{H}" fill="url(#wall)"/>\n']
    # riveted wall panels
    for x in range(0, W, 240):
        b.append(f'  <rect x="{x + 6}" y="120" width="228" height="{H - 240}" fill="#4a3424" stroke="#1f150d" stroke-width="6" opacity="0.8"/>\n')
        for y in range(150, H - 120, 90):
            b.append(f'  <circle cx="{x + 22}" cy="{y}" r="5" fill="#8a6a3a"/><circle cx="{x + 218}" cy="{y}" r="5" fill="#8a6a3a"/>\n')
    # the great gears behind, half lost in the gloom
    for cx, cy, rad, teeth in ((320, 420, 300, 18), (900, 260, 190, 14), (1240, 620, 330, 20), (1700, 300, 220, 16)):
        b.append(wrapped(cx - rad, rad * 2, lambda x, cy=cy, rad=rad, teeth=teeth:
                         gear(x + rad, cy, rad, teeth, "#5e4326", spokes=6, phase=r.uniform(0, 1), stroke="#22170e", sw=9, opacity=0.9)))
    # a catwalk and its railings
    b.append(f'  <rect x="0" y="760" width="{W}" height="26" fill="#3b2b1c" stroke="#1f150d" stroke-width="5"/>\n')
    for x in range(0, W, 80):
        b.append(f'  <path d="M{x} 760 L{x} 700 M{x} 700 L{x + 80} 700" stroke="#5b4330" stroke-width="6"/>\n')
    # hanging lamps
    for x in (180, 660, 1140, 1620):
        b.append(f'  <circle cx="{x}" cy="220" r="160" fill="url(#lamp)"/>\n')
        b.append(f'  <path d="M{x} 0 L{x} 190" stroke="#1f150d" stroke-width="6"/>\n')
        b.append(f'  <path d="M{x - 34} 190 L{x + 34} 190 L{x + 22} 240 L{x - 22} 240 Z" fill="{BRASS[2]}" stroke="{INK}" stroke-width="5"/>\n')
        b.append(f'  <circle cx="{x}" cy="250" r="16" fill="#fff1b8" stroke="{INK}" stroke-width="4"/>\n')
    # floor plates
    b.append(f'  <rect x="0" y="{H - 70}" width="{W}" height="70" fill="#2a1e14" stroke="#140e09" stroke-width="6"/>\n')
    return svg(W, H, "".join(b), defs)


def far_portals():
    r = rng_for("far_portals")
    defs = (vgrad("deep", [(0, "#0b1e24", 1), (100, "#061014", 1)]) +
            rgrad("ring", [(0, TEAL[0], 0.0), (55, TEAL[1], 0.05), (72, TEAL[2], 0.85), (86, TEAL[3], 0.35), (100, TEAL[4], 0)]) +
            rgrad("mist", [(0, TEAL[2], 0.25), (100, TEAL[4], 0)]))
    b = [f'  <rect width="{W}" height="{H}" fill="url(#deep)"/>\n']
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(0, H)
        b.append(f'  <circle cx="{x:.0f}" cy="{y:.0f}" r="{r.uniform(1.5, 4):.1f}" fill="{TEAL[1]}" opacity="{r.uniform(0.2, 0.7):.2f}"/>\n')
    # stone arches that hold the portals
    for x in (0, 640, 1280):
        b.append(f'  <path d="M{x + 60} {H} L{x + 60} 420 C{x + 60} 140 {x + 580} 140 {x + 580} 420 L{x + 580} {H}" fill="none" stroke="#1b3238" stroke-width="46"/>\n')
        b.append(f'  <circle cx="{x + 320}" cy="470" r="250" fill="url(#ring)"/>\n')
        b.append(f'  <circle cx="{x + 320}" cy="470" r="190" fill="none" stroke="{TEAL[2]}" stroke-width="10" opacity="0.8"/>\n')
        b.append(f'  <circle cx="{x + 320}" cy="470" r="150" fill="url(#mist)"/>\n')
        for k in range(12):
            a = k * math.pi / 6
            b.append(f'  <rect x="{x + 320 + 200 * math.cos(a) - 14:.0f}" y="{470 + 200 * math.sin(a) - 14:.0f}" width="28" height="28" '
                     f'fill="{BRASS[3]}" stroke="{INK}" stroke-width="4" transform="rotate({math.degrees(a):.0f} {x + 320 + 200 * math.cos(a):.0f} {470 + 200 * math.sin(a):.0f})"/>\n')
    b.append(f'  <rect x="0" y="{H - 70}" width="{W}" height="70" fill="#0e2226" stroke="#061014" stroke-width="6"/>\n')
    return svg(W, H, "".join(b), defs)


def pipe(d, colour, width):
    return (f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 10}" stroke-linejoin="round" stroke-linecap="round"/>\n'
            f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>\n'
            f'  <path d="{d}" fill="none" stroke="#ffffff" stroke-width="{max(3, width // 6)}" stroke-linejoin="round" opacity="0.25" transform="translate(0 -{width // 4})"/>\n')


def gauge(x, y, rad, r):
    a = r.uniform(-2.2, -0.6)
    return (f'  <circle cx="{x}" cy="{y}" r="{rad}" fill="{BRASS[1]}" stroke="{INK}" stroke-width="6"/>\n'
            f'  <circle cx="{x}" cy="{y}" r="{rad * 0.78:.0f}" fill="#fff7e8" stroke="{INK}" stroke-width="3"/>\n'
            f'  <path d="M{x} {y} L{x + rad * 0.65 * math.cos(a):.0f} {y + rad * 0.65 * math.sin(a):.0f}" stroke="#c8324a" stroke-width="5" stroke-linecap="round"/>\n'
            f'  <circle cx="{x}" cy="{y}" r="6" fill="{INK}"/>\n')


def middle_pipes():
    r = rng_for("middle_pipes")
    b = []
    b.append(pipe(f"M-20 140 L520 140 L520 380 L980 380 L980 90 L1940 90", COPPER[1], 44))
    b.append(pipe(f"M-20 560 L300 560 L300 300 L760 300 L760 620 L1400 620 L1400 420 L1940 420", BRASS[2], 36))
    b.append(pipe(f"M180 1100 L180 760 L640 760 M1180 1100 L1180 820 L1700 820 L1700 1100", IRON[1], 40))
    for x, y in ((520, 260), (980, 230), (760, 460), (1400, 520)):
        b.append(f'  <rect x="{x - 34}" y="{y - 18}" width="68" height="36" rx="8" fill="{BRASS[2]}" stroke="{INK}" stroke-width="5"/>\n')
    for x, y, rad in ((300, 430, 52), (1160, 300, 60), (1640, 560, 48)):
        b.append(gauge(x, y, rad, r))
    # valve wheels
    for x, y in ((640, 700), (1560, 760)):
        b.append(f'  <circle cx="{x}" cy="{y}" r="44" fill="none" stroke="{INK}" stroke-width="18"/>\n'
                 f'  <circle cx="{x}" cy="{y}" r="44" fill="none" stroke="#c8324a" stroke-width="10"/>\n'
                 f'  <path d="M{x - 44} {y} L{x + 44} {y} M{x} {y - 44} L{x} {y + 44}" stroke="#c8324a" stroke-width="8"/>\n')
    # steam wisps
    for x, y in ((1010, 70), (330, 540), (1430, 400)):
        b.append(f'  <path d="M{x} {y} c-30 -40 40 -60 10 -110 c-25 -40 35 -60 15 -100" fill="none" stroke="#fff7e8" stroke-width="14" stroke-linecap="round" opacity="0.35"/>\n')
    # Half lost in the hall's gloom, so that nothing in play has to stand out against it.
    return svg(W, H, '  <g opacity="0.5">\n' + "".join(b) + "  </g>\n")


def near_cogs():
    r = rng_for("near_cogs")
    b = []
    # Low along the floor and sunk half into it: the bunny skims over them without losing itself in them.
    for cx, rad, teeth in ((200, 130, 14), (560, 90, 10), (1050, 150, 16), (1500, 100, 12), (1800, 70, 9)):
        b.append(wrapped(cx - rad, rad * 2, lambda x, rad=rad, teeth=teeth:
                         gear(x + rad, H + rad * 0.15, rad, teeth, r.choice([BRASS[3], COPPER[3], BRASS[4]]), phase=r.uniform(0, 1), opacity=0.85)))
    # street lamps on posts
    for x in (380, 1280):
        b.append(f'  <rect x="{x - 10}" y="{H - 420}" width="20" height="420" fill="{IRON[2]}" stroke="{INK}" stroke-width="5"/>\n'
                 f'  <path d="M{x - 40} {H - 470} L{x + 40} {H - 470} L{x + 28} {H - 410} L{x - 28} {H - 410} Z" fill="#fff1b8" stroke="{INK}" stroke-width="6"/>\n'
                 f'  <circle cx="{x}" cy="{H - 440}" r="70" fill="#ffe08a" opacity="0.22"/>\n')
    b.append(f'  <rect x="0" y="{H - 24}" width="{W}" height="24" fill="{BRASS[4]}" stroke="{INK}" stroke-width="5"/>\n')
    return svg(W, H, "".join(b))


def coil(x, base, h):
    out = [f'  <rect x="{x - 40}" y="{base - 50}" width="80" height="50" fill="{IRON[2]}" stroke="{INK}" stroke-width="6"/>\n',
           f'  <rect x="{x - 18}" y="{base - h}" width="36" height="{h - 50}" fill="{COPPER[2]}" stroke="{INK}" stroke-width="6"/>\n']
    for y in range(int(base - h + 10), int(base - 60), 18):
        out.append(f'  <path d="M{x - 24} {y} L{x + 24} {y + 8}" stroke="{COPPER[0]}" stroke-width="6" stroke-linecap="round"/>\n')
    out.append(f'  <circle cx="{x}" cy="{base - h - 20}" r="34" fill="{IRON[1]}" stroke="{INK}" stroke-width="6"/>\n')
    out.append(f'  <path d="M{x - 20} {base - h - 40} l-30 -40 l20 6 l-24 -50 M{x + 20} {base - h - 40} l34 -30 l-18 0 l30 -46" '
               f'fill="none" stroke="{TEAL[1]}" stroke-width="7" stroke-linejoin="round" opacity="0.9"/>\n')
    return "".join(out)


def near_coils():
    r = rng_for("near_coils")
    b = []
    for x, h in ((220, 360), (760, 280), (1180, 420), (1660, 320)):
        b.append(coil(x, H - 20, h))
    for _ in range(6):
        x = r.uniform(0, W)
        b.append(f'  <circle cx="{x:.0f}" cy="{H - 80:.0f}" r="{r.uniform(40, 70):.0f}" fill="{TEAL[2]}" opacity="0.18"/>\n')
    b.append(f'  <rect x="0" y="{H - 24}" width="{W}" height="24" fill="{TEAL[4]}" stroke="{INK}" stroke-width="5"/>\n')
    return svg(W, H, "".join(b))


# ---------------------------------------------------------------- clockwork creatures

def rabbit(firing):
    """A tin rabbit standing on its wound spring, facing left, its left paw a little cannon."""
    defs = vgrad("tin", [(0, "#e2e7ec", 1), (100, "#8d97a3", 1)])
    glow = "#ffe08a" if firing else "#9cf2e6"
    b = [
        # the spring it bounces on
        f'  <path d="M60 140 q14 -8 28 0 q-14 8 -28 0 m0 -8 q14 -8 28 0" fill="none" stroke="{IRON[2]}" stroke-width="6"/>\n',
        # ears
        f'  <path d="M78 52 C70 8 86 4 92 50 Z" fill="url(#tin)" stroke="{INK}" stroke-width="5"/>\n',
        f'  <path d="M94 50 C98 4 116 10 104 54 Z" fill="url(#tin)" stroke="{INK}" stroke-width="5"/>\n',
        f'  <path d="M84 44 C80 22 86 20 89 44" fill="#ff9ec7" opacity="0.8"/>\n',
        # body
        f'  <ellipse cx="84" cy="100" rx="38" ry="34" fill="url(#tin)" stroke="{INK}" stroke-width="6"/>\n',
        f'  <path d="M56 100 L112 100" stroke="{IRON[2]}" stroke-width="3" stroke-dasharray="4 6"/>\n',
        # head
        f'  <circle cx="78" cy="64" r="24" fill="url(#tin)" stroke="{INK}" stroke-width="6"/>\n',
        f'  <circle cx="68" cy="62" r="7" fill="{glow}" stroke="{INK}" stroke-width="3"/>\n',
        f'  <path d="M56 72 l-6 2" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n',
        # wind-up key on its back
        f'  <path d="M120 92 L136 92" stroke="{BRASS[3]}" stroke-width="8"/>\n',
        f'  <path d="M136 78 C154 70 154 114 136 106 Z" fill="{BRASS[1]}" stroke="{INK}" stroke-width="5"/>\n',
        # cannon paw
        f'  <rect x="24" y="92" width="40" height="18" rx="6" fill="{COPPER[2]}" stroke="{INK}" stroke-width="5"/>\n',
        f'  <circle cx="26" cy="101" r="6" fill="{glow}" stroke="{INK}" stroke-width="3"/>\n',
    ]
    if firing:
        b.append(f'  <circle cx="16" cy="101" r="16" fill="#ffe08a" opacity="0.6"/>\n')
        b.append(f'  <circle cx="16" cy="101" r="8" fill="#fffbe6"/>\n')
    return svg(150, 150, "".join(b), defs)


def energy_ball():
    defs = rgrad("core", [(0, "#ffffff", 1), (40, TEAL[1], 1), (75, TEAL[3], 0.9), (100, TEAL[4], 0)])
    b = [f'  <circle cx="32" cy="32" r="30" fill="url(#core)"/>\n',
         f'  <circle cx="32" cy="32" r="16" fill="none" stroke="{INK}" stroke-width="3" opacity="0.6"/>\n',
         f'  <path d="M18 32 l8 -8 l6 8 l6 -8 l8 8" fill="none" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>\n']
    return svg(64, 64, "".join(b), defs)


def bomb(lit):
    defs = rgrad("shell", [(0, "#6d7580", 1), (100, "#22252b", 1)])
    b = [
        f'  <path d="M40 100 l-8 16 M80 100 l8 16" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n',
        f'  <circle cx="60" cy="66" r="38" fill="url(#shell)" stroke="{INK}" stroke-width="6"/>\n',
        f'  <path d="M26 66 L94 66" stroke="{BRASS[2]}" stroke-width="6"/>\n',
        gear(60, 66, 16, 8, BRASS[2], spokes=3, sw=3),
        f'  <rect x="52" y="22" width="16" height="12" fill="{BRASS[3]}" stroke="{INK}" stroke-width="4"/>\n',
        f'  <path d="M60 22 C62 10 74 12 78 6" fill="none" stroke="{INK}" stroke-width="4"/>\n',
        f'  <circle cx="44" cy="52" r="6" fill="#ffffff" opacity="0.35"/>\n',
    ]
    if lit:
        b.append(f'  <circle cx="79" cy="6" r="10" fill="#ffe08a" opacity="0.8"/><circle cx="79" cy="6" r="5" fill="#ffffff"/>\n')
        b.append(f'  <circle cx="60" cy="66" r="8" fill="#ff7a8a"/>\n')
    else:
        b.append(f'  <circle cx="79" cy="6" r="5" fill="#d99a2b"/>\n')
    return svg(120, 120, "".join(b), defs)


def blast():
    r = rng_for("blast")
    defs = rgrad("fire", [(0, "#fffbe6", 1), (35, "#ffe08a", 1), (65, "#ff8a3d", 0.9), (100, "#c8324a", 0)])
    pts = []
    for i in range(18):
        a = i * math.pi / 9
        rad = 110 if i % 2 == 0 else r.uniform(60, 80)
        pts.append(f"{120 + rad * math.cos(a):.0f} {120 + rad * math.sin(a):.0f}")
    b = [f'  <path d="M{" L".join(pts)} Z" fill="url(#fire)" stroke="#c8324a" stroke-width="5" stroke-linejoin="round"/>\n',
         f'  <circle cx="120" cy="120" r="44" fill="#fffbe6" opacity="0.9"/>\n']
    for _ in range(8):
        a = r.uniform(0, 2 * math.pi)
        b.append(f'  <rect x="{120 + 80 * math.cos(a):.0f}" y="{120 + 80 * math.sin(a):.0f}" width="14" height="8" fill="{IRON[2]}" stroke="{INK}" stroke-width="2" transform="rotate({math.degrees(a):.0f} {120 + 80 * math.cos(a):.0f} {120 + 80 * math.sin(a):.0f})"/>\n')
    return svg(240, 240, "".join(b), defs)


# ---------------------------------------------------------------- slimes

def slime(spitting):
    defs = vgrad("goo", [(0, "#c8ff9a", 1), (100, "#4fae3a", 1)])
    mouth = (f'  <ellipse cx="38" cy="78" rx="14" ry="12" fill="#1f4a1a" stroke="{INK}" stroke-width="4"/>\n' if spitting else
             f'  <path d="M30 80 q10 8 20 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n')
    b = [f'  <path d="M12 108 C4 60 40 18 76 20 C112 22 136 64 128 108 Z" fill="url(#goo)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n',
         f'  <path d="M40 36 C52 28 66 28 74 32" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>\n',
         f'  <circle cx="40" cy="58" r="9" fill="#ffffff" stroke="{INK}" stroke-width="4"/><circle cx="37" cy="59" r="4" fill="{INK}"/>\n',
         f'  <circle cx="70" cy="56" r="9" fill="#ffffff" stroke="{INK}" stroke-width="4"/><circle cx="67" cy="57" r="4" fill="{INK}"/>\n',
         mouth,
         f'  <path d="M96 110 q6 -14 12 0" fill="#4fae3a" stroke="{INK}" stroke-width="4"/>\n']
    return svg(140, 120, "".join(b), defs)


def slime_ball():
    b = [f'  <path d="M6 24 C6 8 30 4 44 10 L58 24 L44 38 C30 44 6 40 6 24 Z" fill="#8fe36a" stroke="{INK}" stroke-width="4"/>\n',
         f'  <circle cx="20" cy="18" r="5" fill="#ffffff" opacity="0.6"/>\n']
    return svg(60, 48, "".join(b))


# ---------------------------------------------------------------- the mage's eye

def mage_eye():
    defs = (rgrad("iris", [(0, "#ffffff", 1), (30, VIOLET[1], 1), (100, VIOLET[3], 1)]) +
            rgrad("aura", [(0, VIOLET[1], 0.45), (100, VIOLET[3], 0)]))
    b = [f'  <circle cx="65" cy="65" r="62" fill="url(#aura)"/>\n',
         f'  <path d="M10 65 C30 28 100 28 120 65 C100 102 30 102 10 65 Z" fill="#fff7e8" stroke="{INK}" stroke-width="6"/>\n',
         f'  <circle cx="56" cy="65" r="24" fill="url(#iris)" stroke="{INK}" stroke-width="4"/>\n',
         f'  <circle cx="50" cy="65" r="10" fill="{INK}"/><circle cx="46" cy="60" r="4" fill="#ffffff"/>\n',
         f'  <path d="M14 52 C40 20 92 20 116 52" fill="none" stroke="{VIOLET[2]}" stroke-width="8" stroke-linecap="round"/>\n']
    for i in range(5):
        x = 30 + i * 18
        b.append(f'  <path d="M{x} {34 - (4 if i in (1, 3) else 0)} l-4 -14" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n')
    return svg(130, 130, "".join(b), defs)


def eye_beam():
    defs = vgrad("beam", [(0, VIOLET[1], 0), (25, VIOLET[1], 0.8), (45, "#ffffff", 1), (55, "#ffffff", 1), (75, VIOLET[1], 0.8), (100, VIOLET[1], 0)])
    b = [f'  <rect x="0" y="6" width="1400" height="48" fill="url(#beam)"/>\n',
         f'  <rect x="0" y="26" width="1400" height="8" fill="#ffffff"/>\n',
         f'  <circle cx="1380" cy="30" r="28" fill="#ffffff" opacity="0.9"/>\n']
    return svg(1400, 60, "".join(b), defs)


# ---------------------------------------------------------------- the griffin

def griffin(casting):
    """A brass griffin facing left: an eagle's head and wings on a lion's body, rivets and a boiler heart."""
    defs = vgrad("brass", [(0, BRASS[0], 1), (100, BRASS[3], 1)]) + vgrad("wing", [(0, COPPER[0], 1), (100, COPPER[2], 1)])
    eye = "#ff7a8a" if casting else "#9cf2e6"
    b = [
        # back wing
        f'  <path d="M200 120 C250 20 340 10 372 40 C330 60 350 90 320 100 C340 120 300 140 270 150 Z" fill="url(#wing)" stroke="{INK}" stroke-width="7" stroke-linejoin="round" opacity="0.9"/>\n',
        # tail
        f'  <path d="M300 200 C350 200 360 250 340 270 C336 250 318 236 290 232 Z" fill="{BRASS[2]}" stroke="{INK}" stroke-width="6"/>\n',
        # lion body
        f'  <path d="M110 170 C120 130 250 120 300 160 C330 190 310 250 270 256 L130 256 C100 250 96 200 110 170 Z" fill="url(#brass)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n',
        # legs
        f'  <path d="M140 250 L130 300 L160 300 L164 254 M250 250 L256 300 L286 300 L276 250" fill="{BRASS[3]}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n',
        # boiler heart
        f'  <circle cx="200" cy="200" r="30" fill="{IRON[2]}" stroke="{INK}" stroke-width="6"/>\n',
        f'  <circle cx="200" cy="200" r="16" fill="{eye}" opacity="0.85"/>\n',
        gear(250, 190, 22, 9, BRASS[1], spokes=3, sw=4),
        # neck and head
        f'  <path d="M150 170 C120 120 110 90 120 70 C140 40 190 50 196 90 C200 120 190 150 180 170 Z" fill="url(#brass)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n',
        f'  <path d="M122 74 L60 90 L104 110 L124 102 Z" fill="{BRASS[4] if not casting else "#ff8a3d"}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n',
        f'  <circle cx="140" cy="80" r="11" fill="{eye}" stroke="{INK}" stroke-width="4"/>\n',
        f'  <path d="M160 52 L180 24 L186 60 M176 62 L204 40 L200 78" fill="{BRASS[1]}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n',
        # front wing
        f'  <path d="M170 150 C200 60 300 40 352 70 C310 84 330 110 296 120 C318 140 270 160 240 170 C220 176 190 172 170 150 Z" fill="url(#wing)" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n',
    ]
    for x, y in ((200, 112), (232, 102), (262, 96), (292, 92)):
        b.append(f'  <circle cx="{x}" cy="{y}" r="5" fill="{BRASS[0]}" stroke="{INK}" stroke-width="2"/>\n')
    if casting:
        b.append(f'  <circle cx="64" cy="94" r="26" fill="#ffe08a" opacity="0.55"/><circle cx="64" cy="94" r="12" fill="#fffbe6"/>\n')
    return svg(380, 320, "".join(b), defs)


def griffin_laser():
    defs = vgrad("ray", [(0, "#ff8a3d", 0), (20, "#ff8a3d", 0.8), (42, "#fffbe6", 1), (58, "#fffbe6", 1), (80, "#ff8a3d", 0.8), (100, "#ff8a3d", 0)])
    b = [f'  <rect x="0" y="8" width="1600" height="64" fill="url(#ray)"/>\n',
         f'  <rect x="0" y="34" width="1600" height="12" fill="#ffffff"/>\n',
         f'  <circle cx="1570" cy="40" r="38" fill="#fffbe6" opacity="0.9"/>\n']
    return svg(1600, 80, "".join(b), defs)


def turret_ball():
    """Faces right; its barrel points left, where its shots go (its turn puts the back to the character)."""
    defs = rgrad("orb", [(0, "#c9d1da", 1), (100, IRON[2], 1)])
    b = [f'  <rect x="2" y="37" width="34" height="16" rx="4" fill="{COPPER[2]}" stroke="{INK}" stroke-width="4"/>\n',
         f'  <circle cx="50" cy="45" r="32" fill="url(#orb)" stroke="{INK}" stroke-width="5"/>\n',
         f'  <circle cx="50" cy="45" r="12" fill="#ff7a8a" stroke="{INK}" stroke-width="3"/>\n',
         f'  <path d="M26 22 L74 68 M26 68 L74 22" stroke="{BRASS[2]}" stroke-width="4" opacity="0.7"/>\n']
    return svg(90, 90, "".join(b), defs)


def turret_shot():
    b = [f'  <path d="M4 14 L20 4 L52 8 L52 20 L20 24 Z" fill="#ff7a8a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n',
         f'  <path d="M12 14 L48 14" stroke="#ffffff" stroke-width="3"/>\n']
    return svg(56, 28, "".join(b))


def silence_field():
    defs = rgrad("hush", [(0, VIOLET[0], 0.15), (65, VIOLET[1], 0.35), (90, VIOLET[2], 0.7), (100, VIOLET[3], 0)])
    b = [f'  <circle cx="216" cy="216" r="212" fill="url(#hush)"/>\n',
         f'  <circle cx="216" cy="216" r="196" fill="none" stroke="{VIOLET[1]}" stroke-width="8" stroke-dasharray="26 18"/>\n']
    # a crossed-out spark: no casting here
    b.append(f'  <path d="M216 136 L232 196 L292 216 L232 236 L216 296 L200 236 L140 216 L200 196 Z" fill="{VIOLET[0]}" opacity="0.6"/>\n')
    b.append(f'  <path d="M150 150 L282 282" stroke="{VIOLET[3]}" stroke-width="18" stroke-linecap="round" opacity="0.75"/>\n')
    for i in range(8):
        a = i * math.pi / 4
        x, y = 216 + 170 * math.cos(a), 216 + 170 * math.sin(a)
        b.append(f'  <circle cx="{x:.0f}" cy="{y:.0f}" r="10" fill="{VIOLET[1]}" stroke="{INK}" stroke-width="3"/>\n')
    return svg(432, 432, "".join(b), defs)


def main():
    write("steampunk", "far_gears.svg", far_gears())
    write("steampunk", "far_portals.svg", far_portals())
    write("steampunk", "middle_pipes.svg", middle_pipes())
    write("steampunk", "near_cogs.svg", near_cogs())
    write("steampunk", "near_coils.svg", near_coils())
    write("clockwork", "rabbit.svg", rabbit(False))
    write("clockwork", "rabbit_fire.svg", rabbit(True))
    write("clockwork", "energy_ball.svg", energy_ball())
    write("clockwork", "bomb.svg", bomb(False))
    write("clockwork", "bomb_lit.svg", bomb(True))
    write("clockwork", "blast.svg", blast())
    write("slimes", "slime.svg", slime(False))
    write("slimes", "slime_spit.svg", slime(True))
    write("slimes", "slime_ball.svg", slime_ball())
    write("mage_eyes", "mage_eye.svg", mage_eye())
    write("mage_eyes", "eye_beam.svg", eye_beam())
    write("griffin", "griffin.svg", griffin(False))
    write("griffin", "griffin_cast.svg", griffin(True))
    write("griffin", "griffin_laser.svg", griffin_laser())
    write("griffin", "turret_ball.svg", turret_ball())
    write("griffin", "turret_shot.svg", turret_shot())
    write("griffin", "silence_field.svg", silence_field())


if __name__ == "__main__":
    main()
