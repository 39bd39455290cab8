/*
 * Lets birds answer a call, each after its own pause. AnswerCaller reaches the voices in the
 * loaded scenes, Answer draws a pause, and Update counts it down and plays the sound once. A new
 * call during the countdown starts a fresh pause.
 */
#include "game/field/FlockVoice.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/field/DuckHealthDamge.h"

namespace rw {

namespace {
// Each bird its own sequence, the same in every run.
uint32_t gNextSeed = 0x9e3779b9u;

// An object without a DuckHealthDamge counts as alive.
bool Dead(const GameObject& g) {
    auto* health = g.GetComponent<DuckHealthDamge>();
    return health && health->IsDead();
}
}  // namespace

void FlockVoice::AnswerCaller() {
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects())
            for (FlockVoice* v : root->GetComponentsInChildren<FlockVoice>()) v->Answer();
}

void FlockVoice::Answer() {
    if (!isActiveAndEnabled() || Dead(*gameObject())) return;
    if (!seeded_) {
        state_ = gNextSeed;
        gNextSeed = gNextSeed * 1664525u + 1013904223u;
        seeded_ = true;
    }
    answering_ = true;
    wait_ = nextPause();
}

float FlockVoice::nextPause() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits give u in [0, 1). With pauses of 0.4 to 1.8, u = 0.5 waits 1.1 seconds.
    const float u = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    return MinPause + u * std::max(0.0f, MaxPause - MinPause);
}

void FlockVoice::Update() {
    if (!answering_) return;
    if (Dead(*gameObject())) {
        answering_ = false;
        return;
    }
    wait_ -= Time::deltaTime();
    if (wait_ > 0) return;
    answering_ = false;
    if (auto* voice = gameObject()->GetComponent<AudioSource>()) voice->PlayOneShot(Call, Volume);
}

}  // namespace rw
