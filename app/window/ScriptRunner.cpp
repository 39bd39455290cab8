/*
 * Holds a script as a queue of lines and feeds them to the driver's command registry, except for
 * the two wait commands, which are handled here. Load fills the queue, Step runs lines before a
 * frame until a wait or the end, and FrameDone counts the wait down after it. A wait's ok is
 * written only once it is over, so replies keep the script's order.
 */
#include "app/window/ScriptRunner.h"

#include <istream>
#include <optional>
#include <ostream>

#include "app/driver/DriverText.h"

namespace rw {

void ScriptRunner::Load(std::istream& in) {
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
}

void ScriptRunner::Step() {
    while (!waiting() && next_ < lines_.size() && !driver_.quitRequested()) {
        const std::string& line = lines_[next_++];
        std::string error;
        auto cmd = DriverCommand::Parse(line, error);
        if (!cmd) {
            if (!error.empty()) reply(DriverReply::Error(error));
            continue;
        }
        if (cmd->name() == "frames" || cmd->name() == "seconds") {
            auto n = cmd->argCount() == 1 ? DriverText::ParseDouble(cmd->arg(0)) : std::nullopt;
            if (!n || *n < 0 || (cmd->name() == "frames" && *n != static_cast<int>(*n))) {
                reply(driver_.commands().UsageError(cmd->name()));
                continue;
            }
            if (cmd->name() == "frames") framesLeft_ = static_cast<int>(*n);
            else
                secondsLeft_ = *n;
            pendingReply_ = true;
            // `frames 0` is over already: its ok goes out now and the loop goes on without a
            // frame.
            if (!waiting()) finishWait();
            continue;
        }
        reply(driver_.commands().Execute(*cmd));
    }
}

void ScriptRunner::FrameDone(double gameSeconds, double realSeconds) {
    if (framesLeft_ > 0) --framesLeft_;
    // A paused game adds no game time, so real time counts instead; otherwise the wait would never
    // end.
    if (secondsLeft_ > 0) secondsLeft_ -= gameSeconds > 0 ? gameSeconds : realSeconds;
    if (pendingReply_ && !waiting()) finishWait();
}

void ScriptRunner::finishWait() {
    framesLeft_ = 0;
    secondsLeft_ = 0;
    pendingReply_ = false;
    reply(DriverReply::Ok());
}

void ScriptRunner::reply(const DriverReply& r) {
    if (!r.ok()) anyError_ = true;
    for (const std::string& before : r.linesBefore()) out_ << before << '\n';
    out_ << r.StatusLine() << std::endl;
}

}  // namespace rw
