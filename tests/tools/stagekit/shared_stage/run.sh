#!/bin/sh
# A stage sent as a code: the editor copies stage 1005's code, the game opens it straight from the
# command line and it is cleared there, on a data folder of the run's own: the player's data folder
# is never made or touched, and nothing of the run is left behind. A cut or hostile code ends the
# start with its reason (exit 2) before anything opens.
# usage: run.sh STAGEKIT CORVALISSE ASSETS
set -eu
stagekit=$1
game=$2
assets=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/player" TMPDIR="$work/tmp"
mkdir -p player tmp
echo "the player's own" > player/marker
fail() { echo "shared stage: $*" >&2; exit 1; }

XDG_DATA_HOME="$work/editor" "$stagekit" edit --stage 1005 --assets "$assets" --headless --script "$here/copy.script" > copy.log 2>&1 ||
  { cat copy.log; fail "the editor gave no code"; }
code=$(sed -n 's/^stagekit edit: stage code[^:]*: \(cv1-[A-Za-z0-9_-]*\)$/\1/p' copy.log)
[ -n "$code" ] || { cat copy.log; fail "no code in the editor's log"; }
for size in 450x800 1280x720; do
  "$game" --headless --fixed-step --size "$size" --assets "$assets" --language en --stage-code "$code" \
    --script "$here/play.script" > play.log 2>&1 || { cat play.log; fail "the game did not play the code"; }
  [ -s shared_clear.png ] || fail "no screenshot of the clear ($size)"
  [ -n "${SHARED_STAGE_SHOTS:-}" ] && mkdir -p "$SHARED_STAGE_SHOTS" &&
    cp shared_start.png "$SHARED_STAGE_SHOTS/shared_start_$size.png" &&
    cp shared_clear.png "$SHARED_STAGE_SHOTS/shared_clear_$size.png"
  rm -f shared_*.png
done
[ "$(ls -A player)" = "marker" ] || fail "the player's data folder was touched: $(ls -A player)"
[ -z "$(ls -A tmp)" ] || fail "the run's data folder was left behind: $(ls -A tmp)"
for bad in "${code%????}" "cv1-AAAAAAAAAAAA" "not a code"; do
  if "$game" --headless --assets "$assets" --stage-code "$bad" --frames 5 > bad.log 2>&1; then
    fail "the code '$bad' opened"
  fi
  grep -q -- "--stage-code: " bad.log || { cat bad.log; fail "no reason for the code '$bad'"; }
done
echo "shared stage: copied in the editor, opened and played in the game, the player's data untouched"
