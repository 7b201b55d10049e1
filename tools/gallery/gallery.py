#!/usr/bin/python3
"""Pictures of every screen of the game in every language, from headless runs of the real program.

    gallery.py CORVALISSE OUT [--assets DIR] [--only NAME,NAME] [--langs ja,zh-HK,en] [--jobs N]

Writes OUT/ja/*.png, OUT/zh-HK/*.png, OUT/en/*.png and OUT/index.html (the languages side by side), and
the title, stage select, play, a dialog and a clear again in landscape windows (wide_WxH_*.png). Each
screen is one scripted run from a data folder prepared the way the game itself would have left it:
the language is the stored setting the game reads at start-up, progress is rows in the game
database and flags in the settings file. The runs share nothing, so they run in parallel.
"""
import argparse
import concurrent.futures
import html
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = {"ja": 1, "zh-HK": 2, "en": 3}  # the game's stored language numbers
KEYS = {"up": 0, "down": 1, "right": 2, "left": 3}
KEY_OF = {v: k for k, v in KEYS.items()}

# Design points on a 640 x 1136 window (the gallery's size: one point per pixel).
TITLE_TAP = "tap 320 600"
# Close buttons: a panel grows with its content (the tutorial pictures are 540 and 720 tall), and its
# button moves down with it.
DIALOG_CLOSE = "tap 320 348"
TUTORIAL_1_CLOSE = "tap 320 248"
TUTORIAL_2_CLOSE = "tap 320 158"
MENU = "tap 580 1076"
HINT = "tap 480 1076"
HINT_NEXT = "tap 520 288"
PAGE_NEXT = "tap 615 500"
SECTION_RIGHT = "tap 580 920"
STAGE_SLOTS = [(128 + 192 * (i % 3), 735 - 175 * (i // 3)) for i in range(12)]

# Landscape windows (an ordinary monitor in fullscreen, a wide browser window). The game shows its
# widest upright shape in the middle of them, so the visible area is this many points wide.
WIDE_SIZES = [(1280, 720), (1920, 1080)]
WIDEST_VISIBLE_WIDTH = 1136 * 3 / 4


def visible_width(width, height):
    return max(640.0, min(WIDEST_VISIBLE_WIDTH, width / height * 1136))


def wide_tap(x, y, w, anchor):
    """A tap on something placed for the 640-point design at a visible width w: things in the middle
    move by half the extra width, things on the right edge by all of it."""
    shift = {"left": 0.0, "centre": (w - 640) / 2, "right": w - 640}[anchor]
    return f"tap {x + shift:.0f} {y}"


def wide_stage_slot(i, w):
    start = int(w / 5)
    step = int((w - 2 * start) / 2)
    return f"tap {start + step * (i % 3)} {735 - 175 * (i // 3)}"


def settings_path(data):
    return os.path.join(data, "UserDefault.xml")


def write_settings(data, values):
    """Merges typed values into the settings file (the layout the engine's store writes)."""
    path = settings_path(data)
    entries = {}
    if os.path.exists(path):
        for e in ET.parse(path).getroot().iter("entry"):
            entries[e.get("key")] = (e.get("type"), e.text or "")
    for key, value in values.items():
        if isinstance(value, bool):
            entries[str(key)] = ("bool", "true" if value else "false")
        elif isinstance(value, int):
            entries[str(key)] = ("int", str(value))
        else:
            entries[str(key)] = ("string", value)
    root = ET.Element("settings")
    for key in sorted(entries):
        kind, text = entries[key]
        e = ET.SubElement(root, "entry", key=key, type=kind)
        e.text = text
    ET.ElementTree(root).write(path, encoding="utf-8", xml_declaration=True)


def run(binary, assets, data, script_lines, workdir, size="640x1136"):
    script = os.path.join(workdir, "run.script")
    with open(script, "w") as f:
        f.write("\n".join(script_lines + ["quit"]) + "\n")
    cmd = [binary, "--headless", "--fixed-step", "--size", size, "--data-dir", data, "--script", script]
    if assets:
        cmd += ["--assets", assets]
    done = subprocess.run(cmd, cwd=workdir, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)} exited {done.returncode}:\n{done.stderr[-2000:]}")


def hint_keys(db, stage_id):
    with sqlite3.connect(db) as con:
        rows = con.execute("select direction from stage_hint where stage_id = ? order by move_no", (stage_id,))
        # A flick while the seal still slides is not a move: let each slide (and the animals' steps)
        # end first.
        keys = []
        for (d,) in rows:
            keys += [f"key {KEY_OF[d]}", "wait 1.5s"]
        return keys


# Progress a player could have: every section open, every stage cleared (every third perfectly),
# all greetings said and all tutorials seen, so a run shows only what it asks for.
def seasoned(db, data, apples=60, focus=1001, greetings_said=True):
    with sqlite3.connect(db) as con:
        sections = [s for (s,) in con.execute("select section_id from section order by section_no")]
        flags = 1 | 2 | 4 | 8 | 16 if greetings_said else 0
        for s in sections:
            con.execute("insert or replace into section_user values (?, 0, ?, ?)", (s, apples, flags))
        for (stage, no) in con.execute("select stage_id, stage_no from stage").fetchall():
            con.execute("insert or replace into stage_user values (?, ?)", (stage, 3 if no % 3 == 0 else 2))
    settings = {0: focus, 300: True, 100: True}
    for kind in range(0, 8):
        settings[f"600_{kind}"] = True
        settings[f"700_{kind}"] = True
    write_settings(data, settings)


def section_count(db):
    with sqlite3.connect(db) as con:
        return con.execute("select count(*) from section").fetchone()[0]


def stages_in(db, section):
    with sqlite3.connect(db) as con:
        return con.execute("select count(*) from stage where section_id = ?", (section,)).fetchone()[0]


def enter_stage_select():
    return ["wait 2.5s", TITLE_TAP, "wait 3s"]


def play(stage_no_on_page, extra):
    x, y = STAGE_SLOTS[stage_no_on_page]
    return enter_stage_select() + [f"tap {x} {y}", "wait 3s"] + extra


def scenarios(db):
    """(name, preparation(db, data), script lines) for every screen after the first start."""
    out = []
    n_sections = section_count(db)
    for s in range(1, n_sections + 1):
        pages = max(1, (stages_in(db, s) + 11) // 12)
        lines = enter_stage_select() + [f"screenshot stage_select_s{s}_p1.png"]
        for p in range(2, pages + 1):
            lines += [PAGE_NEXT, "wait 1s", f"screenshot stage_select_s{s}_p{p}.png"]
        out.append((f"stage_select_s{s}", lambda db, data, s=s: seasoned(db, data, focus=s * 1000 + 1), lines))
    out.append(("stage_select_complete",
                lambda db, data: seasoned(db, data, apples=120),
                enter_stage_select() + ["wait 1s", "screenshot stage_select_complete_pop.png", "wait 3s",
                                        "screenshot stage_select_complete.png"]))
    # A hint ticket on its way: the countdown under the ledge while the guide stands in the middle.
    def countdown(db, data):
        seasoned(db, data)
        write_settings(data, {2: str(int(time.time()) - 3600)})
    out.append(("stage_select_countdown", countdown,
                enter_stage_select()[:-1] + ["wait 2s", "screenshot stage_select_countdown.png"]))
    # A fresh player's stage select: only the first section open; the arrow to the next one opens
    # the notice instead.
    out.append(("locked_notice", lambda db, data: write_settings(data, {300: True}),
                enter_stage_select() + [SECTION_RIGHT, "wait 1s", "screenshot locked_notice.png"]))

    def greeting(flags, apples, sections_open):
        def prepare(db, data):
            seasoned(db, data, apples=apples)
            with sqlite3.connect(db) as con:
                con.execute("update section_user set flags = ? where section_id = 1", (flags,))
                con.execute("delete from section_user where section_id > ?", (sections_open,))
        return prepare

    for name, flags, apples, open_ in (("greeting_open", 1 | 2 | 4 | 8 | 16, 60, 2),
                                       ("greeting_apple_25", 1, 30, 5), ("greeting_apple_50", 1, 60, 5),
                                       ("greeting_apple_100", 1, 100, 5), ("greeting_apple_120", 1, 120, 5)):
        if name == "greeting_open":
            def prepare(db, data, apples=apples):
                seasoned(db, data, apples=apples)
                with sqlite3.connect(db) as con:
                    con.execute("update section_user set flags = 0 where section_id = 2")
        else:
            prepare = greeting(flags, apples, open_)
        out.append((name, prepare, ["wait 2.5s", TITLE_TAP, "wait 4.5s", f"screenshot {name}.png"]))

    # The first play ever: tutorial 1, then the kinds picture with the rock marked.
    out.append(("tutorial_first", lambda db, data: write_settings(data, {300: True}),
                play(0, ["screenshot tutorial_1.png", TUTORIAL_1_CLOSE, "wait 1.5s", "screenshot tutorial_2_rock.png"])))
    # Each section's first stage, its new kinds explained, then the play itself, its menu and
    # the how-to-play page from the menu.
    for s in range(1, n_sections + 1):
        def prepare(db, data, s=s):
            seasoned(db, data, focus=s * 1000 + 1)
            settings = {}
            for kind in range(0, 8):
                settings[f"600_{kind}"] = s == 1
                settings[f"700_{kind}"] = s == 1
            write_settings(data, settings)
        lines = play(0, [f"screenshot tutorial_kinds_s{s}.png", TUTORIAL_2_CLOSE, "wait 1s",
                         f"screenshot play_s{s}.png"])
        if s == 1:
            lines += [MENU, "wait 1s", "screenshot menu.png", "tap 485 548", "wait 1s",
                      "screenshot menu_how_to_play.png", TUTORIAL_2_CLOSE, "wait 1s", DIALOG_CLOSE, "wait 1s",
                      "screenshot menu_closed.png"]
        out.append((f"play_s{s}", prepare, lines))

    # Hint pages of a longer stage, with a two-digit move counter on the play.
    def long_stage(db, data):
        seasoned(db, data, focus=1045)
        write_settings(data, {})
    hint_lines = play(8, ["screenshot play_two_digits.png", HINT, "wait 1.5s", "screenshot hint_page_1.png",
                          HINT_NEXT, "wait 1s", "screenshot hint_page_2.png"])
    for page in range(3, len(hint_keys(db, 1045)) // 2 + 1):  # on to the hint's last page
        hint_lines += [HINT_NEXT, "wait 1s"]
    hint_lines += ["screenshot hint_page_last.png"]
    out.append(("hint", long_stage, hint_lines))

    # Results on the first stage: the hint's one move is a perfect clear; right then back left a clear.
    fresh = lambda db, data: write_settings(data, {300: True, 100: True, "600_2": True})
    out.append(("clear_perfect", fresh, play(0, ["wait 1s"] + hint_keys(db, 1001) + [
        "wait 2s", "screenshot clear_perfect_a.png", "wait 2s", "screenshot clear_perfect_b.png",
        "wait 3s", "screenshot clear_perfect_c.png"])))
    out.append(("clear", fresh, play(0, ["wait 1s", "key right", "wait 1s", "key left", "wait 2s",
                                         "screenshot clear_a.png", "wait 2s", "screenshot clear_b.png",
                                         "wait 3s", "screenshot clear_c.png"])))
    # The second stage: the seal slides up and down the right-hand column; five such slides use up
    # its move limit of five away from the apple.
    def second_open(db, data):
        fresh(db, data)
        with sqlite3.connect(db) as con:
            con.execute("insert or replace into stage_user values (1002, 1)")
    out.append(("fail", second_open, play(1, ["wait 1s"] + ["key down", "wait 1s", "key up", "wait 1s"] * 2 +
                                          ["key down", "wait 2s", "screenshot fail_a.png", "wait 3s",
                                           "screenshot fail_b.png"])))
    # The messages after a clear: a section opened, a 50-apple milestone with its ticket (both from
    # the first stage), every section full and every stage cleared (from the last stage of the last
    # section, whose clear opens nothing, so the congratulations are not held back).
    def before_clear(stage, apples, status_all=None, all_sections=None):
        def prepare(db, data):
            seasoned(db, data, apples=all_sections or 0, focus=stage)
            with sqlite3.connect(db) as con:
                if all_sections is None:
                    con.execute("delete from section_user where section_id > 1")
                    con.execute("delete from stage_user")
                if status_all is not None:
                    con.execute("insert or replace into stage_user select stage_id, ? from stage", (status_all,))
                con.execute("insert or replace into stage_user values (?, 1)", (stage,))
                con.execute("update section_user set apple_count = ? where section_id = ?", (apples, stage // 1000))
        return prepare

    message_shots = lambda name: [f"screenshot {name}_1.png", DIALOG_CLOSE, "wait 1s", f"screenshot {name}_2.png",
                                  DIALOG_CLOSE, "wait 1s", f"screenshot {name}_3.png"]
    with sqlite3.connect(db) as con:
        last = con.execute("select max(stage_id) from stage").fetchone()[0]
    last_slot = (last % 1000 - 1) % 12
    for name, stage, prepare in (
            ("msg_section_opened", 1001, before_clear(1001, 38)),
            ("msg_fifty_apples", 1001, before_clear(1001, 48)),
            ("msg_all_perfect", last, before_clear(last, 118, status_all=3, all_sections=120)),
            ("msg_all_clear", last, before_clear(last, 60, status_all=2, all_sections=60))):
        slot = 0 if stage == 1001 else last_slot
        out.append((name, prepare, play(slot, ["wait 1s"] + hint_keys(db, stage) + ["wait 6s"] + message_shots(name))))
    return out


def wide_scenarios(db):
    """(name, preparation, script lines, window size) of the landscape pictures: the title, the stage
    select, a play with its menu open, and a clear, each in every wide window."""
    out = []
    fresh = lambda db, data: write_settings(data, {300: True, 100: True, "600_2": True})
    for width, height in WIDE_SIZES:
        w = visible_width(width, height)
        size = f"{width}x{height}"
        tag = f"wide_{size}"
        enter = ["wait 2.5s", wide_tap(320, 600, w, "centre"), "wait 3s"]
        out.append((f"{tag}_title", lambda db, data: seasoned(db, data), ["wait 2.5s", f"screenshot {tag}_title.png"],
                    size))
        out.append((f"{tag}_stage_select", lambda db, data: seasoned(db, data),
                    enter + [f"screenshot {tag}_stage_select.png"], size))
        out.append((f"{tag}_play", fresh,
                    enter + [wide_stage_slot(0, w), "wait 3s", f"screenshot {tag}_play.png",
                             wide_tap(580, 1076, w, "right"), "wait 1s", f"screenshot {tag}_menu.png"], size))
        out.append((f"{tag}_clear", fresh,
                    enter + [wide_stage_slot(0, w), "wait 3s", "wait 1s"] + hint_keys(db, 1001) +
                    ["wait 7s", f"screenshot {tag}_clear.png"], size))
    return out


def gallery(binary, out, assets, only, jobs):
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="corvalisse_gallery_")
    try:
        shots = {}

        def first_start(lang):
            # The first start: the splash, the loading counter, the title, the greeting.
            pics = os.path.join(out, lang)
            os.makedirs(pics, exist_ok=True)
            data = os.path.join(work, lang, "base")
            os.makedirs(data)
            write_settings(data, {800: LANGS[lang]})
            # The splash lasts 1.3 s; the build holds frames back while it runs, so the counter is
            # seen for a few frames only.
            lines = ["wait 0.8s", f"screenshot {pics}/splash.png", "wait 0.55s", f"screenshot {pics}/loading.png",
                     "wait 30s", f"screenshot {pics}/title.png",
                     TITLE_TAP, "wait 4.5s", f"screenshot {pics}/greeting_first.png", "tap 380 965",
                     "wait 1s", f"screenshot {pics}/stage_select_fresh.png"]
            run(binary, assets, data, lines, os.path.join(work, lang))
            return data

        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            bases = dict(zip(LANGS, pool.map(first_start, LANGS)))
            tasks = []
            for lang, base in bases.items():
                db = os.path.join(base, "corvalisse.db")
                for name, prepare, lines, *size in scenarios(db) + wide_scenarios(db):
                    if only and name not in only:
                        continue
                    tasks.append((lang, base, name, prepare, lines, size[0] if size else "640x1136"))

            def one(task):
                lang, base, name, prepare, lines, size = task
                run_dir = os.path.join(work, lang, name)
                data = os.path.join(run_dir, "data")
                shutil.copytree(base, data)
                prepare(os.path.join(data, "corvalisse.db"), data)
                pics = os.path.join(out, lang)
                lines = [l.replace("screenshot ", f"screenshot {pics}/") for l in lines]
                run(binary, assets, data, lines, run_dir, size)
                return name

            for done in pool.map(one, tasks):
                print("gallery:", done, file=sys.stderr)
            for lang in LANGS:
                broken_sound(binary, assets, work, out, lang)
        write_index(out)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def broken_sound(binary, assets, work, out, lang):
    """A damaged install: one sound is not a sound. The game names it on its error screen."""
    source = os.path.abspath(assets or os.path.join(HERE, "..", "..", "assets"))
    broken = os.path.join(work, lang, "broken_assets")
    os.makedirs(os.path.join(broken, "audio", "se"))
    for entry in os.listdir(source):
        if entry != "audio":
            os.symlink(os.path.join(source, entry), os.path.join(broken, entry))
    os.symlink(os.path.join(source, "audio", "bgm"), os.path.join(broken, "audio", "bgm"))
    for sound in os.listdir(os.path.join(source, "audio", "se")):
        if sound != "jump.mp3":
            os.symlink(os.path.join(source, "audio", "se", sound), os.path.join(broken, "audio", "se", sound))
    with open(os.path.join(broken, "audio", "se", "jump.mp3"), "w") as f:
        f.write("not a sound\n")
    data = os.path.join(work, lang, "broken_data")
    os.makedirs(data)
    write_settings(data, {800: LANGS[lang]})
    run(binary, broken, data, ["wait 40s", f"screenshot {os.path.join(out, lang)}/error_broken_sound.png"],
        os.path.join(work, lang))


def write_index(out):
    names = sorted(set().union(*(os.listdir(os.path.join(out, lang)) for lang in LANGS
                                 if os.path.isdir(os.path.join(out, lang)))))
    rows = []
    for n in names:
        if not n.endswith(".png"):
            continue
        cells = "".join(f'<td><img src="{lang}/{html.escape(n)}" width="320"></td>' for lang in LANGS)
        rows.append(f"<tr><th>{html.escape(n[:-4])}</th>{cells}</tr>")
    page = ("<!doctype html><meta charset=utf-8><title>Corvalisse screens</title>"
            "<style>body{font-family:sans-serif}th{text-align:right;vertical-align:top;padding:6px}"
            "img{border:1px solid #999}</style><table><tr><th></th>"
            + "".join(f"<th>{lang}</th>" for lang in LANGS) + "</tr>"
            + "\n".join(rows) + "</table>\n")
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("out")
    parser.add_argument("--assets")
    parser.add_argument("--only", default="")
    parser.add_argument("--langs", default="", help="a comma list of " + ", ".join(LANGS) + " (default: all)")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    only = set(filter(None, args.only.split(",")))
    langs = [l for l in args.langs.split(",") if l]
    unknown = [l for l in langs if l not in LANGS]
    if unknown:
        parser.error(f"unknown language {', '.join(unknown)} (choose from {', '.join(LANGS)})")
    for lang in [l for l in list(LANGS) if langs and l not in langs]:
        del LANGS[lang]
    gallery(os.path.abspath(args.binary), os.path.abspath(args.out), args.assets and os.path.abspath(args.assets),
            only, args.jobs)


if __name__ == "__main__":
    main()
