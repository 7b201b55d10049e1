#!/bin/sh
# Whole-game runs of the desktop program where the machine around the game is wrong: the data
# folder is a loop of symbolic links, the asset folder is empty or missing, another game already
# runs on the data folder. Headless, checked against the exit code, stderr, the data folder and the
# pictures.
#
#   host_guards.sh CORVALISSE CASE OUT_DIR
#
# CASE: data_dir_loop, xdg_loop, assets_empty, already_running, two_first_starts. OUT_DIR is emptied
# and keeps the pictures and the output of every run for a look afterwards.
set -eu

BIN=$1
CASE=$2
OUT=$3
. "$(dirname "$0")/e2e_common.sh"

# start NAME SCRIPT [OPTION...]: one run in OUT/NAME, in the background; the game's process id
# lands in OUT/NAME/pid, its exit code in OUT/NAME/code. A fresh install follows the locale: these
# runs are the Hong Kong Chinese game.
start() {
    name=$1 script=$2
    shift 2
    mkdir -p "$OUT/$name"
    (
        cd "$OUT/$name"
        env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$BIN" --headless --assets "$ASSETS" --script "$HERE/$script" "$@" \
            >stdout.txt 2>stderr.txt &
        echo $! >pid
        code=0
        wait $! || code=$?
        echo "$code" >code
    ) &
}

# run NAME EXPECTED_CODE SCRIPT [OPTION...]: one run to its end, with the exit code it must have.
run() {
    name=$1 expected=$2
    shift 2
    start "$name" "$@"
    wait $!
    [ "$(cat "$OUT/$name/code")" = "$expected" ] ||
        fail "$name: exit code $(cat "$OUT/$name/code"), not $expected (see $OUT/$name/stderr.txt)"
}

said() { # NAME TEXT: the run's stderr holds the text
    grep -qF -- "$2" "$OUT/$1/stderr.txt" || fail "$1 did not say '$2' (see $OUT/$1/stderr.txt)"
}

error_screen() { # FILE: the red error screen with text on it
    [ "$($PNG near "$1" 120 20 20 30 0 1)" -gt 150000 ] || fail "$1 is no error screen"
    [ "$($PNG near "$1" 255 255 255 120 0 1)" -gt 500 ] || fail "$1 has no text"
}

# Until the file's lock is held by some process (util-linux flock, when there is one).
wait_for_lock() {
    for _ in $(seq 1 100); do
        if command -v flock >/dev/null 2>&1; then
            [ -e "$1" ] && ! flock -n "$1" true && return 0
        elif [ -e "$1" ]; then
            sleep 2
            return 0
        fi
        sleep 0.1
    done
    fail "nobody took the lock $1"
}

case "$CASE" in
data_dir_loop | xdg_loop)
    # A data folder that leads back to itself: the data-folder error screen, never a crash.
    ln -s linkloop "$OUT/linkloop"
    if [ "$CASE" = data_dir_loop ]; then
        run loop 0 damaged_error.script --fixed-step --data-dir "$OUT/linkloop"
    else
        (
            export XDG_DATA_HOME="$OUT/linkloop" HOME="$OUT"
            run loop 0 damaged_error.script --fixed-step
        ) || exit 1
    fi
    said loop "Too many levels of symbolic links"
    said loop "the data folder is full or read-only"
    error_screen loop/error.png
    error_screen loop/error_after_tap.png
    ;;
assets_empty)
    # No font to draw the error screen with: the text on stderr, in the player's language and in
    # English with the files, and exit code 1 (a windowed run shows it in a message box).
    mkdir "$OUT/empty"
    run empty 1 damaged_error.script --fixed-step --data-dir "$OUT/data" --assets "$OUT/empty"
    said empty "無法開始遊戲"
    said empty "Files of the install are missing or damaged."
    said empty "audio/se/btn.mp3"
    run missing_ja 1 damaged_error.script --fixed-step --data-dir "$OUT/data" --assets "$OUT/no-such-folder" --language ja
    said missing_ja "ゲームを始められません"
    said missing_ja "ゲームのファイルが見つからないか、こわれています。"
    [ ! -e "$OUT/data/corvalisse.db" ] || fail "a database was made without an install"
    ;;
already_running)
    # The first game runs in real time, long enough for the others to try.
    DATA="$OUT/data"
    start first host_guards_hold.script --data-dir "$DATA" --language ja
    first=$!
    wait_for_lock "$DATA/corvalisse.lock"
    # Verbose, so a start that went on would say so.
    run second 3 damaged_error.script --fixed-step --data-dir "$DATA" --verbose
    said second "ゲームはもう開いています。"
    said second "already running with the data folder $DATA/"
    run second_hk 3 damaged_error.script --fixed-step --data-dir "$DATA" --language zh-HK
    said second_hk "遊戲已經開啟了。"
    grep -q "native start" second/stderr.txt && fail "the refused start started the game"
    [ ! -s second/stdout.txt ] || fail "the refused start wrote to stdout"
    # Killed, it leaves no lock behind: the next start plays.
    kill -KILL "$(cat first/pid)"
    wait "$first" || true
    [ "$(cat "$OUT/first/code")" != 0 ] || fail "the first game ended by itself before it was killed"
    run after_kill 0 damaged_error.script --fixed-step --data-dir "$DATA" --verbose
    grep -q "already running" after_kill/stderr.txt && fail "a killed game left its lock"
    said after_kill "init firebase"
    [ "$($PNG near after_kill/error.png 120 20 20 30 0 1)" -lt 1000 ] || fail "the start after the kill ended on an error screen"
    ;;
two_first_starts)
    # Two first starts at once: one builds the database, the other is refused before it starts.
    DATA="$OUT/data"
    start a first_start.script --fixed-step --data-dir "$DATA" --verbose
    start b first_start.script --fixed-step --data-dir "$DATA" --verbose
    wait
    codes=$(cat a/code b/code | sort | tr '\n' ' ')
    [ "$codes" = "0 3 " ] || fail "exit codes $codes, not one 0 and one 3"
    for name in a b; do
        if [ "$(cat $name/code)" = 3 ]; then
            grep -q "native start" $name/stderr.txt && fail "the refused start ($name) started the game"
            said $name "遊戲已經開啟了。"
        fi
    done
    [ "$(sqlite3 "$DATA/corvalisse.db" 'pragma integrity_check')" = ok ] || fail "the database is damaged"
    [ "$(sqlite3 "$DATA/corvalisse.db" 'select count(*) from stage_user where stage_id = 1001')" = 1 ] ||
        fail "the first stage's row is not there exactly once"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok ($CASE): output in $OUT"
