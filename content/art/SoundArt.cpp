#include "content/art/SoundArt.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <string>

#include "content/art/AmbienceArt.h"
#include "content/art/Mix.h"
#include "content/art/ReloadArt.h"
#include "content/art/Synth.h"
#include "engine/core/Math.h"

namespace rw {

namespace {
constexpr int kFxRate = 44100;
constexpr int kMusicRate = 32000;  // music beds are soft and long: a lower rate halves their memory
using Env = Synth::Envelope;

// Equal temperament: note 69 is 440 Hz and 12 steps double the frequency, so 57 gives 220 Hz.
float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

using Bus = Mix::Bus;

// `drive` above 0 pushes the clip into a soft clip first: a report is all crack and little body,
// and a beat of wings or a hoof little more, and the soft clip gives them weight without a louder
// peak, so they reach their row under the peak limit.
AudioClipPtr Make(std::string name, Synth& s, Bus bus, float drive = 0) {
    std::vector<float> b = s.Take();
    if (bus == Bus::Weapons) drive = 3.0f;
    if (drive > 0) {
        float peak = 0;
        for (float v : b) peak = std::max(peak, std::fabs(v));
        if (peak > 0)
            for (float& v : b) v = std::tanh(drive * v / peak);
    }
    Mix::Apply(b, s.rate(), bus);
    return AudioClip::Create(std::move(name), 1, s.rate(), std::move(b), AudioClip::Storage::Pcm16);
}

AudioClipPtr Shot(const std::string& name, float body, float crack, float tail) {
    Synth s(kFxRate, tail + 0.1f, 11);
    s.Noise(0, 0.02f, 1.0f, 9000, 0.01f);          // muzzle crack
    s.Noise(0, tail, crack, 2500, tail * 0.25f);   // blast
    s.Noise(0.01f, tail, 0.6f, 500, tail * 0.4f);  // rumble rolling over the water
    s.Tone(0, 0.18f, body, body * 0.4f, 0.9f, Env::Percussive);
    return Make(name, s, Bus::Weapons);
}

// Each weapon of the catalogue its own report: the class's blast shaped by the gun's bore, barrel
// and action (a pump's rack, a lever's throw, a bolt's cycle after the shot).
struct ShotVoice {
    float body, crack, tail;
    float action;  // seconds after the shot its action sounds, 0 for none
};
// The position is the catalogue index, and Build reaches it through the digit in "Shot0" to
// "Shot9". Reordering the rows gives the weapons each other's sounds.
constexpr ShotVoice kWeaponShots[10] = {
    {210, 0.9f, 0.35f, 0},    // field pistol: a short, high pop
    {160, 0.85f, 0.55f, 0},   // carbine
    {85, 1.0f, 0.9f, 0.45f},  // pump shotgun: boom, then the rack
    {75, 1.0f, 1.05f, 0},     // double barrel: the deepest boom
    {135, 0.8f, 0.8f, 0.5f},  // lever rifle: crack, then the lever
    {100, 0.95f, 0.6f, 0},    // auto shotgun: short, to repeat
    {120, 0.8f, 1.1f, 0},     // hunting rifle
    {72, 1.0f, 1.5f, 0.75f},  // sniper rifles: a long roll, then the bolt
    {66, 1.0f, 1.7f, 0.8f},  {60, 1.0f, 1.9f, 0.85f},
};

AudioClipPtr WeaponShotClip(const std::string& name, const ShotVoice& v) {
    Synth s(kFxRate, std::max(v.tail, v.action + 0.2f) + 0.1f, 11 + static_cast<uint32_t>(v.body));
    s.Noise(0, 0.02f, 1.0f, 9000, 0.01f);
    s.Noise(0, v.tail, v.crack, 2500, v.tail * 0.25f);
    s.Noise(0.01f, v.tail, 0.6f, 500, v.tail * 0.4f);
    s.Tone(0, 0.18f, v.body, v.body * 0.4f, 0.9f, Env::Percussive);
    if (v.action > 0)
        for (float t : {v.action, v.action + 0.11f}) {
            s.Noise(t, 0.03f, 0.25f, 6000, 0.01f, 1200);
            s.Tone(t, 0.03f, 1400, 1100, 0.12f, Env::Percussive);
        }
    return Make(name, s, Bus::Weapons);
}

// A short phrase of notes, a voice with a little reed: the praise and miss calls.
AudioClipPtr Call(const std::string& name, std::initializer_list<std::pair<int, float>> notes, float glide, float reed,
                  uint32_t seed) {
    float total = 0;
    for (auto& n : notes) total += n.second;
    Synth s(kFxRate, total + 0.3f, seed);
    float t = 0;
    for (auto [note, len] : notes) {
        const float f = Note(note);
        s.Tone(t, len, f, f * glide, 0.55f, Env::Swell, reed);
        s.Tone(t, len, f * 2, f * 2 * glide, 0.15f, Env::Swell);
        t += len * 0.92f;
    }
    return Make(name, s, Bus::Voices);
}

AudioClipPtr Quack(const std::string& name, int calls, float pitch, float reed) {
    Synth s(kFxRate, 0.22f * static_cast<float>(calls) + 0.1f, 5);
    for (int i = 0; i < calls; ++i) {
        float t = 0.22f * static_cast<float>(i);
        float f = pitch * (i % 2 ? 0.94f : 1.0f);
        s.Tone(t, 0.16f, f * 1.15f, f * 0.8f, 0.7f, Env::Swell, reed);
        s.Tone(t, 0.16f, f * 2.3f, f * 1.7f, 0.25f, Env::Swell, reed);
        s.Noise(t, 0.16f, 0.12f, 3000, 0.08f, 800);
    }
    return Make(name, s, Bus::World);
}

// A looping bed: `bars` bars of 4 beats at `bpm`, chords from `roots` (one per bar).
struct Bed {
    // The buffer is exactly the length of the bars, so a loop comes back in on the beat: 4 bars at
    // 104 bpm last 16 * 60 / 104, about 9.23 s. The synth drops whatever a note would write past
    // that end, so no tail carries over to the start.
    Synth s;
    float beat;
    Bed(float bpm, int bars, uint32_t seed)
        : s(kMusicRate, 4.0f * static_cast<float>(bars) * 60.0f / bpm, seed), beat(60.0f / bpm) {}
};

AudioClipPtr MusicJungle() {
    Bed b(104, 4, 21);
    const int roots[] = {57, 53, 55, 52};
    const int scale[] = {0, 3, 5, 7, 10, 12, 15};
    for (int bar = 0; bar < 4; ++bar) {
        for (int step = 0; step < 8; ++step) {
            float t = (static_cast<float>(bar) * 4 + static_cast<float>(step) * 0.5f) * b.beat;
            int n = roots[bar] + 12 + scale[(step * 3 + bar) % 7];
            if (step % 3 != 2) b.s.Tone(t, 0.35f, Note(n), Note(n), 0.3f, Env::Pluck, 0.15f);
            b.s.Noise(t, 0.08f, 0.08f, 8000, 0.02f, 4000);  // shaker
        }
        for (int beat = 0; beat < 4; ++beat) {
            float t = (static_cast<float>(bar) * 4 + static_cast<float>(beat)) * b.beat;
            b.s.Tone(t, 0.25f, 110, 60, beat % 2 ? 0.25f : 0.5f, Env::Percussive);  // hand drum
        }
        b.s.Tone(static_cast<float>(bar) * 4 * b.beat, 4 * b.beat, Note(roots[bar] - 12), Note(roots[bar] - 12), 0.2f,
                 Env::Swell);
    }
    return Make("MusicJungle", b.s, Bus::Music);
}

AudioClipPtr MusicCar() {
    Bed b(118, 4, 22);
    const int roots[] = {45, 45, 48, 43};
    for (int bar = 0; bar < 4; ++bar) {
        for (int e = 0; e < 8; ++e) {
            float t = (static_cast<float>(bar) * 4 + static_cast<float>(e) * 0.5f) * b.beat;
            int n = roots[bar] + (e % 4 == 3 ? 7 : 0);
            b.s.Tone(t, b.beat * 0.45f, Note(n), Note(n), 0.45f, Env::Pluck, 0.4f);  // bass
        }
        for (int beat = 0; beat < 4; ++beat) {
            float t = (static_cast<float>(bar) * 4 + static_cast<float>(beat)) * b.beat;
            b.s.Tone(t, 0.2f, 120, 45, 0.6f, Env::Percussive);              // kick
            if (beat % 2) b.s.Noise(t, 0.18f, 0.35f, 5000, 0.05f, 1200);    // snare
            b.s.Noise(t + b.beat * 0.5f, 0.05f, 0.1f, 10000, 0.01f, 6000);  // hat
        }
        float t0 = static_cast<float>(bar) * 4 * b.beat;
        for (int k : {12, 16, 19})
            b.s.Tone(t0, 2 * b.beat, Note(roots[bar] + k), Note(roots[bar] + k), 0.12f, Env::Swell, 0.2f);
    }
    return Make("MusicCar", b.s, Bus::Music);
}

AudioClipPtr MusicJetSki() {
    Bed b(138, 4, 23);
    const int roots[] = {50, 53, 48, 55};
    const int arp[] = {0, 7, 12, 16, 19, 16, 12, 7};
    for (int bar = 0; bar < 4; ++bar) {
        for (int s = 0; s < 16; ++s) {
            float t = (static_cast<float>(bar) * 4 + static_cast<float>(s) * 0.25f) * b.beat;
            int n = roots[bar] + 12 + arp[s % 8];
            b.s.Tone(t, b.beat * 0.22f, Note(n), Note(n), 0.22f, Env::Pluck, 0.6f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            float t = (static_cast<float>(bar) * 4 + static_cast<float>(beat)) * b.beat;
            b.s.Tone(t, 0.18f, 130, 50, 0.6f, Env::Percussive);
            b.s.Tone(t + b.beat * 0.5f, b.beat * 0.4f, Note(roots[bar] - 12), Note(roots[bar] - 12), 0.35f, Env::Pluck,
                     0.5f);
            if (beat % 2) b.s.Noise(t, 0.15f, 0.3f, 6000, 0.04f, 1500);
        }
    }
    return Make("MusicJetSki", b.s, Bus::Music);
}

AudioClipPtr MusicLake() {
    Bed b(66, 4, 24);
    const int roots[] = {52, 48, 55, 50};
    for (int bar = 0; bar < 4; ++bar) {
        float t0 = static_cast<float>(bar) * 4 * b.beat;
        for (int k : {0, 7, 12, 16})
            b.s.Tone(t0, 4.2f * b.beat, Note(roots[bar] + k), Note(roots[bar] + k), 0.12f, Env::Swell, 0.05f);
        for (int e = 0; e < 4; ++e) {
            int n = roots[bar] + 24 + (e * 5 + bar * 2) % 12;
            b.s.Tone(t0 + static_cast<float>(e) * b.beat + 0.1f, 1.2f, Note(n), Note(n), 0.1f, Env::Pluck);
        }
    }
    return Make("MusicLake", b.s, Bus::Music);
}

AudioClipPtr Jingle(const std::string& name, std::initializer_list<int> notes, float step, float last) {
    Synth s(kFxRate, step * static_cast<float>(notes.size()) + last + 0.2f, 7);
    float t = 0;
    size_t i = 0;
    for (int n : notes) {
        float len = ++i == notes.size() ? last : step * 1.6f;
        s.Tone(t, len, Note(n), Note(n), 0.5f, Env::Pluck, 0.3f);
        s.Tone(t, len, Note(n + 12), Note(n + 12), 0.15f, Env::Pluck);
        t += step;
    }
    return Make(name, s, Bus::Interface);
}

// An engine's running note as a one-second loop: every partial and the firing pulse repeat a whole
// number of times per second, so the loop has no seam; the vehicle's speed bends its pitch.
AudioClipPtr Engine(const std::string& name, float fundamental, std::initializer_list<float> partials, float pulse,
                    uint32_t seed) {
    Synth s(kFxRate, 1.0f, seed);
    std::vector<float>& b = s.samples();
    std::vector<float> phases;
    uint32_t state = seed * 2654435761u + 1u;
    for (size_t k = 0; k < partials.size(); ++k) {
        state = state * 1664525u + 1013904223u;
        phases.push_back(static_cast<float>(state >> 8) / static_cast<float>(1 << 24) * 2 * kPi);
    }
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kFxRate);
        float v = 0;
        size_t k = 0;
        for (float g : partials) {
            v += g * std::sin(2 * kPi * fundamental * static_cast<float>(k + 1) * t + phases[k]);
            ++k;
        }
        b[i] = v * (1 + 0.35f * std::sin(2 * kPi * pulse * t));
    }
    return Make(name, s, Bus::World);
}

AudioClipPtr Build(std::string_view name) {
    const std::string n(name);
    if (name.rfind("Ambience", 0) == 0) return AmbienceArt::Build(name);
    if (name.rfind("Reload", 0) == 0 && name.size() > 6) return ReloadArt::Build(name);
    if (name == "ShotShotgun") return Shot(n, 90, 1.0f, 0.9f);
    if (name == "ShotRifle") return Shot(n, 140, 0.8f, 1.1f);
    if (name == "ShotSniper") return Shot(n, 70, 1.0f, 1.6f);
    if (name == "Quack") return Quack(n, 3, 420, 0.9f);
    if (name == "BirdCaller") return Quack(n, 5, 520, 1.4f);
    if (name == "Reload") {
        Synth s(kFxRate, 0.7f, 3);
        for (float t : {0.05f, 0.3f, 0.42f}) {
            s.Noise(t, 0.04f, 0.8f, 7000, 0.008f, 1500);
            s.Tone(t, 0.05f, 1800, 1500, 0.3f, Env::Percussive);
        }
        return Make(n, s, Bus::World);
    }
    if (name == "BirdCall") {
        Synth s(kFxRate, 0.9f, 4);
        for (int i = 0; i < 4; ++i) {
            float t = 0.18f * static_cast<float>(i);
            s.Tone(t, 0.1f, 3200, 4600 - 300 * static_cast<float>(i), 0.5f, Env::Swell);
        }
        return Make(n, s, Bus::World);
    }
    if (name == "Deer") {
        Synth s(kFxRate, 0.8f, 6);
        s.Tone(0, 0.55f, 380, 250, 0.7f, Env::Swell, 0.7f);
        s.Noise(0, 0.55f, 0.2f, 1500, 0.3f, 300);
        return Make(n, s, Bus::World);
    }
    if (name == "Dog") {
        Synth s(kFxRate, 0.6f, 8);
        for (float t : {0.0f, 0.28f}) {
            s.Tone(t, 0.13f, 520, 300, 0.7f, Env::Percussive, 1.2f);
            s.Noise(t, 0.12f, 0.4f, 2500, 0.04f, 400);
        }
        return Make(n, s, Bus::World);
    }
    if (name == "Splash") {
        Synth s(kFxRate, 1.0f, 9);
        s.Noise(0, 0.9f, 1.0f, 3000, 0.25f, 200);
        for (int i = 0; i < 6; ++i)
            s.Tone(0.1f + 0.09f * static_cast<float>(i), 0.06f, 500 + 120 * static_cast<float>(i), 1200, 0.2f,
                   Env::Swell);
        return Make(n, s, Bus::World);
    }
    if (name == "Wings") {
        // A duck getting up: quick, heavy beats that slow as it climbs, each a whoosh of air with
        // the whistle of the flight feathers.
        Synth s(kFxRate, 1.3f, 61);
        float t = 0;
        for (int k = 0; k < 11; ++k) {
            const float fade = 1.0f - static_cast<float>(k) / 14.0f;
            s.Noise(t, 0.07f, fade, 1300, 0.03f, 150);
            s.Noise(t + 0.012f, 0.05f, 0.35f * fade, 4500, 0.02f, 1800);
            t += 0.085f + 0.006f * static_cast<float>(k);
        }
        return Make(n, s, Bus::World, 2.5f);
    }
    if (name == "WingWhistle") {
        // A duck in steady flight, as a one-second loop: the whistle of the flight feathers over a
        // soft rush of air, swelling with each of five even beats and silent between them, so the
        // loop joins cleanly and a flock's whistles sum without a spike.
        Synth s(kFxRate, 1.0f, 70);
        s.Noise(0, 1.0f, 0.8f, 5200, 100, 2000);
        s.Noise(0, 1.0f, 0.4f, 1200, 100, 250);
        std::vector<float>& b = s.samples();
        for (size_t i = 0; i < b.size(); ++i) {
            const float beat = std::sin(5 * kPi * static_cast<float>(i) / static_cast<float>(b.size()));
            b[i] *= beat * beat;
        }
        return Make(n, s, Bus::World);
    }
    if (name == "Landing") {
        // A duck comes down on the water: wings cupped to brake, then feet and breast skid in.
        Synth s(kFxRate, 1.0f, 62);
        for (int k = 0; k < 3; ++k) s.Noise(0.08f * static_cast<float>(k), 0.06f, 0.5f, 1100, 0.025f, 150);
        s.Noise(0.25f, 0.6f, 1.0f, 2600, 0.18f, 350);
        for (int i = 0; i < 4; ++i)
            s.Tone(0.35f + 0.08f * static_cast<float>(i), 0.05f, 600 + 110 * static_cast<float>(i), 1000, 0.15f,
                   Env::Swell);
        return Make(n, s, Bus::World);
    }
    if (name == "DeerStep") {
        // A hoof, fore then hind, on soft ground and grass.
        Synth s(kFxRate, 0.25f, 63);
        for (float t : {0.0f, 0.07f}) {
            s.Tone(t, 0.05f, 110, 70, 0.8f, Env::Percussive);
            s.Noise(t, 0.06f, 0.6f, 1800, 0.02f, 200);
            s.Noise(t + 0.005f, 0.08f, 0.3f, 6000, 0.03f, 2500);
        }
        return Make(n, s, Bus::World, 2.5f);
    }
    if (name == "DeerSnort") {
        // The alarm: a hard blow through the nose, and a stamp.
        Synth s(kFxRate, 0.8f, 64);
        s.Noise(0, 0.38f, 1.0f, 2200, 0.12f, 350);
        s.Tone(0, 0.3f, 260, 180, 0.3f, Env::Swell, 1.0f);
        s.Tone(0.55f, 0.05f, 100, 60, 0.7f, Env::Percussive);
        s.Noise(0.55f, 0.06f, 0.5f, 1500, 0.02f, 150);
        return Make(n, s, Bus::World);
    }
    if (name == "Paddle") {
        // A swimming dog's stroke: a slap of water and a drip.
        Synth s(kFxRate, 0.25f, 65);
        s.Noise(0, 0.12f, 0.8f, 2000, 0.05f, 250);
        s.Tone(0.03f, 0.05f, 700, 1150, 0.2f, Env::Swell);
        return Make(n, s, Bus::World);
    }
    if (name == "DogShake") {
        // Out of the water the dog shakes itself dry: a spray in quick bursts as the coat whips round.
        Synth s(kFxRate, 0.9f, 66);
        for (int k = 0; k < 8; ++k) {
            const float t = 0.09f * static_cast<float>(k);
            s.Noise(t, 0.08f, 1.0f - 0.07f * static_cast<float>(k), 5500, 0.04f, 900);
        }
        return Make(n, s, Bus::World);
    }
    if (name == "DeerBleat") {
        // A doe calling her fawn: a short nasal bleat that rises and breaks, twice.
        Synth s(kFxRate, 1.0f, 67);
        for (float t : {0.0f, 0.5f}) {
            s.Tone(t, 0.12f, 520, 760, 0.6f, Env::Swell, 0.9f);
            s.Tone(t + 0.1f, 0.22f, 760, 480, 0.7f, Env::Swell, 0.9f);
            s.Noise(t, 0.3f, 0.1f, 2500, 0.2f, 600);
        }
        return Make(n, s, Bus::World);
    }
    if (name == "DogPant") {
        // A dog blown from a run: quick breaths, the out-breath the louder, a little voice in each.
        Synth s(kFxRate, 1.6f, 68);
        for (int k = 0; k < 6; ++k) {
            const float t = 0.26f * static_cast<float>(k);
            s.Noise(t, 0.1f, 1.0f, 2800, 0.06f, 500);
            s.Tone(t, 0.08f, 330, 290, 0.08f, Env::Swell, 0.8f);
            s.Noise(t + 0.13f, 0.09f, 0.5f, 2200, 0.05f, 400);
        }
        return Make(n, s, Bus::World);
    }
    if (name == "DogWhine") {
        // Left waiting: a thin whine through the nose, up and falling away.
        Synth s(kFxRate, 1.0f, 69);
        s.Tone(0, 0.3f, 820, 1250, 0.6f, Env::Swell, 0.4f);
        s.Tone(0.26f, 0.55f, 1250, 760, 0.6f, Env::Swell, 0.4f);
        s.Noise(0, 0.8f, 0.06f, 3000, 0.5f, 900);
        return Make(n, s, Bus::World);
    }
    if (name == "Glass") {
        Synth s(kFxRate, 1.0f, 10);
        s.Noise(0, 0.15f, 1.0f, 12000, 0.03f, 3000);
        for (float f : {2350.0f, 3710.0f, 5120.0f, 6900.0f}) s.Tone(0, 0.8f, f, f * 0.98f, 0.2f, Env::Pluck);
        for (int i = 0; i < 5; ++i)
            s.Noise(0.15f + 0.1f * static_cast<float>(i), 0.05f, 0.3f, 9000, 0.01f, 4000);  // shards
        return Make(n, s, Bus::World);
    }
    if (name == "Click") {
        Synth s(kFxRate, 0.06f, 12);
        s.Tone(0, 0.04f, 2200, 1800, 0.8f, Env::Percussive);
        s.Noise(0, 0.01f, 0.3f, 8000, 0.003f);
        return Make(n, s, Bus::Interface);
    }
    if (name.rfind("Shot", 0) == 0 && name.size() == 5 && name[4] >= '0' && name[4] <= '9')
        return WeaponShotClip(n, kWeaponShots[name[4] - '0']);
    if (name == "DryFire") {
        // The hammer falls on an empty chamber: a dull metal tick, no blast.
        Synth s(kFxRate, 0.12f, 13);
        s.Tone(0, 0.03f, 900, 700, 0.7f, Env::Percussive, 0.8f);
        s.Noise(0, 0.02f, 0.5f, 5000, 0.006f, 800);
        s.Noise(0.045f, 0.015f, 0.25f, 7000, 0.004f, 1500);
        return Make(n, s, Bus::World);
    }
    if (name == "Scope") {
        // The eye to the scope: a lens ring turning, then its stop.
        Synth s(kFxRate, 0.35f, 14);
        s.Noise(0, 0.22f, 0.4f, 4000, 0.2f, 1500);
        for (int i = 0; i < 5; ++i) s.Noise(0.03f + 0.04f * static_cast<float>(i), 0.01f, 0.3f, 8000, 0.003f, 3000);
        s.Tone(0.24f, 0.05f, 2600, 2300, 0.4f, Env::Percussive);
        return Make(n, s, Bus::World);
    }
    if (name == "NiceShot") return Call(n, {{76, 0.16f}, {83, 0.36f}}, 1.02f, 0.25f, 15);
    if (name == "GreatShot") return Call(n, {{72, 0.12f}, {76, 0.12f}, {79, 0.12f}, {84, 0.42f}}, 1.02f, 0.25f, 16);
    if (name == "Missed") return Call(n, {{55, 0.28f}, {52, 0.55f}}, 0.94f, 0.7f, 17);
    if (name == "TryAgain") return Call(n, {{60, 0.2f}, {58, 0.2f}, {55, 0.5f}}, 0.96f, 0.6f, 18);
    if (name == "BodyHit") {
        Synth s(kFxRate, 0.2f, 19);
        s.Tone(0, 0.12f, 140, 60, 0.9f, Env::Percussive);
        s.Noise(0, 0.08f, 0.5f, 1200, 0.03f, 100);
        return Make(n, s, Bus::World);
    }
    if (name == "Reward") return Jingle(n, {72, 76, 79, 84, 88}, 0.08f, 0.6f);
    if (name == "Complete") return Jingle(n, {67, 72, 76, 79, 76, 79, 84}, 0.13f, 1.0f);
    if (name == "Failed") return Jingle(n, {67, 63, 60, 55}, 0.25f, 1.0f);
    if (name == "MusicJungle") return MusicJungle();
    if (name == "MusicCar") return MusicCar();
    if (name == "MusicJetSki") return MusicJetSki();
    if (name == "MusicLake") return MusicLake();
    if (name == "EngineCar") return Engine(n, 36, {1, 0.7f, 0.55f, 0.4f, 0.3f, 0.22f, 0.15f, 0.1f}, 9, 31);
    if (name == "EngineJetSki")
        return Engine(n, 58, {0.8f, 0.6f, 0.5f, 0.45f, 0.3f, 0.25f, 0.2f, 0.15f, 0.12f, 0.18f}, 7, 37);
    // A two-stroke outboard: a low throb with a rasp of odd partials, pulsing at its firing rate.
    if (name == "EngineBoat") return Engine(n, 44, {1, 0.35f, 0.6f, 0.25f, 0.4f, 0.15f, 0.25f, 0.1f, 0.12f}, 11, 41);
    if (name == "CheckPoint") {
        // A gate passed: two bright notes, a fifth apart, that carry over the engine.
        Synth s(kFxRate, 0.7f, 43);
        s.Tone(0, 0.18f, Note(79), Note(79), 0.5f, Env::Pluck, 0.3f);
        s.Tone(0.12f, 0.5f, Note(86), Note(86), 0.55f, Env::Pluck, 0.3f);
        s.Tone(0.12f, 0.5f, Note(98), Note(98), 0.12f, Env::Pluck);
        return Make(n, s, Bus::Interface);
    }
    return nullptr;
}

// The transparent comparator std::less<> lets Get look up a string_view without building a
// std::string. As a function-local static, the map is created on first use.
std::map<std::string, AudioClipPtr, std::less<>>& cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> c;
    return c;
}
}  // namespace

