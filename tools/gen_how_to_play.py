#!/usr/bin/env python3
"""Draws the main menu's how-to-play pictures, one per page and language, into assets/ui/how_to_play/.

The game's SVG rasteriser draws no text, so the words are written as outlines of the game's own bold
font. Needs fontTools (Debian: python3-fonttools):  /usr/bin/python3 tools/gen_how_to_play.py
"""
import os
import re

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = TTFont(os.path.join(ROOT, "assets/fonts/DejaVuSans-Bold.ttf"))
GLYPHS = FONT.getGlyphSet()
CMAP = FONT.getBestCmap()
EM = FONT["head"].unitsPerEm
INK = "#2b1d3a"
W, H = 1400, 760

TEXTS = {
    "en": {
        "hold": "Hold to rise", "release": "Let go to sink",
        "rift": "Fly through a rift to change worlds",
        "light": "Light power", "light2": "above the line,", "light3": "paid with dark mana",
        "dark": "Dark power", "dark2": "below the line,", "dark3": "paid with light mana",
        "refill": "Each bar fills up in the other world",
    },
    "es": {
        "hold": "Mantén para subir", "release": "Suelta para bajar",
        "rift": "Cruza una grieta para cambiar de mundo",
        "light": "Poder de luz", "light2": "sobre la línea,", "light3": "con maná oscuro",
        "dark": "Poder oscuro", "dark2": "bajo la línea,", "dark3": "con maná de luz",
        "refill": "Cada barra se llena en el otro mundo",
    },
    "fr": {
        "hold": "Maintiens pour monter", "release": "Relâche pour descendre",
        "rift": "Traverse une faille pour changer de monde",
        "light": "Pouvoir de lumière", "light2": "au-dessus de la ligne,", "light3": "payé en mana sombre",
        "dark": "Pouvoir sombre", "dark2": "sous la ligne,", "dark3": "payé en mana de lumière",
        "refill": "Chaque barre se remplit dans l'autre monde",
    },
}


def width_of(text, size):
    total = 0
    for ch in text:
        g = CMAP.get(ord(ch))
        total += FONT["hmtx"][g][0] if g else EM // 2
    return total * size / EM


