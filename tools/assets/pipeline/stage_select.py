"""Stage-select screen: background, header plates, section headers and arrows, stage buttons,
apple progress and the guide rabbit (image/stage_select)."""
import math

from common import (GOLD, ICE, ICE_DEEP, ICE_LIGHT, ICE_LINE, LANGS, OUTLINE, SNOW, SNOW_SHADE,
                    TITLE_BLUE, WHITE, keep_widest_visible, load_svg, localized_path, render, save_png,
                    svg_doc, text_el, FONT_DIGITS)
from sheet import write_sheet
from texts import label
from widgets import apple, chevron, digit_set, grad, sparkle, text_button

D = "image/stage_select/"
# Sections get header pictures and arrows 1..AREA_COUNT; the game numbers them by section order.
AREA_COUNT = 8
# Top-aligned: spans y 806..1136 on the screen. Its snow band runs from the ledge down to y 822, so
# the apple counter (y 848) and the ticket countdown (y 868) both stand on white, clear of its edge.
HEADER_SIZE = (1000, 330)
AREA_SIZE = (400, 104)             # centred at (cx, 1062)
TALK_FRAME_SIZE = (296, 72)        # the guide's speech bubble (see talk_frame)
LEDGE_ROW = 264                    # the snow ledge the guide rabbit walks on (y 872)

# Colour and motif of each section's header, in section order; later sections repeat the cycle.
THEMES = [("#7cc7ee", "#3a98cf", "clod.svg"), ("#9ad7f2", "#4a9fd0", "crazing.svg"),
          ("#ffc27a", "#ee8a3a", "jump.svg"), ("#c4cad4", "#7d8796", "stone.svg"),
          ("#b9e3a8", "#5dac4a", "penguin_front.svg"), ("#f5b3c7", "#d9668a", "apple.svg"),
          ("#c9b7ef", "#8a6cc9", "ice.svg"), ("#ffe08a", "#e0a82a", "hole.svg")]


def background():
    w, h = 640, 1136
    defs = grad("sky", "#bfe4f7", "#f4fbff")
    body = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    # Gentle hills at the foot of the page and snowflakes drifting across it.
    body += (f'<path d="M0 990 C120 940 220 960 320 1000 C420 960 540 930 640 980 V1136 H0 Z" '
             f'fill="{SNOW_SHADE}" transform="translate(0 -10)"/>'
             f'<path d="M0 1040 C140 1000 260 1010 360 1050 C460 1020 560 1000 640 1030 V1136 H0 Z" fill="{WHITE}"/>')
    for i in range(36):
        x = (i * 137) % w
        y = 60 + (i * 211) % 900
        r = 3 + i % 4
        body += sparkle(x, y, r * 2, WHITE, "#cfe8f6") if i % 3 == 0 else \
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" opacity="0.8"/>'
    save_png(render(svg_doc(w, h, body, defs)), D + "background/bg.png", opaque=True)
    return D + "background/bg.png"


def header_back():
    w, h = HEADER_SIZE
    defs = grad("night", "#5fb3e3", "#b7e1f6")
    body = f'<rect width="{w}" height="{LEDGE_ROW}" fill="url(#night)"/>'
    for i in range(30):
        x = (i * 83) % w
        y = 14 + (i * 37) % 150
        body += f'<circle cx="{x}" cy="{y}" r="{1.5 + i % 3}" fill="{WHITE}" opacity="0.8"/>'
    # Snow ledge under the header: the guide walks on its top edge.
    ledge = f"M0 {LEDGE_ROW}"
    for x in range(0, w + 1, 50):
        ledge += f" Q{x + 25} {LEDGE_ROW - 10} {x + 50} {LEDGE_ROW}"
    body += (f'<path d="{ledge} V{h - 14} H0 Z" fill="{SNOW_SHADE}"/>'
             f'<path d="{ledge} V{h - 20} H0 Z" fill="{WHITE}" transform="translate(0 4)"/>')
    save_png(keep_widest_visible(render(svg_doc(w, h, body, defs))), D + "background/bg_top_s_1.png")
    return D + "background/bg_top_s_1.png"


def area_window():
    """Pixel box of the section header inside the header plates."""
    w, h = HEADER_SIZE
    aw, ah = AREA_SIZE
    cy = 1136 - 1062
    return (w - aw) / 2, cy - ah / 2, (w + aw) / 2, cy + ah / 2


