#!/usr/bin/env python3
"""Writes the Library's spell books (fire, ice, electric; closed and open) and their shots to
assets/sprites/books/. The three books share one body and differ in cover colour and emblem.
Run: python3 tools/gen_books.py
"""
import os

INK = "#2b1d3a"

ELEMENTS = {
    "fire": {"cover": "#c8324a", "dark": "#8c1f33", "glow": "#ffd166"},
    "ice": {"cover": "#3a96c8", "dark": "#236a94", "glow": "#e6fbff"},
    "electric": {"cover": "#5a3399", "dark": "#3b1f6b", "glow": "#ffe14d"},
}


def emblem(element, x, y, s):
    g = f'transform="translate({x} {y}) scale({s})"'
    if element == "fire":
        return (f'<path {g} d="M0 -16 C8 -6 12 0 10 8 C8 14 -8 14 -10 8 C-12 0 -6 -4 -4 -10 C-2 -4 0 -2 2 0 C4 -6 2 -10 0 -16 Z" '
                f'fill="#ffd166" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    if element == "ice":
        return (f'<g {g} stroke="#e6fbff" stroke-width="3" stroke-linecap="round">'
                '<path d="M0 -14 L0 14 M-12 -7 L12 7 M-12 7 L12 -7"/>'
                '<path d="M-4 -10 L0 -6 L4 -10 M-4 10 L0 6 L4 10" fill="none" stroke-width="2.5"/></g>')
    return (f'<path {g} d="M3 -16 L-8 2 L-1 2 L-4 16 L8 -3 L1 -3 Z" fill="#ffe14d" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')


def eyes(x, y):
    # angry eyes looking left, towards the player
    return [f'<ellipse cx="{x - 12}" cy="{y}" rx="6" ry="7" fill="#fff7e8" stroke="{INK}" stroke-width="2.5"/>',
            f'<ellipse cx="{x + 12}" cy="{y}" rx="6" ry="7" fill="#fff7e8" stroke="{INK}" stroke-width="2.5"/>',
            f'<circle cx="{x - 14}" cy="{y + 1}" r="3" fill="{INK}"/>',
            f'<circle cx="{x + 10}" cy="{y + 1}" r="3" fill="{INK}"/>',
            f'<path d="M{x - 20} {y - 11} L{x - 6} {y - 6} M{x + 20} {y - 11} L{x + 6} {y - 6}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>']


def closed(element):
    c = ELEMENTS[element]
    return [
        # page block seen past the back cover, then the front cover and spine
        f'<path d="M44 22 L116 16 L118 108 L46 114 Z" fill="#f6ead2" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
        '<path d="M112 24 L114 104 M106 22 L108 106" stroke="#d9c29a" stroke-width="2"/>',
        f'<path d="M30 20 L104 12 C108 12 110 14 110 18 L112 106 C112 110 110 112 106 112 L32 118 C28 118 26 116 26 112 L26 24 C26 22 28 20 30 20 Z" '
        f'fill="{c["cover"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M26 24 L26 112 C26 116 28 118 32 118 L40 117 L38 19 L30 20 C28 20 26 22 26 24 Z" fill="{c["dark"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        f'<path d="M48 26 L100 21 L102 104 L50 109 Z" fill="none" stroke="#d99a2b" stroke-width="3" stroke-linejoin="round"/>',
        *eyes(75, 48),
        emblem(element, 76, 84, 1.3),
        '<path d="M104 16 L110 22 M30 114 L36 110" stroke="#ffe08a" stroke-width="3" stroke-linecap="round"/>',
    ]


def opened(element):
    c = ELEMENTS[element]
    return [
        f'<circle cx="72" cy="40" r="30" fill="{c["glow"]}" opacity="0.35"/>',
        # covers spread like wings
        f'<path d="M70 70 L10 44 C6 42 4 44 4 48 L8 96 C8 100 10 102 14 103 L70 114 Z" fill="{c["cover"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M74 70 L134 44 C138 42 140 44 140 48 L136 96 C136 100 134 102 130 103 L74 114 Z" fill="{c["cover"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        # fanned pages
        f'<path d="M72 72 C56 58 34 54 16 56 L20 96 C36 94 56 98 72 110 C88 98 108 94 124 96 L128 56 C110 54 88 58 72 72 Z" fill="#fff7e8" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
        '<path d="M72 74 L72 108" stroke="#d9c29a" stroke-width="3"/>',
        '<path d="M26 66 C40 64 54 68 64 76 M26 78 C40 76 54 80 64 88 M118 66 C104 64 90 68 80 76 M118 78 C104 76 90 80 80 88" '
        'fill="none" stroke="#b9a6ff" stroke-width="2.5" stroke-linecap="round"/>',
        *eyes(72, 92),
        emblem(element, 72, 36, 1.5),
        f'<path d="M50 20 L54 26 M94 20 L90 26 M72 6 L72 12" stroke="{c["glow"]}" stroke-width="3.5" stroke-linecap="round"/>',
    ]


def fire_ball():
    return ['<defs><radialGradient id="core" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff7e8"/><stop offset="100%" stop-color="#ffd166"/></radialGradient></defs>',
            f'<path d="M30 10 C48 8 70 14 84 22 C74 24 70 28 80 36 C66 36 52 44 30 46 C16 46 6 38 6 28 C6 18 16 10 30 10 Z" fill="#e8553a" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
            '<path d="M30 16 C42 16 56 20 64 26 C54 30 44 38 30 40 C20 40 12 34 12 28 C12 22 20 16 30 16 Z" fill="#f28c28"/>',
            '<circle cx="28" cy="28" r="11" fill="url(#core)"/>']


def ice_lance():
    return [f'<path d="M4 16 L30 6 L92 12 L100 16 L92 20 L30 26 Z" fill="#9be3f5" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
            '<path d="M6 16 L30 10 L90 14 L96 16" fill="none" stroke="#e6fbff" stroke-width="3" stroke-linecap="round"/>',
            '<path d="M30 6 L30 26 M56 9 L56 23" stroke="#5bc0eb" stroke-width="2"/>',
            f'<path d="M92 12 L104 6 L100 16 L104 26 L92 20 Z" fill="#5bc0eb" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>']


def electric_ball():
    return ['<defs><radialGradient id="orb" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff7e8"/><stop offset="100%" stop-color="#ffe14d"/></radialGradient></defs>',
            '<circle cx="36" cy="36" r="30" fill="#ffe14d" opacity="0.3"/>',
            f'<circle cx="36" cy="36" r="20" fill="url(#orb)" stroke="{INK}" stroke-width="3.5"/>',
            '<path d="M36 4 L32 16 L40 14 L36 22 M68 36 L56 32 L58 40 L50 36 M36 68 L40 56 L32 58 L36 50 M4 36 L16 40 L14 32 L22 36" '
            'fill="none" stroke="#b48cff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>',
            '<path d="M28 28 C30 26 32 25 35 25" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>']


def svg(w, h, parts):
    body = "\n  ".join(parts)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  {body}\n</svg>\n'


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "sprites", "books")
    os.makedirs(out, exist_ok=True)
    files = {}
    for e in ELEMENTS:
        files[f"{e}_book_closed"] = svg(144, 128, closed(e))
        files[f"{e}_book_open"] = svg(144, 128, opened(e))
    files["fire_ball"] = svg(88, 56, fire_ball())
    files["ice_lance"] = svg(108, 32, ice_lance())
    files["electric_ball"] = svg(72, 72, electric_ball())
    for name, text in files.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
