#!/usr/bin/env bash
# The title screen in a real window: each banner and "Credits" opens its pop-up at its
# place and the pop-up's own button closes it; the window's close request only asks,
# and the exit confirmation's check-mark ends the game with status 0.
source "${E2E_LIB:?}"

BLUE=0000FF
DEEP_BLUE=031FE0
BLACK=000000

start_game
# The title screen is drawn: the single player banner's blue bar.
expect_not_pixel 300 404 $BLACK "title screen drawn"
cp "$(screenshot title)" "$E2E_DIR/title_screen.png"

# Pop-ups are centred: game menu 330x297 at 347,235; network play 306x289 at 359,239;
# exit confirmation 258x169 at 383,299; credits 586x625 at 219,71. Each frame's top
# edge (or, for the credits, its left edge) is checked; buttons are clicked at their centres.
check_popup() {
  local name=$1 open_x=$2 open_y=$3 frame_x=$4 frame_y=$5 colour=$6 close_x=$7 close_y=$8
  expect_pixel "$frame_x" "$frame_y" $BLACK "$name not yet open"
  click "$open_x" "$open_y"
  expect_pixel "$frame_x" "$frame_y" "$colour" "$name open"
  screenshot "$name-open" >/dev/null
  click "$close_x" "$close_y"
  expect_pixel "$frame_x" "$frame_y" $BLACK "$name closed"
  expect_running "after closing $name"
}
check_popup game-menu 216 404 500 243 $BLUE 514 499
check_popup network-play 248 492 500 247 $BLUE 511 495
check_popup exit-confirmation 288 572 470 307 $DEEP_BLUE 551 435
check_popup credits 532 704 227 300 $BLUE 515 663

# A second click on an open pop-up's banner only brings it to the front.
click 216 404
click 216 404
expect_pixel 500 243 $BLUE "game menu still open"
click 514 499
expect_pixel 500 243 $BLACK "game menu closed by its button"

# A click on the title screen covers an open pop-up; F6 brings it forward again.
click 532 704                 # "Credits"
expect_pixel 227 300 $BLUE "credits open"
click 100 200                 # the title screen's background
expect_pixel 227 300 $BLACK "credits covered by the title screen"
press_key F6
expect_pixel 227 300 $BLUE "credits brought forward"
click 515 663
expect_pixel 227 300 $BLACK "credits closed"

# A resized window keeps the display's proportions: 800x800 shows it at 800x600 with
# bars above and below, and clicks are mapped back through the bars.
xdotool windowsize "$GAME_WINDOW" 800 800
sleep 0.5
expect_pixel 400 50 $BLACK "the bar above the display"
click 169 416                 # the single player banner, scaled
expect_not_pixel 391 289 $BLACK "the game menu's frame, scaled: its top edge on whole pixels"
expect_pixel 391 290 $BLACK "the row under the frame's top edge: no blur"
click 402 490                 # its no-entry button, scaled
expect_pixel 391 289 $BLACK "the game menu closed"
click 400 50                  # a click in a bar does nothing
expect_running "after a click in the bar"
xdotool windowsize "$GAME_WINDOW" 1024 768
sleep 0.5

# The window's close request shows the exit confirmation and nothing else.
request_close
expect_pixel 470 307 $DEEP_BLUE "exit confirmation after the close request"
expect_running "the close request must not end the game"
# Its check-mark ends the program with status 0.
click 479 435 0.1
expect_exit 0
echo "title screen and menus: ok"
