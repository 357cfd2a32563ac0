#!/usr/bin/env bash
# Two quick clicks that walk through two dialogue screens both count: the check-marks
# of the ion storm mission's first two screens lie a pixel apart, and a click on the
# second screen right after the first is an ordinary click, not half a double click.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

BLUE=0000FF
start_game
start_campaign "Admiral Vance" 5000
buy_starship sentinel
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
