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
}

}  // namespace rw
