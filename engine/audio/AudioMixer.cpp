/*
 * Mixes the attached sources into one stereo block, then applies the master gain and a peak
 * limiter. Settings reach the render in a publish step: Render does both under one lock, while a
 * device thread only renders and relies on earlier Publish calls. The glide position and limiter
 * peak persist between blocks, so gain carries on smoothly across their borders.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace rw {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate) {
    assert(sampleRate >= AudioClip::kMinSampleRate && sampleRate <= AudioClip::kMaxSampleRate &&
           "mixer sample rate must be 8000 to 192000 Hz");
}

AudioMixer::~AudioMixer() {
    // Sources are not owned and may outlive the mixer, so their pointers to it are cleared.
    for (AudioSource* s : sources_) {
        s->Stop();
        s->mixer_ = nullptr;
    }
}

// NaN is tested first because clamp would let it through. The new target reaches the output at the
// next publish.
void AudioMixer::SetMasterGain(float gain) { masterTarget_ = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f); }

void AudioMixer::limit(std::span<float> out) {
    // Sounds that meet (a shot over its own echo and the reload) add up past full scale; rather
    // than clip them, the whole mix is turned down at once and comes back up over about 0.1 s.
    const float release = std::exp(-1.0f / (kLimiterRelease * static_cast<float>(sampleRate_)));
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
        const float peak = std::max(std::fabs(out[i]), std::fabs(out[i + 1]));
        // The held peak jumps up at once and decays by release each frame. A peak of 1.9 gives
        // gain 0.5, so that sample leaves at 0.95; both channels share the gain, which keeps the
        // stereo balance.
        limiterPeak_ = std::max(peak, limiterPeak_ * release);
        if (limiterPeak_ > kLimiterCeiling) {
            const float gain = kLimiterCeiling / limiterPeak_;
            out[i] *= gain;
            out[i + 1] *= gain;
        }
    }
}

AudioMixer& AudioMixer::Current() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::Attach(AudioSource* source) {
    std::lock_guard lock(lock_);
    sources_.push_back(source);
}

void AudioMixer::Detach(AudioSource* source) {
    std::lock_guard lock(lock_);
    auto it = std::find(sources_.begin(), sources_.end(), source);
    assert(it != sources_.end() && "source detached from a mixer it never joined");
    if (it != sources_.end()) sources_.erase(it);
}

void AudioMixer::Record(AudioPlay play) {
    if (playLog_.size() >= kPlayLogLimit) playLog_.pop_front();
    playLog_.push_back(std::move(play));
}

// The caller must hold lock_.
void AudioMixer::publishLocked(const std::optional<AudioListener::Pose>& ears) {
    ears_ = ears;
    for (AudioSource* s : sources_) s->Publish();
    mixMaster_ = masterTarget_;
}

void AudioMixer::Publish() {
    // The pose is asked for outside the lock: it reads the scene, which the device never touches.
    std::optional<AudioListener::Pose> ears = AudioListener::pose();
    std::lock_guard lock(lock_);
    publishLocked(ears);
}

void AudioMixer::Render(std::span<float> out) {
    std::optional<AudioListener::Pose> ears = AudioListener::pose();
    std::lock_guard lock(lock_);
    // Calling Publish here instead would lock the non-recursive mutex twice.
    publishLocked(ears);
    renderLocked(out);
}

void AudioMixer::RenderFromDevice(std::span<float> out) {
    std::lock_guard lock(lock_);
    renderLocked(out);
}

void AudioMixer::renderLocked(std::span<float> out) {
    assert(out.size() % 2 == 0 && "stereo output needs an even number of samples");
    std::fill(out.begin(), out.end(), 0.0f);
    const int frames = static_cast<int>(out.size() / 2);
    for (AudioSource* s : sources_) s->MixInto(out.data(), frames, sampleRate_);
    if (master_ != 1.0f || mixMaster_ != 1.0f) {
        // At 48000 Hz the step is 1/2400, so going from 1 to 0 takes 2400 frames; min and max stop
        // it overshooting.
        const float step = 1.0f / (kMasterGlide * static_cast<float>(sampleRate_));
        for (size_t i = 0; i + 1 < out.size(); i += 2) {
            master_ = master_ < mixMaster_ ? std::min(mixMaster_, master_ + step)
                                           : std::max(mixMaster_, master_ - step);
            out[i] *= master_;
            out[i + 1] *= master_;
        }
    }
    limit(out);
    framesRendered_.fetch_add(frames, std::memory_order_relaxed);
}

}  // namespace rw
