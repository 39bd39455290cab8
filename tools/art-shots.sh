#!/usr/bin/env bash
# Takes the same art shots on every run, for comparing the look before and after a change: each
# weapon in hand, firing, worked after the shot, reloading, and on the weapon screen; ducks in flight and on the water; a deer through
# the scope; each environment at its time of day; and the close stages: drake and hen on the water,
# taking off and landing, the buck and the doe in each gait and falling, a deer at 5 m, the dog
# running, carrying and swimming, the vehicles, the people's faces. Each from a fresh profile, in parallel, then one
# contact sheet (ImageMagick's montage) per group.
# usage: tools/art-shots.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, BUILD_DIR/art-shots)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
out=$(mkdir -p "${2:-$build/art-shots}" && cd "${2:-$build/art-shots}" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reedwater-art.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

run() { # NAME SCRIPT-TEXT [GAME ARGS...]: "OUT/" in the script stands for the output folder
  local name=$1 text=$2
  shift 2
  printf '%s\n' "$text" | sed "s|OUT/|$out/|g" >"$scratch/$name.txt"
  mkdir -p "$scratch/home-$name"
  # The consent answer is stored before the window opens: set from the script it comes too late when
  # many shots run at once, and the consent panel covers the view.
  printf 'setpref ADS_CONSENT int 1\nquit\n' >"$scratch/$name-consent.txt"
  HOME="$scratch/home-$name" "$build/reedwater" --headless --script "$scratch/$name-consent.txt" >/dev/null 2>&1 ||
    { echo "art shot $name: the profile could not be prepared" >&2; return 1; }
  HOME="$scratch/home-$name" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$build/reedwater" \
    --width 1280 --height 720 --script "$scratch/$name.txt" "$@" >"$scratch/$name.log" 2>&1 ||
    { grep -i error "$scratch/$name.log" | tail -3 >&2; echo "art shot $name failed" >&2; return 1; }
}

unlock='setpref ADS_CONSENT int 1'
for w in 0 1 2 3 4 5 6 7 8 9; do unlock+=$'\n'"setpref WEAPONS_LOCK$w int 1"; done

pids=()
for w in 1 2 3 4 5 6 7 8 9 10; do
  run "hand-$w" "$unlock
load GamePlay
seconds 3
tap ObjectiveOk
seconds 2.5
screenshot OUT/hand-$w.png
fire
frames 1
screenshot OUT/fire-$w.png
seconds 0.3
screenshot OUT/work-$w.png
seconds 1.5
press Reload
seconds 0.9
screenshot OUT/reload-$w.png
release Reload
quit" --offline --seed 7 --mode 1 --level 0 --weapon "$w" &
  pids+=($!)
  sleep 1 # xvfb-run -a picks a free display by looking: starts too close together take the same one
done
menu="$unlock
load MainMenu
seconds 2.5
click CrossBtn
seconds 0.5
click MainMenuNext_BtnClick
seconds 1"
menu+=$'\n'"click weaponBtnClick0"
for w in 1 2 3 4 5 6 7 8 9 10; do
  [ "$w" -gt 1 ] && menu+=$'\n'"click right"
  menu+=$'\n'"seconds 0.6"$'\n'"screenshot OUT/screen-$w.png"
done
run weapon-screen "$menu
quit" --online &
pids+=($!)
sleep 1
run ducks "setpref ADS_CONSENT int 1
setpref MouseAsFinger int 1
seconds 2
tap ObjectiveOk
seconds 4
tap BeepButton
seconds 4
screenshot OUT/ducks-flight.png
seconds 6
screenshot OUT/ducks-water.png
quit" --offline --seed 7 --mode 1 --level 0 --weapon 1 &
pids+=($!)
sleep 1
run deer "$(sed 's|^screenshot .*|screenshot OUT/deer-scope.png|' data/scripts/deer_scope.txt)" --offline --mode 3 --level 0 --weapon 8 &
pids+=($!)
for env in DuckEnv BirdEnv DeerHunting; do
  run "env-$env" "setpref ADS_CONSENT int 1
seconds 0.5
click ConsentAllow_BtnClick
seconds 3
screenshot OUT/env-$env.png
quit" --offline --env "$env" &
  pids+=($!)
  sleep 1 # xvfb-run -a picks a free display by looking: starts too close together take the same one
done
for stage in Ducks Deer DeerFall DeerNear Dog Vehicles People Face; do
  run "studio-$stage" "setpref ADS_CONSENT int 1
load ArtStudio$stage
seconds 1
screenshot OUT/studio-$stage.png
quit" --offline &
  pids+=($!)
  sleep 1
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done

sheet() { # NAME FILES...: the files that were taken, four to a row
  local name=$1
  shift
  local have=()
  for f in "$@"; do [ -s "$out/$f" ] && have+=("$out/$f"); done
  [ ${#have[@]} -gt 0 ] && montage "${have[@]}" -tile 4x -geometry 480x270+3+3 -background '#202020' "$out/sheet-$name.png"
}
sheet hands hand-{1..10}.png
sheet fire fire-{1..10}.png
sheet work work-{1..10}.png
sheet reload reload-{1..10}.png
sheet screen screen-{1..10}.png
sheet world ducks-flight.png ducks-water.png deer-scope.png env-DuckEnv.png env-BirdEnv.png env-DeerHunting.png
sheet studio studio-{Ducks,Deer,DeerFall,DeerNear,Dog,Vehicles,People,Face}.png
ls "$out"/sheet-*.png
exit $failed
