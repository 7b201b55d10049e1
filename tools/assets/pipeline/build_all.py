"""Rebuilds assets/image, assets/audio and assets/fonts from the sources in tools/assets, writes
tools/assets/manifest.tsv (every file and frame the game loads) and checks the result against it.

Steps can be chosen by name (pictures, sounds, fonts); the manifest is always written in full.
"""
import os
import plistlib
import shutil
import sys

import build_pictures
import checks
import fonts
import sounds
from common import ASSETS, TOOLS

OWNED = {"pictures": "image", "sounds": "audio", "fonts": "fonts"}
MANIFEST = os.path.join(TOOLS, "manifest.tsv")
KIND_ORDER = {"png": 0, "plist": 1, "frame": 2, "font": 3, "sound": 4, "page": 5}
# Written by hand and committed as they are (like assets/init); listed so the asset test opens them.
PAGES = ["privacy/privacy_policy.html"]


def fresh(folder):
    """Start a step from an empty output folder, so renamed or dropped files never linger."""
    path = os.path.join(ASSETS, folder)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)


def manifest_rows(picture_files, frames, font_files, sound_files):
    rows = []
    for rel in picture_files:
        rows.append(("plist" if rel.endswith(".plist") else "png", rel, ""))
    rows += [("frame", name, sheet) for name, sheet in frames]
    rows += [("font", rel, "") for rel in font_files if not rel.endswith(".txt")]
    rows += [("sound", rel, "") for rel in sound_files]
    rows += [("page", rel, "") for rel in PAGES]
    return sorted(set(rows), key=lambda r: (KIND_ORDER[r[0]], r[2], r[1]))


def check(rows):
    """Every listed file exists and is not empty; every frame is in the sheet that names it."""
    problems = []
    sheets = {}
    for kind, path, sheet in rows:
        if kind == "frame":
            if sheet not in sheets:
                with open(os.path.join(ASSETS, sheet), "rb") as f:
                    sheets[sheet] = plistlib.load(f)
            if path not in sheets[sheet]["frames"]:
                problems.append(f"frame {path} missing from {sheet}")
            continue
        full = os.path.join(ASSETS, path)
        if not os.path.isfile(full) or os.path.getsize(full) == 0:
            problems.append(f"{kind} {path} missing or empty")
    for sheet, data in sheets.items():
        texture = os.path.join(os.path.dirname(sheet), data["metadata"]["textureFileName"])
        if not os.path.isfile(os.path.join(ASSETS, texture)):
            problems.append(f"texture {texture} of {sheet} missing")
    return problems


def previous_rows():
    """Rows of the manifest written last time, for the steps not re-run now."""
    if not os.path.isfile(MANIFEST):
        return []
    with open(MANIFEST, encoding="utf-8") as f:
        return [tuple(line.rstrip("\n").split("\t")) for line in f if not line.startswith("#")]


def main(steps):
    old = previous_rows()
    if "pictures" in steps:
        fresh(OWNED["pictures"])
        picture_files, frames = build_pictures.build()
    else:
        picture_files = [p for k, p, _ in old if k in ("png", "plist")]
        frames = [(p, s) for k, p, s in old if k == "frame"]
    if "sounds" in steps:
        fresh(OWNED["sounds"])
        sound_files = sounds.build()
    else:
        sound_files = [rel for rel, _, _ in sounds.TRACKS]
    if "fonts" in steps:
        fresh(OWNED["fonts"])
        font_files = fonts.build()
    else:
        font_files = [f[0] for f in fonts.FONTS]
    rows = manifest_rows(picture_files, frames, font_files, sound_files)
    with open(MANIFEST, "w", encoding="utf-8", newline="\n") as f:
        f.write("# kind\tpath (relative to assets/; a frame's name for frames)\tsheet (frames only)\n")
        for row in rows:
            f.write("\t".join(row) + "\n")
    problems = check(rows)
    if not problems:
        problems = checks.check()
    for p in problems:
        print("build-all: " + p, file=sys.stderr)
    counts = {k: sum(1 for r in rows if r[0] == k) for k in KIND_ORDER}
    print("build-all: " + ", ".join(f"{n} {k}" for k, n in counts.items()) + f" -> {MANIFEST}")
    return 1 if problems else 0


if __name__ == "__main__":
    chosen = sys.argv[1:] or list(OWNED)
    unknown = [s for s in chosen if s not in OWNED]
    if unknown:
        sys.exit(f"build-all: unknown step {', '.join(unknown)} (choose from {', '.join(OWNED)})")
    sys.exit(main(chosen))
