#!/usr/bin/python3
"""Random play from a seed: taps, drags, flicks, keys (the focus's too) and window changes over every
scene, in the three languages, with the save checked after each run and screens that stop answering
caught.

    monkey.py CORVALISSE [--seed S] [--runs N] [--seconds T] [--jobs J] [--run I] [--keep DIR]

Run I of seed S always plays the same script, so a failure prints the line that replays it. A run
fails when the game exits with an error (a crash, a sanitizer report), when the database breaks one
of its rules afterwards, or when the screen shows the very same picture for --stuck seconds while
input keeps coming (every healthy screen moves: the title's label blinks, the guide strolls, the
seal blinks). A dialog may stand still until its button is pressed, so a picture whose middle is
largely a white panel counts as explained.
"""
import argparse
import concurrent.futures
import hashlib
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile

from PIL import Image

LANGS = ["ja", "zh-HK", "en"]
# Window shapes a desktop or a browser may take, the odd ones included.
SHAPES = [(640, 1136), (450, 800), (768, 1024), (1280, 720), (1920, 1080), (2560, 1080), (1600, 300),
          (900, 240), (300, 1400), (320, 480)]
KEYS = ["up", "down", "left", "right", "escape"]
# The keys' focus: moving it, pressing the focused button, the shoulder keys and the play's own keys.
FOCUS_KEYS = ["tab", "backtab", "enter", "space", "pageup", "pagedown", "m", "h"]


def visible_width(width, height):
    return max(640.0, min(852.0, width / height * 1136))


def make_script(rng, seconds, shots_dir):
    """The script of one run and the game seconds at which it takes each picture."""
    width, height = rng.choice(SHAPES[:4])
    lines = ["wait 3s"]
    t = 3.0
    next_shot = t
    shot = 0
    while t < seconds:
        if t >= next_shot:
            lines.append(f"screenshot {shots_dir}/{shot:04d}.png")
            shot += 1
            next_shot += 1.0
        w = visible_width(width, height)
        roll = rng.random()
        if roll < 0.45:
            lines.append(f"tap {rng.uniform(0, w):.0f} {rng.uniform(0, 1136):.0f}")
        elif roll < 0.6:
            x, y = rng.uniform(0, w), rng.uniform(0, 1136)
            dx, dy = rng.choice([(150, 0), (-150, 0), (0, 150), (0, -150)])
            lines.append(f"swipe {x:.0f} {y:.0f} {x + dx:.0f} {y + dy:.0f} {rng.randint(2, 8)}")
        elif roll < 0.72:
            lines.append(f"key {rng.choice(KEYS[:4])}")
        elif roll < 0.8:
            lines.append(f"key {rng.choice(FOCUS_KEYS)}")
        elif roll < 0.84:
            lines.append("key escape")
        elif roll < 0.88:
            width, height = rng.choice(SHAPES)
            lines.append(f"resize {width} {height}")
        step = rng.choice([0.1, 0.2, 0.3, 0.5, 1.0])
        lines.append(f"wait {step}s")
        t += step
    lines.append(f"screenshot {shots_dir}/{shot:04d}.png")
    lines.append("quit")
    return lines


def check_database(db):
    """The rules a save always keeps; a list of what is broken."""
    problems = []
    if not os.path.exists(db):
        return problems  # a run that ended before the first build
    con = sqlite3.connect(db)
    try:
        if con.execute("pragma integrity_check").fetchone()[0] != "ok":
            problems.append("integrity_check fails")
        orphans = con.execute("select count(*) from stage_user where stage_id not in (select stage_id from stage)").fetchone()[0]
        if orphans:
            problems.append(f"{orphans} progress rows for stages that do not exist")
        bad = con.execute("select count(*) from stage_user where status not between 1 and 3").fetchone()[0]
        if bad:
            problems.append(f"{bad} stage rows with a status out of range")
        for section, apples in con.execute("select section_id, apple_count from section_user"):
            stages = con.execute("select count(*) from stage where section_id = ?", (section,)).fetchone()[0]
            earned = con.execute(
                "select coalesce(sum(case status when 2 then 1 when 3 then 2 else 0 end), 0) from stage_user "
                "where stage_id in (select stage_id from stage where section_id = ?)", (section,)).fetchone()[0]
            if not 0 <= apples <= 2 * stages:
                problems.append(f"section {section} holds {apples} apples of {2 * stages}")
            if apples != earned:
                problems.append(f"section {section} holds {apples} apples, its stages earned {earned}")
    except sqlite3.DatabaseError as e:
        problems.append(f"the database cannot be read: {e}")
    finally:
        con.close()
    return problems


