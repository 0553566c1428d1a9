#!/usr/bin/env python3
"""Writes the Inner Jungle's parallax layers to assets/sprites/inner_jungle/.

Each layer is one 1920 x 1080 tile with its floor (the line y = 0) at the bottom edge, repeating
horizontally: whatever crosses one side edge is drawn again across the other. The normal world is the
jungle under its canopy, gold light falling through the leaves; the mirrored world below is the same
jungle's underside, roots reaching down into still dark water. The mirrored pictures are drawn with
their floor at the bottom too: the game turns them over below the line.
Run: python3 tools/gen_jungle_layers.py
"""
import os
import random

from gen_dungeon_layers import INK, H, W, svg, wrapped

OUT = "assets/sprites/inner_jungle"


def blob_row(rng, y, r_range, colour, step=(90, 150), outline=None):
    """A row of overlapping round crowns along height y, tiling."""
    out = []
    x = 0
    while x < W:
        r = rng.uniform(*r_range)
        cy = y + rng.uniform(-30, 30)
        stroke = f' stroke="{outline}" stroke-width="6"' if outline else ""
        out += wrapped(x, r, lambda xx, r=r, cy=cy: [f'<circle cx="{xx:.0f}" cy="{cy:.0f}" r="{r:.0f}" fill="{colour}"{stroke}/>'])
        x += rng.uniform(*step)
    return out


def vine(x, top, length, colour, sway, width=6):
    pts = [f"M{x:.0f} {top:.0f}"]
    for k in range(1, 5):
        y = top + length * k / 4
        pts.append(f"Q{x + sway * (1 if k % 2 else -1):.0f} {y - length / 8:.0f} {x:.0f} {y:.0f}")
    return f'<path d="{" ".join(pts)}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def leaf(x, y, size, angle, fill, vein):
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({angle:.0f})">'
            f'<path d="M0 0 C{size * 0.3:.0f} {-size * 0.35:.0f} {size * 0.8:.0f} {-size * 0.3:.0f} {size:.0f} 0 '
            f'C{size * 0.8:.0f} {size * 0.3:.0f} {size * 0.3:.0f} {size * 0.35:.0f} 0 0 Z" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M4 0 L{size * 0.92:.0f} 0" stroke="{vein}" stroke-width="3" stroke-linecap="round"/></g>')


def fern(x, base, height, lean, fill, vein):
    """A frond rising from the floor: a curved rib with leaflets on both sides."""
    out = [f'<path d="M{x:.0f} {base:.0f} Q{x + lean * 0.5:.0f} {base - height * 0.6:.0f} {x + lean:.0f} {base - height:.0f}" '
           f'fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>',
           f'<path d="M{x:.0f} {base:.0f} Q{x + lean * 0.5:.0f} {base - height * 0.6:.0f} {x + lean:.0f} {base - height:.0f}" '
           f'fill="none" stroke="{fill}" stroke-width="5" stroke-linecap="round"/>']
    for k in range(1, 8):
        t = k / 8
        px = x + lean * t * t * 0.9 + lean * 0.1 * t
        py = base - height * t
        size = height * 0.32 * (1 - t * 0.6)
        out.append(leaf(px, py, size, -160 + t * 40, fill, vein))
        out.append(leaf(px, py, size, -20 - t * 40, fill, vein))
    return out


# ------------------------------------------------------------------ normal world

def far_canopy():
    rng = random.Random(41)
    defs = ('\n    <linearGradient id="air" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#0f2a1c"/>'
            '<stop offset="60%" stop-color="#1f4a2e"/><stop offset="100%" stop-color="#2f6238"/></linearGradient>'
            '\n    <linearGradient id="shaft" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#fff1b8" stop-opacity="0.28"/>'
            '<stop offset="100%" stop-color="#fff1b8" stop-opacity="0"/></linearGradient>')
    parts = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#air)"/>']
    # far trunks in the haze
    for k in range(9):
        x = k * W / 9 + rng.uniform(-40, 40)
        w = rng.uniform(30, 60)
        parts += wrapped(x, w, lambda xx, w=w: [f'<rect x="{xx:.0f}" y="120" width="{w:.0f}" height="{H}" fill="#1a3d27"/>'])
    # light falling through gaps in the leaves
    for k in range(5):
        x = k * W / 5 + rng.uniform(0, 200)
        parts += wrapped(x, 500, lambda xx: [f'<path d="M{xx:.0f} 0 L{xx + 160:.0f} 0 L{xx + 420:.0f} {H} L{xx + 170:.0f} {H} Z" fill="url(#shaft)"/>'])
    # crowns, far to near
    parts += blob_row(rng, 40, (110, 170), "#173a25")
    parts += blob_row(rng, -10, (100, 150), "#1f4a2e")
    parts += blob_row(rng, -50, (90, 130), "#275a33")
    for k in range(14):
        x = rng.uniform(0, W)
        parts.append(vine(x, 60, rng.uniform(200, 420), "#204a2c", rng.uniform(10, 30), 7))
    # fireflies
    for k in range(26):
        x, y = rng.uniform(0, W), rng.uniform(250, 950)
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(3, 6):.1f}" fill="#fff1b8" opacity="{rng.uniform(0.4, 0.8):.2f}"/>')
    return svg(parts, defs)


