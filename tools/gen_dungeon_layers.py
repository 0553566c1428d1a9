#!/usr/bin/env python3
"""Writes the Dungeon's parallax layers to assets/sprites/dungeon/.

Each layer is one 1920 x 1080 tile with its floor (the line y = 0) at the bottom edge, repeating
horizontally: whatever crosses one side edge is drawn again across the other. The normal world is
the goblins' torch-lit keep; the mirrored world below it is the same keep's flooded crypt, where
the frost of the Frozen Room ahead has already crept in, so each world has its far and near layers
of its own and they share the arches between.
Run: python3 tools/gen_dungeon_layers.py
"""
import math
import os
import random

W, H = 1920, 1080
INK = "#2b1d3a"


def svg(parts, defs=""):
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <defs>{defs}\n  </defs>\n  {body}\n</svg>\n')


def wrapped(x, width, make):
    """Draws make(x) and, where it crosses a side edge, again one tile over."""
    out = make(x)
    if x < width:
        out += make(x + W)
    if x + width > W:
        out += make(x - W)
    return out


def bricks(rng, top, bottom, colours, mortar, rows_h=60, w_range=(110, 170)):
    out = []
    y, row = top, 0
    while y < bottom:
        h = min(rows_h, bottom - y)
        x = -rng.uniform(0, 80) if row % 2 else 0
        # a row must tile: its bricks are laid from 0 to W with the last one cut at the edge
        while x < W:
            w = rng.uniform(*w_range)
            if x + w > W - 40:
                w = W - x
            c = rng.choice(colours)
            out.append(f'<rect x="{max(x, 0):.0f}" y="{y:.0f}" width="{w - (0 if x >= 0 else -x):.0f}" height="{h:.0f}" fill="{c}" stroke="{mortar}" stroke-width="5"/>')
            if rng.random() < 0.25:
                cx = x + w * rng.uniform(0.3, 0.7)
                out.append(f'<path d="M{cx:.0f} {y + 8:.0f} l{rng.uniform(-14, 14):.0f} {h * 0.4:.0f} l{rng.uniform(-10, 10):.0f} {h * 0.3:.0f}" '
                           f'fill="none" stroke="{mortar}" stroke-width="3" opacity="0.7"/>')
            x += w
        y += h
        row += 1
    return out


def floor(top_colour, line_colour):
    parts = [f'<rect x="0" y="1000" width="1920" height="80" fill="{top_colour}"/>']
    for x in range(0, 1920, 120):
        parts.append(f'<path d="M{x} 1000 L{x + 10} 1080" stroke="{INK}" stroke-width="4" opacity="0.5"/>')
    parts.append(f'<rect x="0" y="994" width="1920" height="8" fill="{line_colour}"/>')
    return parts


def barred_window(x, y, light):
    return [f'<path d="M{x - 70} {y + 150} L{x - 70} {y} C{x - 70} {y - 80} {x + 70} {y - 80} {x + 70} {y} L{x + 70} {y + 150} Z" fill="{light}" stroke="{INK}" stroke-width="8"/>',
            f'<path d="M{x - 70} {y + 150} L{x - 70} {y} C{x - 70} {y - 80} {x + 70} {y - 80} {x + 70} {y} L{x + 70} {y + 150} Z" fill="url(#moon)"/>',
            *[f'<rect x="{x + dx - 5}" y="{y - 70}" width="10" height="220" fill="#1a1726"/>' for dx in (-35, 0, 35)],
            f'<rect x="{x - 70}" y="{y + 40}" width="140" height="10" fill="#1a1726"/>',
            f'<rect x="{x - 86}" y="{y + 146}" width="172" height="20" fill="#4a4660" stroke="{INK}" stroke-width="5"/>']


def far_keep():
    rng = random.Random(11)
    defs = ('\n    <linearGradient id="moon" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#fff1b8" stop-opacity="0.35"/>'
            '<stop offset="100%" stop-color="#fff1b8" stop-opacity="0"/></linearGradient>'
            '\n    <linearGradient id="shade" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#0d0a1f" stop-opacity="0.85"/>'
            '<stop offset="100%" stop-color="#0d0a1f" stop-opacity="0.1"/></linearGradient>')
    parts = bricks(rng, 0, 1000, ["#2a2842", "#302d4a", "#27243b", "#34304f"], "#15121f")
    parts += barred_window(480, 330, "#3b4a7a") + barred_window(1440, 330, "#3b4a7a")
    # moss creeping down from the windows' sills
    for x in (430, 1390):
        parts.append(f'<path d="M{x} 496 C{x + 10} 540 {x + 30} 560 {x + 20} 620 C{x + 50} 580 {x + 70} 540 {x + 100} 496 Z" fill="#3d5a3d" opacity="0.8"/>')
    parts.append('<rect x="0" y="0" width="1920" height="1000" fill="url(#shade)"/>')
    parts += floor("#2a2150", "#3b2f6b")
    return svg(parts, defs)


