#!/bin/sh
# A fresh install played without a pointer, from the title to a clear and back to the stage select:
# keys_only with the keyboard in English in an upright 640 x 1136 window, pad_only with a game
# controller (SDL's virtual one, heard through SDL's events as a plugged-in pad) in Japanese in a
# 1280 x 720 window. Checked against the database and against the focus ring in the pictures: none
# before the first key and none in play, and on each screen round the button that should have it.
# The keyboard's run is recorded, and its recording plays again to the same pictures.
#
#   focus_play.sh CORVALISSE CASE OUT_DIR
set -eu

BIN=$1
CASE=$2
OUT=$3
. "$(dirname "$0")/e2e_common.sh"
DATA="$OUT/data"

case "$CASE" in
keys_only) SCRIPT=keys_only.script SIZE=640x1136 LANGUAGE=en ;;
pad_only) SCRIPT=pad_only.script SIZE=1280x720 LANGUAGE=ja ;;
*) fail "unknown case" ;;
esac
WIDTH=${SIZE%x*}
HEIGHT=${SIZE#*x}

play() { # SCRIPT DATA_DIR [OPTION...]: one run in this folder
    script=$1 data=$2
    shift 2
    env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$BIN" --headless --fixed-step --size "$SIZE" --data-dir "$data" \
        --assets "$ASSETS" --language "$LANGUAGE" --script "$script" "$@" >stdout.txt 2>stderr.txt ||
        fail "exit code $? (see $PWD/stderr.txt)"
}
if [ "$CASE" = keys_only ]; then
    play "$HERE/$SCRIPT" "$DATA" --record "$OUT/recording.txt"
    grep -q '^key enter$' recording.txt && grep -q '^key tab$' recording.txt ||
        fail "the recording does not name the keys"
    mkdir replay
    (cd replay && play "$OUT/recording.txt" "$OUT/replay_data")
    for shot in *.png; do
        cmp -s "$shot" "replay/$shot" || fail "the replay's $shot differs from the run's"
    done
else
    play "$HERE/$SCRIPT" "$DATA"
fi

sql() { sqlite3 "$DATA/corvalisse.db" "$1"; }

# The ring's amber, wherever it is drawn (its pulse stays within the distance).
ring_pixels() { $PNG near "$1" 255 196 12 40 0 1; }

# ring_at FILE X Y: the ring's middle is on the design point (X, Y) (y from the bottom), within a few
# points, in this run's window (the scene fills its height, at most a 3:4 upright shape wide, centred).
ring_at() {
    box=$($PNG box "$1" 255 196 12 40)
    [ "$box" != none ] || fail "$1 shows no focus ring (expected at $2, $3)"
    # shellcheck disable=SC2086 # the box is four numbers
    python3 - "$WIDTH" "$HEIGHT" "$2" "$3" $box <<'PY' || fail "$1: the ring is not round the button at $2, $3"
import sys
w, h, x, y, x0, y0, x1, y1 = (float(v) for v in sys.argv[1:])
scale = min(h / 1136, w / 640)
visible = min(w / scale, 1136 * 3 / 4)
left = (w - visible * scale) / 2
mx = ((x0 + x1) / 2 - left) / scale
my = 1136 - (y0 + y1) / 2 / scale
print(f"ring middle at ({mx:.0f}, {my:.0f})", file=sys.stderr)
sys.exit(0 if abs(mx - x) < 12 and abs(my - y) < 12 else 1)
PY
}

# The play: stage 1 cleared perfectly, the next stages open, the stage select's next stage.
[ "$(sql 'select status from stage_user where stage_id = 1001')" = 3 ] || fail "stage 1001 is not PERFECT"
[ "$(sql 'select status from stage_user where stage_id = 1002')" = 1 ] || fail "stage 1002 is not open"

[ "$(ring_pixels title_plain.png)" -lt 20 ] || fail "a ring before any key"
[ "$(ring_pixels board.png)" -lt 20 ] || fail "a ring in play, where the arrows flick"
for shot in title_focus select_focus rules_focus menu_focus hint_focus clear_focus select_after; do
    [ -f "$shot.png" ] || [ "$shot" = rules_focus ] || fail "no $shot.png"
    [ "$(ring_pixels "$shot.png")" -gt 500 ] || fail "$shot.png shows no focus ring"
done

# Where the ring stands: "tap to start", the first stage, the clear's next, then the second stage;
# in the pad's run also the notice of the closed section, the fail's again and the hint it shows.
VISIBLE=$(python3 -c "w, h = $WIDTH, $HEIGHT; s = min(h / 1136, w / 640); print(int(min(w / s, 852)))")
COLUMN=$((VISIBLE / 5))
STEP=$(((VISIBLE - 2 * COLUMN) / 2))
CENTRE=$((VISIBLE / 2))
ring_at title_focus.png "$CENTRE" 270
ring_at select_focus.png "$COLUMN" 735
ring_at clear_focus.png $((CENTRE - 320 + 509)) 398
ring_at select_after.png $((COLUMN + STEP)) 735
if [ "$CASE" = pad_only ]; then
    [ "$(ring_pixels select_notice.png)" -gt 500 ] || fail "the notice of a closed section shows no ring"
    # The failed stage 2: nothing recorded, the ring on again, the hint's close, then stage 2 again.
    [ "$(sql 'select status from stage_user where stage_id = 1002')" = 1 ] || fail "the failure changed stage 1002"
    ring_at fail_focus.png $((CENTRE - 320 + 512)) 398
    [ "$(ring_pixels fail_hint.png)" -gt 500 ] || fail "the hint from the fail screen shows no ring"
    [ "$(ring_pixels replay_board.png)" -lt 20 ] || fail "a ring in the fresh play after the hint"
    ring_at menu_quit.png $((CENTRE - 165)) $((568 + 40 + 15 - 75))
    ring_at select_last.png $((COLUMN + STEP)) 735
fi
echo "ok ($CASE): pictures in $OUT"
