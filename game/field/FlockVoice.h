#pragma once
// On a live bird of a flock: it answers the player's bird caller (a duck quacks) after a short,
// bird-by-bird pause, from where it is, so a player can turn toward the sound. Silent once dead.
// The pauses come from the component's own generator, so the run's random numbers (and every
// seeded run) stay as they were.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace rw {

class FlockVoice : public Component {
    RW_COMPONENT(FlockVoice)

public:
    AudioClipPtr Call;
    float MinPause = 0.4f;  // game seconds from the caller to the answer, at least
    float MaxPause = 1.8f;  // and at most
    float Volume = 0.6f;    // [0, 1] one-shot scale

    // Every live bird of the loaded scenes answers once.
    static void AnswerCaller();
    void Answer();
    bool answering() const { return answering_; }

    void Update() override;

private:
    float nextPause();

    uint32_t state_ = 0;
    bool seeded_ = false;
    bool answering_ = false;
    float wait_ = 0;
};

}  // namespace rw
