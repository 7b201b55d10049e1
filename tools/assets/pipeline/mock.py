"""Composes game-screen mock-ups from the built assets, to check by eye that the board pictures,
pieces and HUD line up with the cell geometry. Usage: mock.py OUT_DIR"""
import os
import plistlib
import sys

from PIL import Image

from common import ASSETS

SCREEN_W, SCREEN_H = 640, 1136
ORIGINS = {4: (161.5, 386.5), 6: (82.5, 309.5), 8: (3.5, 232.5), 10: (3.5, 155.5)}


def load(rel):
    return Image.open(os.path.join(ASSETS, rel)).convert("RGBA")


def frames(plist_rel):
    with open(os.path.join(ASSETS, plist_rel), "rb") as f:
        data = plistlib.load(f)
    sheet = load(os.path.join(os.path.dirname(plist_rel), data["metadata"]["textureFileName"]))
    out = {}
    for name, fr in data["frames"].items():
        nums = [int(v) for v in fr["frame"].replace("{", "").replace("}", "").split(",")]
        x, y, w, h = nums
        out[name] = sheet.crop((x, y, x + w, y + h))
    return out


def place(canvas, img, x, y, ax=0.5, ay=0.5):
    """Draw img with its anchor at design point (x, y); design y goes up."""
    w, h = img.size
    left = round(x - ax * w)
    top = round(SCREEN_H - y - (1 - ay) * h)
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    layer.paste(img, (left, top))
    canvas.alpha_composite(layer)


def cell_centre(width, height, c, r):
    key = width if width != 8 else (8 if height <= 8 else 10)
    x0, y0 = ORIGINS[4 if width == 5 else 6 if width == 7 else key]
    xi = int(x0 + c * 79 + 39)
    yi = int(y0 + r * 77 + 38)
    if xi >= 320:
        xi += 1
    return xi, yi


