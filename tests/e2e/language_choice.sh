#!/bin/sh
# The desktop program stores the language before the game starts: a first start follows the
# system locale, a later one keeps what is stored, --language changes it. The game's settings file
# says which (key 800: 1 Japanese, 2 Hong Kong Chinese), and the title is drawn in that language.
#
#   language_choice.sh CORVALISSE OUT_DIR
set -eu

BIN=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
ASSETS=$(cd "$HERE/../../assets" && pwd)
DATA="$OUT/data"

rm -rf "$OUT"
mkdir -p "$OUT"
unset LC_ALL LC_MESSAGES

fail() {
    echo "FAIL (language_choice): $*" >&2
    exit 1
}

# start LANG [OPTIONS...]: a few frames on the shared data folder
start() {
    lang=$1
    shift
    LANG=$lang "$BIN" --headless --fixed-step --data-dir "$DATA" --assets "$ASSETS" --frames 3 "$@" \
        >>"$OUT/stdout.txt" 2>>"$OUT/stderr.txt" || fail "exit code $? (see $OUT/stderr.txt)"
}

stored() { sed -n 's|.*key="800"[^>]*>\([^<]*\)</entry>.*|\1|p' "$DATA/UserDefault.xml"; }

start ja_JP.UTF-8
[ "$(stored)" = 1 ] || fail "a first start under ja_JP stored '$(stored)', not Japanese (1)"
start zh_HK.UTF-8
[ "$(stored)" = 1 ] || fail "a stored language changed with the locale"
start ja_JP.UTF-8 --language zh-HK
[ "$(stored)" = 2 ] || fail "--language zh-HK stored '$(stored)'"
start C.UTF-8 --language ja
[ "$(stored)" = 1 ] || fail "--language ja stored '$(stored)'"
start C.UTF-8 --language en
[ "$(stored)" = 3 ] || fail "--language en stored '$(stored)'"
if LANG=C.UTF-8 "$BIN" --headless --language fr >/dev/null 2>"$OUT/bad.txt"; then
    fail "--language fr was accepted"
fi
grep -q "ja, zh-HK or en" "$OUT/bad.txt" || fail "--language fr says nothing useful"
[ "$(stored)" = 3 ] || fail "a refused option changed the setting"
echo "ok (language_choice)"
