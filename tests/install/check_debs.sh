#!/bin/sh
# The Debian packages from `make deb`, installed on this machine with apt as a player would:
# every file where Debian looks for it, the menu entry and the metadata valid, the game started
# headless for a new user up to the stage select, the stage toolkit checking the installed stages;
# then removed, leaving nothing behind. Changes the machine: for CI, or a machine of your own.
#
#   check_debs.sh DEB_DIR OUT_DIR
set -eu

DEBS=$(cd "$1" && pwd)
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
ID=com.vardel.pelloruns.corvalisse
PACKAGES="corvalisse corvalisse-data corvalisse-stagekit"

fail() {
    echo "FAIL (Debian packages): $*" >&2
    exit 1
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() {
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"
}

debs=""
for p in $PACKAGES; do
    deb=$(ls "$DEBS/${p}_"*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || fail "no ${p}_*.deb in $DEBS"
    debs="$debs $deb"
done
# shellcheck disable=SC2086 # one word per package file
apt_get install $debs >/dev/null || fail "apt-get install failed"

for f in /usr/games/corvalisse /usr/bin/stagekit /usr/share/games/corvalisse/init/version.txt \
    /usr/share/applications/$ID.desktop /usr/share/metainfo/$ID.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$ID.svg \
    /usr/share/man/man6/corvalisse.6.gz /usr/share/man/man1/stagekit.1.gz; do
    [ -e "$f" ] || fail "$f is not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
    [ -s "/usr/share/icons/hicolor/${size}x$size/apps/$ID.png" ] || fail "no $size px icon"
done
for p in $PACKAGES; do
    grep -q '^License: OFL-1.1$' "/usr/share/doc/$p/copyright" || fail "$p's copyright file lacks the fonts' licence"
done
desktop-file-validate /usr/share/applications/$ID.desktop || fail "the desktop entry does not validate"
appstreamcli validate --no-net /usr/share/metainfo/$ID.metainfo.xml >/dev/null ||
    fail "the metadata does not validate"

"$HERE/check_installed.sh" /usr/games/corvalisse "$OUT/game"
# The toolkit reads the installed stages (read only: it builds its database in a scratch folder).
mkdir -p "$OUT/stagekit"
(cd "$OUT/stagekit" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    stagekit check --assets /usr/share/games/corvalisse >check.txt 2>&1) ||
    fail "stagekit check refuses the installed stages (see $OUT/stagekit/check.txt)"

apt_get purge $PACKAGES >/dev/null || fail "apt-get purge failed"
for left in /usr/games/corvalisse /usr/bin/stagekit /usr/share/games/corvalisse \
    /usr/share/applications/$ID.desktop /usr/share/doc/corvalisse; do
    [ ! -e "$left" ] || fail "the packages left $left behind"
done
echo "ok: $PACKAGES installed, played, checked and removed"
