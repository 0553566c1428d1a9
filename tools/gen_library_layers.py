#!/usr/bin/env python3
"""Writes the Library's three parallax layers to assets/sprites/library/.

Each layer is one 1920 x 1080 tile of the normal world (its floor, the line y = 0, at the
bottom edge) that repeats horizontally: whatever crosses the left edge is drawn again across
the right one. The books on the shelves are laid out by a seeded generator so the shelves look
filled by hand without a thousand hand-placed rectangles.
Run: python3 tools/gen_library_layers.py
"""
import os
import random

W, H = 1920, 1080
INK = "#2b1d3a"

# Far things are darker and bluer; the near layer carries the warm light.
FAR_BOOKS = ["#4a3a6e", "#5a2f4f", "#2f4a5e", "#5e4a2f", "#3d5a3d", "#6b4a7a", "#4f3550"]
MID_BOOKS = ["#7b4bd1", "#c8324a", "#3a96c8", "#d99a2b", "#5cb85c", "#e8557a", "#9c6a3e"]


def svg(parts, defs=""):
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <defs>{defs}\n  </defs>\n  {body}\n</svg>\n')


def book_row(rng, x0, x1, base, max_h, colours, stroke):
    """Books standing on a shelf from x0 to x1, bottoms on y = base; a few lean or lie flat."""
    out = []
    x = x0 + rng.uniform(2, 8)
    while x < x1 - 14:
        w = rng.uniform(12, 24)
        if x + w > x1 - 2:
            break
        h = max_h * rng.uniform(0.68, 0.98)
        c = rng.choice(colours)
        if rng.random() < 0.06 and x + 44 < x1:
            # a small stack lying flat
            for k in range(rng.randint(2, 3)):
                bw, bh = rng.uniform(36, 44), rng.uniform(8, 11)
                out.append(f'<rect x="{x:.1f}" y="{base - bh * (k + 1):.1f}" width="{bw:.1f}" height="{bh:.1f}" fill="{rng.choice(colours)}" stroke="{stroke}" stroke-width="2"/>')
            x += 48
            continue
        out.append(f'<rect x="{x:.1f}" y="{base - h:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{c}" stroke="{stroke}" stroke-width="2"/>')
        band = base - h * rng.uniform(0.7, 0.85)
        out.append(f'<path d="M{x + 2:.1f} {band:.1f} L{x + w - 2:.1f} {band:.1f}" stroke="#d99a2b" stroke-opacity="0.45" stroke-width="2"/>')
        x += w + rng.uniform(0, 2)
    return out


def far_wall():
    rng = random.Random(1)
    defs = ('\n    <linearGradient id="wall" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#0d0a1f"/><stop offset="100%" stop-color="#1b1533"/></linearGradient>'
            '\n    <linearGradient id="floor" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#2a2150"/><stop offset="100%" stop-color="#1b1533"/></linearGradient>')
    parts = ['<rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>']
    # four bookcases per tile, each 480 wide, uprights at the tile edges shared by both sides
    for case in range(4):
        x0 = case * 480
        parts.append(f'<rect x="{x0 + 20}" y="120" width="440" height="880" fill="#151029"/>')
        for shelf in range(6):
            base = 250 + shelf * 140
            parts += book_row(rng, x0 + 24, x0 + 456, base, 116, FAR_BOOKS, "#0d0a1f")
            parts.append(f'<rect x="{x0 + 16}" y="{base}" width="448" height="14" fill="#3d2a22"/>')
        parts.append(f'<path d="M{x0 + 10} 120 L{x0 + 470} 120 L{x0 + 450} 96 L{x0 + 30} 96 Z" fill="#3d2a22"/>')
    for x in (0, 480, 960, 1440, 1920):
        parts.append(f'<rect x="{x - 20}" y="90" width="40" height="920" fill="#2e201b"/>')
        parts.append(f'<rect x="{x - 12}" y="90" width="6" height="920" fill="#4a3328" opacity="0.8"/>')
    # the floor of the normal world; the line y = 0 is its bottom edge
    parts.append('<rect x="0" y="1000" width="1920" height="80" fill="url(#floor)"/>')
    for x in range(0, 1920, 160):
        parts.append(f'<path d="M{x} 1000 L{x} 1080" stroke="#0d0a1f" stroke-width="3" opacity="0.6"/>')
    parts.append('<rect x="0" y="996" width="1920" height="6" fill="#3b2f6b"/>')
    return svg(parts, defs)


