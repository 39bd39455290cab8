/*
 * Turns play calls into voices and adds those voices to the mixer's buffer at each render. Play
 * replaces the single main voice while PlayOneShot appends to a list, and both log the start with
 * the mixer. Gain and pitch are read at mix time, so changing the fields also affects sounds
 * already playing, from the next render on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

namespace rw {

namespace {
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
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
      mixer_(other.mixer_) {
    // The copy joins the original's mixer, or none if that mixer is already gone.
    if (mixer_) mixer_->Attach(this);
}

AudioSource::~AudioSource() {
    if (mixer_) mixer_->Detach(this);
}

float AudioSource::BaseGain() const {
    if (mute) return 0.0f;
    return Clamp01(volume) * (ignoreListenerVolume ? 1.0f : AudioListener::volume());
}

std::string AudioSource::ObjectName() const { return gameObject() ? gameObject()->name() : std::string(); }

bool AudioSource::CanPlay() const { return mixer_ && (!gameObject() || isActiveAndEnabled()); }

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    main_ = AudioVoice{clip, 0, 1.0f, loop};
    playing_ = true;
    paused_ = false;
    mixer_->Record({clip->name(), ObjectName(), BaseGain(), mixer_->time(), false});
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    const float scale = Clamp01(volumeScale);
    // Logged first because the next line moves shot away, leaving it null.
    mixer_->Record({shot->name(), ObjectName(), BaseGain() * scale, mixer_->time(), true});
    // A shot added during a pause waits with the others, since only Play, UnPause and Stop lift
    // the pause.
    shots_.push_back(AudioVoice{std::move(shot), 0, scale, false});
}

void AudioSource::Pause() {
    // Pausing an idle source must not set the flag, or the next one-shot would start out held.
    if (playing_ || !shots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    main_ = AudioVoice{};
    shots_.clear();
}

float AudioSource::time() const {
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
    // Keeps the pitch finite and non-negative, as StepFor converts its result to an unsigned step.
    const float p = std::isnan(pitch) ? 0.0f : std::clamp(pitch, 0.0f, 3.0f);
    const float gain = BaseGain();
    if (playing_) {
        // The loop flag is read live, so turning it off lets the clip run out.
        main_.loop = loop;
        const uint64_t step = main_.StepFor(p, mixRate);
        playing_ = gain > 0.0f ? main_.Mix(out, frames, gain, step) : main_.Skip(frames, step);
        // Dropping the finished voice also releases its share of the clip.
        if (!playing_) main_ = AudioVoice{};
    }
    // The predicate does the mixing: each shot advances once per render and is erased in the same
    // pass if it has ended.
    std::erase_if(shots_, [&](AudioVoice& v) {
        const uint64_t step = v.StepFor(p, mixRate);
        const float g = gain * v.volumeScale;
        return !(g > 0.0f ? v.Mix(out, frames, g, step) : v.Skip(frames, step));
    });
}

}  // namespace rw
