#!/usr/bin/env python3
"""Writes the Dungeon's goblins, their troll, the mage goblin, the ray emitters and their shots to
assets/sprites/goblins/, assets/sprites/mage_goblin/ and assets/sprites/rays/.

Everything faces left, towards the character; the mirrored world flips the same files. The goblins
share one head (pointed ears, bulb nose, yellow eyes) and differ in what they wear and hold.
Run: python3 tools/gen_goblins.py
"""
import os

INK = "#2b1d3a"
SKIN = "#7cc15a"
SKIN_DARK = "#4f8a3a"
SKIN_LIGHT = "#a8dd7c"
EYE = "#ffe14d"
WOOD = "#9c6a3e"
WOOD_DARK = "#5a3a2a"
IRON = "#6b7a8f"
IRON_LIGHT = "#a9b6c8"
CLOTH = "#7a4e32"


def svg(w, h, parts, defs=""):
    body = "\n  ".join(parts)
    d = f"<defs>{defs}</defs>\n  " if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  {d}{body}\n</svg>\n'


def stroke(w=4):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def goblin_head(cx, cy, s=1.0, skin=SKIN, dark=SKIN_DARK, grin=True):
    """A goblin head looking left, centred on (cx, cy), about 120 x 70 at scale 1."""
    g = f'transform="translate({cx} {cy}) scale({s})"'
    parts = [f'<g {g}>',
             # ears: the near one points left and up, the far one right
             f'<path d="M-24 -6 L-66 -24 L-30 10 Z" fill="{skin}" {stroke(4)}/>',
             f'<path d="M-30 -4 L-54 -16 L-32 4 Z" fill="#e8a0a0"/>',
             f'<path d="M22 -8 L60 -26 L28 8 Z" fill="{dark}" {stroke(4)}/>',
             f'<ellipse cx="0" cy="0" rx="30" ry="27" fill="{skin}" {stroke(4)}/>',
             f'<path d="M-18 -20 C-8 -26 8 -26 18 -20" fill="none" stroke="{SKIN_LIGHT}" stroke-width="4" stroke-linecap="round"/>',
             # eyes looking left under an angry brow
             f'<ellipse cx="-14" cy="-5" rx="8" ry="9" fill="{EYE}" {stroke(3)}/>',
             f'<ellipse cx="6" cy="-5" rx="7" ry="8" fill="{EYE}" {stroke(3)}/>',
             f'<circle cx="-17" cy="-4" r="3.5" fill="{INK}"/>',
             f'<circle cx="3" cy="-4" r="3" fill="{INK}"/>',
             f'<path d="M-25 -16 L-7 -11 M15 -15 L0 -11" fill="none" {stroke(4)}/>',
             # bulb nose, sticking out to the left
             f'<ellipse cx="-27" cy="7" rx="11" ry="9" fill="{dark}" {stroke(3.5)}/>']
    if grin:
        parts += [f'<path d="M-20 16 C-10 22 6 22 14 14" fill="none" {stroke(3.5)}/>',
                  f'<path d="M-12 18 L-10 25 L-6 19 Z" fill="#fff7e8" {stroke(2)}/>']
    parts.append('</g>')
    return parts