def trunk(x, w, colour, dark):
    """A tall trunk with buttress roots flaring at the floor, and a liana round it."""
    def make(xx):
        return [f'<path d="M{xx - w * 1.3:.0f} {H} C{xx - w * 0.6:.0f} {H - 90} {xx - w * 0.5:.0f} {H - 200} {xx - w * 0.5:.0f} {H - 320} '
                f'L{xx - w * 0.45:.0f} 0 L{xx + w * 0.45:.0f} 0 L{xx + w * 0.5:.0f} {H - 320} '
                f'C{xx + w * 0.5:.0f} {H - 200} {xx + w * 0.6:.0f} {H - 90} {xx + w * 1.3:.0f} {H} Z" fill="{colour}" stroke="{INK}" stroke-width="7"/>',
                f'<path d="M{xx - w * 0.2:.0f} 0 L{xx - w * 0.25:.0f} {H - 300}" stroke="{dark}" stroke-width="8" stroke-linecap="round"/>',
                f'<path d="M{xx + w * 0.15:.0f} 80 L{xx + w * 0.2:.0f} {H - 380}" stroke="{dark}" stroke-width="5" stroke-linecap="round"/>',
                f'<path d="M{xx - w * 0.5:.0f} 220 C{xx:.0f} 260 {xx + w * 0.3:.0f} 330 {xx + w * 0.5:.0f} 380 '
                f'M{xx - w * 0.5:.0f} 520 C{xx:.0f} 560 {xx + w * 0.3:.0f} 630 {xx + w * 0.5:.0f} 680" fill="none" stroke="#4f8a3a" stroke-width="10" stroke-linecap="round"/>']
    return wrapped(x, w * 1.4, make)


def middle_trunks():
    rng = random.Random(42)
    parts = []
    for x, w in ((230, 120), (760, 90), (1240, 140), (1700, 100)):
        parts += trunk(x + rng.uniform(-30, 30), w, "#5a3a2a", "#3d2a20")
    # lianas swinging between the trunks
    for x0, x1 in ((230, 760), (760, 1240), (1240, 1700), (1700, 2150)):
        sag = rng.uniform(180, 300)
        parts.append(f'<path d="M{x0} 140 Q{(x0 + x1) / 2:.0f} {140 + sag:.0f} {x1} 150" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>')
        parts.append(f'<path d="M{x0} 140 Q{(x0 + x1) / 2:.0f} {140 + sag:.0f} {x1} 150" fill="none" stroke="#4f8a3a" stroke-width="8" stroke-linecap="round"/>')
        if x1 > W:
            parts.append(f'<path d="M{x0 - W} 140 Q{(x0 + x1) / 2 - W:.0f} {140 + sag:.0f} {x1 - W} 150" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>')
            parts.append(f'<path d="M{x0 - W} 140 Q{(x0 + x1) / 2 - W:.0f} {140 + sag:.0f} {x1 - W} 150" fill="none" stroke="#4f8a3a" stroke-width="8" stroke-linecap="round"/>')
    # big leaves at the top, the underside of the canopy
    for k in range(16):
        x = k * W / 16 + rng.uniform(-20, 20)
        parts += wrapped(x, 160, lambda xx: [leaf(xx, rng.uniform(-10, 40), rng.uniform(150, 220), rng.uniform(60, 120), "#2f6a3a", "#5aa044")])
    return svg(parts)


def near_ferns():
    rng = random.Random(43)
    parts = [f'<rect x="0" y="1010" width="{W}" height="70" fill="#3d2a20"/>',
             f'<path d="M0 1012 ' + " ".join(f"Q{x + 30} {996 + rng.uniform(-8, 4):.0f} {x + 60} 1012" for x in range(0, W, 60)) + f' L{W} 1080 L0 1080 Z" fill="#4f8a3a"/>',
             f'<rect x="0" y="1004" width="{W}" height="8" fill="#7cc15a"/>']
    # low and dark: the plants that fight are the bright ones
    for k in range(8):
        x = k * W / 8 + rng.uniform(-30, 30)
        h = rng.uniform(120, 200)
        lean = rng.uniform(-90, 90)
        parts += wrapped(x, 160, lambda xx, h=h, lean=lean: fern(xx, 1010, h, lean, "#24492a", "#3d6e3a"))
    # flowers in the ferns
    for k in range(9):
        x = rng.uniform(40, W - 40)
        y = rng.uniform(960, 1000)
        c = rng.choice(["#e8557a", "#f2a03a", "#ff9ec7"])
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="13" fill="{c}" stroke="{INK}" stroke-width="4"/>'
                     f'<circle cx="{x:.0f}" cy="{y:.0f}" r="4" fill="#ffe14d"/>')
    return svg(parts)