def far_crypt():
    rng = random.Random(12)
    defs = ('\n    <linearGradient id="moon" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#9be3f5" stop-opacity="0.35"/>'
            '<stop offset="100%" stop-color="#9be3f5" stop-opacity="0"/></linearGradient>'
            '\n    <linearGradient id="shade" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#0d0a1f" stop-opacity="0.8"/>'
            '<stop offset="100%" stop-color="#0d0a1f" stop-opacity="0.05"/></linearGradient>')
    parts = bricks(rng, 0, 1000, ["#1f3148", "#243a55", "#1b2b40", "#28405e"], "#0f1826", rows_h=70)
    # burial niches, sealed with ice
    for cx in (320, 960, 1600):
        parts += [f'<path d="M{cx - 110} 700 L{cx - 110} 520 C{cx - 110} 450 {cx + 110} 450 {cx + 110} 520 L{cx + 110} 700 Z" fill="#101a2b" stroke="{INK}" stroke-width="8"/>',
                  f'<path d="M{cx - 96} 700 L{cx - 96} 540 C{cx - 40} 560 {cx + 40} 500 {cx + 96} 530 L{cx + 96} 700 Z" fill="#5bc0eb" opacity="0.35"/>',
                  f'<path d="M{cx - 60} 600 L{cx + 30} 560 M{cx - 30} 660 L{cx + 60} 620" stroke="#e6fbff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>',
                  f'<rect x="{cx - 130}" y="696" width="260" height="24" fill="#3a5878" stroke="{INK}" stroke-width="5"/>']
    # frost climbing from the floor
    for x in range(-40, 1960, 90):
        h = rng.uniform(60, 170)
        parts.append(f'<path d="M{x} 1000 L{x + 20} {1000 - h:.0f} L{x + 45} 1000 Z" fill="#9be3f5" opacity="0.45"/>')
    parts.append('<rect x="0" y="0" width="1920" height="1000" fill="url(#shade)"/>')
    parts += floor("#1b3150", "#3a96c8")
    return svg(parts, defs)


def arches():
    # Heavy stone arches with a portcullis half raised in each; shared by both worlds and tinted by each.
    parts = []
    for a in range(2):
        cx = 480 + a * 960
        parts += [f'<path d="M{cx - 420} 1080 L{cx - 420} 420 C{cx - 420} 120 {cx + 420} 120 {cx + 420} 420 L{cx + 420} 1080 '
                  f'L{cx + 350} 1080 L{cx + 350} 430 C{cx + 350} 210 {cx - 350} 210 {cx - 350} 430 L{cx - 350} 1080 Z" '
                  f'fill="#4a4660" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>']
        # voussoirs around the arch
        for k in range(11):
            t = k / 10.0
            ang = math.pi * (1 - t)
            x1, y1 = cx + 350 * math.cos(ang), 430 - 220 * math.sin(ang)
            x2, y2 = cx + 420 * math.cos(ang), 420 - 300 * math.sin(ang)
            parts.append(f'<path d="M{x1:.0f} {y1:.0f} L{x2:.0f} {y2:.0f}" stroke="{INK}" stroke-width="4"/>')
        parts.append(f'<path d="M{cx - 30} 140 L{cx + 30} 140 L{cx + 22} 210 L{cx - 22} 210 Z" fill="#6b6788" stroke="{INK}" stroke-width="5"/>')
        # the portcullis, raised: its spikes hang in the arch's top
        for dx in range(-300, 301, 60):
            top = 230 if abs(dx) < 200 else 330
            parts.append(f'<path d="M{cx + dx} {top} L{cx + dx} 470 L{cx + dx - 10} 470 L{cx + dx} 500 L{cx + dx + 10} 470 L{cx + dx} 470" '
                         f'fill="#3a3650" stroke="#1a1726" stroke-width="10" stroke-linejoin="round"/>')
        for y in (300, 400):
            parts.append(f'<path d="M{cx - 330} {y} L{cx + 330} {y}" stroke="#1a1726" stroke-width="10"/>')
    for x in (0, 960, 1920):
        parts += [f'<rect x="{x - 70}" y="330" width="140" height="750" fill="#56526e" stroke="{INK}" stroke-width="7"/>',
                  f'<rect x="{x - 88}" y="310" width="176" height="40" rx="6" fill="#6b6788" stroke="{INK}" stroke-width="6"/>',
                  f'<rect x="{x - 48}" y="360" width="16" height="700" fill="#6b6788" opacity="0.8"/>',
                  f'<rect x="{x - 88}" y="1030" width="176" height="50" fill="#6b6788" stroke="{INK}" stroke-width="6"/>']
    # a goblin banner on each pier: a skull and crossed bones on green
    for bx in (0, 960, 1920):
        parts += [f'<path d="M{bx - 50} 470 L{bx + 50} 470 L{bx + 50} 690 L{bx} 650 L{bx - 50} 690 Z" fill="#3d7a3d" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
                  f'<circle cx="{bx}" cy="540" r="24" fill="#fff7e8" stroke="{INK}" stroke-width="4"/>',
                  f'<circle cx="{bx - 9}" cy="536" r="6" fill="{INK}"/><circle cx="{bx + 9}" cy="536" r="6" fill="{INK}"/>',
                  f'<path d="M{bx - 26} 580 L{bx + 26} 604 M{bx + 26} 580 L{bx - 26} 604" stroke="#fff7e8" stroke-width="7" stroke-linecap="round"/>']
    return svg(parts)