def archer(drawn):
    p = []
    # quiver on the back, feathers showing
    p += [f'<path d="M86 60 L108 52 L118 104 L96 112 Z" fill="{WOOD_DARK}" {stroke(4)}/>',
          f'<path d="M96 54 L92 36 L100 40 Z M104 52 L104 32 L110 40 Z" fill="#e8553a" {stroke(2.5)}/>']
    # body in a green tunic with a belt
    p += [f'<path d="M48 86 C48 70 96 70 98 86 L104 130 C90 138 58 138 44 130 Z" fill="#3d5a3d" {stroke(4)}/>',
          f'<path d="M46 112 L102 112" stroke="{WOOD_DARK}" stroke-width="7"/>',
          f'<rect x="66" y="106" width="12" height="12" rx="2" fill="#f2c14e" {stroke(2.5)}/>']
    p += goblin_head(74, 54, 0.95)
    # hood over the head
    p += [f'<path d="M44 48 C44 14 104 10 108 44 C100 30 56 28 50 52 Z" fill="#2f4a2f" {stroke(4)}/>']
    # the bow, held out to the left
    if drawn:
        p += [f'<path d="M30 22 C6 50 6 94 30 122" fill="none" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>',
              f'<path d="M30 22 C6 50 6 94 30 122" fill="none" stroke="{INK}" stroke-width="2" opacity="0.5"/>',
              f'<path d="M30 22 L60 72 L30 122" fill="none" stroke="#fff7e8" stroke-width="2.5"/>',
              # the arrow nocked and pulled back
              f'<path d="M4 72 L64 72" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>',
              f'<path d="M2 72 L14 64 L12 72 L14 80 Z" fill="{IRON_LIGHT}" {stroke(2.5)}/>',
              f'<path d="M56 72 L66 64 L64 72 L66 80 Z" fill="#e8553a" {stroke(2)}/>',
              f'<circle cx="62" cy="74" r="8" fill="{SKIN}" {stroke(3)}/>']
    else:
        p += [f'<path d="M28 28 C12 54 12 90 28 116" fill="none" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>',
              f'<path d="M28 28 L28 116" fill="none" stroke="#fff7e8" stroke-width="2.5"/>']
    p.append(f'<circle cx="24" cy="72" r="8" fill="{SKIN}" {stroke(3)}/>')
    # feet
    p += [f'<ellipse cx="58" cy="136" rx="13" ry="6" fill="{WOOD_DARK}" {stroke(3)}/>',
          f'<ellipse cx="90" cy="136" rx="13" ry="6" fill="{WOOD_DARK}" {stroke(3)}/>']
    return svg(144, 144, p)


def shield_goblin():
    p = []
    p += [f'<path d="M70 92 C70 74 122 74 124 92 L130 140 C114 148 82 148 66 140 Z" fill="{CLOTH}" {stroke(4)}/>',
          f'<path d="M84 90 L112 90 L116 132 L80 132 Z" fill="{IRON}" {stroke(3)}/>']
    p += goblin_head(100, 58, 0.95)
    # an iron helmet with a spike
    p += [f'<path d="M70 50 C70 20 130 20 130 50 Z" fill="{IRON}" {stroke(4)}/>',
          f'<path d="M78 36 C88 28 110 28 120 36" fill="none" stroke="{IRON_LIGHT}" stroke-width="4" stroke-linecap="round"/>',
          f'<path d="M96 24 L100 6 L104 24 Z" fill="{IRON_LIGHT}" {stroke(3)}/>']
    # the great round shield in front: planks, iron rim and boss, nicks from earlier fights
    p += [f'<circle cx="50" cy="106" r="46" fill="{WOOD}" {stroke(5)}/>',
          f'<path d="M22 74 L22 138 M38 62 L38 150 M54 60 L54 152 M70 64 L70 148" stroke="{WOOD_DARK}" stroke-width="3"/>',
          f'<circle cx="50" cy="106" r="46" fill="none" stroke="{IRON}" stroke-width="9"/>',
          f'<circle cx="50" cy="106" r="46" fill="none" {stroke(3)}/>',
          f'<circle cx="50" cy="106" r="14" fill="{IRON_LIGHT}" {stroke(4)}/>',
          f'<circle cx="46" cy="101" r="4" fill="#ffffff" opacity="0.7"/>',
          f'<path d="M14 94 L22 98 L16 104 M84 132 L76 128 L82 122" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>']
    p += [f'<ellipse cx="88" cy="148" rx="14" ry="6" fill="{WOOD_DARK}" {stroke(3)}/>',
          f'<ellipse cx="120" cy="148" rx="14" ry="6" fill="{WOOD_DARK}" {stroke(3)}/>']
    return svg(160, 160, p)


