#!/usr/bin/env bash
# A display that goes while the game runs (the X server stopped under a script with no quit) ends
# the run at once with its own line and status, not with a crash in the teardown.
# usage: display_lost_test.sh GAME
set -euo pipefail
game=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reedwater-display.XXXXXX")
server=0 run=0
cleanup() {
  [ "$run" = 0 ] || kill "$run" 2>/dev/null || true
  [ "$server" = 0 ] || kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "display test: $*" >&2; [ -f "$scratch/err" ] && cat "$scratch/err" >&2; exit 1; }
command -v Xvfb >/dev/null || fail "Xvfb is not installed (tools/packages-test.txt)"

# A server of its own on a free display number, which Xvfb writes once it listens.
Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp >"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
display=$(head -n1 "$scratch/display")
[ -n "$display" ] || fail "Xvfb did not start"

# In a level, drawing, with nothing to end the run.
cat >"$scratch/run.txt" <<SCRIPT
setpref ADS_CONSENT int 1
seconds 1
screenshot $scratch/up.png
seconds 600
SCRIPT
DISPLAY=:$display SDL_AUDIODRIVER=dummy HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data \
  "$game" --prefs "$scratch/prefs.db" --mode 1 --level 0 --weapon 1 --script "$scratch/run.txt" \
  >"$scratch/out" 2>"$scratch/err" &
run=$!
for _ in $(seq 1200); do [ -s "$scratch/up.png" ] && break; kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
[ -s "$scratch/up.png" ] || fail "the game never drew its first frames"

kill "$server"
wait "$server" 2>/dev/null || true
server=0
status=0
for _ in $(seq 300); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
kill -0 "$run" 2>/dev/null && fail "the game still runs 30 s after its display went"
wait "$run" || status=$?
run=0
grep -q "the connection to the display was lost; the run ends" "$scratch/err" || fail "no line says the display went"
if grep -E "corrupted|Sanitizer|double free|Segmentation" "$scratch/err"; then fail "the run crashed on its way out"; fi
[ "$status" = 3 ] || fail "exit status $status, not 3"
echo "the run ended with status 3 and said why"
