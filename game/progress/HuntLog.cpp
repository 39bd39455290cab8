/*
 * Gathers one running hunt in static state, from Start through Shot to Finish, which hands the
 * record over.
 */
#include "game/progress/HuntLog.h"

#include <algorithm>
#include <utility>

namespace rw {

void HuntLog::Start(int mode, int level, float now) {
    hunt_ = {};
    hunt_.mode = mode;
    hunt_.level = level;
    startedAt_ = now;
    active_ = true;
}

void HuntLog::Shot(ShotRecord shot) {
    if (active_) hunt_.shots.push_back(std::move(shot));
}

HuntRecord HuntLog::Finish(bool completed, float now, int64_t at) {
    HuntRecord out = std::move(hunt_);
    out.completed = completed;
    out.seconds = std::max(0.0f, now - startedAt_);
    out.at = at;
    // A moved-from record has unspecified contents, so it is reset before anyone reads it again.
    Clear();
    return out;
}

void HuntLog::Clear() {
    hunt_ = {};
    active_ = false;
}

}  // namespace rw
