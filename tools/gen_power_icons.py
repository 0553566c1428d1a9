#!/usr/bin/env python3
"""Writes the power icons (five families x four tiers, and the empty slot) to assets/sprites/powers/.

One badge for all of them so the tiers read the same way in every family: the rim goes
bronze, silver, gold, gold with a violet aura; pips under the motif count the tier; the motif
itself gains what the tier adds (a second carrot, a heart, a return arrow, a wider beam).
Run: python3 tools/gen_power_icons.py
"""
import os

INK = "#2b1d3a"
RIMS = {1: "#b07a4a", 2: "#d6dde8", 3: "#f2c14e", 4: "#f2c14e"}
FACE = {1: "#3b2f6b", 2: "#3b2f6b", 3: "#45357a", 4: "#4a2a8c"}


def badge(tier):
    parts = []
    if tier == 4:
        parts.append('<circle cx="64" cy="64" r="62" fill="#b48cff" opacity="0.45"/>')
    parts.append(f'<circle cx="64" cy="64" r="56" fill="{FACE[tier]}" stroke="{INK}" stroke-width="4"/>')
    parts.append(f'<circle cx="64" cy="64" r="51" fill="none" stroke="{RIMS[tier]}" stroke-width="6"/>')
    parts.append('<path d="M26 44 A44 44 0 0 1 52 22" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.35"/>')
    return parts


def pips(tier):
    # the tier count, centred along the bottom of the face
    xs = [64 + (i - (tier - 1) / 2) * 12 for i in range(tier)]
    return [f'<circle cx="{x:g}" cy="102" r="4" fill="#ffe08a" stroke="{INK}" stroke-width="1.5"/>' for x in xs]


def sparkles():
    return ['<path d="M104 18 L107 25 L114 28 L107 31 L104 38 L101 31 L94 28 L101 25 Z" fill="#fff1b8" stroke="#2b1d3a" stroke-width="1.5"/>',
            '<path d="M20 92 L22 97 L27 99 L22 101 L20 106 L18 101 L13 99 L18 97 Z" fill="#fff1b8" stroke="#2b1d3a" stroke-width="1.5"/>']


def carrot(dx=0, dy=0, scale=1.0):
    t = f'transform="translate({64 + dx} {58 + dy}) scale({scale}) rotate(-35)"'
    return [f'<g {t}>',
            '<path d="M-26 -10 C-10 -14 14 -8 30 0 C14 8 -10 14 -26 10 C-30 4 -30 -4 -26 -10 Z" fill="#f28c28" stroke="#2b1d3a" stroke-width="3" stroke-linejoin="round"/>',
            '<path d="M-14 -6 L-10 -2 M-2 -8 L2 -4 M-6 6 L-2 2 M8 4 L12 0" stroke="#c0651a" stroke-width="2" stroke-linecap="round"/>',
            '<path d="M-26 -4 C-36 -16 -42 -12 -44 -18 C-36 -20 -30 -14 -27 -8 M-27 2 C-40 2 -44 8 -48 4 C-42 -2 -34 -2 -27 0" fill="#5cb85c" stroke="#2b1d3a" stroke-width="2.5" stroke-linejoin="round"/>',
            '</g>']


def heart(x, y, s):
    return [f'<path transform="translate({x} {y}) scale({s})" d="M0 9 C-4 6 -10 2 -10 -3 C-10 -7 -7 -9 -4 -9 C-2 -9 -1 -8 0 -6 C1 -8 2 -9 4 -9 C7 -9 10 -7 10 -3 C10 2 4 6 0 9 Z" fill="#ff7a8a" stroke="#2b1d3a" stroke-width="2" stroke-linejoin="round"/>']


def ear_shield(tier):
    parts = ['<path d="M46 36 C40 18 44 8 50 10 C56 12 56 26 54 38 Z" fill="#fff7e8" stroke="#2b1d3a" stroke-width="3" stroke-linejoin="round"/>',
             '<path d="M82 36 C88 18 84 8 78 10 C72 12 72 26 74 38 Z" fill="#fff7e8" stroke="#2b1d3a" stroke-width="3" stroke-linejoin="round"/>',
             '<path d="M49 16 C48 22 49 30 51 34 M79 16 C80 22 79 30 77 34" stroke="#ff9ec7" stroke-width="3" stroke-linecap="round"/>',
             '<path d="M34 40 C50 32 78 32 94 40 C94 64 82 82 64 90 C46 82 34 64 34 40 Z" fill="#9be3f5" stroke="#2b1d3a" stroke-width="3.5" stroke-linejoin="round"/>',
             '<path d="M42 45 C56 40 72 40 86 45 C85 62 77 76 64 82 C51 76 43 62 42 45 Z" fill="#5bc0eb"/>',
             '<path d="M46 48 C50 46 54 45 58 45" stroke="#e6fbff" stroke-width="3" stroke-linecap="round"/>']
    if tier >= 3:
        parts += heart(64, 62, 1.2 if tier == 3 else 1.5)
    return parts


