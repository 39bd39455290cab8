#include "kits/timeline/TimelinePlayer.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace rw {

namespace {

// A frame's worth of float rounding: sixty 1/60 s frames must reach an event written at 1 s.
constexpr double kTimeSlack = 1e-5;

std::string At(float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", seconds);
    return buf;
}

// Depth-first, inactive objects included; a path "A/B" is matched from the object called A.
GameObject* FindInTree(GameObject& g, const std::string& name) {
    size_t slash = name.find('/');
    if (slash == std::string::npos ? g.name() == name : g.name() == std::string_view(name).substr(0, slash)) {
        if (slash == std::string::npos) return &g;
        if (Transform* t = g.transform().Find(std::string_view(name).substr(slash + 1))) return t->gameObject();
    }
    for (const auto& child : g.children())
        if (GameObject* found = FindInTree(*child, name)) return found;
    return nullptr;
}

}  // namespace

void TimelinePlayer::BindStep(const std::string& step, StepFn fn) { steps_[step] = std::move(fn); }

void TimelinePlayer::BindObject(const std::string& name, GameObject* object) { objects_[name] = object; }

void TimelinePlayer::Play() {
    ++generation_;
    playing_ = false;
    time_ = 0;
    next_ = 0;
    if (!isActiveAndEnabled() || !track) return;
    assert(track->Validate().empty() && "TimelinePlayer: the track does not validate");
    playing_ = true;
}

void TimelinePlayer::Stop() {
    if (!playing_) return;
    playing_ = false;
    ++generation_;
}

void TimelinePlayer::OnEnable() { Play(); }

void TimelinePlayer::OnDisable() { Stop(); }

void TimelinePlayer::Update() {
    if (!playing_) return;
    if (!track) {  // taken away mid-play: nothing left to play
        Stop();
        return;
    }
    time_ = std::min(time_ + double(Time::deltaTime()), double(track->duration));
    if (!fireDue()) return;
    placeCamera();
    if (next_ == track->events().size() && time_ + kTimeSlack >= track->duration) finish();
}

void TimelinePlayer::SkipToEnd() {
    if (!playing_ || !track) return;
    // Hold the track: a switch below may end this play, and track may be reassigned by a callback.
    std::shared_ptr<const TimelineTrack> held = track;
    uint64_t gen = generation_;
    const auto& events = held->events();
    while (next_ < events.size()) {
        const TimelineTrack::Event& e = events[next_++];
        if (e.kind != TimelineTrack::EventKind::Activate) continue;
        if (!fire(e) || gen != generation_) return;
    }
    time_ = held->duration;
    placeCamera();
    finish();
}

bool TimelinePlayer::fireDue() {
    std::shared_ptr<const TimelineTrack> held = track;
    uint64_t gen = generation_;
    const auto& events = held->events();
    while (next_ < events.size() && time_ + kTimeSlack >= events[next_].time) {
        // Counted as fired before its callback runs, so a re-entrant Update cannot fire it again.
        const TimelineTrack::Event& e = events[next_++];
        if (!fire(e) || gen != generation_) return false;
    }
    return true;
}

bool TimelinePlayer::fire(const TimelineTrack::Event& e) {
    uint64_t gen = generation_;
    const std::string& trackName = track->name;
    switch (e.kind) {
        case TimelineTrack::EventKind::Step: {
            auto it = steps_.find(e.name);
            if (it == steps_.end() || !it->second) {
                Log::Warning("timeline " + trackName + ": step \"" + e.name + "\" at " + At(e.time) + " is not bound");
                break;
            }
            StepFn fn = it->second;  // the callback may rebind its own step
            fn();
            break;
        }
        case TimelineTrack::EventKind::Trigger: {
            GameObject* figure = resolve(e.target);
            if (!figure) {
                Log::Warning("timeline " + trackName + ": no figure \"" + e.target + "\" for trigger \"" + e.name +
                             "\" at " + At(e.time));
            } else if (!figureTrigger_) {
                Log::Warning("timeline " + trackName + ": trigger \"" + e.name + "\" at " + At(e.time) +
                             " dropped, no figure-trigger hook installed");
            } else {
                FigureTriggerFn fn = figureTrigger_;
                fn(*figure, e.name);
            }
            break;
        }
        case TimelineTrack::EventKind::Activate: {
            GameObject* object = resolve(e.target);
            if (!object) {
                Log::Warning("timeline " + trackName + ": no object \"" + e.target + "\" to switch at " + At(e.time));
                break;
            }
            object->SetActive(e.active);
            break;
        }
    }
    return playing_ && gen == generation_;
}

void TimelinePlayer::finish() {
    playing_ = false;
    ++generation_;
    if (track->endStep.empty()) return;
    auto it = steps_.find(track->endStep);
    if (it == steps_.end() || !it->second) {
        Log::Warning("timeline " + track->name + ": end step \"" + track->endStep + "\" is not bound");
        return;
    }
    StepFn fn = it->second;
    fn();
}

void TimelinePlayer::placeCamera() {
    if (track->cameraKeys.empty()) return;
    GameObject* camera = resolve(track->cameraObject);
    if (!camera) return;  // a missing camera is content's choice (e.g. a scene drawn from elsewhere)
    Vector3 p;
    Quaternion r;
    track->CameraPose(static_cast<float>(time_), p, r);
    // Keys are authored around the player's own object, so a cut-scene can be staged anywhere.
    camera->transform().SetPositionAndRotation(transform().TransformPoint(p), transform().rotation() * r);
}

GameObject* TimelinePlayer::resolve(const std::string& name) const {
    if (auto it = objects_.find(name); it != objects_.end()) return it->second.get();
    if (Transform* child = transform().Find(name)) return child->gameObject();
    // Cut-scene props usually wait switched off elsewhere in the scene, where Find cannot see them.
    if (Scene* scene = gameObject()->scene())
        for (GameObject* root : scene->rootObjects())
            if (GameObject* g = FindInTree(*root, name)) return g;
    return GameObject::Find(name);
}

void TimelinePlayer::RemapReferences(const CloneMap& map) {
    for (auto& [name, handle] : objects_) handle = map.Remap(handle);
}

}  // namespace rw