def header_front():
    """Drawn over the section header: a snowy frame round its window, icicles hanging below."""
    w, h = HEADER_SIZE
    x0, y0, x1, y1 = area_window()
    body = (f'<rect x="{x0 - 6}" y="{y0 - 6}" width="{x1 - x0 + 12}" height="{y1 - y0 + 12}" rx="26" '
            f'fill="none" stroke="{WHITE}" stroke-width="10"/>'
            f'<rect x="{x0 - 11}" y="{y0 - 11}" width="{x1 - x0 + 22}" height="{y1 - y0 + 22}" rx="30" '
            f'fill="none" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<rect x="{x0 - 1}" y="{y0 - 1}" width="{x1 - x0 + 2}" height="{y1 - y0 + 2}" rx="21" '
            f'fill="none" stroke="{OUTLINE}" stroke-width="2"/>')
    for i in range(9):
        cx = x0 + 10 + i * (x1 - x0 - 20) / 8
        body += f'<circle cx="{cx}" cy="{y0 - 10}" r="{12 if i % 2 else 15}" fill="{WHITE}" stroke="{SNOW_SHADE}" stroke-width="2"/>'
    for i in range(7):
        cx = x0 + 40 + i * (x1 - x0 - 80) / 6
        ln = 16 + (i % 3) * 7
        body += (f'<path d="M{cx - 6} {y1 + 8} L{cx} {y1 + 8 + ln} L{cx + 6} {y1 + 8} Z" fill="#d4f0fc" '
                 f'stroke="{ICE_LINE}" stroke-width="1.5" stroke-linejoin="round"/>')
    save_png(keep_widest_visible(render(svg_doc(w, h, body))), D + "background/bg_top_s_2.png")
    return D + "background/bg_top_s_2.png"


def theme(n):
    return THEMES[(n - 1) % len(THEMES)]


def number_badge(cx, cy, r, n, fill, line):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{WHITE}" stroke="{line}" stroke-width="3"/>'
            f'<text x="{cx}" y="{cy + 0.367 * r * 1.25}" font-family="{FONT_DIGITS}" font-weight="bold" '
            f'font-size="{r * 1.25}" fill="{fill}" text-anchor="middle">{n}</text>')


def area(n):
    """Section header: the section's number and its new piece, on the section's colour. No words."""
    w, h = AREA_SIZE
    top, bottom, art = theme(n)
    defs = grad("band", top, bottom)
    body = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="20" fill="url(#band)" stroke="{OUTLINE}" '
            f'stroke-width="3"/>'
            f'<path d="M20 {h - 22} C120 {h - 42} 200 {h - 10} 300 {h - 30} C360 {h - 40} 400 {h - 26} {w - 20} {h - 34}" '
            f'fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.5"/>')
    body += number_badge(70, h / 2, 34, n, bottom, OUTLINE)
    for i in range(3):
        x = 132 + i * 80
        body += (f'<g transform="translate({x} {h / 2 - 31}) scale(0.8)">'
                 f'<rect x="1.5" y="1.5" width="76" height="74" rx="12" fill="{ICE_LIGHT}" stroke="{WHITE}" stroke-width="3"/>'
                 f'{load_svg("field/" + art)}</g>')
    body += sparkle(w - 40, 30, 12) + sparkle(w - 60, h - 28, 8, WHITE, OUTLINE)
    rel = f"{D}area/area_{n}.png"
    save_png(render(svg_doc(w, h, body, defs)), rel)
    return rel


def section_arrow(n, right, enabled):
    """Round button pointing to section n; closed sections show a lock instead of the arrow."""
    w, h = 96, 96
    top, bottom, _ = theme(n) if enabled else ("#d9e1e8", "#a9b6c2", None)
    defs = grad("face", top, bottom)
    body = (f'<circle cx="48" cy="51" r="42" fill="{OUTLINE}" opacity="0.3"/>'
            f'<circle cx="48" cy="47" r="42" fill="url(#face)" stroke="{OUTLINE}" stroke-width="3"/>')
    arrow = f'<g transform="translate(30 22)">{chevron(32, 40, WHITE, OUTLINE, 10)}</g>'
    if not right:
        arrow = f'<g transform="translate(96 0) scale(-1 1)">{arrow}</g>'
    if enabled:
        body += arrow
    else:
        body += (f'<rect x="34" y="34" width="28" height="22" rx="4" fill="#6b7681" stroke="#3e464e" stroke-width="2"/>'
                 f'<path d="M39 34 V28 A9 9 0 0 1 57 28 V34" fill="none" stroke="#3e464e" stroke-width="4"/>')
    # The section number rides on the arrow's lower edge.
    body += number_badge(48, 80, 14, n, bottom if enabled else "#6b7681", OUTLINE)
    side = "r" if right else "l"
    rel = f"{D}area/arrow_area_{side}_{n}{'' if enabled else '_disable'}.png"
    save_png(render(svg_doc(w, h, body, defs)), rel)
    return rel


