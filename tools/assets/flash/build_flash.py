"""Writes assets/flash/: the clear and fail animations in every language, with their bitmaps.

    tools/assets/flash/build

The Hong Kong Chinese animations go to the plain folders (flash/game_clear, flash/game_fail), the
Japanese ones to the "_jp" folders, the English ones to the "_en" folders. Deterministic: a second run gives byte-identical files.
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art  # noqa: E402  (puts the picture pipeline on the path)
import game_clear  # noqa: E402
import game_fail  # noqa: E402
from common import ASSETS, write_png_file  # noqa: E402

FOLDERS = {"zh_hk": "", "ja": "_jp", "en": "_en"}


def write(folder, name, module, lang):
    out = os.path.join(ASSETS, "flash", folder)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    t = module.timeline()
    bitmaps = module.bitmaps(lang)
    for texture, _, _ in t.textures:
        if texture not in bitmaps:
            raise SystemExit(f"{folder}: texture {texture} has no bitmap")
    for bitmap, image in sorted(bitmaps.items()):
        write_png_file(image, os.path.join(out, bitmap + ".png"))
    with open(os.path.join(out, name + ".lwf"), "w", encoding="utf-8", newline="\n") as f:
        f.write(t.xml())
    return [os.path.join("flash", folder, p) for p in sorted(os.listdir(out))]


def main():
    written = []
    for lang, suffix in FOLDERS.items():
        written += write("game_clear" + suffix, "game_clear", game_clear, lang)
        written += write("game_fail" + suffix, "game_fail", game_fail, lang)
    for path in written:
        print(path)


if __name__ == "__main__":
    main()
