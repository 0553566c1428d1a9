#!/usr/bin/env python3
"""Writes the Frozen Room's pictures to assets/sprites/frozen_room/.

The parallax layers are 1920 x 1080 tiles with the floor line at the bottom edge, repeating
horizontally. Above the line the room is a glacier hall in cold daylight; below it, its mirror is the
frozen deep under the ice, violet and lit by an aurora, with crystals where the hall has icicles.
The creatures face left, toward the character, in the ink-outlined flat style of assets/README.md.
Run: python3 tools/gen_frozen_room.py
"""
import math
import os
import random

from gen_dungeon_layers import wrapped  # the same 1920-wide tiles

INK = "#2b1d3a"
OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "sprites", "frozen_room")
W, H = 1920, 1080


def svg(w, h, parts, defs=""):
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>{defs}</defs>\n  {body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def stroke(width=4):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


# ---------------------------------------------------------------- layers

def far_layer(name, top, bottom, peak, peak_hi, glow, seed, aurora=False):
    rng = random.Random(seed)
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>')
    parts = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>']
    if aurora:
        for i, c in enumerate(["#7bf5c8", "#b48cff", "#5bc0eb"]):
            y0 = 160 + i * 70
            d = f"M0 {y0}"
            for x in range(0, W + 1, 160):
                d += f" Q{x + 80} {y0 + (40 if (x // 160) % 2 else -40)} {x + 160} {y0}"
            parts.append(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{46 - i * 10}" opacity="0.28"/>')
    # distant glacier peaks, two rows that tile
    for row, (colour, base, height, count) in enumerate([(peak, 760, 420, 7), (peak_hi, 860, 300, 9)]):
        step = W / count
        d = f"M0 {H}"
        for i in range(count + 1):
            x = i * step
            top_y = base - height * (0.6 + 0.4 * ((i * 37 + row * 11) % 7) / 6)
            d += f" L{x - step / 2:.0f} {base + 40} L{x:.0f} {top_y:.0f}"
        d += f" L{W} {base + 40} L{W} {H} Z"
        parts.append(f'<path d="{d}" fill="{colour}" stroke="{INK}" stroke-width="5" stroke-linejoin="round" opacity="0.95"/>')
    # ice columns far back
    for i in range(6):
        x = 160 + i * 320 + rng.uniform(-40, 40)
        w = rng.uniform(50, 80)
        parts += wrapped(x, w, lambda x, w=w: [
            f'<path d="M{x:.0f} {H} L{x + w * 0.2:.0f} 120 L{x + w * 0.5:.0f} 60 L{x + w * 0.8:.0f} 120 L{x + w:.0f} {H} Z" '
            f'fill="{glow}" opacity="0.35" stroke="{INK}" stroke-width="3"/>'])
    # snow glints
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(40, 900)
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(2, 5):.1f}" fill="#ffffff" opacity="{rng.uniform(0.3, 0.8):.2f}"/>')
    parts.append(f'<rect x="0" y="1000" width="{W}" height="80" fill="{peak_hi}" stroke="{INK}" stroke-width="5"/>')
    parts.append(f'<path d="M0 1004 L{W} 1004" stroke="#ffffff" stroke-width="6" opacity="0.6"/>')
    write(name, svg(W, H, parts, defs))


def middle_layer(name, seed):
    rng = random.Random(seed)
    parts = ['<g opacity="0.72">']
    for i in range(5):
        x = 100 + i * 384 + rng.uniform(-60, 60)
        w = rng.uniform(90, 130)
        h = rng.uniform(520, 760)

        def pillar(x, w=w, h=h):
            return [f'<path d="M{x:.0f} {H} L{x + w * 0.1:.0f} {H - h:.0f} L{x + w * 0.5:.0f} {H - h - 60:.0f} '
                    f'L{x + w * 0.9:.0f} {H - h:.0f} L{x + w:.0f} {H} Z" fill="#5fa8d0" {stroke(6)}/>',
                    f'<path d="M{x + w * 0.3:.0f} {H - 20} L{x + w * 0.35:.0f} {H - h + 30:.0f}" stroke="#e6fbff" stroke-width="10" opacity="0.8"/>',
                    f'<path d="M{x + w * 0.65:.0f} {H - 30} L{x + w * 0.7:.0f} {H - h + 60:.0f}" stroke="#5bc0eb" stroke-width="8" opacity="0.7"/>']
        parts += wrapped(x, w, pillar)
        # a hanging icicle cluster between pillars
        cx = x + 190
        parts += wrapped(cx, 140, lambda cx: [
            f'<path d="M{cx:.0f} 0 L{cx + 20:.0f} {rng.uniform(140, 220):.0f} L{cx + 40:.0f} 0 Z" fill="#c9f1fb" {stroke(4)}/>',
            f'<path d="M{cx + 50:.0f} 0 L{cx + 75:.0f} {rng.uniform(200, 300):.0f} L{cx + 100:.0f} 0 Z" fill="#9be3f5" {stroke(4)}/>',
            f'<path d="M{cx + 110:.0f} 0 L{cx + 125:.0f} {rng.uniform(100, 160):.0f} L{cx + 140:.0f} 0 Z" fill="#e6fbff" {stroke(4)}/>'])
    parts.append('</g>')
    write(name, svg(W, H, parts))


def near_layer(name, seed, crystals):
    rng = random.Random(seed)
    parts = []
    if crystals:
        for i in range(7):
            x = 80 + i * 274 + rng.uniform(-50, 50)
            h = rng.uniform(90, 190)
            c = rng.choice(["#b48cff", "#7b4bd1", "#9be3f5"])
            parts += wrapped(x, 120, lambda x, h=h, c=c: [
                f'<path d="M{x:.0f} {H} L{x + 20:.0f} {H - h * 0.7:.0f} L{x + 40:.0f} {H - h:.0f} L{x + 60:.0f} {H - h * 0.7:.0f} L{x + 70:.0f} {H} Z" fill="{c}" {stroke(5)}/>',
                f'<path d="M{x + 60:.0f} {H} L{x + 85:.0f} {H - h * 0.5:.0f} L{x + 110:.0f} {H} Z" fill="#e9dcff" {stroke(5)}/>'])
    else:
        for i in range(6):
            x = 40 + i * 320 + rng.uniform(-40, 40)
            parts += wrapped(x, 260, lambda x: [
                f'<path d="M{x:.0f} {H} Q{x + 60:.0f} {H - 70:.0f} {x + 130:.0f} {H - 40:.0f} Q{x + 200:.0f} {H - 90:.0f} {x + 260:.0f} {H} Z" fill="#fbfeff" {stroke(5)}/>',
                f'<path d="M{x + 40:.0f} {H - 30:.0f} Q{x + 80:.0f} {H - 60:.0f} {x + 120:.0f} {H - 40:.0f}" fill="none" stroke="#9be3f5" stroke-width="5"/>'])
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, 950)
        r = rng.uniform(3, 7)
        parts.append(f'<path d="M{x - r:.0f} {y:.0f} L{x + r:.0f} {y:.0f} M{x:.0f} {y - r:.0f} L{x:.0f} {y + r:.0f}" '
                     f'stroke="#ffffff" stroke-width="2.5" opacity="0.7"/>')
    write(name, svg(W, H, parts))


