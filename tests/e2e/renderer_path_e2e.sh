#!/usr/bin/env bash
# The three ways frames reach the window draw alike: the renderer path, which the game
# takes on Wayland and on HiDPI outputs (forced here in Xvfb), and SDL's window surface
# give, through a menu opened (only its part redrawn), a resize, a new screen and
# typing, every pixel as the X11 path's shared memory does.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

# Plays the same steps drawn by one path; SHOT is the last screenshot.
play_through() {
  if [ "$1" = default ]; then unset ZERATHON_PRESENTATION; else export ZERATHON_PRESENTATION=$1; fi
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

play_through default
shared=$SHOT
for path in renderer surface; do
  play_through $path
  differing=$(compare -metric AE "$shared" "$SHOT" null: 2>&1 || true)
  [ "$differing" = "0" ] || fail "the $path path draws $differing pixels otherwise than the shared memory"
done
echo "renderer path, window surface and shared memory draw alike: ok"
