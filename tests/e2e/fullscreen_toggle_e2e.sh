#!/usr/bin/env bash
# Full screen asked for with no window manager to grant it: the window keeps its size,
# so the title screen must look as it did and clicks must land where they are drawn.
source "${E2E_LIB:?}"

BLUE=0000FF
BLACK=000000

start_game
expect_not_pixel 300 404 $BLACK "title screen drawn"
before=$(screenshot before-f11)
press_key F11
press_key F11
sleep 0.3
after=$(screenshot after-f11-twice)
differing=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "F11 twice changed $differing pixels of the title screen"

# The single player banner opens the game menu, whose frame's top edge is at 500,243.
click 216 404
expect_pixel 500 243 $BLUE "game menu opened by the single player banner"
echo "full screen toggle without a window manager: ok"