AudioClipPtr SoundArt::Get(std::string_view name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    AudioClipPtr clip = Build(name);
    // Null results are not stored, so an unknown name runs through Build's comparisons on each
    // request.
    if (clip) c.emplace(std::string(name), clip);
    return clip;
}

AudioClipPtr SoundArt::Ambience(std::string_view place, std::string_view time) {
    return Get(AmbienceArt::ClipName(place, time));
}

AudioClipPtr SoundArt::Shot(int weaponIndex) {
    assert(weaponIndex >= 0 && weaponIndex < 10 && "weapon index out of range");
    return Get(weaponIndex <= 3 ? "ShotShotgun" : weaponIndex <= 6 ? "ShotRifle" : "ShotSniper");
}

// Where asserts are compiled out, an index such as 10 makes "Shot10", which Build does not know,
// and the result is null.
AudioClipPtr SoundArt::WeaponShot(int weaponIndex) {
    assert(weaponIndex >= 0 && weaponIndex < 10 && "weapon index out of range");
    return Get("Shot" + std::to_string(weaponIndex));
}

AudioClipPtr SoundArt::WeaponReload(int weaponIndex) {
    assert(weaponIndex >= 0 && weaponIndex < ReloadArt::kWeapons && "weapon index out of range");
    return Get(ReloadArt::ClipName(weaponIndex));
}