def middle_shelves():
    rng = random.Random(2)
    parts = []
    # two arches per tile; columns at 0, 960 and 1920 (the edge ones are shared halves)
    for a in range(2):
        cx = 480 + a * 960
        parts.append(f'<path d="M{cx - 400} 1080 L{cx - 400} 420 C{cx - 400} 150 {cx + 400} 150 {cx + 400} 420 L{cx + 400} 1080 '
                     f'L{cx + 340} 1080 L{cx + 340} 430 C{cx + 340} 230 {cx - 340} 230 {cx - 340} 430 L{cx - 340} 1080 Z" '
                     f'fill="#3b2f6b" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
        parts.append(f'<path d="M{cx - 370} 430 C{cx - 370} 190 {cx + 370} 190 {cx + 370} 430" fill="none" stroke="#5a4a8e" stroke-width="6"/>')
        parts.append(f'<path d="M{cx - 24} 186 L{cx} 150 L{cx + 24} 186 L{cx} 222 Z" fill="#d99a2b" stroke="{INK}" stroke-width="4"/>')
        # a low bookcase standing in the arch
        x0, x1 = cx - 250, cx + 250
        parts.append(f'<rect x="{x0}" y="740" width="{x1 - x0}" height="300" fill="#5a3a2a" stroke="{INK}" stroke-width="5"/>')
        for shelf in range(2):
            base = 870 + shelf * 130
            parts.append(f'<rect x="{x0 + 14}" y="{base - 116}" width="{x1 - x0 - 28}" height="116" fill="#2e201b"/>')
            parts += book_row(rng, x0 + 16, x1 - 16, base, 100, MID_BOOKS, INK)
            parts.append(f'<rect x="{x0}" y="{base}" width="{x1 - x0}" height="14" fill="#7a4e32" stroke="{INK}" stroke-width="3"/>')
        parts.append(f'<rect x="{x0 - 14}" y="720" width="{x1 - x0 + 28}" height="24" rx="4" fill="#7a4e32" stroke="{INK}" stroke-width="4"/>')
        # a banner hanging from the arch
        parts.append(f'<path d="M{cx - 60} 300 L{cx + 60} 300 L{cx + 60} 520 L{cx} 480 L{cx - 60} 520 Z" fill="#7b4bd1" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
        parts.append(f'<path d="M{cx} 350 L{cx + 12} 380 L{cx + 42} 384 L{cx + 18} 402 L{cx + 26} 432 L{cx} 414 L{cx - 26} 432 L{cx - 18} 402 L{cx - 42} 384 L{cx - 12} 380 Z" fill="#ffe08a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    for x in (0, 960, 1920):
        parts.append(f'<rect x="{x - 60}" y="340" width="120" height="740" fill="#45357a" stroke="{INK}" stroke-width="6"/>')
        parts.append(f'<rect x="{x - 76}" y="320" width="152" height="36" rx="6" fill="#5a4a8e" stroke="{INK}" stroke-width="5"/>')
        parts.append(f'<rect x="{x - 40}" y="370" width="14" height="700" fill="#5a4a8e" opacity="0.8"/>')
        parts.append(f'<rect x="{x - 76}" y="1040" width="152" height="40" fill="#5a4a8e" stroke="{INK}" stroke-width="5"/>')
    return svg(parts)


def scaled(x, y, s, parts):
    return [f'<g transform="translate({x} {y}) scale({s}) translate({-x} {-y})">'] + parts + ['</g>']


def candle(x, y, h):
    return [f'<circle cx="{x}" cy="{y - 14}" r="46" fill="url(#glow)"/>',
            f'<rect x="{x - 11}" y="{y}" width="22" height="{h}" rx="5" fill="#f6ead2" stroke="{INK}" stroke-width="4"/>',
            f'<path d="M{x - 11} {y + 8} C{x - 6} {y + 14} {x - 2} {y + 6} {x + 2} {y + 16}" fill="none" stroke="#e8d5b0" stroke-width="4" stroke-linecap="round"/>',
            f'<path d="M{x} {y - 34} C{x + 10} {y - 20} {x + 9} {y - 6} {x} {y - 4} C{x - 9} {y - 6} {x - 10} {y - 20} {x} {y - 34} Z" fill="#ffd166" stroke="{INK}" stroke-width="3"/>',
            f'<path d="M{x} {y - 22} C{x + 4} {y - 14} {x + 3} {y - 8} {x} {y - 7} C{x - 3} {y - 8} {x - 4} {y - 14} {x} {y - 22} Z" fill="#fff7e8"/>']


def lectern_book(x, y, angle, cover):
    # An open book resting on a reading stand that stands on the floor: furniture, not a flying foe.
    return [f'<g opacity="0.8">',
            f'<path d="M{x - 10} {y + 16} L{x - 14} 1080 L{x + 14} 1080 L{x + 10} {y + 16} Z" fill="#4a3a2a" stroke="{INK}" stroke-width="4"/>',
            f'<path d="M{x - 50} 1080 L{x - 36} 1058 L{x + 36} 1058 L{x + 50} 1080 Z" fill="#5a4632" stroke="{INK}" stroke-width="4"/>',
            f'<path d="M{x - 60} {y + 4} L{x + 60} {y + 4} L{x + 48} {y + 22} L{x - 48} {y + 22} Z" fill="#5a4632" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>']


def floating_book(x, y, angle, cover):
    return [f'<g transform="translate({x} {y}) rotate({angle})">',
            f'<path d="M-70 -6 L0 6 L70 -6 L70 10 L0 22 L-70 10 Z" fill="{cover}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
            f'<path d="M-64 -8 C-40 -20 -16 -16 0 -4 C16 -16 40 -20 64 -8 L64 4 C40 -6 16 -6 0 8 C-16 -6 -40 -6 -64 4 Z" fill="#f6ead2" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
            '<path d="M-52 -6 C-36 -12 -20 -10 -8 -2 M8 -2 C20 -10 36 -12 52 -6" fill="none" stroke="#b9a6ff" stroke-width="3" stroke-linecap="round"/>',
            '</g>']


def near_candles():
    defs = ('\n    <radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#ffd166" stop-opacity="0.55"/><stop offset="100%" stop-color="#ffd166" stop-opacity="0"/></radialGradient>')
    parts = []
    for x, y, h in ((150, 260, 70), (520, 150, 90), (880, 330, 60), (1230, 200, 80), (1620, 290, 70)):
        parts += scaled(x, y, 1.7, candle(x, y, h))
    for x, y, a, c in ((340, 560, -8, "#c8324a"), (1050, 620, 6, "#3a96c8"), (1470, 520, -4, "#7b4bd1")):
        parts += scaled(x, y, 1.6, lectern_book(x, y, a, c) + floating_book(x, y, a, c) + ['</g>'])
    # dust motes in the candlelight
    rng = random.Random(3)
    for _ in range(28):
        parts.append(f'<circle cx="{rng.uniform(20, 1900):.0f}" cy="{rng.uniform(80, 900):.0f}" r="{rng.uniform(2, 4.5):.1f}" fill="#fff1b8" opacity="{rng.uniform(0.35, 0.8):.2f}"/>')
    return svg(parts, defs)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "sprites", "library")
    os.makedirs(out, exist_ok=True)
    for name, make in (("far_bookshelves", far_wall), ("middle_arches", middle_shelves), ("near_candles", near_candles)):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make())


if __name__ == "__main__":
    main()
