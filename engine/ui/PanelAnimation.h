#pragma once
// An animated element of a panel: an entry motion played when its panel is played in and an exit
// motion played when it is played out (see PanelAnimator). Motions:
//   Slide  from (entry) or to (exit) the rest position moved by `offset` canvas units
//   Scale  from or to scale 0 about the pivot
//   Fade   from or to alpha 0, through a CanvasGroup on the element (added when missing)
// Each motion waits `delay` and lasts `duration` seconds, of real time (runs while the game is
// paused) or of game time, as `realTime` says. The rest pose (position, scale, alpha) is the one the
// element has when it is first played.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

struct PanelMotion {
    enum class Kind { None, Slide, Scale, Fade };
    Kind kind = Kind::Scale;
    Vector2 offset{0, -1080};  // Slide
    float duration = 0.25f;    // seconds, >= 0
    float delay = 0;           // seconds, >= 0
};

class PanelAnimation : public Component {
    RW_COMPONENT(PanelAnimation)
public:
    enum class State { Idle, Entering, Exiting };

    PanelMotion entry;
    PanelMotion exit;
    bool realTime = true;
    // When the exits of a play-out end, the panel that was played out is deactivated if any of its
    // elements has this set.
    bool deactivatePanelOnExit = true;

    State state() const { return state_; }
    bool isPlaying() const { return state_ != State::Idle; }
    // 0..1 through the current motion (1 when idle).
    float progress() const;

    void Update() override;
    void OnDisable() override;

private:
    friend class PanelAnimator;
    struct ExitGroup;
    void playEntry();
    void playExit(std::shared_ptr<ExitGroup> group);
    static void playExitTogether(GameObject* panel, const std::vector<PanelAnimation*>& elements);
    void captureRest();
    void restoreRest();
    void apply(const PanelMotion& m, float shown);  // shown: 0 = off, 1 = at rest
    void finish(bool disabling = false);
    void cancelExitGroup();

    State state_ = State::Idle;
    float elapsed_ = 0;
    bool hasRest_ = false;
    Vector2 restPosition_;
    Vector3 restScale_;
    float restAlpha_ = 1;
    std::shared_ptr<ExitGroup> group_;
};

}  // namespace rw
