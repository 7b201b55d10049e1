"""Board pieces (field_object sheet) and the seal (its idle sheet and four direction pictures).

Every piece is drawn on a 79 x 77 canvas, the size of one board cell, because the game centres
each piece on its cell.
"""
from common import load_svg, render, save_png, svg_doc
from sheet import write_sheet

W, H = 79, 77
FIELD_SHEET = "image/game_main/field_object/field_object.plist"
SEAL_SHEET = "image/game_main/character/game_seal_normal.plist"

# Direction numbers of the game: 0 up, 1 down, 2 right, 3 left.
PENGUIN_ART = {0: ("penguin_back.svg", False), 1: ("penguin_front.svg", False),
               2: ("penguin_side.svg", False), 3: ("penguin_side.svg", True)}
SEAL_ART = {0: ("back.svg", False), 1: ("down.svg", False), 2: ("side.svg", False), 3: ("side.svg", True)}


def piece(body):
    return render(svg_doc(W, H, body))


def mirrored(body, mirror):
    return f'<g transform="translate({W} 0) scale(-1 1)">{body}</g>' if mirror else body


def facing_arrow(direction, step):
    """A yellow chevron on the ice in front of the animal: which way it walks, at a glance."""
    shift = 2 * step
    tips = {
        0: f"M{W/2 - 9} {10 - shift} L{W/2} {2 - shift} L{W/2 + 9} {10 - shift}",
        1: f"M{W/2 - 9} {66 + shift} L{W/2} {74 + shift} L{W/2 + 9} {66 + shift}",
        2: f"M{68 + shift} {30} L{76 + shift} {38.5} L{68 + shift} {47}",
        3: f"M{11 - shift} {30} L{3 - shift} {38.5} L{11 - shift} {47}",
    }
    d = tips[direction]
    return (f'<path d="{d}" fill="none" stroke="#7a4a00" stroke-width="6.5" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{d}" fill="none" stroke="#ffd23f" stroke-width="3.5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def animal_frame(direction, step):
    name, mirror = PENGUIN_ART[direction]
    art = mirrored(load_svg("field/" + name), mirror)
    # The two frames waddle: the body leans one way, then the other, around its feet.
    angle = -5 if step == 0 else 5
    body = f'<g transform="rotate({angle} 39.5 68)">{art}</g>' + facing_arrow(direction, step)
    return piece(body)


def field_objects():
    frames = [
        ("game_apple.png", piece(load_svg("field/apple.svg"))),
        ("game_clod.png", piece(load_svg("field/clod.svg"))),
        ("game_ice.png", piece(load_svg("field/ice.svg"))),
        ("game_crazing.png", piece(load_svg("field/crazing.svg"))),
        ("game_hole.png", piece(load_svg("field/hole.svg"))),
        ("game_jump.png", piece(load_svg("field/jump.svg"))),
        ("game_stone.png", piece(load_svg("field/stone.svg"))),
    ]
    for d in range(4):
        for step in range(2):
            frames.append((f"game_animal_{d}_{step}.png", animal_frame(d, step)))
    png = write_sheet(FIELD_SHEET, frames, width_limit=420)
    return [png, FIELD_SHEET], [(name, FIELD_SHEET) for name, _ in frames]


def seal():
    frames = [
        ("game_seal_normal_0.png", piece(load_svg("seal/front.svg"))),
        # The second idle frame blinks and settles a little lower, so the loop reads as breathing.
        ("game_seal_normal_1.png", piece(f'<g transform="translate(0 1.5)">{load_svg("seal/blink.svg")}</g>')),
    ]
    png = write_sheet(SEAL_SHEET, frames)
    out = [png, SEAL_SHEET]
    for d, (name, mirror) in SEAL_ART.items():
        rel = f"image/game_main/character/game_seal_{d}.png"
        save_png(piece(mirrored(load_svg("seal/" + name), mirror)), rel)
        out.append(rel)
    return out, [(name, SEAL_SHEET) for name, _ in frames]


def build():
    files, frames = field_objects()
    more, seal_frames = seal()
    return files + more, frames + seal_frames
