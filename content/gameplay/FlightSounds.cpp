#include "content/gameplay/FlightSounds.h"

#include <cmath>

#include "content/env/EnvironmentInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/visual/Camera.h"
#include "game/field/DuckHealthDamge.h"

namespace rw {

bool FlightSounds::OnWater(Vector3 position) {
    const EnvironmentInfo* env = EnvironmentInfo::Find();
    if (!env) return false;
    const float level = env->waterLevel();
    return env->GroundHeight(position.x, position.z) < level && std::fabs(position.y - level) <= kWaterReach;
}

void FlightSounds::play(const AudioClipPtr& clip, float scale) {
    if (auto* source = gameObject()->GetComponent<AudioSource>()) source->PlayOneShot(clip, Volume * scale);
}

void FlightSounds::Update() {
    const auto* member = gameObject()->GetComponent<FlockMember>();
    const auto* health = gameObject()->GetComponent<DuckHealthDamge>();
    if (!member || (health && health->IsDead())) return;
    const FlockMember::State now = member->state();
    using S = FlockMember::State;
    if (seen_ && now != last_) {
        if (now == S::TakingOff) play(Wings, 1);
        if (last_ == S::Approaching && now == S::Landed) {
            if (OnWater(transform().position())) play(Landing, 1);
            else
                play(Wings, 0.4f);
        }
    }
    seen_ = true;
    last_ = now;
    if (now != S::Flying) return;
    const Camera* ears = Camera::main();
    if (ears && Vector3::Distance(ears->transform().position(), transform().position()) < kPassWithin &&
        Time::time() - passedAt_ >= kPassEvery) {
        passedAt_ = Time::time();
        play(Wings, 0.6f);
    }
}

}  // namespace rw
