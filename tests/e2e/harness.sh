#!/usr/bin/env bash
# Drives the real game in a private Xvfb server, as a player meets it: start it, wait
# for its window, click and type at window coordinates, take screenshots, read pixels.
# Source it from a test script; every function fails the test with a message.
#
# Environment: ZERATHON_BIN (the game), X11_CLOSE_WINDOW (close request sender),
# E2E_OUT (where screenshots go). Each test runs with its own XDG_DATA_HOME and
# XDG_CONFIG_HOME, so no test meets another's save or window settings.
set -euo pipefail

E2E_OUT=${E2E_OUT:-/tmp/zerathon-e2e}
E2E_NAME=${E2E_NAME:-$(basename "${BASH_SOURCE[1]:-e2e}" .sh)}
E2E_DIR="$E2E_OUT/$E2E_NAME"
mkdir -p "$E2E_DIR"
export XDG_DATA_HOME="$E2E_DIR/data"
export XDG_CONFIG_HOME="$E2E_DIR/config"
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
GAME_PID=""
XVFB_PID=""
GAME_WINDOW=""
SHOT_COUNT=0

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then screenshot "failure" >/dev/null || true; fi
  if [ -s "$E2E_DIR/game.log" ]; then
    echo "--- the game's output:" >&2
    tail -n 40 "$E2E_DIR/game.log" >&2
  fi
  exit 1
}

e2e_cleanup() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
trap e2e_cleanup EXIT

# Starts a private X server on a free display number.
start_x() {
  local n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 1 100); do
        if xdpyinfo >/dev/null 2>&1; then return 0; fi
        sleep 0.05
      done
      fail "Xvfb did not start on :$n"
    fi
  done
  fail "no free X display number"
}

# Starts the game and waits until its window is mapped and drawn. A loaded X server
# now and then refuses a connection; the game then says so and ends, and one more try
# is made before the test fails.
start_game() {
  [ -n "$XVFB_PID" ] || start_x
  local tries=2
  "$ZERATHON_BIN" >"$E2E_DIR/game.log" 2>&1 &
  GAME_PID=$!
  # Generous: a loaded machine can take seconds to start a process and map a window.
  for _ in $(seq 1 600); do
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Zerathon$' 2>/dev/null | head -n 1 || true)
    if [ -n "$GAME_WINDOW" ]; then break; fi
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      tries=$((tries - 1))
      if [ "$tries" -gt 0 ] && grep -q 'display could not be reached' "$E2E_DIR/game.log"; then
        sleep 1
        "$ZERATHON_BIN" >"$E2E_DIR/game.log" 2>&1 &
        GAME_PID=$!
        continue
      fi
      fail "the game exited at start: $(cat "$E2E_DIR/game.log")"
    fi
    sleep 0.05
  done
  [ -n "$GAME_WINDOW" ] || fail "the game's window did not appear"
  xdotool windowmove "$GAME_WINDOW" 0 0 >/dev/null
  xdotool windowfocus --sync "$GAME_WINDOW" >/dev/null 2>&1 || true
  sleep 0.3
}

# Clicks at window coordinates, and waits a little longer than the double-click time
# unless told otherwise, so that separate clicks at one spot stay separate.
click() {
  local x=$1 y=$2
  xdotool mousemove --window "$GAME_WINDOW" "$x" "$y" click 1
  sleep "${3:-0.6}"
}

# Types ASCII text into the focused window (synthetic events with --window are ignored).
type_text() {
  xdotool type --delay 30 -- "$1"
  sleep 0.2
}

press_key() {
  xdotool key -- "$1"
  sleep 0.2
}

# Takes a screenshot of the game's window and prints its path.
screenshot() {
  SHOT_COUNT=$((SHOT_COUNT + 1))
  local file
  file="$E2E_DIR/$(printf '%02d' "$SHOT_COUNT")-$1.png"
  # Never a bare "import": without a window it waits for someone to pick one.
  if [ -z "$GAME_WINDOW" ] || ! import -window "$GAME_WINDOW" "$file" 2>/dev/null; then
    import -window root -crop 1024x768+0+0 "$file"
  fi
  echo "$file"
}

# Prints the colour of one pixel of the window as RRGGBB.
pixel() {
  local file
  file=$(screenshot "pixel-$1-$2")
  convert "$file" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

# Waits until the pixel at (x, y) is (or, with "not", stops being) the colour RRGGBB.
wait_for_pixel() {
  local x=$1 y=$2 test=$3 colour=${4^^} what=$5 got=""
  for _ in $(seq 1 40); do
    got=$(pixel "$x" "$y")
    if { [ "$test" = is ] && [ "${got^^}" = "$colour" ]; } || { [ "$test" = not ] && [ "${got^^}" != "$colour" ]; }; then
      return 0
    fi
    sleep 0.1
  done
  fail "pixel $x,$y is $got, $( [ "$test" = is ] && echo expected || echo unwanted) $colour${what:+ ($what)}"
}

expect_pixel() { wait_for_pixel "$1" "$2" is "$3" "${4:-}"; }
expect_not_pixel() { wait_for_pixel "$1" "$2" not "$3" "${4:-}"; }

# Asks the window to close, as the title bar's close button would.
request_close() {
  "$X11_CLOSE_WINDOW" "$GAME_WINDOW"
  sleep 0.5
}

expect_running() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game has ended: $*"
}

# Waits for the game to end and checks its exit status.
expect_exit() {
  local want=$1 status
  for _ in $(seq 1 100); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      set +e
      wait "$GAME_PID"
      status=$?
      set -e
      GAME_PID=""
      [ "$status" = "$want" ] || fail "the game exited with $status, expected $want"
      return 0
    fi
    sleep 0.05
  done
  fail "the game did not end"
}

save_file() {
  echo "$XDG_DATA_HOME/zerathon/savegame.dat"
}

# Mean brightness (0 to 1) of a region of the window.
region_mean() {
  local x=$1 y=$2 w=$3 h=$4 file
  file=$(screenshot "region-$x-$y")
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# Waits until the mean brightness of a region meets an awk condition on m.
wait_for_region() {
  local x=$1 y=$2 w=$3 h=$4 condition=$5 what=$6 mean=""
  for _ in $(seq 1 40); do
    mean=$(region_mean "$x" "$y" "$w" "$h")
    if awk -v m="$mean" "BEGIN {exit !($condition)}"; then return 0; fi
    sleep 0.1
  done
  fail "region ${w}x${h}+$x+$y: $what (mean brightness $mean)"
}

expect_region_lit() { wait_for_region "$1" "$2" "$3" "$4" 'm > 0.01' "stays black${5:+, $5}"; }
expect_region_black() { wait_for_region "$1" "$2" "$3" "$4" 'm < 0.001' "is not black${5:+, $5}"; }

# Clicks an element of a centred pop-up of width x height, given the element's box
# within the pop-up, at the box's centre.
click_in_popup() {
  local pw=$1 ph=$2 ex=$3 ey=$4 ew=$5 eh=$6
  click $(( (1024 - pw) / 2 + ex + ew / 2 )) $(( (768 - ph) / 2 + ey + eh / 2 )) "${7:-0.6}"
}

# Checks the save file line by line against the lines given (CR LF added to each).
expect_save_lines() {
  local file expected
  file=$(save_file)
  [ -f "$file" ] || fail "no save file at $file"
  expected=$(mktemp)
  for line in "$@"; do printf '%s\r\n' "$line"; done >"$expected"
  cmp "$expected" "$file" || fail "the save file differs: $(diff <(cat -A "$expected") <(cat -A "$file") | head -20)"
}
