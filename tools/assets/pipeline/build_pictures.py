"""Draws every picture and sprite sheet under assets/image; prints manifest rows on request."""
import sys

import board
import dialog
import hud
import pieces
import stage_select
import title
import tutorial

MODULES = [title, board, hud, dialog, tutorial]


def build():
    """Returns (picture files, sheet files, frames as (name, sheet))."""
    files = []
    for m in MODULES:
        files += m.build()
    frames = []
    for m in (pieces, stage_select):
        more, more_frames = m.build()
        files += more
        frames += more_frames
    return files, frames


if __name__ == "__main__":
    files, frames = build()
    print(f"{len(files)} files, {len(frames)} frames", file=sys.stderr)
