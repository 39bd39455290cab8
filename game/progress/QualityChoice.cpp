/*
 * Puts a graphics preset in force and remembers the stored quality it belongs to.
 */
#include "game/progress/QualityChoice.h"

#include "engine/visual/QualitySettings.h"
#include "game/progress/GameSettings.h"

namespace rw {

void QualityChoice::Start(std::optional<int> runLevel) {
    // Records the stored value even when runLevel wins: stored 2 with runLevel 0 applies 0, yet
    // Follow stays idle until 2 changes.
    followed_ = GameSettings::Int(GameSettings::GraphicsQuality);
    QualitySettings::Apply(runLevel ? *runLevel : followed_);
}

void QualityChoice::Follow() {
    const int stored = GameSettings::Int(GameSettings::GraphicsQuality);
    if (stored == followed_) return;
    followed_ = stored;
    QualitySettings::Apply(stored);
}

}  // namespace rw
