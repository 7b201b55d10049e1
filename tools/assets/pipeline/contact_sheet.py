"""Contact sheet of every picture: each shown at most TILE px (scaled down if larger) on a
checkerboard, so transparency shows, with its path under it. Usage: contact_sheet.py OUT.png"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

from common import ASSETS
from mock import frames

TILE = 220
LABEL_H = 30
COLS = 8


def checker(w, h, step=10):
    img = Image.new("RGBA", (w, h), (235, 235, 235, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range((y // step) % 2 * step, w, step * 2):
            d.rectangle((x, y, x + step - 1, y + step - 1), fill=(205, 205, 205, 255))
    return img


def pictures():
    items = []
    for folder, _, names in sorted(os.walk(os.path.join(ASSETS, "image"))):
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(folder, name), ASSETS)
            if name.endswith(".png"):
                items.append((rel, Image.open(os.path.join(ASSETS, rel)).convert("RGBA")))
            elif name.endswith(".plist"):
                for frame, img in sorted(frames(rel).items()):
                    items.append((f"{os.path.basename(rel)}:{frame}", img))
    return items


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "build/contact-sheet.png"
    items = pictures()
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 10)
    rows = (len(items) + COLS - 1) // COLS
    sheet = Image.new("RGBA", (COLS * TILE, rows * (TILE + LABEL_H)), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    for i, (name, img) in enumerate(items):
        x, y = (i % COLS) * TILE, (i // COLS) * (TILE + LABEL_H)
        size = img.size
        if max(size) > TILE - 8:
            scale = (TILE - 8) / max(size)
            img = img.resize((max(1, int(size[0] * scale)), max(1, int(size[1] * scale))), Image.LANCZOS)
        bg = checker(*img.size)
        bg.alpha_composite(img)
        sheet.paste(bg, (x + (TILE - img.width) // 2, y + (TILE - img.height) // 2))
        text = name.replace("image/", "")
        lines = [text[:36], text[36:72]] if len(text) > 36 else [text]
        for j, line in enumerate(lines):
            draw.text((x + 4, y + TILE + j * 12), line, fill=(0, 0, 0, 255), font=font)
        draw.text((x + 4, y + 2), f"{size[0]}x{size[1]}", fill=(90, 90, 90, 255), font=font)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    sheet.convert("RGB").save(out)
    print(f"{out}: {len(items)} pictures")


if __name__ == "__main__":
    main()
