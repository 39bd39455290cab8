#pragma once
// On a deer: its hooves as it goes, a step for each stride it covers (short strides walking, long
// bounds running) on the near-reaching source of its child "Hooves", so they are heard only close by;
// and the alarm, a snort and a stamp on the deer's own source, far-reaching, the moment it is
// scared off its way to the water; a doe's bleat (when it has one) now and then, a kBleatEvery apart on
// average, from the same source, never from the flight a scare sends it on. Silent once dead.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class AudioSource;

class DeerSounds : public Component {
    RW_COMPONENT(DeerSounds)

public:
    static constexpr float kWalkStride = 0.9f;   // metres a walking deer covers per step
    static constexpr float kRunStride = 2.6f;    // metres per bound
    static constexpr float kRunFrom = 3.0f;      // metres per second: faster is running
    static constexpr float kJump = 5.0f;         // metres in one frame: a move, not steps
    static constexpr float kBleatEvery = 20.0f;  // game seconds; each wait drawn within +-40 %

    AudioClipPtr Step, Snort, Bleat;
    float StepVolume = 0.7f;  // [0, 1] one-shot scale

    int steps() const { return steps_; }
    int alarms() const { return alarms_; }
    int bleats() const { return bleats_; }

    void Start() override;
    void Update() override;

private:
    Handle<AudioSource> hooves_;
    Vector3 last_;
    float travelled_ = 0;
    Vector3 heading_;
    float bleatAt_ = 0;
    uint32_t draws_ = 1;
    int steps_ = 0, alarms_ = 0, bleats_ = 0;
};

}  // namespace rw
