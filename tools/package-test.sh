#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks it as a player's machine would see it: the
# desktop files pass their validators, the installed game runs from outside the source tree, keeps
# the player's data only in the XDG data folder, and the Debian package declares what it needs.
# usage: tools/package-test.sh [BUILD_DIR]   (default build; configured already)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=$(cd "${1:-build}" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reedwater-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix app=com.reedwater.hunting

fail() { echo "package test: $*" >&2; exit 1; }

cmake --build "$build" --target reedwater rw_desktop_files >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "-- layout"
for f in bin/reedwater share/reedwater/services.json share/reedwater/fonts/DejaVuSans-Bold.ttf \
         share/reedwater/voices/en/lines.tsv share/doc/reedwater/LICENSE share/doc/reedwater/THIRD-PARTY-NOTICES.md \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/man/man6/reedwater.6.gz; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for f in share/reedwater/scripts share/reedwater/demo.txt share/reedwater/levels/README.md; do
  [ ! -e "$prefix/$f" ] || fail "$f is a developer's file and is installed"
done
voices=$(find "$prefix/share/reedwater/voices" -name '*.ogg' | wc -l)
[ "$voices" -gt 100 ] || fail "only $voices recorded cut-scene lines are installed"

echo "-- the game links no GPL library"
# Each library the game links, with its licence; one not listed here fails until its licence is read.
allowed='libSDL2-2.0 (Zlib)|libGLESv2 (MIT)|libX11 (MIT/X11)|libstb (MIT or public domain)|libDetour (Zlib)|libDetourCrowd (Zlib)|libRecast (Zlib)|libBulletDynamics (Zlib)|libBulletCollision (Zlib)|libLinearMath (Zlib)|libcurl (curl)|libsqlite3 (public domain)|libstdc++ (GPL-3.0+ with the GCC runtime exception)|libm (LGPL-2.1+)|libgcc_s (GPL-3.0+ with the GCC runtime exception)|libc (LGPL-2.1+)'
needed=$(readelf -d "$prefix/bin/reedwater" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in $needed; do
  base=${lib%%.so*}
  grep -qF "|$base (" <<<"|$allowed" || fail "the game links $lib, whose licence is not reviewed here"
  echo "$lib: $(sed -n "s/.*|$base (\([^)]*\)).*/\1/p" <<<"|$allowed|" | head -1)"
done
! grep -qi espeak <<<"$needed" || fail "the game links the speech synthesiser"
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app.png
  [ -f "$icon" ] || fail "no ${size}x$size icon"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "$(file "$icon")"
done

echo "-- validators"
# Hints too: the validator passes an entry that menus would file under "other".
desktop_notes=$(desktop-file-validate "$prefix/share/applications/$app.desktop" 2>&1) || fail "desktop entry: $desktop_notes"
[ -z "$desktop_notes" ] || fail "desktop entry: $desktop_notes"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"
man_warnings=$(zcat "$prefix/share/man/man6/reedwater.6.gz" | groff -man -ww -z 2>&1)
[ -z "$man_warnings" ] || fail "manual page: $man_warnings"

echo "-- the installed game, headless, from outside the source tree"
home=$scratch/home elsewhere=$scratch/elsewhere
mkdir -p "$home" "$elsewhere"
cat >"$elsewhere/check.txt" <<'EOF'
frames 120
scenes
weapon
setpref PACKAGE_CHECK string kept
pref PACKAGE_CHECK
quit
EOF
(cd "$prefix" && find . | sort) >"$scratch/prefix-before"
game() { # env... -- args...  runs the installed game with nothing of this shell's environment
  local vars=()
  while [ "$1" != "--" ]; do vars+=("$1"); shift; done
  shift
  (cd "$elsewhere" && env -i PATH=/usr/bin:/bin "${vars[@]}" "$prefix/bin/reedwater" "$@")
}
out=$(game HOME="$home" -- --headless --script check.txt --mode 1 --level 0 --weapon 1 2>"$scratch/err") ||
  fail "the installed game failed: $(tail -5 "$scratch/err")"
echo "$out"
! grep -q '^error:' <<<"$out" || fail "a command failed"
grep -qx 'ok DuckEnv GamePlay' <<<"$out" || fail "the level's scenes did not load"
grep -qx 'ok string kept' <<<"$out" || fail "the setting did not stick"

log=$(printf 'frames 30\nquit\n' | game HOME="$home" -- --headless --mode 0 --level 0 --weapon 1 2>&1 >/dev/null) ||
  fail "the installed game did not start the tutorial: $log"
