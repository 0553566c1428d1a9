#!/usr/bin/env python3
"""Draws the Final Battle's sprites into assets/sprites/final_battle/: the tower's outside for both
worlds (far, middle and near layers), the blue mage and its shadow look, hands, portals, missiles, the
Shadow Mage's head, shield and laser, the shadow token and arrow, and the credits' backdrop and outro
stills. Standard library only and deterministic (every scatter is seeded by the file's name).
Run from anywhere: python3 tools/gen_final_battle.py [output folder]
"""
import math
import os
import random
import sys
import zlib

INK = "#2b1d3a"
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "final_battle")


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()))


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>{defs}</defs>\n{body}</svg>\n')


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def vgrad(gid, stops):
    s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">{s}</linearGradient>'


def rgrad(gid, stops):
    s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">{s}</radialGradient>'


def star_field(r, count, w, h, colour, top=0):
    out = []
    for _ in range(count):
        x, y, s = r.uniform(0, w), r.uniform(top, h), r.uniform(1.5, 4.5)
        out.append(f'  <circle cx="{x:.0f}" cy="{y:.0f}" r="{s:.1f}" fill="{colour}" opacity="{r.uniform(0.4, 1):.2f}"/>\n')
    return "".join(out)


# ---------------------------------------------------------------- the tower's outside