# ---------------------------------------------------------------- creatures

def bat(name, folded):
    wing = ("M60 44 C40 20 18 22 6 40 C18 40 26 50 30 58 C38 50 48 50 60 56 Z" if not folded
            else "M58 46 C48 38 38 40 32 52 C40 54 46 58 52 66 Z")
    wing_r = ("M68 44 C88 20 110 22 122 40 C110 40 102 50 98 58 C90 50 80 50 68 56 Z" if not folded
              else "M70 46 C80 38 90 40 96 52 C88 54 82 58 76 66 Z")
    parts = [f'<path d="{wing}" fill="#5bc0eb" {stroke(4)}/>', f'<path d="{wing_r}" fill="#3a96c8" {stroke(4)}/>',
             f'<ellipse cx="64" cy="54" rx="20" ry="18" fill="#9be3f5" {stroke(4)}/>',
             f'<path d="M50 40 L46 24 L56 36 Z M78 40 L82 24 L72 36 Z" fill="#9be3f5" {stroke(3)}/>',
             f'<circle cx="56" cy="52" r="5" fill="#ffffff" {stroke(2.5)}/>', f'<circle cx="54" cy="52" r="2" fill="{INK}"/>',
             f'<circle cx="72" cy="52" r="5" fill="#ffffff" {stroke(2.5)}/>', f'<circle cx="70" cy="52" r="2" fill="{INK}"/>',
             f'<path d="M56 64 L60 70 L64 64 L68 70 L72 64" fill="#ffffff" {stroke(2)}/>',
             '<path d="M54 42 C60 38 68 38 74 42" fill="none" stroke="#e6fbff" stroke-width="3"/>']
    write(name, svg(128, 96, parts))


