/*
 * Turns a bird's flock state into sound. Each Update first starts or stops the looping whistle on
 * the child's source, then compares the state with the one last seen and plays one-shots for a
 * take-off or landing, and last checks for a close pass by the main camera. Start finds the child
 * source; without one the whistle is skipped and the rest still works.
 */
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
    // Both must hold: ground under the surface, and a height near it. With the level at 10, a bird
    // at 10.5 counts and one at 10.7 does not.
    return env->GroundHeight(position.x, position.z) < level && std::fabs(position.y - level) <= kWaterReach;
}

void FlightSounds::play(const AudioClipPtr& clip, float scale) {
    if (auto* source = gameObject()->GetComponent<AudioSource>()) source->PlayOneShot(clip, Volume * scale);
}

namespace {
// The whistle's own draws, apart from the game's random stream, so sound leaves play as it was.
float Draw(uint32_t& state, float from, float to) {
    // The state wraps at 32 bits; its top 24 bits over 2^24 give a fraction from 0 to just under
    // 1.
    state = state * 1664525u + 1013904223u;
    return from + (to - from) * static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
}
uint32_t nextSeed = 1;
}  // namespace

void FlightSounds::Start() {
    // The odd multiplier keeps successive seeds distinct and spreads them over the range.
    draws_ = nextSeed++ * 2654435761u;
    if (Transform* child = transform().Find("Whistle")) whistle_ = child->gameObject()->GetComponent<AudioSource>();
}

bool FlightSounds::whistling() const {
    const AudioSource* w = whistle_.get();
    return w && w->isPlaying();
}

void FlightSounds::Update() {
    const auto* member = gameObject()->GetComponent<FlockMember>();
    const auto* health = gameObject()->GetComponent<DuckHealthDamge>();
    const bool alive = member && !(health && health->IsDead());
    if (AudioSource* w = whistle_.get()) {
        const bool on = alive && member->state() == FlockMember::State::Flying && Whistle;
        if (!on) whistleAt_ = -1;
        else if (whistleAt_ < 0)
            whistleAt_ = Time::time() + Draw(draws_, 0.0f, 0.5f);  // a flock's beats start apart
        if (on && !w->isPlaying() && Time::time() >= whistleAt_) {
            // Each bird's wings at their own pace, so a flock's beats keep apart.
            w->clip = Whistle;
            w->loop = true;
            w->pitch = Draw(draws_, 0.9f, 1.1f);
            w->Play();
        } else if (!on && w->isPlaying()) {
            w->Stop();
        }
    }
    // Must follow the whistle block, which stops the loop of a bird that has died.
    if (!alive) return;
    const FlockMember::State now = member->state();
    using S = FlockMember::State;
    // Without seen_, a bird first met in TakingOff would sound as if it had just changed from the
    // initial Flying.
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
