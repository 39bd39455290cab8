#pragma once
// A sound emitter: one clip played with Play (optionally looping) plus any number of overlapping
// one-shots. Settings are public fields a scene builder sets; the mixer takes them over when the main
// thread renders or publishes (AudioMixer::Publish, once a frame) and when a sound starts:
//   volume   [0, 1] linear gain, clamped when mixed
//   pitch    [0, 3] playback-rate factor (2 = an octave up, half the length); 0 holds the sound
//   loop, mute, ignoreListenerVolume, playOnAwake
//   spatialBlend [0, 1]: 0 sounds the same in both ears wherever the object is (interface, music);
//                1 is heard from where the object is, panned and fading with distance
//   minDistance, maxDistance  metres: full volume within the first, silent beyond the second
// Audible gain = volume * one-shot scale * (ignoreListenerVolume ? 1 : AudioListener::volume()),
// 0 when muted, times the ears' gains of a positioned source. A muted or silent source still
// advances, so unmuting resumes in step.
// Playback advances only as the mixer renders (real time, unaffected by Time::timeScale).
// As a component it plays on enable when playOnAwake is set, falls silent when its object is
// deactivated or destroyed (or the component disabled), and ignores Play while inactive. It also
// works unattached to any object (tools, benchmarks).
// Main thread only, while the mixer may render on a device thread: every call that touches playback
// takes the mixer's lock. The source joins `mixer` for its life; the mixer must not be destroyed while
// it renders, but a mixer destroyed first leaves the source harmless and silent.
#include <mutex>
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
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;    // metres
    float maxDistance = 500.0f;  // metres

    // Heard from where the object is: spatialBlend 1 and the two distances (metres).
    void PlaceInWorld(float fullWithin, float silentBeyond) {
        spatialBlend = 1.0f;
        minDistance = fullWithin;
        maxDistance = silentBeyond;
    }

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
    bool isPlaying() const;
    // One-shots still sounding or held by a pause.
    int oneShotCount() const;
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
    std::unique_lock<std::mutex> Guard() const;
    // Under the mixer's lock, on the main thread: the settings the next renders use.
    void Publish();
    // Under the mixer's lock, on whichever thread renders.
    void MixInto(float* out, int frames, int mixRate);

    AudioMixer* mixer_ = nullptr;
    AudioVoice main_;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<AudioVoice> shots_;
    // The published settings: all the render reads of the fields above.
    StereoGain mixGain_{0, 0};
    float mixPitch_ = 1;
    bool mixLoop_ = false;
};

}  // namespace rw
