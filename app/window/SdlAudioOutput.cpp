/*
 * Ties the mixer to an SDL playback device, whose callback thread pulls each block through
 * Callback. Open starts that device or, at either failure, a silent one attached to the frames.
 * Publish acts only with a real device.
 */
#include "app/window/SdlAudioOutput.h"

#include <SDL.h>

#include <span>

#include "engine/core/Log.h"

namespace rw {

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for a callback in progress, so the mixer is never rendered past this point.
    if (device_) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
    auto goSilent = [&](const char* why) {
        Log::Warning(std::string("audio: no sound device (") + why + "); playing silently");
        silent_ = std::make_unique<SilentAudioDevice>(mixer_);
        silent_->AttachToFrames();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return goSilent(SDL_GetError());
    SDL_AudioSpec want{}, have{};
    want.freq = mixer_.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // Counted in stereo frames: 1024 of two floats make 8192 bytes a callback.
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the card takes
    if (!device_) return goSilent(SDL_GetError());
    // SDL opens a device paused, so the settings are published before the first callback can run.
    mixer_.Publish();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Publish() {
    if (device_) mixer_.Publish();
}

void SdlAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // SDL gives the length in bytes: 8192 become 2048 floats, left and right in turn.
    out->mixer_.RenderFromDevice(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace rw