def torch(x, y):
    return [f'<circle cx="{x}" cy="{y - 40}" r="120" fill="url(#glow)"/>',
            f'<path d="M{x - 16} {y} L{x + 16} {y} L{x + 8} {y + 70} L{x - 8} {y + 70} Z" fill="#7a4e32" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
            f'<path d="M{x - 24} {y - 4} L{x + 24} {y - 4} L{x + 18} {y + 14} L{x - 18} {y + 14} Z" fill="#6b7a8f" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M{x} {y - 80} C{x + 30} {y - 46} {x + 26} {y - 10} {x} {y - 6} C{x - 26} {y - 10} {x - 30} {y - 46} {x} {y - 80} Z" fill="#f28c28" stroke="{INK}" stroke-width="4"/>',
            f'<path d="M{x} {y - 56} C{x + 14} {y - 36} {x + 12} {y - 16} {x} {y - 14} C{x - 12} {y - 16} {x - 14} {y - 36} {x} {y - 56} Z" fill="#ffd166"/>',
            f'<path d="M{x - 8} {y + 70} L{x - 8} {y + 120} L{x + 8} {y + 120} L{x + 8} {y + 70}" fill="#5a3a2a" stroke="{INK}" stroke-width="4"/>']


def chain(x, top, length, shackle=True):
    out = []
    for k in range(int(length / 26)):
        y = top + k * 26
        if k % 2:
            out.append(f'<rect x="{x - 4}" y="{y}" width="8" height="30" rx="4" fill="#6b7a8f" stroke="{INK}" stroke-width="3"/>')
        else:
            out.append(f'<ellipse cx="{x}" cy="{y + 15}" rx="10" ry="16" fill="none" stroke="{INK}" stroke-width="9"/>')
            out.append(f'<ellipse cx="{x}" cy="{y + 15}" rx="10" ry="16" fill="none" stroke="#8a98ad" stroke-width="4"/>')
    if shackle:
        y = top + length
        out += [f'<path d="M{x - 26} {y} C{x - 30} {y + 50} {x + 30} {y + 50} {x + 26} {y}" fill="none" stroke="{INK}" stroke-width="14"/>',
                f'<path d="M{x - 26} {y} C{x - 30} {y + 50} {x + 30} {y + 50} {x + 26} {y}" fill="none" stroke="#8a98ad" stroke-width="7"/>']
    return out


def cobweb(x, y, flip):
    s = -1 if flip else 1
    return [f'<path d="M{x} {y} L{x + s * 160} {y} M{x} {y} L{x} {y + 160} M{x} {y} L{x + s * 120} {y + 120} '
            f'M{x + s * 50} {y} C{x + s * 45} {y + 30} {x + s * 30} {y + 45} {x} {y + 50} '
            f'M{x + s * 100} {y} C{x + s * 90} {y + 60} {x + s * 60} {y + 90} {x} {y + 100} '
            f'M{x + s * 150} {y} C{x + s * 135} {y + 90} {x + s * 90} {y + 135} {x} {y + 150}" '
            f'fill="none" stroke="#e8d5b0" stroke-width="3" opacity="0.45"/>']


