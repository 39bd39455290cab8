#!/usr/bin/env bash
# Records Duck Hunting level 0 (data/scripts/duck_hunting_0.txt) through the window's sound device,
# three takes: the whole mix, the mix without the music, and the music alone, and measures them
# against the mix table: the music bed, the ambience bed, each shot, the calls, and the peaks.
# Usage: bash tools/mix-check.sh [OUT_DIR]   (needs xvfb-run; a Release build in build/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
out=${1:-$(mktemp -d)}
mkdir -p "$out"
game=build/reedwater
[ -x "$game" ] || { echo "build the game first: cmake --build build --target reedwater" >&2; exit 1; }

take() {  # NAME SETPREF-LINES...
    local name=$1
    shift
    rm -f "$out/$name.db"
    {
        echo "setpref ADS_CONSENT int 1"
        for line in "$@"; do echo "setpref $line"; done
        echo quit
    } >"$out/$name-prefs.txt"
    "$game" --headless --prefs "$out/$name.db" --script "$out/$name-prefs.txt" >/dev/null
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$name.raw" xvfb-run -a -s "-screen 0 1280x720x24" \
        "$game" --seed 7 --offline --prefs "$out/$name.db" --mode 1 --level 0 --weapon 7 \
        --script data/scripts/duck_hunting_0.txt >"$out/$name.log" 2>&1
}
take mix &
take nomusic "MUSIC_VALUE float 0" &
take music "SOUND_VALUE float 0" &
wait

python3 - "$out" <<'EOF'
import array, math, sys
out = sys.argv[1]
RATE, WIN = 48000, 2400  # 50 ms windows of stereo frames

def load(name):
    a = array.array('f')
    with open(f"{out}/{name}.raw", 'rb') as f:
        a.frombytes(f.read())
    return a

def windows(a):
    """dBFS of each 50 ms window (both channels)."""
    db = []
    n = len(a) // 2
    for w in range(n // WIN):
        s = 0.0
        for i in range(2 * w * WIN, 2 * (w + 1) * WIN):
            s += a[i] * a[i]
        db.append(10 * math.log10(s / (2 * WIN) + 1e-12))
    return db

def median(v):
    v = sorted(v)
    return v[len(v) // 2] if v else float('nan')

takes = {name: load(name) for name in ('mix', 'nomusic', 'music')}
db = {name: windows(a) for name, a in takes.items()}
for name, a in takes.items():
    peak = max(abs(min(a)), abs(max(a)))
    print(f"{name}: {len(a) / 2 / RATE:.1f} s, peak {peak:.3f}, clipped samples {sum(1 for x in a if abs(x) >= 1.0)}")

music = [d for d in db['music'] if d > -90]
print(f"music bed alone: median {median(music):.1f} dB, loudest 50 ms {max(music):.1f} dB")
# Without the music the quiet windows are the ambience bed; the loud ones the effects over it.
nm = db['nomusic']
quiet = sorted(d for d in nm if d > -90)[: len(nm) // 2]
print(f"ambience bed (quieter half of the take without music): median {median(quiet):.1f} dB")
# The loud events of a take: bursts standing 12 dB over its median, each by its loudest window. The
# takes run at the window's own pace, so each is measured on its own. The script fires five shots:
# the five loudest events are the shots, the rest the calls, quacks, splashes and wings.
def events(d):
    base = median([x for x in d if x > -90])
    found, i = [], 0
    while i < len(d):
        if d[i] > base + 12:
            j = i
            while j < len(d) and d[j] > base + 6:
                j += 1
            found.append((i * WIN / RATE, max(d[i:j])))
            i = j
        else:
            i += 1
    return found

for name in ('mix', 'nomusic'):
    ev = events(db[name])
    loud = sorted(ev, key=lambda e: -e[1])
    shots, rest = loud[:5], loud[5:]
    print(f"{name}: shots " + ", ".join(f"{l:.1f}" for _, l in sorted(shots)) + " dB (50 ms windows)")
    if rest:
        print(f"  other events: {len(rest)}, loudest {rest[0][1]:.1f} dB, median {median([l for _, l in rest]):.1f} dB")
EOF
echo "takes in $out"
