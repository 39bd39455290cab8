#pragma once
// On the retriever: after a kill the level controller counts, once every bird that is down has come
// to rest (on the ground or the water), the dog's finder looks again and the dog sets off for the
// nearest. (The finder looks by itself only at its start and after laying a bird down, and a bird
// still falling through the air is no place to walk to.) It barks as it sets off, from where it is.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace rw {

class RetrieverCue : public Component {
    RW_COMPONENT(RetrieverCue)

public:
    static constexpr float kSettleSpeed = 0.3f;     // metres per second: a bird slower than this lies still
    static constexpr float kMinFallSeconds = 0.5f;  // game seconds after the kill before looking

    AudioClipPtr Bark;  // played on the dog's own source as it sets off for a bird

    void Update() override;

private:
    bool birdsAtRest() const;

    int killsSeen_ = 0;
    bool pending_ = false;
    float killedAt_ = 0;
};

}  // namespace rw
