#!/usr/bin/env bash
# The window as a desktop keeps it, on the real game under an X server of its own: moved and resized
# by the player, it opens there on the next start; its icon is set; full screen chosen with F11 comes
# back on the next start; and a machine without OpenGL ES 3.0, or whose driver cannot build the
# game's shaders (SHADER_FAULT, a library preloaded to say so), gets a message box that says so.
# usage: desktop_window_test.sh GAME SHADER_FAULT
set -euo pipefail
game=$1
shader_fault=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reedwater-window.XXXXXX")
server=0 wm=0 run=0
cleanup() {
  [ "$run" = 0 ] || kill "$run" 2>/dev/null || true
  [ "$wm" = 0 ] || kill "$wm" 2>/dev/null || true
  [ "$server" = 0 ] || kill "$server" 2>/dev/null || true
  [ -n "${RW_WINDOW_TEST_KEEP:-}" ] || rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "window test: $*" >&2; [ -f "$scratch/err" ] && tail -n 20 "$scratch/err" >&2; exit 1; }
for tool in Xvfb xdotool xprop xwininfo openbox; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (tools/packages-test.txt)"
done

# -noreset: the server would reset as its last client goes, and a start in that moment finds no display.
Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
display=$(head -n1 "$scratch/display")
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=:$display SDL_AUDIODRIVER=dummy HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data
# In a sanitizer build: the X, D-Bus and GL drivers' own start-up allocations stay for the process's
# life (the window's in-process tests hold LeakSanitizer off round them); the game's are checked there.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$HOME"
prefs=$scratch/prefs.db

# Starts the game in the background with the script `$1` (plus any flags), and waits for its window.
start() {
  local script=$1
  shift
  "$game" --offline --prefs "$prefs" --script "$script" "$@" >"$scratch/out" 2>"$scratch/err" &
  run=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Reedwater$' | head -n1) || fail "no window came"
}
finish() {
  local status=0
  wait "$run" || status=$?
  run=0
  [ "$status" = 0 ] || fail "the game ended with status $status"
}
geometry() { xwininfo -id "$win" | awk -F: '/Absolute upper-left X/{x=$2} /Absolute upper-left Y/{y=$2} /Width/{w=$2} /Height/{h=$2} END{print x+0, y+0, w+0, h+0}'; }
# The next start, looked at: its window must stand at "$1" (x y width height).
expect_next_start_at() {
  start "$scratch/look.txt"
  sleep 1
  local at
  at=$(geometry)
  [ "$at" = "$1" ] || fail "the next start's window stood at $at, not at $1 ($2)"
  finish
}

printf 'setpref ADS_CONSENT int 1\nseconds 6\nquit\n' >"$scratch/wait.txt"
printf 'seconds 3\nquit\n' >"$scratch/look.txt"

# A window the player moved and resized, with no window manager to move it again.
start "$scratch/wait.txt"
# The icon may come a moment after the window shows on a loaded machine.
icon=0
for _ in $(seq 50); do
  if xprop -id "$win" _NET_WM_ICON 2>/dev/null | grep -q "Icon (64 x 64)"; then icon=1; break; fi
  sleep 0.1
done
[ "$icon" = 1 ] || fail "the window has no 64 x 64 icon"
sleep 1
xdotool windowmove "$win" 120 70
xdotool windowsize "$win" 1000 560
finish
expect_next_start_at "120 70 1000 560" "where it was left"

# Full screen by F11 (a window manager does full screen), taken back on the next start.
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
start "$scratch/wait.txt"
sleep 1
xdotool windowactivate --sync "$win" key F11
sleep 2
read -r x y w h < <(geometry)
[ "$w $h" = "1280 720" ] || fail "F11 gave a ${w}x$h window, not the whole screen"
finish
expect_next_start_at "0 0 1280 720" "full screen"
kill "$wm" 2>/dev/null || true
wait "$wm" 2>/dev/null || true
wm=0

# A player's start, with no script, that cannot draw: a message box saying `$1`, which the player
# closes, then the end of the run with status 2 and the log line `$2`. The rest are the environment.
expect_box() {
  local says=$1 logged=$2
  shift 2
  env "$@" "$game" --offline --prefs "$prefs" >"$scratch/out" 2>"$scratch/err" &
  run=$!
  # SDL draws the box as a bare X window: found by its title in the window tree, closed by its OK.
  local box=""
  for _ in $(seq 300); do
    box=$(xwininfo -root -tree | grep '"Reedwater cannot start"' || true)
    [ -n "$box" ] && break
    kill -0 "$run" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box came for: $says"
  if [ -n "${RW_WINDOW_TEST_SHOT:-}" ]; then import -window root "$RW_WINDOW_TEST_SHOT-${says// /-}.png" 2>/dev/null || true; fi
  kill -0 "$run" 2>/dev/null || fail "the game did not wait for the player to read the box"
  local bw bh bx by
  read -r bw bh bx by < <(echo "$box" | grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' | head -n1 | tr 'x+' '  ')
  # Its one button, centred at the foot; a loaded machine may map the box before it draws the button,
  # so a click that found nothing is given again.
  local status=0 tries
  for tries in $(seq 10); do
    xdotool mousemove $((bx + bw / 2)) $((by + bh - 25)) click 1
    for _ in $(seq 30); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$run" 2>/dev/null || break
  done
  kill -0 "$run" 2>/dev/null && fail "the game went on after the box was closed"
  wait "$run" || status=$?
  run=0
  [ "$status" = 2 ] || fail "exit status $status, not 2"
  grep -q "$logged" "$scratch/err" || fail "no log line says: $logged"
}

# No OpenGL ES 3.0: the driver told to offer no more than 2.0.
expect_box "no OpenGL ES 3.0" "no OpenGL ES 3.0 context" MESA_GLES_VERSION_OVERRIDE=2.0
# Shaders the driver does not build (a sanitizer's runtime need not come first for that library).
expect_box "no shaders" "does not compile: 0:1(1): error: this driver builds no shaders today" \
  LD_PRELOAD="$shader_fault" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
echo "placement, icon, full screen and the boxes for missing graphics and for shaders as a desktop expects"
