#pragma once
// Posts event lines to an HTTP collector, one POST (application/json) per event, on a thread of
// its own. Failures are logged and dropped; the local store keeps every event regardless.
#include <atomic>
#include <string>

#include "engine/platform/WorkerThread.h"

namespace rw::analytics {

class AnalyticsCollector {
public:
    // `address` must be an http:// or https:// address; `timeoutSeconds` real seconds, > 0.
    AnalyticsCollector(std::string address, double timeoutSeconds);

    void Post(std::string jsonLine);  // returns at once
    // Blocks until every post made so far has finished (tests, shutdown).
    void WaitIdle() { worker_.WaitIdle(); }
    int failures() const { return failures_.load(); }

private:
    void Send(const std::string& body);

    std::string address_;
    double timeoutSeconds_;
    std::atomic<int> failures_{0};
    WorkerThread worker_;  // last: joined before the fields its tasks use go away
};

}  // namespace rw::analytics
