#!/bin/sh
# Whole-game runs of the desktop program, headless, from a fresh data folder, checked against the
# database, the settings and the screenshots they leave behind.
#
#   run_e2e.sh CORVALISSE CASE OUT_DIR
#
# CASE: first_start (a fresh install up to the stage select, then a second start on the same
# data) or broken_install (a damaged sound). OUT_DIR is emptied and keeps the pictures, the
# program's output and the data folder for a look afterwards.
set -eu

BIN=$1
CASE=$2
OUT=$3
HERE=$(cd "$(dirname "$0")" && pwd)
ASSETS=$(cd "$HERE/../../assets" && pwd)
PNG="python3 $HERE/png_stats.py"

rm -rf "$OUT"
mkdir -p "$OUT"
cd "$OUT"

fail() {
    echo "FAIL ($CASE): $*" >&2
    exit 1
}

# run NAME SCRIPT DATA_DIR [ASSETS]: one run, its pictures in OUT/NAME
run() {
    mkdir -p "$OUT/$1"
    # A fresh install follows the system locale: these runs are the Hong Kong Chinese game.
    (cd "$OUT/$1" && env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$BIN" --headless --fixed-step --data-dir "$3" --assets "${4:-$ASSETS}" \
        --script "$HERE/$2" >stdout.txt 2>stderr.txt) || fail "$1: exit code $? (see $OUT/$1/stderr.txt)"
}

setting() { # the value of a key in the settings file
    sed -n "s|.*key=\"$1\"[^>]*>\([^<]*\)</entry>.*|\1|p" "$DATA/UserDefault.xml"
}

sql() { sqlite3 "$DATA/corvalisse.db" "$1"; }

not_black() { # FILE: a picture with something on it
    [ "$($PNG mean "$1")" -gt 60 ] || fail "$1 is (nearly) black"
}

label_shown() { # DIR: one of the title pictures shows the blue tap label near y = 270
    for shot in "$1"/title_a.png "$1"/title_b.png "$1"/title_c.png "$1"/title_d.png; do
        [ "$($PNG near "$shot" 3 120 180 60 0.72 0.80)" -gt 300 ] && return 0
    done
    fail "no title picture in $1 shows the tap label"
}

case "$CASE" in
first_start)
    DATA="$OUT/data"
    run first first_start.script "$DATA"
    grep -q "init firebase" first/stderr.txt || fail "the cloud services were not started"

    # The database: every version built, the first stage open, the starting tickets.
    for version in $(tr ';' ' ' <"$ASSETS/init/version.txt"); do
        [ "$(setting "IsInitVersion_$version")" = true ] || fail "version $version is not marked built"
    done
    [ "$(setting PendingUpgradeVersions)" = "" ] || fail "upgrade steps left over"
    [ "$(setting 0)" = 1001 ] || fail "FOCUS_STAGE_ID is '$(setting 0)', not 1001"
    [ "$(setting 800)" = 2 ] || fail "a fresh install did not store Hong Kong Chinese"
    [ "$(sql 'select count(*) from stage')" -gt 0 ] || fail "no stages"
    [ "$(sql "select count(*) from msg where id = 'tap_to_start'")" = 1 ] || fail "no tap_to_start message"
    [ "$(sql 'select status from stage_user where stage_id = 1001')" = 1 ] || fail "stage 1001 is not open"
    [ -n "$(sql "select qty from item_user where id = 'hint_ticket'")" ] || fail "no hint tickets row"

    # The pictures: the title with its tap label, still the title after the share button, the
    # fade half-way (dark), then the stage select.
    for shot in first/title_a.png first/title_after_share.png first/stage_select.png; do
        [ "$($PNG size "$shot")" = "450 800" ] || fail "$shot is not 450 x 800"
        not_black "$shot"
    done
    label_shown first
    [ "$($PNG diff first/title_a.png first/title_after_share.png)" -lt 12 ] ||
        fail "the share button left the title"
    [ "$($PNG mean first/fade_middle.png)" -lt 40 ] || fail "the switch to the stage select is not fading"
    [ "$($PNG diff first/title_a.png first/stage_select.png)" -gt 15 ] || fail "the stage select never came"

    # A second start: nothing is built again, the stages and items are as they were (the stage
    # select keeps its own flags in section_user), the tap label shows.
    cp "$DATA/UserDefault.xml" settings_before.xml
    sql 'select * from stage_user; select * from item_user; select count(*) from section_user;' >progress_before.txt
    run second second_start.script "$DATA"
    sql 'select * from stage_user; select * from item_user; select count(*) from section_user;' >progress_after.txt
    cmp -s progress_before.txt progress_after.txt || fail "the second start changed the progress"
    grep -v 'key="300"' settings_before.xml >a.xml || true
    grep -v 'key="300"' "$DATA/UserDefault.xml" >b.xml || true
    cmp -s a.xml b.xml || fail "the second start changed the settings"
    label_shown second
    [ "$($PNG diff second/title_a.png second/stage_select.png)" -gt 15 ] || fail "the stage select never came"
    ;;
broken_install)
    # The shipped assets with one sound replaced by bytes that are no sound.
    BROKEN="$OUT/assets"
    mkdir -p "$BROKEN/audio/se"
    for entry in "$ASSETS"/*; do
        [ "$(basename "$entry")" = audio ] || ln -s "$entry" "$BROKEN/"
    done
    ln -s "$ASSETS/audio/bgm" "$BROKEN/audio/bgm"
    for sound in "$ASSETS"/audio/se/*; do
        ln -s "$sound" "$BROKEN/audio/se/"
    done
    rm "$BROKEN/audio/se/jump.mp3"
    echo "not a sound" >"$BROKEN/audio/se/jump.mp3"

    DATA="$OUT/data"
    run broken broken_install.script "$DATA" "$BROKEN"
    grep -q 'audio/se/jump.mp3' broken/stderr.txt || fail "stderr does not name the broken sound"
    grep -q "init firebase" broken/stderr.txt && fail "the game went on despite the broken sound"
    # The error screen: dark red, with text.
    [ "$($PNG near broken/error.png 120 20 20 30 0 1)" -gt 200000 ] || fail "no error screen"
    [ "$($PNG near broken/error.png 255 255 255 120 0 1)" -gt 500 ] || fail "the error screen has no text"
    # Nothing was built or written.
    [ ! -e "$DATA/corvalisse.db" ] || fail "a database was made for a broken install"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok ($CASE): pictures in $OUT"
