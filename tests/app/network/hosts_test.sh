#!/usr/bin/env bash
# The window opens connections only to the hosts its services name: with every service on the
# loopback, every inet connect and send goes to the loopback and no name is looked up; with
# --offline there is none at all. Traced with strace on the real game under Xvfb.
# usage: hosts_test.sh GAME SOURCE_DIR
set -euo pipefail
game=$1 src=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reedwater-hosts.XXXXXX")
trap "rm -rf \"$scratch\"" EXIT
fail() { echo "hosts test: $*" >&2; exit 1; }
command -v strace >/dev/null || fail "strace is not installed (tools/packages-test.txt)"
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed (tools/packages-test.txt)"

# The shipped data with every service on the loopback: the configuration server and an analytics
# collector (nothing listens on either; the connects are refused, which is all this needs).
cp -r "$src/data" "$scratch/data"
sed -i 's|"collector": ""|"collector": "http://127.0.0.1:8766/events"|' "$scratch/data/services.json"
grep -q '127.0.0.1:8766' "$scratch/data/services.json" || fail "could not set the collector"
grep -q '"address": "http://127.0.0.1:' "$scratch/data/services.json" || fail "the shipped configuration service is not on the loopback"

# Through the consent form to the menu, then play (the connectivity test), long enough for the
# first ad loads and the configuration fetch.
cat >"$scratch/run.txt" <<'SCRIPT'
frames 3
tap ConsentPanelOkBTn
seconds 15
tap MainMenuNext_BtnClick
seconds 2
quit
SCRIPT

trace() { # name [game flags]
  local name=$1; shift
  # LeakSanitizer cannot run under ptrace; the other tests of a sanitizer build look for leaks.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  HOME=$scratch/home-$name XDG_DATA_HOME=$scratch/home-$name/data RW_DATA_DIR=$scratch/data SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    strace -f --seccomp-bpf -qq -e trace=connect,sendto,sendmsg,sendmmsg,openat -o "$scratch/$name.trace" \
    "$game" --prefs "$scratch/$name.db" --script "$scratch/run.txt" "$@" >"$scratch/$name.out" 2>&1 ||
    { cat "$scratch/$name.out" >&2; fail "the $name run failed"; }
  grep "Reachability\|Remote configuration" "$scratch/$name.out" || true
  grep -q "connect(" "$scratch/$name.trace" || fail "the $name trace saw no connect at all (is strace tracing?)"
}
inet() { grep -E 'sa_family=AF_INET6?[,}]' "$1" || true; }

echo "-- every service on the loopback"
trace loopback
grep -q 'sin_port=htons(8765), sin_addr=inet_addr("127.0.0.1")' "$scratch/loopback.trace" ||
  fail "the reachability probe or the fetch never asked the configuration service"
others=$(inet "$scratch/loopback.trace" | grep -vE 'inet_addr\("127\.[0-9.]+"\)|inet_pton\(AF_INET6, "::1"' || true)
[ -z "$others" ] || fail "contacted a host outside the loopback: $others"
lookups=$(grep -E 'htons\(53\)|"/etc/hosts"|systemd-resolve|avahi' "$scratch/loopback.trace" || true)
[ -z "$lookups" ] || fail "looked a name up: $lookups"
inet "$scratch/loopback.trace"
echo "all to the loopback"

echo "-- --offline"
trace offline --offline
any=$(inet "$scratch/offline.trace")
[ -z "$any" ] || fail "--offline opened a network connection: $any"
lookups=$(grep -E 'htons\(53\)|"/etc/hosts"|systemd-resolve|avahi' "$scratch/offline.trace" || true)
[ -z "$lookups" ] || fail "--offline looked a name up: $lookups"
echo "no inet call"
