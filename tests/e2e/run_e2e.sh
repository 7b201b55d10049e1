#!/bin/sh
# Whole-game runs of the desktop program, headless, from a fresh data folder, checked against the
# database, the settings and the screenshots they leave behind.
#
#   run_e2e.sh CORVALISSE CASE OUT_DIR
#
# CASE: first_start (a fresh install up to the stage select, then a second start on the same
# data), broken_install (a damaged sound), play_clear (a fresh install plays its first stage to the
# clear effect) or play_fail (then, in Japanese, fails the second stage). OUT_DIR is emptied and
# keeps the pictures, the program's output and the data folder for a look afterwards.
set -eu

BIN=$1
CASE=$2
OUT=$3
. "$(dirname "$0")/e2e_common.sh"

# A page the game opens (the privacy policy) goes to a stand-in that notes the address, never to
# the machine's real browser.
mkdir -p "$OUT/.bin"
printf '#!/bin/sh\necho "$*" >>"%s/opened.txt"\n' "$OUT" >"$OUT/.bin/xdg-open"
chmod +x "$OUT/.bin/xdg-open"

# Further options and environment variables for the next runs (e.g. --language ja,
# CORVALISSE_VERBOSE=1).
RUN_OPTIONS=""
RUN_ENV=""

# run NAME SCRIPT DATA_DIR [ASSETS]: one run, its pictures in OUT/NAME
run() {
    mkdir -p "$OUT/$1"
    # A fresh install follows the system locale: these runs are the Hong Kong Chinese game.
    # shellcheck disable=SC2086 # RUN_OPTIONS and RUN_ENV are lists of words
    (cd "$OUT/$1" && env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 $RUN_ENV PATH="$OUT/.bin:$PATH" "$BIN" --headless --fixed-step --data-dir "$3" --assets "${4:-$ASSETS}" \
        --script "$HERE/$2" $RUN_OPTIONS >stdout.txt 2>stderr.txt) || fail "$1: exit code $? (see $OUT/$1/stderr.txt)"
}

setting() { # the value of a key in the settings file
    sed -n "s|.*key=\"$1\"[^>]*>\([^<]*\)</entry>.*|\1|p" "$DATA/UserDefault.xml"
}

sql() { sqlite3 "$DATA/corvalisse.db" "$1"; }

not_black() { # FILE: a picture with something on it
    [ "$($PNG mean "$1")" -gt 60 ] || fail "$1 is (nearly) black"
}

pixels() { # FILE R G B DIST Y0 Y1: how many pixels of rows Y0..Y1 are near the colour
    $PNG near "$@"
}

# The first stage cleared on a fresh install, checked against the database and the pictures.
play_first_stage() {
    run clear play_clear.script "$DATA"
    [ "$(sql 'select status from stage_user where stage_id = 1001')" = 3 ] || fail "stage 1001 is not PERFECT"
    [ "$(sql 'select stage_id || ":" || status from stage_user where stage_id in (1002, 1003, 1004)')" = \
        "$(printf '1002:1\n1003:1\n1004:1')" ] || fail "the first clear did not open stages 1002-1004"
    [ "$(sql 'select apple_count from section_user where section_id = 1')" = 2 ] ||
        fail "a perfect first clear did not give section 1 two apples"
    [ "$(setting 0)" = 1002 ] || fail "FOCUS_STAGE_ID is '$(setting 0)', not 1002"
    # The board before the flick, then the red banner of the clear, then its buttons (green again,
    # orange next).
    [ "$(pixels clear/board.png 210 50 50 50 0.15 0.3)" -lt 100 ] || fail "a red banner before the clear"
    [ "$(pixels clear/clear.png 210 50 50 50 0.15 0.3)" -gt 5000 ] || fail "no clear banner"
    [ "$(pixels clear/clear_buttons.png 80 190 70 50 0.6 0.7)" -gt 500 ] || fail "no again button"
    [ "$(pixels clear/clear_buttons.png 250 140 40 40 0.6 0.7)" -gt 500 ] || fail "no next button"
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
    # The start's debug lines say when the cloud services start; they are written only when asked.
    RUN_OPTIONS="--verbose"
    run first first_start.script "$DATA"
    RUN_OPTIONS=""
    grep -q "native start" first/stderr.txt || fail "--verbose did not write the start's debug lines"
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
    grep -q "native start\|init firebase" second/stderr.txt && fail "a start not asked to wrote its debug lines"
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
    RUN_ENV="CORVALISSE_VERBOSE=1"
    run broken broken_install.script "$DATA" "$BROKEN"
    RUN_ENV=""
    grep -q 'audio/se/jump.mp3' broken/stderr.txt || fail "stderr does not name the broken sound"
    grep -q "native start" broken/stderr.txt || fail "CORVALISSE_VERBOSE=1 did not write the start's debug lines"
    grep -q "init firebase" broken/stderr.txt && fail "the game went on despite the broken sound"
    # The error screen: dark red, with text.
    [ "$($PNG near broken/error.png 120 20 20 30 0 1)" -gt 200000 ] || fail "no error screen"
    [ "$($PNG near broken/error.png 255 255 255 120 0 1)" -gt 500 ] || fail "the error screen has no text"
    # Nothing was built or written.
    [ ! -e "$DATA/corvalisse.db" ] || fail "a database was made for a broken install"
    ;;
play_clear)
    DATA="$OUT/data"
    play_first_stage
    ;;
play_fail)
    DATA="$OUT/data"
    play_first_stage
    sql 'select * from stage_user; select * from item_user; select apple_count from section_user;' >progress_before.txt
    # This time the player has chosen Japanese.
    RUN_OPTIONS="--language ja"
    run fail play_fail.script "$DATA"
    RUN_OPTIONS=""
    # A failure records nothing: the stage stays open, the apples and tickets stay, the stage
    # select still shows stage 2 first.
    sql 'select * from stage_user; select * from item_user; select apple_count from section_user;' >progress_after.txt
    cmp -s progress_before.txt progress_after.txt || fail "the failure changed the progress"
    [ "$(setting 0)" = 1002 ] || fail "FOCUS_STAGE_ID is '$(setting 0)', not 1002"
    [ "$(setting 800)" = 1 ] || fail "the language is not Japanese"
    # The fail screen's buttons: pink hint and green again, and no clear banner or next button.
    [ "$(pixels fail/fail_buttons.png 235 90 130 40 0.6 0.7)" -gt 500 ] || fail "no hint button"
    [ "$(pixels fail/fail_buttons.png 80 190 70 50 0.6 0.7)" -gt 500 ] || fail "no again button"
    [ "$(pixels fail/fail_buttons.png 250 140 40 40 0.6 0.7)" -lt 100 ] || fail "a next button on failure"
    [ "$(pixels fail/fail.png 210 50 50 50 0.15 0.3)" -lt 100 ] || fail "a clear banner on failure"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok ($CASE): pictures in $OUT"
