"""Packs frames into one sprite-sheet texture and writes its XML property list (format 2)."""
import os

from PIL import Image

from common import ASSETS, save_png

PAD = 2  # transparent gap between frames, so linear filtering never bleeds a neighbour in


def pack(frames, width_limit=512):
    """Shelf packing in the given order (frames: list of (name, image)). Returns placements and size."""
    x = y = shelf_h = 0
    placed = []
    sheet_w = 0
    for name, img in frames:
        w, h = img.size
        if x > 0 and x + w > width_limit:
            x, y, shelf_h = 0, y + shelf_h + PAD, 0
        placed.append((name, img, x, y))
        x += w + PAD
        shelf_h = max(shelf_h, h)
        sheet_w = max(sheet_w, x - PAD)
    return placed, (sheet_w, y + shelf_h)


def plist_text(placed, size, texture_name):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">', "<dict>", "    <key>frames</key>", "    <dict>",
    ]
    for name, img, x, y in sorted(placed, key=lambda p: p[0]):
        w, h = img.size
        lines += [
            f"        <key>{name}</key>", "        <dict>",
            "            <key>frame</key>", f"            <string>{{{{{x},{y}}},{{{w},{h}}}}}</string>",
            "            <key>offset</key>", "            <string>{0,0}</string>",
            "            <key>rotated</key>", "            <false/>",
            "            <key>sourceColorRect</key>",
            f"            <string>{{{{0,0}},{{{w},{h}}}}}</string>",
            "            <key>sourceSize</key>", f"            <string>{{{w},{h}}}</string>",
            "        </dict>",
        ]
    lines += [
        "    </dict>", "    <key>metadata</key>", "    <dict>",
        "        <key>format</key>", "        <integer>2</integer>",
        "        <key>realTextureFileName</key>", f"        <string>{texture_name}</string>",
        "        <key>size</key>", f"        <string>{{{size[0]},{size[1]}}}</string>",
        "        <key>textureFileName</key>", f"        <string>{texture_name}</string>",
        "    </dict>", "</dict>", "</plist>", "",
    ]
    return "\n".join(lines)


def write_sheet(plist_rel, frames, width_limit=512):
    """Write <name>.png and <name>.plist side by side under assets/."""
    placed, size = pack(frames, width_limit)
    sheet = Image.new("RGBA", size, (0, 0, 0, 0))
    for _, img, x, y in placed:
        sheet.paste(img, (x, y))
    png_rel = plist_rel[: -len(".plist")] + ".png"
    save_png(sheet, png_rel)
    with open(os.path.join(ASSETS, plist_rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(plist_text(placed, size, os.path.basename(png_rel)))
    return png_rel
