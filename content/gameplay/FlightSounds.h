#pragma once
// On a live bird of a flock, the sounds of its flight from where it is, on the bird's own source:
// its wings as it gets up (off a landing spot, or when the flock is scared off it), a splash as it
// comes down on the water, a flutter of braking wings as it settles on land, and its wing beats as
// it flies past close to the listener; and all the while it flies on, the soft whistle of its wings
// on the looping source of its child "Whistle", reaching further than a pass and well under its
// calls. Silent once the bird is dead or out of its flock.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "kits/flock/FlockMember.h"

namespace rw {

class AudioSource;

class FlightSounds : public Component {
    RW_COMPONENT(FlightSounds)

public:
    static constexpr float kPassWithin = 8;     // metres from the listener a bird flying by is heard
    static constexpr float kPassEvery = 4;      // game seconds at least between one bird's passes
    static constexpr float kWaterReach = 0.6f;  // metres from the surface a landing counts as on it

    AudioClipPtr Wings;    // the take-off and a pass
    AudioClipPtr Landing;  // down on the water
    AudioClipPtr Whistle;  // steady flight, looped
    float Volume = 0.8f;   // [0, 1] one-shot scale

    // Whether the bird at `position` sits on the water of the loaded environment.
    static bool OnWater(Vector3 position);

    // Whether the wings' whistle sounds.
    bool whistling() const;

    void Start() override;
    void Update() override;

private:
    void play(const AudioClipPtr& clip, float scale);

    FlockMember::State last_ = FlockMember::State::Flying;
    bool seen_ = false;
    float passedAt_ = -1e9f;
    Handle<AudioSource> whistle_;
    uint32_t draws_ = 1;
    float whistleAt_ = -1;  // game time the whistle may start; -1 out of steady flight
};

}  // namespace rw
