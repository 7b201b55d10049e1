"""Subsets the two label fonts of the game to the characters it can show.

Kept characters: every character inside a quoted string of the SQL scripts under assets/init
(the message texts; the scripts may not exist yet, in which case only the rest is used), printable
ASCII, full-width forms, and the charset in tools/assets/fonts/extra-chars.txt. Re-run whenever
the messages change. Timestamps in the font headers are fixed so the output is reproducible.
"""
import glob
import os
import re

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

from common import ASSETS, TOOLS

KLEE = "/usr/share/fonts/truetype/klee/KleeOne-Regular.ttf"
NOTO_TTC = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
NOTO_FAMILY = "Noto Sans CJK TC"
FIXED_TIME = 3786825600  # 2024-01-01 in the font epoch (seconds since 1904): no build date in the file

FONTS = [  # (language section of the charset, output, source face, Debian package)
    ("ja", "fonts/KFhimaji.otf", "klee", "fonts-klee"),
    ("zh_hk", "fonts/GenJyuuGothic-Bold.ttf", "noto", "fonts-noto-cjk"),
]

# SQL text values are single-quoted; double quotes name identifiers, and a stray one in a comment
# must not swallow the texts that follow it. Comments are dropped before matching.
QUOTED = re.compile(r"'((?:[^']|'')*)'", re.S)
COMMENT = re.compile(r"/\*.*?\*/", re.S)


def sql_chars():
    chars = set()
    for path in sorted(glob.glob(os.path.join(ASSETS, "init", "**", "*.sql"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            for m in QUOTED.finditer(COMMENT.sub(" ", f.read())):
                chars.update(m.group(1))
    return chars


def charset(section):
    """Characters of the [both] section and of the named one."""
    chars, current = set(), None
    with open(os.path.join(TOOLS, "fonts", "extra-chars.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            if re.fullmatch(r"\[\w+\]", line):
                current = line[1:-1]
                continue
            if current in ("both", section):
                chars.update(c for c in line if not c.isspace())
    return chars


def base_chars():
    chars = {chr(c) for c in range(0x20, 0x7F)}            # printable ASCII
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}       # full-width digits, letters, punctuation
    chars |= {chr(c) for c in range(0x3000, 0x3040)}       # CJK punctuation, ideographic space
    chars |= {"\u00a0", "\u00d7", "\u2026", "\u30fb", "\u2015", "\u301c"}
    return chars


def open_source(kind):
    if kind == "klee":
        return TTFont(KLEE, recalcTimestamp=False)
    for font in TTCollection(NOTO_TTC).fonts:
        if font["name"].getDebugName(1) == NOTO_FAMILY:
            return font
    raise RuntimeError(f"{NOTO_FAMILY} not found in {NOTO_TTC}")


def package_licence(package):
    """The whole text of the font licence in the package's copyright file: the lines after the
    License field that names the OFL, in a Files paragraph (fonts-klee) or a stand-alone License
    paragraph (fonts-noto-cjk, whose Files paragraph only names it)."""
    path = f"/usr/share/doc/{package}/copyright"
    with open(path, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")
    for paragraph in paragraphs:
        lines = paragraph.split("\n")
        for i, line in enumerate(lines):
            if not re.fullmatch(r"License: (OFL-1\.1|SIL-1\.1)\s*", line):
                continue
            body = []
            for text in lines[i + 1:]:
                if not text.startswith(" "):
                    break
                body.append("" if text.strip() == "." else text[1:].rstrip())
            if body:
                return "\n".join(body).rstrip() + "\n"
    raise RuntimeError(f"{path} holds no SIL Open Font License text")


def licence_file(font):
    """Named after the face the file really holds (its PostScript name), not the name the game
    opens it under."""
    return f"fonts/{font['name'].getDebugName(6)}-LICENSE.txt"


def licence_text(rel, font, package):
    name = font["name"]
    head = [f"{rel} is a subset of {name.getDebugName(4)}, version {name.getDebugName(5)},",
            f"from the Debian package {package}, kept to the characters the game shows.", "",
            name.getDebugName(0) or "", "",
            name.getDebugName(13) or "It is distributed under the SIL Open Font License 1.1.", ""]
    return "\n".join(head) + "\n" + package_licence(package)


def build():
    out = []
    shared = sql_chars() | base_chars()
    for section, rel, kind, package in FONTS:
        font = open_source(kind)
        licence_rel = licence_file(font)
        text = licence_text(rel, font, package)
        cmap = font.getBestCmap()
        wanted = sorted(ord(c) for c in (shared | charset(section)) if ord(c) in cmap)
        options = subset.Options()
        # Horizontal text only: the default features, without the vertical and historical forms
        # that would pull thousands of extra glyphs in.
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.glyph_names = False
        options.hinting = False  # labels are drawn large and anti-aliased; hints only cost bytes
        sub = subset.Subsetter(options)
        sub.populate(unicodes=wanted)
        sub.subset(font)
        font["head"].created = FIXED_TIME
        font["head"].modified = FIXED_TIME
        font.recalcTimestamp = False
        path = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        font.save(path)
        with open(os.path.join(ASSETS, licence_rel), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        out += [rel, licence_rel]
        print(f"{rel}: {len(wanted)} characters, {os.path.getsize(path) // 1024} KB")
    return out


if __name__ == "__main__":
    build()
