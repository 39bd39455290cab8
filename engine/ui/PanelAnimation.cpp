/*
 * Moves one element between its rest pose and an off pose, as a small state machine: a play call
 * sets the state and the starting pose, Update advances the time and applies the eased pose, and
 * finish returns to Idle. Elements played out together share an ExitGroup that counts the exits
 * still running. The last to finish may switch the panel off, unless a replay of any member has
 * cancelled the group.
 */
#include "engine/ui/PanelAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace rw {

// The elements of one play-out; the panel goes off when the last of them is done.
struct PanelAnimation::ExitGroup {
    // The group lives across frames, so the panel and elements are held as handles and tested
    // before use.
    Handle<GameObject> panel;
    std::vector<Handle<PanelAnimation>> elements;
    int pending = 0;
    bool deactivate = false;
    // Shared by the whole group: replaying a single element calls off the deactivation for all.
    bool cancelled = false;
};

namespace {
float easeOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
float easeIn(float t) { return t * t * t; }
}  // namespace

float PanelAnimation::progress() const {
    if (state_ == State::Idle) return 1;
    const PanelMotion& m = state_ == State::Entering ? entry : exit;
    // Without a duration the motion is a step at the end of the delay, which also avoids dividing
    // by zero.
    if (m.duration <= 0) return elapsed_ >= m.delay ? 1.0f : 0.0f;
    return Mathf::Clamp01((elapsed_ - m.delay) / m.duration);
}

void PanelAnimation::captureRest() {
    // Taken once only. A replay in mid-motion would otherwise record a half-moved pose as the rest
    // pose.
    if (hasRest_) return;
    hasRest_ = true;
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) restPosition_ = rt->anchoredPosition;
    restScale_ = transform().localScale();
    if (auto* cg = gameObject()->GetComponent<CanvasGroup>()) restAlpha_ = cg->alpha;
}

void PanelAnimation::restoreRest() {
    if (!hasRest_) return;
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->anchoredPosition = restPosition_;
    transform().SetLocalScale(restScale_);
    if (auto* cg = gameObject()->GetComponent<CanvasGroup>()) cg->alpha = restAlpha_;
}

void PanelAnimation::apply(const PanelMotion& m, float shown) {
    // Every pose is built from rest, not from the last frame, so nothing accumulates. It also
    // clears what the other motion left, such as a slide offset when entry slides and exit fades.
    restoreRest();
    switch (m.kind) {
        case PanelMotion::Kind::None: break;
        case PanelMotion::Kind::Slide:
            // With shown at 0.25 and an offset of (0, -1080), the element sits 810 units below
            // rest.
            if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->anchoredPosition = restPosition_ + m.offset * (1 - shown);
            break;
        case PanelMotion::Kind::Scale: transform().SetLocalScale(restScale_ * shown); break;
        case PanelMotion::Kind::Fade: {
            auto* cg = gameObject()->GetComponent<CanvasGroup>();
            // An element without a CanvasGroup at capture keeps restAlpha_ at 1, so the added
            // group fades from or to full opacity.
            if (!cg) cg = gameObject()->AddComponent<CanvasGroup>();
            cg->alpha = restAlpha_ * shown;
            break;
        }
    }
}

void PanelAnimation::cancelExitGroup() {
    if (group_) group_->cancelled = true;
    group_.reset();
}

void PanelAnimation::playEntry() {
    cancelExitGroup();
    captureRest();
    state_ = State::Entering;
    elapsed_ = 0;
    // Applied now so the element is not seen at rest before the first Update or during the delay.
    apply(entry, 0);
    if (entry.duration <= 0 && entry.delay <= 0) finish();
}

void PanelAnimation::playExit(std::shared_ptr<ExitGroup> group) {
    cancelExitGroup();
    captureRest();
    group_ = std::move(group);
    state_ = State::Exiting;
    elapsed_ = 0;
    apply(exit, 1);
    if (exit.duration <= 0 && exit.delay <= 0) finish();
}

void PanelAnimation::playExitTogether(GameObject* panel, const std::vector<PanelAnimation*>& elements) {
    auto group = std::make_shared<ExitGroup>();
    group->panel = Handle<GameObject>(panel);
    group->pending = static_cast<int>(elements.size());
    // The group must be complete before any exit starts, because an exit with no delay or duration
    // finishes inside playExit and already counts down.
    for (PanelAnimation* e : elements) {
        group->elements.emplace_back(e);
        group->deactivate = group->deactivate || e->deactivatePanelOnExit;
    }
    for (PanelAnimation* e : elements) e->playExit(group);
}

void PanelAnimation::Update() {
    if (state_ == State::Idle) return;
    elapsed_ += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const PanelMotion& m = state_ == State::Entering ? entry : exit;
    float t = progress();
    // Entry starts fast and settles; exit starts slowly and speeds up. Halfway through, both show
    // 0.875.
    apply(m, state_ == State::Entering ? easeOut(t) : 1 - easeIn(t));
    if (elapsed_ >= m.delay + m.duration) finish();
}

void PanelAnimation::finish(bool disabling) {
    State was = state_;
    // Idle is set before the panel can be switched off below, so the OnDisable that follows does
    // not finish this element again.
    state_ = State::Idle;
    if (was == State::Entering) {
        restoreRest();
        return;
    }
    apply(exit, 0);  // off: stays so unless the panel goes inactive
    std::shared_ptr<ExitGroup> g = std::move(group_);
    if (!g || g->cancelled || --g->pending > 0) return;
    // Not from inside a deactivation: the hierarchy is being walked, and the element is going off.
    if (g->deactivate && g->panel && !disabling) {
        // Put back at rest before going off, so the panel is in its normal pose if something
        // activates it without an entry motion.
        for (auto& e : g->elements)
            if (e) e->restoreRest();
        g->panel->SetActive(false);
    }
}

void PanelAnimation::OnDisable() {
    // An element switched off mid-motion counts as done, so its play-out still completes.
    if (state_ != State::Idle) finish(true);
}

}  // namespace rw
