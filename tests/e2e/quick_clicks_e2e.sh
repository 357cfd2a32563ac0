#!/usr/bin/env bash
# One double click is one action, even when its first click opens another screen: the
# setup's check-mark with no name opens the notice once and does not go on to pass the
# check, and "Raid Sector" raids once. Two quick clicks that walk through two dialogue
# screens both count: the check-marks of the ion storm mission's first two screens lie a
# pixel apart, and a click on the second screen right after the first is an ordinary
# click, not half a double click.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

BLUE=0000FF
start_game
expect_title_screen
click Form1.Picture1          # Single Player banner
click Form58.Label2           # "New Game"
double_click Form3.Picture1   # the check-mark, with no name typed
expect_pixel Form30.Shape1@top $BLUE "the notice of the missing name"
expect_not_pixel Form4.Shape1@left $BLUE "the empire selection after one double click"
click Form30.Picture1         # the notice's check-mark; the name is filled in now
click Form3.Text2
type_text 5000
click Form3.Picture1
click Form4.Picture1
expect_pixel Form5.Shape15 $BLUE "the command screen's A5 square"
buy_starship sentinel
move_ship E5
# Credits and research points as the save file holds them, before and after.
saved_numbers() { sed -n '2p;8p' "$(save_file)" | tr -d '",\r' | tr '\n' ' '; }
save_game
read -r credits research <<<"$(saved_numbers)"
double_click Form5.Label65    # "Raid Sector"
save_game
[ "$(saved_numbers)" = "$((credits + 100)) $((research + 5)) " ] ||
  fail "a double click on Raid Sector from $credits credits and $research points gave $(saved_numbers)"
move_ship C4
scan_sector
expect_pixel Form36.Shape1@top $BLUE "the mission's first screen"
click Form36.Picture2         # its check-mark
quick_click Form37.Picture2   # the second screen's, at nearly the same spot
expect_pixel Form38.Shape1@top $BLUE "the third mission screen after two quick clicks"
# The first two screens' top edges lie on one row, a pixel apart.
expect_not_pixel Form36.Shape1@top $BLUE "the first two mission screens are gone"
expect_running "after the quick clicks"
echo "quick clicks: ok"
