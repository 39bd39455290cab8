/*
 * Turns a source's settings and play calls into sound added to the mixer's output block. Play and
 * PlayOneShot set up voices, and Publish boils volume, mute, pan, pitch and loop down to the
 * mixGain_, mixPitch_ and mixLoop_ that MixInto reads when a block is rendered. The calls that
 * touch playback take the mixer's lock through Guard, while Publish and MixInto count on their
 * caller holding it already.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

namespace rw {

namespace {
// std::clamp would hand a NaN straight back, so it is turned into 0 first and can't spread into
// the mix.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// How far a sound straight to one side leans: a little always reaches the far ear, as it does in a
// field, so a quack at 90 degrees is plainly on that side without vanishing from the other.
constexpr float kPanDepth = 0.8f;
// The last part of the range fades out instead of cutting off at maxDistance.
constexpr float kFadeFraction = 0.2f;

// A source at `at` heard by `ears`: an equal-power pan lifted so a sound straight ahead keeps both
// ears at full gain, times an inverse-distance fall-off past minDistance.
StereoGain EarGains(Vector3 at, const AudioListener::Pose& ears, float minDistance, float maxDistance) {
    const Vector3 to = at - ears.position;
    const float d = to.magnitude();
    // The floor keeps near / d from being zero everywhere when minDistance is 0. With far held to
    // at least near, equal distances leave no fade zone, so the fade's division by zero is never
    // reached.
    const float near = std::max(minDistance, 0.01f);
    const float far = std::max(maxDistance, near);
    if (d >= far) return {0, 0};
    float distanceGain = d <= near ? 1.0f : near / d;
    // With distances 1 and 500 the fade starts at 400.2; at 450 it multiplies the 1/450 fall-off
    // by 50 / 99.8, about a half.
    const float fadeStart = far - kFadeFraction * (far - near);
    if (d > fadeStart) distanceGain *= (far - d) / (far - fadeStart);
    // A source practically on top of the listener has no usable direction, so it is centred
    // instead of dividing by almost zero.
    const float pan = d > 1e-4f ? std::clamp(Vector3::Dot(to / d, ears.right), -1.0f, 1.0f) * kPanDepth : 0.0f;
    // Pan 0 gives 45 degrees, where the sqrt(2) lift makes both gains 1. Fully right is pan 0.8,
    // or 81 degrees: left falls to about 0.22 and right is capped at 1.
    const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float lift = std::numbers::sqrt2_v<float>;
    return {std::min(1.0f, lift * std::cos(angle)) * distanceGain,
            std::min(1.0f, lift * std::sin(angle)) * distanceGain};
}
}  // namespace

AudioSource::AudioSource(AudioMixer& mixer) : mixer_(&mixer) { mixer_->Attach(this); }

AudioSource::AudioSource() : AudioSource(AudioMixer::Current()) {}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      ignoreListenerVolume(other.ignoreListenerVolume),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      mixer_(other.mixer_) {
    if (mixer_) mixer_->Attach(this);
}

AudioSource::~AudioSource() {
    if (mixer_) mixer_->Detach(this);
}

// With no mixer this returns a lock that owns nothing, so Stop or isPlaying still work. The mutex
// is not recursive: code holding it must not call another method that takes Guard.
std::unique_lock<std::mutex> AudioSource::Guard() const {
    return mixer_ ? std::unique_lock<std::mutex>(mixer_->lock_) : std::unique_lock<std::mutex>();
}

float AudioSource::BaseGain() const {
    if (mute) return 0.0f;
    return Clamp01(volume) * (ignoreListenerVolume ? 1.0f : AudioListener::volume());
}

std::string AudioSource::ObjectName() const { return gameObject() ? gameObject()->name() : std::string(); }

// Callers test this before using mixer_, which is therefore not null in the rest of Play and
// PlayOneShot.
bool AudioSource::CanPlay() const { return mixer_ && (!gameObject() || isActiveAndEnabled()); }

void AudioSource::Publish() {
    const float base = BaseGain();
    StereoGain gain{base, base};
    const float blend = Clamp01(spatialBlend);
    if (blend > 0.0f && gameObject() && mixer_->ears_) {
        const StereoGain placed = EarGains(gameObject()->transform().position(), *mixer_->ears_, minDistance,
                                           maxDistance);
        // Blends per ear between the flat and the placed gain: base 0.5, blend 0.5 and a placed
        // left of 0.2 give 0.5 * (0.5 + 0.1) = 0.3.
        gain = {base * (1.0f - blend + blend * placed.left), base * (1.0f - blend + blend * placed.right)};
    }
    mixGain_ = gain;
    // A negative pitch must not get through, because StepFor converts its result to an unsigned
    // step.
    mixPitch_ = std::isnan(pitch) ? 0.0f : std::clamp(pitch, 0.0f, 3.0f);
    mixLoop_ = loop;
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    auto lock = Guard();
    main_ = AudioVoice{clip, 0, 1.0f, loop};
    playing_ = true;
    paused_ = false;
    // Published under the same lock as the new voice, so the first block rendered already uses the
    // current settings.
    Publish();
    mixer_->Record({clip->name(), ObjectName(), BaseGain(), mixer_->time(), false});
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    auto lock = Guard();
    const float scale = Clamp01(volumeScale);
    Publish();
    // Recorded before the push below, which moves `shot` away. paused_ is left as it is, so a shot
    // added during a pause waits for UnPause.
    mixer_->Record({shot->name(), ObjectName(), BaseGain() * scale, mixer_->time(), true});
    shots_.push_back(AudioVoice{std::move(shot), 0, scale, false});
}

void AudioSource::Pause() {
    auto lock = Guard();
    // An idle source must not become paused, or the next one-shot would be held without a sound.
    if (playing_ || !shots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    auto lock = Guard();
    paused_ = false;
}

void AudioSource::Stop() {
    auto lock = Guard();
    playing_ = false;
    paused_ = false;
    main_ = AudioVoice{};
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    auto lock = Guard();
    return playing_ && !paused_;
}

int AudioSource::oneShotCount() const {
    auto lock = Guard();
    return static_cast<int>(shots_.size());
}

float AudioSource::time() const {
    auto lock = Guard();
    if (!playing_ || !main_.clip) return 0.0f;
    return static_cast<float>(static_cast<double>(main_.position) / static_cast<double>(AudioVoice::kOne) /
                              main_.clip->sampleRate());
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::MixInto(float* out, int frames, int mixRate) {
    if (paused_ || (!playing_ && shots_.empty())) return;
    const StereoGain gain = mixGain_;
    if (playing_) {
        // The loop flag follows each publish, so turning it off lets the clip run out.
        main_.loop = mixLoop_;
        const uint64_t step = main_.StepFor(mixPitch_, mixRate);
        // Both calls return false once the clip has run out, which is how playing_ ends without a
        // Stop.
        playing_ = gain.audible() ? main_.Mix(out, frames, gain, step) : main_.Skip(frames, step);
        if (!playing_) main_ = AudioVoice{};
    }
    // Testing a voice also renders its block; a finished one is removed in the same pass.
    std::erase_if(shots_, [&](AudioVoice& v) {
        const uint64_t step = v.StepFor(mixPitch_, mixRate);
        const StereoGain g = gain * v.volumeScale;
        return !(g.audible() ? v.Mix(out, frames, g, step) : v.Skip(frames, step));
    });
}

}  // namespace rw
