/*
 * Drives the scale from a phase, `t_`, that restarts on enable.
 */
#include "game/util/Pulse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rw {

void Pulse::OnEnable() { t_ = 0; }

void Pulse::Update() {
    t_ = std::fmod(t_ + Time::deltaTime(), period);
    // With the defaults, t_ = 0.6 is half a beat: the cosine is -1 and s is 1.08.
    const float s = 1 + amount * 0.5f * (1 - std::cos(t_ / period * 6.2831853f));
    transform().SetLocalScale({s, s, 1});
}

void Pulse::OnDisable() { transform().SetLocalScale({1, 1, 1}); }

}  // namespace rw