const std::vector<std::string>& SoundArt::Names() {
    // clang-format off
    static const std::vector<std::string> names = {
        "ShotShotgun", "ShotRifle", "ShotSniper",  "Shot0",     "Shot1",     "Shot2",       "Shot3",    "Shot4",
        "Shot5",       "Shot6",     "Shot7",       "Shot8",     "Shot9",     "DryFire",     "Reload",   "Scope",
        "Quack",       "BirdCall",  "BirdCaller",  "Deer",      "Dog",       "Splash",      "Glass",    "BodyHit",
        "Click",       "NiceShot",  "GreatShot",   "Missed",    "TryAgain",  "Reward",      "Complete", "Failed",
        "MusicJungle", "MusicCar",  "MusicJetSki", "MusicLake", "EngineCar", "EngineJetSki",
        "EngineBoat",  "CheckPoint", "Wings",       "Landing",   "DeerStep",  "DeerSnort",   "Paddle",   "DogShake",
        "Reload0",     "Reload1",    "Reload2",     "Reload3",   "Reload4",   "Reload5",     "Reload6",  "Reload7",
        "Reload8",     "Reload9",    "DeerBleat",   "DogPant",   "DogWhine",    "WingWhistle"};
    // clang-format on
    return names;
}

// Empties the map only; the next Get of a name synthesises its clip again.
void SoundArt::ClearCache() { cache().clear(); }

}  // namespace rw
