#!/usr/bin/env bash
# The typical campaign, click by click on the real game: setup, the Accord, a Sentinel
# Class, the move to the ion storm, the scan that starts the mission, the dialogue
# through "Continue to scan the lifeform" and "Engage Warp Engines", the commendation,
# the save, and the return to the title screen.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

# Confirms a dialogue screen of width x height whose check-mark stands at bx,by.
confirm() { click_in_popup "$1" "$2" "$3" "$4" 65 33; }

start_game
start_campaign "Admiral Vance" 5000       # research 50
buy_starship sentinel                     # credits 3200, research -50, shields 100
move_ship C4                              # shields 98
scan_sector                               # the mission's first screen: research 0
expect_pixel $(( (1024 - 528) / 2 + 100 )) $(( (768 - 217) / 2 + 8 )) 0000FF "the science officer's first report"
cp "$(screenshot mission-start)" "$E2E_DIR/mission_start.png"
confirm 528 217 232 168                   # Form36: shields 83
confirm 530 217 232 168                   # Form37
confirm 528 193 232 144                   # Form38
confirm 528 175 232 128                   # Form39
confirm 528 219 232 168                   # Form40
confirm 530 217 232 168                   # Form41
confirm 528 217 232 168                   # Form42
confirm 530 177 232 128                   # Form43
confirm 528 217 232 168                   # Form44
confirm 528 217 232 168                   # Form45, the Vorrak commander
cp "$(screenshot decision)" "$E2E_DIR/decision.png"
click_in_popup 578 361 156 152 265 25     # "Continue to scan the lifeform": research 30
confirm 528 369 232 320                   # Form47
confirm 530 243 232 192                   # Form48
confirm 530 249 232 200                   # Form50
confirm 576 193 255 144                   # Form51
click_in_popup 528 227 176 176 185 25     # "Engage Warp Engines": back in A5
confirm 536 409 236 360                   # Form55: research 150, credits 3700
save_game
expect_save_lines '"Admiral Vance"' '"3700"' '"15"' '"35"' '"83"' '"A5"' '"Nothing"' '"150"' \
  "$A5_SCIENCE" "$A5_TACTICAL" "$A5_INFO" 'plan_sentinel' 'sector_sol' 'cargo_empty'
cp "$(screenshot after-mission)" "$E2E_DIR/after_mission.png"
quit_to_main_menu
expect_not_pixel 240 470 0000FF "the command screen is gone"
expect_not_pixel 300 404 000000 "the title screen is back"
expect_running "after the campaign"
echo "typical campaign: ok"
