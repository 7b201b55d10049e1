#!/bin/sh
# `cmake --install` into a temporary prefix, the prefix moved elsewhere (the program finds its
# assets relative to itself), the metadata validated, then the installed copy started.
#
#   installed_prefix.sh BUILD_DIR OUT_DIR
set -eu

BUILD=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL (installed prefix): $*" >&2
    exit 1
}

rm -rf "$OUT"
mkdir -p "$OUT"
cmake --install "$BUILD" --prefix "$OUT/prefix" >"$OUT/install.log" || fail "cmake --install failed"
mv "$OUT/prefix" "$OUT/moved"
P="$OUT/moved"
ID=com.vardel.pelloruns.corvalisse
for f in bin/corvalisse bin/stagekit share/corvalisse/init/version.txt share/applications/$ID.desktop \
    share/metainfo/$ID.metainfo.xml share/icons/hicolor/scalable/apps/$ID.svg share/man/man6/corvalisse.6 \
    share/man/man1/stagekit.1 share/doc/corvalisse/copyright share/corvalisse/fonts/KleeOne-Regular-LICENSE.txt \
    share/corvalisse/fonts/NotoSansCJKtc-Bold-LICENSE.txt; do
    [ -e "$P/$f" ] || fail "$f is not installed"
done
# The fonts' licences in full: each file ends with the OFL's disclaimer.
for f in KleeOne-Regular NotoSansCJKtc-Bold; do
    grep -q 'OTHER DEALINGS IN THE FONT SOFTWARE' "$P/share/corvalisse/fonts/$f-LICENSE.txt" ||
        fail "the licence beside $f is not the whole OFL"
done
for size in 16 22 24 32 48 64 128 256 512; do
    [ -s "$P/share/icons/hicolor/${size}x$size/apps/$ID.png" ] || fail "no $size px icon"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$P/share/applications/$ID.desktop" || fail "the desktop entry does not validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$P/share/metainfo/$ID.metainfo.xml" || fail "the metadata does not validate"
fi
"$HERE/check_installed.sh" "$P/bin/corvalisse" "$OUT/check"
