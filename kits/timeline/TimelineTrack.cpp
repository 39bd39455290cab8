/*
 * Turns authored data into a sorted event list and camera keys, checks them, and works out the
 * camera pose for a moment. FromJson feeds the same Add methods that code callers use, testing
 * each field first so an error points at the value that caused it, and runs Validate on the
 * result. The Add methods check nothing themselves, so a track built in code depends on Validate
 * before CameraPose can count on strictly increasing key times.
 */
#include "kits/timeline/TimelineTrack.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace rw {

namespace {

// A misspelt key would otherwise be dropped without a word and its event would silently go missing.
void RejectUnknown(const Json& object, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : object.members()) {
        const std::string& name = key;  // clang 14 cannot capture a structured binding
        bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return name == k; });
        // Failing on the member's own value, not on the object, makes the error point at the stray
        // field.
        if (!ok) value.fail("unknown field \"" + key + "\"");
    }
}

std::string Seconds(float t) {
    char buf[32];
    // %g drops trailing zeros, so 4.0 prints as "4 s" and 0.5 as "0.5 s".
    std::snprintf(buf, sizeof buf, "%g s", t);
    return buf;
}

const std::string& NonEmptyString(const Json& value) {
    const std::string& s = value.asString();
    if (s.empty()) value.fail("must not be empty");
    return s;
}

float TimeIn(const Json& value, float duration) {
    float t = value.asFloat();
    // NaN compares false with both bounds, so it needs the isfinite test. The duration must
    // already have been checked, as FromJson does.
    if (!std::isfinite(t) || t < 0 || t > duration)
        value.fail("time " + Seconds(t) + " is outside the track (0 to " + Seconds(duration) + ")");
    return t;
}

}  // namespace

void TimelineTrack::insert(Event e) {
    // Finds the first event strictly later than the new one, so equal times keep the order they
    // were added: with events at 0.5, 0.5 and 4, another at 0.5 goes in at index 2.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const Event& other) { return t < other.time; });
    events_.insert(at, std::move(e));
}

void TimelineTrack::AddStep(float time, std::string step) {
    insert({time, EventKind::Step, std::move(step), {}, true});
}

void TimelineTrack::AddTrigger(float time, std::string figure, std::string trigger) {
    // The figure goes into target and the trigger into name, the reverse of the parameter order.
    insert({time, EventKind::Trigger, std::move(trigger), std::move(figure), true});
}

void TimelineTrack::AddActivate(float time, std::string object, bool active) {
    // The name stays empty, which Validate accepts for this kind only.
    insert({time, EventKind::Activate, {}, std::move(object), active});
}

void TimelineTrack::AddCameraKey(float time, Vector3 position, Quaternion rotation) {
    // Unit length is what Slerp expects of its inputs in CameraPose.
    cameraKeys.push_back({time, position, rotation.normalized()});
}

std::string TimelineTrack::Validate() const {
    // Checked first because every range test below compares against the duration.
    if (!std::isfinite(duration) || duration < 0) return "duration must be 0 or more seconds";
    for (const Event& e : events_) {
        // Written as a negated range so that a NaN time fails too.
        if (!(e.time >= 0 && e.time <= duration)) return "an event at " + Seconds(e.time) + " is outside the track";
        if (e.kind != EventKind::Activate && e.name.empty()) return "an event at " + Seconds(e.time) + " has no name";
        if (e.kind != EventKind::Step && e.target.empty()) return "an event at " + Seconds(e.time) + " names no object";
    }
    if (!cameraKeys.empty() && cameraObject.empty()) return "camera keys without a camera object";
    for (size_t i = 0; i < cameraKeys.size(); ++i) {
        float t = cameraKeys[i].time;
        if (!(t >= 0 && t <= duration)) return "camera key " + std::to_string(i) + " is outside the track";
        // Two keys at the same time would make CameraPose divide by zero.
        if (i > 0 && !(t > cameraKeys[i - 1].time))
            return "camera key " + std::to_string(i) + " is not later than the one before";
    }
    return {};
}

