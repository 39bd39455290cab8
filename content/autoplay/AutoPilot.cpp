#include "content/autoplay/AutoPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "content/autoplay/AutoPlaySteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/field/SmoothMouseLook.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "engine/visual/Camera.h"
#include "kits/fps/Fps.h"
#include "kits/fps/FpsCameraControl.h"

namespace rw {

namespace {

// A thumb on the look area turns the view by at most this much in a frame, degrees.
constexpr float kMaxTurnPerFrame = 6;

std::vector<std::pair<std::string, AutoPilot::Step>>& AddedSteps() {
    static std::vector<std::pair<std::string, AutoPilot::Step>> steps = {
        {"boat ride", AutoPlaySteps::RideTheBoat}, {"tutorial rides", AutoPlaySteps::RideTheTutorial}};
    return steps;
}

bool Shown(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }

// Leaves the outcome untouched when neither panel is up, so the caller's default of TimedOut
// survives.
bool ResultShown(AutoPlayResult::Outcome& outcome) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    if (!hud) return false;
    if (Shown(hud->CompletePanel)) outcome = AutoPlayResult::Outcome::Completed;
    else if (Shown(hud->FailedPanel))
        outcome = AutoPlayResult::Outcome::Failed;
    else
        return false;
    return true;
}

}  // namespace

const char* AutoPlayOutcomeName(AutoPlayResult::Outcome o) {
    switch (o) {
        case AutoPlayResult::Outcome::Completed: return "completed";
        case AutoPlayResult::Outcome::Failed: return "failed";
        case AutoPlayResult::Outcome::TimedOut: return "timed-out";
    }
    return "?";
}

void AutoPilot::AddStep(const std::string& name, Step step) {
    auto& steps = AddedSteps();
    for (auto& [n, s] : steps)
        if (n == name) {
            // Replacing in place keeps the step's position, and so its priority, in the asking
            // order.
            s = std::move(step);
            return;
        }
    steps.emplace_back(name, std::move(step));
}

void AutoPilot::RemoveStep(const std::string& name) {
    auto& steps = AddedSteps();
    steps.erase(std::remove_if(steps.begin(), steps.end(), [&](const auto& e) { return e.first == name; }),
                steps.end());
}

AutoPlayResult AutoPilot::Play(double maxSeconds, float aimErrorDegrees) {
    static const Step before[] = {AutoPlaySteps::CloseAd, AutoPlaySteps::ConfirmObjective, AutoPlaySteps::AcceptGun,
                                  AutoPlaySteps::WaitForCutScene};
    AutoPilot p;
    p.source_ = Input::NewSource();
    p.aimError_ = std::max(0.0f, aimErrorDegrees);
    p.drawHandOff();
    const double start = Time::unscaledTimeAsDouble();
    AutoPlayResult result;
    while (!ResultShown(result.outcome) && p.seconds_ < maxSeconds && !Application::quitRequested()) {
        bool acted = false;
        for (const Step& s : before)
            if ((acted = s(p))) break;
        if (!acted)
            for (const auto& [name, s] : AddedSteps())
                if ((acted = s(p))) break;
        if (!acted) AutoPlaySteps::Hunt(p);
        p.applyInput();
        Runtime::Frame();
        p.seconds_ = Time::unscaledTimeAsDouble() - start;
    }
    Input::ReleaseSource(p.source_);
    if (GameManager* gm = GameManager::Instance.get()) result.kills = gm->EnemiesKilledCounter;
    result.seconds = p.seconds_;
    result.shots = p.shots_;
    return result;
}

void AutoPilot::Hold(std::string_view button) { held_.emplace(button); }

void AutoPilot::SetAxis(std::string_view axis, float value) { axes_[std::string(axis)] = value; }

// What was held or set last frame and not this one is let go.
void AutoPilot::applyInput() {
    // A button held in both frames is not released between them, so it stays one long press.
    for (const std::string& b : heldBefore_)
        if (!held_.count(b)) Input::SetButton(b, source_, false);
    for (const std::string& b : held_) Input::SetButton(b, source_, true);
    for (const auto& [a, v] : axesBefore_)
        if (!axes_.count(a)) Input::SetAxis(a, source_, 0);
    for (const auto& [a, v] : axes_) Input::SetAxis(a, source_, v);
    heldBefore_ = std::move(held_);
    axesBefore_ = std::move(axes_);
    // A moved-from container has unspecified contents, so both are cleared before the next frame's
    // steps fill them.
    held_.clear();
    axes_.clear();
}

double AutoPilot::SinceMark(const std::string& what) const {
    auto it = marks_.find(what);
    // Infinity makes a test such as "at least 8 seconds ago" pass the first time.
    return it == marks_.end() ? std::numeric_limits<double>::infinity() : seconds_ - it->second;
}

