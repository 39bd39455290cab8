/*
 * Speaks a line into memory through espeak-ng and turns the samples into a clip with a common
 * peak. One lock guards the shared engine state and is held for the whole line, so a second caller
 * waits until the first has finished. The library is started by the first call that needs it, and
 * the outcome is remembered until the data path changes. Samples arrive through a callback that
 * also carries the cancel request into the library.
 */
#include "kits/speech/SpeechSynthesizer.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace rw {
namespace {

struct Engine {
    std::mutex lock;  // the library's state is process-wide
    // Set before the start is attempted, so a failed start is not repeated for each line;
    // UseDataPath clears it.
    bool tried = false;
    bool ok = false;
    int sampleRate = 0;
    std::string dataPath;
    std::set<std::string> missingVoices;  // said once each
};

Engine& engine() {
    static Engine e;
    return e;
}

struct Capture {
    std::vector<short> samples;
    const std::atomic<bool>* cancel = nullptr;
};

int onSamples(short* wav, int count, espeak_EVENT* events) {
    // The pointer given to espeak_Synth comes back in the events; without it there is nowhere to
    // put the samples.
    auto* capture = events ? static_cast<Capture*>(events->user_data) : nullptr;
    if (!capture) return 0;
    if (capture->cancel && capture->cancel->load(std::memory_order_relaxed)) return 1;  // abort the line
    if (wav && count > 0) capture->samples.insert(capture->samples.end(), wav, wav + count);
    return 0;
}

// Held lock. The library's own start-up would end the process when its data is missing.
bool start(Engine& e) {
    if (e.tried) return e.ok;
    e.tried = true;
    espeak_ng_InitializePath(e.dataPath.empty() ? nullptr : e.dataPath.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    // In synchronous mode espeak_Synth returns only after the callbacks are through, which lets
    // Speak keep its Capture on the stack.
    if (status == ENS_OK) status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    const int rate = status == ENS_OK ? espeak_ng_GetSampleRate() : 0;
    e.ok = rate >= AudioClip::kMinSampleRate && rate <= AudioClip::kMaxSampleRate;
    if (!e.ok) {
        char why[256] = "";
        espeak_ng_GetStatusCodeMessage(status, why, sizeof why);
        espeak_ng_ClearErrorContext(&context);
        Log::Warning("speech: the espeak-ng data " +
                     (e.dataPath.empty() ? std::string("of the system") : "under " + e.dataPath) + " does not load (" +
                     why + "); cut-scene lines stay silent");
        return false;
    }
    e.sampleRate = rate;
    espeak_SetSynthCallback(onSamples);
    return true;
}

bool useVoice(Engine& e, const SpeechVoice& v) {
    const std::string name = v.variant.empty() ? v.language : v.language + "+" + v.variant;
    if (espeak_SetVoiceByName(name.c_str()) != EE_OK) {
        if (e.missingVoices.insert(name).second)
            Log::Warning("speech: no espeak-ng voice \"" + name + "\"; its lines stay silent");
        return false;
    }
    // These settings stay in the library from one line to the next, so all three are set for every
    // line, clamped to their ranges.
    espeak_SetParameter(espeakRATE, std::clamp(v.rate, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
    espeak_SetParameter(espeakPITCH, std::clamp(v.pitch, 0, 100), 0);
    espeak_SetParameter(espeakRANGE, std::clamp(v.range, 0, 100), 0);
    return true;
}

// Speech level differs by voice and language; a common peak lets one volume serve all of them.
// Synthetic speech peaks about 8 times above its mean level, so a gentle soft limit (tanh) lifts
// the level by about 4.5 dB, enough to carry over the music, while keeping the peak where it was.
std::vector<float> normalised(const std::vector<short>& pcm, float peak) {
    constexpr float kDrive = 2.0f;
    std::vector<float> out(pcm.size());
    // Starting at 1 keeps the division below defined for an all-zero clip. The int conversion lets
    // -32768 have a positive magnitude.
    int loudest = 1;
    for (short s : pcm) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    const float in = kDrive / static_cast<float>(loudest);
    const float gain = std::clamp(peak, 0.01f, 1.0f) / std::tanh(kDrive);
    // The loudest sample becomes tanh(2) / tanh(2) * peak, exactly the peak. One half as loud
    // becomes tanh(1) / tanh(2), about 0.79 of the peak instead of 0.5.
    for (size_t i = 0; i < pcm.size(); ++i) out[i] = std::tanh(static_cast<float>(pcm[i]) * in) * gain;
    return out;
}

}  // namespace

AudioClipPtr SpeechSynthesizer::Speak(const std::string& text, const SpeechVoice& voice, const std::string& clipName,
                                      const std::atomic<bool>* cancel) {
    if (text.empty()) return nullptr;
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    if (!start(e) || !useVoice(e, voice)) return nullptr;
    Capture capture;
    capture.cancel = cancel;
    const espeak_ERROR status = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, &capture);
    if (status != EE_OK || capture.samples.empty()) return nullptr;
    // An aborted line may have left samples from before the cancel; they are dropped so that no
    // half-spoken clip gets out.
    if (cancel && cancel->load(std::memory_order_relaxed)) return nullptr;
    return AudioClip::Create(clipName, 1, e.sampleRate, normalised(capture.samples, voice.peak));
}

bool SpeechSynthesizer::Available() {
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    return start(e);
}

void SpeechSynthesizer::UseDataPath(const std::string& path) {
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    // Only a start that succeeded is shut down. Clearing the flags makes the next call load from
    // the new path, and clearing the voice names lets a voice missing there be reported again.
    if (e.tried && e.ok) espeak_Terminate();
    e.dataPath = path;
    e.tried = e.ok = false;
    e.missingVoices.clear();
}

}  // namespace rw
