#!/usr/bin/env bash
# A commander's name in Cyrillic, then one in Chinese, typed into the real game: each
# is saved as typed and drawn on the command screen in real letters. Drawn as
# placeholder boxes, two names of four characters would look the same.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

first_save_line() { head -n 1 "$(save_file)"; }

start_game
start_campaign "Юрий" 5000
expect_region_lit Form5.Label41 "the Cyrillic name"
cyrillic=$(element_shot Form5.Label41 name-cyrillic)
save_game
[ "$(first_save_line)" = $'"Юрий"\r' ] || fail "the save holds $(first_save_line | od -c | head -3)"

quit_to_main_menu
start_campaign "杨利伟中" 5000
expect_region_lit Form5.Label41 "the Chinese name"
chinese=$(element_shot Form5.Label41 name-chinese)
save_game
[ "$(first_save_line)" = $'"杨利伟中"\r' ] || fail "the save holds $(first_save_line | od -c | head -3)"

differing=$(compare -metric AE "$cyrillic" "$chinese" null: 2>&1 || true)
[ "${differing%% *}" -gt 100 ] || fail "the two names are drawn alike ($differing pixels differ): placeholder boxes?"
expect_running "after two names"
echo "names in every script: ok"
