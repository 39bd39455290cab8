#pragma once
// Speaks a line with the espeak-ng program (started with an argument list, no shell) into a WAV file
// and reads it back. The program runs at build time only: the game plays what it recorded and links
// no speech library.
#include <string>
#include <vector>

#include "content/story/CutSceneVoiceFile.h"

namespace rw {

struct SpokenLine {
    std::vector<float> samples;  // mono, [-1, 1]
    int sampleRate = 0;          // Hz
    std::string error;           // empty when the line was spoken
    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0;
    }
};

class EspeakProgram {
public:
    // `program`: the espeak-ng executable, looked up in PATH when it has no slash.
    explicit EspeakProgram(std::string program) : program_(std::move(program)) {}

    // `text` is UTF-8; `scratchWav` is a file the program may write (removed afterwards).
    SpokenLine Speak(const std::string& text, const SpeechVoice& voice, const std::string& scratchWav) const;

private:
    std::string program_;
};

}  // namespace rw