def shaman(casting):
    glow = "#b6ff8a"
    p = []
    if casting:
        p.append(f'<circle cx="34" cy="40" r="34" fill="url(#spell)"/>')
    # robe of hides, bones on a cord
    p += [f'<path d="M56 96 C56 80 114 80 116 96 L132 176 C110 186 62 186 40 176 Z" fill="#6b4a7a" {stroke(4)}/>',
          f'<path d="M48 150 L56 162 L64 150 L72 162 L80 150 L88 162 L96 150 L104 162 L112 150 L120 162 L126 152" fill="none" stroke="#4a2a5a" stroke-width="4"/>',
          f'<path d="M64 104 C76 116 96 116 108 104" fill="none" stroke="#e8d5b0" stroke-width="3"/>',
          f'<path d="M74 110 L78 120 L82 112 M90 112 L94 122 L98 110" fill="#fff7e8" {stroke(2)}/>']
    p += goblin_head(88, 66, 0.95, skin="#8fc46a")
    # a crown of feathers and a bone in the hair
    p += [f'<path d="M64 44 L56 12 L72 38 Z" fill="#e8553a" {stroke(3)}/>',
          f'<path d="M80 38 L80 4 L90 36 Z" fill="#f2c14e" {stroke(3)}/>',
          f'<path d="M98 40 L110 10 L106 42 Z" fill="#5bc0eb" {stroke(3)}/>',
          f'<path d="M60 46 C72 36 104 36 116 46" fill="none" stroke="{WOOD_DARK}" stroke-width="6" stroke-linecap="round"/>']
    # the staff with a skull and a green flame; raised when calling
    if casting:
        p += [f'<path d="M34 54 L54 176" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>',
              f'<circle cx="34" cy="44" r="15" fill="#fff7e8" {stroke(3.5)}/>',
              f'<circle cx="29" cy="42" r="4" fill="{INK}"/><circle cx="39" cy="42" r="4" fill="{INK}"/>',
              f'<path d="M34 28 C46 14 40 2 34 -4 C28 4 20 14 34 28 Z" fill="{glow}" {stroke(3)}/>',
              f'<circle cx="46" cy="96" r="9" fill="#8fc46a" {stroke(3)}/>']
    else:
        p += [f'<path d="M30 70 L44 182" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>',
              f'<circle cx="28" cy="60" r="15" fill="#fff7e8" {stroke(3.5)}/>',
              f'<circle cx="23" cy="58" r="4" fill="{INK}"/><circle cx="33" cy="58" r="4" fill="{INK}"/>',
              f'<path d="M28 44 C36 36 34 28 28 24 C24 30 20 36 28 44 Z" fill="{glow}" {stroke(2.5)}/>',
              f'<circle cx="38" cy="112" r="9" fill="#8fc46a" {stroke(3)}/>']
    defs = ('<radialGradient id="spell" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#b6ff8a" stop-opacity="0.8"/>'
            '<stop offset="100%" stop-color="#b6ff8a" stop-opacity="0"/></radialGradient>')
    return svg(160, 192, p, defs)


def money_bag():
    return svg(64, 64, [f'<path d="M22 18 C10 30 8 56 32 58 C56 56 54 30 42 18 Z" fill="#d99a2b" {stroke(3.5)}/>',
                        f'<path d="M22 18 L18 8 L28 12 L32 6 L36 12 L46 8 L42 18 Z" fill="#b8761c" {stroke(3)}/>',
                        f'<path d="M20 18 L44 18" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>',
                        f'<circle cx="32" cy="40" r="9" fill="#ffe08a" {stroke(2.5)}/>',
                        f'<path d="M32 35 L32 45 M29 38 L35 38" stroke="{INK}" stroke-width="2"/>',
                        '<path d="M20 30 C18 38 20 46 24 50" fill="none" stroke="#ffe08a" stroke-width="3" stroke-linecap="round"/>'])


