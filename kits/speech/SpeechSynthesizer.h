#pragma once
// Text to speech on the system's espeak-ng: a line in, a mono clip out. The library holds one
// process-wide state, so every call is serialised here; any thread may call. A missing data set or
// voice logs one line (once per data set or voice) and gives null, so callers play silence.
#include <atomic>
#include <string>

#include "engine/audio/AudioClip.h"
#include "kits/speech/SpeechVoice.h"

namespace rw {

class SpeechSynthesizer {
public:
    SpeechSynthesizer() = delete;

    // `text` is UTF-8. Null when the synthesiser is unavailable, the voice is unknown, the text is
    // empty or `cancel` turns true while it speaks. Takes about 1/50 of the line's length.
    static AudioClipPtr Speak(const std::string& text, const SpeechVoice& voice, const std::string& clipName,
                              const std::atomic<bool>* cancel = nullptr);
    // True when the data set loads (loads it on the first call).
    static bool Available();
    // Uses the data folder that holds espeak-ng-data (empty: the system's) from the next call on.
    static void UseDataPath(const std::string& path);
};

}  // namespace rw
