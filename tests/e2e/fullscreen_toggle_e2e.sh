#!/usr/bin/env bash
# Full screen with no window manager, on an 800x600 screen smaller than the game's
# 1024x768: the first window fits the screen; F11 covers the whole screen and draws the
# whole title screen at the screen's size, where clicks land; F11 again gives back the
# window within the screen, looking as it did; and a restart in full screen is whole too.
E2E_SCREEN=800x600x24
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_steps.sh"

BLUE=0000FF
SCREEN="0 0 800 600"
# Nine tenths of the screen at the game's proportions, centred.
WINDOW="40 30 720 540"

# The whole title screen shows on the screen itself, not only in the window: the title
# across its top, the banners at its left and the links at its foot.
expect_whole_title_screen() {
  local root title
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  expect_frame "$SCREEN" "$1"
  # The title's box, 0,24 1024x113 on the display, reaches one pixel past its right edge.
  title=$("$X11_PIXELS" "$root" 0 18 800 88) || fail "could not read the screen"
  awk -v m="$title" 'BEGIN {exit !(m > 0.01)}' || fail "$1: the title is not on the screen"
  local window=$GAME_WINDOW
  GAME_WINDOW=$root
  expect_region_lit Form1.Picture1 "$1: the single player banner"
  expect_region_lit Form1.Label4 "$1: the disclaimer link"
  GAME_WINDOW=$window
}

start_game
expect_frame "$WINDOW" "the first window"
expect_title_screen
before=$(screenshot before-f11)

press_key F11
await_event '^present 800x600 display 0,0 800x600$'
expect_whole_title_screen "full screen"
press_key F11
await_event '^present 720x540 '
expect_frame "$WINDOW" "back from full screen"
after=$(screenshot after-f11-twice)
differing=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "F11 twice changed $differing pixels of the title screen"

press_key F11
await_event '^present 800x600 '
click Form1.Picture1          # the single player banner opens the game menu
expect_pixel Form58.Shape1@top $BLUE "game menu opened by the single player banner"
confirm_exit

start_game
expect_whole_title_screen "a restart in full screen"
press_key F11
await_event '^present 720x540 '
expect_frame "$WINDOW" "the window after a restart in full screen"
echo "full screen on a small screen without a window manager: ok"
