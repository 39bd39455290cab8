/*
 * Synthesises looping stereo background sound for a place and a time of day. Build matches a clip
 * name to its pair and seed, RecipeOf turns the pair into layer levels and event counts, and
 * Synthesise fills two Channels, one per ear. Continuous noise goes into each bed, which is longer
 * than the loop so that Folded can crossfade its tail over the start; calls and chirps go into a
 * separate buffer that wraps round. Both ears are then interleaved, mixed and stored. Whatever
 * varies over time has to join up at the loop's end, or the seam is heard.
 */
#include "content/art/AmbienceArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/art/Mix.h"
#include "engine/core/Dice.h"
#include "engine/core/Math.h"

namespace rw {

namespace {
constexpr float kTwoPi = 2 * kPi;
// Lengths here are samples per channel, not interleaved values.
constexpr int kLoop = static_cast<int>(AmbienceArt::kLength * AmbienceArt::kRate);
constexpr int kFold = static_cast<int>(AmbienceArt::kCrossfade * AmbienceArt::kRate);
constexpr float kDt = 1.0f / AmbienceArt::kRate;

// Step of a one-pole low-pass: each sample moves this fraction of the way to its input. 0 Hz gives
// 0, and high cutoffs approach 1.
float Coef(float hz) { return 1.0f - std::exp(-kTwoPi * hz * kDt); }

// A slow swell that repeats a whole number of times per loop, so it joins itself.
float Cycle(float t, int cycles, float phase) {
    // The noise beds ask for times beyond the loop's end; with whole cycles, those get the same
    // value as the start they are folded onto.
    return std::sin(kTwoPi * static_cast<float>(cycles) * t / AmbienceArt::kLength + phase);
}

// Brings the buffer to the given loudness. Silent or empty input is left alone, since the gain
// would divide by zero.
void ScaleToRms(std::vector<float>& b, float rms) {
    double sum = 0;
    for (float v : b) sum += static_cast<double>(v) * v;
    const float now = b.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
    if (now <= 1e-9f) return;
    for (float& v : b) v *= rms / now;
}

// One channel of a bed: the noise layers run a crossfade past the loop's end and are folded back
// over its start; the events are written around the loop, so one that runs off the end goes on at
// the start.
struct Channel {
    std::vector<float> bed = std::vector<float>(kLoop + kFold, 0.0f);
    std::vector<float> events = std::vector<float>(kLoop, 0.0f);
    // Seeded by Synthesise, differently for each ear, so the two beds are not the same noise.
    Dice dice;

    // Band noise between lowHz and a top that `top(t)` may move, shaped by `level(t)`, at `rms`.
    void Noise(float rms, float lowHz, const std::function<float(float)>& top,
               const std::function<float(float)>& level) {
        // The layer is built apart from the bed because it is scaled alone before being added.
        // Only the shape of `level` therefore matters: doubling it throughout changes nothing.
        std::vector<float> layer(bed.size());
        float hi = 0, lo = 0;
        const float aLo = Coef(lowHz);
        for (size_t i = 0; i < layer.size(); ++i) {
            const float t = static_cast<float>(i) * kDt;
            const float w = dice.white();
            // Two low-passes follow the same white noise; subtracting the lower one leaves the
            // band between them. The upper coefficient is worked out per sample because its cutoff
            // may move.
            hi += Coef(top(t)) * (w - hi);
            lo += aLo * (w - lo);
            layer[i] = (hi - lo) * level(t);
        }
        ScaleToRms(layer, rms);
        for (size_t i = 0; i < layer.size(); ++i) bed[i] += layer[i];
    }

    // Wraps any index, negative too: -1 lands on the loop's last sample.
    void Add(int i, float v) { events[static_cast<size_t>(((i % kLoop) + kLoop) % kLoop)] += v; }