def near_torches():
    defs = ('\n    <radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#ffb347" stop-opacity="0.6"/><stop offset="100%" stop-color="#ffb347" stop-opacity="0"/></radialGradient>')
    parts = []
    for x in (240, 1200):
        parts += torch(x, 560)
    for x, length in ((640, 220), (720, 300), (1620, 260)):
        parts += chain(x, 0, length)
    parts += cobweb(0, 0, False) + cobweb(1920, 0, True)
    rng = random.Random(13)
    for _ in range(22):
        parts.append(f'<circle cx="{rng.uniform(20, 1900):.0f}" cy="{rng.uniform(200, 900):.0f}" r="{rng.uniform(2, 4):.1f}" fill="#ffd166" opacity="{rng.uniform(0.3, 0.7):.2f}"/>')
    return svg(parts, defs)


def ice_crystal(x, base, h, w):
    return [f'<path d="M{x - w} {base} L{x - w * 0.6:.0f} {base - h * 0.7:.0f} L{x} {base - h} L{x + w * 0.6:.0f} {base - h * 0.7:.0f} L{x + w} {base} Z" '
            f'fill="#9be3f5" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
            f'<path d="M{x} {base - h} L{x} {base}" stroke="#e6fbff" stroke-width="4" opacity="0.8"/>',
            f'<path d="M{x - w * 0.6:.0f} {base - h * 0.7:.0f} L{x - w * 0.2:.0f} {base}" stroke="#5bc0eb" stroke-width="3"/>']


def brazier(x, y):
    return [f'<circle cx="{x}" cy="{y - 50}" r="130" fill="url(#coldglow)"/>',
            f'<path d="M{x - 50} {y} L{x + 50} {y} L{x + 30} {y + 50} L{x - 30} {y + 50} Z" fill="#3a5878" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M{x} {y + 50} L{x} {y + 140} M{x - 30} {y + 140} L{x + 30} {y + 140}" stroke="#2f3f5a" stroke-width="10" stroke-linecap="round"/>',
            f'<path d="M{x} {y - 90} C{x + 40} {y - 50} {x + 40} {y - 10} {x} {y - 4} C{x - 40} {y - 10} {x - 40} {y - 50} {x} {y - 90} Z" fill="#5bc0eb" stroke="{INK}" stroke-width="4"/>',
            f'<path d="M{x} {y - 60} C{x + 18} {y - 40} {x + 16} {y - 16} {x} {y - 12} C{x - 16} {y - 16} {x - 18} {y - 40} {x} {y - 60} Z" fill="#e6fbff"/>']


def near_crystals():
    defs = ('\n    <radialGradient id="coldglow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#9be3f5" stop-opacity="0.55"/><stop offset="100%" stop-color="#9be3f5" stop-opacity="0"/></radialGradient>')
    parts = []
    for x in (420, 1380):
        parts += brazier(x, 620)
    # icicles hanging from the crypt's vault (the tile's top)
    rng = random.Random(14)
    for x in range(30, 1920, 70):
        h = rng.uniform(40, 140)
        parts.append(f'<path d="M{x - 18} 0 L{x} {h:.0f} L{x + 18} 0 Z" fill="#cdf3ff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    for x, h, w in ((120, 150, 44), (190, 95, 30), (860, 170, 50), (935, 110, 32), (1700, 160, 46), (1770, 90, 28)):
        parts += ice_crystal(x, 1080, h, w)
    for _ in range(26):
        parts.append(f'<circle cx="{rng.uniform(20, 1900):.0f}" cy="{rng.uniform(160, 900):.0f}" r="{rng.uniform(2, 4):.1f}" fill="#e6fbff" opacity="{rng.uniform(0.3, 0.8):.2f}"/>')
    return svg(parts, defs)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "sprites", "dungeon")
    os.makedirs(out, exist_ok=True)
    for name, make in (("far_keep", far_keep), ("far_crypt", far_crypt), ("middle_arches", arches),
                       ("near_torches", near_torches), ("near_crystals", near_crystals)):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make())


if __name__ == "__main__":
    main()
