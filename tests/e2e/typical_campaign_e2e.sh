#!/usr/bin/env bash
# The typical campaign, click by click on the real game: setup, the Accord, a Sentinel
# Class, the move to the ion storm, the scan that starts the mission, the dialogue
# through "Continue to scan the lifeform" and "Engage Warp Engines", the commendation,
# the save, and the return to the title screen.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

start_game
start_campaign "Admiral Vance" 5000       # research 50
buy_starship sentinel                     # credits 3200, research -50, shields 100
move_ship C4                              # shields 98
scan_sector                               # the mission's first screen: research 0
expect_pixel Form36.Shape1@top 0000FF "the science officer's first report"
cp "$(screenshot mission-start)" "$E2E_DIR/mission_start.png"
click Form36.Picture2                     # shields 83
# The dialogue in order, each check-mark on its own screen; Form45 is the Vorrak commander.
for screen in Form37 Form38 Form39 Form40 Form41 Form42 Form43 Form44 Form45; do click $screen.Picture2; done
cp "$(screenshot decision)" "$E2E_DIR/decision.png"
click Form46.Label3                       # "Continue to scan the lifeform": research 30
for screen in Form47 Form48 Form50 Form51; do click $screen.Picture2; done
click Form52.Label3                       # "Engage Warp Engines": back in A5
click Form55.Picture2                     # research 150, credits 3700
save_game
expect_save_lines '"Admiral Vance"' '"3700"' '"15"' '"35"' '"83"' '"A5"' '"Nothing"' '"150"' \
  "$A5_SCIENCE" "$A5_TACTICAL" "$A5_INFO" 'plan_sentinel' 'sector_sol' 'cargo_empty'
cp "$(screenshot after-mission)" "$E2E_DIR/after_mission.png"
quit_to_main_menu
expect_not_pixel Form5.Shape15 0000FF "the command screen is gone"
expect_title_screen
expect_running "after the campaign"
echo "typical campaign: ok"