void TimelineTrack::CameraPose(float time, Vector3& position, Quaternion& rotation) const {
    assert(!cameraKeys.empty() && "TimelineTrack::CameraPose needs a camera key");
    // The first key strictly after the time; a time exactly on a key therefore makes that key the
    // start of its span, with u = 0.
    auto next = std::upper_bound(cameraKeys.begin(), cameraKeys.end(), time,
                                 [](float t, const CameraKey& k) { return t < k.time; });
    if (next == cameraKeys.begin()) {
        position = next->position;
        rotation = next->rotation;
        return;
    }
    const CameraKey& a = *(next - 1);
    // At or past the last key there is nothing to blend toward. A single key always ends in this
    // branch or the one above.
    if (next == cameraKeys.end()) {
        position = a.position;
        rotation = a.rotation;
        return;
    }
    const CameraKey& b = *next;
    // Keys at 2 s and 6 s with time 3 give u = 0.25.
    float u = (time - a.time) / (b.time - a.time);
    position = Vector3::Lerp(a.position, b.position, u);
    rotation = Quaternion::Slerp(a.rotation, b.rotation, u);
}

TimelineTrack TimelineTrack::FromJson(const Json& root) {
    RejectUnknown(root, {"name", "duration", "end", "camera", "events"});
    TimelineTrack track;
    track.name = NonEmptyString(root["name"]);
    const Json& duration = root["duration"];
    track.duration = duration.asFloat();
    // Must pass before any key or event is read, since TimeIn measures them against it.
    if (!std::isfinite(track.duration) || track.duration < 0) duration.fail("must be 0 or more seconds");
    if (const Json* end = root.find("end")) track.endStep = NonEmptyString(*end);

    if (const Json* camera = root.find("camera")) {
        RejectUnknown(*camera, {"object", "keys"});
        track.cameraObject = NonEmptyString((*camera)["object"]);
        const Json& keys = (*camera)["keys"];
        // Stricter than Validate, which accepts a camera object without keys.
        if (keys.size() == 0) keys.fail("a camera needs at least one key");
        for (const Json& key : keys.items()) {
            RejectUnknown(key, {"time", "position", "rotation"});
            float t = TimeIn(key["time"], track.duration);
            // Tested before the key is added, while back() is still the previous one.
            if (!track.cameraKeys.empty() && !(t > track.cameraKeys.back().time))
                key["time"].fail("must be later than the key before");
            Quaternion r = key.has("rotation") ? Quaternion::Euler(key["rotation"].asVector3())
                                               : Quaternion::identity();
            track.AddCameraKey(t, key["position"].asVector3(), r);
        }
    }

    if (const Json* events = root.find("events")) {
        for (const Json& e : events->items()) {
            float t = TimeIn(e["time"], track.duration);
            // An event with both "step" and "object" counts 2 and one with only a time counts 0;
            // both are refused before a branch is chosen.
            int kinds = int(e.has("step")) + int(e.has("trigger")) + int(e.has("object"));
            if (kinds != 1) e.fail("an event has exactly one of \"step\", \"trigger\" or \"object\"");
            if (e.has("step")) {
                // Each kind allows only its own fields, so a step that carries a "figure" is
                // refused.
                RejectUnknown(e, {"time", "step"});
                track.AddStep(t, NonEmptyString(e["step"]));
            } else if (e.has("trigger")) {
                RejectUnknown(e, {"time", "figure", "trigger"});
                track.AddTrigger(t, NonEmptyString(e["figure"]), NonEmptyString(e["trigger"]));
            } else {
                RejectUnknown(e, {"time", "object", "active"});
                track.AddActivate(t, NonEmptyString(e["object"]), e["active"].asBool());
            }
        }
    }
    // Everything above is checked field by field; this only guards the two forms staying in step.
    std::string problem = track.Validate();
    if (!problem.empty()) root.fail(problem);
    return track;
}

TimelineTrack TimelineTrack::LoadFile(const std::string& path) { return FromJson(Json::ParseFile(path)); }

}  // namespace rw
