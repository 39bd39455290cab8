/*
 * Converts elapsed real seconds into whole audio frames, renders them from the mixer in blocks and
 * copies them aside while capturing. Once attached, a Draw-phase hook measures the clock since its
 * last run and passes the difference to Advance, which can also be called directly. Peak and Rms
 * then measure time ranges of the captured samples.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace rw {

namespace {
constexpr int kBlockFrames = 1024;
}

SilentAudioDevice::SilentAudioDevice(AudioMixer& mixer) : mixer_(mixer), block_(2 * kBlockFrames) {}

SilentAudioDevice::SilentAudioDevice() : SilentAudioDevice(AudioMixer::Current()) {}

// The hook captures this, so it has to be removed before the object goes.
SilentAudioDevice::~SilentAudioDevice() { DetachFromFrames(); }

void SilentAudioDevice::AttachToFrames() {
    if (hook_) return;
    // Starting from the current time keeps the first hooked frame from rendering all the time that
    // passed before attaching.
    lastUnscaled_ = Time::unscaledTimeAsDouble();
    hook_ = Runtime::AddHook(FramePhase::Draw, [this] {
        // Differences of the double clock stay exact where the float frame delta would drift.
        const double now = Time::unscaledTimeAsDouble();
        // If the last time was 5.0 and now is 0.02, this renders 0.02 s instead of passing on a
        // negative difference.
        const double from = now >= lastUnscaled_ ? lastUnscaled_ : 0.0;  // the clock was reset
        Advance(now - from);
        lastUnscaled_ = now;
    });
}

void SilentAudioDevice::DetachFromFrames() {
    if (!hook_) return;
    Runtime::RemoveHook(hook_);
    hook_ = 0;
}

void SilentAudioDevice::Advance(double realSeconds) {
    // Written as a negation so that NaN, which fails every ordered comparison, returns here too.
    if (!(realSeconds > 0)) return;
    pending_ += realSeconds * mixer_.sampleRate();
    // 1/60 s at 48 kHz is 800 frames but sums to 799.99...; the tolerance keeps it exact.
    auto frames = static_cast<int64_t>(std::floor(pending_ + 1e-6));
    // When the tolerance rounds 799.9999999 up to 800 frames, the remainder is slightly negative
    // and is reset to 0.
    pending_ = std::max(0.0, pending_ - static_cast<double>(frames));
    while (frames > 0) {
        const int n = static_cast<int>(std::min<int64_t>(frames, kBlockFrames));
        std::span<float> out(block_.data(), 2 * static_cast<size_t>(n));
        mixer_.Render(out);
        if (capturing_ && captured_.size() < captureLimit_) {
            // The limit may fall inside a block, in which case only the block's start is kept.
            const size_t keep = std::min(out.size(), captureLimit_ - captured_.size());
            captured_.insert(captured_.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(keep));
        }
        frames -= n;
    }
}

void SilentAudioDevice::StartCapture(double maxSeconds) {
    capturing_ = true;
    captured_.clear();
    // Truncated to whole frames before doubling, so the limit never separates a left sample from
    // its right one.
    captureLimit_ = 2 * static_cast<size_t>(std::max(0.0, maxSeconds) * mixer_.sampleRate());
}

namespace {
// Sample index range [begin, end) of a time range over interleaved stereo at `rate`.
std::pair<size_t, size_t> SampleRange(double from, double to, int rate, size_t size) {
    // Rounds to the nearest frame, then doubles to land on a left sample: 0.5 s at 48000 Hz is
    // frame 24000, index 48000.
    auto at = [&](double t) {
        double frame = std::max(0.0, t) * rate;
        return std::min(size, 2 * static_cast<size_t>(std::llround(frame)));
    };
    size_t b = at(from), e = at(to);
    // A reversed range becomes empty, so e - b in the callers cannot wrap around.
    return {b, std::max(b, e)};
}
}  // namespace

float SilentAudioDevice::Peak(double fromSeconds, double toSeconds) const {
    auto [b, e] = SampleRange(fromSeconds, toSeconds, mixer_.sampleRate(), captured_.size());
    float peak = 0;
    for (size_t i = b; i < e; ++i) peak = std::max(peak, std::fabs(captured_[i]));
    return peak;
}

float SilentAudioDevice::Rms(double fromSeconds, double toSeconds) const {
    auto [b, e] = SampleRange(fromSeconds, toSeconds, mixer_.sampleRate(), captured_.size());
    // An empty range would otherwise divide zero by zero.
    if (e == b) return 0;
    double sum = 0;
    for (size_t i = b; i < e; ++i) sum += static_cast<double>(captured_[i]) * captured_[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(e - b)));
}

}  // namespace rw