    // A tone from `start` for `length` s gliding f0 to f1, under a swell, with a little of its octave
    // and, by `harmonics`, a reedy row of overtones; `pulse` Hz chops it into a croak when above 0.
    void Tone(float start, float length, float f0, float f1, float gain, float harmonics = 0, float pulse = 0) {
        const int first = static_cast<int>(start * AmbienceArt::kRate);
        const int count = static_cast<int>(length * AmbienceArt::kRate);
        float phase = 0;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * kDt;
            // Phase is summed step by step so that a gliding pitch stays continuous and really
            // ends at f1.
            phase += kTwoPi * (f0 + (f1 - f0) * t / length) * kDt;
            float v = std::sin(phase) + 0.2f * std::sin(2 * phase);
            if (harmonics > 0) v += harmonics * (0.5f * std::sin(3 * phase) + 0.3f * std::sin(5 * phase));
            // Half a sine, zero at both ends, so a tone starts and stops without a click.
            float env = std::sin(kPi * t / length);
            if (pulse > 0) env *= 0.5f + 0.5f * std::cos(kTwoPi * pulse * t);
            Add(first + i, v * gain * env);
        }
    }

    std::vector<float> Folded() const {
        std::vector<float> out(kLoop);
        for (int i = 0; i < kLoop; ++i) {
            float v = bed[static_cast<size_t>(i)];
            // At i = 0 the output is purely the tail sample that follows the loop's last one, so
            // the wrap is continuous. The square roots keep the power even, as their squares add
            // up to 1: w = 0.25 weighs the two 0.5 and 0.87.
            if (i < kFold) {
                const float w = static_cast<float>(i) / static_cast<float>(kFold);
                v = v * std::sqrt(w) + bed[static_cast<size_t>(i + kLoop)] * std::sqrt(1 - w);
            }
            // Events are added after the fade, as they already wrap and would otherwise be dimmed
            // near the start.
            out[static_cast<size_t>(i)] = v + events[static_cast<size_t>(i)];
        }
        return out;
    }
};

// Lap or wave envelopes: swells at times spread around the loop, rising over `rise` s and dying
// over `fall` s, written around the loop so it joins itself.
std::vector<float> Swells(Dice& dice, float minGap, float maxGap, float rise, float fall) {
    std::vector<float> env(kLoop, 0.0f);
    // Four fall times after the rise, the decay is down to exp(-4), about 2%, so cutting it there
    // is hardly heard.
    const float span = rise + 4 * fall;
    for (float at = dice.range(0, minGap); at < AmbienceArt::kLength; at += dice.range(minGap, maxGap)) {
        const float size = dice.range(0.5f, 1.0f);
        for (int i = 0; i < static_cast<int>(span * AmbienceArt::kRate); ++i) {
            const float t = static_cast<float>(i) * kDt;
            const float v = size * (1 - std::exp(-t / rise)) * std::exp(-std::max(0.0f, t - rise) / fall);
            // Overlapping swells add up, so the envelope can exceed 1.
            env[static_cast<size_t>((static_cast<int>(at * AmbienceArt::kRate) + i) % kLoop)] += v;
        }
    }
    return env;
}

// The floats are RMS levels for Noise, where 0 skips the layer; the integers count events over one
// loop.
struct Recipe {
    float lapping = 0, river = 0, waves = 0;  // water
    float wind = 0, reeds = 0;                // air
    int birds = 0, crickets = 0, frogs = 0, gulls = 0;
};

// An unknown place yields an all-zero recipe, which is silence.
Recipe RecipeOf(std::string_view place, std::string_view time) {
    Recipe r;
    const bool dawn = time == "dawn", noon = time == "noon", overcast = time == "overcast", dusk = time == "dusk";
    // Scales the air layers only: wind in the hills is 0.16 * 1.6 = 0.256 when overcast and 0.112
    // at dusk.
    const float gusty = overcast ? 1.6f : dusk ? 0.7f : 1.0f;
    const int birds = dawn ? 14 : noon ? 6 : overcast ? 3 : 0;
    if (place == "lake") {
        r.lapping = 0.15f;
        r.reeds = 0.035f * gusty;
        r.wind = 0.05f * gusty;
        r.birds = birds;
        r.crickets = dusk ? 6 : 0;
        r.frogs = dusk ? 5 : 0;
    } else if (place == "river") {
        r.river = 0.2f;
        r.reeds = 0.025f * gusty;
        r.wind = 0.05f * gusty;
        r.birds = birds;
        r.crickets = dusk ? 5 : 0;
        r.frogs = dusk ? 3 : 0;
    } else if (place == "hills") {
        r.wind = 0.16f * gusty;
        r.reeds = 0.03f * gusty;  // dry grass
        // Multiplying first matters in integers: 14 * 2 / 3 is 9, while 2 / 3 alone would be 0.
        r.birds = birds * 2 / 3;
        r.crickets = dusk ? 8 : noon ? 2 : 0;
    } else if (place == "coast") {
        r.waves = 0.24f;
        r.wind = 0.08f * gusty;
        r.gulls = dawn ? 3 : noon ? 4 : overcast ? 2 : 1;
        r.crickets = dusk ? 2 : 0;
    }
    return r;
}

// A bird's phrase: a run of short whistled notes, each gliding, at one place around the listener.
void Birdsong(Channel (&ch)[2], Dice& dice, float start) {
    // `pan` runs along a quarter circle, cosine to the left and sine to the right, so loudness
    // holds steady across the field; 0.5 gives each ear 0.71. `near` stands in for distance.
    const float pan = dice.next(), near = dice.range(0.25f, 1.0f);
    const float base = dice.range(2400, 4600);
    const int notes = 3 + static_cast<int>(dice.next() * 5);
    float t = start;
    for (int k = 0; k < notes; ++k) {
        // Length and pitches are drawn once for both ears; separate draws would split the bird
        // into two different ones.
        const float len = dice.range(0.04f, 0.12f);
        const float f = base * dice.range(0.85f, 1.2f);
        const float to = f * dice.range(0.8f, 1.35f);
        ch[0].Tone(t, len, f, to, 0.45f * near * std::cos(pan * kPi / 2));
        ch[1].Tone(t, len, f, to, 0.45f * near * std::sin(pan * kPi / 2));
        t += len + dice.range(0.02f, 0.08f);
    }
}

// A cricket chirps three pulses at a steady rate all loop long; its note and rate are whole numbers
// of cycles per loop so it repeats without a seam.
void Cricket(Channel (&ch)[2], Dice& dice) {
    const float pan = dice.next(), near = dice.range(0.3f, 1.0f);
    // With f times the loop length a whole number, the sine below, which runs on absolute time,
    // has the same phase after wrapping.
    const float f = std::round(dice.range(3800, 5000) * AmbienceArt::kLength) / AmbienceArt::kLength;
    const int chirps = 18 + static_cast<int>(dice.next() * 12);
    const float period = AmbienceArt::kLength / static_cast<float>(chirps);
    const float offset = dice.range(0, period);
    for (int c = 0; c < chirps; ++c)
        for (int p = 0; p < 3; ++p) {
            // Pulses start 32 ms apart and last 18 ms, so a chirp takes 2 * 32 + 18 = 82 ms.
            const float at = offset + static_cast<float>(c) * period + static_cast<float>(p) * 0.032f;
            const int first = static_cast<int>(at * AmbienceArt::kRate);
            const int count = static_cast<int>(0.018f * AmbienceArt::kRate);
            for (int i = 0; i < count; ++i) {
                const float t = static_cast<float>(first + i) * kDt;
                const float env = std::sin(kPi * static_cast<float>(i) / static_cast<float>(count));
                const float v = 0.32f * near * env * std::sin(kTwoPi * f * t);
                ch[0].Add(first + i, v * std::cos(pan * kPi / 2));
                ch[1].Add(first + i, v * std::sin(pan * kPi / 2));
            }
        }
}

void Frog(Channel (&ch)[2], Dice& dice, float start) {
    const float pan = dice.next(), near = dice.range(0.4f, 1.0f);
    const float f = dice.range(170, 320);
    // A draw of 0.4 gives one croak, 0.5 gives two. Each lasts 0.2 s and starts 0.28 s after the
    // last; pulsing at 28 Hz cuts it into about 5.6 beats.
    const int croaks = 1 + static_cast<int>(dice.next() * 2);
    for (int k = 0; k < croaks; ++k) {
        const float at = start + static_cast<float>(k) * 0.28f;
        ch[0].Tone(at, 0.2f, f, f * 0.92f, 0.3f * near * std::cos(pan * kPi / 2), 1.2f, 28);
        ch[1].Tone(at, 0.2f, f, f * 0.92f, 0.3f * near * std::sin(pan * kPi / 2), 1.2f, 28);
    }
}

void Gull(Channel (&ch)[2], Dice& dice, float start) {
    const float pan = dice.next(), near = dice.range(0.5f, 1.0f);
    const float f = dice.range(1100, 1500);
    const int cries = 2 + static_cast<int>(dice.next() * 2);
    for (int k = 0; k < cries; ++k) {
        const float at = start + static_cast<float>(k) * 0.38f;
        // The first cry is the longest, leaving 0.04 s before the next; later ones leave 0.16 s.
        // Each falls to 70% of its pitch.
        const float len = k == 0 ? 0.34f : 0.22f;
        ch[0].Tone(at, len, f, f * 0.7f, 0.55f * near * std::cos(pan * kPi / 2), 0.9f);
        ch[1].Tone(at, len, f, f * 0.7f, 0.55f * near * std::sin(pan * kPi / 2), 0.9f);
    }
}

// Starts for `count` events spread over the loop, a little irregularly.
std::vector<float> Spread(Dice& dice, int count) {
    // Each event gets an equal slot and lands between 10% and 90% of it, so neighbours stay at
    // least a fifth of a slot apart. A count of 0 gives an empty list.
    std::vector<float> at;
    for (int k = 0; k < count; ++k)
        at.push_back((static_cast<float>(k) + dice.range(0.1f, 0.9f)) * AmbienceArt::kLength /
                     static_cast<float>(count));
    return at;
}

AudioClipPtr Synthesise(const std::string& name, std::string_view place, std::string_view time, uint32_t seed) {
    const Recipe r = RecipeOf(place, time);
    Channel ch[2];
    ch[0].dice = {seed * 7919u + 1u};
    ch[1].dice = {seed * 104729u + 3u};
    // Drives what both ears must agree on, such as where an event is. Draws happen in sequence, so
    // adding one shifts the values of everything drawn later.
    Dice shared{seed * 31u + 5u};
    const float p1 = shared.range(0, kTwoPi), p2 = shared.range(0, kTwoPi);
    auto gust = [p1, p2](float t) {
        // The sines swing the gust between 0.2 and 1.0, already inside the clamp, which only bites
        // if the weights grow.
        return std::clamp(0.6f + 0.25f * Cycle(t, 2, p1) + 0.15f * Cycle(t, 5, p2), 0.1f, 1.0f);
    };
    auto wrap = [](const std::vector<float>& env) {
        // Holds a reference to the envelope, so the vector must outlive the returned function. The
        // modulo serves the bed's tail, which runs past the envelope's end.
        return [&env](float t) { return env[static_cast<size_t>(static_cast<int>(t * AmbienceArt::kRate) % kLoop)]; };
    };
    // Declared outside the loop to outlive the functions that `wrap` makes from them; passing it a
    // temporary would leave a dangling reference.
    std::vector<float> laps[2], waves[2];
    for (int c = 0; c < 2; ++c) {
        Channel& k = ch[c];
        const float lean = c ? 0.4f : 0.0f;  // each ear hears the gusts a moment apart
        // Gusts brighten the wind as well as raise it: the top moves from 360 Hz at gust 0.2 to
        // 800 Hz at 1.
        if (r.wind > 0)
            k.Noise(
                r.wind, 60, [&](float t) { return 250 + 550 * gust(t + lean); },
                [&](float t) { return gust(t + lean); });
        if (r.reeds > 0) {
            const float flutter = shared.range(0, kTwoPi);
            k.Noise(
                r.reeds, 1800, [](float) { return 6000.0f; },
                [&, flutter](float t) {
                    // Squared, so the rustle drops away faster than the wind: a gust of 0.5 leaves
                    // 0.25.
                    const float g = gust(t + lean);
                    return g * g * (0.75f + 0.25f * Cycle(t, 41, flutter));
                });
        }
        if (r.lapping > 0) {
            // The 0.12 added below keeps some water sounding between laps.
            laps[c] = Swells(k.dice, 0.6f, 1.5f, 0.08f, 0.3f);
            k.Noise(
                r.lapping, 90, [](float) { return 700.0f; },
                [&, env = wrap(laps[c])](float t) { return 0.12f + env(t); });
        }
        if (r.river > 0) {
            // Phases come from the ear's own dice, so the river's slow changes differ from left to
            // right.
            const float b1 = k.dice.range(0, kTwoPi), b2 = k.dice.range(0, kTwoPi);
            k.Noise(
                r.river, 250, [&](float t) { return 2600 + 500 * Cycle(t, 23, b1); },
                [&](float t) { return 0.85f + 0.1f * Cycle(t, 37, b1) + 0.05f * Cycle(t, 91, b2); });
        }
        if (r.waves > 0) {
            // Two breakers a loop, each ear's a little apart: the wash rises bright and slides back.
            waves[c] = Swells(k.dice, 5.0f, 6.5f, 1.2f, 0.9f);
            // The brightness caps the envelope at 1, holding the top to 2500 Hz where swells
            // overlap; the level is left uncapped.
            auto env = wrap(waves[c]);
            k.Noise(
                r.waves, 80, [env](float t) { return 300 + 2200 * std::min(1.0f, env(t)); },
                [env](float t) { return 0.2f + env(t); });
        }
    }
    // Events go in after the noise and are not rescaled, so their gains are absolute against beds
    // already set to their RMS.
    for (float at : Spread(shared, r.birds)) Birdsong(ch, shared, at);
    for (int k = 0; k < r.crickets; ++k) Cricket(ch, shared);
    for (float at : Spread(shared, r.frogs)) Frog(ch, shared, at);
    for (float at : Spread(shared, r.gulls)) Gull(ch, shared, at);
    std::vector<float> left = ch[0].Folded(), right = ch[1].Folded();
    std::vector<float> stereo(2 * static_cast<size_t>(kLoop));
    for (size_t i = 0; i < left.size(); ++i) {
        stereo[2 * i] = left[i];
        stereo[2 * i + 1] = right[i];
    }
    // Interleaved frames: twice the rate keeps the mix table's window at 50 ms.
    Mix::Apply(stereo, 2 * AmbienceArt::kRate, Mix::Bus::Ambience);
    return AudioClip::Create(name, 2, AmbienceArt::kRate, std::move(stereo), AudioClip::Storage::Pcm16);
}

std::string Capitalised(std::string_view s) {
    std::string out(s);
    // The cast is needed because toupper is undefined for negative char values; the check protects
    // out[0] on empty text.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}
}  // namespace

// Order matters here and in Times: Build counts its seeds through both lists, so inserting or
// moving an entry changes the sound of those after it.
const std::vector<std::string>& AmbienceArt::Places() {
    static const std::vector<std::string> places = {"lake", "river", "hills", "coast"};
    return places;
}

const std::vector<std::string>& AmbienceArt::Times() {
    static const std::vector<std::string> times = {"dawn", "noon", "overcast", "dusk"};
    return times;
}

std::string AmbienceArt::ClipName(std::string_view place, std::string_view time) {
    return "Ambience" + Capitalised(place) + Capitalised(time);
}

const std::vector<std::string>& AmbienceArt::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const std::string& p : Places())
            for (const std::string& t : Times()) n.push_back(ClipName(p, t));
        return n;
    }();
    return names;
}

// Synthesises anew on each call, and returns null for a name that matches no pair. The seed
// depends on position: lake at dawn gets 2, lake at noon 3, river at dawn 6.
AudioClipPtr AmbienceArt::Build(std::string_view name) {
    uint32_t seed = 1;
    for (const std::string& p : Places())
        for (const std::string& t : Times()) {
            ++seed;
            if (ClipName(p, t) == name) return Synthesise(std::string(name), p, t, seed);
        }
    return nullptr;
}

}  // namespace rw