def radish(x, y, s):
    return [f'<g transform="translate({x} {y}) scale({s})">',
            '<path d="M-6 -16 C-14 -30 -22 -28 -24 -34 C-14 -38 -8 -28 -4 -18 M4 -18 C6 -32 14 -36 18 -32 C12 -28 8 -24 6 -16" fill="#5cb85c" stroke="#2b1d3a" stroke-width="2.5" stroke-linejoin="round"/>',
            '<path d="M0 -18 C14 -18 20 -6 18 4 C16 14 6 20 2 30 L-2 30 C-6 20 -16 14 -18 4 C-20 -6 -14 -18 0 -18 Z" fill="#d94a7b" stroke="#2b1d3a" stroke-width="3" stroke-linejoin="round"/>',
            '<path d="M-10 -8 C-12 -4 -12 0 -10 4" stroke="#ffb3cf" stroke-width="3" stroke-linecap="round"/>',
            '<path d="M-4 22 C-2 24 2 24 4 22" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>',
            '</g>']


def radishes(tier):
    if tier == 1:
        return radish(64, 60, 1.25)
    if tier == 2:
        return radish(48, 62, 0.95) + radish(80, 56, 0.95)
    return radish(40, 64, 0.8) + radish(88, 64, 0.8) + radish(64, 52, 0.95)


def kick(tier):
    parts = ['<path d="M20 50 L40 50 M16 62 L38 62 M22 74 L40 74" stroke="#ffe08a" stroke-width="4" stroke-linecap="round"/>',
             '<path d="M42 40 C48 34 60 36 64 44 L70 56 C82 56 96 60 98 70 C100 80 88 84 74 82 L52 80 C44 78 40 70 42 62 Z" fill="#fff7e8" stroke="#2b1d3a" stroke-width="3.5" stroke-linejoin="round"/>',
             '<path d="M80 82 C82 76 84 72 88 70 M70 82 C72 76 74 72 78 70" stroke="#e8d5b0" stroke-width="2.5" stroke-linecap="round"/>',
             '<ellipse cx="86" cy="75" rx="6" ry="4" fill="#ff9ec7"/>']
    if tier >= 2:
        parts.append('<path d="M100 46 L106 40 M104 58 L112 56 M96 36 L98 28" stroke="#fff1b8" stroke-width="3.5" stroke-linecap="round"/>')
    if tier >= 3:
        # shots come back: a return arrow over the foot
        parts.append('<path d="M40 30 C56 14 84 16 96 34" fill="none" stroke="#9be3f5" stroke-width="5" stroke-linecap="round"/>')
        parts.append('<path d="M34 22 L38 34 L50 30" fill="none" stroke="#9be3f5" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return parts


def laser(tier):
    width = {1: 8, 2: 11, 3: 14, 4: 18}[tier]
    parts = [f'<path d="M44 64 L98 64" stroke="#f2c14e" stroke-width="{width + 6}" stroke-linecap="round" opacity="0.6"/>',
             f'<path d="M44 64 L98 64" stroke="#fff7e8" stroke-width="{width}" stroke-linecap="round"/>',
             '<path d="M18 86 L44 60" stroke="#7a4e32" stroke-width="7" stroke-linecap="round"/>',
             '<path d="M18 86 L44 60" stroke="#2b1d3a" stroke-width="1.5" stroke-linecap="round" opacity="0.4"/>',
             '<path d="M44 46 L48 58 L60 62 L48 66 L44 78 L40 66 L28 62 L40 58 Z" fill="#ffe08a" stroke="#2b1d3a" stroke-width="2.5" stroke-linejoin="round"/>']
    if tier >= 3:
        parts.append('<path d="M70 50 L76 44 M90 78 L96 84 M84 48 L88 42" stroke="#fff1b8" stroke-width="3" stroke-linecap="round"/>')
    return parts


FAMILIES = {
    "carrot": lambda t: carrot(-10, -8, 0.85) + carrot(10, 10, 0.85) if t == 4 else carrot(0, 0, 1.0 + 0.08 * (t - 1)),
    "ear_shield": ear_shield,
    "radish": radishes,
    "kick": kick,
    "laser": laser,
}


def svg(parts):
    body = "\n  ".join(parts)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n  {body}\n</svg>\n'


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "sprites", "powers")
    os.makedirs(out, exist_ok=True)
    for family, motif in FAMILIES.items():
        for tier in range(1, 5):
            parts = badge(tier) + motif(tier) + pips(tier) + (sparkles() if tier == 4 else [])
            with open(os.path.join(out, f"{family}_{tier}.svg"), "w", encoding="utf-8") as f:
                f.write(svg(parts))
    empty = ['<circle cx="64" cy="64" r="56" fill="#1b1533" fill-opacity="0.8" stroke="#2b1d3a" stroke-width="4"/>',
             '<circle cx="64" cy="64" r="50" fill="none" stroke="#6b5a94" stroke-width="4" stroke-dasharray="10 8"/>',
             '<path d="M52 52 L76 76 M76 52 L52 76" stroke="#6b5a94" stroke-width="5" stroke-linecap="round"/>']
    with open(os.path.join(out, "none.svg"), "w", encoding="utf-8") as f:
        f.write(svg(empty))


if __name__ == "__main__":
    main()
