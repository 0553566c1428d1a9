#!/usr/bin/env python3
"""Recolours the Wyrm's fire sprites (the hand-drawn masters *_fire.svg in assets/sprites/wyrm/)
into its ice and thunder forms, so the three elements stay one drawing.
Run: python3 tools/gen_wyrm_variants.py
"""
import os

# fire colour -> (ice, thunder)
PALETTE = {
    "#c8324a": ("#3a96c8", "#5a3399"),  # scales
    "#8c1f33": ("#236a94", "#3b1f6b"),  # shade, far limbs, portal rim depth
    "#e8553a": ("#5bc0eb", "#7b4bd1"),  # wing membrane, highlights
    "#ffd166": ("#e6fbff", "#ffe14d"),  # belly, sparks
    "#f28c28": ("#9be3f5", "#b48cff"),  # spikes, horns, glow
    "#d99a2b": ("#5bc0eb", "#d99a2b"),  # horn, belly seams
    "#ffe08a": ("#ffffff", "#fff1b8"),  # eye
}
PARTS = ("body", "head", "wing", "portal")


def main():
    folder = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "sprites", "wyrm")
    for part in PARTS:
        master = open(os.path.join(folder, f"{part}_fire.svg"), encoding="utf-8").read()
        for index, element in enumerate(("ice", "thunder")):
            text = master
            # through placeholders, so a colour that is also a target is not recoloured twice
            for n, fire in enumerate(PALETTE):
                text = text.replace(fire, f"@{n}@")
            for n, targets in enumerate(PALETTE.values()):
                text = text.replace(f"@{n}@", targets[index])
            with open(os.path.join(folder, f"{part}_{element}.svg"), "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main()
