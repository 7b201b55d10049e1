"""The bitmaps of the clear and fail animations, drawn as SVG in the game's soft winter palette and
rendered through the picture pipeline's helpers. Texts differ by language: "ja" for the _jp folders,
"en" for the _en folders, "zh_hk" for the plain ones.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "pipeline"))

from common import (APPLE_RED, GOLD, ICE_DEEP, ICE_LIGHT, OUTLINE, SNOW, WHITE, load_svg, render,  # noqa: E402
                    svg_doc, text_el)
from widgets import text_em  # noqa: E402

TEXTS = {
    "clear": {"ja": "クリア！", "zh_hk": "過關！", "en": "Clear!"},
    "perfect": {"ja": "パーフェクト", "zh_hk": "完美過關", "en": "Perfect!"},
    "fail": {"ja": "ざんねん…", "zh_hk": "失敗了…", "en": "So close…"},
}


def scaled(body, src_w, src_h, scale, pad=0):
    w, h = math.ceil(src_w * scale) + 2 * pad, math.ceil(src_h * scale) + 2 * pad
    return svg_doc(w, h, f'<g transform="translate({pad} {pad}) scale({scale})">{body}</g>')


def seal(variant, scale):
    return render(scaled(load_svg(f"seal/{variant}.svg"), 79, 77, scale, pad=4))


def sad_seal(scale):
    """The front seal with eyes cast down, worried brows and a small frown."""
    body = load_svg("seal/front.svg")
    eyes = ('<g id="eyes">'
            '<ellipse cx="28" cy="33" rx="5.5" ry="5.5" fill="#1d2430"/><ellipse cx="51" cy="33" rx="5.5" ry="5.5" fill="#1d2430"/>'
            '<circle cx="29.5" cy="31.5" r="1.9" fill="#ffffff"/><circle cx="52.5" cy="31.5" r="1.9" fill="#ffffff"/>'
            '<path d="M22 23.5 L32 21" stroke="#4a6a85" stroke-width="2" stroke-linecap="round"/>'
            '<path d="M57 23.5 L47 21" stroke="#4a6a85" stroke-width="2" stroke-linecap="round"/>'
            '</g>')
    body = re.sub(r'<g id="eyes">.*?</g>', eyes, body, flags=re.S)
    body = re.sub(r'<path d="M34\.5 45[^>]*/>',
                  '<path d="M35.5 47.5 C37.5 45 41.5 45 43.5 47.5" fill="none" stroke="#1d2430" '
                  'stroke-width="1.8" stroke-linecap="round"/>', body)
    return render(scaled(body, 79, 77, scale, pad=4))


def apple(scale):
    return render(scaled(load_svg("field/apple.svg"), 79, 77, scale, pad=2))


def burst(size=620, rays=16):
    """Soft rays of winter sunshine behind the seal."""
    c = size / 2
    r = c - 2
    paths = []
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        paths.append(f'<path d="M{c} {c} L{c + r * math.cos(a0):.1f} {c + r * math.sin(a0):.1f} '
                     f'L{c + r * math.cos(a1):.1f} {c + r * math.sin(a1):.1f} Z"/>')
    defs = ('<radialGradient id="glow"><stop offset="0" stop-color="#fff8dc" stop-opacity="1"/>'
            '<stop offset="0.55" stop-color="#fff1b8" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="rays"><stop offset="0" stop-color="#ffe9a0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/></radialGradient>')
    body = (f'<g fill="url(#rays)">{"".join(paths)}</g>'
            f'<circle cx="{c}" cy="{c}" r="{r * 0.62}" fill="url(#glow)"/>')
    return render(svg_doc(size, size, body, defs))


def ribbon(text, lang, fill, edge, w=540, h=150):
    """A banner ribbon with folded tails and the word in white."""
    body = (
        f'<path d="M6 52 L70 52 L70 128 L6 128 L30 90 Z" fill="{edge}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M{w - 6} 52 L{w - 70} 52 L{w - 70} 128 L{w - 6} 128 L{w - 30} 90 Z" fill="{edge}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M52 22 Q{w / 2} -4 {w - 52} 22 L{w - 52} 112 Q{w / 2} 86 52 112 Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="4.5" stroke-linejoin="round"/>'
        f'<path d="M64 34 Q{w / 2} 10 {w - 64} 34" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'
        + text_el(w / 2, 82, text, 58, lang, WHITE, stroke=OUTLINE, stroke_w=9)
    )
    return render(svg_doc(w, h, body))


def rosette(text, lang, size=190):
    """The gold "perfect" medal: a scalloped rosette with a star and the word."""
    c = size / 2
    bumps = 18
    pts = []
    for i in range(bumps * 2):
        a = math.pi * i / bumps - math.pi / 2
        r = c - 4 if i % 2 == 0 else c - 14
        pts.append(f"{c + r * math.cos(a):.1f},{c + r * math.sin(a):.1f}")
    star = []
    for i in range(10):
        a = math.pi * i / 5 - math.pi / 2
        r = 30 if i % 2 == 0 else 13
        star.append(f"{c + r * math.cos(a):.1f},{c - 22 + r * math.sin(a):.1f}")
    size_text = min(34, 128 / text_em(text))  # the word must fit inside the inner disc
    body = (f'<polygon points="{" ".join(pts)}" fill="{GOLD}" stroke="#b27a06" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 26}" fill="#ffd866" stroke="#ffffff" stroke-width="4"/>'
            f'<polygon points="{" ".join(star)}" fill="#ffffff" stroke="#c98a00" stroke-width="3" stroke-linejoin="round"/>'
            + text_el(c, c + 30, text, size_text, lang, APPLE_RED, stroke=WHITE, stroke_w=7))
    return render(svg_doc(size, size, body))


def twinkle(size=56, fill="#fff4b0", line="#e0a800"):
    c, r = size / 2, size / 2 - 3
    d = (f"M{c} {c - r} Q{c + r * 0.16} {c - r * 0.16} {c + r} {c} Q{c + r * 0.16} {c + r * 0.16} "
         f"{c} {c + r} Q{c - r * 0.16} {c + r * 0.16} {c - r} {c} Q{c - r * 0.16} {c - r * 0.16} {c} {c - r} Z")
    return render(svg_doc(size, size, f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="2.5" stroke-linejoin="round"/>'))


def snowflake(size=44, color=WHITE, line=ICE_DEEP):
    c = size / 2
    arms = []
    for i in range(6):
        a = math.pi * i / 3
        x, y = c + (c - 4) * math.cos(a), c + (c - 4) * math.sin(a)
        arms.append(f'<path d="M{c} {c} L{x:.1f} {y:.1f}"/>')
        for s in (-1, 1):
            bx, by = c + (c - 12) * math.cos(a), c + (c - 12) * math.sin(a)
            tx, ty = bx + 7 * math.cos(a + s * 0.9), by + 7 * math.sin(a + s * 0.9)
            arms.append(f'<path d="M{bx:.1f} {by:.1f} L{tx:.1f} {ty:.1f}"/>')
    under = f'<g stroke="{line}" stroke-width="6" stroke-linecap="round">{"".join(arms)}</g>'
    over = f'<g stroke="{color}" stroke-width="3" stroke-linecap="round">{"".join(arms)}</g>'
    return render(svg_doc(size, size, under + over))


def heart(size=48, fill="#ff8fa8", line="#d2566f"):
    s = size / 48
    d = "M24 42 C10 32 4 24 4 16 C4 9 9 5 15 5 C19 5 22 7 24 11 C26 7 29 5 33 5 C39 5 44 9 44 16 C44 24 38 32 24 42 Z"
    body = (f'<g transform="scale({s})"><path d="{d}" fill="{fill}" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="14" cy="15" rx="4" ry="3" fill="#ffffff" opacity="0.7"/></g>')
    return render(svg_doc(size, size, body))


def confetti(color, w=16, h=26):
    return render(svg_doc(w, h, f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="4" fill="{color}" '
                                f'stroke="#ffffff" stroke-width="2"/>'))


def cloud(w=540, h=300):
    """A soft grey-blue cloud for the fail message to sit in."""
    body = (f'<path d="M70 {h - 40} C20 {h - 40} 14 {h - 120} 64 {h - 140} C50 80 130 40 190 76 '
            f'C220 20 320 14 350 70 C400 36 480 60 470 130 C530 140 530 {h - 40} 470 {h - 40} Z" '
            f'fill="{SNOW}" stroke="#9bb4c8" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M100 {h - 64} L440 {h - 64}" stroke="{ICE_LIGHT}" stroke-width="10" stroke-linecap="round"/>')
    return render(svg_doc(w, h, body))


def caption(text, lang, w=460, h=110):
    return render(svg_doc(w, h, text_el(w / 2, h / 2, text, 60, lang, "#5a7d99", stroke=WHITE, stroke_w=10)))


def drop(w=30, h=42):
    d = f"M{w / 2} 3 C{w / 2 + 4} 14 {w - 3} 22 {w - 3} 29 C{w - 3} 36 {w / 2 + 7} {h - 3} {w / 2} {h - 3} C{w / 2 - 7} {h - 3} 3 36 3 29 C3 22 {w / 2 - 4} 14 {w / 2} 3 Z"
    return render(svg_doc(w, h, f'<path d="{d}" fill="#bfe3f7" stroke="{ICE_DEEP}" stroke-width="2.5" stroke-linejoin="round"/>'
                                f'<ellipse cx="{w / 2 - 4}" cy="28" rx="3" ry="4" fill="#ffffff" opacity="0.8"/>'))


def blank(w=4, h=4):
    from PIL import Image
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))
