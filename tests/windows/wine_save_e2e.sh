#!/usr/bin/env bash
# The Windows program under Wine, as a player meets it: the same new campaign is played
# and saved in the Linux game and in the Windows program, in one private Xvfb, and
# c:\Zerathon\savegame.dat in the Wine prefix must hold the very bytes of the Linux save.
#
# Environment, besides the harness's (ZERATHON_BIN is the Linux game): WINDOWS_BIN (the
# Windows program), WINE (Wine's loader), WINEPREFIX (a prefix scripts/windows/wine-prefix
# made).
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/campaign_steps.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_steps.sh"

: "${WINDOWS_BIN:?}"

# Starts the game, plays a new campaign to the command screen and saves it.
play_and_save() {
  start_game
  start_campaign "Admiral Kell" "5,000"
  save_game
}

play_and_save
linux_save="$E2E_TMP/linux-savegame.dat"
cp "$(save_file)" "$linux_save" || fail "the Linux game wrote no save at $(save_file)"
stop_game

# The Windows program, started through Wine in a session of its own.
end_wine_session
ZERATHON_BIN=$(wine_launcher "$WINDOWS_BIN")
windows_save="$WINEPREFIX/drive_c/Zerathon/savegame.dat"
rm -rf "$WINEPREFIX/drive_c/Zerathon"

play_and_save
cp "$(screenshot command-screen-under-wine)" "$E2E_DIR/command_screen_under_wine.png"
[ -f "$windows_save" ] || fail "the Windows program wrote no save at $windows_save"
cmp "$linux_save" "$windows_save" ||
  fail "the Windows save differs from the Linux one: $(diff <(od -c "$linux_save") <(od -c "$windows_save") | head -20)"
[ "$(grep -c $'\r$' "$windows_save")" = 14 ] || fail "the save does not have 14 lines ending in CR LF"
stop_game
end_wine_session
echo "the Windows program's save under Wine: the Linux game's bytes"
