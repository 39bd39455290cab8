#pragma once
// One authored cut-scene track: what happens at which moment, and where the camera is.
//
// Times are seconds of game time from the start of a play, in [0, duration]. Events are kept in
// firing order (by time; equal times in the order they were written). Camera keys are strictly
// increasing in time; between keys the pose is interpolated (position linearly, rotation by
// slerp), before the first and after the last key it holds.
//
// Built in code (Add* below, then Validate) or read from a data file (FromJson / LoadFile), which
// throws rw::DataError naming the file, line and field of the first problem. A track is plain data;
// players share it read-only through std::shared_ptr<const TimelineTrack>.
//
// File form (one object):
//   { "name": "DuckLevelEnd", "duration": 12, "end": "CutScene_end",
//     "camera": { "object": "CutSceneCamera",
//                 "keys": [ { "time": 0, "position": [0, 2, -6], "rotation": [10, 0, 0] } ] },
//     "events": [ { "time": 0.5, "step": "ShowFatherText" },
//                 { "time": 0.5, "figure": "Father", "trigger": "Talk" },
//                 { "time": 4, "object": "Ducks", "active": true } ] }
// "rotation" is Euler degrees [x, y, z]. "end", "camera" and "events" may be left out.
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace rw {

class TimelineTrack {
public:
    enum class EventKind {
        Step,      // calls the step bound under `name`
        Trigger,   // sets animator trigger `name` on the figure called `target`
        Activate,  // switches the object called `target` on or off (`active`)
    };

    struct Event {
        float time = 0;  // seconds of game time, [0, duration]
        EventKind kind = EventKind::Step;
        std::string name;    // step or trigger name
        std::string target;  // figure or object name (Trigger, Activate)
        bool active = true;  // Activate only
    };

    struct CameraKey {
        float time = 0;  // seconds of game time, [0, duration]
        Vector3 position;  // world space, metres
        Quaternion rotation;
    };

    std::string name;       // for log lines
    float duration = 0;     // seconds of game time, >= 0
    std::string endStep;    // step called once when a play reaches or skips to the end; empty: none
    std::string cameraObject;  // name of the object moved along cameraKeys; empty: no camera
    std::vector<CameraKey> cameraKeys;

    // Inserted after any event of the same or an earlier time, so authored order is kept.
    void AddStep(float time, std::string step);
    void AddTrigger(float time, std::string figure, std::string trigger);
    void AddActivate(float time, std::string object, bool active);
    // Appended; keys must be added in increasing time.
    void AddCameraKey(float time, Vector3 position, Quaternion rotation);

    const std::vector<Event>& events() const { return events_; }

    // The first thing wrong with the track, or empty when it can be played.
    std::string Validate() const;
    // Camera pose at `time` seconds. Needs at least one key.
    void CameraPose(float time, Vector3& position, Quaternion& rotation) const;

    // Throws DataError ("file:line: field X: problem") on anything Validate would refuse too.
    static TimelineTrack FromJson(const Json& root);
    static TimelineTrack LoadFile(const std::string& path);

private:
    void insert(Event e);
    std::vector<Event> events_;
};

}  // namespace rw