def golem(name, throwing):
    arm_l = "M40 110 L14 80 L28 70 L52 96 Z" if throwing else "M44 104 L22 150 L38 158 L58 114 Z"
    arm_r = "M172 110 L200 80 L188 70 L162 96 Z" if throwing else "M170 104 L192 150 L176 158 L156 114 Z"
    parts = [f'<path d="{arm_l}" fill="#5bc0eb" {stroke(5)}/>', f'<path d="{arm_r}" fill="#3a96c8" {stroke(5)}/>',
             f'<path d="M60 196 L70 160 L92 160 L88 200 Z M126 200 L122 160 L146 160 L154 196 Z" fill="#3a96c8" {stroke(5)}/>',
             f'<path d="M52 88 L74 58 L142 58 L166 88 L156 168 L60 168 Z" fill="#9be3f5" {stroke(6)}/>',
             f'<path d="M80 40 L108 22 L136 40 L130 66 L86 66 Z" fill="#c9f1fb" {stroke(5)}/>',
             f'<path d="M92 46 L104 50 M124 46 L112 50" stroke="{INK}" stroke-width="5"/>',
             '<circle cx="98" cy="54" r="5" fill="#e6fbff"/><circle cx="118" cy="54" r="5" fill="#e6fbff"/>',
             '<path d="M72 80 L96 120 L82 150 M140 76 L124 112 L138 140" fill="none" stroke="#e6fbff" stroke-width="5" opacity="0.9"/>',
             '<path d="M64 90 L76 66" stroke="#ffffff" stroke-width="5"/>']
    write(name, svg(216, 216, parts))


def boulder():
    parts = [f'<path d="M10 34 L18 12 L40 6 L56 20 L58 42 L40 58 L18 54 Z" fill="#c9f1fb" {stroke(4)}/>',
             '<path d="M20 18 L34 12" stroke="#ffffff" stroke-width="4"/>',
             '<path d="M28 30 L40 24 L44 40 Z" fill="#9be3f5" stroke="#5bc0eb" stroke-width="2"/>']
    write("boulder.svg", svg(64, 64, parts))


def warning():
    parts = [f'<path d="M48 6 L90 84 L6 84 Z" fill="#ffe08a" {stroke(5)}/>',
             f'<path d="M30 64 C36 50 46 70 52 56 C58 42 66 60 70 50" fill="none" stroke="#3d8a3d" stroke-width="7" stroke-linecap="round"/>',
             '<circle cx="70" cy="50" r="3" fill="#2b1d3a"/>', '<path d="M48 18 L48 40" stroke="#c8324a" stroke-width="7" stroke-linecap="round"/>']
    write("snake_warning.svg", svg(96, 96, parts))
    write("warning_arrow.svg", svg(72, 40, [f'<path d="M4 20 L30 4 L30 13 L68 13 L68 27 L30 27 L30 36 Z" fill="#ffffff" {stroke(4)}/>']))


def snake():
    d = "M214 30 C190 10 170 50 146 30 C122 10 102 50 78 30 C58 14 44 20 34 28"
    parts = [f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>',
             f'<path d="{d}" fill="none" stroke="#5aa85a" stroke-width="13" stroke-linecap="round"/>',
             f'<path d="{d}" fill="none" stroke="#bfe8a0" stroke-width="3" stroke-dasharray="8 14" stroke-linecap="round"/>',
             f'<ellipse cx="26" cy="28" rx="22" ry="14" fill="#7cc15a" {stroke(4)}/>',
             f'<circle cx="20" cy="22" r="4" fill="#ffe14d" {stroke(2)}/>',
             '<path d="M6 30 L-2 28 M-2 28 L-6 24 M-2 28 L-6 32" stroke="#c8324a" stroke-width="3" transform="translate(4 0)"/>']
    write("snake.svg", svg(216, 54, parts))


