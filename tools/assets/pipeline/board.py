"""Board background, board frames, 8 x 8 edge pieces and the two banners of the game screen.

All board origins (4, 6, 8 x 8 and 8 x 10 boards) lie on one lattice of 79 x 77 cells starting at
design point (3.5, 155.5), so the background carries the ice tiles of the largest board (8 x 10) and
each frame covers, with snow, every tile outside its own board. Frames and background share one flat
snow colour where they meet, so the frame's outer edge never shows.

Design coordinates have y going up; a picture of size (w, h) centred at (cx, cy) maps design (x, y)
to pixel column x - (cx - w/2) and row (cy + h/2) - y.
"""
from common import (ICE, ICE_DEEP, ICE_LIGHT, ICE_LINE, OUTLINE, PLUM, SNOW, SNOW_SHADE, WHITE,
                    keep_widest_visible, render, save_png, svg_doc, text_el, write_svg_png,
                    localized_path, LANGS)
from texts import label
from widgets import fit_size

CELL_W, CELL_H = 79, 77
LATTICE_X, LATTICE_Y = 3.5, 155.5      # lower-left corner of the 8 x 10 board
TILES_X, TILES_Y = 8, 10

# Board holes (design coordinates: left, bottom, right, top) of each frame picture.
HOLES = {
    "4x4": (161.5, 386.5, 161.5 + 4 * CELL_W, 386.5 + 4 * CELL_H),
    "6x6": (82.5, 309.5, 82.5 + 6 * CELL_W, 309.5 + 6 * CELL_H),
    # The 8-column frame is open over the full 8 x 10 board; 8 x 8 boards add the edge pieces.
    "8x8": (LATTICE_X, LATTICE_Y, LATTICE_X + 8 * CELL_W, LATTICE_Y + 10 * CELL_H),
}
FRAME_CENTRE = {"4x4": (320, 532), "6x6": (320, 534), "8x8": (320, 532)}
FRAME_SIZE = (720, 864)

BG_CENTRE, BG_SIZE = (320, 533), (1000, 1140)
EDGE_SIZE = (720, 132)
# The edge picture sits at y 900 (above an 8 x 8 board) and y 167 (below it). Its snow band covers
# rows 0.5 .. 117.5, which meets the board's top edge (848.5) in the upper copy and its bottom edge
# (232.5) in the lower copy; the rest of the picture is transparent.
EDGE_BAND = (0.5, 117.5)
TOP_BANNER_SIZE = (1000, 200)
# The moves panel in the top banner runs from x 22 to here (design points), clear of the stage board.
MOVES_PANEL_RIGHT = 246
BOTTOM_BANNER_SIZE = (1000, 120)


def to_px(centre, size, x, y):
    return x - (centre[0] - size[0] / 2), (centre[1] + size[1] / 2) - y


def tile_defs():
    return (
        '<linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="{ICE_LIGHT}"/><stop offset="1" stop-color="{ICE}"/></linearGradient>'
    )


