#!/usr/bin/env bash
# The starship in the real game: a Sentinel Class bought with 5000 credits shows in
# the ship panel, moves to the ion storm by its typed code, gets one shield refit,
# and the save file holds the result.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

start_game
start_campaign "Captain Ro" 5000
expect_region_black Form5.Picture2 "no starship picture yet"
buy_starship sentinel
expect_region_lit Form5.Picture2 "the Sentinel's plan view"
cp "$(screenshot ship-panel)" "$E2E_DIR/ship_panel.png"

# 100 research points more than the purchase left (-50): twenty scans of the home sector.
for _ in $(seq 1 20); do scan_sector; done
move_ship C4
click Form5.Label68                           # "Refit Ship": the refit screen
click Form20.Label13                          # "Upgrade" under the shields
click Form20.Picture4                         # back
save_game
expect_save_lines '"Captain Ro"' '"3200"' '"15"' '"35"' '"103"' '"C4"' '"Nothing"' '"0"' \
  '"   We have taken 2 points of damage to our shields.   I suggest we research this phenomenon while were here."' \
  '"   Captain, Tactical sensors are reading an unknown object off the starboard bow.   I suggest red alert."' \
  '"   Sector C4 consists of a gigantic ion storm which scientists say has been in existence for over 40 000 years.   Turbulent swirls of lightning-like energy present an extreme threat to starships who enter the ion storm and starships that are around the anomaly take minor damage to defences in the form of energy shocks."' \
  'plan_sentinel' 'sector_ion_storm' 'cargo_empty'
cp "$(screenshot in-the-storm)" "$E2E_DIR/ion_storm.png"
expect_running "after the save"
echo "starship purchase, move, refit and save: ok"