def troll(swinging):
    skin, dark = "#8a9a7a", "#5e6e52"
    p = []
    # a hulking body, belly and loincloth
    p += [f'<path d="M96 150 C80 100 236 96 250 150 L262 260 C230 290 112 290 86 260 Z" fill="{skin}" {stroke(6)}/>',
          f'<path d="M120 190 C140 170 206 170 226 190 C224 240 124 240 120 190 Z" fill="#a9b89a"/>',
          f'<path d="M96 250 L250 250 L240 290 L110 290 Z" fill="{CLOTH}" {stroke(5)}/>',
          f'<path d="M140 250 L150 290 M190 250 L186 290" stroke="{WOOD_DARK}" stroke-width="4"/>']
    # legs
    p += [f'<path d="M118 284 L112 316 L160 316 L156 284 Z" fill="{dark}" {stroke(5)}/>',
          f'<path d="M196 284 L192 316 L240 316 L232 284 Z" fill="{dark}" {stroke(5)}/>']
    # the head: small for the body, heavy jaw and tusks, looking left
    p += [f'<path d="M120 96 C114 50 200 36 214 84 C220 112 190 140 150 136 C130 134 122 118 120 96 Z" fill="{skin}" {stroke(6)}/>',
          f'<path d="M122 108 C140 124 176 126 196 112" fill="none" {stroke(5)}/>',
          f'<path d="M132 112 L128 92 L140 108 Z M168 118 L170 96 L178 116 Z" fill="#fff7e8" {stroke(3)}/>',
          f'<ellipse cx="116" cy="88" rx="14" ry="12" fill="{dark}" {stroke(4)}/>',
          f'<circle cx="142" cy="72" r="7" fill="{EYE}" {stroke(3)}/><circle cx="139" cy="73" r="3" fill="{INK}"/>',
          f'<circle cx="170" cy="70" r="7" fill="{EYE}" {stroke(3)}/><circle cx="167" cy="71" r="3" fill="{INK}"/>',
          f'<path d="M128 58 L154 66 M184 58 L162 64" fill="none" {stroke(6)}/>']
    # arm and club: held low, or raised over the head for the swing
    if swinging:
        p += [f'<path d="M110 150 C80 120 70 100 84 84" fill="none" stroke="{INK}" stroke-width="44" stroke-linecap="round"/>',
              f'<path d="M110 150 C80 120 70 100 84 84" fill="none" stroke="{skin}" stroke-width="34" stroke-linecap="round"/>',
              f'<circle cx="86" cy="84" r="20" fill="{skin}" {stroke(5)}/>',
              f'<path d="M72 90 L34 30 C26 18 54 10 58 24 L98 80 Z" fill="{WOOD}" {stroke(6)}/>',
              f'<path d="M38 30 L26 22 M50 18 L52 6 M36 42 L24 42" stroke="{IRON_LIGHT}" stroke-width="5" stroke-linecap="round"/>']
    else:
        p += [f'<path d="M104 156 C70 180 60 210 66 232" fill="none" stroke="{INK}" stroke-width="44" stroke-linecap="round"/>',
              f'<path d="M104 156 C70 180 60 210 66 232" fill="none" stroke="{skin}" stroke-width="34" stroke-linecap="round"/>',
              f'<circle cx="66" cy="232" r="20" fill="{skin}" {stroke(5)}/>',
              f'<path d="M60 222 L14 302 C8 316 36 322 40 308 L78 238 Z" fill="{WOOD}" {stroke(6)}/>',
              f'<path d="M18 300 L6 308 M30 312 L30 322 M22 290 L10 286" stroke="{IRON_LIGHT}" stroke-width="5" stroke-linecap="round"/>']
    p.append(f'<path d="M150 110 C170 112 190 108 200 100" fill="none" stroke="#a9b89a" stroke-width="3"/>')
    return svg(324, 324, p)


def arrow():
    # Long and bright: a yellow shaft with red fletching reads at phone size against the dark stone.
    return svg(140, 36, [f'<path d="M22 18 L116 18" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>',
                         f'<path d="M22 18 L116 18" stroke="#f2c14e" stroke-width="4" stroke-linecap="round"/>',
                         f'<path d="M2 18 L26 6 L22 18 L26 30 Z" fill="{IRON_LIGHT}" {stroke(3)}/>',
                         f'<path d="M108 18 L130 4 L138 8 L120 18 L138 28 L130 32 Z" fill="#e8553a" {stroke(3)}/>'])


def slime_slash():
    # A crescent of green slime thrown by the club, its bulge to the left where it flies.
    defs = ('<linearGradient id="slime" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="#d8ff9e"/>'
            '<stop offset="100%" stop-color="#5cb85c"/></linearGradient>')
    return svg(162, 216, [f'<path d="M120 8 C30 30 10 150 110 208 C70 160 70 60 120 8 Z" fill="url(#slime)" {stroke(5)}/>',
                          '<path d="M96 36 C60 64 52 130 88 176" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>',
                          f'<circle cx="128" cy="60" r="8" fill="#8fd46a" {stroke(3)}/>',
                          f'<circle cx="136" cy="150" r="6" fill="#8fd46a" {stroke(3)}/>',
                          f'<circle cx="146" cy="104" r="5" fill="#8fd46a" {stroke(2.5)}/>'], defs)


