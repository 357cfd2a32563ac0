#!/usr/bin/env bash
# Without a display the game says so on standard error and ends at once with a
# non-zero status, rather than running unseen.
set -uo pipefail
: "${ZERATHON_BIN:?}"
err=$(mktemp)
env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$ZERATHON_BIN" 2>"$err" >/dev/null
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "FAIL: the game exited with $status without a display" >&2
  exit 1
fi
grep -q 'no display' "$err" || { echo "FAIL: no message about the display: $(cat "$err")" >&2; exit 1; }
echo "no display: ok ($(cat "$err"))"

# A display that cannot be reached is no better: SDL must not fall back to drawing
# nowhere while the player waits for a window.
DISPLAY=:987 timeout 10 "$ZERATHON_BIN" 2>"$err" >/dev/null
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "FAIL: the game exited with $status with an unreachable display" >&2
  exit 1
fi
grep -q 'display could not be reached' "$err" || { echo "FAIL: no message: $(cat "$err")" >&2; exit 1; }
echo "unreachable display: ok"