def tower(x, base, width, height, body, trim, window, r):
    """A round tower with a cone roof and lit windows; base is the ground line."""
    top = base - height
    b = [f'  <rect x="{x - width / 2:.0f}" y="{top:.0f}" width="{width:.0f}" height="{height:.0f}" fill="{body}" stroke="{INK}" stroke-width="7"/>\n']
    for i in range(int(height // 70)):
        y = top + 40 + i * 70
        b.append(f'  <path d="M{x - width / 2:.0f} {y:.0f} L{x + width / 2:.0f} {y:.0f}" stroke="{trim}" stroke-width="3" opacity="0.5"/>\n')
    roof = top - width * 0.9
    b.append(f'  <path d="M{x - width / 2 - 24:.0f} {top:.0f} L{x:.0f} {roof:.0f} L{x + width / 2 + 24:.0f} {top:.0f} Z" fill="{trim}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n')
    b.append(f'  <path d="M{x:.0f} {roof:.0f} L{x:.0f} {roof - 60:.0f}" stroke="{INK}" stroke-width="6"/>\n')
    b.append(f'  <path d="M{x:.0f} {roof - 60:.0f} L{x + 46:.0f} {roof - 46:.0f} L{x:.0f} {roof - 32:.0f} Z" fill="{window}" stroke="{INK}" stroke-width="4"/>\n')
    for i in range(int(height // 160)):
        wy = top + 80 + i * 160
        wx = x + r.choice([-1, 1]) * r.uniform(0, width / 5)
        b.append(f'  <path d="M{wx - 16:.0f} {wy + 46:.0f} L{wx - 16:.0f} {wy + 14:.0f} Q{wx:.0f} {wy - 8:.0f} {wx + 16:.0f} {wy + 14:.0f} L{wx + 16:.0f} {wy + 46:.0f} Z" fill="{window}" stroke="{INK}" stroke-width="4"/>\n')
    return "".join(b)


def far_layer(name, sky_top, sky_low, glow, body, trim, window, stars):
    r = rng_for(name)
    defs = vgrad("sky", [(0, sky_top, 1), (70, sky_low, 1), (100, glow, 1)]) + rgrad("halo", [(0, glow, 0.7), (100, glow, 0)])
    b = ['  <rect x="0" y="0" width="1920" height="1080" fill="url(#sky)"/>\n']
    b.append(star_field(r, 70, 1920, 620, stars))
    b.append('  <ellipse cx="1380" cy="300" rx="260" ry="260" fill="url(#halo)"/>\n')
    b.append(f'  <circle cx="1380" cy="300" r="92" fill="{window}" stroke="{INK}" stroke-width="6" opacity="0.9"/>\n')
    # Distant hills and the great tower the fight is at, with lesser towers either side; tiles end to end.
    b.append(f'  <path d="M0 900 C240 820 420 860 640 800 C900 730 1100 820 1340 780 C1600 740 1760 820 1920 900 L1920 1080 L0 1080 Z" fill="{trim}" opacity="0.55"/>\n')
    b.append(tower(960, 1080, 230, 760, body, trim, window, r))
    b.append(tower(420, 1080, 130, 430, body, trim, window, r))
    b.append(tower(1560, 1080, 150, 520, body, trim, window, r))
    b.append(f'  <rect x="0" y="1000" width="1920" height="80" fill="{body}" stroke="{INK}" stroke-width="6"/>\n')
    for i in range(0, 1920, 96):
        b.append(f'  <rect x="{i + 12}" y="970" width="60" height="34" fill="{body}" stroke="{INK}" stroke-width="5"/>\n')
    write(name, svg(1920, 1080, "".join(b), defs))


def middle_walls():
    r = rng_for("middle_walls")
    b = []
    # Buttresses and a long stone balustrade, open between: the far tower shows through.
    for x in (120, 760, 1400):
        b.append(f'  <path d="M{x} 1080 L{x} 560 L{x + 90} 520 L{x + 180} 560 L{x + 180} 1080 Z" fill="#4a3f6b" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n')
        b.append(f'  <path d="M{x + 30} 620 L{x + 150} 620" stroke="#7b6fa6" stroke-width="4"/>\n')
        b.append(f'  <path d="M{x + 60} 700 L{x + 60} 660 Q{x + 90} 630 {x + 120} 660 L{x + 120} 700 Z" fill="#ffd27a" stroke="{INK}" stroke-width="4"/>\n')
        # A banner of the tower: violet with a gold star.
        b.append(f'  <path d="M{x + 45} 760 L{x + 135} 760 L{x + 135} 920 L{x + 90} 890 L{x + 45} 920 Z" fill="#5a3399" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
        cx, cy = x + 90, 820
        pts = " ".join(f"{cx + (22 if k % 2 == 0 else 9) * math.sin(k * math.pi / 5):.0f},{cy - (22 if k % 2 == 0 else 9) * math.cos(k * math.pi / 5):.0f}" for k in range(10))
        b.append(f'  <polygon points="{pts}" fill="#ffe08a" stroke="{INK}" stroke-width="3"/>\n')
    b.append(f'  <rect x="0" y="930" width="1920" height="34" fill="#6a5d94" stroke="{INK}" stroke-width="6"/>\n')
    for i in range(0, 1920, 64):
        b.append(f'  <rect x="{i + 18}" y="964" width="28" height="116" rx="12" fill="#564a80" stroke="{INK}" stroke-width="4"/>\n')
    write("middle_walls.svg", svg(1920, 1080, "".join(b)))


def near_layer(name, stone, leaf, light):
    r = rng_for(name)
    defs = rgrad("lamp", [(0, light, 0.65), (100, light, 0)])
    b = []
    for x in (300, 1260):
        b.append(f'  <ellipse cx="{x}" cy="660" rx="120" ry="120" fill="url(#lamp)"/>\n')
        b.append(f'  <path d="M{x} 1080 L{x} 700" stroke="{INK}" stroke-width="14"/>\n')
        b.append(f'  <path d="M{x} 700 L{x} 700" stroke="{stone}" stroke-width="8"/>\n')
        b.append(f'  <path d="M{x - 28} 700 L{x + 28} 700 L{x + 18} 640 L{x - 18} 640 Z" fill="{light}" stroke="{INK}" stroke-width="5"/>\n')
    # Crenellations close in front, and ivy curling down from them.
    b.append(f'  <rect x="0" y="1010" width="1920" height="70" fill="{stone}" stroke="{INK}" stroke-width="7"/>\n')
    for i in range(0, 1920, 160):
        b.append(f'  <rect x="{i + 20}" y="960" width="100" height="56" fill="{stone}" stroke="{INK}" stroke-width="6"/>\n')
    for _ in range(9):
        x = r.uniform(0, 1920)
        b.append(f'  <path d="M{x:.0f} 1010 q{r.uniform(-30, 30):.0f} 40 {r.uniform(-20, 20):.0f} {r.uniform(60, 90):.0f}" stroke="{leaf}" stroke-width="6" fill="none" stroke-linecap="round"/>\n')
        for k in range(3):
            b.append(f'  <ellipse cx="{x + r.uniform(-14, 14):.0f}" cy="{1030 + k * 18}" rx="9" ry="6" fill="{leaf}" stroke="{INK}" stroke-width="2"/>\n')
    write(name, svg(1920, 1080, "".join(b), defs))


# ---------------------------------------------------------------- the mages

def robe(colour, trim, dark, face, eyes, staff_gem, name):
    defs = vgrad("robe", [(0, colour, 1), (100, dark, 1)]) + rgrad("gem", [(0, "#ffffff", 1), (100, staff_gem, 1)])
    b = []
    b.append(f'  <path d="M173 120 C120 150 90 260 70 420 L276 420 C256 260 226 150 173 120 Z" fill="url(#robe)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n')
    b.append(f'  <path d="M120 420 L173 250 L226 420" fill="none" stroke="{trim}" stroke-width="6"/>\n')
    # Hood and face in shadow, two eyes alight.
    b.append(f'  <path d="M173 40 C110 40 92 120 110 170 C140 200 206 200 236 170 C254 120 236 40 173 40 Z" fill="{colour}" stroke="{INK}" stroke-width="8"/>\n')
    b.append(f'  <ellipse cx="173" cy="140" rx="46" ry="40" fill="{face}"/>\n')
    b.append(f'  <ellipse cx="156" cy="140" rx="9" ry="6" fill="{eyes}"/><ellipse cx="190" cy="140" rx="9" ry="6" fill="{eyes}"/>\n')
    # Sleeves raised to cast, and a staff with its gem.
    b.append(f'  <path d="M110 230 C70 250 50 300 40 330 L80 340 C96 300 110 280 128 270 Z" fill="{colour}" stroke="{INK}" stroke-width="6"/>\n')
    b.append(f'  <path d="M300 90 L290 420" stroke="#7a4e32" stroke-width="12" stroke-linecap="round"/><path d="M300 90 L290 420" stroke="{INK}" stroke-width="3" opacity="0.5"/>\n')
    b.append(f'  <circle cx="301" cy="78" r="24" fill="url(#gem)" stroke="{INK}" stroke-width="5"/>\n')
    b.append(f'  <path d="M236 230 C270 230 290 240 296 260" fill="none" stroke="{colour}" stroke-width="30" stroke-linecap="round"/>\n')
    b.append(f'  <path d="M150 300 L196 300 M140 360 L206 360" stroke="{trim}" stroke-width="4" opacity="0.7"/>\n')
    write(name, svg(346, 432, "".join(b), defs))


def hand(name, skin, nail, cuff, glow):
    defs = rgrad("aura", [(0, glow, 0.6), (100, glow, 0)])
    b = ['  <ellipse cx="65" cy="54" rx="62" ry="50" fill="url(#aura)"/>\n']
    # An open hand reaching left, palm out, sleeve cuff on the right.
    b.append(f'  <path d="M100 36 L122 30 L126 80 L100 76 Z" fill="{cuff}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    b.append(f'  <path d="M100 38 C80 30 60 32 44 40 L18 34 C10 34 8 44 16 46 L42 52 L14 56 C6 58 8 68 16 68 L44 64 L20 76 C12 80 16 90 24 86 L50 74 C60 82 84 82 100 74 Z" fill="{skin}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    b.append(f'  <path d="M62 36 L52 16 C50 8 60 6 62 14 L72 36" fill="{skin}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    for x, y in ((18, 40), (14, 62), (22, 81), (55, 11)):
        b.append(f'  <circle cx="{x}" cy="{y}" r="4" fill="{nail}"/>\n')
    write(name, svg(130, 108, "".join(b), defs))


def portal(name, rim, inner, spark):
    defs = rgrad("void", [(0, "#0d0a1f", 1), (70, inner, 1), (100, rim, 1)])
    b = [f'  <ellipse cx="86" cy="86" rx="80" ry="80" fill="url(#void)" stroke="{INK}" stroke-width="7"/>\n']
    for k in range(6):
        a = k * math.pi / 3
        b.append(f'  <path d="M{86 + 30 * math.cos(a):.0f} {86 + 30 * math.sin(a):.0f} Q{86 + 70 * math.cos(a + 0.6):.0f} {86 + 70 * math.sin(a + 0.6):.0f} {86 + 76 * math.cos(a + 1.1):.0f} {86 + 76 * math.sin(a + 1.1):.0f}" fill="none" stroke="{spark}" stroke-width="5" stroke-linecap="round" opacity="0.85"/>\n')
    b.append(f'  <ellipse cx="86" cy="86" rx="80" ry="80" fill="none" stroke="{rim}" stroke-width="6" opacity="0.9"/>\n')
    write(name, svg(172, 172, "".join(b), defs))


def orb_shot(name, w, h, core, halo, trail):
    defs = rgrad("core", [(0, "#ffffff", 1), (55, core, 1), (100, halo, 0.9)])
    b = [f'  <path d="M{h * 0.5:.0f} {h * 0.5:.0f} L{w - 2:.0f} {h * 0.2:.0f} L{w - 2:.0f} {h * 0.8:.0f} Z" fill="{trail}" opacity="0.7"/>\n']
    b.append(f'  <circle cx="{h * 0.5:.0f}" cy="{h * 0.5:.0f}" r="{h * 0.44:.0f}" fill="url(#core)" stroke="{INK}" stroke-width="4"/>\n')
    write(name, svg(w, h, "".join(b), defs))


def shadow_head():
    defs = rgrad("head", [(0, "#7b4bd1", 1), (70, "#4a2a8c", 1), (100, "#1b1533", 1)]) + rgrad("eye", [(0, "#ffffff", 1), (100, "#ff9ec7", 1)])
    b = []
    # A hooded floating head trailing smoke, horns of shadow, a crown of violet fire.
    for k, (dx, dy) in enumerate(((-120, 260), (-60, 300), (20, 320), (90, 290), (140, 250))):
        b.append(f'  <path d="M{183 + dx * 0.4:.0f} 250 Q{183 + dx:.0f} {dy:.0f} {183 + dx * 0.8:.0f} {dy + 40:.0f}" fill="none" stroke="#4a2a8c" stroke-width="{26 - k * 3}" stroke-linecap="round" opacity="0.8"/>\n')
    b.append(f'  <path d="M90 120 L40 30 L120 90 Z M276 120 L326 30 L246 90 Z" fill="#2a2150" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    b.append(f'  <path d="M183 40 C90 40 60 120 70 190 C80 260 130 300 183 300 C236 300 286 260 296 190 C306 120 276 40 183 40 Z" fill="url(#head)" stroke="{INK}" stroke-width="9"/>\n')
    b.append(f'  <path d="M110 170 C130 120 236 120 256 170 C250 230 116 230 110 170 Z" fill="#0d0a1f"/>\n')
    b.append('  <path d="M128 170 L168 158 L164 182 Z" fill="url(#eye)"/><path d="M238 170 L198 158 L202 182 Z" fill="url(#eye)"/>\n')
    b.append(f'  <path d="M150 222 Q183 240 216 222" fill="none" stroke="#ff9ec7" stroke-width="5" stroke-linecap="round"/>\n')
    for k in range(5):
        x = 123 + k * 30
        b.append(f'  <path d="M{x} 50 Q{x + 8} 10 {x + 15} {30 - (k % 2) * 14} Q{x + 22} 20 {x + 30} 50" fill="#b48cff" stroke="{INK}" stroke-width="4"/>\n')
    write("shadow_head.svg", svg(367, 367, "".join(b), defs))


def shield():
    defs = rgrad("bubble", [(0, "#e9dcff", 0), (72, "#b48cff", 0.18), (92, "#b48cff", 0.55), (100, "#e9dcff", 0.9)])
    b = ['  <circle cx="248" cy="248" r="240" fill="url(#bubble)" stroke="#e9dcff" stroke-width="6"/>\n']
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        x1, y1 = 248 + 200 * math.cos(a), 248 + 200 * math.sin(a)
        x2, y2 = 248 + 200 * math.cos(a + math.pi / 3), 248 + 200 * math.sin(a + math.pi / 3)
        b.append(f'  <path d="M{x1:.0f} {y1:.0f} L{x2:.0f} {y2:.0f}" stroke="#e9dcff" stroke-width="3" opacity="0.45"/>\n')
    b.append('  <path d="M120 140 Q170 80 250 70" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.6"/>\n')
    write("shadow_shield.svg", svg(497, 497, "".join(b), defs))


def laser():
    defs = vgrad("beam", [(0, "#ff9ec7", 0), (25, "#e8557a", 0.9), (50, "#ffffff", 1), (75, "#e8557a", 0.9), (100, "#ff9ec7", 0)])
    b = ['  <rect x="0" y="10" width="2376" height="120" rx="60" fill="url(#beam)"/>\n']
    b.append('  <rect x="0" y="56" width="2376" height="28" rx="14" fill="#ffffff" opacity="0.9"/>\n')
    b.append('  <circle cx="2316" cy="70" r="60" fill="#ffffff" opacity="0.8"/>\n')
    write("shadow_laser.svg", svg(2376, 140, "".join(b), defs))


def token():
    defs = rgrad("glow", [(0, "#ffffff", 1), (40, "#b48cff", 1), (100, "#4a2a8c", 0)])
    b = ['  <circle cx="48" cy="48" r="46" fill="url(#glow)"/>\n']
    pts = " ".join(f"{48 + (34 if k % 2 == 0 else 14) * math.sin(k * math.pi / 4):.1f},{48 - (34 if k % 2 == 0 else 14) * math.cos(k * math.pi / 4):.1f}" for k in range(8))
    b.append(f'  <polygon points="{pts}" fill="#e9dcff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    b.append(f'  <circle cx="48" cy="48" r="9" fill="#5a3399" stroke="{INK}" stroke-width="3"/>\n')
    write("shadow_token.svg", svg(97, 97, "".join(b), defs))


def arrow():
    b = ['  <path d="M4 24 L70 24" stroke="#b48cff" stroke-width="14" stroke-linecap="round" opacity="0.5"/>\n']
    b.append(f'  <path d="M10 24 L100 24" stroke="#e9dcff" stroke-width="7" stroke-linecap="round"/>\n')
    b.append(f'  <path d="M96 8 L128 24 L96 40 L104 24 Z" fill="#ffffff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    b.append(f'  <path d="M6 12 L24 24 L6 36" fill="none" stroke="#b48cff" stroke-width="5" stroke-linecap="round"/>\n')
    write("shadow_arrow.svg", svg(130, 49, "".join(b)))


def flat(name, colour):
    write(name, svg(32, 32, f'  <rect x="0" y="0" width="32" height="32" fill="{colour}"/>\n'))


def credits_backdrop():
    r = rng_for("credits_backdrop")
    defs = vgrad("sky", [(0, "#1b1533", 1), (60, "#3b2f6b", 1), (100, "#b8761c", 1)])
    b = ['  <rect x="0" y="0" width="1920" height="1080" fill="url(#sky)"/>\n', star_field(r, 120, 1920, 700, "#fff1b8")]
    b.append(f'  <path d="M0 1000 C400 930 700 980 960 950 C1240 920 1500 980 1920 940 L1920 1080 L0 1080 Z" fill="#2a2150" stroke="{INK}" stroke-width="6"/>\n')
    b.append('  <rect x="260" y="140" width="1400" height="800" rx="40" fill="#0d0a1f" opacity="0.55"/>\n')
    write("credits_backdrop.svg", svg(1920, 1080, "".join(b), defs))


def outro_stills():
    r = rng_for("tower_far")
    defs = vgrad("dawn", [(0, "#3b2f6b", 1), (55, "#e8557a", 1), (100, "#ffe08a", 1)]) + rgrad("sun", [(0, "#fffbe6", 1), (100, "#ffe08a", 0)])
    b = ['  <rect x="0" y="0" width="1920" height="1080" fill="url(#dawn)"/>\n', star_field(r, 40, 1920, 300, "#fffbe6")]
    b.append('  <ellipse cx="1500" cy="860" rx="420" ry="420" fill="url(#sun)"/>\n')
    b.append(tower(1500, 1080, 260, 820, "#3b2f6b", "#2a2150", "#fff1b8", r))
    write("tower_far.svg", svg(1920, 1080, "".join(b), defs))
    b = [f'  <path d="M0 1080 L0 900 C300 860 600 900 900 880 C1300 850 1600 900 1920 870 L1920 1080 Z" fill="#2a2150" stroke="{INK}" stroke-width="8"/>\n']
    for x in (160, 520, 1780):
        b.append(f'  <path d="M{x} 900 L{x - 40} 1080 L{x + 40} 1080 Z" fill="#1b1533"/>\n')
    write("tower_near.svg", svg(1920, 1080, "".join(b)))


def main():
    far_layer("far_tower.svg", "#2a2150", "#7b4bd1", "#ff9e6b", "#4a3f6b", "#3b2f6b", "#ffd27a", "#fff1b8")
    far_layer("far_tower_shadow.svg", "#0d0a1f", "#1b1533", "#5a3399", "#2a2150", "#1b1533", "#b48cff", "#e9dcff")
    middle_walls()
    near_layer("near_battlements.svg", "#564a80", "#5b8c4a", "#ffb347")
    near_layer("near_battlements_shadow.svg", "#2a2150", "#3a6b6b", "#b48cff")
    robe("#3a96c8", "#e6fbff", "#2f5f9e", "#1b1533", "#9be3f5", "#5bc0eb", "blue_mage.svg")
    robe("#5a3399", "#ff9ec7", "#2a2150", "#0d0a1f", "#ff9ec7", "#b48cff", "blue_mage_shadow.svg")
    hand("blue_hand.svg", "#9be3f5", "#e6fbff", "#3a96c8", "#5bc0eb")
    hand("shadow_hand.svg", "#7b4bd1", "#ff9ec7", "#2a2150", "#b48cff")
    portal("blue_portal.svg", "#5bc0eb", "#2f7fb5", "#e6fbff")
    portal("shadow_portal.svg", "#b48cff", "#5a3399", "#ff9ec7")
    orb_shot("mage_missile.svg", 81, 54, "#5bc0eb", "#2f7fb5", "#9be3f5")
    orb_shot("shadow_missile.svg", 97, 43, "#e8557a", "#5a3399", "#b48cff")
    shadow_head()
    shield()
    laser()
    token()
    arrow()
    flat("white.svg", "#ffffff")
    flat("black.svg", "#000000")
    credits_backdrop()
    outro_stills()


if __name__ == "__main__":
    main()
