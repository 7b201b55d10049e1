"""How-to-play pictures shown in the tutorial dialogs (image/common/tutorial)."""
from common import (ICE, ICE_LIGHT, ICE_LINE, LANGS, OUTLINE, TITLE_BLUE, WHITE, load_svg,
                    localized_path, render, save_png, svg_doc, text_el)
from texts import TUTORIAL_1, TUTORIAL_2
from pieces import facing_arrow
from widgets import apple, chevron, fit_size, sparkle, text_em

DIR = "image/common/tutorial/"
TEXT = "#2c4a60"

# The kinds picture: the dialog points an arrow at each kind at these heights above the picture's
# centre (y up), 10 px in from its left edge. Two rows show the crack: before and after it breaks.
KINDS_SIZE = (540, 720)
KIND_ROWS = [("rock", 320, "ice.svg"), ("clod", 218, "clod.svg"), ("crack", 118, "crazing.svg"),
             ("hole", 30, "hole.svg"), ("stone", -50, "stone.svg"), ("jump", -150, "jump.svg"),
             ("animal", -260, "penguin_side.svg")]


def card(w, h):
    return (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="24" fill="{ICE_LIGHT}" '
            f'stroke="{ICE_LINE}" stroke-width="3"/>')


def cell_icon(cx, cy, svg_name, scale=0.86):
    """A board piece on a little ice tile, as it looks in play."""
    s = scale
    extra = facing_arrow(2, 0) if svg_name.startswith("penguin") else ""
    return (f'<g transform="translate({cx - 39.5 * s} {cy - 38.5 * s}) scale({s})">'
            f'<rect x="1.5" y="1.5" width="76" height="74" rx="9" fill="{ICE}" stroke="{ICE_LINE}" stroke-width="2"/>'
            f'{load_svg("field/" + svg_name)}{extra}</g>')


def kinds(lang):
    w, h = KINDS_SIZE
    body = card(w, h)
    icon_x, text_x = 92, 142
    for key, y_up, art in KIND_ROWS:
        cy = h / 2 - y_up
        body += cell_icon(icon_x, cy, art)
        text = TUTORIAL_2[lang][key]
        body += text_el(text_x, cy, text, fit_size(text, w - text_x - 16, 26), lang, TEXT, anchor="start")
    rel = localized_path(DIR + "tutorial_2.png", lang)
    save_png(render(svg_doc(w, h, body)), rel)
    return rel


def seal_at(cx, cy, name="front.svg", scale=0.8):
    s = scale
    return f'<g transform="translate({cx - 39.5 * s} {cy - 38.5 * s}) scale({s})">{load_svg("seal/" + name)}</g>'


def text_lines(x, cy, text, width, size, lang):
    """One line when it fits, else two, broken at the space or comma the sentence was written with
    (English, written with a space between every word, at the space nearest the middle)."""
    if text_em(text) * size <= width:
        return text_el(x, cy, text, size, lang, TEXT, anchor="start")
    if lang == "en":
        spaces = [i for i, c in enumerate(text) if c == " "]
        cut = min(spaces, key=lambda i: abs(text_em(text[:i]) - text_em(text[i + 1:])))
        a, b = text[:cut], text[cut + 1:]
    else:
        for sep in (" ", "，"):
            if sep in text:
                a, b = text.split(sep, 1)
                a += sep.strip()
                break
        else:
            a, b = text[: len(text) // 2], text[len(text) // 2:]
    size = min(size, fit_size(a, width, size), fit_size(b, width, size))
    return (text_el(x, cy - size * 0.62, a, size, lang, TEXT, anchor="start")
            + text_el(x, cy + size * 0.62, b, size, lang, TEXT, anchor="start"))


def how_to_play(lang):
    w, h = 540, 540
    lines = TUTORIAL_1[lang]
    body = card(w, h)
    body += text_el(w / 2, 46, lines[0], 38, lang, TITLE_BLUE, stroke=WHITE, stroke_w=6)
    row_h, top = 108, 82
    pics = [
        # 1: a finger flick sends the seal sliding
        seal_at(60, 0, "side.svg") + f'<path d="M100 0 H150" stroke="{TITLE_BLUE}" stroke-width="6" '
        f'stroke-linecap="round" stroke-dasharray="2 12"/>' + f'<g transform="translate(140 -14)">'
        f'{chevron(22, 28, TITLE_BLUE, WHITE, 7)}</g>',
        # 2: it slides until it meets an ice block
        seal_at(48, 0, "side.svg", 0.7) + f'<g transform="translate(88 -30) scale(0.78)">{load_svg("field/ice.svg")}</g>'
        + sparkle(88, -26, 9),
        # 3: resting on the apple clears the stage
        apple(80, 10, 24) + seal_at(80, -8, "front.svg", 0.62) + sparkle(130, -28, 10) + sparkle(32, -30, 7),
        # 4: few moves: perfect
        f'<circle cx="80" cy="0" r="34" fill="#f5b82e" stroke="#9a6a00" stroke-width="3"/>'
        f'<circle cx="80" cy="0" r="24" fill="{WHITE}" stroke="#9a6a00" stroke-width="2"/>'
        + apple(80, 2, 14) + sparkle(122, -26, 9) + sparkle(40, 26, 7),
    ]
    for i, (pic, text) in enumerate(zip(pics, lines[1:])):
        cy = top + row_h * i + row_h / 2
        body += (f'<rect x="18" y="{cy - row_h / 2 + 6}" width="{w - 36}" height="{row_h - 12}" rx="18" '
                 f'fill="{WHITE}" stroke="{ICE_LINE}" stroke-width="2"/>')
        body += f'<g transform="translate(18 {cy})">{pic}</g>'
        body += text_lines(190, cy, text, w - 190 - 26, 27, lang)
    rel = localized_path(DIR + "tutorial_1.png", lang)
    save_png(render(svg_doc(w, h, body)), rel)
    return rel


def arrow():
    w, h = 44, 38
    body = f'<g transform="translate(2 1)">{chevron(40, 36, "#ff7043", "#a63c12", 10)}</g>'
    save_png(render(svg_doc(w, h, body)), DIR + "arrow.png")
    return DIR + "arrow.png"


def build():
    out = [arrow()]
    for lang in LANGS:
        out += [how_to_play(lang), kinds(lang)]
    return out