def words(text, x, y, size, fill, anchor="middle", max_width=None):
    """The text as one path, its baseline at y; shrunk to max_width if it would be wider."""
    if max_width and width_of(text, size) > max_width:
        size = size * max_width / width_of(text, size)
    w = width_of(text, size)
    left = x - w / 2 if anchor == "middle" else x
    pen = SVGPathPen(GLYPHS)
    scale = size / EM
    cursor = 0
    for ch in text:
        g = CMAP.get(ord(ch))
        if not g:
            cursor += EM // 2
            continue
        tpen = TransformPen(pen, (scale, 0, 0, -scale, left + cursor * scale, y))
        GLYPHS[g].draw(tpen)
        cursor += FONT["hmtx"][g][0]
    # A tenth of a pixel is finer than the screen shows; the files stay small.
    d = re.sub(r"-?\d+\.\d+", lambda m: f"{float(m.group(0)):.1f}".rstrip("0").rstrip("."), pen.getCommands())
    return (f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{size * 0.16:.1f}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{fill}"/>')


def bunny(x, y, size, flip=False):
    text = open(os.path.join(ROOT, "assets/sprites/character/flap_up.svg"), encoding="utf-8").read()
    head = re.search(r"<svg[^>]*>", text).group(0)
    body = text[text.index(head) + len(head):text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="b{x}{y}{m.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#b{x}{y}{m.group(1)})', body)
    s = size / 128
    flipper = f" translate(0 {128}) scale(1 -1)" if flip else ""
    return f'<g transform="translate({x - size / 2} {y - size / 2}) scale({s}){flipper}">{body}</g>'


def arrow(x, y1, y2, colour):
    head = 26 if y2 < y1 else -26
    return (f'<path d="M{x} {y1} L{x} {y2 + head * 0.6}" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M{x} {y1} L{x} {y2 + head * 0.6}" stroke="{colour}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M{x - 30} {y2 + head} L{x} {y2} L{x + 30} {y2 + head} Z" fill="{colour}" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>')


def finger(x, y, pressed):
    ring = (f'<circle cx="{x}" cy="{y}" r="54" fill="none" stroke="#ffe08a" stroke-width="6" stroke-dasharray="10 8"/>'
            if pressed else "")
    return (ring + f'<circle cx="{x}" cy="{y}" r="34" fill="{"#ffe08a" if pressed else "#5a3399"}" '
            f'stroke="{INK}" stroke-width="6"/>')


def frame(inner):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<rect x="6" y="6" width="{W - 12}" height="{H - 12}" rx="36" fill="#2a2150" stroke="{INK}" stroke-width="8"/>'
            f'<rect x="18" y="18" width="{W - 36}" height="{H - 36}" rx="28" fill="none" stroke="#f2c14e" stroke-width="4"/>'
            f'{inner}</svg>\n')


def movement(t):
    parts = [
        # The normal world above, the mirrored one below, and the rift between them.
        f'<rect x="40" y="40" width="{W - 80}" height="300" rx="20" fill="#3b2f6b"/>',
        f'<rect x="40" y="420" width="{W - 80}" height="300" rx="20" fill="#1b1533"/>',
        f'<path d="M40 380 L{W - 40} 380" stroke="#5bc0eb" stroke-width="10" stroke-dasharray="40 18"/>',
        f'<ellipse cx="{W / 2}" cy="380" rx="70" ry="30" fill="#9be3f5" stroke="{INK}" stroke-width="6"/>',
        finger(200, 140, True), arrow(360, 250, 90, "#ffe08a"), bunny(470, 170, 170),
        finger(930, 140, False), arrow(1090, 90, 250, "#b48cff"), bunny(1200, 170, 170),
        words(t["hold"], 370, 315, 46, "#fff7e8", max_width=560),
        words(t["release"], 1040, 315, 46, "#fff7e8", max_width=560),
        bunny(W / 2, 560, 170, flip=True),
        words(t["rift"], W / 2, 700, 48, "#9be3f5", max_width=W - 140),
    ]
    return frame("".join(parts))


def power_button(x, y, fill, glyph):
    return (f'<circle cx="{x}" cy="{y}" r="86" fill="{fill}" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="{x}" cy="{y}" r="70" fill="none" stroke="#fffbe6" stroke-opacity="0.6" stroke-width="5"/>'
            + glyph)


def powers(t):
    sun = "".join(f'<path d="M{350 + 44 * c:.1f} {190 + 44 * s:.1f} L{350 + 60 * c:.1f} {190 + 60 * s:.1f}" '
                  f'stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                  for c, s in [(1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71)])
    moon = (f'<path d="M1065 130 C1000 150 990 250 1070 270 C1020 300 950 250 955 190 C960 140 1010 115 1065 130 Z" '
            f'fill="#e9dcff" stroke="{INK}" stroke-width="6"/>')
    parts = [
        f'<rect x="40" y="40" width="{W - 80}" height="300" rx="20" fill="#3b2f6b"/>',
        f'<rect x="40" y="420" width="{W - 80}" height="300" rx="20" fill="#1b1533"/>',
        f'<path d="M40 380 L{W - 40} 380" stroke="#5bc0eb" stroke-width="10" stroke-dasharray="40 18"/>',
        power_button(350, 190, "#f2c14e", f'<circle cx="350" cy="190" r="30" fill="#fffbe6" stroke="{INK}" stroke-width="6"/>' + sun),
        words(t["light"], 720, 150, 52, "#ffe08a", max_width=560),
        words(t["light2"], 720, 215, 40, "#fff7e8", max_width=560),
        words(t["light3"], 720, 270, 40, "#b48cff", max_width=560),
        power_button(1050, 570, "#7b4bd1", f'<g transform="translate(0 380)">{moon}</g>'),
        words(t["dark"], 680, 530, 52, "#b48cff", max_width=560),
        words(t["dark2"], 680, 595, 40, "#fff7e8", max_width=560),
        words(t["dark3"], 680, 650, 40, "#ffe08a", max_width=560),
        f'<rect x="{W / 2 - 470}" y="352" width="940" height="56" rx="28" fill="#1b1533" stroke="#5bc0eb" stroke-width="4"/>',
        words(t["refill"], W / 2, 392, 32, "#9be3f5", max_width=900),
    ]
    return frame("".join(parts))


def main():
    out = os.path.join(ROOT, "assets/ui/how_to_play")
    os.makedirs(out, exist_ok=True)
    for lang, t in TEXTS.items():
        with open(os.path.join(out, f"movement_{lang}.svg"), "w", encoding="utf-8") as f:
            f.write(movement(t))
        with open(os.path.join(out, f"powers_{lang}.svg"), "w", encoding="utf-8") as f:
            f.write(powers(t))


if __name__ == "__main__":
    main()