def tiles_svg():
    """The 8 x 10 ice tiles, each a rounded pane with a glint, on a darker grout."""
    left, top = to_px(BG_CENTRE, BG_SIZE, LATTICE_X, LATTICE_Y + TILES_Y * CELL_H)
    w, h = TILES_X * CELL_W, TILES_Y * CELL_H
    parts = [f'<rect x="{left - 3}" y="{top - 3}" width="{w + 6}" height="{h + 6}" rx="12" '
             f'fill="{ICE_DEEP}" stroke="{ICE_LINE}" stroke-width="2"/>']
    for r in range(TILES_Y):
        for c in range(TILES_X):
            x = left + c * CELL_W
            y = top + r * CELL_H
            parts.append(f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{CELL_W - 3}" height="{CELL_H - 3}" '
                         f'rx="9" fill="url(#tile)"/>')
            # A small glint in the upper left of every other pane keeps the ice from looking flat.
            if (r + c) % 2 == 0:
                parts.append(f'<path d="M{x + 12} {y + 14} L{x + 26} {y + 10}" stroke="{WHITE}" '
                             f'stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
            else:
                parts.append(f'<path d="M{x + 52} {y + 62} L{x + 66} {y + 56}" stroke="{WHITE}" '
                             f'stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>')
    return "".join(parts)


def side_decor(width, height, keep_left, keep_right):
    """Snow mounds and little pines, only outside the columns the frames cover (wide screens)."""
    parts = []
    for side_x in (keep_left / 2, (keep_right + width) / 2):
        for i, y in enumerate(range(160, height - 120, 190)):
            dx = -22 if i % 2 else 18
            cx = side_x + dx
            parts.append(f'<ellipse cx="{cx}" cy="{y + 70}" rx="60" ry="18" fill="{SNOW_SHADE}"/>')
            parts.append(
                f'<path d="M{cx} {y} L{cx + 24} {y + 44} L{cx + 12} {y + 44} L{cx + 30} {y + 72} '
                f'L{cx - 30} {y + 72} L{cx - 12} {y + 44} L{cx - 24} {y + 44} Z" fill="#7bbf9a" '
                f'stroke="#3f7f63" stroke-width="2.5" stroke-linejoin="round"/>')
            parts.append(f'<path d="M{cx - 14} {y + 40} L{cx + 14} {y + 40}" stroke="{WHITE}" '
                         f'stroke-width="5" stroke-linecap="round"/>')
    return "".join(parts)


def bg_stage():
    w, h = BG_SIZE
    frame_left, _ = to_px(BG_CENTRE, BG_SIZE, 320 - FRAME_SIZE[0] / 2, 0)
    frame_right = frame_left + FRAME_SIZE[0]
    body = (f'<rect width="{w}" height="{h}" fill="{SNOW}"/>' + side_decor(w, h, frame_left, frame_right)
            + tiles_svg())
    save_png(keep_widest_visible(render(svg_doc(w, h, body, tile_defs()))),
             "image/game_main/background/bg_stage.png", opaque=True)
    return ["image/game_main/background/bg_stage.png"]


def snow_bumps(x0, y0, x1, y1, outside, step=26, r=13):
    """A row of snow lumps along the rectangle's sides, just outside (or inside) its border."""
    d = r + 2 if outside else -(r + 2)
    parts = []
    def bump(cx, cy):
        parts.append(f'<circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="{SNOW_SHADE}"/>')
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{WHITE}"/>')
    n = int((x1 - x0) // step)
    for i in range(n + 1):
        cx = x0 + (x1 - x0) * i / max(n, 1)
        bump(cx, y0 - d)
        bump(cx, y1 + d)
    n = int((y1 - y0) // step)
    for i in range(1, n):
        cy = y0 + (y1 - y0) * i / n
        bump(x0 - d, cy)
        bump(x1 + d, cy)
    return "".join(parts)


def hole_rim(x0, y0, x1, y1):
    """Outline and a soft inner shadow where the snow meets the ice."""
    return (
        f'<rect x="{x0 - 3}" y="{y0 - 3}" width="{x1 - x0 + 6}" height="{y1 - y0 + 6}" rx="13" fill="none" '
        f'stroke="{OUTLINE}" stroke-width="3"/>'
        f'<rect x="{x0 + 2}" y="{y0 + 2}" width="{x1 - x0 - 4}" height="{y1 - y0 - 4}" rx="9" fill="none" '
        f'stroke="#2f5f80" stroke-width="4" opacity="0.12"/>'
    )


# Decorations on the snow of the smaller frames (design coordinates), kept clear of the board and
# of the frame's outer edge so the picture still melts into the background there.
DECOR = {
    "4x4": [("pine", 70, 820, 1.0), ("pine", 130, 770, 0.7), ("snowman", 560, 800, 1.0),
            ("pine", 580, 300, 0.9), ("snowman", 90, 260, 0.8), ("fish", 470, 230, 1.0), ("fish", 200, 860, 0.8)],
    "6x6": [("pine", 40, 860, 0.7), ("snowman", 590, 850, 0.7), ("pine", 600, 220, 0.7), ("fish", 60, 210, 0.9)],
}


def pine(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="34" rx="46" ry="10" fill="{SNOW_SHADE}"/>'
            f'<path d="M0 -70 L30 -20 L16 -20 L40 20 L-40 20 L-16 -20 L-30 -20 Z" fill="#7bbf9a" '
            f'stroke="#3f7f63" stroke-width="3" stroke-linejoin="round"/><rect x="-7" y="20" width="14" height="14" '
            f'fill="#8a5a37" stroke="#5b3a22" stroke-width="2"/><path d="M-18 -24 L18 -24 M-28 15 L28 15" '
            f'stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/></g>')


def snowman(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="40" rx="40" ry="9" fill="{SNOW_SHADE}"/>'
            f'<circle cx="0" cy="14" r="28" fill="{WHITE}" stroke="{ICE_LINE}" stroke-width="3"/>'
            f'<circle cx="0" cy="-30" r="20" fill="{WHITE}" stroke="{ICE_LINE}" stroke-width="3"/>'
            f'<circle cx="-7" cy="-34" r="3" fill="#26303d"/><circle cx="7" cy="-34" r="3" fill="#26303d"/>'
            f'<path d="M-2 -27 L12 -24 L-2 -22 Z" fill="#ff8a3d"/>'
            f'<path d="M-20 -12 C-6 -6 6 -6 20 -12 L18 -4 C6 2 -6 2 -18 -4 Z" fill="#e9617f" stroke="#8c2942" stroke-width="2"/>'
            f'<path d="M-16 -48 L16 -48 L12 -66 L-12 -66 Z" fill="#4fa3d9" stroke="#2a6b99" stroke-width="2" stroke-linejoin="round"/>'
            f'<circle cx="0" cy="8" r="3" fill="#26303d"/><circle cx="0" cy="20" r="3" fill="#26303d"/></g>')


def fish(x, y, s):
    """A little fish left on the snow: the seal's favourite snack."""
    return (f'<g transform="translate({x} {y}) scale({s}) rotate(-12)">'
            f'<path d="M-20 0 C-10 -12 10 -12 18 0 C10 12 -10 12 -20 0 Z" fill="#9fc9e6" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M18 0 L30 -9 L30 9 Z" fill="#9fc9e6" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="-10" cy="-2" r="2.2" fill="#26303d"/></g>')


def frame(size_key):
    w, h = FRAME_SIZE
    centre = FRAME_CENTRE[size_key]
    left, bottom, right, top = HOLES[size_key]
    x0, y0 = to_px(centre, FRAME_SIZE, left, top)
    x1, y1 = to_px(centre, FRAME_SIZE, right, bottom)
    snow = (f'<path fill-rule="evenodd" fill="{SNOW}" d="M0 0 H{w} V{h} H0 Z '
            f'M{x0 + 10} {y0} H{x1 - 10} Q{x1} {y0} {x1} {y0 + 10} V{y1 - 10} Q{x1} {y1} {x1 - 10} {y1} '
            f'H{x0 + 10} Q{x0} {y1} {x0} {y1 - 10} V{y0 + 10} Q{x0} {y0} {x0 + 10} {y0} Z"/>')
    body = snow
    if size_key != "8x8":  # the 8-column frame is only a thin border; no room for lumps inside 640
        body += snow_bumps(x0, y0, x1, y1, outside=True)
    body += hole_rim(x0, y0, x1, y1)
    draw = {"pine": pine, "snowman": snowman, "fish": fish}
    for kind, dx, dy, scale in DECOR.get(size_key, []):
        px, py = to_px(centre, FRAME_SIZE, dx, dy)
        body += draw[kind](px, py, scale)
    rel = f"image/game_main/background/bg_top_{size_key}.png"
    write_svg_png(svg_doc(w, h, body), rel)
    return [rel]


def edge_8x8():
    w, h = EDGE_SIZE
    b0, b1 = EDGE_BAND
    left_px = LATTICE_X - (320 - w / 2)
    right_px = left_px + 8 * CELL_W
    body = (f'<rect x="0" y="{b0}" width="{w}" height="{b1 - b0}" fill="{SNOW}"/>'
            + snow_bumps(left_px + 14, b0 + 2, right_px - 14, b1 - 2, outside=False, step=30, r=11)
            + f'<path d="M0 {b0 + 1.5} H{w} M0 {b1 - 1.5} H{w}" stroke="{OUTLINE}" stroke-width="3"/>')
    rel = "image/game_main/background/bg_top_edge_8x8.png"
    write_svg_png(svg_doc(w, h, body), rel)
    return [rel]


def scallop(w, y, r=18, down=True):
    """Path of a scalloped snow lip across the width."""
    d = f"M0 {y}"
    x = 0
    sweep = 0 if down else 1
    while x < w:
        d += f" A{r} {r} 0 0 {sweep} {min(x + 2 * r, w)} {y}"
        x += 2 * r
    return d


def top_banner(lang):
    w, h = TOP_BANNER_SIZE
    centre = (320, 1136 - h / 2)
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#9fd3f0"/><stop offset="1" stop-color="#d9f0fb"/></linearGradient>')
    lip = 172
    # Build the sky as a rectangle down to the lip plus a scalloped snow edge under it.
    body = (f'<rect width="{w}" height="{lip}" fill="url(#sky)"/>'
            f'<path d="{scallop(w, lip - 8, 14)} V{lip + 4} H0 Z" fill="{SNOW_SHADE}"/>'
            f'<rect y="{lip - 22}" width="{w}" height="14" fill="{WHITE}"/>'
            f'<path d="{scallop(w, lip - 8, 14)}" fill="{WHITE}" stroke="{WHITE}" stroke-width="1"/>')
    # Falling snow specks across the sky.
    for i in range(40):
        x = (i * 97) % w
        y = 12 + (i * 53) % (lip - 50)
        body += f'<circle cx="{x}" cy="{y}" r="{2 + i % 3}" fill="{WHITE}" opacity="0.75"/>'
    # The panel behind the move counter and the perfect badge. It ends left of the stage board
    # (300 wide at x 400, so from x 250); the badge's ribbon may stand over its right edge.
    px0, py0 = to_px(centre, (w, h), 22, 1124)
    px1, py1 = to_px(centre, (w, h), MOVES_PANEL_RIGHT, 962)
    body += (f'<rect x="{px0}" y="{py0}" width="{px1 - px0}" height="{py1 - py0}" rx="26" fill="{WHITE}" '
             f'opacity="0.85" stroke="{PLUM}" stroke-opacity="0.35" stroke-width="3"/>')
    tx, ty = to_px(centre, (w, h), 68, 1005)
    text = label("moves_left", lang)
    # The word is centred left of the count; English letters run wider than the two or three CJK
    # characters the panel's left end was drawn for, so the English word is kept within them.
    size = {"ja": 28, "en": fit_size(text, 80, 30)}.get(lang, 30)
    body += text_el(tx, ty, text, size, lang, PLUM)
    rel = localized_path("image/game_main/background/bg_top.png", lang)
    save_png(keep_widest_visible(render(svg_doc(w, h, body, defs))), rel)
    return [rel]


def bottom_banner():
    w, h = BOTTOM_BANNER_SIZE
    body = (f'<path d="{scallop(w, 22, 20, down=False)} V{h} H0 Z" fill="{SNOW_SHADE}"/>'
            f'<path d="{scallop(w, 30, 20, down=False)} V{h} H0 Z" fill="{WHITE}"/>')
    for i in range(14):
        x = 40 + i * 71
        body += (f'<path d="M{x} {70 + (i % 3) * 10} l4 -9 l4 9 l9 4 l-9 4 l-4 9 l-4 -9 l-9 -4 Z" '
                 f'fill="{ICE_DEEP}" opacity="0.8"/>')
    rel = "image/game_main/background/bg_bottom.png"
    save_png(keep_widest_visible(render(svg_doc(w, h, body))), rel)
    return [rel]


def build():
    out = bg_stage()
    for key in ("4x4", "6x6", "8x8"):
        out += frame(key)
    out += edge_8x8()
    for lang in LANGS:
        out += top_banner(lang)
    out += bottom_banner()
    return out
