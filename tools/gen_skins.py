#!/usr/bin/env python3
"""Writes the twenty skins to assets/sprites/skins/<number>_<name>/: the bunny with its wings up and
down, the skin page's icon, and the skin's carrot and radish missiles.

Every skin keeps the bunny's outline, so that the hit area and the clips fit all of them, and changes
what a player reads at a glance on a small screen: the fur and wing colours, one accessory that names
the skin (a hat, horns, a halo, a visor) and the trail of its missiles.
Run: python3 tools/gen_skins.py
"""
import os

INK = "#2b1d3a"
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "skins")


def skin(name, fur, fur_dark, ear, scarf, scarf_dark, wing, wing_tip, vein, eye="#2b1d3a", cheek="#ff9ec7",
         nose="#e8557a", badge="#3b2f6b", carrot=("#f28c28", "#c0651a", "#5cb85c"), radish=("#d94a7b", "#ffb3cf", "#5cb85c"),
         trail="#ffe08a", front="", back="", face="", tail=None, ink=INK):
    return dict(name=name, fur=fur, fur_dark=fur_dark, ear=ear, scarf=scarf, scarf_dark=scarf_dark, wing=wing,
                wing_tip=wing_tip, vein=vein, eye=eye, cheek=cheek, nose=nose, badge=badge, carrot=carrot,
                radish=radish, trail=trail, front=front, back=back, face=face, tail=tail, ink=ink)


STAR = "M0 -6 L1.8 -1.8 L6 0 L1.8 1.8 L0 6 L-1.8 1.8 L-6 0 L-1.8 -1.8 Z"


def star(x, y, s=1.0, fill="#ffe08a"):
    return f'<path d="{STAR}" transform="translate({x} {y}) scale({s})" fill="{fill}"/>'


