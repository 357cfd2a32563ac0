#!/usr/bin/env bash
# The window under a real window manager (openbox): the first window fits the screen,
# frame included; maximised, restored, full screen by the window manager and by F11,
# it comes back where and as it was after each of five restarts, its frame never
# creeping. Each step waits for the game's frame at the new size, not for the clock.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_steps.sh"

# The frame openbox gives the 800x600 window after the player placed it.
PLACED="100 50 802 625"
FULL='^present 1280x1024 '
PLAIN='^present 800x600 '

maximise() { wmctrl -i -r "$GAME_WINDOW" -b "$1",maximized_vert,maximized_horz; }

start_window_manager
start_game
# Nine tenths of the 1280x1024 screen hold the frame of the largest 4:3 window.
expect_frame_within "64 51 1152 922" "the first window"
expect_title_screen

xdotool windowsize "$GAME_WINDOW" 800 600
await_event "$PLAIN"
xdotool windowmove "$GAME_WINDOW" 100 50
wait_for_setting position 100,50
expect_frame "$PLACED" "moved and resized"

maximise add
await_event '^present 1280x'
maximise remove
await_event "$PLAIN"
expect_frame "$PLACED" "restored"

# Full screen set by the window manager: the game follows it, and the first F11 leaves it.
wmctrl -i -r "$GAME_WINDOW" -b add,fullscreen
await_event "$FULL"
press_key F11
await_event "$PLAIN"
expect_frame "$PLACED" "F11 out of the window manager's full screen"

# Five restarts: in full screen by F11, maximised, then as a plain window; each time
# the window comes back as it was left, and leaves that state for the window it was.
for restart in 1 2 3 4 5; do
  case $restart in
    1) press_key F11 && await_event "$FULL" ;;
    2) maximise add && await_event '^present 1280x' ;;
  esac
  confirm_exit
  start_game
  case $restart in
    1)
      [ "$(setting mode)" = fullscreen ] || fail "full screen was kept as '$(setting mode)'"
      [[ $(window_state) == *FULLSCREEN* ]] || fail "the restart is not full screen: $(window_state)"
      press_key F11
      await_event "$PLAIN"
      ;;
    2)
      [ "$(setting mode)" = maximised ] || fail "maximised was kept as '$(setting mode)'"
      await_content_width 1280 "the restart maximised"
      [[ $(window_state) == *MAXIMIZED_VERT* ]] || fail "the restart is not maximised: $(window_state)"
      maximise remove
      await_event "$PLAIN"
      ;;
  esac
  expect_frame "$PLACED" "restart $restart"
done
confirm_exit
[ "$(setting mode) $(setting size) $(setting position)" = "windowed 800x600 100,50" ] ||
  fail "settings.ini kept $(setting mode) $(setting size) $(setting position)"
echo "window manager: ok"
