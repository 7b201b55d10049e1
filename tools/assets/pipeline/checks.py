"""Size rules the game's layout relies on, checked after every build of the pictures."""
import os

import numpy as np
from PIL import Image

from common import ASSETS, LANGS, localized_path
from title import PILL_ICON_W

UI = "image/game_main/ui/"
DIGIT_SETS = [UI + "num_game_count_", UI + "num_game_count_perfect_", "image/stage_select/stage/stage_no_"]

# (picture, max width, max height, why) -- both language variants where the name is localized.
LIMITS = [
    ("image/title/btn_share_android.png", 161, None, "share and privacy buttons stand 194 apart at scale 1.2"),
    ("image/title/btn_privacy_policy.png", 161, None, "share and privacy buttons stand 194 apart at scale 1.2"),
    (UI + "btn_exit.png", 165, None, "menu dialog buttons stand 165 apart"),
    (UI + "btn_again.png", 165, None, "menu dialog buttons stand 165 apart"),
    (UI + "btn_tutorial2.png", 165, None, "menu dialog buttons stand 165 apart"),
    (UI + "btn_menu.png", 100, None, "menu and hint buttons stand 100 apart"),
    (UI + "btn_hint.png", 100, None, "menu and hint buttons stand 100 apart"),
    ("image/common/dialog/btn_yes.png", 220, None, "yes and no stand 220 apart"),
    ("image/common/dialog/btn_no.png", 220, None, "yes and no stand 220 apart"),
    ("image/common/tutorial/tutorial_1.png", 560, None, "content must fit the dialog panel"),
    ("image/common/tutorial/tutorial_2.png", 560, None, "content must fit the dialog panel"),
    ("image/game_main/character/game_seal_0.png", 79, 77, "pieces fit a 79 x 77 cell"),
    ("image/game_main/character/game_seal_1.png", 79, 77, "pieces fit a 79 x 77 cell"),
    ("image/game_main/character/game_seal_2.png", 79, 77, "pieces fit a 79 x 77 cell"),
    ("image/game_main/character/game_seal_3.png", 79, 77, "pieces fit a 79 x 77 cell"),
]
LOCALIZED = {"image/title/btn_share_android.png", "image/title/btn_privacy_policy.png", UI + "btn_exit.png",
             UI + "btn_again.png", UI + "btn_tutorial2.png", UI + "btn_menu.png", UI + "btn_hint.png",
             "image/common/dialog/btn_yes.png", "image/common/dialog/btn_no.png",
             "image/common/tutorial/tutorial_1.png", "image/common/tutorial/tutorial_2.png"}


def size(rel):
    with Image.open(os.path.join(ASSETS, rel)) as img:
        return img.size


# Pills whose label is white lettering on the face (widgets.text_button). Their label must stand
# centred on the face and inside its rounded shape, not over the rounded ends.
PILLS = [UI + "btn_exit.png", UI + "btn_again.png", UI + "btn_tutorial2.png", UI + "btn_next.png",
         UI + "btn_hint_again.png", "image/common/dialog/btn_yes.png", "image/common/dialog/btn_no.png",
         "image/common/dialog/btn_close.png", "image/stage_select/ui/btn_title.png"]


# Pills with a white icon left of the label (widgets.text_button with an icon): the icon keeps to
# its room of icon_w at the left of the face and stands level with the label.
ICON_PILLS = {"image/title/btn_share_android.png": PILL_ICON_W, "image/title/btn_privacy_policy.png": PILL_ICON_W}


def pill_label_problems(rel, icon_w=0):
    img = np.array(Image.open(os.path.join(ASSETS, rel)).convert("RGBA")).astype(int)
    h, w = img.shape[:2]
    # The face as widgets.pill draws it: x 3..w-3, y 2..h-6, ends of radius h/2 - 4.
    top, bottom, left, right = 2.0, h - 6.0, 3.0, w - 3.0
    r = h / 2 - 4
    white = (img[:, :, 0] > 235) & (img[:, :, 1] > 235) & (img[:, :, 2] > 235) & (img[:, :, 3] > 200)
    split = 12 + icon_w if icon_w else 0  # where widgets.text_button starts the label's room
    icon, white[:, :split] = white[:, :split].copy(), False
    ys, xs = np.nonzero(white)
    if len(ys) == 0:
        return [f"{rel}: no white label on the face"]
    problems = []
    centre = (top + bottom) / 2
    middle = (ys.min() + ys.max()) / 2
    if abs(middle - centre) > 2:
        problems.append(f"{rel}: the label's ink ({ys.min()}..{ys.max()}) is not centred on the face ({centre})")
    if icon_w:
        iys = np.nonzero(icon.any(axis=1))[0]
        if len(iys) == 0:
            problems.append(f"{rel}: no white icon left of the label")
        elif abs((iys.min() + iys.max()) / 2 - middle) > 2:
            problems.append(f"{rel}: the icon's ink ({iys.min()}..{iys.max()}) is not level with the label's "
                            f"({ys.min()}..{ys.max()})")
    cy = centre
    for x, y in zip(xs, ys):
        cx = min(max(x, left + r), right - r)  # the nearest point on the face's middle line
        if (x - cx) ** 2 + (y - cy) ** 2 > (r - 3) ** 2:
            problems.append(f"{rel}: the label's ink at ({x}, {y}) crosses the face's rounded end")
            break
    return problems


def check():
    problems = []
    for rel, max_w, max_h, why in LIMITS:
        for path in ([localized_path(rel, l) for l in LANGS] if rel in LOCALIZED else [rel]):
            w, h = size(path)
            if (max_w and w > max_w) or (max_h and h > max_h):
                problems.append(f"{path} is {w}x{h}, limit {max_w}x{max_h}: {why}")
    for prefix in DIGIT_SETS:
        sizes = {size(f"{prefix}{d}.png") for d in range(10)}
        if len(sizes) != 1:
            problems.append(f"{prefix}0..9 differ in size {sorted(sizes)}: numbers are laid out with one width")
    panel = np.array(Image.open(os.path.join(ASSETS, "image/common/dialog/dialog.png")))
    h, w = panel.shape[:2]
    if not 505 <= h <= 591 or w < 560:
        problems.append(f"dialog.png is {w}x{h}: needs 505..591 tall (stretch band 145..505) and 550-wide content")
    elif not (panel[145:505] == panel[145]).all():
        problems.append("dialog.png rows 145..505 differ: the stretched band must be uniform")
    for rel in PILLS:
        for lang in LANGS:
            problems += pill_label_problems(localized_path(rel, lang))
    for rel, icon_w in ICON_PILLS.items():
        for lang in LANGS:
            problems += pill_label_problems(localized_path(rel, lang), icon_w)
    for lang in LANGS:
        th = size(localized_path("image/common/tutorial/tutorial_2.png", lang))[1]
        if th < 660:
            problems.append(f"tutorial_2 ({lang}) is {th} tall: its arrows reach 320 above and below the centre")
    return problems
