#!/bin/sh
# Whole-game runs on a damaged copy of the install, with a data folder that holds real progress:
# each damages one picture, sprite sheet or font, plays up to where the game loads it, and checks
# that the error screen names the file (on screen and on stderr), that the program ends normally,
# and that the player's progress in the database is as it was.
#
#   run_broken_assets.sh CORVALISSE progress PROGRESS_DIR
#       plays stage 1001 to a perfect clear on a fresh data folder, kept in PROGRESS_DIR
#   run_broken_assets.sh CORVALISSE CASE OUT_DIR PROGRESS_DIR
#       one damaged file (the cases are listed below); OUT_DIR keeps the pictures and output
set -eu

BIN=$1
CASE=$2
OUT=$3
PROGRESS=${4:-}
E2E_KEEP_OUT=1
. "$(dirname "$0")/e2e_common.sh"

# The progress that must survive: stages, items, and each section's status and apples (the
# guide's greeting flags in section_user may change on a visit).
progress() {
    sqlite3 "$1/corvalisse.db" 'select * from stage_user order by stage_id;
        select * from item_user order by id;
        select section_id, status, apple_count from section_user order by section_id;'
}

if [ "$CASE" = progress ]; then
    rm -rf "$OUT"
    mkdir -p "$OUT/run"
    (cd "$OUT/run" && "$BIN" --headless --fixed-step --data-dir "$OUT/data" --assets "$ASSETS" \
        --script "$HERE/broken_asset_progress.script" >stdout.txt 2>stderr.txt) ||
        fail "exit code $? (see $OUT/run/stderr.txt)"
    [ "$(sqlite3 "$OUT/data/corvalisse.db" 'select status from stage_user where stage_id = 1001')" = 3 ] ||
        fail "stage 1001 was not cleared perfectly (see $OUT/run/cleared.png)"
    [ "$(sqlite3 "$OUT/data/corvalisse.db" 'select apple_count from section_user where section_id = 1')" = 2 ] ||
        fail "the clear earned no apples"
    echo "ok ($CASE): progress in $OUT/data"
    exit 0
fi

# CASE: FILE (an asset path) | MODE (missing, junk, truncated) | LANGUAGE (1 Japanese, 2 Hong Kong
# Chinese) | WHERE (title, select, play: the scene that loads it)
case "$CASE" in
board_missing) damage_case="image/game_main/background/bg_stage.png missing 2 play" ;;
field_sheet_junk) damage_case="image/game_main/field_object/field_object.plist junk 1 play" ;;
field_picture_truncated) damage_case="image/game_main/field_object/field_object.png truncated 2 play" ;;
seal_picture_truncated) damage_case="image/game_main/character/game_seal_2.png truncated 1 play" ;;
seal_sheet_missing) damage_case="image/game_main/character/game_seal_normal.plist missing 2 play" ;;
hud_button_missing) damage_case="image/game_main/ui/btn_hint_zh_hk.png missing 2 play" ;;
hud_digit_junk) damage_case="image/game_main/ui/num_game_count_4.png junk 1 play" ;;
effect_button_missing) damage_case="image/game_main/ui/btn_next.png missing 1 play" ;;
effect_bitmap_truncated) damage_case="flash/game_clear/game_clear_3.png truncated 2 play" ;;
dialog_panel_truncated) damage_case="image/common/dialog/dialog.png truncated 2 select" ;;
select_arrow_missing) damage_case="image/stage_select/stage/arrow.png missing 2 select" ;;
select_button_junk) damage_case="image/stage_select/stage/btn_stage.png junk 1 select" ;;
guide_sheet_missing) damage_case="image/stage_select/character/stage_character_2.plist missing 2 select" ;;
guide_picture_truncated) damage_case="image/stage_select/character/stage_character_normal.png truncated 1 select" ;;
title_picture_missing) damage_case="image/title/title_zh_hk.png missing 2 title" ;;
font_truncated) damage_case="fonts/GenJyuuGothic-Bold.ttf truncated 2 title" ;;
font_junk) damage_case="fonts/GenJyuuGothic-Bold.ttf junk 2 title" ;;
font_missing) damage_case="fonts/GenJyuuGothic-Bold.ttf missing 2 title" ;;
*) fail "unknown case" ;;
esac
set -- $damage_case
FILE=$1
MODE=$2
LANGUAGE=$3
WHERE=$4
[ -n "$PROGRESS" ] && [ -e "$PROGRESS/data/corvalisse.db" ] || fail "no progress folder (run the progress case first)"

rm -rf "$OUT"
mkdir -p "$OUT/run"

# The damaged install: symbolic links to the shipped files, real folders only along the damaged
# file's path, and the file itself missing, replaced by junk or cut to a third.
damage() { # SOURCE_DIR TARGET_DIR REST_OF_PATH
    head=${3%%/*}
    for entry in "$1"/*; do
        name=$(basename "$entry")
        if [ "$name" != "$head" ]; then
            ln -s "$entry" "$2/$name"
        elif [ "$3" != "$head" ]; then
            mkdir "$2/$name"
            damage "$entry" "$2/$name" "${3#*/}"
        else
            case "$MODE" in
            missing) ;;
            junk) echo "this is not what the file should hold" >"$2/$name" ;;
            truncated) head -c "$(($(wc -c <"$entry") / 3))" "$entry" >"$2/$name" ;;
            esac
        fi
    done
}
mkdir "$OUT/assets"
damage "$ASSETS" "$OUT/assets" "$FILE"
[ -L "$OUT/assets/$FILE" ] && fail "the file to damage is still a link"

# The player's data folder, in the case's language.
cp -r "$PROGRESS/data" "$OUT/data"
sed -i "s|<entry key=\"800\" type=\"int\">[0-9]*</entry>|<entry key=\"800\" type=\"int\">$LANGUAGE</entry>|" \
    "$OUT/data/UserDefault.xml"
grep -q "<entry key=\"800\" type=\"int\">$LANGUAGE</entry>" "$OUT/data/UserDefault.xml" || fail "cannot set the language"
progress "$OUT/data" >"$OUT/progress_before.txt"

(cd "$OUT/run" && "$BIN" --headless --fixed-step --data-dir "$OUT/data" --assets "$OUT/assets" \
    --script "$HERE/broken_asset_$WHERE.script" >stdout.txt 2>stderr.txt) ||
    fail "exit code $? (see $OUT/run/stderr.txt)"

# The file itself, or for a bitmap of an animation the animation with the bitmap in its cause.
grep -F "cannot go on: the file" "$OUT/run/stderr.txt" | grep -qF "$FILE" || fail "stderr does not name $FILE"
# The error screen: dark red, with its text; not black, not the game.
SHOT="$OUT/run/error.png"
[ "$($PNG near "$SHOT" 120 20 20 30 0 1)" -gt 200000 ] || fail "no error screen in $SHOT"
[ "$($PNG near "$SHOT" 255 255 255 120 0 1)" -gt 500 ] || fail "the error screen in $SHOT has no text"
progress "$OUT/data" >"$OUT/progress_after.txt"
cmp -s "$OUT/progress_before.txt" "$OUT/progress_after.txt" || fail "the progress changed"
echo "ok ($CASE): $FILE $MODE, error screen in $SHOT"
