#!/usr/bin/env bash
# Calling home and giving up: in the home sector the communications officer reaches
# Waystation 001, whose shop puts the assault fighter in the cargo bay (saved with the
# campaign); ceding to the Vorraks ends the game, and the next campaign finds A5 black.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

start_game
start_campaign "Cmdr Tal" 2000
buy_starship halcyon                       # credits 750, research 0, in A5
click Form5.Label64                        # "Communicate with Sector": the contacts
click Form12.Label5                        # "Waystation 001": the small craft shop
expect_region_black Form5.Picture4 "the empty cargo bay"
click Form23.Label7                        # "Select" under the assault fighter
expect_region_lit Form5.Picture4 "the fighter in the cargo bay"
click Form23.Picture1                      # back
save_game
expect_save_lines '"Cmdr Tal"' '"750"' '"10"' '"25"' '"65"' '"A5"' '"Experimental Assault Fighter"' '"0"' \
  "$A5_SCIENCE" "$A5_TACTICAL" "$A5_INFO" 'plan_halcyon' 'sector_sol' 'craft_assault_fighter'
cp "$(screenshot cargo)" "$E2E_DIR/cargo.png"

click Form5.Label62                        # cede to the Vorraks: game over
expect_pixel Form5.Shape15 000000 "A5 turned black"
click Form21.Picture2                      # its check-mark ends the campaign
expect_title_screen
enter_new_campaign "Cmdr Tal" 2000
expect_pixel Form5.Shape2 FF0000 "the command screen again"
expect_pixel Form5.Shape15 000000 "A5 still black in the next campaign"
expect_running "after the second campaign started"
echo "communications, cargo, cession: ok"
