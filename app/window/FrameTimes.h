#pragma once
// The window's own frame clock: how long each frame took from its start to the finished swap (the
// cap's sleep left out), summed up on request for the `framestats` command.
#include <string>
#include <vector>

namespace rw {

class FrameTimes {
public:
    void Add(double ms) { ms_.push_back(ms); }
    size_t count() const { return ms_.size(); }

    // "frames=N median_ms=X p99_ms=Y max_ms=Z rss_MB=W" over the frames since the last call, which
    // start a fresh count. With no frames yet, the figures read 0.
    std::string TakeSummary();

    // p in [0, 1], nearest rank; 0 for no values.
    static double Percentile(std::vector<double> values, double p);

private:
    std::vector<double> ms_;
};

}  // namespace rw
