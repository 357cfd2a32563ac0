#!/usr/bin/env bash
# The Debian package: it holds the binary, the desktop entry, every icon, the metainfo,
# the manual page and Debian's documents, takes its dependencies from the binary's
# libraries, starts /usr/games/zerathon from the menu, and lintian finds no error; the
# binary passes every line of hardening-check, and a second package from the same
# build has the same bytes.
set -euo pipefail
: "${BUILD_DIR:?}" "${APP_ID:?}" "${VERSION:?}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Makes the package in folder $1; prints its path.
package_into() {
  mkdir -p "$1"
  cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$1" >"$1/cpack.log" 2>&1 || fail "cpack: $(cat "$1/cpack.log")"
  local debs=("$1"/zerathon_"$VERSION"_*.deb)
  [ -f "${debs[0]}" ] || fail "no package zerathon_${VERSION}_*.deb in $(ls "$1")"
  echo "${debs[0]}"
}
deb=$(package_into "$out/first")
sleep 1  # so that a time stamp taken from the clock would differ
again=$(package_into "$out/second")
cmp "$deb" "$again" || fail "two packages from one build differ"
# Nor do they depend on when or in what order the files were built: every file is
# dated the release date (midnight, from SOURCE_DATE_EPOCH) and they come sorted.
stamps=$(dpkg-deb --contents "$deb" | awk '{print $4, $5}' | sort -u)
[ "$(wc -l <<<"$stamps")" = 1 ] && [[ "$stamps" == *" 00:00" ]] || fail "the files' times are not one release date: $stamps"
names=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
[ "$names" = "$(LC_ALL=C sort <<<"$names")" ] || fail "the package's files are not in a fixed order"

mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
# Control flow protection needs C library start files that carry it, which Debian 12's
# lack (libc6-dev), so no program built there has it; every other line must pass.
hardening-check --nocfprotection "$out/root/usr/games/zerathon" ||
  fail "the packaged binary lacks a hardening feature (the build takes Debian's flags from make build)"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for file in usr/games/zerathon usr/share/applications/$APP_ID.desktop usr/share/metainfo/$APP_ID.metainfo.xml \
  usr/share/man/man6/zerathon.6.gz usr/share/doc/zerathon/copyright usr/share/doc/zerathon/changelog.gz \
  usr/share/icons/hicolor/{16x16,32x32,48x48,128x128,256x256}/apps/$APP_ID.png; do
  grep -qx "\./$file" <<<"$contents" || fail "the package lacks /$file"
done

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zerathon ] || fail "package name $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "version $(field Version), expected $VERSION"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libfontconfig1 libc6; do
  field Depends | grep -q "\b$library (>=" || fail "no dependency on $library: $(field Depends)"
done

entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$APP_ID.desktop")
grep -qx 'Exec=/usr/games/zerathon' <<<"$entry" || fail "the menu entry starts $(grep Exec <<<"$entry")"

lintian_ok=yes
lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 || lintian_ok=no
grep -v 'root privileges' "$out/lintian.log" || true
[ "$lintian_ok" = yes ] || fail "lintian reports errors"
echo "package: ok"