def mock(width, height, hint_view, pieces, out_path):
    canvas = Image.new("RGBA", (SCREEN_W, SCREEN_H), (0, 0, 0, 255))
    place(canvas, load("image/game_main/background/bg_stage.png"), 320, 533)
    fo = frames("image/game_main/field_object/field_object.plist")
    for (c, r), name in pieces.items():
        if name == "game_clod.png":
            place(canvas, fo[name], *cell_centre(width, height, c, r))
    frame = {4: "4x4", 6: "6x6", 8: "8x8"}[width]
    if width != 8 or hint_view:
        place(canvas, load(f"image/game_main/background/bg_top_{frame}.png"), 320, 534 if width == 6 else 532)
    if width == 8 and height == 8:
        edge = load("image/game_main/background/bg_top_edge_8x8.png")
        place(canvas, edge, 320, 900)
        place(canvas, edge, 320, 167)
    place(canvas, load("image/game_main/background/bg_top.png"), 320, 1136, 0.5, 1)
    place(canvas, load("image/game_main/background/bg_bottom.png"), 320, 0, 0.5, 0)
    for r in range(height - 1, -1, -1):
        for c in range(width - 1, -1, -1):
            name = pieces.get((c, r))
            if name and name != "game_clod.png" and name != "seal":
                place(canvas, fo[name], *cell_centre(width, height, c, r))
    for (c, r), name in pieces.items():
        if name == "seal":
            place(canvas, load("image/game_main/character/game_seal_2.png"), *cell_centre(width, height, c, r))
    # HUD
    place(canvas, load("image/game_main/ui/ui_perfect.png"), 210, 1040)
    for i, d in enumerate("12"):
        place(canvas, load(f"image/game_main/ui/num_game_count_{d}.png"), 158 - 19 + i * 38, 1005)
    place(canvas, load("image/game_main/ui/num_game_count_perfect_7.png"), 207, 1066)
    place(canvas, load("image/game_main/ui/gaem_stage_board.png"), 400, 996)
    place(canvas, load("image/game_main/ui/btn_menu.png"), 580, 1076)
    place(canvas, load("image/game_main/ui/btn_hint.png"), 480, 1076)
    place(canvas, load("image/game_main/ui/ico_kira.png"), 445, 1111)
    canvas.convert("RGB").save(out_path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "build"
    os.makedirs(out, exist_ok=True)
    kinds = ["game_apple.png", "game_clod.png", "game_ice.png", "game_crazing.png", "game_hole.png",
             "game_jump.png", "game_stone.png", "game_animal_0_0.png", "game_animal_1_0.png",
             "game_animal_2_1.png", "game_animal_3_0.png"]
    for width, height, hint in ((4, 4, False), (6, 6, False), (8, 8, False), (8, 8, True), (8, 10, False)):
        pieces = {}
        for i, k in enumerate(kinds):
            pieces[((i * 3) % width, (i * 2 + i // width) % height)] = k
        pieces[(width - 1, 0)] = "game_clod.png"
        pieces[(0, height - 1)] = "game_clod.png"
        pieces[(1, 1)] = "seal"
        path = os.path.join(out, f"board-mock-{width}x{height}{'-hint' if hint else ''}.png")
        mock(width, height, hint, pieces, path)
        print(path)
    path = os.path.join(out, "stage-select-mock.png")
    stage_select_mock(path)
    print(path)



def stage_select_mock(out_path):
    """Stage select on a 640-wide screen: header plates round the section header, a page of
    buttons, the guide, the section arrows and the 120-apple progress."""
    canvas = Image.new("RGBA", (SCREEN_W, SCREEN_H), (0, 0, 0, 255))
    place(canvas, load("image/stage_select/background/bg.png"), 320, 568)
    top1 = load("image/stage_select/background/bg_top_s_1.png")
    place(canvas, top1, 320, SCREEN_H - top1.height / 2)
    place(canvas, load("image/stage_select/area/area_1.png"), 320, 1062)
    top2 = load("image/stage_select/background/bg_top_s_2.png")
    place(canvas, top2, 320, SCREEN_H - top2.height / 2)
    digits = [load(f"image/stage_select/stage/stage_no_{d}.png") for d in range(10)]
    for i in range(12):
        x, y = 128 + 192 * (i % 3), 735 - 175 * (i // 3)
        name = "btn_stage_disable.png" if i > 8 else "btn_stage.png"
        btn = load("image/stage_select/stage/" + name)
        btn = btn.resize((round(btn.width * 0.95), round(btn.height * 0.95)), Image.LANCZOS)
        place(canvas, btn, x, y)
        if i < 4:
            place(canvas, load("image/stage_select/stage/stage_perfect.png"), x, y + 25 * 0.95)
        elif i < 7:
            place(canvas, load("image/stage_select/stage/stage_clear.png"), x, y + 25 * 0.95)
        text = str(i + 1)
        w = digits[0].width
        for k, ch in enumerate(text):
            dx = (k - (len(text) - 1) / 2) * (w - 10) * 0.95
            place(canvas, digits[int(ch)], x + dx, y - 50 * 0.95)
    arrow = load("image/stage_select/stage/arrow.png")
    place(canvas, arrow, 615, 500)
    for n, (x, y) in ((5, (320, 1000)), (4, (435, 993)), (3, (220, 990)), (2, (490, 980)), (1, (145, 980))):
        place(canvas, load(f"image/stage_select/progress/apple_progress_{n}.png"), x, y)
    place(canvas, load("image/stage_select/progress/apple_complete_1.png"), 320, 1000)
    place(canvas, load("image/stage_select/progress/apple_complete_2.png"), 320, 977)
    place(canvas, load("image/stage_select/ui/btn_title_zh_hk.png"), 59, 1076)
    place(canvas, frames("image/stage_select/character/stage_character_2.plist")["stage_character_2_1.png"], 300, 921)
    place(canvas, load("image/stage_select/area/arrow_area_r_2_disable.png"), 580, 920)
    canvas.convert("RGB").save(out_path)


if __name__ == "__main__":
    main()
