#!/usr/bin/env bash
# Installing from source and uninstalling: into a home prefix the binary goes to bin/
# (on PATH), stripped, and man finds its page through PATH; into a system prefix it
# goes to games/. Uninstalling with the same prefix removes every file the install
# wrote and the folders it made, leaves other files alone, and leaves another prefix's
# install untouched.
set -euo pipefail
: "${BUILD_DIR:?}" "${APP_ID:?}"
uninstall_script="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/uninstall.cmake"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
install_into() { cmake --install "$BUILD_DIR" --strip --prefix "$1" >/dev/null; }
uninstall_from() { cmake -DBUILD_DIR="$BUILD_DIR" -DPREFIX="$1" -P "$uninstall_script" >/dev/null; }
left_in() { (cd "$1" && find . -mindepth 1 | sort); }

# A home prefix that already holds another program's menu entry.
home=$work/home/.local
mkdir -p "$home/share/applications"
touch "$home/share/applications/other.desktop"
install_into "$home"
other=$work/other
install_into "$other"

binary=$home/bin/zerathon
[ -x "$binary" ] || fail "no binary at $binary: $(left_in "$home")"
[ ! -e "$home/games" ] || fail "a home install made $home/games"
file -b "$binary" | grep -q ', stripped' || fail "the installed binary is not stripped: $(file -b "$binary")"
[ "$(PATH="$home/bin:/usr/bin:/bin" command -v zerathon)" = "$binary" ] || fail "zerathon is not found on PATH"
"$binary" --version | grep -q '^Zerathon ' || fail "the installed binary does not run: $("$binary" --version 2>&1)"
page=$(env -u MANPATH PATH="$home/bin:/usr/bin:/bin" man -w zerathon 2>&1 || true)
[ "$page" = "$home/share/man/man6/zerathon.6.gz" ] || fail "man finds \"$page\" rather than the installed page"
grep -qx "Exec=$binary" "$home/share/applications/$APP_ID.desktop" || fail "the menu entry does not start $binary"
[ -f "$home/share/icons/hicolor/48x48/apps/$APP_ID.png" ] || fail "no icon in the home prefix's theme"

uninstall_from "$home"
[ "$(left_in "$home")" = "$(printf '%s\n' ./share ./share/applications ./share/applications/other.desktop)" ] ||
  fail "uninstalling left $(left_in "$home")"
[ -x "$other/bin/zerathon" ] && [ -f "$other/share/man/man6/zerathon.6.gz" ] ||
  fail "uninstalling one prefix removed another's files"
uninstall_from "$other"
[ -z "$(left_in "$other")" ] || fail "uninstalling left $(left_in "$other")"

# A system prefix, staged: the binary where Debian keeps games.
stage=$work/stage
DESTDIR=$stage install_into /usr/local
[ -x "$stage/usr/local/games/zerathon" ] || fail "no binary at /usr/local/games/zerathon: $(left_in "$stage")"
grep -qx "Exec=/usr/local/games/zerathon" "$stage/usr/local/share/applications/$APP_ID.desktop" ||
  fail "the staged menu entry does not start /usr/local/games/zerathon"
DESTDIR=$stage uninstall_from /usr/local
[ -z "$(left_in "$stage/usr/local")" ] || fail "uninstalling the staged install left $(left_in "$stage/usr/local")"
echo "home install: ok"
