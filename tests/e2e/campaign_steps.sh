#!/usr/bin/env bash
# Steps of a campaign as a player clicks them, shared by the end-to-end tests.
# Positions are the elements' centres on the 1024x768 display.

# The home sector's texts, as the save file holds them.
A5_SCIENCE='"   Detecting multiple shuttles, Accord Starships, and freighters in Earth orbit."'
A5_TACTICAL='"   No hostile vessels within range, sir."'
A5_INFO='"   Sector A5 is the Sol system, housing the primary commands of the United Accord of Planets.   Earth contains Armada Command Headquaters, the prestigeous Armada Academy, and multiple research facilities.   In orbit around Mars is the Tharsis Shipyards.   They construct the latest Armada ships quickly and efficiently making the facilities the envy of other races."'

# Title screen to command screen: "Single Player", "New Game", name, credits, Accord.
enter_new_campaign() {
  local name=$1 credits=$2
  expect_not_pixel 300 404 000000 "title screen drawn"
  click 216 404                 # Single Player banner
  click_in_popup 330 297 86 24 157 41    # "New Game"
  click_in_popup 682 290 192 64 297 34   # the name entry
  type_text "$name"
  click_in_popup 682 290 192 176 297 34  # the credits entry
  type_text "$credits"
  click_in_popup 682 290 264 240 65 33   # check-mark
  click_in_popup 658 497 16 64 193 281   # the Accord
}

# A new campaign, checked by the home sector's blue square.
start_campaign() {
  enter_new_campaign "$1" "$2"
  expect_pixel 240 470 0000FF "the command screen's A5 square"
}

# The starship button, then "Buy" under a class: halcyon, sentinel or zenith.
buy_starship() {
  click 24 308
  case $1 in
    halcyon) click_in_popup 746 440 129 360 33 25 ;;
    sentinel) click_in_popup 746 440 353 360 33 25 ;;
    zenith) click_in_popup 746 440 584 360 33 25 ;;
  esac
}

# "Move Ship", the sector code typed into the prompt (which has the focus when first
# shown; later the old code is selected by clicking and erased), then the check-mark.
move_ship() {
  click 64 536
  click_in_popup 304 185 80 88 153 33
  press_key End
  for _ in 1 2 3 4; do press_key BackSpace; done
  type_text "$1"
  click_in_popup 304 185 83 136 65 33
}

scan_sector() { click 112 648 "${1:-0.6}"; }
save_game() { click 944 184; }
quit_to_main_menu() {
  click 944 44
  click_in_popup 386 185 112 136 65 33
}
