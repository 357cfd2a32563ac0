#!/usr/bin/env bash
# Full screen asked for with no window manager to grant it: the window keeps its size,
# so the title screen must look as it did and clicks must land where they are drawn.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

BLUE=0000FF

start_game
expect_title_screen
before=$(screenshot before-f11)
press_key F11
press_key F11
# A change of size the game does not report would have reached the window by now.
sleep 0.3
after=$(screenshot after-f11-twice)
differing=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "F11 twice changed $differing pixels of the title screen"

click Form1.Picture1          # the single player banner opens the game menu
expect_pixel Form58.Shape1@top $BLUE "game menu opened by the single player banner"
echo "full screen toggle without a window manager: ok"
