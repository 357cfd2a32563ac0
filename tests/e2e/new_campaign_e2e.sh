#!/usr/bin/env bash
# A new campaign in the real game: "Single Player", "New Game", a name and credits
# typed, confirmed, the Accord chosen; "Save Game" writes the save file; "Quit to Main
# Menu" and its confirmation bring the title screen back. This first start prints nothing.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

BLUE=0000FF
BLACK=000000

start_game
expect_title_screen

click Form1.Picture1          # Single Player banner: the game menu
click Form58.Label2           # "New Game": the commander setup
expect_pixel Form3.Shape1@left $BLUE "commander setup frame"
click Form3.Text1             # the name entry (it has the focus already)
type_text "Admiral Kell"
click Form3.Text2             # the credits entry
type_text "5,000"
screenshot setup >/dev/null
click Form3.Picture1          # check-mark: the empire selection
expect_pixel Form4.Shape1@left $BLUE "empire selection frame"
click Form4.Picture1          # the Accord commander starts the campaign

# The command screen: A5's square is blue, B5's is black, A1's red.
expect_pixel Form5.Shape15 $BLUE "A5 square"
expect_pixel Form5.Shape16 $BLACK "B5 square"
expect_pixel Form5.Shape2 FF0000 "A1 square"
cp "$(screenshot command-screen)" "$E2E_DIR/command_screen.png"

save_game
file=$(save_file)
[ -f "$file" ] || fail "no save file at $file"
expected="$E2E_TMP/expected-save"
{
  printf '"Admiral Kell"\r\n"5,000"\r\n"N/A"\r\n"N/A"\r\n"N/A"\r\n"N/A"\r\n"Nothing"\r\n"50"\r\n'
  printf '"   Detecting multiple shuttles, Accord Starships, and freighters in Earth orbit."\r\n'
  printf '"   No hostile vessels within range, sir."\r\n'
  printf '"   Sector A5 is the Sol system, housing the primary commands of the United Accord of Planets.   Earth contains Armada Command Headquaters, the prestigeous Armada Academy, and multiple research facilities.   In orbit around Mars is the Tharsis Shipyards.   They construct the latest Armada ships quickly and efficiently making the facilities the envy of other races."\r\n'
  printf '\r\nsector_sol\r\ncargo_empty\r\n'
} >"$expected"
cmp "$expected" "$file" || fail "the save file differs from what was expected: $(od -c "$file" | head -20)"

click Form5.Label33           # "Quit to Main Menu": the confirmation
expect_pixel Form29.Shape1@left $BLUE "return to menu confirmation frame"
click Form29.Picture1         # its check-mark resets the campaign
expect_not_pixel Form5.Shape15 $BLUE "the command screen is gone"
expect_title_screen
screenshot title-again >/dev/null
expect_running "after the return to the title screen"
# A first start, with no settings file yet, has nothing to say.
[ ! -s "$GAME_LOG" ] || fail "the first start printed: $(head -c 400 "$GAME_LOG")"
echo "new campaign, save and return: ok"
