#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 (a minimal debootstrap chroot) with apt, as a
# player would, and starts the installed game there: headless as an ordinary user, then in a
# window under Xvfb, its text in the font of fonts-dejavu-core, which the package links. Needs root and a Debian mirror;
# the first run takes a few minutes to make the chroot. Not part of tools/test.sh for those reasons.
# usage: tools/deb-chroot-test.sh PACKAGE.deb [CHROOT_DIR]   (default /tmp/reedwater-chroot)
set -euo pipefail
deb=$(realpath "$1")
root=${2:-/tmp/reedwater-chroot}
[ "$(id -u)" -eq 0 ] || { echo "deb-chroot-test: run as root" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "-- making a minimal Debian 12 in $root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
fi
mounted=()
cleanup() { # the last processes in the chroot (Xvfb) may still be closing: try for a few seconds
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    for _ in 1 2 3 4 5; do umount "${mounted[i]}" 2>/dev/null && continue 2; sleep 1; done
    echo "deb-chroot-test: could not unmount ${mounted[i]}; unmount it by hand" >&2
  done
}
trap cleanup EXIT
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/root/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games DEBIAN_FRONTEND=noninteractive "$@"; }

echo "-- apt-get install ./$(basename "$deb")"
# A chroot kept from an earlier run: take the old copy out, so this install is the package's own.
if in_root dpkg -s reedwater >/dev/null 2>&1; then
  in_root apt-get purge -y -qq reedwater >/dev/null
  in_root apt-get autoremove --purge -y -qq >/dev/null
fi
in_root apt-get update -qq
in_root apt-get install -y -qq "/root/$(basename "$deb")" >/dev/null
in_root dpkg -s reedwater | grep -E '^(Status|Version)'

echo "-- the installed game, headless, as an ordinary user"
in_root sh -c 'id player >/dev/null 2>&1 || useradd -m player; rm -rf /tmp/run; mkdir -p /tmp/run; chmod 777 /tmp/run'
cat >"$root/tmp/run/check.txt" <<'EOF'
frames 120
scenes
weapon
setpref PACKAGE_CHECK string chroot
pref PACKAGE_CHECK
quit
EOF
out=$(in_root su player -s /bin/sh -c 'cd /tmp/run && reedwater --headless --script check.txt --mode 1 --level 0 --weapon 1 2>/dev/null')
echo "$out"
grep -qx 'ok DuckEnv GamePlay' <<<"$out" && grep -qx 'ok string chroot' <<<"$out" || { echo "deb-chroot-test: headless run failed" >&2; exit 1; }
in_root su player -s /bin/sh -c 'test -f ~/.local/share/reedwater/prefs.db' || { echo "deb-chroot-test: no settings store" >&2; exit 1; }

echo "-- the installed game in a window, in the font of fonts-dejavu-core"
in_root test -f /usr/share/reedwater/fonts/DejaVuSans-Bold.ttf || { echo "deb-chroot-test: the font link leads nowhere" >&2; exit 1; }
in_root test -x /usr/games/reedwater || { echo "deb-chroot-test: no /usr/games/reedwater" >&2; exit 1; }
in_root apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
printf 'frames 30\nscreenshot /tmp/run/window.png\nquit\n' >"$root/tmp/run/window.txt"
status=0
in_root su player -s /bin/sh -c 'cd /tmp/run && xvfb-run -a -s "-screen 0 1280x720x24" reedwater --script window.txt --mode 1 --level 0 --weapon 1 >/tmp/run/window.log 2>&1' || status=$?
[ $status -eq 0 ] && [ -s "$root/tmp/run/window.png" ] || { echo "deb-chroot-test: window run failed"; tail -5 "$root/tmp/run/window.log"; exit 1; } >&2
echo "deb-chroot-test: ok (screenshot $root/tmp/run/window.png)"
