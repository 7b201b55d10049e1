#!/bin/sh
# Whole-game runs on damaged data: a data folder that holds real progress (a perfect clear of stage
# 1, stages 2-4 open, a second section with 60 apples, 5 hint tickets), or a copy of the assets, is
# damaged one way, the game runs headless through the title, the stage select and a stage, and the
# exit code, the screen, the database and the settings are checked afterwards.
#
#   damaged_data.sh CORVALISSE CASE OUT_DIR FIXTURE_DIR
#
# CASE setup makes FIXTURE_DIR: the progress folder, what it holds after a fresh install played
# stage 1 (fresh_played.txt), and after an undamaged start that clears stage 2 (reference.txt).
# Every other case copies the progress folder into OUT_DIR, which keeps its pictures and output.
set -eu

BIN=$1
CASE=$2
OUT=$3
FIXTURE=$4
. "$(dirname "$0")/e2e_common.sh"
DATA="$OUT/data"

# run NAME SCRIPT [ASSETS]: one run on $DATA, its pictures and output in OUT/NAME
run() {
    mkdir -p "$OUT/$1"
    # A settings file lost makes a first start, which follows the system locale: Hong Kong Chinese.
    (cd "$OUT/$1" && env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$BIN" --headless --fixed-step --data-dir "$DATA" \
        --assets "${3:-$ASSETS}" --script "$HERE/$2" >stdout.txt 2>stderr.txt) ||
        fail "$1: exit code $? (see $OUT/$1/stderr.txt)"
}

setting() { # KEY: its value in the settings file
    sed -n "s|.*key=\"$1\"[^>]*>\([^<]*\)</entry>.*|\1|p" "$DATA/UserDefault.xml"
}

set_setting() { # KEY TYPE VALUE: written into the settings file (the game is not running)
    sed -i "/key=\"$1\"/d" "$DATA/UserDefault.xml"
    sed -i "s|</settings>|  <entry key=\"$1\" type=\"$2\">$3</entry>\n</settings>|" "$DATA/UserDefault.xml"
}

sql() { sqlite3 "$DATA/corvalisse.db" "$1"; }

# The player's progress: every stage, section and item row.
progress() {
    sqlite3 "$1/corvalisse.db" "select 'stage', * from stage_user order by 2;
        select 'section', section_id, status, apple_count from section_user order by 2;
        select 'item', * from item_user order by 2;"
}

progress_is() { # FILE: the progress now equals the one recorded in FILE
    progress "$DATA" >progress_after.txt
    cmp -s "$1" progress_after.txt || {
        diff "$1" progress_after.txt >&2 || true
        fail "the progress is not $(basename "$1")"
    }
}

error_screen() { # DIR: its error pictures are the red screen with text, before and after a tap
    for shot in "$1/error.png" "$1/error_after_tap.png"; do
        [ "$($PNG near "$shot" 120 20 20 30 0 1)" -gt 150000 ] || fail "$shot is no error screen"
        [ "$($PNG near "$shot" 255 255 255 120 0 1)" -gt 500 ] || fail "$shot has no text"
    done
}

notice_shown() { # DIR: the title shows the repair notice's white dialog frame
    [ "$($PNG near "$1/title.png" 255 255 255 6 0.3 0.7)" -gt 40000 ] || fail "no repair notice on $1/title.png"
}

no_notice() {
    [ "$($PNG near "$1/title.png" 255 255 255 6 0.3 0.7)" -lt 20000 ] || fail "a repair notice on $1/title.png"
}

played() { # DIR: the stage select came, then a stage, then its clear
    for shot in stage_select game clear; do
        [ "$($PNG mean "$1/$shot.png")" -gt 60 ] || fail "$1/$shot.png is (nearly) black"
    done
    [ "$($PNG diff "$1/stage_select.png" "$1/game.png")" -gt 15 ] || fail "no stage was entered in $1"
    [ "$($PNG diff "$1/game.png" "$1/clear.png")" -gt 10 ] || fail "the stage in $1 was not cleared"
}

kept_aside() { # ORIGINAL: the damaged file is kept byte for byte beside the new database
    cmp -s "$1" "$DATA/corvalisse.db.damaged" || fail "the damaged database was not kept aside as it was"
}

# A copy of the assets whose init/ can be changed.
copy_assets() {
    mkdir -p "$OUT/assets"
    for entry in "$ASSETS"/*; do
        [ "$(basename "$entry")" = init ] || ln -s "$entry" "$OUT/assets/"
    done
    cp -r "$ASSETS/init" "$OUT/assets/init"
}

start_from_progress() {
    cp -r "$FIXTURE/progress" "$DATA"
    progress "$DATA" >progress_before.txt
}

case "$CASE" in
setup)
    rm -rf "$FIXTURE"
    mkdir -p "$FIXTURE"
    run fresh damaged_progress.script
    progress "$DATA" >"$FIXTURE/fresh_played.txt"
    [ "$(sql 'select status from stage_user where stage_id = 1001')" = 3 ] || fail "stage 1 was not cleared"
    # A longer career: a second section with 60 apples (two tickets owed, had it been a 1.0.0
    # player) and two tickets more than a new player holds.
    sql "insert into section_user values (2, 0, 60, 1); update item_user set qty = 5;"
    cp -r "$DATA" "$FIXTURE/progress"
    rm -rf "$DATA"
    start_from_progress
    run reference damaged_play_second.script
    played reference
    no_notice reference
    progress "$DATA" >"$FIXTURE/reference.txt"
    [ "$(sql 'select status from stage_user where stage_id = 1002')" = 3 ] || fail "stage 2 was not cleared"
    ;;
db_junk | db_empty)
    start_from_progress
    if [ "$CASE" = db_junk ]; then
        head -c 200000 /dev/urandom >"$DATA/corvalisse.db"
    else
        : >"$DATA/corvalisse.db"
    fi
    cp "$DATA/corvalisse.db" damaged.db
    run play damaged_play_first.script
    kept_aside damaged.db
    grep -q "was damaged" play/stderr.txt || fail "stderr does not say the database was damaged"
    notice_shown play
    played play
    # Nothing could be read: the game starts over, with the one-time settings of the player.
    progress_is "$FIXTURE/fresh_played.txt"
    [ "$(setting 100)" = true ] || fail "the finished tutorial was forgotten"
    [ "$(sql 'select kept || announced from data_repair')" = 01 ] || fail "the repair is not recorded as told"
    ;;
db_header | db_truncated | db_page)
    start_from_progress
    size=$(stat -c %s "$DATA/corvalisse.db")
    case "$CASE" in
    db_header) printf 'Not a database!!' | dd of="$DATA/corvalisse.db" conv=notrunc status=none ;;
    db_truncated) truncate -s $((size / 2)) "$DATA/corvalisse.db" ;;
    db_page)
        # One page in the middle of the stages' master data overwritten.
        page=$(sqlite3 "$DATA/corvalisse.db" 'pragma page_size')
        middle=$((size / page / 2))
        head -c "$page" /dev/urandom | dd of="$DATA/corvalisse.db" bs="$page" seek="$middle" conv=notrunc status=none
        ;;
    esac
    cp "$DATA/corvalisse.db" damaged.db
    run play damaged_play_second.script
    kept_aside damaged.db
    notice_shown play
    played play
    if [ "$CASE" = db_truncated ]; then
        # The cut took the pages of the later tables (the tickets came with a later version): what
        # the first half holds, stages and sections, is kept.
        grep -v '^item' "$FIXTURE/reference.txt" >reference_rows.txt
        progress "$DATA" | grep -v '^item' >rows_after.txt
        cmp -s reference_rows.txt rows_after.txt || fail "the stages and sections were not kept"
    else
        progress_is "$FIXTURE/reference.txt"
    fi
    [ "$(sql 'select count(*) from stage')" -ge 300 ] || fail "the master data was not rebuilt"
    # Told once: the next start shows the plain title.
    run again damaged_play_second.script
    no_notice again
    ;;
db_deleted)
    start_from_progress
    rm "$DATA/corvalisse.db"
    run play damaged_play_first.script
    no_notice play
    played play
    progress_is "$FIXTURE/fresh_played.txt"
    [ "$(setting 100)" = true ] || fail "the finished tutorial was forgotten"
    [ "$(setting 800)" = 2 ] || fail "the language was not kept"
    ;;
script_fails | version_junk | version_unscripted)
    # An update whose data is broken: the error screen, nothing of the progress touched, and the
    # next start with a mended install goes on as if nothing had happened.
    start_from_progress
    copy_assets
    # The update's new version comes after every shipped one.
    next=9.0.0
    case "$CASE" in
    script_fails)
        printf '%s;%s' "$(cat "$ASSETS/init/version.txt")" "$next" >"$OUT/assets/init/version.txt"
        mkdir -p "$OUT/assets/init/$next"
        printf "insert or ignore into msg (id, value_jp, value_zh_hk) values ('a', 'b', 'c');\ninsert into msg (id) values ('x');\n" \
            >"$OUT/assets/init/$next/dml_0.sql"
        named="init/$next/dml_0.sql"
        ;;
    version_junk)
        printf '1.0.0;1.2.0;\001junk\377' >"$OUT/assets/init/version.txt"
        named="init/version.txt"
        ;;
    version_unscripted)
        printf '%s;%s' "$(cat "$ASSETS/init/version.txt")" "$next" >"$OUT/assets/init/version.txt"
        named="init/$next/"
        ;;
    esac
    cp "$DATA/UserDefault.xml" settings_before.xml
    run broken damaged_error.script "$OUT/assets"
    error_screen broken
    grep -q "$named" broken/stderr.txt || fail "stderr does not name $named"
    if [ "$CASE" = script_fails ]; then
        grep -q "statement 2" broken/stderr.txt || fail "stderr does not name the failing statement"
        [ "$(sql "select count(*) from msg where id = 'a'")" = 0 ] || fail "the failed version left rows behind"
    fi
    grep -q "IsInitVersion_$next\\|junk" "$DATA/UserDefault.xml" && fail "a version that did not build is marked"
    progress_is progress_before.txt
    run mended damaged_play_second.script
    played mended
    progress_is "$FIXTURE/reference.txt"
    ;;
version_bom)
    start_from_progress
    copy_assets
    printf '\357\273\277 1.0.0 ;\r\n 1.2.0;\t1.4.0 ;1.4.3 \r\n' >"$OUT/assets/init/version.txt"
    run play damaged_play_second.script "$OUT/assets"
    played play
    progress_is "$FIXTURE/reference.txt"
    ;;
settings_not_xml | settings_truncated | settings_wrong_root | settings_unopenable)
    start_from_progress
    case "$CASE" in
    settings_not_xml) echo 'this is no settings file' >"$DATA/UserDefault.xml" ;;
    settings_truncated) head -c 120 "$FIXTURE/progress/UserDefault.xml" >"$DATA/UserDefault.xml" ;;
    settings_wrong_root) sed -i 's|<settings>|<prefs>|; s|</settings>|</prefs>|' "$DATA/UserDefault.xml" ;;
    settings_unopenable)
        rm "$DATA/UserDefault.xml"
        mkdir "$DATA/UserDefault.xml"
        ;;
    esac
    cp -r "$DATA/UserDefault.xml" settings_before
    run play damaged_play_second_tutorial.script
    # Kept aside as it was, never written over.
    [ -e "$DATA/UserDefault.xml.unreadable" ] || fail "the unreadable settings were not kept aside"
    diff -r settings_before "$DATA/UserDefault.xml.unreadable" >/dev/null || fail "the kept settings changed"
    grep -q "unreadable" play/stderr.txt || fail "stderr does not say the settings were unreadable"
    played play
    # Nothing granted twice, nothing of the database lost.
    progress_is "$FIXTURE/reference.txt"
    [ "$(setting IsInitVersion_1.4.3)" = true ] || fail "the new settings do not record the build"
    ;;
settings_out_of_range)
    start_from_progress
    for focus in abc 99999; do
        set_setting 800 int 5
        set_setting 0 int "$focus"
        run "play_$focus" damaged_play_second.script
        [ "$(setting 800)" = 2 ] || fail "language 5 did not read as the default"
        if [ "$focus" = abc ]; then
            played "play_$focus"
            progress_is "$FIXTURE/reference.txt"
        fi
    done
    ;;
pending_unknown)
    start_from_progress
    set_setting PendingUpgradeVersions string '0.9.0;'
    run play damaged_play_second.script
    played play
    [ "$(setting PendingUpgradeVersions)" = "" ] || fail "the unknown pending upgrade was kept"
    progress_is "$FIXTURE/reference.txt"
    ;;
dir_unwritable)
    # The data folder cannot be made: a file stands where it should be.
    : >"$OUT/blocked"
    DATA="$OUT/blocked/data"
    run broken damaged_error.script
    error_screen broken
    grep -q "blocked/data" broken/stderr.txt || fail "stderr does not name the data folder"
    ;;
db_no_stages | db_no_sections | db_no_tickets)
    # A file that SQLite finds whole, but that lacks what the game stands on.
    start_from_progress
    case "$CASE" in
    db_no_stages) sql "delete from stage where section_id = 2;" ;;
    db_no_sections) sql "delete from section;" ;;
    db_no_tickets) sql "drop table item_user;" ;;
    esac
    [ "$(sql 'pragma integrity_check')" = ok ] || fail "the damage is not one SQLite sees as whole"
    cp "$DATA/corvalisse.db" damaged.db
    run play damaged_play_second.script
    kept_aside damaged.db
    grep -q "was damaged" play/stderr.txt || fail "stderr does not say the database was damaged"
    notice_shown play
    played play
    # Every player row is kept; lost tickets are what the rules give for the progress (5 here).
    progress_is "$FIXTURE/reference.txt"
    run again damaged_play_second.script
    no_notice again
    ;;
db_no_stage_progress)
    # The stages' progress gone: it starts over, with the sections' apples and the tickets kept and
    # the first stage of every open section open.
    start_from_progress
    sql "drop table stage_user;"
    cp "$DATA/corvalisse.db" damaged.db
    run play damaged_play_first.script
    kept_aside damaged.db
    grep -q "could not be read: stage_user" play/stderr.txt || fail "stderr does not name the lost table"
    notice_shown play
    played play
    [ "$(sql 'select status from stage_user where stage_id = 1001')" = 3 ] || fail "stage 1 was not cleared"
    [ "$(sql 'select status from stage_user where stage_id = 2001')" = 1 ] || fail "section 2 has no open stage"
    [ "$(sql 'select apple_count from section_user where section_id = 2')" = 60 ] || fail "the apples were lost"
    [ "$(sql 'select qty from item_user')" = 5 ] || fail "the tickets were not kept"
    [ "$(sql 'select lost from data_repair')" = stage_user ] || fail "the repair does not record the lost table"
    ;;
db_locked)
    # Another program holds the database from before the start: its own error (no reinstall), no
    # repair, nothing built into it; the next start without it goes on as if nothing had happened.
    start_from_progress
    cp "$DATA/corvalisse.db" before.db
    mkfifo lock.fifo
    sqlite3 "$DATA/corvalisse.db" <lock.fifo >/dev/null 2>&1 &
    locker=$!
    exec 3>lock.fifo
    echo "begin exclusive; select 1;" >&3
    run broken damaged_error.script
    echo "rollback;" >&3
    exec 3>&-
    wait "$locker" || true
    error_screen broken
    grep -q "another program holds the game database" broken/stderr.txt || fail "stderr does not say it is locked"
    grep -qi "reinstall" broken/stderr.txt && fail "a lock is not a reason to reinstall"
    [ -e "$DATA/corvalisse.db.damaged" ] && fail "a locked database was taken for a damaged one"
    cmp -s before.db "$DATA/corvalisse.db" || fail "the locked database was changed"
    run mended damaged_play_second.script
    played mended
    no_notice mended
    progress_is "$FIXTURE/reference.txt"
    ;;
clear_not_saved)
    # Another program holds the database's write lock while the stage is cleared.
    start_from_progress
    mkfifo lock.fifo
    sqlite3 "$DATA/corvalisse.db" <lock.fifo >/dev/null 2>&1 &
    locker=$!
    exec 3>lock.fifo
    echo "begin immediate; select 1;" >&3
    run play damaged_play_second.script
    echo "rollback;" >&3
    exec 3>&-
    wait "$locker" || true
    played play
    grep -q "could not be saved" play/stderr.txt || fail "stderr does not say the clear was not saved"
    progress_is progress_before.txt
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok ($CASE): pictures in $OUT"
