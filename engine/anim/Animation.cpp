/*
 * Keeps the playback clock of one named clip at a time; no pose is computed here. Play picks the
 * clip, Step moves its time on and ends or wraps it. OnEnable and OnDisable decide whether
 * AnimationPass steps it at all.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimationPass.h"
#include "engine/core/Log.h"

namespace rw {

// Only the clip list is copied, so the copy starts stopped at time 0.
Animation::Animation(const Animation& other) : Component(other), clips(other.clips) {}

Animation::~Animation() { AnimationPass::Leave(this); }

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) {
        Log::Warning("Animation on '" + (gameObject() ? gameObject()->path() : std::string("?")) +
                     "': no clip '" + std::string(name) + "'");
        return false;
    }
    if (IsPlaying(name)) return true;
    // Held by name, not by pointer, so edits to clips cannot leave it dangling.
    current_ = clip->name;
    time_ = 0;
    playing_ = true;
    return true;
}

void Animation::Stop() { playing_ = false; }

void Animation::OnEnable() { AnimationPass::Join(this); }
void Animation::OnDisable() { AnimationPass::Leave(this); }

void Animation::Step(float deltaSeconds) {
    if (!playing_) return;
    const AnimationClip* clip = GetClip(current_);
    if (!clip || !(clip->length > 0)) {  // the clip list was edited under us
        playing_ = false;
        return;
    }
    time_ += deltaSeconds;
    if (time_ < clip->length) return;
    if (clip->wrapMode == WrapMode::Loop) {
        // Keeps the overshoot: length 2, time 4.5 gives 0.5.
        time_ = std::fmod(time_, clip->length);
    } else {
        time_ = clip->length;
        playing_ = false;
    }
}

}  // namespace rw