def stage_buttons():
    out = []
    w, h = 160, 150
    # Stage marks sit 25 above the button's centre, the number 50 below it.
    mark_y, num_y = h / 2 - 25, h / 2 + 50
    for name, top, bottom, line, slot in (
            ("btn_stage.png", ICE_LIGHT, ICE_DEEP, OUTLINE, "apple"),
            ("btn_stage_disable.png", "#e6ebef", "#b9c3cc", "#6b7681", "lock")):
        defs = grad("face", top, bottom)
        body = (f'<rect x="6" y="10" width="{w - 12}" height="{h - 14}" rx="28" fill="{line}" opacity="0.3"/>'
                f'<rect x="6" y="5" width="{w - 12}" height="{h - 14}" rx="28" fill="url(#face)" stroke="{line}" stroke-width="3.5"/>'
                f'<rect x="20" y="{num_y - 14}" width="{w - 40}" height="28" rx="14" fill="{WHITE}" opacity="0.75"/>')
        if slot == "apple":
            body += (f'<circle cx="{w / 2}" cy="{mark_y}" r="30" fill="{WHITE}" opacity="0.55"/>'
                     f'<circle cx="{w / 2}" cy="{mark_y}" r="30" fill="none" stroke="{ICE_LINE}" stroke-width="3" '
                     f'stroke-dasharray="7 6"/>')
        else:
            body += (f'<rect x="{w / 2 - 20}" y="{mark_y - 8}" width="40" height="32" rx="6" fill="#8d98a3" stroke="#4c555e" stroke-width="3"/>'
                     f'<path d="M{w / 2 - 12} {mark_y - 8} V{mark_y - 16} A12 12 0 0 1 {w / 2 + 12} {mark_y - 16} V{mark_y - 8}" '
                     f'fill="none" stroke="#4c555e" stroke-width="5"/>')
        save_png(render(svg_doc(w, h, body, defs)), D + "stage/" + name)
        out.append(D + "stage/" + name)
    save_png(render(svg_doc(80, 76, apple(40, 40, 30) + sparkle(66, 14, 9))), D + "stage/stage_clear.png")
    perfect = (f'<circle cx="60" cy="40" r="36" fill="{GOLD}" opacity="0.35"/>'
               + apple(40, 42, 25) + apple(80, 42, 25, gold=True) + sparkle(60, 12, 12) + sparkle(104, 62, 8)
               + sparkle(14, 64, 7))
    save_png(render(svg_doc(120, 80, perfect)), D + "stage/stage_perfect.png")
    out += [D + "stage/stage_clear.png", D + "stage/stage_perfect.png"]
    # The digits stand on the plate, which stays inside the button's face (its lower edge is 16
    # below the number's centre).
    for d, img in enumerate(digit_set(30, 46, TITLE_BLUE, WHITE, 32, 5)):
        save_png(img, f"{D}stage/stage_no_{d}.png")
        out.append(f"{D}stage/stage_no_{d}.png")
    body = chevron(44, 80, WHITE, TITLE_BLUE, 14)
    save_png(render(svg_doc(48, 84, f'<g transform="translate(2 2)">{body}</g>')), D + "stage/arrow.png")
    out.append(D + "stage/arrow.png")
    return out


def progress():
    out = []
    # Milestones at 25, 50, 75, 100 and 120 apples: each a little bigger and brighter than the last.
    # Apples 1 and 2 sit at the ends of the row, next to the guide's speech bubble, whose top edge
    # they must stay above: they are the smaller ones.
    sizes = {1: (10, False), 2: (10, False), 3: (20, False), 4: (22, False), 5: (28, True)}
    for n, (r, gold) in sizes.items():
        s = 2 * r + 14
        body = apple(s / 2, s / 2 + 3, r, gold=gold)
        if n >= 3:
            body += sparkle(s - 8, 9, 6)
        rel = f"{D}progress/apple_progress_{n}.png"
        save_png(render(svg_doc(s, s, body)), rel)
        out.append(rel)
    # All 120 apples: a crown on the golden apple's head and a ribbon across its foot. Both stay
    # within the apple's height even at the top of their pop (scale 1.2), clear of the speech
    # bubble below the row.
    crown = ('<path d="M14 44 L10 14 L30 28 L45 4 L60 28 L80 14 L76 44 Z" fill="#ffd54a" stroke="#9a6a00" '
             'stroke-width="3" stroke-linejoin="round"/>'
             '<circle cx="45" cy="6" r="4.5" fill="#e2403c" stroke="#7a1f22" stroke-width="2"/>'
             '<circle cx="10" cy="14" r="3.5" fill="#4fb0e6"/><circle cx="80" cy="14" r="3.5" fill="#4fb0e6"/>')
    # The crown is drawn in the picture's top part, so it sits on the golden apple's head and leaves
    # the apple's face showing.
    save_png(render(svg_doc(90, 62, f'<g transform="translate(13.5 0) scale(0.7 0.6)">{crown}</g>')),
             f"{D}progress/apple_complete_1.png")
    ribbon = ('<path d="M4 4 H30 V22 H4 L14 13 Z" fill="#c9445f" stroke="#7a1f32" stroke-width="2" stroke-linejoin="round"/>'
              '<path d="M156 4 H130 V22 H156 L146 13 Z" fill="#c9445f" stroke="#7a1f32" stroke-width="2" stroke-linejoin="round"/>'
              '<rect x="24" y="2" width="112" height="18" rx="5" fill="#e9617f" stroke="#8c2942" stroke-width="2"/>')
    for i in range(5):
        ribbon += sparkle(42 + i * 19, 11, 5, WHITE, "#8c2942")
    save_png(render(svg_doc(160, 24, ribbon)), f"{D}progress/apple_complete_2.png")
    out += [f"{D}progress/apple_complete_1.png", f"{D}progress/apple_complete_2.png"]
    return out


