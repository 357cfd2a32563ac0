#!/usr/bin/env bash
# Steps of a campaign as a player clicks them, shared by the end-to-end tests.
# Elements are named as the game's layouts name them.

# The home sector's texts, as the save file holds them.
A5_SCIENCE='"   Detecting multiple shuttles, Accord Starships, and freighters in Earth orbit."'
A5_TACTICAL='"   No hostile vessels within range, sir."'
A5_INFO='"   Sector A5 is the Sol system, housing the primary commands of the United Accord of Planets.   Earth contains Armada Command Headquaters, the prestigeous Armada Academy, and multiple research facilities.   In orbit around Mars is the Tharsis Shipyards.   They construct the latest Armada ships quickly and efficiently making the facilities the envy of other races."'

# Title screen to command screen: "Single Player", "New Game", name, credits, Accord.
enter_new_campaign() {
  local name=$1 credits=$2
  expect_title_screen
  click Form1.Picture1          # Single Player banner
  click Form58.Label2           # "New Game"
  click Form3.Text1             # the name entry
  type_text "$name"
  click Form3.Text2             # the credits entry
  type_text "$credits"
  click Form3.Picture1          # check-mark
  click Form4.Picture1          # the Accord
}

# The title screen is drawn: the single player banner's blue bar.
expect_title_screen() { expect_not_pixel Form1.Picture1 000000 "the title screen"; }

# A new campaign, checked by the home sector's blue square.
start_campaign() {
  enter_new_campaign "$1" "$2"
  expect_pixel Form5.Shape15 0000FF "the command screen's A5 square"
}

# The starship button, then "Buy" under a class: halcyon, sentinel or zenith.
buy_starship() {
  click Form5.Picture1
  case $1 in
    halcyon) click Form7.Label3 ;;
    sentinel) click Form7.Label1 ;;
    zenith) click Form7.Label8 ;;
  esac
}

# "Move Ship", the sector code typed into the prompt (which has the focus when first
# shown; later the old code is selected by clicking and erased), then the check-mark.
move_ship() {
  click Form5.Label47
  click Form14.Text1
  press_key End
  for _ in 1 2 3 4; do press_key BackSpace; done
  type_text "$1"
  click Form14.Picture2
}

scan_sector() { click Form5.Label60; }
save_game() { click Form5.Label34; }
quit_to_main_menu() {
  click Form5.Label33
  click Form29.Picture1
}