SKINS = [
    skin("default", "#fff7e8", "#e8d5b0", "#ff9ec7", "#7b4bd1", "#6a3cbc", "#ffffff", "#b9a6ff", "#8f7ad6"),
    skin("top_hat", "#f4efe6", "#cfc6b6", "#f7b7c9", "#b3262e", "#8a1d24", "#ffffff", "#d8d2c6", "#9a9080",
         badge="#1f1a24", trail="#f2d16b",
         front=f'<rect x="67" y="8" width="28" height="26" rx="3" fill="#1c1822" stroke="{INK}" stroke-width="3"/>'
               f'<rect x="67" y="26" width="28" height="6" fill="#b3262e"/>'
               f'<ellipse cx="81" cy="35" rx="22" ry="5" fill="#1c1822" stroke="{INK}" stroke-width="3"/>',
         face=f'<circle cx="89" cy="57" r="9" fill="none" stroke="#f2c14e" stroke-width="2.5"/>'
              f'<path d="M98 59 C102 66 100 74 96 80" fill="none" stroke="#f2c14e" stroke-width="1.5"/>'),
    skin("dragon_fire", "#ff8a3d", "#d9531e", "#ffd36b", "#7a1a12", "#5c120c", "#ffb347", "#c2261b", "#8a1a10",
         eye="#3a0d08", cheek="#ffcf4d", nose="#7a1a12", badge="#5c120c", carrot=("#ff5a1f", "#b3240f", "#ffd36b"),
         radish=("#c2261b", "#ff9a6b", "#ffb347"), trail="#ff6a1f",
         front=f'<path d="M70 40 L64 26 L76 36 Z M84 36 L88 20 L92 36 Z" fill="#ffd36b" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
               f'<path d="M62 62 L66 56 L70 62 L74 56 L78 62" fill="none" stroke="#7a1a12" stroke-width="2"/>',
         tail=f'<path d="M36 86 C24 90 20 80 14 84 C18 74 24 76 26 70 C30 76 36 76 36 86 Z" fill="#ff5a1f" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<path d="M30 82 C26 82 24 78 22 80" fill="none" stroke="#ffd36b" stroke-width="2.5" stroke-linecap="round"/>'),
    skin("bone", "#3a3542", "#26222c", "#8a8494", "#d8d2c6", "#b5ad9e", "#e9e4d8", "#8a8494", "#6a6474",
         eye="#ff5a5a", cheek="#3a3542", nose="#d8d2c6", badge="#16131a", carrot=("#e9e4d8", "#8a8494", "#6a6474"),
         radish=("#d8d2c6", "#ffffff", "#6a6474"), trail="#c9c3b6",
         face=f'<path d="M66 46 C66 34 92 32 98 46 C104 58 100 72 90 76 L74 76 C64 70 62 56 66 46 Z" fill="#ece6da" stroke="{INK}" stroke-width="2.5"/>'
              f'<ellipse cx="88" cy="56" rx="6" ry="7" fill="#1a161e"/><circle cx="88" cy="56" r="2.5" fill="#ff5a5a"/>'
              f'<path d="M80 70 L80 76 M85 70 L85 76 M90 70 L90 75" stroke="{INK}" stroke-width="2"/>',
         back=f'<path d="M44 74 C52 72 60 72 66 76 M42 82 C52 80 62 80 70 84 M44 90 C52 88 60 88 66 92" fill="none" stroke="#ece6da" stroke-width="3.5" stroke-linecap="round"/>'),
    skin("ice_golem", "#cfefff", "#8fc9e8", "#6fb8e0", "#1f5c8c", "#174a72", "#e8fbff", "#5fc3ff", "#3a8fc2",
         eye="#0f3554", cheek="#a8e4ff", nose="#3a8fc2", badge="#174a72", carrot=("#9fe3ff", "#3a8fc2", "#e8fbff"),
         radish=("#5fc3ff", "#e8fbff", "#cfefff"), trail="#bff0ff",
         front=f'<path d="M58 60 L52 44 L62 54 L62 40 L68 56 Z M44 66 L34 58 L46 62 Z" fill="#e8fbff" stroke="#3a8fc2" stroke-width="2.5" stroke-linejoin="round"/>'
               f'<path d="M70 84 L76 78 L82 84 L76 90 Z" fill="#5fc3ff" stroke="{INK}" stroke-width="2"/>'),
    skin("plant", "#9ad36a", "#5c9e3a", "#ffd0e0", "#3f7a2a", "#2f5e1f", "#c8f29a", "#3f9e3a", "#2f6e24",
         eye="#1f3314", cheek="#ffb3cf", nose="#e8557a", badge="#2f5e1f", carrot=("#7ac74f", "#3f7a2a", "#ff9ec7"),
         radish=("#e8557a", "#ffd0e0", "#3f9e3a"), trail="#b8f27a",
         front=f'<g stroke="{INK}" stroke-width="2.5"><circle cx="90" cy="34" r="5" fill="#ffd36b"/>'
               f'<ellipse cx="90" cy="26" rx="4.5" ry="6" fill="#ff7aa8"/><ellipse cx="98" cy="34" rx="6" ry="4.5" fill="#ff7aa8"/>'
               f'<ellipse cx="82" cy="34" rx="6" ry="4.5" fill="#ff7aa8"/><circle cx="90" cy="34" r="4" fill="#ffd36b"/></g>'
               f'<path d="M46 70 C40 60 48 54 56 58 C54 64 52 68 46 70 Z" fill="#5cb85c" stroke="{INK}" stroke-width="2"/>'),
    skin("clockwork", "#d9a55b", "#a8743a", "#f2d29a", "#5a4a3a", "#43372b", "#c9ced6", "#8a6a3a", "#6a5030",
         eye="#2b1d3a", cheek="#e8b46b", nose="#8a4a1a", badge="#43372b", carrot=("#d9a55b", "#8a6a3a", "#9aa3ad"),
         radish=("#b87333", "#f2d29a", "#9aa3ad"), trail="#ffd98a",
         back=f'<g transform="translate(54 84)"><circle r="11" fill="#b87333" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M-3 -15 L3 -15 L3 -10 L-3 -10 Z M-3 10 L3 10 L3 15 L-3 15 Z M-15 -3 L-10 -3 L-10 3 L-15 3 Z M10 -3 L15 -3 L15 3 L10 3 Z" fill="#b87333" stroke="{INK}" stroke-width="2"/>'
              f'<circle r="4" fill="#f2d29a" stroke="{INK}" stroke-width="2"/></g>',
         face=f'<rect x="70" y="44" width="32" height="8" rx="4" fill="#5a4a3a"/>'
              f'<circle cx="88" cy="50" r="8" fill="#9fe3ff" stroke="#b87333" stroke-width="3"/>'),
    skin("angel", "#ffffff", "#e6e2f0", "#ffd0e0", "#f2c14e", "#d6a53a", "#ffffff", "#ffe9a8", "#e0c060",
         badge="#6a8cd8", carrot=("#ffe9a8", "#e0c060", "#ffffff"), radish=("#fff3c4", "#ffffff", "#f2c14e"), trail="#fff3c4",
         front='<ellipse cx="78" cy="8" rx="16" ry="5" fill="none" stroke="#ffe08a" stroke-width="4.5"/>'
               '<ellipse cx="78" cy="8" rx="16" ry="5" fill="none" stroke="#fff7d0" stroke-width="1.5"/>'),
    skin("imp", "#c2416b", "#8f2a4c", "#ffb0c8", "#2b1d3a", "#1c1226", "#7a2a5a", "#3a0f2a", "#f07aa8",
         eye="#ffe08a", cheek="#ff7aa0", nose="#3a0f2a", badge="#3a0f2a", carrot=("#c2416b", "#3a0f2a", "#2b1d3a"),
         radish=("#8f2a4c", "#ff7aa0", "#2b1d3a"), trail="#ff5a8a",
         front=f'<path d="M72 40 C66 34 66 26 70 20 C72 28 76 32 78 36 Z M88 36 C90 28 96 24 100 22 C98 30 96 36 92 40 Z" fill="#2b1d3a" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>',
         tail=f'<path d="M32 86 C22 90 16 82 10 86" fill="none" stroke="#2b1d3a" stroke-width="3.5" stroke-linecap="round"/>'
              f'<path d="M10 86 L4 80 L6 92 Z" fill="#2b1d3a" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'),
    skin("snowman", "#ffffff", "#dfe8f2", "#c9d6e6", "#2f7ad1", "#225da3", "#ffffff", "#c9e4ff", "#9ab8d8",
         cheek="#ffc2c2", nose="#f28c28", badge="#225da3", carrot=("#f28c28", "#c0651a", "#2b1d3a"),
         radish=("#ffffff", "#c9e4ff", "#2f7ad1"), trail="#ffffff",
         face=f'<path d="M100 62 L116 66 L100 68 Z" fill="#f28c28" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>',
         back='<circle cx="58" cy="90" r="3" fill="#2b1d3a"/><circle cx="62" cy="99" r="3" fill="#2b1d3a"/>'),
    skin("wizard", "#fff7e8", "#e8d5b0", "#ff9ec7", "#2f4fb8", "#223a8c", "#dfe6ff", "#5a72e0", "#3f55b8",
         badge="#223a8c", carrot=("#7a8cff", "#2f4fb8", "#ffe08a"), radish=("#5a72e0", "#dfe6ff", "#ffe08a"), trail="#a8b8ff",
         front=f'<path d="M62 38 C70 28 80 8 96 2 C92 14 96 28 100 38 Z" fill="#2f4fb8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
               f'<ellipse cx="81" cy="38" rx="24" ry="5" fill="#223a8c" stroke="{INK}" stroke-width="3"/>'
               + star(84, 22, 0.9) + star(92, 12, 0.6) + star(76, 31, 0.5),
         face='<path d="M86 74 C88 88 96 92 100 84 C98 80 96 76 96 70 Z" fill="#ffffff" stroke="#c9c3b6" stroke-width="1.5"/>'),
    skin("astral_traveler", "#3b3a8c", "#27266a", "#9fe3ff", "#7fe3ff", "#4ab8e0", "#9fe3ff", "#6a4ad1", "#c9f4ff",
         eye="#ffffff", cheek="#7a6ad8", nose="#9fe3ff", badge="#141238", carrot=("#9fe3ff", "#4ab8e0", "#ffffff"),
         radish=("#6a4ad1", "#c9f4ff", "#9fe3ff"), trail="#9fe3ff", ink="#141238",
         back=star(48, 80, 0.7, "#ffffff") + star(66, 92, 0.5, "#9fe3ff") + star(40, 92, 0.4, "#ffffff")
              + '<path d="M48 80 L66 92 L40 92" fill="none" stroke="#9fe3ff" stroke-width="1" opacity="0.7"/>',
         face=star(72, 46, 0.5, "#ffffff")),
    skin("slime", "#7ee06a", "#47b83a", "#c9ffb0", "#2f8a24", "#246a1c", "#b8ff9a", "#47b83a", "#2f8a24",
         eye="#143a0f", cheek="#b8ff9a", nose="#2f8a24", badge="#1c4a16", carrot=("#7ee06a", "#2f8a24", "#c9ffb0"),
         radish=("#47b83a", "#c9ffb0", "#b8ff9a"), trail="#a8ff7a",
         back=f'<path d="M40 96 C40 104 44 108 46 104 C48 100 46 96 44 94 Z M64 100 C64 110 70 112 70 104 Z" fill="#7ee06a" stroke="{INK}" stroke-width="2"/>'
              '<ellipse cx="48" cy="74" rx="7" ry="4" fill="#ffffff" opacity="0.6"/>',
         face='<ellipse cx="72" cy="44" rx="6" ry="3.5" fill="#ffffff" opacity="0.7"/>'),
    skin("alien", "#b7ef5a", "#7cc23a", "#e8ff9a", "#5a3a8c", "#43296a", "#e0ffd0", "#6ad1a8", "#3a9a7a",
         eye="#0f0a14", cheek="#d8ff8a", nose="#5a8c2a", badge="#2a1a4a", carrot=("#b7ef5a", "#5a8c2a", "#6ad1a8"),
         radish=("#6ad1a8", "#e0ffd0", "#b7ef5a"), trail="#d8ff8a",
         front=f'<path d="M84 36 C84 24 90 16 96 12" fill="none" stroke="{INK}" stroke-width="2.5"/>'
               f'<circle cx="96" cy="11" r="5" fill="#ff5ad1" stroke="{INK}" stroke-width="2"/>',
         face=f'<ellipse cx="88" cy="56" rx="9" ry="11" transform="rotate(-15 88 56)" fill="#0f0a14"/>'
              '<ellipse cx="91" cy="52" rx="3" ry="4" fill="#ffffff" opacity="0.8"/>'),
    skin("dark_assasin", "#3a3346", "#241f2e", "#5a506a", "#8a1d2a", "#5c1420", "#4a4258", "#1a1622", "#6a607a",
         eye="#ff3a3a", cheek="#3a3346", nose="#1a1622", badge="#120f18", carrot=("#4a4258", "#1a1622", "#8a1d2a"),
         radish=("#241f2e", "#8a1d2a", "#5a506a"), trail="#8a1d2a",
         face=f'<path d="M58 50 C70 46 90 46 104 50 L104 60 C90 58 70 58 58 60 Z" fill="#120f18"/>'
              f'<path d="M58 56 C50 58 44 64 40 70" fill="none" stroke="#120f18" stroke-width="4" stroke-linecap="round"/>'
              '<ellipse cx="89" cy="55" rx="4" ry="2.5" fill="#ff3a3a"/>'),
    skin("light_assasin", "#ffffff", "#e6e6ee", "#ffe9a8", "#f2c14e", "#d6a53a", "#ffffff", "#f2c14e", "#d6a53a",
         eye="#2f7ad1", cheek="#ffe9c8", nose="#d6a53a", badge="#d6a53a", carrot=("#fff3c4", "#d6a53a", "#ffffff"),
         radish=("#ffe08a", "#ffffff", "#f2c14e"), trail="#fff7d0",
         face=f'<path d="M58 50 C70 46 90 46 104 50 L104 60 C90 58 70 58 58 60 Z" fill="#f2c14e" stroke="{INK}" stroke-width="1.5"/>'
              f'<path d="M58 56 C50 58 44 64 40 70" fill="none" stroke="#f2c14e" stroke-width="4" stroke-linecap="round"/>'
              '<ellipse cx="89" cy="55" rx="4" ry="2.5" fill="#2f7ad1"/>'),
    skin("fox", "#f28c3a", "#c8631e", "#2b1d3a", "#2f8a6a", "#246a52", "#ffd9b0", "#f28c3a", "#c8631e",
         cheek="#ffd0a8", nose="#2b1d3a", badge="#5a2a0f", carrot=("#f28c3a", "#c8631e", "#2f8a6a"),
         radish=("#c8631e", "#ffd9b0", "#2f8a6a"), trail="#ffb066",
         face='<path d="M88 62 C92 72 102 72 104 64 C100 70 94 68 90 60 Z" fill="#ffffff"/>',
         back='<path d="M62 86 C68 96 66 104 58 106 C50 100 52 92 62 86 Z" fill="#ffffff"/>',
         tail=f'<path d="M36 84 C26 70 10 72 4 80 C10 80 12 86 8 92 C18 96 30 94 36 88 Z" fill="#f28c3a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              '<path d="M4 80 C10 80 12 86 8 92 C6 88 4 84 4 80 Z" fill="#ffffff"/>'),
    skin("shadow_wizard", "#4a2a6a", "#321a4c", "#b06aff", "#1a0f2a", "#0f0818", "#6a3a9a", "#1a0f2a", "#b06aff",
         eye="#d9a0ff", cheek="#6a3a9a", nose="#b06aff", badge="#0f0818", carrot=("#6a3a9a", "#1a0f2a", "#b06aff"),
         radish=("#321a4c", "#b06aff", "#d9a0ff"), trail="#b06aff",
         front=f'<path d="M60 38 C70 28 76 12 92 4 C90 16 98 28 102 38 Z" fill="#1a0f2a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
               f'<ellipse cx="81" cy="38" rx="25" ry="5" fill="#0f0818" stroke="{INK}" stroke-width="3"/>'
               '<path d="M70 30 C78 28 88 28 96 30" fill="none" stroke="#b06aff" stroke-width="3"/>',
         face='<ellipse cx="89" cy="57" rx="7" ry="8" fill="#b06aff" opacity="0.35"/>'),
    skin("ice_cream", "#ffc2d8", "#f28cb0", "#fff3f7", "#8a5a3a", "#6a4226", "#fff3f7", "#9fe3ff", "#ffa8c8",
         eye="#5a2a3a", cheek="#ff8cb0", nose="#d94a7b", badge="#8a5a3a", carrot=("#ffc2d8", "#d94a7b", "#9fe3ff"),
         radish=("#ff8cb0", "#fff3f7", "#8a5a3a"), trail="#fff3f7",
         front=f'<path d="M64 38 C62 24 72 16 82 18 C92 16 102 24 98 38 Z" fill="#fff3e0" stroke="{INK}" stroke-width="3"/>'
               f'<circle cx="82" cy="14" r="5" fill="#e8253a" stroke="{INK}" stroke-width="2"/>'
               '<path d="M72 28 L75 26 M84 24 L87 26 M92 30 L94 27 M78 34 L81 33" stroke="#5fc3ff" stroke-width="2.5" stroke-linecap="round"/>'
               '<path d="M68 32 L70 30 M88 32 L91 33" stroke="#ffd36b" stroke-width="2.5" stroke-linecap="round"/>',
         back='<path d="M44 76 L56 88 M52 72 L66 86 M40 86 L50 96" stroke="#8a5a3a" stroke-width="2" opacity="0.6"/>'),
    skin("mech", "#9aa3ad", "#6a727c", "#5fc3ff", "#2f3a46", "#1f2730", "#c9d3dc", "#4a5a6a", "#2f3a46",
         eye="#5fffd1", cheek="#9aa3ad", nose="#2f3a46", badge="#1f2730", carrot=("#c9d3dc", "#4a5a6a", "#5fffd1"),
         radish=("#6a727c", "#5fffd1", "#2f3a46"), trail="#5fffd1",
         face=f'<path d="M70 48 L104 50 L102 62 L70 60 Z" fill="#1f2730" stroke="{INK}" stroke-width="2"/>'
              '<path d="M76 55 L100 56" stroke="#5fffd1" stroke-width="3" stroke-linecap="round"/>',
         front=f'<path d="M72 34 L70 20" stroke="{INK}" stroke-width="2.5"/><circle cx="70" cy="19" r="3.5" fill="#ff5a5a" stroke="{INK}" stroke-width="1.5"/>',
         back='<circle cx="44" cy="80" r="2" fill="#2f3a46"/><circle cx="70" cy="74" r="2" fill="#2f3a46"/><circle cx="66" cy="96" r="2" fill="#2f3a46"/>'),
]


def body(s, uid):
    ink = s["ink"]
    tail = s["tail"] or f'<circle cx="31" cy="84" r="9" fill="{s["fur"]}"/>'
    return f'''  <defs>
    <linearGradient id="{uid}fur" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="{s["fur"]}"/>
      <stop offset="100%" stop-color="{s["fur_dark"]}"/>
    </linearGradient>
  </defs>
  <g stroke="{ink}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
    <ellipse cx="64" cy="26" rx="7" ry="20" transform="rotate(-28 64 26)" fill="{s["fur_dark"]}"/>
    {tail}
    <ellipse cx="70" cy="105" rx="9" ry="5" fill="{s["fur_dark"]}"/>
    <ellipse cx="58" cy="82" rx="29" ry="23" fill="url(#{uid}fur)"/>
    <ellipse cx="50" cy="105" rx="10" ry="5.5" fill="{s["fur"]}"/>
  </g>
  {s["back"]}
  <g stroke="{ink}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
    <path d="M58 74 C66 80 82 82 94 76 L96 84 C84 90 66 88 56 82 Z" fill="{s["scarf"]}"/>
    <path d="M62 80 C52 84 42 82 34 76 C40 88 50 92 60 88 Z" fill="{s["scarf_dark"]}"/>
    <circle cx="80" cy="58" r="24" fill="url(#{uid}fur)"/>
    <ellipse cx="76" cy="24" rx="8" ry="21" transform="rotate(-16 76 24)" fill="{s["fur"]}"/>
  </g>
  <ellipse cx="76" cy="26" rx="3.5" ry="14" transform="rotate(-16 76 26)" fill="{s["ear"]}"/>
  <ellipse cx="89" cy="57" rx="5" ry="6.5" fill="{s["eye"]}"/>
  <circle cx="91" cy="54" r="2" fill="#ffffff"/>
  <ellipse cx="93" cy="68" rx="5" ry="3" fill="{s["cheek"]}" opacity="0.7"/>
  <path d="M101 62 L105 63 L102 66 Z" fill="{s["nose"]}" stroke="{ink}" stroke-width="1.5" stroke-linejoin="round"/>
  <path d="M98 70 Q100 73 103 70" fill="none" stroke="{ink}" stroke-width="1.5" stroke-linecap="round"/>
  {s["face"]}
  {s["front"]}
'''


def wing(s, uid, up):
    ink = s["ink"]
    if up:
        grad = f'x1="52" y1="66" x2="12" y2="8"'
        shape = "M54 68 C44 44 32 22 10 8 C14 20 14 28 20 36 C12 38 10 46 16 52 C10 56 12 64 22 66 C30 70 44 72 54 68 Z"
        veins = "M20 36 C30 42 40 50 48 62 M16 52 C28 54 38 58 46 66"
    else:
        grad = f'x1="52" y1="70" x2="12" y2="120"'
        shape = "M54 70 C44 88 32 104 12 114 C16 104 16 98 22 92 C14 90 12 84 18 80 C12 76 14 70 24 68 C32 66 44 64 54 70 Z"
        veins = "M22 92 C32 88 42 82 48 74 M18 80 C28 78 38 74 46 70"
    return f'''  <defs>
    <linearGradient id="{uid}wing" gradientUnits="userSpaceOnUse" {grad}>
      <stop offset="0%" stop-color="{s["wing"]}"/>
      <stop offset="100%" stop-color="{s["wing_tip"]}"/>
    </linearGradient>
  </defs>
  <path d="{shape}" fill="url(#{uid}wing)" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>
  <path d="{veins}" fill="none" stroke="{s["vein"]}" stroke-width="2" stroke-linecap="round"/>
'''


def bunny(s, up, uid="s"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            f'{body(s, uid + "b")}{wing(s, uid + "w", up)}</svg>\n')


def icon(s):
    # The bunny on a round badge of the skin's own colour, wings up: the page reads as twenty faces.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            f'  <circle cx="64" cy="64" r="61" fill="{s["badge"]}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <circle cx="64" cy="64" r="55" fill="none" stroke="{s["trail"]}" stroke-width="3" opacity="0.8"/>\n'
            f'  <g transform="translate(10 8) scale(0.86)">\n{body(s, "ib")}{wing(s, "iw", True)}  </g>\n</svg>\n')


