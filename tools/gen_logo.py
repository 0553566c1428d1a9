#!/usr/bin/env python3
"""Writes the title logo assets/ui/title_logo.svg: the word "Starhollow" as outlines taken from
the shipped DejaVu Sans Bold (the rasteriser draws no SVG text), in gold over an ink outline
and a violet drop, with a star over the S.

The TrueType reader below knows just enough of the format for this: cmap format 4, loca,
glyf simple glyphs and hmtx advances.
Run: python3 tools/gen_logo.py
"""
import math
import os
import struct

WORD = "Starhollow"
CAP_PX = 200          # height of the capital S on the logo
W, H = 1200, 360


class Font:
    def __init__(self, path):
        self.data = open(path, "rb").read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode()] = (offset, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", self.data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", self.data[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.metrics = struct.unpack(">H", self.data[hhea + 34:hhea + 36])[0]
        self.cmap = self._cmap()

    def _u16(self, at):
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def _cmap(self):
        base = self.tables["cmap"][0]
        for i in range(self._u16(base + 2)):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + offset
            if platform == 3 and encoding == 1 and self._u16(sub) == 4:
                return sub
        raise ValueError("no Unicode BMP cmap")

    def glyph_index(self, ch):
        sub, code = self.cmap, ord(ch)
        segs = self._u16(sub + 6) // 2
        ends, starts = sub + 14, sub + 16 + 2 * segs
        deltas, ranges = starts + 2 * segs, starts + 4 * segs
        for s in range(segs):
            end, start = self._u16(ends + 2 * s), self._u16(starts + 2 * s)
            if start <= code <= end:
                delta, rng = self._u16(deltas + 2 * s), self._u16(ranges + 2 * s)
                if rng == 0:
                    return (code + delta) & 0xFFFF
                at = ranges + 2 * s + rng + 2 * (code - start)
                g = self._u16(at)
                return (g + delta) & 0xFFFF if g else 0
        return 0

    def advance(self, g):
        hmtx = self.tables["hmtx"][0]
        return self._u16(hmtx + 4 * min(g, self.metrics - 1))

    def contours(self, g):
        """Lists of (x, y, on_curve) per contour, in font units."""
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack(">II", self.data[loca + 4 * g:loca + 4 * g + 8])
        else:
            start, end = (2 * v for v in struct.unpack(">HH", self.data[loca + 2 * g:loca + 2 * g + 4]))
        if start == end:
            return []
        at = self.tables["glyf"][0] + start
        n = struct.unpack(">h", self.data[at:at + 2])[0]
        if n < 0:
            raise ValueError("composite glyphs are not needed for the logo")
        ends = struct.unpack(f">{n}H", self.data[at + 10:at + 10 + 2 * n])
        points = ends[-1] + 1
        p = at + 10 + 2 * n
        p += 2 + self._u16(p)  # skip instructions
        flags = []
        while len(flags) < points:
            f = self.data[p]
            p += 1
            flags.append(f)
            if f & 8:
                flags += [f] * self.data[p]
                p += 1
        coords = []
        for short, same in ((2, 16), (4, 32)):
            v, out = 0, []
            for f in flags:
                if f & short:
                    d = self.data[p]
                    p += 1
                    v += d if f & same else -d
                elif not f & same:
                    v += struct.unpack(">h", self.data[p:p + 2])[0]
                    p += 2
                out.append(v)
            coords.append(out)
        pts = [(x, y, bool(f & 1)) for x, y, f in zip(coords[0], coords[1], flags)]
        result, first = [], 0
        for e in ends:
            result.append(pts[first:e + 1])
            first = e + 1
        return result


def contour_path(points, tx):
    """Quadratic TrueType contour -> SVG path; two off-curve points imply an on-curve midpoint."""
    pts = [tx(x, y) + (on,) for x, y, on in points]
    if not pts[0][2]:
        # start on a real or implied on-curve point
        last = pts[-1]
        start = last if last[2] else ((last[0] + pts[0][0]) / 2, (last[1] + pts[0][1]) / 2, True)
        if last[2]:
            pts = pts[:-1]
        pts = [start] + pts
    d = [f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"]
    i, n = 1, len(pts)
    while i <= n:
        cur = pts[i % n] if i < n else pts[0]
        if cur[2]:
            d.append(f"L{cur[0]:.1f} {cur[1]:.1f}")
            i += 1
            continue
        nxt = pts[(i + 1) % n] if i + 1 < n else pts[0]
        end = nxt if nxt[2] else ((cur[0] + nxt[0]) / 2, (cur[1] + nxt[1]) / 2, True)
        d.append(f"Q{cur[0]:.1f} {cur[1]:.1f} {end[0]:.1f} {end[1]:.1f}")
        i += 2 if nxt[2] else 1
    return " ".join(d) + " Z"


def word_path(font, text, x0, baseline, scale, tracking):
    parts, x = [], x0
    for ch in text:
        g = font.glyph_index(ch)
        tx = lambda fx, fy, ox=x: (ox + fx * scale, baseline - fy * scale)
        parts += [contour_path(c, tx) for c in font.contours(g)]
        x += font.advance(g) * scale + tracking
    return " ".join(parts), x - tracking


def star(cx, cy, r):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    font = Font(os.path.join(root, "assets", "fonts", "DejaVuSans-Bold.ttf"))
    scale = CAP_PX / (0.729 * font.units)  # DejaVu's cap height is 0.729 em
    # measure, then centre
    _, width = word_path(font, WORD, 0, 0, scale, 4)
    if width > W - 140:  # leave room for the outline and the stars
        scale *= (W - 140) / width
        _, width = word_path(font, WORD, 0, 0, scale, 4)
    x0 = (W - width) / 2
    cap = 0.729 * font.units * scale
    base = (H + cap) / 2
    d, _ = word_path(font, WORD, x0, base, scale, 4)
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <defs>
    <linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="{base - cap:.0f}" x2="0" y2="{base:.0f}">
      <stop offset="0%" stop-color="#fff1b8"/>
      <stop offset="100%" stop-color="#d99a2b"/>
    </linearGradient>
  </defs>
  <path d="{d}" transform="translate(0 16)" fill="#7b4bd1" stroke="#5a3399" stroke-width="26" stroke-linejoin="round"/>
  <path d="{d}" fill="#2b1d3a" stroke="#2b1d3a" stroke-width="22" stroke-linejoin="round"/>
  <path d="{d}" fill="url(#gold)" stroke="#fff7e8" stroke-width="3" stroke-linejoin="round"/>
  <path d="{star(x0 + 6, base - cap - 16, 38)}" fill="#ffe08a" stroke="#2b1d3a" stroke-width="6" stroke-linejoin="round"/>
  <path d="{star(x0 + width - 10, base + 40, 18)}" fill="#b48cff" stroke="#2b1d3a" stroke-width="4" stroke-linejoin="round"/>
  <g fill="#fff1b8">
    <circle cx="{x0 + 70:.0f}" cy="{base - cap - 40:.0f}" r="5"/>
    <circle cx="{x0 + width - 60:.0f}" cy="{base - cap - 20:.0f}" r="6"/>
    <circle cx="{x0 + width + 10:.0f}" cy="{base - cap + 10:.0f}" r="4"/>
    <circle cx="{x0 - 20:.0f}" cy="{base - 10:.0f}" r="4"/>
  </g>
</svg>
'''
    with open(os.path.join(root, "assets", "ui", "title_logo.svg"), "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
