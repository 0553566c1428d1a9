#!/usr/bin/env python3
"""Writes the fifteen achievement pictures to assets/sprites/achievements/.

One medal for all: a ribbon, a round face in the achievement's own colour and a bold motif that reads
at card size on a phone (a level's emblem, a coin pile, a crystal, a heart). The secret achievement is
a plain medal with a question mark.
Run: python3 tools/gen_achievements.py
"""
import os

INK = "#2b1d3a"
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "achievements")


def medal(face, rim, motif, ribbon=("#7b4bd1", "#5a32a8")):
    a, b = ribbon
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <path d="M40 4 L58 4 L70 44 L52 50 Z" fill="{a}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M88 4 L70 4 L58 44 L76 50 Z" fill="{b}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="64" cy="78" r="46" fill="{rim}" stroke="{INK}" stroke-width="4"/>
  <circle cx="64" cy="78" r="37" fill="{face}" stroke="{INK}" stroke-width="3"/>
  <path d="M36 62 A32 32 0 0 1 58 44" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.35"/>
{motif}
</svg>
'''


def door(number, glow):
    # A level's door with its number over it.
    return (f'  <path d="M48 106 L48 74 C48 62 80 62 80 74 L80 106 Z" fill="{INK}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <path d="M53 104 L53 76 C53 67 75 67 75 76 L75 104 Z" fill="{glow}"/>\n'
            f'  <circle cx="64" cy="54" r="11" fill="#ffe08a" stroke="{INK}" stroke-width="3"/>\n'
            f'  <path d="{digit(number)}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>\n')


def digit(n):
    # Block digits in an 8x12 box centred on (64, 54).
    shapes = {
        2: "M60 49 L68 49 L68 54 L60 59 L68 59",
        3: "M60 49 L68 49 L64 54 L68 59 L60 59",
        4: "M66 49 L60 56 L69 56 M66 49 L66 60",
        5: "M68 49 L60 49 L60 54 L68 54 L68 59 L60 59",
        6: "M68 49 L60 49 L60 59 L68 59 L68 54 L60 54",
    }
    return shapes[n]


STAR = "M64 56 L70 70 L85 71 L73 80 L77 95 L64 87 L51 95 L55 80 L43 71 L58 70 Z"

PICTURES = {
    "dungeon": medal("#5a4a6a", "#c0a070", door(2, "#8fd16a")),
    "frozen_room": medal("#3a6a9a", "#d6dde8", door(3, "#bff0ff")),
    "jungle": medal("#2f6a3a", "#b8d68a", door(4, "#ffd36b")),
    "portal_room": medal("#6a4a2a", "#d9a55b", door(5, "#b06aff")),
    "final_battle": medal("#3a1f5a", "#b48cff", door(6, "#ff8a5a")),
    "escape": medal("#ffcf6b", "#f2c14e",
                    f'  <path d="M40 98 L40 68 L52 80 L64 60 L76 80 L88 68 L88 98 Z" fill="#ffe08a" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>\n'
                    f'  <circle cx="64" cy="88" r="5" fill="#e8557a" stroke="{INK}" stroke-width="2"/>\n'
                    f'  <circle cx="48" cy="90" r="3.5" fill="#5fc3ff" stroke="{INK}" stroke-width="2"/><circle cx="80" cy="90" r="3.5" fill="#5fc3ff" stroke="{INK}" stroke-width="2"/>',
                    ribbon=("#f2c14e", "#c0902a")),
    "coins": medal("#7a4a1a", "#f2c14e", "".join(
        f'  <ellipse cx="{x}" cy="{y}" rx="13" ry="6" fill="#ffd24d" stroke="{INK}" stroke-width="2.5"/>\n'
        for x, y in [(52, 100), (76, 100), (64, 94), (52, 88), (76, 88), (64, 82), (64, 70)])),
    "crystals": medal("#2a2a6a", "#9fe3ff",
                      f'  <path d="M64 50 L84 72 L64 108 L44 72 Z" fill="#6ad1ff" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>\n'
                      f'  <path d="M44 72 L84 72 M64 50 L58 72 L64 108 M64 50 L70 72" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.8"/>\n'),
    "power_ups": medal("#4a2a7a", "#ffb3cf", "".join(
        f'  <circle cx="{x}" cy="{y}" r="9" fill="{c}" stroke="{INK}" stroke-width="2.5"/>\n'
        for x, y, c in [(64, 58, "#ffd24d"), (84, 72, "#b48cff"), (76, 96, "#ff7a3a"), (52, 96, "#e8557a"), (44, 72, "#6ad1ff")])
        + f'  <circle cx="64" cy="78" r="7" fill="#ffffff" stroke="{INK}" stroke-width="2"/>\n'),
    "top_power": medal("#3b2f6b", "#f2c14e", f'  <path d="{STAR}" fill="#ffe08a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'),
    "two_top_powers": medal("#1b1533", "#b48cff",
                            f'  <path d="{STAR}" transform="translate(-14 0) scale(0.8) translate(16 20)" fill="#ffe08a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
                            f'  <path d="{STAR}" transform="translate(14 0) scale(0.8) translate(16 20)" fill="#b48cff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'),
    "monsters": medal("#5a1a2a", "#d8d2c6",
                      f'  <path d="M48 70 C48 56 80 56 80 70 C80 82 74 86 74 92 L54 92 C54 86 48 82 48 70 Z" fill="#ece6da" stroke="{INK}" stroke-width="3"/>\n'
                      f'  <circle cx="57" cy="72" r="5" fill="{INK}"/><circle cx="71" cy="72" r="5" fill="{INK}"/>\n'
                      f'  <path d="M58 92 L58 100 M64 92 L64 100 M70 92 L70 100" stroke="{INK}" stroke-width="3"/>\n'
                      f'  <path d="M38 108 L90 56 M90 108 L38 56" stroke="#c0c8d0" stroke-width="5" stroke-linecap="round" opacity="0.9"/>\n'),
    "big_spender": medal("#2a5a3a", "#ffd24d",
                         f'  <path d="M46 66 L82 66 L86 106 L42 106 Z" fill="#c8743a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
                         f'  <path d="M54 66 C54 52 74 52 74 66" fill="none" stroke="{INK}" stroke-width="3.5"/>\n'
                         f'  <ellipse cx="64" cy="86" rx="10" ry="10" fill="#ffd24d" stroke="{INK}" stroke-width="2.5"/>\n'
                         f'  <path d="M64 80 L64 92" stroke="{INK}" stroke-width="2.5"/>\n'),
    "secret": medal("#2b2440", "#6a607a",
                    f'  <path d="M54 68 C54 56 76 56 76 68 C76 78 64 78 64 88" fill="none" stroke="#b9a6ff" stroke-width="7" stroke-linecap="round"/>\n'
                    f'  <circle cx="64" cy="100" r="4.5" fill="#b9a6ff"/>\n', ribbon=("#4a4258", "#2b2440")),
    "flawless": medal("#6a1a3a", "#ff9ec7",
                      f'  <path d="M64 104 C40 88 38 74 44 66 C50 58 60 60 64 68 C68 60 78 58 84 66 C90 74 88 88 64 104 Z" fill="#e8253a" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>\n'
                      f'  <path d="M50 70 C52 66 56 65 58 67" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>\n'),
}


def main():
    assert len(PICTURES) == 15
    os.makedirs(OUT, exist_ok=True)
    for name, svg in PICTURES.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
