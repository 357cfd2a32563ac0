#!/usr/bin/env bash
# The renderer path, which the game takes on Wayland and on HiDPI outputs, forced here
# in Xvfb: through a menu opened (only its part redrawn), a resize, a new screen and
# typing, every pixel of the window is the one the window-surface path draws.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

# Plays the same steps drawn by one path; SHOT is the last screenshot.
play_through() {
  export ZERATHON_PRESENTATION=$1
  start_game
  expect_title_screen
  click Form1.Picture1        # the game menu over the title: only its part is drawn
  xdotool windowmove "$GAME_WINDOW" 0 0  # all of the window on the X screen
  resize_window 1200 900
  click Form58.Label2         # "New Game": the setup
  type_text "Kell"
  SHOT=$(screenshot "$1")
  request_close
  click Form2.Picture2        # the exit confirmation
  expect_exit 0
  unset ZERATHON_PRESENTATION
}

play_through renderer
renderer=$SHOT
play_through surface
surface=$SHOT
differing=$(compare -metric AE "$renderer" "$surface" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "the renderer path draws $differing pixels otherwise than the window surface"
echo "renderer path equals the window surface: ok"