def scene_area(width, height):
    """Where the scene lies in a window's picture (the rest is border)."""
    if width / height > 640 / 1136:
        scale = height / 1136
        w = visible_width(width, height) * scale
        return (width - w) / 2, 0, w, height
    h = 1136 * width / 640
    return 0, (height - h) / 2, width, h


def pale(r, g, b):
    """White, or the pale ice blue of the dialogs' inner panels (the page of kinds is mostly that)."""
    return min(r, g, b) >= 240 or (r >= 225 and g >= 240 and b >= 248)


def shows_a_dialog(path):
    """The game's dialogs are white or pale blue panels over the middle of the screen."""
    with Image.open(path) as picture:
        rgb = picture.convert("RGB")
        x0, y0, w, h = scene_area(*rgb.size)
        middle = rgb.crop((int(x0 + w / 8), int(y0 + h * 0.15), int(x0 + w * 7 / 8),
                           int(y0 + h * 0.85))).resize((60, 60))
        white = sum(1 for r, g, b in middle.getdata() if pale(r, g, b))
        return white >= 0.3 * 60 * 60


def stuck_spans(shots_dir, stuck_seconds):
    """Runs of identical pictures at least stuck_seconds long (one picture a second) that no dialog
    explains."""
    names = sorted(n for n in os.listdir(shots_dir) if n.endswith(".png"))
    digests = []
    for n in names:
        with open(os.path.join(shots_dir, n), "rb") as f:
            digests.append(hashlib.sha1(f.read()).hexdigest())
    spans, start = [], 0
    for i in range(1, len(digests) + 1):
        if i == len(digests) or digests[i] != digests[start]:
            if i - start >= stuck_seconds and not shows_a_dialog(os.path.join(shots_dir, names[start])):
                spans.append((names[start], names[i - 1]))
            start = i
    return spans


def one_run(binary, assets, seed, index, seconds, stuck_seconds, keep):
    rng = random.Random(seed * 100003 + index)
    lang = LANGS[index % len(LANGS)]
    work = tempfile.mkdtemp(prefix=f"corvalisse_monkey_{seed}_{index}_")
    data = os.path.join(work, "data")
    shots = os.path.join(work, "shots")
    os.makedirs(data)
    os.makedirs(shots)
    script = os.path.join(work, "run.script")
    with open(script, "w") as f:
        f.write("\n".join(make_script(rng, seconds, shots)) + "\n")
    cmd = [binary, "--headless", "--fixed-step", "--size", "640x1136", "--data-dir", data, "--language", lang,
           "--script", script]
    if assets:
        cmd += ["--assets", assets]
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=900)
    problems = []
    if done.returncode != 0:
        problems.append(f"exited {done.returncode}: {done.stderr[-1500:]}")
    problems += check_database(os.path.join(data, "corvalisse.db"))
    for first, last in stuck_spans(shots, stuck_seconds):
        problems.append(f"the screen stood still from {first} to {last} while input kept coming")
    if problems and keep:
        kept = os.path.join(keep, f"seed{seed}_run{index}")
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(work, kept)
        problems.append(f"the run's script, data and pictures are in {kept}")
    shutil.rmtree(work, ignore_errors=True)
    return index, lang, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--assets")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--runs", type=int, default=8)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--stuck", type=float, default=12, help="seconds of one unchanged picture that count as stuck")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--run", type=int, help="only this run of the seed (to replay a failure)")
    parser.add_argument("--keep", help="copy a failing run's script, data and pictures here")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    assets = args.assets and os.path.abspath(args.assets)
    indices = [args.run] if args.run is not None else list(range(args.runs))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(one_run, binary, assets, args.seed, i, args.seconds, args.stuck, args.keep)
                   for i in indices]
        for future in concurrent.futures.as_completed(futures):
            index, lang, problems = future.result()
            if problems:
                failed += 1
                print(f"monkey: seed {args.seed} run {index} ({lang}) FAILED; replay with: "
                      f"{sys.argv[0]} {args.binary} --seed {args.seed} --run {index} --seconds {args.seconds:g}",
                      file=sys.stderr)
                for p in problems:
                    print(f"  {p}", file=sys.stderr)
    print(f"monkey: {len(indices) - failed} of {len(indices)} runs of seed {args.seed} passed", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
