#!/usr/bin/env bash
# Takes the screenshots the AppStream metadata lists (duck-hunting, deer-hunting, tutorial and
# weapons .png, 1280 x 720) from the game in a window under Xvfb, each from a fresh profile, for
# publishing beside the home page.
# usage: tools/metainfo-screenshots.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, BUILD_DIR/screenshots)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
out=$(mkdir -p "${2:-$build/screenshots}" && cd "${2:-$build/screenshots}" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reedwater-shots.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

shoot() { # NAME SCRIPT [GAME ARGS...]: SCRIPT's screenshot lines all write OUT/NAME.png; the last wins
  local name=$1 script=$2
  shift 2
  sed "s|^screenshot .*|screenshot $out/$name.png|" "$script" >"$scratch/$name.txt"
  mkdir -p "$scratch/home-$name"
  HOME="$scratch/home-$name" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$build/reedwater" \
    --width 1280 --height 720 --script "$scratch/$name.txt" "$@" >"$scratch/$name.log" 2>&1 ||
    { tail -5 "$scratch/$name.log" >&2; echo "screenshot $name failed" >&2; exit 1; }
  [ -s "$out/$name.png" ] || { echo "no $name.png" >&2; exit 1; }
  echo "$out/$name.png"
}

shoot duck-hunting data/scripts/duck_play.txt --seed 7 --mode 1 --level 0 --weapon 1
shoot deer-hunting data/scripts/deer_scope.txt --mode 3 --level 0 --weapon 8
printf 'setpref ADS_CONSENT int 1\nseconds 4\nscreenshot tutorial\nquit\n' >"$scratch/tutorial-src.txt"
shoot tutorial "$scratch/tutorial-src.txt" --seed 7 --mode 0 --level 0 --weapon 1
printf 'load MainMenu\nseconds 0.5\ntap ConsentAllow_BtnClick\nseconds 2.5\nclick CrossBtn\nseconds 0.5\nclick MainMenuNext_BtnClick\nseconds 1\nscreenshot weapons\nquit\n' \
  >"$scratch/weapons-src.txt"
shoot weapons "$scratch/weapons-src.txt" --online
