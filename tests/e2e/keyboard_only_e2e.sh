#!/usr/bin/env bash
# A campaign started and saved with the keyboard alone: Tab walks each screen's buttons
# with a dotted ring around the focused one, Enter and Space press it, Enter in an
# entry confirms, Shift+Tab walks back, Escape answers the exit question with no.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

BLUE=0000FF
# Sets WIN_X WIN_Y to a lit dot of the focus ring, on its top edge one pixel above the
# element's box.
ring_dot() {
  element_box "$1"
  local x=$((BOX_X - 1)) y=$((BOX_Y - 1))
  (((x + y) % 2 == 0)) || x=$((x + 1))
  to_window "$x" "$y"
}

start_game
expect_title_screen
ring_dot Form1.Picture1
check_pixel "$WIN_X" "$WIN_Y" is 000000 "no ring before a key"
press_key Tab                 # the Single Player banner
check_pixel "$WIN_X" "$WIN_Y" is FFFFFF "the ring around the Single Player banner"
screenshot ring >/dev/null
press_key Return              # the game menu
press_key Tab                 # "New Game"
press_key Return              # the commander setup, the name entry focused
type_text "Kay Ferro"
press_key Tab                 # the credits entry
type_text 5000
press_key Return              # Enter in an entry: the check-mark
expect_pixel Form4.Shape1@left $BLUE "the empire selection"
press_key Tab                 # the Accord
press_key space
expect_pixel Form5.Shape15 $BLUE "the command screen's A5 square"
press_key shift+Tab           # "Save Game", the last of the command screen's buttons
ring_dot Form5.Label34
check_pixel "$WIN_X" "$WIN_Y" is FFFFFF "the ring around Save Game"
press_key Return
[ "$(head -n 2 "$(save_file)" | tr -d '\r' | tr '\n' ' ')" = '"Kay Ferro" "5000" ' ] ||
  fail "the save file begins $(head -n 2 "$(save_file)" | cat -A)"
request_close                 # the exit question
press_key Escape              # its no-entry sign
expect_not_pixel Form2.Shape1@top 031FE0 "the exit question after Escape"
expect_running "after Escape"
echo "keyboard only: ok"
