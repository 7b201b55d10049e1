#!/bin/sh
# A scripted play recorded with --record, then the recording played again on a fresh data folder:
# the recording must bring every screenshot back byte for byte.
#
#   record_replay.sh CORVALISSE OUT_DIR
set -eu

BIN=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
ASSETS=$(cd "$HERE/../../assets" && pwd)

rm -rf "$OUT"
mkdir -p "$OUT/played" "$OUT/replayed"
# Both runs in the same language, whatever the machine's locale.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

fail() {
    echo "FAIL (record_replay): $*" >&2
    exit 1
}

(cd "$OUT/played" && "$BIN" --headless --fixed-step --data-dir "$OUT/played/data" --assets "$ASSETS" \
    --script "$HERE/record_play.script" --record "$OUT/recording.txt" >stdout.txt 2>stderr.txt) ||
    fail "the recorded run failed (see $OUT/played/stderr.txt)"
grep -q '^key escape$' "$OUT/recording.txt" || fail "the back key is not in the recording"
grep -q '^swipe 320 540 420 540 3$' "$OUT/recording.txt" || fail "the swipe is not in the recording"
grep -q '^quit$' "$OUT/recording.txt" || fail "the recording does not end"
# The drag frame by frame as it was held, the two moves of its last frame as that frame's last point.
grep -q '^down 420 540$' "$OUT/recording.txt" || fail "the drag's press is not in the recording"
tr '\n' '|' <"$OUT/recording.txt" |
    grep -q 'down 420 540|wait 1|move 400 520|wait 1|move 380 470|wait 6|move 365 420|up 365 420|' ||
    fail "the drag is not recorded frame by frame"
grep -q '^resize 600 900$' "$OUT/recording.txt" || fail "the resize is not in the recording"

(cd "$OUT/replayed" && "$BIN" --headless --fixed-step --data-dir "$OUT/replayed/data" --assets "$ASSETS" \
    --script "$OUT/recording.txt" --record "$OUT/rerecording.txt" >stdout.txt 2>stderr.txt) ||
    fail "the replay failed (see $OUT/replayed/stderr.txt)"
# The replay did what the recording says, in the same frames: recorded again, it is the same script.
cmp -s "$OUT/recording.txt" "$OUT/rerecording.txt" || fail "the replay's own recording differs from the recording"

for shot in select tutorial stage moved dragged resized back; do
    [ -s "$OUT/played/$shot.png" ] || fail "the play took no $shot.png"
    cmp -s "$OUT/played/$shot.png" "$OUT/replayed/$shot.png" || fail "$shot.png differs after the replay"
done
# The play really moved: the stage before and after the flicks differ.
cmp -s "$OUT/played/stage.png" "$OUT/played/moved.png" && fail "the flicks changed nothing on screen"
cmp -s "$OUT/played/moved.png" "$OUT/played/dragged.png" && fail "the drag changed nothing on screen"
python3 "$HERE/png_stats.py" size "$OUT/played/resized.png" 2>/dev/null | grep -q '^600 900$' ||
    fail "the resized screenshot is not 600 x 900"
echo "ok (record_replay): pictures in $OUT"
