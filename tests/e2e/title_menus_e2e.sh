#!/usr/bin/env bash
# The title screen in a real window: each banner and "Credits" opens its pop-up at its
# place and the pop-up's own button closes it; the window's close request only asks,
# and the exit confirmation's check-mark ends the game with status 0.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

BLUE=0000FF
DEEP_BLUE=031FE0
BLACK=000000

start_game
expect_title_screen
cp "$(screenshot title)" "$E2E_DIR/title_screen.png"

# Each pop-up opens centred over the title screen and its own button closes it: the
# top edge of its frame is checked (for the credits, the left edge).
check_popup() {
  local opener=$1 frame=$2 colour=$3 closer=$4 name=${2%%.*}
  expect_pixel "$frame" $BLACK "$name not yet open"
  click "$opener"
  expect_pixel "$frame" "$colour" "$name open"
  screenshot "$name-open" >/dev/null
  click "$closer"
  expect_pixel "$frame" $BLACK "$name closed"
  expect_running "after closing $name"
}
check_popup Form1.Picture1 Form58.Shape1@top $BLUE Form58.Picture7       # the game menu
check_popup Form1.Picture2 Form22.Shape1@top $BLUE Form22.Picture1       # network play
check_popup Form1.Picture3 Form2.Shape1@top $DEEP_BLUE Form2.Picture1    # the exit confirmation
check_popup Form1.Label5 Form28.Shape1@left $BLUE Form28.Picture1        # the credits

# A second click on an open pop-up's banner only brings it to the front.
click Form1.Picture1
click Form1.Picture1
expect_pixel Form58.Shape1@top $BLUE "game menu still open"
click Form58.Picture7
expect_pixel Form58.Shape1@top $BLACK "game menu closed by its button"

# A click on the title screen covers an open pop-up; F6 brings it forward again.
click Form1.Label5            # "Credits"
expect_pixel Form28.Shape1@left $BLUE "credits open"
click Form1.Label2            # the version line, on the title screen beside the credits
expect_pixel Form28.Shape1@left $BLACK "credits covered by the title screen"
press_key F6
expect_pixel Form28.Shape1@left $BLUE "credits brought forward"
click Form28.Picture1
expect_pixel Form28.Shape1@left $BLACK "credits closed"

# A resized window keeps the display's proportions: 800x800 shows it at 800x600 with
# bars above and below, and clicks are mapped back through the bars.
resize_window 800 800
expect_pixel bar@top $BLACK "the bar above the display"
click Form1.Picture1          # the single player banner, scaled
expect_not_pixel Form58.Shape1@top $BLACK "the game menu's frame, scaled: its top edge on whole pixels"
locate Form58.Shape1@top
check_pixel "$WIN_X" $((WIN_Y + 1)) is $BLACK "the row under the frame's top edge: no blur"
click Form58.Picture7         # its no-entry button, scaled
expect_pixel Form58.Shape1@top $BLACK "the game menu closed"
click bar@top                 # a click in a bar does nothing
expect_running "after a click in the bar"
resize_window "$DISPLAY_W" "$DISPLAY_H"

# The window's close request shows the exit confirmation and nothing else.
request_close
expect_pixel Form2.Shape1@top $DEEP_BLUE "exit confirmation after the close request"
expect_running "the close request must not end the game"
# Its check-mark ends the program with status 0.
click Form2.Picture2
expect_exit 0
echo "title screen and menus: ok"
