#!/usr/bin/env bash
# A commander's name in Cyrillic, then one in Chinese, typed into the real game: each
# is saved as typed and drawn on the command screen in real letters. Drawn as
# placeholder boxes, two names of four characters would look the same.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

# The command screen's name label, Form5.Label41 at 40,184 153x25, cut from a screenshot.
name_label() {
  local file=$E2E_DIR/name-$1.png
  convert "$(screenshot "name-$1")" -crop 153x25+40+184 +repage "$file"
  echo "$file"
}

start_game
start_campaign "Юрий" 5000
expect_region_lit 40 184 153 25 "the Cyrillic name"
cyrillic=$(name_label cyrillic)
save_game
[ "$(head -n 1 "$(save_file)")" = $'"Юрий"\r' ] || fail "the save holds $(head -n 1 "$(save_file)" | od -c | head -3)"

quit_to_main_menu
expect_not_pixel 300 404 000000 "the title screen is back"
start_campaign "杨利伟中" 5000
expect_region_lit 40 184 153 25 "the Chinese name"
chinese=$(name_label chinese)
save_game
[ "$(head -n 1 "$(save_file)")" = $'"杨利伟中"\r' ] || fail "the save holds $(head -n 1 "$(save_file)" | od -c | head -3)"

differing=$(compare -metric AE "$cyrillic" "$chinese" null: 2>&1 || true)
[ "${differing%% *}" -gt 100 ] || fail "the two names are drawn alike ($differing pixels differ): placeholder boxes?"
expect_running "after two names"
echo "names in every script: ok"