def carrot(s):
    body_c, stripe, leaf = s["carrot"]
    t = s["trail"]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="104" height="44" viewBox="0 0 104 44">
  <defs>
    <linearGradient id="trail" x1="0%" y1="0%" x2="100%" y2="0%">
      <stop offset="0%" stop-color="{t}" stop-opacity="0"/>
      <stop offset="100%" stop-color="{t}" stop-opacity="0.9"/>
    </linearGradient>
  </defs>
  <path d="M2 22 C14 14 30 12 44 16 L44 28 C30 32 14 30 2 22 Z" fill="url(#trail)"/>
  <circle cx="14" cy="14" r="2.5" fill="{t}"/>
  <circle cx="22" cy="32" r="2" fill="{t}"/>
  <path d="M46 12 C62 10 84 16 100 22 C84 28 62 34 46 32 C42 26 42 18 46 12 Z" fill="{body_c}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M58 15 L60 20 M70 17 L72 22 M62 30 L64 25 M80 20 L82 24" stroke="{stripe}" stroke-width="2" stroke-linecap="round"/>
  <path d="M46 16 C38 8 32 10 28 6 C36 2 42 8 47 14 M46 28 C38 36 32 34 28 38 C36 42 42 36 47 30" fill="{leaf}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M56 16 C66 15 76 17 84 19" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>
