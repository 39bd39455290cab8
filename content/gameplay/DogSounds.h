#pragma once
// On the retriever, the sounds of its work in the water from where it is, on its own source: a
// splash as it goes in to swim, a stroke of its paddling every kStrokeEvery while it swims, and the
// shake that throws the water off its coat when it comes out after a swim of kShakeAfter or more;
// back from a run of kPantAfter or more it pants for kPantFor, and while it waits for the next bird
// it whines every kWhineEvery.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace rw {

class DogSounds : public Component {
    RW_COMPONENT(DogSounds)

public:
    static constexpr float kStrokeEvery = 0.55f;  // game seconds
    static constexpr float kShakeAfter = 1.0f;    // game seconds of swimming
    static constexpr float kPantAfter = 2.0f;     // game seconds out on a fetch
    static constexpr float kPantFor = 4.0f;       // game seconds of panting after it
    static constexpr float kWhineEvery = 15.0f;   // game seconds of waiting

    AudioClipPtr Splash, Paddle, Shake, Pant, Whine;
    float Volume = 0.8f;  // [0, 1] one-shot scale

    int pants() const { return pants_; }
    int whines() const { return whines_; }

    void Update() override;

private:
    void play(const AudioClipPtr& clip, float scale);
    bool swimming_ = false;
    float swamSince_ = 0, strokeAt_ = 0;
    bool out_ = false;  // on a fetch or bringing a bird back
    float outSince_ = 0, pantUntil_ = -1, pantAt_ = 0, whineAt_ = kWhineEvery;
    int pants_ = 0, whines_ = 0;
};

}  // namespace rw
