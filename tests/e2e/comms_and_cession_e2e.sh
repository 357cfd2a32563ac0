#!/usr/bin/env bash
# Calling home and giving up: in the home sector the communications officer reaches
# Waystation 001, whose shop puts the assault fighter in the cargo bay (saved with the
# campaign); ceding to the Vorraks ends the game, and the next campaign finds A5 black.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

start_game
start_campaign "Cmdr Tal" 2000
buy_starship halcyon                       # credits 750, research 0, in A5
click 108 744                              # "Communicate with Sector": the contacts
click_in_popup 530 329 196 200 137 33      # "Waystation 001": the small craft shop
expect_region_black 894 320 113 65 "the empty cargo bay"
click_in_popup 632 337 488 256 57 25       # "Select" under the assault fighter
expect_region_lit 894 320 113 65 "the fighter in the cargo bay"
click_in_popup 632 337 280 288 65 33       # back
save_game
expect_save_lines '"Cmdr Tal"' '"750"' '"10"' '"25"' '"65"' '"A5"' '"Experimental Assault Fighter"' '"0"' \
  "$A5_SCIENCE" "$A5_TACTICAL" "$A5_INFO" 'plan_halcyon' 'sector_sol' 'craft_assault_fighter'
cp "$(screenshot cargo)" "$E2E_DIR/cargo.png"

click 164 696                              # cede to the Vorraks: game over
expect_pixel 240 470 000000 "A5 turned black"
click_in_popup 312 129 123 80 65 33        # its check-mark ends the campaign
expect_not_pixel 300 404 000000 "the title screen is back"
enter_new_campaign "Cmdr Tal" 2000
expect_pixel 240 20 FF0000 "the command screen again"
expect_pixel 240 470 000000 "A5 still black in the next campaign"
expect_running "after the second campaign started"
echo "communications, cargo, cession: ok"
