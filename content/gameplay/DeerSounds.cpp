#include "content/gameplay/DeerSounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/field/DeerCustomAi_Script.h"

namespace rw {

namespace {
// The bleats' own draws, apart from the game's random stream, so sound leaves play as it was.
float BleatWait(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return DeerSounds::kBleatEvery * (0.6f + 0.8f * static_cast<float>(state >> 8) / static_cast<float>(1 << 24));
}
uint32_t nextSeed = 1;
}  // namespace

void DeerSounds::Start() {
    if (Transform* child = transform().Find("Hooves")) hooves_ = child->gameObject()->GetComponent<AudioSource>();
    last_ = transform().position();
    if (const auto* ai = gameObject()->GetComponent<DeerCustomAi_Script>()) heading_ = ai->Destination;
    draws_ = nextSeed++ * 2654435761u;
    bleatAt_ = Time::time() + BleatWait(draws_);
}

void DeerSounds::Update() {
    const auto* ai = gameObject()->GetComponent<DeerCustomAi_Script>();
    if (!ai || ai->Current_State == Ai_State::Dead) return;
    // A scare sends the deer back the way it came: on its way to the water (or drinking, or held in
    // the sights) it turns for where it started.
    if (heading_ != ai->Initial_Pos && ai->Destination == ai->Initial_Pos) {
        ++alarms_;
        if (auto* voice = gameObject()->GetComponent<AudioSource>()) voice->PlayOneShot(Snort);
    }
    heading_ = ai->Destination;
    // A scared deer keeps quiet until it sets off for the water again.
    if (ai->Destination == ai->Initial_Pos && ai->Destination != ai->Init_Destination)
        bleatAt_ = std::max(bleatAt_, Time::time() + BleatWait(draws_));
    if (Bleat && Time::time() >= bleatAt_) {
        ++bleats_;
        if (auto* voice = gameObject()->GetComponent<AudioSource>()) voice->PlayOneShot(Bleat);
        bleatAt_ = Time::time() + BleatWait(draws_);
    }

    const Vector3 at = transform().position();
    Vector3 moved = at - last_;
    moved.y = 0;
    last_ = at;
    const float distance = moved.magnitude();
    if (distance > kJump) return;
    const float dt = Time::deltaTime();
    const float stride = dt > 0 && distance / dt > kRunFrom ? kRunStride : kWalkStride;
    travelled_ += distance;
    if (travelled_ < stride) return;
    travelled_ = 0;
    ++steps_;
    if (AudioSource* hooves = hooves_.get()) hooves->PlayOneShot(Step, StepVolume);
}

}  // namespace rw