def mage_goblin(casting):
    robe, robe_dark, flame = "#4a2a8c", "#2e1a5e", "#7dff6b"
    p = []
    if casting:
        p.append('<circle cx="46" cy="132" r="48" fill="url(#green)"/>')
    # robe with stars, a sash
    p += [f'<path d="M90 130 C90 110 174 110 176 130 L204 262 C170 274 96 274 62 262 Z" fill="{robe}" {stroke(5)}/>',
          f'<path d="M80 200 C110 214 160 214 190 200" fill="none" stroke="#f2c14e" stroke-width="7"/>',
          f'<path d="M110 160 L114 170 L124 170 L116 176 L120 186 L110 180 L100 186 L104 176 L96 170 L106 170 Z" fill="#ffe08a" {stroke(2)}/>',
          f'<path d="M160 228 L163 235 L170 235 L165 240 L167 247 L160 243 L153 247 L155 240 L150 235 L157 235 Z" fill="#ffe08a" {stroke(2)}/>',
          f'<path d="M62 262 L204 262" stroke="{robe_dark}" stroke-width="6"/>']
    p += goblin_head(132, 98, 1.2, skin="#6fb34e", dark="#4a7f33")
    # beard of moss and a tall crooked hat
    p += [f'<path d="M104 116 C108 150 132 160 150 138 C140 142 120 136 112 114 Z" fill="#c8c8b0" {stroke(3.5)}/>',
          f'<path d="M84 74 C110 58 160 56 184 72 C160 80 110 82 84 74 Z" fill="{robe_dark}" {stroke(5)}/>',
          f'<path d="M102 70 C112 30 150 10 190 2 C166 20 160 44 166 68 Z" fill="{robe}" {stroke(5)}/>',
          f'<path d="M112 60 C120 44 136 30 156 22" fill="none" stroke="#7b4bd1" stroke-width="5" stroke-linecap="round"/>',
          f'<circle cx="188" cy="4" r="7" fill="#ffe08a" {stroke(3)}/>']
    # the throwing hand, with its green flame; raised high when casting
    if casting:
        p += [f'<path d="M96 150 C70 140 56 130 48 116" fill="none" stroke="{robe}" stroke-width="22" stroke-linecap="round"/>',
              f'<circle cx="46" cy="114" r="11" fill="#6fb34e" {stroke(3.5)}/>',
              f'<path d="M44 104 C62 84 54 64 44 54 C36 66 24 84 44 104 Z" fill="{flame}" {stroke(3.5)}/>',
              f'<path d="M44 96 C52 86 50 76 44 70 C40 78 36 86 44 96 Z" fill="#eaffd8"/>']
    else:
        p += [f'<path d="M96 150 C76 160 62 168 52 170" fill="none" stroke="{robe}" stroke-width="22" stroke-linecap="round"/>',
              f'<circle cx="50" cy="170" r="11" fill="#6fb34e" {stroke(3.5)}/>',
              f'<path d="M48 160 C60 148 56 136 48 130 C42 138 36 148 48 160 Z" fill="{flame}" {stroke(3)}/>']
    defs = ('<radialGradient id="green" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#7dff6b" stop-opacity="0.75"/>'
            '<stop offset="100%" stop-color="#7dff6b" stop-opacity="0"/></radialGradient>')
    return svg(240, 270, p, defs)


def goblin_fire_ball():
    # Green fire: the core at (40, 40) leads, the flames trail to the right.
    defs = ('<radialGradient id="core" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#ffffff"/>'
            '<stop offset="100%" stop-color="#b6ff8a"/></radialGradient>')
    return svg(128, 80, [f'<path d="M40 12 C66 8 94 16 124 26 C104 30 100 34 118 42 C98 46 102 52 116 62 C88 66 64 72 40 68 C22 66 10 54 10 40 C10 26 22 14 40 12 Z" fill="#3fae4a" {stroke(4)}/>',
                         '<path d="M40 20 C58 20 76 26 90 32 C78 40 66 54 40 58 C28 58 18 50 18 40 C18 30 28 20 40 20 Z" fill="#7dff6b"/>',
                         '<circle cx="38" cy="40" r="14" fill="url(#core)"/>'], defs)


