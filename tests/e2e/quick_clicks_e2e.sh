#!/usr/bin/env bash
# Two quick clicks that walk through two dialogue screens both count: the check-marks
# of the ion storm mission's first two screens lie a pixel apart, and a click on the
# second screen 200 ms after the first is an ordinary click, not half a double click.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

BLUE=0000FF
start_game
start_campaign "Admiral Vance" 5000
buy_starship sentinel
move_ship C4
scan_sector
# Form36 (528x217) frames its top edge at y 283; Form38 (528x193) at y 295.
expect_pixel 348 283 $BLUE "the mission's first screen"
click_in_popup 528 217 232 168 65 33 0.2   # Form36's check-mark
click_in_popup 530 217 232 168 65 33 0.6   # Form37's, 200 ms later at nearly the same spot
expect_pixel 348 295 $BLUE "the third mission screen after two quick clicks"
expect_not_pixel 348 283 $BLUE "the first two mission screens are gone"
expect_running "after the quick clicks"
echo "quick clicks: ok"
