#pragma once
// On the retriever, the sounds of its work in the water from where it is, on its own source: a
// splash as it goes in to swim, a stroke of its paddling every kStrokeEvery while it swims, and the
// shake that throws the water off its coat when it comes out after a swim of kShakeAfter or more.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace rw {

class DogSounds : public Component {
    RW_COMPONENT(DogSounds)

public:
    static constexpr float kStrokeEvery = 0.55f;  // game seconds
    static constexpr float kShakeAfter = 1.0f;    // game seconds of swimming

    AudioClipPtr Splash, Paddle, Shake;
    float Volume = 0.8f;  // [0, 1] one-shot scale

    void Update() override;

private:
    void play(const AudioClipPtr& clip, float scale);
    bool swimming_ = false;
    float swamSince_ = 0, strokeAt_ = 0;
};

}  // namespace rw