def emitter():
    # A brass eye set in a stone housing, its lens to the left where the beam leaves.
    defs = ('<radialGradient id="lens" cx="40%" cy="45%" r="60%"><stop offset="0%" stop-color="#ffe6ff"/>'
            '<stop offset="100%" stop-color="#c34bd6"/></radialGradient>')
    return svg(108, 108, [f'<path d="M30 14 L96 14 L100 94 L30 94 C18 94 14 84 14 72 L14 36 C14 22 20 14 30 14 Z" fill="#5a5470" {stroke(5)}/>',
                          f'<path d="M70 14 L70 94 M84 14 L84 94" stroke="#433e56" stroke-width="4"/>',
                          f'<path d="M86 24 L100 24 M86 84 L100 84" stroke="#7b7594" stroke-width="4"/>',
                          f'<circle cx="38" cy="54" r="26" fill="#d99a2b" {stroke(5)}/>',
                          f'<circle cx="38" cy="54" r="17" fill="url(#lens)" {stroke(4)}/>',
                          '<circle cx="32" cy="48" r="5" fill="#ffffff" opacity="0.9"/>',
                          f'<path d="M14 54 L2 54" {stroke(6)}/>'], defs)


def beam():
    # 20 units long (2160 px) and thin: a white core in magenta light, bright at the emitter (right).
    defs = ('<linearGradient id="edge" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#c34bd6" stop-opacity="0"/>'
            '<stop offset="50%" stop-color="#e77bff" stop-opacity="0.9"/><stop offset="100%" stop-color="#c34bd6" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="fade" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="#ffffff" stop-opacity="0.6"/>'
            '<stop offset="100%" stop-color="#ffffff" stop-opacity="1"/></linearGradient>')
    return svg(2160, 64, ['<rect x="0" y="0" width="2160" height="64" fill="url(#edge)"/>',
                          '<rect x="0" y="22" width="2160" height="20" rx="10" fill="#f3b6ff"/>',
                          '<rect x="0" y="27" width="2160" height="10" rx="5" fill="url(#fade)"/>',
                          '<circle cx="2140" cy="32" r="30" fill="#ffffff" opacity="0.9"/>'], defs)


def carrier():
    # An iron post hung on a chain from above, with a mount for each emitter (1.6 units, 173 px, above
    # and below its middle).
    p = [f'<path d="M60 0 L60 24" stroke="{IRON}" stroke-width="10"/>']
    for y in range(0, 24, 10):
        p.append(f'<ellipse cx="60" cy="{y + 4}" rx="7" ry="6" fill="none" {stroke(3)}/>')
    p += [f'<rect x="40" y="24" width="40" height="432" rx="8" fill="#433e56" {stroke(5)}/>',
          f'<path d="M52 36 L52 444" stroke="#5a5470" stroke-width="6"/>',
          f'<rect x="26" y="200" width="68" height="80" rx="10" fill="{IRON}" {stroke(4)}/>',
          f'<circle cx="60" cy="240" r="14" fill="#c34bd6" {stroke(3)}/>',
          '<circle cx="56" cy="236" r="4" fill="#ffe6ff"/>',
          f'<path d="M60 456 L60 480" stroke="{IRON}" stroke-width="8"/>']
    for y in (67, 413):
        p += [f'<circle cx="60" cy="{y}" r="40" fill="{IRON}" {stroke(4)}/>', f'<circle cx="60" cy="{y}" r="30" fill="#2b2738"/>']
    return svg(120, 480, p)


def charge_frame():
    return svg(112, 20, [f'<rect x="2" y="2" width="108" height="16" rx="8" fill="#1b1533" {stroke(3)}/>'])


def charge_fill():
    defs = ('<linearGradient id="c" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="#7b4bd1"/>'
            '<stop offset="100%" stop-color="#f3b6ff"/></linearGradient>')
    return svg(102, 10, ['<rect x="0" y="0" width="102" height="10" rx="5" fill="url(#c)"/>'], defs)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sprites = os.path.join(root, "assets", "sprites")
    files = {
        "goblins/archer": archer(False),
        "goblins/archer_draw": archer(True),
        "goblins/shield_goblin": shield_goblin(),
        "goblins/shaman": shaman(False),
        "goblins/shaman_cast": shaman(True),
        "goblins/money_bag": money_bag(),
        "goblins/troll": troll(False),
        "goblins/troll_swing": troll(True),
        "goblins/arrow": arrow(),
        "goblins/slime_slash": slime_slash(),
        "mage_goblin/mage_goblin": mage_goblin(False),
        "mage_goblin/mage_goblin_cast": mage_goblin(True),
        "mage_goblin/goblin_fire_ball": goblin_fire_ball(),
        "rays/emitter": emitter(),
        "rays/beam": beam(),
        "rays/carrier": carrier(),
        "rays/charge_frame": charge_frame(),
        "rays/charge_fill": charge_fill(),
    }
    for name, text in files.items():
        path = os.path.join(sprites, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
