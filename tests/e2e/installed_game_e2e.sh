#!/usr/bin/env bash
# The game installed into a fresh prefix, started by its menu entry's command from
# another folder, draws the title screen: it reads nothing from the build folder.
set -euo pipefail
: "${BUILD_DIR:?}" "${APP_ID:?}"

prefix="${E2E_OUT:-/tmp/zerathon-e2e}/installed_game_prefix"
rm -rf "$prefix"
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null
ZERATHON_BIN=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$APP_ID.desktop")
export ZERATHON_BIN
[ "$ZERATHON_BIN" = "$prefix/bin/zerathon" ] || { echo "FAIL: the entry starts $ZERATHON_BIN" >&2; exit 1; }
cd /

source "${E2E_LIB:?}"
start_game
# The single player banner.
expect_not_pixel Form1.Picture1 000000 "title screen drawn"
screenshot installed-title >/dev/null
echo "installed game: ok"
