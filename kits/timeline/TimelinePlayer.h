#pragma once
// Plays a TimelineTrack on its object. A play starts each time the object becomes active (or the
// component is enabled), advances in game time in Update (so it holds while the time scale is 0),
// and ends at the track's end, on Stop, on SkipToEnd, or when its object is switched off or
// destroyed. Within one play every event fires exactly once, in track order, in the first Update
// whose play time has reached it (several in one frame after a long frame).
//
// What the track names is looked up when its moment comes:
//   steps    the callbacks bound with BindStep (an unbound step logs a warning);
//   objects  and figures: BindObject first, then a child of this object by name or path, then an
//            object of that name (or "A/B" path) anywhere in this object's scene, inactive ones
//            too (first found, depth-first from the roots in order), then any active object of
//            that name in another loaded scene; a missing one logs a warning;
//   triggers handed to the figure-trigger hook the game installs (none installed: logged and
//            dropped), so this kit needs no animation system of its own.
// The camera object, if the track has one, is put at the track's pose every Update of a play; the
// pose is taken in this object's space (position, turn and scale), so moving the object moves the
// whole shot.
//
// Callbacks may switch objects on and off, including this one: a play that is stopped from inside
// a callback fires nothing more.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "kits/timeline/TimelineTrack.h"

namespace rw {

class TimelinePlayer : public Component {
    RW_COMPONENT(TimelinePlayer)
public:
    using StepFn = std::function<void()>;
    using FigureTriggerFn = std::function<void(GameObject& figure, const std::string& trigger)>;

    // Shared, never changed by the player; set it before a play starts. Null: nothing plays.
    // Must be valid (Validate() empty).
    std::shared_ptr<const TimelineTrack> track;

    void BindStep(const std::string& step, StepFn fn);
    void BindObject(const std::string& name, GameObject* object);
    void SetFigureTriggerHook(FigureTriggerFn fn) { figureTrigger_ = std::move(fn); }

    // Starts a new play from 0 (OnEnable does this). On an inactive object: nothing.
    void Play();
    // Ends the play here; nothing more fires.
    void Stop();
    // Ends the play at once: the remaining switches are applied (objects end as the track leaves
    // them), steps and triggers not yet reached are passed over, the camera goes to its last pose,
    // and the end step fires once. Does nothing when no play is running.
    void SkipToEnd();

    bool isPlaying() const { return playing_; }
    // Seconds of game time into the current or last play.
    float time() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    // Fires events up to the play time; false when the play was stopped or restarted meanwhile.
    bool fireDue();
    bool fire(const TimelineTrack::Event& e);
    void finish();
    void placeCamera();
    GameObject* resolve(const std::string& name) const;

    std::map<std::string, StepFn> steps_;
    std::map<std::string, Handle<GameObject>> objects_;
    FigureTriggerFn figureTrigger_;
    bool playing_ = false;
    double time_ = 0;
    size_t next_ = 0;         // first event not yet fired
    uint64_t generation_ = 0;  // bumped by every Play and Stop, so a callback's restart is noticed
};

}  // namespace rw
