#!/usr/bin/env bash
# Steps on the game's window as the desktop sees it, shared by the end-to-end tests of
# the window's size, place and states: its box on the screen, the kept settings, a
# window manager, ending and starting the game again.

SETTINGS="$XDG_CONFIG_HOME/zerathon/settings.ini"

# Prints one setting of settings.ini ("mode", "size", ...), empty when it is not there.
setting() { sed -n "s/^$1 = //p" "$SETTINGS" 2>/dev/null; }

# Waits until settings.ini holds a setting's value; the game writes it once the window
# has kept still for a moment.
wait_for_setting() {
  local name=$1 want=$2
  for _ in $(seq 1 40); do
    [ "$(setting "$name")" = "$want" ] && return 0
    nap 0.05
  done
  fail "settings.ini has $name = '$(setting "$name")', expected '$want'"
}

# Prints the window's frame as "X Y WIDTH HEIGHT" on the screen: its content's box
# with the window manager's frame around it (none without a window manager).
frame_box() {
  local x y w h left=0 right=0 top=0 bottom=0 extents
  read -r x y w h < <(xwininfo -id "$GAME_WINDOW" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
         END {print x, y, w, h}')
  extents=$(xprop -id "$GAME_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Checks the frame's box: "X Y WIDTH HEIGHT".
expect_frame() {
  local got
  got=$(frame_box)
  [ "$got" = "$1" ] || fail "the window's frame is at $got, expected $1${2:+ ($2)}"
}

# Waits until the window's content is WIDTH wide: the window manager may apply a state
# the game asked for at its start after the game's first frame.
await_content_width() {
  for _ in $(seq 1 100); do
    [ "$(xwininfo -id "$GAME_WINDOW" | awk '/Width:/ {print $NF}')" = "$1" ] && return 0
    nap 0.02
  done
  fail "the window's content did not become $1 wide${2:+ ($2)}"
}

# Checks that the whole frame lies within the box "X Y WIDTH HEIGHT".
expect_frame_within() {
  local fx fy fw fh ax ay aw ah
  read -r fx fy fw fh < <(frame_box)
  read -r ax ay aw ah <<<"$1"
  ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) ||
    fail "the window's frame $fx $fy ${fw}x$fh is not within $1${2:+ ($2)}"
}

# The window's states as the window manager has them (xprop's list).
window_state() { xprop -id "$GAME_WINDOW" _NET_WM_STATE | sed -n 's/.*= //p'; }

# Ends the game as a player does, through the window's close request and the exit
# confirmation's check-mark.
confirm_exit() {
  request_close
  click Form2.Picture2
  expect_exit 0
}

# Starts openbox on the private X server and waits until it handles requests: it names
# itself on the root window early in its start, but answers only once its start is
# done, which a change of the number of desktops shows. A start that finds the new
# server not yet taking connections is tried again.
start_window_manager() {
  [ -n "$XVFB_PID" ] || start_x
  local tries=0
  while ((tries < 5)); do
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    tries=$((tries + 1))
    for _ in $(seq 1 250); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        wmctrl -n 1
        [ "$(xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | sed -n 's/.*= //p')" = 1 ] && return 0
      fi
      kill -0 "$WM_PID" 2>/dev/null || break
      nap 0.02
    done
    nap 0.1
  done
  fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}
