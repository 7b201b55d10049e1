#!/usr/bin/env bash
# Real-window smoke run: starts a virtual X display, runs the host in a real window there (the child
# test of the given test binary), clicks into the window with xdotool and waits for the child to
# write what its scene heard; what xprop reads off the window goes to OUT_FILE.xprop.
# Usage: xvfb_click_smoke.sh TEST_BINARY OUT_FILE
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
    exec xvfb-run -a -s "-screen 0 1024x1024x24" bash "$0" --inside "$@"
fi
binary=$2
out=$3

# The window must be real: no offscreen driver inherited from the test environment. The child draws
# through the system's GL driver, whose own leaks at exit a sanitizer build must not count as ours.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy CORVALISSE_XVFB_CHILD_OUT="$out" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$binary" --gtest_filter='DISABLED_XvfbChild.*' --gtest_also_run_disabled_tests --gtest_brief=1 &
child=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Host test$' | head -n 1) || {
    echo "the host's window never appeared" >&2
    kill "$child" 2>/dev/null || true
    exit 1
}
# The class and the icon's size, as a taskbar would read them, while the window is open.
{
    xprop -id "$wid" -notype WM_CLASS
    xprop -id "$wid" -notype -f _NET_WM_ICON 32c ' = $0 x $1\n' _NET_WM_ICON
} >"$out.xprop" 2>&1 || true
# The middle of the 450 x 800 window. The window may show before it takes input, so click again
# while the child is still waiting for its touch.
for _ in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$wid" 225 400 click 1 2>/dev/null || true
    sleep 0.5
    kill -0 "$child" 2>/dev/null || break
done
wait "$child"
