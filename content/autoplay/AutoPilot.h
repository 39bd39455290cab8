#pragma once
// Plays the level on show as a player would, through the same controls: it reads what the screen
// shows, holds buttons, turns the view with the look axis and fires, one fixed frame at a time, until
// the completion or failure panel is up. What to do in a frame is decided by steps, asked in order;
// the first that acts has the frame. Other content adds its own steps (rides, say) with AddStep.
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rw {

class FpsWeapon;

struct AutoPlayResult {
    enum class Outcome { Completed, Failed, TimedOut };
    Outcome outcome = Outcome::TimedOut;
    int kills = 0;
    double seconds = 0;  // simulated seconds of real time (the fixed frame steps) the run took
    int shots = 0;       // trigger pulls that fired
};

const char* AutoPlayOutcomeName(AutoPlayResult::Outcome o);

class AutoPilot {
public:
    // true: the step drove this frame, the later steps wait for the next.
    using Step = std::function<bool(AutoPilot&)>;
    // Steps run after the built-in ones for panels and cut-scenes and before the hunt; a step added
    // again under its name replaces the old one.
    static void AddStep(const std::string& name, Step step);
    static void RemoveStep(const std::string& name);

    // Plays frames until a result panel shows or `maxSeconds` of simulated time have passed.
    // `aimErrorDegrees` (>= 0): how far off a human hand lays each shot, the spread of a normal
    // error drawn afresh for every pull; 0 aims true.
    static AutoPlayResult Play(double maxSeconds, float aimErrorDegrees = 0);

    // ---- the player's hands; what is held or set is for the coming frame only -------------------
    void Hold(std::string_view button);
    void SetAxis(std::string_view axis, float value);
    // Turns the view toward `point` (metres, world) with the look axis, no faster than a thumb,
    // leading a target that moves at `velocity` (metres per second) as the view's smoothing lags;
    // true once the view's centre is within `radius` metres of it.
    bool AimAt(Vector3 point, float radius, Vector3 velocity = {});
    // Fires the weapon in hand when it is ready (reloads when the magazine is empty, and switches to
    // the next gun when it has no round left at all while another has); whether a shot was pulled
    // this frame. Each pull counts toward the result's shots.
    bool Fire();

    // ---- what it remembers between frames ----------------------------------------------------------
    double seconds() const { return seconds_; }
    // Seconds since `what` was last marked (infinity when never).
    double SinceMark(const std::string& what) const;
    void Mark(const std::string& what) { marks_[what] = seconds_; }
    void Unmark(const std::string& what) { marks_.erase(what); }
    // A tally the steps keep (shots at one target, say); 0 until first counted.
    int& Count(const std::string& what) { return counts_[what]; }
    // Shots pulled at `target` so far; a destroyed target's tally goes with it.
    int& ShotsAt(GameObject& target);
    // How fast `target` moved since the last frame it was asked about, metres per second.
    Vector3 VelocityOf(GameObject& target);

    static FpsWeapon* WeaponInHand();

private:
    void applyInput();

    int source_ = 0;
    double seconds_ = 0;
    int shots_ = 0;
    float aimError_ = 0;    // degrees
    Vector2 handOff_;       // this shot's error: degrees right and up of the mark
    std::mt19937 hand_{1};  // the hand's own draws: they leave the game's random numbers alone
    void drawHandOff();
    std::set<std::string, std::less<>> held_, heldBefore_;
    std::map<std::string, float, std::less<>> axes_, axesBefore_;
    std::map<std::string, double> marks_;
    std::map<std::string, int> counts_;
    struct Tracked {
        Handle<GameObject> target;
        int shots = 0;
        Vector3 lastPosition;
        double lastSeen = -1;
    };
    Tracked& track(GameObject& target);
    std::vector<Tracked> tracked_;
};

}  // namespace rw