# ------------------------------------------------------------------ mirrored world

def far_water():
    rng = random.Random(51)
    defs = ('\n    <linearGradient id="deep" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#06161c"/>'
            '<stop offset="70%" stop-color="#0f2f38"/><stop offset="100%" stop-color="#1a4a50"/></linearGradient>')
    parts = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#deep)"/>']
    # far hanging roots in the murk
    for k in range(12):
        x = k * W / 12 + rng.uniform(-40, 40)
        w = rng.uniform(18, 40)
        top = rng.uniform(200, 500)
        parts += wrapped(x, w, lambda xx, w=w, top=top: [f'<path d="M{xx - w:.0f} {H} Q{xx:.0f} {top + 200:.0f} {xx:.0f} {top:.0f} Q{xx + 4:.0f} {top + 200:.0f} {xx + w:.0f} {H} Z" fill="#123a3a"/>'])
    # the water's ripples and the glints on it
    for k in range(22):
        y = rng.uniform(60, 720)
        x = rng.uniform(0, W)
        ww = rng.uniform(120, 300)
        parts += wrapped(x, ww, lambda xx, y=y, ww=ww: [f'<path d="M{xx:.0f} {y:.0f} q{ww / 4:.0f} -10 {ww / 2:.0f} 0 t{ww / 2:.0f} 0" fill="none" stroke="#5bc0eb" stroke-width="4" opacity="0.35"/>'])
    for k in range(30):
        x, y = rng.uniform(0, W), rng.uniform(40, 900)
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(2, 5):.1f}" fill="#9be3f5" opacity="{rng.uniform(0.3, 0.7):.2f}"/>')
    return svg(parts, defs)


def root(x, spread, height, colour, rng):
    """A thick root growing from the floor edge, splitting as it reaches away from it."""
    out = []
    for k in range(4):
        dx = rng.uniform(-spread, spread)
        h = height * rng.uniform(0.6, 1.0)
        w = rng.uniform(14, 30)
        d = f"M{x - 40:.0f} {H} C{x - 20:.0f} {H - h * 0.4:.0f} {x + dx * 0.5:.0f} {H - h * 0.6:.0f} {x + dx:.0f} {H - h:.0f}"
        out.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w + 10:.0f}" stroke-linecap="round"/>')
        out.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w:.0f}" stroke-linecap="round"/>')
    return out


def middle_roots():
    rng = random.Random(52)
    parts = []
    for k in range(7):
        x = k * W / 7 + rng.uniform(-40, 40)
        parts += wrapped(x, 260, lambda xx: root(xx, 220, rng.uniform(420, 720), "#4a3a30", rng))
    # moss and glowing fungus on the roots
    for k in range(16):
        x, y = rng.uniform(0, W), rng.uniform(520, 1000)
        parts.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="14" ry="8" fill="#7ae0c8" stroke="{INK}" stroke-width="3" opacity="0.9"/>')
    return svg(parts)


def near_reeds():
    rng = random.Random(53)
    parts = [f'<rect x="0" y="1010" width="{W}" height="70" fill="#173238"/>',
             f'<rect x="0" y="1004" width="{W}" height="8" fill="#3a96c8"/>']
    for k in range(34):
        x = rng.uniform(0, W)
        h = rng.uniform(120, 260)
        lean = rng.uniform(-40, 40)
        parts += wrapped(x, 60, lambda xx, h=h, lean=lean: [
            f'<path d="M{xx:.0f} 1012 Q{xx + lean * 0.4:.0f} {1012 - h * 0.6:.0f} {xx + lean:.0f} {1012 - h:.0f}" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>',
            f'<path d="M{xx:.0f} 1012 Q{xx + lean * 0.4:.0f} {1012 - h * 0.6:.0f} {xx + lean:.0f} {1012 - h:.0f}" fill="none" stroke="#2f7f6a" stroke-width="5" stroke-linecap="round"/>'])
    # lily pads along the edge
    for k in range(8):
        x = k * W / 8 + rng.uniform(0, 120)
        parts += wrapped(x, 80, lambda xx: [f'<path d="M{xx:.0f} 990 a70 22 0 1 0 1 0 Z" fill="#3f7f36" stroke="{INK}" stroke-width="5"/>',
                                            f'<path d="M{xx:.0f} 990 L{xx + 50:.0f} 980" stroke="{INK}" stroke-width="4"/>'])
    return svg(parts)


def main():
    root_dir = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root_dir, OUT)
    os.makedirs(out, exist_ok=True)
    for name, make in (("far_canopy", far_canopy), ("middle_trunks", middle_trunks), ("near_ferns", near_ferns),
                       ("far_water", far_water), ("middle_roots", middle_roots), ("near_reeds", near_reeds)):
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(make())


if __name__ == "__main__":
    main()