! grep -q 'cut-scene voices: ' <<<"$log" || fail "the installed game misses its voices: $(grep 'cut-scene voices' <<<"$log")"

echo "-- the installed game in a window"
printf 'frames 10\nscreenshot %s\nquit\n' "$scratch/shot.png" >"$elsewhere/window.txt"
(cd "$elsewhere" && env -i PATH=/usr/bin:/bin HOME="$home" \
  xvfb-run -a -s "-screen 0 640x360x24" "$prefix/bin/reedwater" --script window.txt --width 640 --height 360 --mode 1 --level 0 --weapon 1) \
  >"$scratch/window-out" 2>&1 || fail "the installed game did not run in a window: $(tail -5 "$scratch/window-out")"
file "$scratch/shot.png" | grep -q "PNG image data, 640 x 360" || fail "no screenshot from the window"
rm "$elsewhere/window.txt"

echo "-- the player's data: ~/.local/share/reedwater, or \$XDG_DATA_HOME/reedwater"
[ -f "$home/.local/share/reedwater/prefs.db" ] || fail "no settings store in ~/.local/share/reedwater"
out=$(printf 'pref PACKAGE_CHECK\nquit\n' | game HOME="$home" -- --headless 2>/dev/null)
grep -qx 'ok string kept' <<<"$out" || fail "the setting was not kept between runs: $out"
out=$(printf 'pref PACKAGE_CHECK\nquit\n' | game HOME="$home" XDG_DATA_HOME="$scratch/xdg" -- --headless 2>/dev/null)
grep -qx 'ok missing' <<<"$out" || fail "XDG_DATA_HOME did not give a fresh store: $out"
[ -f "$scratch/xdg/reedwater/prefs.db" ] || fail "no settings store in \$XDG_DATA_HOME/reedwater"
# With no home at all the game keeps its settings in memory and writes nothing where it stands.
printf 'frames 60\nsetpref PACKAGE_CHECK int 1\nquit\n' | game -- --headless --mode 1 --level 0 --weapon 1 >/dev/null 2>&1 ||
  fail "the game did not run without a HOME"
written=$(cd "$home" && find . -type f | grep -v '^\./\.local/share/reedwater/' || true)
[ -z "$written" ] || fail "the game wrote outside its data folder: $written"
[ "$(ls "$elsewhere")" = "check.txt" ] || fail "the game wrote into its working folder: $(ls "$elsewhere")"
(cd "$prefix" && find . | sort) | cmp -s - "$scratch/prefix-before" || fail "the game wrote into its prefix"

echo "-- without its installed data the game stops and names the file"
mv "$prefix/share/reedwater" "$scratch/data-aside"
if printf 'quit\n' | game HOME="$home" -- --headless >/dev/null 2>"$scratch/err"; then
  fail "the game started without its data, so it read something other than the installed copy"
fi
grep -q 'services.json' "$scratch/err" || fail "the error does not name the missing file: $(cat "$scratch/err")"
mv "$scratch/data-aside" "$prefix/share/reedwater"

echo "-- the Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null
deb=$(ls "$scratch"/deb/reedwater_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsqlite3-0 libbullet libstdc++6 libegl1 libgl1-mesa-dri fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib"
done
! grep -q espeak <<<"$depends" || fail "the package depends on the speech synthesiser: $depends"
contents=$(dpkg-deb -c "$deb")
for f in usr/games/reedwater usr/share/reedwater/services.json usr/share/applications/$app.desktop \
         usr/share/metainfo/$app.metainfo.xml usr/share/icons/hicolor/256x256/apps/$app.png \
         usr/share/man/man6/reedwater.6.gz usr/share/doc/reedwater/copyright usr/share/doc/reedwater/changelog.gz \
         usr/share/reedwater/voices/en/lines.tsv; do
  grep -q " \./$f\$" <<<"$contents" || fail "the package lacks /$f"
done
grep -q ' \./usr/share/reedwater/fonts/DejaVuSans-Bold.ttf -> \.\./\.\./fonts/truetype/dejavu/DejaVuSans-Bold.ttf$' <<<"$contents" ||
  fail "the package carries its own font instead of linking fonts-dejavu-core's"
! grep -q ' \./usr/bin/' <<<"$contents" || fail "the package installs into /usr/bin; games go in /usr/games"

echo "-- lintian"
# Informational tags (I:) are listed in the README's Installing section with why they stay.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
echo "${lintian_out:-lintian: no tags}"
! grep -qE '^[EW]: ' <<<"$lintian_out" || fail "lintian reports errors or warnings"
echo "package test: ok ($(basename "$deb"))"
