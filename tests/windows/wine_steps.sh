#!/usr/bin/env bash
# Steps shared by the end-to-end tests of the Windows program under Wine; sourced after
# the harness. Environment: WINE (Wine's loader), WINEPREFIX (a prefix that
# scripts/windows/wine-prefix made).

: "${WINE:?}" "${WINEPREFIX:?}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINESERVER=$(dirname "$WINE")/wineserver64
[ -x "$WINESERVER" ] || WINESERVER=wineserver

# Ends whatever Wine still runs in the prefix, so that the next program starts a Wine
# session of its own on this test's display (a session lives on for a while after its
# last program, with the display it started on).
end_wine_session() { "$WINESERVER" -k 2>/dev/null || true; "$WINESERVER" -w 2>/dev/null || true; }

# Prints the path of a script that starts a Windows program under Wine as the harness
# starts the game: Wine reads the test events file's Linux path on its drive Z.
wine_launcher() {
  local launcher="$E2E_TMP/wine-$(basename "$1" .exe)"
  cat >"$launcher" <<LAUNCHER
#!/usr/bin/env bash
events=\${ZERATHON_TEST_EVENTS:-}
[ -z "\$events" ] || export ZERATHON_TEST_EVENTS="Z:\${events//\\//\\\\}"
exec "$WINE" "$1" "\$@"
LAUNCHER
  chmod +x "$launcher"
  echo "$launcher"
}

# Ends the game that runs, as a player whose machine stops would.
stop_game() {
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}
