/*
 * Connects the mixer to SDL through a ring buffer: TopUp renders into the ring and SDL's callback
 * reads from it. Open chooses between this path and a SilentAudioDevice attached to the frames.
 */
#include "app/window/SdlAudioOutput.h"

#include <SDL.h>

#include <span>

#include "engine/core/Log.h"

namespace rw {

namespace {
constexpr int kRingFrames = 16384;
}

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer), ring_(kRingFrames) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing the device ends the callbacks before ring_, which they read, is destroyed.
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
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the card takes
    if (!device_) return goSilent(SDL_GetError());
    // Two device buffers plus a frame's worth ahead covers a late frame without an audible gap.
    targetFrames_ = 2 * have.samples + mixer_.sampleRate() / 30;
    // Filled before the device is unpaused, so the first callback finds sound. At 48000 Hz with
    // 1024-frame buffers the target is 2048 + 1600 = 3648 frames.
    ring_.TopUp(mixer_, targetFrames_);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::TopUp() {
    // With no device the SilentAudioDevice has the mixer, so nothing is rendered here.
    if (device_) ring_.TopUp(mixer_, targetFrames_);
}

void SdlAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // The span counts floats, not frames: 1024 stereo frames are 8192 bytes, or 2048 floats.
    out->ring_.Read(std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace rw
