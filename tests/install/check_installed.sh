#!/bin/sh
# An installed copy of the game starts headless as a new user would run it (no --assets, no
# --data-dir), builds its database in the user's data directory and reaches the stage select.
#
#   check_installed.sh PROGRAM OUT_DIR
#
# HOME is a fresh folder under OUT_DIR, so the data directory is OUT_DIR/home/.local/share/corvalisse.
set -eu

PROGRAM=$1
# Absolute: the run below changes into OUT/run, and HOME must still name OUT/home from there.
rm -rf "$2"
mkdir -p "$2"
OUT=$(cd "$2" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
PNG="python3 $HERE/../e2e/png_stats.py"

fail() {
    echo "FAIL (installed copy $PROGRAM): $*" >&2
    exit 1
}

mkdir -p "$OUT/home" "$OUT/run"
"$PROGRAM" --version | grep -q '^corvalisse [0-9]' || fail "--version does not say the version"
(cd "$OUT/run" && env -u XDG_DATA_HOME -u CORVALISSE_ASSETS -u LC_ALL -u LC_MESSAGES HOME="$OUT/home" LANG=C.UTF-8 \
    "$PROGRAM" --headless --fixed-step --script "$HERE/../e2e/first_start.script" \
    >stdout.txt 2>stderr.txt) || fail "exit code $? (see $OUT/run/stderr.txt)"

DATA="$OUT/home/.local/share/corvalisse"
[ -s "$DATA/corvalisse.db" ] || fail "no database in the user's data directory $DATA"
[ "$(sqlite3 "$DATA/corvalisse.db" 'select status from stage_user where stage_id = 1001')" = 1 ] ||
    fail "stage 1001 is not open"
[ "$($PNG mean "$OUT/run/stage_select.png")" -gt 60 ] || fail "the last picture is (nearly) black"
[ "$($PNG diff "$OUT/run/title_a.png" "$OUT/run/stage_select.png")" -gt 15 ] || fail "the stage select never came"
echo "ok: $PROGRAM built $DATA/corvalisse.db and reached the stage select (pictures in $OUT/run)"
