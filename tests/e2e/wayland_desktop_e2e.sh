#!/usr/bin/env bash
# The game on a native Wayland desktop: Weston runs nested in the private X server with
# its output at scale 2, and the game runs in it on SDL's Wayland driver (no X
# connection). It fills the output at its full pixel size, so text has the detail of
# twice the pixels, not the 2x2 blocks of a frame doubled by the compositor; it takes
# clicks and typing through Weston's pointer and keyboard (xdotool drives the outer X
# window), leaves and enters full screen by F11 with the decoration plugin drawing its
# frame, and starts a campaign.
source "${E2E_LIB:?}"
source "$(dirname "${BASH_SOURCE[0]}")/campaign_steps.sh"

command -v weston >/dev/null || fail "weston is not installed (scripts/install-deps)"
SCALE=2
BLUE=0000FF

# Weston's output is 640x480 screen units, 1280x960 pixels: the X window at the X
# screen's top-left corner shows them one for one.
start_x
export XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No animations: a window shows at once where it is placed.
printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
  >"$E2E_TMP/weston.ini"
weston --config="$E2E_TMP/weston.ini" --backend=x11-backend.so --use-pixman --scale=$SCALE --width=640 --height=480 \
  --socket=wayland-e2e --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill $WESTON_PID 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 1 250); do
  if [ -S "$XDG_RUNTIME_DIR/wayland-e2e" ]; then
    GAME_WINDOW=$(xdotool search --classname '^weston' 2>/dev/null | head -n 1 || true)
    [ -z "$GAME_WINDOW" ] || break
  fi
  nap 0.02
done
[ -n "$GAME_WINDOW" ] || fail "weston did not start: $(tail -5 "$E2E_TMP/weston.log")"
xdotool windowfocus --sync "$GAME_WINDOW" >/dev/null 2>&1 || true

# The harness's window points are the game's screen units; Weston's window shows its
# pixels, SCALE to a unit, from the output's corner where the full-screen game lies.
to_window() {
  local fl ft fw fh
  read -r fl ft fw fh <<<"$DISPLAY_FIT"
  WIN_X=$((SCALE * fl + $1 * SCALE * fw / 1024)) WIN_Y=$((SCALE * ft + $2 * SCALE * fh / 768))
}

# Weston shows a frame a moment after the game has sent it: a check of the pixels
# waits, up to a second, for the output to show what it expects.
check_pixel() {
  local got
  for _ in $(seq 1 50); do
    got=$("$X11_PIXELS" "$GAME_WINDOW" "$1" "$2" 2>/dev/null || true)
    if [ "$3" = is ]; then [ "${got^^}" = "${4^^}" ]; else [ -n "$got" ] && [ "${got^^}" != "${4^^}" ]; fi && return 0
    nap 0.02
  done
  fail "pixel $1,$2 is $got, $([ "$3" = is ] && echo expected || echo unwanted) ${4^^}${5:+ ($5)}"
}

# Waits until the output shows the title screen filling it: the banner where it belongs
# and the small print lit in the output's bottom right corner.
await_full_screen_title() {
  expect_title_screen
  element_region Form1.Label2
  REGION_W=$((REGION_W - 2)) REGION_H=$((REGION_H - 2))  # the box reaches one pixel past the display
  local mean
  for _ in $(seq 1 50); do
    mean=$("$X11_PIXELS" "$GAME_WINDOW" "$REGION_X" "$REGION_Y" "$REGION_W" "$REGION_H")
    awk -v m="$mean" 'BEGIN {exit !(m > 0.01)}' && return 0
    nap 0.02
  done
  fail "the title's small print is not shown in full screen (brightness $mean)"
}

# Pixels of a region of a screenshot that differ from the region with every 2x2 block
# made of its top-left pixel, aligned at the region's corner.
not_doubled() {
  local region=$1 shot=$2
  convert "$shot" -crop "$region" +repage "$E2E_TMP/region.png"
  convert "$E2E_TMP/region.png" -sample 50% -sample 200% "$E2E_TMP/doubled.png"
  compare -metric AE "$E2E_TMP/region.png" "$E2E_TMP/doubled.png" null: 2>&1 || true
}

: >"$EVENTS"
exec {EVENTS_FD}<"$EVENTS"
env -u DISPLAY SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-e2e ZERATHON_TEST_EVENTS="$EVENTS" \
  "$ZERATHON_BIN" --fullscreen --window-size 480x360 >"$GAME_LOG" 2>&1 &
GAME_PID=$!
await_event '^present 640x480 display 0,0 640x480$'
await_full_screen_title
grep -q 'libdecor-cairo' "/proc/$GAME_PID/maps" || fail "the game draws no window frame: no libdecor plugin loaded"

# The title's small print, drawn at 2.5 pixels a display pixel: on a frame doubled by
# the compositor every aligned 2x2 block would be one colour, at both alignments.
shot=$(screenshot title-scale-2)
for shift in 0 1; do
  region="$((REGION_W & ~1))x$((REGION_H & ~1))+$((REGION_X + shift))+$((REGION_Y + shift))"
  differing=$(not_doubled "$region" "$shot")
  ((differing > REGION_W * REGION_H / 50)) ||
    fail "the text in $region is drawn in 2x2 blocks ($differing pixels differ from doubling)"
done

# A window that fits the output (SDL 2.26 scales a full screen entered from a window
# larger than the output wrongly).
press_key F11                 # a window, in the frame the decoration plugin draws
await_event '^present 480x360 display 0,0 480x360$'
screenshot windowed >/dev/null
press_key F11                 # and full screen again
await_event '^present 640x480 display 0,0 640x480$'
await_full_screen_title
# Weston gives the pointer to the surface at its next motion; SDL places a press at the
# last position it was told.
xdotool mousemove --window "$GAME_WINDOW" 8 8 && nap 0.1

click Form1.Picture1          # Single Player banner
click Form58.Label2           # "New Game"
expect_pixel Form3.Shape1@left $BLUE "commander setup frame"
type_text "Kell"
click Form3.Text2             # the credits entry
type_text "5000"
click Form3.Picture1          # check-mark: the empire selection
click Form4.Picture1          # the Accord starts the campaign
expect_pixel Form5.Shape15 $BLUE "A5 square of the command screen"
screenshot command-screen >/dev/null
expect_running "on Wayland"
echo "native Wayland at scale 2: ok"
