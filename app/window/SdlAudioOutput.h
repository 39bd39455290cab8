#pragma once
// Sound through SDL: the device's callback thread mixes every block itself (AudioMixer::
// RenderFromDevice), so the sound plays on through a long frame or a window held at a low frame rate
// in the background. The main loop only publishes the sources' settings once a frame. Without a
// sound device the run goes on silent, with one log line, and playback still advances with the
// frames.
#include <memory>

#include "engine/audio/AudioMixer.h"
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
    // Main thread, once per frame: what the device mixes next.
    void Publish();
    bool open() const { return device_ != 0; }

private:
    static void Callback(void* self, unsigned char* stream, int bytes);

    AudioMixer& mixer_;
    unsigned device_ = 0;
    std::unique_ptr<SilentAudioDevice> silent_;
};

}  // namespace rw
