#!/usr/bin/env bash
# A new campaign in the real game: "Single Player", "New Game", a name and credits
# typed, confirmed, the Accord chosen; "Save Game" writes the save file; "Quit to Main
# Menu" and its confirmation bring the title screen back.
source "${E2E_LIB:?}"

BLUE=0000FF
BLACK=000000

start_game
expect_not_pixel 300 404 $BLACK "title screen drawn"

click 216 404                 # Single Player banner: game menu at 347,235
click 511 279                 # "New Game": commander setup at 171,239
expect_pixel 179 300 $BLUE "commander setup frame"
click 511 320                 # the name entry (it has the focus already)
type_text "Admiral Kell"
click 511 432                 # the credits entry
type_text "5,000"
screenshot setup >/dev/null
click 467 495                 # check-mark: the empire selection at 183,135
expect_pixel 191 300 $BLUE "empire selection frame"
click 295 339                 # the Accord commander starts the campaign

# The command screen: A5's square is blue, B5's is black, A1's red.
expect_pixel 240 470 $BLUE "A5 square"
expect_pixel 368 470 $BLACK "B5 square"
expect_pixel 240 20 FF0000 "A1 square"
cp "$(screenshot command-screen)" "$E2E_DIR/command_screen.png"

click 944 184                 # "Save Game"
file=$(save_file)
[ -f "$file" ] || fail "no save file at $file"
expected=$(mktemp)
{
  printf '"Admiral Kell"\r\n"5,000"\r\n"N/A"\r\n"N/A"\r\n"N/A"\r\n"N/A"\r\n"Nothing"\r\n"50"\r\n'
  printf '"   Detecting multiple shuttles, Accord Starships, and freighters in Earth orbit."\r\n'
  printf '"   No hostile vessels within range, sir."\r\n'
  printf '"   Sector A5 is the Sol system, housing the primary commands of the United Accord of Planets.   Earth contains Armada Command Headquaters, the prestigeous Armada Academy, and multiple research facilities.   In orbit around Mars is the Tharsis Shipyards.   They construct the latest Armada ships quickly and efficiently making the facilities the envy of other races."\r\n'
  printf '\r\nsector_sol\r\ncargo_empty\r\n'
} >"$expected"
cmp "$expected" "$file" || fail "the save file differs from what was expected: $(od -c "$file" | head -20)"

click 944 44                  # "Quit to Main Menu": the confirmation at 319,291
expect_pixel 327 350 $BLUE "return to menu confirmation frame"
click 463 443                 # its check-mark resets the campaign
expect_not_pixel 240 470 $BLUE "the command screen is gone"
expect_not_pixel 300 404 $BLACK "the title screen is back"
screenshot title-again >/dev/null
expect_running "after the return to the title screen"
echo "new campaign, save and return: ok"
