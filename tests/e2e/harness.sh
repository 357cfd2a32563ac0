#!/usr/bin/env bash
# Drives the real game in a private Xvfb server, as a player meets it: start it, click
# its elements by name, type, read pixels and the save file. Positions come from the
# game's own layouts (the screen_dump listing), and every step waits for the game to
# say it has handled the input and drawn the result (ZERATHON_TEST_EVENTS), never for
# the clock. Source it from a test script; every function fails the test with a message.
#
# Environment: ZERATHON_BIN (the game), SCREEN_DUMP (the layout listing tool),
# X11_CLOSE_WINDOW (close request sender), X11_PIXELS (pixel reader), X11_KEYMAP (puts
# a character on a spare key), E2E_OUT (where screenshots go), E2E_TIMEOUT (seconds to
# wait for the game at one step).
set -euo pipefail

E2E_OUT=${E2E_OUT:-/tmp/zerathon-e2e}
E2E_NAME=${E2E_NAME:-$(basename "${BASH_SOURCE[1]:-e2e}" .sh)}
E2E_DIR="$E2E_OUT/$E2E_NAME"
E2E_TIMEOUT=${E2E_TIMEOUT:-60}
mkdir -p "$E2E_DIR"
# A home of its own for each run, so that nothing of the user's is read or written and
# two runs at once never meet; the logs are copied beside the screenshots at the end.
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zerathon-e2e.XXXXXX")
GAME_LOG="$E2E_TMP/game.log"
export HOME="$E2E_TMP/home" XDG_DATA_HOME="$E2E_TMP/home/.local/share" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
mkdir -p "$HOME"
# The game takes a press as the second of a double click within 500 ms and a few
# display pixels of the first, on the same element (DoubleClickRule); the harness keeps
# separate clicks a little further apart than that.
DOUBLE_CLICK_TIME_MS=500
DOUBLE_CLICK_GAP_US=600000
DOUBLE_CLICK_REACH=40
EVENTS="$E2E_TMP/events"
GAME_PID=""
XVFB_PID=""
GAME_WINDOW=""
SHOT_COUNT=0
EVENT=""
EVENT_PART=""
EVENTS_FD=""
LAST_PRESS=""       # window x y of the last click sent
LAST_SENT_US=0      # when it was sent
LAST_CLICK_US=0     # when the game was seen to have handled it

# A pause without a process: a read that times out on a pipe nobody writes to.
mkfifo "$E2E_TMP/nap"
exec {NAP_FD}<>"$E2E_TMP/nap"
nap() { read -r -t "$1" -u "$NAP_FD" _ || true; }

fail() {
  echo "FAIL: $*" >&2
  if game_alive; then screenshot "failure" >/dev/null 2>&1 || true; fi
  if [ -s "$GAME_LOG" ]; then
    echo "--- the game's output:" >&2
    tail -n 40 "$GAME_LOG" >&2
  fi
  if [ -s "$EVENTS" ]; then
    echo "--- the game's last test events:" >&2
    tail -n 15 "$EVENTS" >&2
  fi
  exit 1
}

