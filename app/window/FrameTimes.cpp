/*
 * Reduces the collected frame times to one line of text, then empties the list so the next summary
 * starts afresh.
 */
#include "app/window/FrameTimes.h"

#include <algorithm>
#include <cmath>

#include "app/driver/DriverText.h"
#include "engine/platform/ProcessMemory.h"

namespace rw {

namespace {
// Two decimals: enough for milliseconds and megabytes.
std::string Figure(double v) { return DriverText::Float(static_cast<float>(std::round(v * 100.0) / 100.0)); }
}  // namespace

double FrameTimes::Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The rank counts from 1: the median of five values is ceil(2.5) = 3, at index 2. For p = 0
    // the rank would be 0, so it is raised to 1.
    const double rank = std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(values.size()));
    return values[static_cast<size_t>(std::max(rank, 1.0)) - 1];
}

std::string FrameTimes::TakeSummary() {
    const double max = ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end());
    std::string s = "frames=" + std::to_string(ms_.size()) + " median_ms=" + Figure(Percentile(ms_, 0.5)) +
                    " p99_ms=" + Figure(Percentile(ms_, 0.99)) + " max_ms=" + Figure(max) +
                    " rss_MB=" + Figure(ProcessMemory::ResidentMegabytes());
    ms_.clear();
    return s;
}

}  // namespace rw
