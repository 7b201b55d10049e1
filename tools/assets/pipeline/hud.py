"""Game-screen HUD and the play buttons (image/game_main/ui)."""
from common import GOLD, LANGS, PLUM, WHITE, localized_path, render, save_png, svg_doc, text_el
from texts import label
from widgets import SCHEMES, digit_set, pill, sparkle, text_button

UI = "image/game_main/ui/"

# The perfect badge is centred at (210, 1040); the remaining-perfect digits sit at (207, 1066) and
# the move counter at (158, 1005), just below-left of the badge. The badge therefore draws its
# rosette high (around y 1062) and its caption ribbon above that, leaving its lower left empty.
BADGE_SIZE = (120, 140)
BADGE_CENTRE = (210, 1040)


def badge_px(x, y):
    return x - (BADGE_CENTRE[0] - BADGE_SIZE[0] / 2), (BADGE_CENTRE[1] + BADGE_SIZE[1] / 2) - y


def rosette(cx, cy, r, petal, line, inner):
    pts = []
    import math
    for i in range(32):
        a = math.pi * 2 * i / 32
        rr = r if i % 2 == 0 else r * 0.86
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{petal}" stroke="{line}" stroke-width="2.5" '
            f'stroke-linejoin="round"/><circle cx="{cx}" cy="{cy}" r="{r * 0.68}" fill="{inner}" '
            f'stroke="{line}" stroke-width="2"/>')


def ribbon(w, fill, line):
    return (f'<path d="M4 4 H{w - 4} L{w - 12} 14 L{w - 4} 24 H4 L12 14 Z" fill="{fill}" stroke="{line}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>')


def perfect_badge(lang):
    w, h = BADGE_SIZE
    cx, cy = badge_px(207, 1062)
    # The caption sits a little down the ribbon: centred at the ribbon's middle, the taller Chinese
    # glyphs with their outline reached past the picture's top edge and were cut.
    body = rosette(cx, cy, 33, GOLD, "#9a6a00", WHITE) + ribbon(w, "#e9617f", "#8c2942")
    size = 15 if lang == "ja" else 17
    body += text_el(w / 2, 16 if lang == "ja" else 18, label("perfect", lang), size, lang, WHITE,
                    stroke="#8c2942", stroke_w=3)
    rel = localized_path(UI + "ui_perfect.png", lang)
    save_png(render(svg_doc(w, h, body)), rel)
    return rel


def perfect_fail_badge():
    w, h = BADGE_SIZE
    cx, cy = badge_px(207, 1062)
    body = rosette(cx, cy, 33, "#c3ccd5", "#6b7681", "#eef2f5") + ribbon(w, "#aab5c0", "#5e6b77")
    # A cross over the rosette: no perfect clear this time. No words, so one picture serves both languages.
    body += (f'<path d="M{cx - 12} {cy - 12} L{cx + 12} {cy + 12} M{cx + 12} {cy - 12} L{cx - 12} {cy + 12}" '
             f'stroke="#7b8794" stroke-width="7" stroke-linecap="round"/>')
    for x in (30, 60, 90):
        body += sparkle(x, 14, 6, WHITE, "#5e6b77")
    rel = UI + "ui_perfect_fail.png"
    save_png(render(svg_doc(w, h, body)), rel)
    return rel


def stage_board():
    w, h = 300, 76
    body = (f'<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="22" fill="{PLUM}" opacity="0.3"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 10}" rx="22" fill="#fff8ee" stroke="{PLUM}" '
            f'stroke-width="3"/>'
            f'<rect x="12" y="10" width="{w - 24}" height="{h - 22}" rx="16" fill="none" stroke="#e7cdb8" '
            f'stroke-width="2" stroke-dasharray="6 5"/>')
    rel = UI + "gaem_stage_board.png"
    save_png(render(svg_doc(w, h, body)), rel)
    return rel


def icon_button(name, scheme, icon, lang):
    """Square HUD button: an icon with a small caption under it."""
    w, h = 92, 84
    defs, body = pill(w, h, scheme, r=20)
    body += icon
    text = label(name, lang)
    size = min(18, int(76 / len(text)))
    body += text_el(w / 2, 62, text, size, lang, WHITE, stroke=SCHEMES[scheme][2], stroke_w=4)
    return render(svg_doc(w, h, body, defs))


MENU_ICON = ''.join(
    f'<rect x="28" y="{14 + i * 10}" width="36" height="6" rx="3" fill="{WHITE}" stroke="#1c5f8c" stroke-width="1.5"/>'
    for i in range(3))
HINT_ICON = (f'<circle cx="46" cy="26" r="13" fill="#fff4b0" stroke="#9a4c10" stroke-width="2.5"/>'
             f'<rect x="40" y="37" width="12" height="8" rx="2" fill="{WHITE}" stroke="#9a4c10" stroke-width="2"/>'
             f'<path d="M42 26 L46 31 L50 26" fill="none" stroke="#e08a00" stroke-width="2" stroke-linecap="round"/>')

# file, label, colour, width. The result screens place their buttons by the centre: exit at 86,
# again at 276 and next at 509 after a clear, exit at 128, hint at 320 and again at 512 after a
# fail. Exit and again 140 wide and next 230 (the way on, the largest) make both rows centred, with
# even gaps; the menu dialog sets exit, again and how-to 165 apart, so how-to matches them.
PLAY_BUTTONS = [
    ("btn_exit.png", "exit", "grey", 140),
    ("btn_again.png", "again", "green", 140),
    ("btn_tutorial2.png", "how_to", "blue", 140),
    ("btn_next.png", "next", "orange", 230),
    ("btn_hint_again.png", "hint", "pink", 160),
]


def build():
    out = []
    for lang in LANGS:
        out.append(perfect_badge(lang))
        rel = localized_path(UI + "btn_menu.png", lang)
        save_png(icon_button("menu", "blue", MENU_ICON, lang), rel)
        out.append(rel)
        rel = localized_path(UI + "btn_hint.png", lang)
        save_png(icon_button("hint", "orange", HINT_ICON, lang), rel)
        out.append(rel)
        for file, key, scheme, width in PLAY_BUTTONS:
            rel = localized_path(UI + file, lang)
            save_png(text_button(width, 86, label(key, lang), lang, scheme), rel)
            out.append(rel)
    out.append(perfect_fail_badge())
    out.append(stage_board())
    save_png(render(svg_doc(44, 44, sparkle(22, 22, 19) + sparkle(36, 9, 6, WHITE, "#c98a00"))), UI + "ico_kira.png")
    out.append(UI + "ico_kira.png")
    # Moves left: large plum digits with a white edge, readable over the banner. The counter sets
    # its digits 6 points closer than the picture's width, so the picture is only as wide as a
    # digit's edge plus those 6: two digits then sit edge to edge, with no gap between them.
    for d, img in enumerate(digit_set(38, 56, PLUM, WHITE, 46, 7)):
        save_png(img, f"{UI}num_game_count_{d}.png")
        out.append(f"{UI}num_game_count_{d}.png")
    # Perfect moves: sit in the white heart of the gold rosette. Set without spacing, so the
    # picture is as wide as the digit with its edge.
    for d, img in enumerate(digit_set(23, 36, "#c0392b", WHITE, 32, 4)):
        save_png(img, f"{UI}num_game_count_perfect_{d}.png")
        out.append(f"{UI}num_game_count_perfect_{d}.png")
    return out
