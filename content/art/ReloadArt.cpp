#include "content/art/ReloadArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/art/Mix.h"
#include "content/art/Synth.h"

namespace rw {

namespace {
constexpr int kRate = 44100;
using Env = Synth::Envelope;

// The parts of an action as they sound: a latch's click, steel slammed home, parts sliding on
// each other, a round or magazine seated, a spent hull pulled out, a hinge turning.
enum class Part { Click, Clack, Slide, Seat, Pull, Hinge };

struct Step {
    float at;  // seconds from the reload's start
    Part part;
    float pitch;  // 1 for a mid-size action; heavier parts lower
};

void Sound(Synth& s, const Step& e) {
    const float t = e.at, p = e.pitch;
    switch (e.part) {
        case Part::Click:
            s.Noise(t, 0.012f, 0.7f, 8000 * p, 0.003f, 2500 * p);
            s.Tone(t, 0.02f, 2600 * p, 2200 * p, 0.3f, Env::Percussive);
            break;
        case Part::Clack:
            s.Noise(t, 0.05f, 1.0f, 5000 * p, 0.012f, 600 * p);
            s.Tone(t, 0.06f, 900 * p, 700 * p, 0.5f, Env::Percussive, 0.8f);
            s.Noise(t + 0.004f, 0.02f, 0.6f, 9000, 0.004f, 3000);
            break;
        case Part::Slide: {
            const float len = 0.12f / p;
            s.Noise(t, len, 0.3f, 4500 * p, len, 1500 * p);
            for (float k = 0; k < len; k += 0.011f) s.Noise(t + k, 0.004f, 0.12f, 9000, 0.002f, 4000);
            break;
        }
        case Part::Seat:
            s.Tone(t, 0.07f, 320 * p, 200 * p, 0.6f, Env::Percussive, 0.4f);
            s.Noise(t, 0.04f, 0.5f, 2500 * p, 0.01f, 300);
            s.Noise(t + 0.01f, 0.01f, 0.3f, 7000, 0.003f, 2000);
            break;
        case Part::Pull:
            s.Tone(t, 0.06f, 650 * p, 900 * p, 0.35f, Env::Swell, 0.3f);
            s.Noise(t, 0.05f, 0.3f, 3000 * p, 0.02f, 500);
            break;
        case Part::Hinge:
            s.Tone(t, 0.14f, 280 * p, 400 * p, 0.22f, Env::Swell, 1.5f);
            s.Noise(t, 0.14f, 0.15f, 2000 * p, 0.1f, 400);
            break;
    }
}

using P = Part;
// Each weapon's reload, in the order its hands work the action.
const std::vector<Step>& StepsOf(int weapon) {
    static const std::vector<Step> steps[ReloadArt::kWeapons] = {
        // Field pistol: magazine out, a fresh one slapped in, the slide pulled and let go.
        {{0.05f, P::Click, 1.2f},
         {0.1f, P::Slide, 1.4f},
         {0.5f, P::Seat, 1.2f},
         {0.52f, P::Click, 1.2f},
         {0.8f, P::Slide, 1.3f},
         {0.95f, P::Clack, 1.3f}},
        // Marsh carbine: curved magazine rocked out and in, the charging handle worked.
        {{0.05f, P::Click, 1.1f},
         {0.15f, P::Slide, 1.1f},
         {0.6f, P::Seat, 1.0f},
         {0.63f, P::Click, 1.0f},
         {1.0f, P::Slide, 1.2f},
         {1.15f, P::Clack, 1.1f}},
        // Pump: two shells thumbed into the tube, then the fore-end racked back and forward.
        {{0.15f, P::Seat, 0.9f},
         {0.2f, P::Click, 0.9f},
         {0.6f, P::Seat, 0.9f},
         {0.65f, P::Click, 0.9f},
         {1.2f, P::Slide, 0.8f},
         {1.35f, P::Clack, 0.8f},
         {1.55f, P::Slide, 0.8f},
         {1.7f, P::Clack, 0.75f}},
        // Double: the top lever, the barrels dropping on their hinge, two hulls out, two shells in,
        // the gun snapped shut.
        {{0.05f, P::Click, 0.9f},
         {0.12f, P::Hinge, 1.0f},
         {0.3f, P::Clack, 0.8f},
         {0.55f, P::Pull, 1.0f},
         {0.7f, P::Pull, 0.95f},
         {1.0f, P::Seat, 0.85f},
         {1.25f, P::Seat, 0.85f},
         {1.6f, P::Clack, 0.65f}},
        // Lever rifle: rounds pushed through the loading gate, the lever thrown down and up.
        {{0.15f, P::Seat, 1.1f},
         {0.18f, P::Click, 1.0f},
         {0.55f, P::Seat, 1.1f},
         {0.58f, P::Click, 1.0f},
         {1.1f, P::Clack, 0.9f},
         {1.15f, P::Slide, 1.0f},
         {1.4f, P::Clack, 0.85f}},
        // Auto shotgun: three shells into the tube, the bolt release slams it home.
        {{0.15f, P::Seat, 0.9f},
         {0.5f, P::Seat, 0.9f},
         {0.85f, P::Seat, 0.9f},
         {0.9f, P::Click, 0.9f},
         {1.5f, P::Click, 1.0f},
         {1.55f, P::Clack, 0.7f}},
        // Hunting rifle: bolt lifted and drawn, rounds pressed in, pushed home and locked down.
        {{0.05f, P::Click, 1.0f},
         {0.12f, P::Slide, 1.0f},
         {0.55f, P::Seat, 1.1f},
         {0.85f, P::Seat, 1.1f},
         {1.3f, P::Slide, 1.0f},
         {1.45f, P::Clack, 0.9f},
         {1.55f, P::Click, 1.0f}},
        // Scout sniper: box magazine out and in, then the bolt cycled.
        {{0.05f, P::Click, 1.0f},
         {0.15f, P::Slide, 1.0f},
         {0.8f, P::Seat, 0.95f},
         {0.83f, P::Click, 1.0f},
         {1.4f, P::Click, 0.95f},
         {1.5f, P::Slide, 0.95f},
         {1.75f, P::Slide, 0.95f},
         {1.9f, P::Clack, 0.85f}},
        // Marksman sniper: the same, on a heavier action.
        {{0.05f, P::Click, 0.9f},
         {0.2f, P::Slide, 0.9f},
         {0.9f, P::Seat, 0.85f},
         {0.93f, P::Click, 0.9f},
         {1.6f, P::Click, 0.85f},
         {1.7f, P::Slide, 0.85f},
         {2.0f, P::Slide, 0.85f},
         {2.15f, P::Clack, 0.75f}},
        // Longshot sniper: the heaviest, with its bolt's long throw.
        {{0.05f, P::Click, 0.85f},
         {0.25f, P::Slide, 0.8f},
         {1.0f, P::Seat, 0.8f},
         {1.03f, P::Click, 0.85f},
         {1.8f, P::Click, 0.8f},
         {1.9f, P::Slide, 0.75f},
         {2.25f, P::Slide, 0.75f},
         {2.45f, P::Clack, 0.65f}},
    };
    return steps[std::clamp(weapon, 0, ReloadArt::kWeapons - 1)];
}

constexpr float kTail = 0.2f;  // seconds the last part rings on
constexpr float kDrive = 2.0f;
}  // namespace

std::string ReloadArt::ClipName(int weaponIndex) { return "Reload" + std::to_string(weaponIndex); }

float ReloadArt::Length(int weaponIndex) {
    float last = 0;
    for (const Step& e : StepsOf(weaponIndex)) last = std::max(last, e.at);
    return last + kTail;
}

AudioClipPtr ReloadArt::Build(std::string_view name) {
    for (int w = 0; w < kWeapons; ++w) {
        if (ClipName(w) != name) continue;
        Synth s(kRate, Length(w), 51 + static_cast<uint32_t>(w));
        for (const Step& e : StepsOf(w)) Sound(s, e);
        std::vector<float> b = s.Take();
        // Clicks are all peak: a soft clip gives the parts body enough to reach their row.
        float peak = 0;
        for (float v : b) peak = std::max(peak, std::fabs(v));
        for (float& v : b) v = std::tanh(kDrive * v / peak);
        Mix::Apply(b, kRate, Mix::Bus::World);
        return AudioClip::Create(std::string(name), 1, kRate, std::move(b), AudioClip::Storage::Pcm16);
    }
    return nullptr;
}

}  // namespace rw
