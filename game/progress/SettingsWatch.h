#pragma once
// What every part that applies the player's settings asks each frame: has a setting been written
// since I last looked? One watcher per applier; cheap enough to ask every frame. Main thread.
#include "game/progress/GameSettings.h"

namespace rw {

class SettingsWatch {
public:
    // True on the first call, then once after each run of settings writes (GameSettings' setters,
    // bindings, a reset to defaults).
    bool Changed() {
        const unsigned now = GameSettings::version();
        if (looked_ && seen_ == now) return false;
        looked_ = true;
        seen_ = now;
        return true;
    }

private:
    bool looked_ = false;
    unsigned seen_ = 0;
};

}  // namespace rw
