#pragma once
// The lines of a window run's --script file, handed out one command at a time between frames.
// `frames N` and `seconds S` wait that many window frames or game seconds; every other line goes to
// the driver's commands, and each reply is written to `out` as the headless driver writes it.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/driver/DriverReply.h"
#include "app/driver/HeadlessDriver.h"

namespace rw {

class ScriptRunner {
public:
    ScriptRunner(HeadlessDriver& driver, std::ostream& out) : driver_(driver), out_(out) {}
    void Load(std::istream& in);
    bool active() const { return next_ < lines_.size() || waiting(); }
    bool waiting() const { return framesLeft_ > 0 || secondsLeft_ > 1e-9; }

    // Before a frame: runs commands until one asks to wait or the script ends.
    void Step();
    // After a frame: counts it against the wait, as the headless driver counts game time.
    void FrameDone(double gameSeconds, double realSeconds);
    bool anyError() const { return anyError_; }

private:
    void finishWait();
    void reply(const DriverReply& r);

    HeadlessDriver& driver_;
    std::ostream& out_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    int framesLeft_ = 0;
    double secondsLeft_ = 0;
    bool pendingReply_ = false;
    bool anyError_ = false;
};

}  // namespace rw