// The returned reference holds only until the next call, which may erase entries or grow the
// vector.
AutoPilot::Tracked& AutoPilot::track(GameObject& target) {
    std::erase_if(tracked_, [](const Tracked& t) { return !t.target; });
    for (Tracked& t : tracked_)
        if (t.target.get() == &target) return t;
    Tracked& t = tracked_.emplace_back();
    t.target = Handle<GameObject>(&target);
    return t;
}

int& AutoPilot::ShotsAt(GameObject& target) { return track(target).shots; }

Vector3 AutoPilot::VelocityOf(GameObject& target) {
    Tracked& t = track(target);
    const Vector3 now = target.transform().position();
    const double dt = seconds_ - t.lastSeen;
    // Zero on first sight and on a second call in the same frame, where no time has passed. Moving
    // 0.3 m in 0.02 s gives 15 m/s.
    const Vector3 v = t.lastSeen >= 0 && dt > 0 ? (now - t.lastPosition) / static_cast<float>(dt) : Vector3{};
    t.lastPosition = now;
    t.lastSeen = seconds_;
    return v;
}

FpsWeapon* AutoPilot::WeaponInHand() {
    PlayerWeapons* set = PlayerWeapons::Active();
    return set ? set->currentWeapon() : nullptr;
}

void AutoPilot::drawHandOff() {
    if (aimError_ <= 0) return;
    // Each way a share of the error, so the distance off the mark has a spread of aimError_.
    std::normal_distribution<float> off(0, aimError_ * 0.70710678f);
    handOff_ = {off(hand_), off(hand_)};
}

bool AutoPilot::AimAt(Vector3 point, float radius, Vector3 velocity) {
    PlayerWeapons* set = PlayerWeapons::Active();
    GameObject* view = set ? set->view.get() : nullptr;
    auto* look = view ? view->GetComponent<SmoothMouseLook>() : nullptr;
    if (!look) return false;
    Vector3 toTarget = point - view->transform().position();
    if (aimError_ > 0 && toTarget.sqrMagnitude() > 1e-6f) {
        // The hand believes the mark is where this shot's error puts it. Its error is a share of what
        // the eye sees: through a scope the same hand is off by as much less as the view is narrower.
        const auto* camera = view->GetComponent<Camera>();
        const auto* control = view->GetComponent<FpsCameraControl>();
        const float scale = camera && control && control->normalFov > 0 ? camera->fieldOfView / control->normalFov : 1;
        const Vector2 off = handOff_ * scale;
        const Quaternion level = Quaternion::LookRotation(toTarget);
        toTarget = level * (Quaternion::Euler({-off.y, off.x, 0}) * Vector3::forward()) * toTarget.magnitude();
    }
    const float distance = toTarget.magnitude();
    if (distance < 1e-3f) return true;
    // The view follows the look's aim a share of the way each frame, so it trails a moving target by
    // (1 - share) / share frames of its motion: aim that far ahead.
    const float share = std::clamp(look->smoothSpeed, 0.05f, 1.0f);
    const Vector3 ahead = toTarget + velocity * ((1 - share) / share * Time::unscaledDeltaTime() * Time::timeScale());
    // The look's yaw and pitch are taken on top of its base rotation.
    const Vector3 local = look->originalRotation.Inverse() * ahead.normalized();
    const float yaw = std::atan2(local.x, local.z) * kRad2Deg;
    const float pitch = std::asin(std::clamp(local.y, -1.0f, 1.0f)) * kRad2Deg;
    const float turnX = std::clamp(Mathf::DeltaAngle(look->rotationX + look->recoilX, yaw), -kMaxTurnPerFrame,
                                   kMaxTurnPerFrame);
    const float turnY = std::clamp(pitch - (look->rotationY + look->recoilY), -kMaxTurnPerFrame, kMaxTurnPerFrame);
    const float perUnit = look->sensitivityAmt * Time::timeScale();
    if (perUnit > 0) {
        SetAxis("Mouse X", turnX / perUnit);
        SetAxis("Mouse Y", (look->invertVerticalLook ? -turnY : turnY) / perUnit);
    }
    const float off = Vector3::Angle(view->transform().forward(), toTarget);
    return off <= std::atan2(radius, distance) * kRad2Deg;
}

bool AutoPilot::Fire() {
    FpsWeapon* w = WeaponInHand();
    if (!w || w->isReloading()) return false;
    if (w->bulletsLeft <= 0) {
        // Dry to the last spare round: a player reaches for another gun that has rounds.
        PlayerWeapons* set = PlayerWeapons::Active();
        if (w->ammo <= 0 && set && !set->isSwitching() && set->RoundsLeft() > 0) {
            if (!heldBefore_.count("Select Next Weapon")) Hold("Select Next Weapon");
        } else {
            Hold("Reload");
        }
        return false;
    }
    // A fresh press each shot: a held trigger is not a new pull.
    if (heldBefore_.count("Fire") || !w->canFireNow()) return false;
    Hold("Fire");
    ++shots_;
    drawHandOff();
    return true;
}

}  // namespace rw
