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

(cd "$OUT/replayed" && "$BIN" --headless --fixed-step --data-dir "$OUT/replayed/data" --assets "$ASSETS" \
    --script "$OUT/recording.txt" >stdout.txt 2>stderr.txt) ||
    fail "the replay failed (see $OUT/replayed/stderr.txt)"

for shot in select tutorial stage moved back; do
    [ -s "$OUT/played/$shot.png" ] || fail "the play took no $shot.png"
    cmp -s "$OUT/played/$shot.png" "$OUT/replayed/$shot.png" || fail "$shot.png differs after the replay"
done
# The play really moved: the stage before and after the flicks differ.
cmp -s "$OUT/played/stage.png" "$OUT/played/moved.png" && fail "the flicks changed nothing on screen"
echo "ok (record_replay): pictures in $OUT"
