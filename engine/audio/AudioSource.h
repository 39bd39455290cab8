#pragma once
// A sound emitter: one clip played with Play (optionally looping) plus any number of overlapping
// one-shots. Settings are public fields a scene builder sets, read by the mixer every time it renders:
//   volume   [0, 1] linear gain, clamped when mixed
//   pitch    [0, 3] playback-rate factor (2 = an octave up, half the length); 0 holds the sound
//   loop, mute, ignoreListenerVolume, playOnAwake
// Audible gain = volume * one-shot scale * (ignoreListenerVolume ? 1 : AudioListener::volume()),
// 0 when muted. A muted or silent source still advances, so unmuting resumes in step.
// Playback advances only as the mixer renders (real time, unaffected by Time::timeScale).
// As a component it plays on enable when playOnAwake is set, falls silent when its object is
// deactivated or destroyed (or the component disabled), and ignores Play while inactive. It also
// works unattached to any object (tools, benchmarks).
// Main thread only. The source joins `mixer` for its life; the mixer must not be destroyed while it
// renders, but a mixer destroyed first leaves the source harmless and silent.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace rw {

class AudioMixer;

class AudioSource : public Component {
    RW_COMPONENT(AudioSource)
public:
    explicit AudioSource(AudioMixer& mixer);
    AudioSource();  // joins AudioMixer::Current()
    // A copy (made from a template) has the settings, not the playback.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` each time the source is enabled
    bool mute = false;
    bool ignoreListenerVolume = false;

    // Starts `clip` from its beginning (restarting it if it plays) and lifts a pause. No clip, or an
    // inactive object: nothing.
    void Play();
    // Plays `shot` once over whatever else plays; scale in [0, 1]. Never loops; Play and loop leave
    // it alone. Null, or an inactive object: nothing.
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1.0f);
    // Holds everything this source plays where it is; nothing if it plays nothing.
    void Pause();
    // Continues from where Pause held it; nothing if not paused.
    void UnPause();
    // Ends the clip and every one-shot of this source, and any pause.
    void Stop();
    // True while the clip started by Play sounds (not paused, not finished). One-shots do not count.
    bool isPlaying() const { return playing_ && !paused_; }
    // One-shots still sounding or held by a pause.
    int oneShotCount() const { return static_cast<int>(shots_.size()); }
    // Seconds into the clip started by Play (clip time, so pitch 2 covers it twice as fast).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixer;
    float BaseGain() const;
    bool CanPlay() const;
    std::string ObjectName() const;
    void MixInto(float* out, int frames, int mixRate);

    AudioMixer* mixer_ = nullptr;
    AudioVoice main_;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<AudioVoice> shots_;
};

}  // namespace rw