def yeti(name, throwing):
    arm = ("M118 150 L60 84 L40 98 L100 176 Z" if throwing else "M112 170 L70 220 L92 238 L132 188 Z")
    parts = [f'<path d="M210 160 L262 214 L244 236 L196 190 Z" fill="#e8f4fb" {stroke(6)}/>',
             f'<path d="M120 290 L128 240 L162 240 L160 300 Z M190 300 L188 240 L222 240 L226 290 Z" fill="#d4e9f5" {stroke(6)}/>',
             f'<path d="M102 150 C100 90 150 70 176 74 C214 78 238 110 236 160 L232 250 C200 268 140 268 108 250 Z" fill="#fbfeff" {stroke(7)}/>',
             f'<path d="M118 120 C112 84 140 56 168 58 C196 60 214 84 210 118 C200 140 130 142 118 120 Z" fill="#fbfeff" {stroke(6)}/>',
             f'<path d="M130 102 C134 86 192 86 198 102 L194 128 C180 138 144 138 134 128 Z" fill="#9bbad0" {stroke(5)}/>',
             f'<circle cx="148" cy="106" r="7" fill="#ffffff" {stroke(3)}/><circle cx="146" cy="106" r="3" fill="{INK}"/>',
             f'<circle cx="178" cy="106" r="7" fill="#ffffff" {stroke(3)}/><circle cx="176" cy="106" r="3" fill="{INK}"/>',
             f'<path d="M146 124 C156 132 170 132 180 124" fill="#c8324a" {stroke(3)}/>',
             '<path d="M150 124 L154 130 M174 124 L170 130" stroke="#ffffff" stroke-width="3"/>',
             f'<path d="M130 80 L118 58 L140 70 Z M196 80 L210 58 L188 70 Z" fill="#9be3f5" {stroke(4)}/>',
             '<path d="M130 170 C150 200 190 200 214 170" fill="none" stroke="#d4e9f5" stroke-width="8"/>',
             '<path d="M126 90 C134 72 150 66 166 66" fill="none" stroke="#ffffff" stroke-width="5"/>',
             f'<path d="{arm}" fill="#fbfeff" {stroke(6)}/>']
    if throwing:
        parts.append(f'<path d="M30 90 L64 80 L56 98 Z" fill="#9be3f5" {stroke(4)}/>')
    write(name, svg(324, 324, parts))


def fist():
    # 130 x 778: the pale shaft above (it reaches into the ceiling or the floor), the arm and the
    # fist below; the fist strikes downward when unturned. Pivot at 4.2 of 7.2 units from the top.
    w, h = 130, 778
    pivot = h * 4.2 / 7.2
    parts = [f'<path d="M30 0 L100 0 L92 {pivot:.0f} L38 {pivot:.0f} Z" fill="#c9f1fb" opacity="0.55" stroke="#5bc0eb" stroke-width="4"/>',
             f'<path d="M38 {pivot - 10:.0f} L92 {pivot - 10:.0f} L96 {h - 120:.0f} L34 {h - 120:.0f} Z" fill="#9be3f5" {stroke(6)}/>',
             f'<path d="M14 {h - 150:.0f} L116 {h - 150:.0f} L122 {h - 40:.0f} L96 {h - 6:.0f} L34 {h - 6:.0f} L8 {h - 40:.0f} Z" fill="#e6fbff" {stroke(6)}/>',
             f'<path d="M40 {h - 60:.0f} L40 {h - 20:.0f} M64 {h - 60:.0f} L64 {h - 14:.0f} M88 {h - 60:.0f} L88 {h - 20:.0f}" stroke="#5bc0eb" stroke-width="6"/>',
             f'<path d="M50 {pivot:.0f} L52 {h - 160:.0f}" stroke="#ffffff" stroke-width="8" opacity="0.8"/>']
    write("ice_fist.svg", svg(w, h, parts))
    # the mark on the floor or ceiling where the fist is about to come through
    write("fist_crack.svg", svg(160, 60, [
        '<ellipse cx="80" cy="30" rx="76" ry="24" fill="#e6fbff" opacity="0.7" stroke="#5bc0eb" stroke-width="5"/>',
        f'<path d="M20 30 L50 22 L70 36 L96 20 L120 34 L144 28" fill="none" stroke="{INK}" stroke-width="5"/>']))


def main():
    os.makedirs(OUT, exist_ok=True)
    far_layer("far_glacier.svg", "#2f4d7a", "#6d9cc4", "#3f6a98", "#5f8fbc", "#c9f1fb", 3)
    far_layer("far_deep.svg", "#1b1533", "#3b2f6b", "#2a2150", "#5a3399", "#b48cff", 5, aurora=True)
    middle_layer("middle_pillars.svg", 7)
    near_layer("near_drifts.svg", 11, crystals=False)
    near_layer("near_crystals.svg", 13, crystals=True)
    bat("ice_bat.svg", False)
    bat("ice_bat_dive.svg", True)
    golem("ice_golem.svg", False)
    golem("ice_golem_throw.svg", True)
    boulder()
    warning()
    snake()
    yeti("yeti.svg", False)
    yeti("yeti_throw.svg", True)
    fist()


if __name__ == "__main__":
    main()