</svg>
'''


def radish(s):
    body_c, shine, leaf = s["radish"]
    t = s["trail"]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="88" height="56" viewBox="0 0 88 56">
  <defs>
    <linearGradient id="trail" x1="0%" y1="0%" x2="100%" y2="0%">
      <stop offset="0%" stop-color="{t}" stop-opacity="0"/>
      <stop offset="100%" stop-color="{t}" stop-opacity="0.85"/>
    </linearGradient>
  </defs>
  <path d="M2 28 C12 20 26 18 38 20 L38 36 C26 38 12 36 2 28 Z" fill="url(#trail)"/>
  <path d="M40 22 C30 12 26 16 20 12 C26 6 34 12 40 18 M40 34 C30 44 26 40 20 44 C26 50 34 44 40 38" fill="{leaf}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M40 28 C40 16 50 10 60 12 C70 14 76 22 84 28 C76 34 70 42 60 44 C50 46 40 40 40 28 Z" fill="{body_c}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M50 18 C47 22 46 26 47 30" stroke="{shine}" stroke-width="3" stroke-linecap="round"/>
  <path d="M78 24 C80 26 80 30 78 32" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>
</svg>
'''


def main():
    assert len(SKINS) == 20
    for number, s in enumerate(SKINS):
        folder = os.path.join(OUT, f"{number:02d}_{s['name']}")
        os.makedirs(folder, exist_ok=True)
        files = {"flap_up.svg": bunny(s, True), "flap_down.svg": bunny(s, False), "icon.svg": icon(s),
                 "carrot_missile.svg": carrot(s), "radish_missile.svg": radish(s)}
        for name, text in files.items():
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)


if __name__ == "__main__":
    main()
