#!/usr/bin/env python3
"""Stacks SVG layers that share one canvas into a single SVG (first layer at the back).

The character's flap frames are built from its body and wing layers so the pieces stay
the one source of truth: python3 tools/compose_svg.py out.svg back.svg ... front.svg
"""
import re
import sys


def inner(path, prefix):
    text = open(path, encoding="utf-8").read()
    head = re.search(r"<svg[^>]*>", text).group(0)
    body = text[text.index(head) + len(head):text.rindex("</svg>")]
    # gradient ids must stay unique once the layers share a document
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', body)
    return head, body


def main():
    out, layers = sys.argv[1], sys.argv[2:]
    parts = [inner(p, f"l{i}") for i, p in enumerate(layers)]
    head = parts[0][0]
    with open(out, "w", encoding="utf-8") as f:
        f.write(head + "\n")
        for _, body in parts:
            f.write("  <g>" + body.rstrip() + "\n  </g>\n")
        f.write("</svg>\n")


if __name__ == "__main__":
    main()