e2e_cleanup() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  cp "$E2E_TMP"/*.log "$EVENTS" "$E2E_DIR/" 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# --- Where things are: the game's layouts ------------------------------------

declare -A SCREEN_AT=() SCREEN_SIZE=() ELEMENT_BOX=()
"${SCREEN_DUMP:?}" "$E2E_TMP/layouts.txt" || fail "the layout listing could not be made"
while read -r name kind a b _; do
  case $name in
    *.*) [ "$kind" = Line ] || ELEMENT_BOX[$name]="${a/,/ } ${b/x/ }" ;;
    *) SCREEN_AT[$name]=${b/,/ } SCREEN_SIZE[$name]=${kind/x/ } ;;
  esac
done <"$E2E_TMP/layouts.txt"
# The display's size is the title screen's, which covers it; the window starts that
# size, with the display filling it, until the game says otherwise.
read -r DISPLAY_W DISPLAY_H <<<"${SCREEN_SIZE[Form1]:?the layouts have no title screen}"
WINDOW_W=$DISPLAY_W
WINDOW_H=$DISPLAY_H
DISPLAY_FIT="0 0 $DISPLAY_W $DISPLAY_H"

# Sets BOX_X BOX_Y BOX_W BOX_H to an element's box on the display.
element_box() {
  local box=${ELEMENT_BOX[$1]:-} sx sy
  [ -n "$box" ] || fail "no element $1 in the game's layouts"
  read -r BOX_X BOX_Y BOX_W BOX_H <<<"$box"
  read -r sx sy <<<"${SCREEN_AT[${1%%.*}]}"
  BOX_X=$((BOX_X + sx)) BOX_Y=$((BOX_Y + sy))
}

# Sets WIN_X WIN_Y to the window point that shows display point x y: the first window
# pixel of it, where the game's drawing puts an edge that lies on that display pixel
# (shrunk, a window pixel may show several display pixels), wherever the game said
# with its last frame that the display lies.
to_window() {
  local fl ft fw fh
  read -r fl ft fw fh <<<"$DISPLAY_FIT"
  WIN_X=$((fl + $1 * fw / DISPLAY_W)) WIN_Y=$((ft + $2 * fh / DISPLAY_H))
}

# Sets WIN_X WIN_Y to a named spot of the window:
#   Form3.Shape1           an element's centre
#   Form3.Shape1@left      a point of an edge (left, right, top, bottom) where a frame's
#                          outline lies, a quarter of the way along it, clear of
#                          rounded corners
#   bar@top, bar@left      the middle of the bar beside the display, when the window's
#                          proportions leave one there
locate() {
  local name=${1%@*} spot=centre
  [[ $1 == *@* ]] && spot=${1#*@}
  if [ "$name" = bar ]; then
    local fl ft fw fh
    read -r fl ft fw fh <<<"$DISPLAY_FIT"
    case $spot in
      top) ((ft > 0)) && WIN_X=$((WINDOW_W / 2)) WIN_Y=$((ft / 2)) ;;
      left) ((fl > 0)) && WIN_X=$((fl / 2)) WIN_Y=$((WINDOW_H / 2)) ;;
      *) false ;;
    esac || fail "the ${WINDOW_W}x$WINDOW_H window has no bar $spot of the display"
    return 0
  fi
  element_box "$name"
  local x=$BOX_X y=$BOX_Y w=$BOX_W h=$BOX_H
  case $spot in
    centre) to_window $((x + w / 2)) $((y + h / 2)) ;;
    left) to_window "$x" $((y + h / 4)) ;;
    right) to_window $((x + w - 1)) $((y + h / 4)) ;;
    top) to_window $((x + w / 4)) "$y" ;;
    bottom) to_window $((x + w / 4)) $((y + h - 1)) ;;
    *) fail "no spot '$spot' (centre, left, right, top, bottom)" ;;
  esac
}

# --- Waiting on the game --------------------------------------------------------

# Reads the game's next test event line into EVENT, waiting for it; fails after
# E2E_TIMEOUT seconds or when the game has ended.
next_event() {
  local part deadline=$((SECONDS + E2E_TIMEOUT))
  while :; do
    if IFS= read -r part <&"$EVENTS_FD"; then
      EVENT="$EVENT_PART$part"
      EVENT_PART=""
      if [[ $EVENT =~ ^present\ ([0-9]+)x([0-9]+)\ display\ ([0-9]+),([0-9]+)\ ([0-9]+)x([0-9]+)$ ]]; then
        WINDOW_W=${BASH_REMATCH[1]} WINDOW_H=${BASH_REMATCH[2]}
        DISPLAY_FIT="${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[5]} ${BASH_REMATCH[6]}"
      fi
      return 0
    fi
    EVENT_PART+=$part
    if ((SECONDS >= deadline)); then fail "the game did not answer within ${E2E_TIMEOUT}s (waiting for: $1)"; fi
    if [ -n "$GAME_PID" ] && ! game_alive; then
      IFS= read -r part <&"$EVENTS_FD" && { EVENT="$EVENT_PART$part"; EVENT_PART=""; return 0; }
      fail "the game has ended (waiting for: $1)"
    fi
    nap 0.005
  done
}

# Waits for the next test event that matches an extended regular expression.
await_event() {
  while next_event "$1"; do
    if [[ $EVENT =~ $1 ]]; then return 0; fi
  done
}

# --- The X server and the game ------------------------------------------------

# Starts a private X server of E2E_SCREEN (1280x1024x24 unless set); Xvfb itself picks
# a free display and names it once it takes connections.
start_x() {
  mkfifo "$E2E_TMP/display"
  Xvfb -displayfd 5 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 5>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local number=""
  read -r -t 30 number <"$E2E_TMP/display" || true
  [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$number"
}

# Starts the game and waits for its first frame.
start_game() {
  [ -n "$XVFB_PID" ] || start_x
  : >"$EVENTS"
  exec {EVENTS_FD}<"$EVENTS"
  ZERATHON_TEST_EVENTS="$EVENTS" "$ZERATHON_BIN" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  await_event '^present '
  # A new game counts no double click with a click on the last one.
  LAST_PRESS=""
  # The window is shown once it has presented; --onlyvisible would take a tenth of a
  # second a call under a window manager.
  for _ in $(seq 1 200); do
    GAME_WINDOW=$(xdotool search --name '^Zerathon$' 2>/dev/null | head -n 1 || true)
    if [ -n "$GAME_WINDOW" ]; then break; fi
    nap 0.05
  done
  [ -n "$GAME_WINDOW" ] || fail "the game's window did not appear"
  xdotool windowfocus --sync "$GAME_WINDOW" >/dev/null 2>&1 || true
}

# --- Input --------------------------------------------------------------------

now_us() { echo "$((10#${EPOCHREALTIME//[!0-9]/}))"; }

# True when a press at window x y could make the game count a double click with the last.
too_close() {
  [ -n "$LAST_PRESS" ] || return 1
  local lx ly
  read -r lx ly <<<"$LAST_PRESS"
  (($(now_us) - LAST_CLICK_US < DOUBLE_CLICK_GAP_US)) || return 1
  local dx=$(($1 - lx)) dy=$(($2 - ly))
  ((dx < 0)) && dx=$((-dx))
  ((dy < 0)) && dy=$((-dy))
  ((dx <= DOUBLE_CLICK_REACH && dy <= DOUBLE_CLICK_REACH))
}

# Sends one click at window x y at once and waits until the game has handled it and
# drawn the result; prints nothing, sets EVENT to the game's "click ..." line.
send_click() {
  local x=$1 y=$2
  expect_running "before a click at $x,$y"
  LAST_SENT_US=$(now_us)
  xdotool mousemove --window "$GAME_WINDOW" "$x" "$y" click 1 || fail "xdotool could not click at $x,$y"
  LAST_PRESS="$x $y"
  await_event '^click '
  LAST_CLICK_US=$(now_us)
}

# The same, first waiting out the double-click time after a click near there, so that
# the two stay separate clicks.
click_window() {
  wait_out_double_click "$1" "$2"
  send_click "$1" "$2"
}

# Waits until a press at window x y can no longer pair with the last click.
wait_out_double_click() {
  if too_close "$1" "$2"; then
    local us=$((DOUBLE_CLICK_GAP_US - ($(now_us) - LAST_CLICK_US)))
    ((us <= 0)) || nap "$((us / 1000000)).$(printf '%06d' $((us % 1000000)))"
  fi
}

# Clicks an element by name (Form5.Label34) and checks that the game took the click on
# that element. It is clicked at its centre, or, right after a click near there, at the
# spot of it farthest from that click, so that the game counts a new click rather than a
# double one; a chain of clicks at one place then alternates between the element's
# ends and waits out the double-click time only once. "click bar@top" clicks a bar
# beside the display and checks that it clicked nothing.
click() {
  if [[ $1 == bar@* ]]; then
    locate "$1"
    click_window "$WIN_X" "$WIN_Y"
    [ "$EVENT" = "click none" ] || fail "the click on $1 reached ${EVENT#click }"
    return
  fi
  locate "$1"
  local px=$WIN_X py=$WIN_Y
  if too_close "$px" "$py"; then
    local x=$BOX_X y=$BOX_Y w=$BOX_W h=$BOX_H inset=4 lx ly best=-1 c d
    read -r lx ly <<<"$LAST_PRESS"
    for c in "$((x + inset)) $((y + h / 2))" "$((x + w - 1 - inset)) $((y + h / 2))" \
      "$((x + w / 2)) $((y + inset))" "$((x + w / 2)) $((y + h - 1 - inset))"; do
      to_window $c
      d=$((WIN_X > lx ? WIN_X - lx : lx - WIN_X))
      ((WIN_Y - ly > d)) && d=$((WIN_Y - ly))
      ((ly - WIN_Y > d)) && d=$((ly - WIN_Y))
      if ((d > best)); then best=$d px=$WIN_X py=$WIN_Y; fi
    done
  fi
  click_window "$px" "$py"
  [ "$EVENT" = "click $1" ] || fail "the click on $1 reached ${EVENT#click } instead"
}

# Clicks an element by name at its centre as soon as the game has handled the last
# click, without waiting out the double-click time: the game counts it only because it
# lies on another element (or another screen). Checks that the game took it as a click on that element, and
# that it came within the double-click time, or it would test nothing.
quick_click() {
  locate "$1"
  local previous=$LAST_SENT_US
  send_click "$WIN_X" "$WIN_Y"
  [ "$EVENT" = "click $1" ] || fail "the quick click on $1 reached ${EVENT#click } instead"
  local gap=$((LAST_SENT_US - previous))
  ((gap < DOUBLE_CLICK_TIME_MS * 1000)) || fail "the quick click on $1 came $((gap / 1000)) ms after the last"
}

# Double-clicks an element at its centre, the two presses 80 ms apart, and checks that
# the game took the first as a click on it and the second as the other half of a double
# click, which clicks nothing.
double_click() {
  locate "$1"
  local x=$WIN_X y=$WIN_Y
  wait_out_double_click "$x" "$y"
  expect_running "before a double click on $1"
  LAST_SENT_US=$(now_us)
  xdotool mousemove --window "$GAME_WINDOW" "$x" "$y" click --repeat 2 --delay 80 1 ||
    fail "xdotool could not double-click at $x,$y"
  LAST_PRESS="$x $y"
  await_event '^click '
  [ "$EVENT" = "click $1" ] || fail "the double click's first press on $1 reached ${EVENT#click } instead"
  await_event '^click '
  [ "$EVENT" = "click none" ] || fail "the double click's second press on $1 clicked ${EVENT#click }"
  LAST_CLICK_US=$(now_us)
}

# Types text into the focused window (synthetic events with --window are ignored) and
# waits until the game has taken all of it. Text beyond ASCII goes one character at a
# time, each put on a spare key until the game has taken it: xdotool would bind it only
# for the length of its delay, and a game that reads the key later gets another letter.
type_text() {
  if LC_ALL=C grep -q '[^ -~]' <<<"$1"; then
    local ch key
    while IFS= read -r ch; do
      key=$("$X11_KEYMAP" bind "$ch") || fail "could not put '$ch' on a key"
      xdotool key -- "$key" || fail "xdotool could not type '$ch'"
      await_typed "$ch"
      "$X11_KEYMAP" clear "$key" || fail "could not free key $key"
    done < <(LC_ALL=C.UTF-8 grep -o . <<<"$1")
    return
  fi
  xdotool type --delay 5 -- "$1" || fail "xdotool could not type '$1'"
  await_typed "$1"
}

# Waits until the game has taken the text typed, as one or more text events.
await_typed() {
  local got=""
  while [ "$got" != "$1" ]; do
    await_event '^text '
    got+=${EVENT#text }
    [ "${1#"$got"}" != "$1" ] || [ -z "$got" ] || fail "typed '$1', the game took '$got'"
  done
}

# Presses a key (an xdotool key name, "ctrl+Tab") and waits until the game has taken it.
press_key() {
  xdotool key -- "$1" || fail "xdotool could not press $1"
  local last=${1##*+}
  while await_event '^key '; do
    # SDL's key names differ from xdotool's in case only for the keys the tests press.
    [ "${EVENT,,}" != "key ${last,,}" ] || return 0
  done
}

# Asks the window to close, as the title bar's close button would, and waits until
# the game has handled the request.
request_close() {
  "$X11_CLOSE_WINDOW" "$GAME_WINDOW" || fail "the close request could not be sent"
  await_event '^close$'
}

# Resizes the window and waits until the game has drawn itself at the new size.
resize_window() {
  xdotool windowsize "$GAME_WINDOW" "$1" "$2" || fail "xdotool could not resize the window"
  await_event "^present $1x$2 "
}

# --- Checks -------------------------------------------------------------------

# Takes a screenshot of the game's window and prints its path.
screenshot() {
  SHOT_COUNT=$((SHOT_COUNT + 1))
  local file
  file="$E2E_DIR/$(printf '%02d' "$SHOT_COUNT")-$1.png"
  # Never a bare "import": without a window it waits for someone to pick one.
  if [ -z "$GAME_WINDOW" ] || ! import -window "$GAME_WINDOW" "$file" 2>/dev/null; then
    import -window root -crop "${DISPLAY_W}x$DISPLAY_H+0+0" "$file"
  fi
  echo "$file"
}

# Prints the colour of one pixel of the window as RRGGBB.
pixel() {
  "$X11_PIXELS" "$GAME_WINDOW" "$1" "$2" || fail "could not read pixel $1,$2"
}

# Checks the pixel at window x y: "is" or "not" the colour RRGGBB.
check_pixel() {
  local got
  got=$(pixel "$1" "$2")
  if [ "$3" = is ]; then [ "${got^^}" = "${4^^}" ]; else [ "${got^^}" != "${4^^}" ]; fi ||
    fail "pixel $1,$2 is $got, $([ "$3" = is ] && echo expected || echo unwanted) ${4^^}${5:+ ($5)}"
}

# expect_pixel SPOT RRGGBB [WHAT], SPOT as locate takes it: the game has drawn
# everything it handled before a step returns, so one look decides.
expect_pixel() { expect_pixel_to_be is "$@"; }
expect_not_pixel() { expect_pixel_to_be not "$@"; }
expect_pixel_to_be() {
  locate "$2"
  check_pixel "$WIN_X" "$WIN_Y" "$1" "$3" "$2${4:+, $4}"
}

# Sets REGION to an element's box in the window, as ImageMagick writes a geometry
# (WxH+X+Y), and REGION_X REGION_Y REGION_W REGION_H to its parts.
element_region() {
  element_box "$1"
  to_window $((BOX_X + BOX_W - 1)) $((BOX_Y + BOX_H - 1))
  local x2=$WIN_X y2=$WIN_Y
  to_window "$BOX_X" "$BOX_Y"
  REGION_X=$WIN_X REGION_Y=$WIN_Y REGION_W=$((x2 - WIN_X + 1)) REGION_H=$((y2 - WIN_Y + 1))
  REGION="${REGION_W}x$REGION_H+$REGION_X+$REGION_Y"
}

# expect_region CONDITION FAILURE ELEMENT [WHAT]: the mean brightness m (0 to 1) of
# the element's box in the window meets an awk condition.
expect_region() {
  local mean
  element_region "$3"
  mean=$("$X11_PIXELS" "$GAME_WINDOW" "$REGION_X" "$REGION_Y" "$REGION_W" "$REGION_H") ||
    fail "could not read region $REGION"
  awk -v m="$mean" "BEGIN {exit !($1)}" || fail "region $REGION $2 ($3${4:+, $4}), mean brightness $mean"
}
expect_region_lit() { expect_region 'm > 0.01' "stays black" "$@"; }
expect_region_black() { expect_region 'm < 0.001' "is not black" "$@"; }

# element_shot ELEMENT NAME: takes a screenshot and prints the path of a copy cut to
# the element's box.
element_shot() {
  local shot cut
  shot=$(screenshot "$2")
  cut="${shot%.png}-$1.png"
  element_region "$1"
  convert "$shot" -crop "$REGION" +repage "$cut" || fail "could not cut $1 from $shot"
  echo "$cut"
}

# True while the game runs; an ended game that was not yet waited for counts as ended.
game_alive() {
  local stat
  [ -n "$GAME_PID" ] && read -r stat 2>/dev/null <"/proc/$GAME_PID/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

expect_running() {
  game_alive || fail "the game has ended: $*"
}

# Waits for the game to end and checks its exit status.
expect_exit() {
  local want=$1 status
  for _ in $(seq 1 400); do
    if ! game_alive; then
      set +e
      wait "$GAME_PID"
      status=$?
      set -e
      GAME_PID=""
      [ "$status" = "$want" ] || fail "the game exited with $status, expected $want"
      return 0
    fi
    nap 0.05
  done
  fail "the game did not end"
}

save_file() {
  echo "$XDG_DATA_HOME/zerathon/savegame.dat"
}

# Checks the save file line by line against the lines given (CR LF added to each).
expect_save_lines() {
  local file expected
  file=$(save_file)
  [ -f "$file" ] || fail "no save file at $file"
  expected="$E2E_TMP/expected-save"
  for line in "$@"; do printf '%s\r\n' "$line"; done >"$expected"
  cmp "$expected" "$file" || fail "the save file differs: $(diff <(cat -A "$expected") <(cat -A "$file") | head -20)"
}
