"""Subsets the two label fonts of the game to the characters it shows, each with its licence.

A font keeps, of what its source face has:
- every character of the messages of the languages it draws, read from the database the data
  scripts under assets/init build (run here in the game's order, so it is the same table);
- every character of a string literal in the game's code (src/): the texts the game must show
  when its database cannot be trusted (error screens, the repair notice), and whatever else the
  code writes itself; a literal's language cannot be told, so these go into both fonts;
- printable ASCII: numbers, English, and the file paths an error screen names;
- in the TrueType face, the characters FreeType's autohinter measures (see AUTOHINT_REFERENCE).
A message character the source face lacks stops the build. Re-run whenever a message or a text
in the code changes; the font coverage test fails on a character a shipped font lacks.

Timestamps in the font headers are fixed so the output is reproducible.
"""
import glob
import os
import re
import sqlite3

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

from common import ASSETS, ROOT

KLEE = "/usr/share/fonts/truetype/klee/KleeOne-Regular.ttf"
NOTO_TTC = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
NOTO_FAMILY = "Noto Sans CJK TC"
FIXED_TIME = 3786825600  # 2024-01-01 in the font epoch (seconds since 1904): no build date in the file
SOURCE_CODE = os.path.join(ROOT, "src")

# (file the game opens, source face, its Debian package, the message columns the font draws). The columns follow the game's choice of font per language: Japanese in the brush face,
# Hong Kong Chinese and English in the bold sans.
FONTS = [
    ("fonts/KFhimaji.otf", "klee", "fonts-klee", ("value_jp",)),
    ("fonts/GenJyuuGothic-Bold.ttf", "noto", "fonts-noto-cjk", ("value_zh_hk", "value_en")),
]


def run_data_scripts(db):
    """Builds the game database from assets/init as the game does: the versions of version.txt
    in order, each version's ddl_<n> then dml_<n> files from 0 up to the first missing one, every
    file run as one text with its line breaks turned into spaces."""
    init = os.path.join(ASSETS, "init")
    with open(os.path.join(init, "version.txt"), encoding="utf-8-sig") as f:
        versions = [v.strip() for v in f.read().split(";") if v.strip()]
    for version in versions:
        for kind in ("ddl", "dml"):
            n = 0
            while os.path.isfile(path := os.path.join(init, version, f"{kind}_{n}.sql")):
                with open(path, encoding="utf-8") as f:
                    script = f.read().replace("\r", " ").replace("\n", " ")
                try:
                    db.executescript(script)
                except sqlite3.Error as error:
                    raise RuntimeError(f"{path}: {error}") from error
                n += 1


def message_chars():
    """Characters of every message, by column of the message table."""
    db = sqlite3.connect(":memory:")
    try:
        run_data_scripts(db)
        cursor = db.execute("select * from msg")
        columns = [d[0] for d in cursor.description]
        chars = {c: {} for c in columns if c.startswith("value_")}
        for row in cursor:
            msg_id = row[columns.index("id")]
            for column, value in zip(columns, row):
                if column in chars:
                    for c in value or "":
                        chars[column].setdefault(c, msg_id)
    finally:
        db.close()
    return chars


# C++ tokens that can hold a quote character without starting a string: comments and character
# literals are matched (and skipped) so that only the string literals' contents are kept.
CPP_TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/'
    r'|(?:u8|[uUL])?R"(?P<delim>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"'
    r'|(?:u8|[uUL])?"(?P<text>(?:[^"\\\n]|\\.)*)"'
    r"|(?:u8|[uUL])?'(?:[^'\\\n]|\\.)*'",
    re.S)


def code_chars():
    """Characters beyond ASCII of the string literals in the game's code."""
    if not os.path.isdir(SOURCE_CODE):
        raise RuntimeError(f"{SOURCE_CODE} not found: the texts in the code cannot be read")
    chars = set()
    for path in sorted(glob.glob(os.path.join(SOURCE_CODE, "**", "*.[ch]*"), recursive=True)):
        if not path.endswith((".cpp", ".h")):
            continue
        with open(path, encoding="utf-8") as f:
            for m in CPP_TOKEN.finditer(f.read()):
                text = m.group("text") if m.group("text") is not None else m.group("raw")
                if text:
                    chars.update(c for c in text if ord(c) > 0x7E)
    return chars


ASCII = {chr(c) for c in range(0x20, 0x7F)}

# A TrueType face without hints (the subsets drop them) is hinted by FreeType's autohinter, which
# sets its CJK blue zones and stem widths from these reference characters (FreeType's
# autofit/afblue.dat and afscript.h) wherever the face has them. Kept, they make a subset draw every
# glyph it keeps exactly as the whole face without hints does, whatever else the texts need; without
# them the brush face's kana land up to a pixel apart from one set of texts to the next.
AUTOHINT_REFERENCE = set(
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗")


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


def subset_font(font, unicodes):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False  # labels are drawn large and anti-aliased; hints only cost bytes
    sub = subset.Subsetter(options)
    sub.populate(unicodes=unicodes)
    sub.subset(font)
    font["head"].created = FIXED_TIME
    font["head"].modified = FIXED_TIME
    font.recalcTimestamp = False


def build():
    out = []
    messages = message_chars()
    unclaimed = set(messages) - {column for *_, columns in FONTS for column in columns}
    if unclaimed:
        raise RuntimeError("no font draws the message column(s) " + ", ".join(sorted(unclaimed)))
    from_code = code_chars()
    for rel, kind, package, columns in FONTS:
        font = open_source(kind)
        cmap = font.getBestCmap()
        shown = {}
        for column in columns:
            for c, msg_id in messages[column].items():
                shown.setdefault(c, msg_id)
        lacking = sorted(c for c in shown if ord(c) >= 0x20 and ord(c) not in cmap)
        if lacking:
            raise RuntimeError(f"{rel}: {font['name'].getDebugName(4)} has no glyph for " + ", ".join(
                f"U+{ord(c):04X} (message {shown[c]})" for c in lacking))
        kept = set(shown) | from_code | ASCII
        if "glyf" in font:  # a CFF face keeps its own hinter, which looks at no other glyph
            kept |= AUTOHINT_REFERENCE
        wanted = sorted(ord(c) for c in kept if ord(c) in cmap)
        licence_rel = licence_file(font)
        text = licence_text(rel, font, package)
        subset_font(font, wanted)
        path = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        font.save(path)
        with open(os.path.join(ASSETS, licence_rel), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        out += [rel, licence_rel]
        print(f"{rel}: {len(wanted)} characters, {font['maxp'].numGlyphs} glyphs, "
              f"{os.path.getsize(path) // 1024} KB; licence {licence_rel}")
    return out


if __name__ == "__main__":
    build()
