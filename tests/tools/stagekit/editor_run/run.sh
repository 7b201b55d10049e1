#!/bin/sh
# The stage editor end to end, headless: a stage drawn from an empty board is solved live, saved
# into a copy of the scripts, passes `stagekit check` with every shipped stage, saves again to the
# same bytes, and is played to its clear in the game scene. The screenshots stay in the work folder
# for a look (kept when STAGEKIT_EDITOR_SHOTS names a folder).
# usage: run.sh STAGEKIT ASSETS
set -eu
stagekit=$1
assets=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$assets" "$work/assets"
cd "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The recent files go to the work folder, never to the home of whoever runs the test.
export XDG_CONFIG_HOME="$work/config"

fail() { echo "editor run: $*" >&2; exit 1; }

for language in ja zh-hk; do
  rm -rf assets && cp -r "$assets" assets
  "$stagekit" edit --new 4x4 --assets assets --headless --language "$language" \
    --script "$here/draw.script" > draw.log 2>&1 || { cat draw.log; fail "drawing failed"; }
  # Into a script of its own in the newest data version (the last one version.txt names).
  newest=$(tr ';' '\n' < assets/init/version.txt | sed '/^$/d' | tail -n 1)
  script=$(sed -n 's/^stagekit edit: saved stage 1061 into \(.*\)$/\1/p' draw.log)
  case "$script" in
    "assets/init/$newest/dml_"*.sql) ;;
    *) cat draw.log; fail "not saved into a script of version $newest" ;;
  esac
  grep -q "values (1061, 1, 61, 4, 4, 0, 2, 3, 2);" "$script" || { cat "$script"; fail "wrong stage row"; }
  "$stagekit" check --assets assets > check.log 2>&1 || { cat check.log; fail "stagekit check refuses the scripts"; }
  before=$(cksum < "$script")
  "$stagekit" edit --stage 1061 --assets assets --headless --language "$language" \
    --script "$here/play.script" > play.log 2>&1 || { cat play.log; fail "playing failed"; }
  [ "$(cksum < "$script")" = "$before" ] || fail "saving the same stage again changed the script"
  grep -q "back from the game: cleared after 2 counted moves" play.log || { cat play.log; fail "not cleared in the game"; }
  for shot in drawn undone watching saved play_start play_clear play_back; do
    [ -s "$shot.png" ] || fail "no screenshot $shot.png"
  done
  if [ -n "${STAGEKIT_EDITOR_SHOTS:-}" ]; then
    mkdir -p "$STAGEKIT_EDITOR_SHOTS/$language"
    cp ./*.png "$STAGEKIT_EDITOR_SHOTS/$language/"
  fi
done
# A stage made with the region tools, the guard on closing with unsaved work, the stage browser;
# saved into section 2 and checked with every shipped stage.
rm -rf assets && cp -r "$assets" assets
"$stagekit" edit --new 6x6 --section 2 --assets assets --headless --language zh-hk \
  --script "$here/tools.script" > tools.log 2>&1 || { cat tools.log; fail "the region tools failed"; }
grep -q "mirrored left to right" tools.log || { cat tools.log; fail "not mirrored"; }
grep -q "Quitting would lose the unsaved changes of stage 2061: asking first" tools.log ||
  { cat tools.log; fail "the guard did not ask"; }
grep -q "saved stage 2061 into" tools.log || { cat tools.log; fail "the stage made with the tools was not saved"; }
"$stagekit" check --assets assets > check.log 2>&1 || { cat check.log; fail "stagekit check refuses the tools' stage"; }
for shot in tools_mirrored tools_guard tools_browser tools_saved; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png"
done
# Its code opens as the same board (the same rows but the id: it takes a free one of its section).
code=$(sed -n 's/^stagekit edit: stage code[^:]*: \(cv1-[A-Za-z0-9_-]*\)$/\1/p' tools.log)
[ -n "$code" ] || { cat tools.log; fail "no stage code"; }
"$stagekit" edit --code "$code" --section 2 --assets assets --headless --script "$here/open_code.script" \
  > code.log 2>&1 || { cat code.log; fail "the code did not open"; }
grep -q "stage id 2062, the first free one of section 2" code.log || { cat code.log; fail "the code's stage has no free id"; }
[ -s code_opened.png ] || fail "no screenshot code_opened.png"
if "$stagekit" edit --code "${code%????}" --assets assets --headless > bad.log 2>&1; then fail "a cut code opened"; fi
grep -q "damaged" bad.log || { cat bad.log; fail "a cut code without its reason"; }
[ -n "${STAGEKIT_EDITOR_SHOTS:-}" ] && cp ./tools_*.png ./code_opened.png "$STAGEKIT_EDITOR_SHOTS/"
"$stagekit" edit --help | grep -q "usage: stagekit edit" || fail "edit --help does not print the usage"
echo "editor run: drawn, solved, saved, checked and cleared in both languages; made with the region tools"
