#pragma once
// Sound through SDL: the device's callback thread only drains an AudioRing, and the main loop keeps
// the ring topped up from the mixer each frame (see AudioMixer.h). Without a sound device the run
// goes on silent, with one log line, and playback still advances with the frames.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRing.h"
#include "engine/audio/SilentAudioDevice.h"

namespace rw {

class SdlAudioOutput {
public:
    explicit SdlAudioOutput(AudioMixer& mixer);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device; false (and silent playback) when there is none.
    bool Open();
    // Main thread, once per frame: render ahead so the device never runs dry.
    void TopUp();
    bool open() const { return device_ != 0; }

private:
    static void Callback(void* self, unsigned char* stream, int bytes);

    AudioMixer& mixer_;
    AudioRing ring_;
    unsigned device_ = 0;
    int targetFrames_ = 0;
    std::unique_ptr<SilentAudioDevice> silent_;
};

}  // namespace rw
