#!/usr/bin/env bash
# A commander's name in Cyrillic, then one in Chinese, typed into the real game: each
# is saved as typed and drawn on the command screen in real letters. Drawn as
# placeholder boxes, two names of four characters would look the same.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

# Types a name one character at a time. xdotool types a character the keyboard lacks
# by binding it to a spare key for as long as its delay, and the game looks the key up
# only when it reads the event: on a loaded machine a short binding loses characters.
enter_name_slowly() {
  local ch
  expect_not_pixel 300 404 000000 "title screen drawn"
  click 216 404                          # Single Player banner
  click_in_popup 330 297 86 24 157 41    # "New Game"
  click_in_popup 682 290 192 64 297 34   # the name entry
  for ch in "$@"; do xdotool type --delay 800 -- "$ch"; done
  click_in_popup 682 290 192 176 297 34  # the credits entry
  type_text 5000
  click_in_popup 682 290 264 240 65 33   # check-mark
  click_in_popup 658 497 16 64 193 281   # the Accord
  expect_pixel 240 470 0000FF "the command screen's A5 square"
}

# The command screen's name label, Form5.Label41 at 40,184 153x25, cut from a screenshot.
name_label() {
  local file=$E2E_DIR/name-$1.png
  convert "$(screenshot "name-$1")" -crop 153x25+40+184 +repage "$file"
  echo "$file"
}

start_game
enter_name_slowly Ю р и й
expect_region_lit 40 184 153 25 "the Cyrillic name"
cyrillic=$(name_label cyrillic)
save_game
[ "$(head -n 1 "$(save_file)")" = $'"Юрий"\r' ] || fail "the save holds $(head -n 1 "$(save_file)" | od -c | head -3)"

quit_to_main_menu
expect_not_pixel 300 404 000000 "the title screen is back"
enter_name_slowly 杨 利 伟 中
expect_region_lit 40 184 153 25 "the Chinese name"
chinese=$(name_label chinese)
save_game
[ "$(head -n 1 "$(save_file)")" = $'"杨利伟中"\r' ] || fail "the save holds $(head -n 1 "$(save_file)" | od -c | head -3)"

differing=$(compare -metric AE "$cyrillic" "$chinese" null: 2>&1 || true)
[ "${differing%% *}" -gt 100 ] || fail "the two names are drawn alike ($differing pixels differ): placeholder boxes?"
expect_running "after two names"
echo "names in every script: ok"
