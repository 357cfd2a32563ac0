#!/usr/bin/env bash
# The window is kept between runs: started from a settings file, switched to full
# screen and back, resized and moved, ended through the exit confirmation, it opens
# again as it was left. Choices on the command line hold for one run and are not kept,
# nor is a file a person wrote rewritten while nothing changes; a bad option ends the
# game before any window opens, and --help that cannot be written is an error.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_steps.sh"

mkdir -p "$(dirname "$SETTINGS")"
# A position where no display is any more: the window opens centred, and the position
# leaves the file with its first write.
printf '[window]\nmode = windowed\nsize = 900x700\nposition = 9000,30\nscaling = sharp\n' >"$SETTINGS"

window_size() { xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry:/ {print $2}'; }

start_game
[ "$(window_size)" = 900x700 ] || fail "the window opened at $(window_size), not the kept 900x700"
press_key F11
wait_for_setting mode fullscreen
[ "$(setting position)" = centred ] || fail "the unseen position was kept: $(setting position)"
press_key F11
wait_for_setting mode windowed
resize_window 800 640
wait_for_setting size 800x640
xdotool windowmove "$GAME_WINDOW" 100 50
wait_for_setting position 100,50
# 800x640 shows the display at 800x600 between bars of 20 pixels.
expect_pixel bar@top 000000 "the bar above the display"
confirm_exit
[ "$(setting scaling)" = sharp ] || fail "the scaling mode was lost"
ls "$(dirname "$SETTINGS")" | grep -qv '^settings.ini$' && fail "a temporary file was left beside settings.ini"

start_game
[ "$(window_size)" = 800x640 ] || fail "the window opened at $(window_size), not as it was left (800x640)"
expect_title_screen
confirm_exit

# A size on the command line is for this run only, and a file a person wrote is kept
# as it is: the README's example with a value the game cannot use is told once and
# not rewritten, as no setting changed.
sed -n '/^```ini$/,/^```$/p' "$(dirname "${BASH_SOURCE[0]}")/../../README.md" | sed '1d;$d' >"$SETTINGS"
echo 'scaling = smooth      # a slip of the pen' >>"$SETTINGS"
cp "$SETTINGS" "$E2E_DIR/written.ini"
REAL_BIN=$ZERATHON_BIN
printf '#!/bin/sh\nexec "%s" --window-size 640x480 "$@"\n' "$REAL_BIN" >"$E2E_DIR/with_size.sh"
chmod +x "$E2E_DIR/with_size.sh"
ZERATHON_BIN="$E2E_DIR/with_size.sh"
start_game
[ "$(window_size)" = 640x480 ] || fail "--window-size 640x480 opened $(window_size)"
confirm_exit
cmp -s "$SETTINGS" "$E2E_DIR/written.ini" || fail "settings.ini was rewritten: $(cat "$SETTINGS")"
[ "$(grep -c . "$GAME_LOG")" = 1 ] && grep -q 'settings.ini: line 6: "smooth" is not a scaling' "$GAME_LOG" ||
  fail "the bad value was not told in one line: $(cat "$GAME_LOG")"
ZERATHON_BIN=$REAL_BIN

# A bad option: the usage on standard error and status 2, with no window.
set +e
"$ZERATHON_BIN" --window-size 12 2>"$E2E_DIR/usage.txt" >/dev/null
status=$?
set -e
[ "$status" = 2 ] || fail "a bad option ended with status $status, not 2"
grep -q 'Usage: zerathon' "$E2E_DIR/usage.txt" || fail "no usage after a bad option"
# Help that cannot be written is an error, said on standard error.
set +e
"$ZERATHON_BIN" --help >/dev/full 2>"$E2E_DIR/full.txt"
status=$?
set -e
[ "$status" != 0 ] || fail "--help into a full device ended with status 0"
grep -q 'could not be written' "$E2E_DIR/full.txt" || fail "--help into a full device said nothing on stderr"
echo "window settings: ok"
