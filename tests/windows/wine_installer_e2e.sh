#!/usr/bin/env bash
# The Windows installer under Wine, as a player meets it: run silently (/S), it installs
# the program, its faces, an uninstaller and a Start-menu entry; the installed program
# starts and shows the title screen; the uninstaller, run silently, removes it again.
#
# Environment, besides the harness's: INSTALLER (zerathon-<version>-setup.exe), WINE
# (Wine's loader), WINEPREFIX (a prefix scripts/windows/wine-prefix made).
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/campaign_steps.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_steps.sh"

: "${INSTALLER:?}"
[ -f "$INSTALLER" ] || fail "no installer at $INSTALLER (make windows makes it)"

folder_name=zerathon-installer-test
installed="$WINEPREFIX/drive_c/$folder_name"
# One Wine session on this test's display for the installer and the installed program.
end_wine_session
start_x
# What an earlier run that failed half-way left: the installer would offer to uninstall it.
rm -rf "$installed"
timeout 60 "$WINE" reg delete "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zerathon" /f \
  >/dev/null 2>&1 || true
# NSIS takes the folder as the last argument, unquoted.
timeout 120 "$WINE" "$INSTALLER" /S "/D=C:\\$folder_name" || fail "the installer failed or did not end"
for file in zerathon.exe Uninstall.exe fonts/yonder.ttf fonts/wqy-microhei.ttc README.txt licenses/zerathon/copyright; do
  [ -f "$installed/$file" ] || fail "the installer left no $file in C:\\$folder_name"
done
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Zerathon.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "the installer made no Start-menu entry"

ZERATHON_BIN=$(wine_launcher "$installed/zerathon.exe")
start_game
expect_title_screen
cp "$(screenshot installed-title)" "$E2E_DIR/installed_title_under_wine.png"
stop_game

timeout 120 "$WINE" "$installed/Uninstall.exe" /S || fail "the uninstaller failed or did not end"
# The uninstaller copies itself away and finishes in the background.
for _ in $(seq 1 100); do
  [ -e "$installed/zerathon.exe" ] || break
  nap 0.1
done
[ ! -e "$installed/zerathon.exe" ] || fail "the uninstaller left zerathon.exe"
end_wine_session
echo "the installer, the installed program and the uninstaller under Wine: ok"