def guide_frames():
    """The guide rabbit: standing (two frames), walking right and walking left (two each)."""
    # Drawn at 80 of its 104 design units' height: standing in the middle of its stroll area the
    # rabbit's feet then stay above the hint-ticket countdown written on the ledge below it.
    W, H = 96, 80
    fit = lambda b: f'<g transform="translate({(W - 96 * H / 104) / 2:.3f} 0) scale({H / 104:.5f})">{b}</g>'
    front, side = fit(load_svg("guide/front.svg")), fit(load_svg("guide/side.svg"))
    still = render(svg_doc(W, H, front))
    # Second standing frame: ears lean and the body settles, a little breathing loop.
    breathe = render(svg_doc(W, H, f'<g transform="translate(0 2) rotate(-3 48 {H * 100 / 104:.2f})">{front}</g>'))
    walk_a = side
    walk_b = side.replace('cx="36" cy="95"', 'cx="30" cy="93"').replace('cx="60" cy="95"', 'cx="66" cy="93"')
    hop = lambda b: f'<g transform="translate(0 -3)">{b}</g>'
    mirror = lambda b: f'<g transform="translate({W} 0) scale(-1 1)">{b}</g>'
    sheets = {
        "stage_character_normal": [("stage_character_normal_1.png", still), ("stage_character_normal_2.png", breathe)],
        "stage_character_2": [("stage_character_2_1.png", render(svg_doc(W, H, walk_a))),
                              ("stage_character_2_2.png", render(svg_doc(W, H, hop(walk_b))))],
        "stage_character_3": [("stage_character_3_1.png", render(svg_doc(W, H, mirror(walk_a)))),
                              ("stage_character_3_2.png", render(svg_doc(W, H, mirror(hop(walk_b)))))],
    }
    files, frames = [], []
    for sheet, fr in sheets.items():
        plist = f"{D}character/{sheet}.plist"
        files += [write_sheet(plist, fr), plist]
        frames += [(name, plist) for name, _ in fr]
    return files, frames


def talk_frame():
    """Speech bubble, beside the guide at its talk spot: between the guide and the right section
    arrow, and between the ledge's labels and the apple row. The game writes its text from 30 px
    in from the left edge and a small "close" note 15 px above the bottom edge in the right
    corner; the tail points left, at the guide."""
    w, h = TALK_FRAME_SIZE
    body = (f'<path d="M16 {h / 2 - 10} L1 {h / 2 + 6} L16 {h / 2 + 10} Z" fill="{WHITE}" stroke="{OUTLINE}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>'
            f'<rect x="12" y="2" width="{w - 14}" height="{h - 4}" rx="20" fill="{WHITE}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M13 {h / 2 - 7} L13 {h / 2 + 7}" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="18" y="8" width="{w - 26}" height="{h - 16}" rx="15" fill="none" stroke="{ICE}" stroke-width="2"/>')
    save_png(render(svg_doc(w, h, body)), D + "character/talk_frame.png")
    return D + "character/talk_frame.png"


def build():
    out = [background(), header_back(), header_front(), talk_frame()]
    for n in range(1, AREA_COUNT + 1):
        out.append(area(n))
        out.append(section_arrow(n, right=False, enabled=True))
        out.append(section_arrow(n, right=True, enabled=True))
        out.append(section_arrow(n, right=True, enabled=False))
    out += stage_buttons()
    out += progress()
    for lang in LANGS:
        rel = localized_path(D + "ui/btn_title.png", lang)
        save_png(text_button(100, 70, label("title", lang), lang, "blue", size=24), rel)
        out.append(rel)
    files, frames = guide_frames()
    return out + files, frames
