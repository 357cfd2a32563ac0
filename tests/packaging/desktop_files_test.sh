#!/usr/bin/env bash
# The files the desktop reads, installed into a fresh prefix: the desktop entry and the
# metainfo pass their validators and agree with each other, the entry starts the
# installed binary, its icon is there at every size, and the manual page renders
# without troff warnings and documents the options, keys, files and exit status.
set -euo pipefail
: "${BUILD_DIR:?}" "${APP_ID:?}" "${VERSION:?}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null
share=$prefix/share
desktop=$share/applications/$APP_ID.desktop
metainfo=$share/metainfo/$APP_ID.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

[ -x "$prefix/bin/zerathon" ] || fail "no binary at $prefix/bin/zerathon"
grep -qx "Exec=$prefix/bin/zerathon" "$desktop" || fail "the entry does not start the installed binary: $(grep Exec "$desktop")"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the entry names another icon"
grep -qx 'Categories=Game;StrategyGame;' "$desktop" || fail "the entry's categories"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" || fail "the metainfo launches another entry"
grep -q "<release version=\"$VERSION\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
  fail "the metainfo's release is not version $VERSION with a date"

for size in 16 32 48 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done

page=$share/man/man6/zerathon.6.gz
gzip -t "$page" || fail "the manual page is not compressed"
warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
rendered=$(LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null)
for text in 'SYNOPSIS' '--fullscreen' '--windowed' '--window-size WxH' '--scaling sharp|integer' '--help' \
  '--version' 'F11' 'F6, Ctrl+Tab' 'zerathon/savegame.dat' 'zerathon/settings.ini' 'EXIT STATUS' "Zerathon $VERSION"; do
  grep -qF -- "$text" <<<"$rendered" || fail "the manual page lacks \"$text\""
done
echo "desktop files: ok"
