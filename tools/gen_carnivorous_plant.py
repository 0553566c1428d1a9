#!/usr/bin/env python3
"""Writes the carnivorous plant's pictures to assets/sprites/carnivorous_plant/.

The plant is one picture, 756 x 994 px (7 x 9.2 units), rooted at its right edge on the line between
the worlds (the picture's middle row): a stalk climbs into the normal world and one hangs into the
mirrored world, each ending in a head that faces left. The lower half is the upper half mirrored, so
the two heads always move together. Pictures: jaws shut, jaws wide (the bite and the poison's
breath), and the puff of its poison cloud.
Run: python3 tools/gen_carnivorous_plant.py
"""
import os

W, H = 756, 994
LINE = H // 2
INK = "#2b1d3a"
OUT = "assets/sprites/carnivorous_plant"


def path(d, fill, stroke=INK, width=6, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')


def stalk():
    # ink under the green so the stalk has its outline; it starts in the root mass and swings out left
    d = f"M690 {LINE - 20} C600 {LINE - 60} 560 {LINE - 170} 470 {LINE - 230} C380 {LINE - 290} 330 {LINE - 250} 250 {LINE - 300}"
    return [f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="74" stroke-linecap="round"/>',
            f'<path d="{d}" fill="none" stroke="#3f7f36" stroke-width="60" stroke-linecap="round"/>',
            f'<path d="M640 {LINE - 52} C580 {LINE - 90} 540 {LINE - 190} 470 {LINE - 240}" fill="none" stroke="#6fb552" stroke-width="12" stroke-linecap="round"/>',
            # leaves along the stalk
            path(f"M520 {LINE - 200} C540 {LINE - 290} 620 {LINE - 320} 680 {LINE - 300} C640 {LINE - 250} 580 {LINE - 210} 520 {LINE - 200} Z", "#5aa044"),
            path(f"M560 {LINE - 205} L660 {LINE - 298}", "none", "#a8dd7c", 5),
            path(f"M400 {LINE - 262} C380 {LINE - 350} 420 {LINE - 420} 470 {LINE - 440} C470 {LINE - 370} 450 {LINE - 300} 400 {LINE - 262} Z", "#4f8a3a"),
            path(f"M408 {LINE - 280} L462 {LINE - 420}", "none", "#7cc15a", 5)]


def head(open_jaws):
    """One head centred near (190, 190), facing left; open_jaws parts the jaws wide."""
    cx, cy = 190, LINE - 307
    parts = []
    # the bulb behind the jaws
    parts.append(f'<ellipse cx="{cx + 60}" cy="{cy}" rx="120" ry="108" fill="#c0304a" stroke="{INK}" stroke-width="7"/>')
    parts.append(f'<path d="M{cx + 10} {cy - 80} C{cx + 60} {cy - 112} {cx + 130} {cy - 100} {cx + 160} {cy - 56}" fill="none" stroke="#ff7a8a" stroke-width="10" stroke-linecap="round"/>')
    for sx, sy, r in ((cx + 90, cy - 40, 12), (cx + 130, cy + 20, 9), (cx + 60, cy + 50, 8), (cx + 120, cy - 75, 7)):
        parts.append(f'<circle cx="{sx}" cy="{sy}" r="{r}" fill="#ff9ec7"/>')
    if open_jaws:
        # the maw, then each jaw swung away from it, teeth toward the middle
        parts.append(path(f"M{cx + 40} {cy} L{cx - 150} {cy - 120} C{cx - 120} {cy - 20} {cx - 120} {cy + 20} {cx - 150} {cy + 120} Z", "#3a1030"))
        parts.append(path(f"M{cx + 10} {cy + 6} C{cx - 40} {cy - 10} {cx - 90} {cy + 20} {cx - 110} {cy + 8}", "none", "#e8557a", 16))
        upper = f"M{cx + 50} {cy - 30} C{cx - 10} {cy - 90} {cx - 100} {cy - 150} {cx - 170} {cy - 140} C{cx - 120} {cy - 110} {cx - 40} {cy - 40} {cx + 50} {cy - 10} Z"
        lower = f"M{cx + 50} {cy + 30} C{cx - 10} {cy + 90} {cx - 100} {cy + 150} {cx - 170} {cy + 140} C{cx - 120} {cy + 110} {cx - 40} {cy + 40} {cx + 50} {cy + 10} Z"
        parts.append(path(upper, "#6fbf4a"))
        parts.append(path(lower, "#4f9a3a"))
        teeth_up = " ".join(f"L{cx - 160 + k * 28 + 14} {cy - 128 + k * 16 + 26} L{cx - 160 + (k + 1) * 28} {cy - 128 + (k + 1) * 16}" for k in range(6))
        teeth_dn = " ".join(f"L{cx - 160 + k * 28 + 14} {cy + 128 - k * 16 - 26} L{cx - 160 + (k + 1) * 28} {cy + 128 - (k + 1) * 16}" for k in range(6))
        parts.append(path(f"M{cx - 160} {cy - 128} {teeth_up}", "#fff6e0", INK, 3))
        parts.append(path(f"M{cx - 160} {cy + 128} {teeth_dn}", "#fff6e0", INK, 3))
    else:
        upper = f"M{cx + 60} {cy - 20} C{cx} {cy - 90} {cx - 120} {cy - 80} {cx - 170} {cy - 6} L{cx + 60} {cy - 6} Z"
        lower = f"M{cx + 60} {cy + 20} C{cx} {cy + 90} {cx - 120} {cy + 80} {cx - 170} {cy + 6} L{cx + 60} {cy + 6} Z"
        parts.append(path(upper, "#6fbf4a"))
        parts.append(path(lower, "#4f9a3a"))
        teeth = " ".join(f"L{cx - 156 + k * 30 + 15} {cy + (14 if k % 2 else -14)} L{cx - 156 + (k + 1) * 30} {cy}" for k in range(7))
        parts.append(path(f"M{cx - 156} {cy} {teeth}", "#fff6e0", INK, 3))
        parts.append(f'<path d="M{cx - 80} {cy - 62} C{cx - 40} {cy - 80} {cx + 10} {cy - 74} {cx + 40} {cy - 50}" fill="none" stroke="#a8dd7c" stroke-width="8" stroke-linecap="round"/>')
    # a yellow eye on the bulb, glaring left
    parts.append(f'<ellipse cx="{cx + 74}" cy="{cy - 44}" rx="24" ry="22" fill="#ffe14d" stroke="{INK}" stroke-width="5"/>')
    parts.append(f'<ellipse cx="{cx + 66}" cy="{cy - 42}" rx="9" ry="14" fill="{INK}"/>')
    parts.append(path(f"M{cx + 44} {cy - 74} L{cx + 100} {cy - 62}", "none", INK, 7))
    return parts


def roots():
    parts = [path(f"M620 {LINE - 70} C660 {LINE - 110} 740 {LINE - 100} 752 {LINE - 40} L752 {LINE + 40} C740 {LINE + 100} 660 {LINE + 110} 620 {LINE + 70} C600 {LINE + 30} 600 {LINE - 30} 620 {LINE - 70} Z", "#6b4a2a", INK, 7)]
    for k, (dx, dy) in enumerate(((-60, -40), (-80, 10), (-50, 55), (-20, -80), (-10, 85))):
        parts.append(path(f"M640 {LINE + dy * 0.4:.0f} C{640 + dx * 0.5:.0f} {LINE + dy:.0f} {640 + dx:.0f} {LINE + dy * 1.2:.0f} {640 + dx * 1.4:.0f} {LINE + dy * 1.5:.0f}", "none", "#5a3a2a", 10))
    parts.append(f'<path d="M640 {LINE - 60} C680 {LINE - 84} 720 {LINE - 80} 740 {LINE - 50}" fill="none" stroke="#9c6a3e" stroke-width="8" stroke-linecap="round"/>')
    return parts


def plant(open_jaws):
    half = stalk() + head(open_jaws)
    body = "\n    ".join(half)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <g>\n    {body}\n  </g>\n'
            f'  <g transform="translate(0 {H}) scale(1 -1)">\n    {body}\n  </g>\n'
            f'  ' + "\n  ".join(roots()) + "\n</svg>\n")


def puff():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
            '  <defs><radialGradient id="p" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#d8ff8a" stop-opacity="0.95"/>'
            '<stop offset="55%" stop-color="#8fd14f" stop-opacity="0.7"/>'
            '<stop offset="100%" stop-color="#7b4bd1" stop-opacity="0"/></radialGradient></defs>\n'
            '  <circle cx="48" cy="48" r="46" fill="url(#p)"/>\n'
            '  <circle cx="36" cy="38" r="9" fill="#f4ffd0" opacity="0.55"/>\n'
            '</svg>\n')


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, OUT)
    os.makedirs(out, exist_ok=True)
    for name, text in (("carnivorous_plant.svg", plant(False)), ("carnivorous_plant_open.svg", plant(True)),
                       ("poison_puff.svg", puff())):
        with open(os.path.join(out, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
