/*
 * Turns the dog's state, polled each frame, into sounds. Comparing it with what the previous
 * Update() saw gives the moments it enters or leaves the water and goes out or comes back, and
 * timers set at those moments pace the repeating sounds. Without a Dog_DuckFinder on the object
 * nothing plays.
 */
#include "content/gameplay/DogSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/field/Dog_DuckFinder.h"

namespace rw {

void DogSounds::play(const AudioClipPtr& clip, float scale) {
    if (auto* source = gameObject()->GetComponent<AudioSource>()) source->PlayOneShot(clip, Volume * scale);
}

void DogSounds::Update() {
    const auto* dog = gameObject()->GetComponent<Dog_DuckFinder>();
    if (!dog) return;
    const float now = Time::time();
    const bool swimming = dog->swimming();
    if (swimming && !swimming_) {
        play(Splash, 0.7f);
        swamSince_ = now;
        strokeAt_ = now + kStrokeEvery;
    } else if (!swimming && swimming_ && now - swamSince_ >= kShakeAfter) {
        play(Shake, 1);
    }
    swimming_ = swimming;
    if (swimming && now >= strokeAt_) {
        play(Paddle, 0.6f);
        strokeAt_ = now + kStrokeEvery;
    }

    const bool out = dog->state() != Dog_State::Waiting;
    if (out && !out_) outSince_ = now;
    if (!out && out_) {
        if (now - outSince_ >= kPantAfter) pantUntil_ = now + kPantFor, pantAt_ = now;
        whineAt_ = now + kWhineEvery;
    }
    out_ = out;
    if (out || swimming) return;
    if (now < pantUntil_) {
        if (now >= pantAt_ && Pant) {
            play(Pant, 0.5f);
            ++pants_;
            pantAt_ = now + Pant->length();
        }
        // Moved on in every panting frame, so the first whine comes a full kWhineEvery after the
        // panting ends, not after the return.
        whineAt_ = pantUntil_ + kWhineEvery;
    } else if (now >= whineAt_) {
        play(Whine, 0.4f);
        ++whines_;
        whineAt_ = now + kWhineEvery;
    }
}

}  // namespace rw
