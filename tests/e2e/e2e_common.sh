# What every whole-game run script starts with; sourced after it has read BIN, CASE and OUT.
# HERE is the folder of the scripts, ASSETS the game's assets, PNG the picture probe; fail ends
# the run with the case's name. With E2E_KEEP_OUT unset, OUT_DIR is emptied and made the working
# folder (the runs leave their pictures and output there for a look afterwards).
HERE=$(cd "$(dirname "$0")" && pwd)
ASSETS=$(cd "$HERE/../../assets" && pwd)
PNG="python3 $HERE/png_stats.py"

fail() {
    echo "FAIL ($CASE): $*" >&2
    exit 1
}

if [ -z "${E2E_KEEP_OUT:-}" ]; then
    rm -rf "$OUT"
    mkdir -p "$OUT"
    cd "$OUT"
fi
