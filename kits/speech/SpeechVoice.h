#pragma once
// How one speaker sounds: the synthesiser's language voice with a variant and its prosody.
#include <string>

namespace rw {

struct SpeechVoice {
    std::string language;  // synthesiser voice name, e.g. "en-gb", "pt-br"
    std::string variant;   // voice variant, e.g. "m3"; empty: the language's own
    int pitch = 50;        // base pitch [0, 100]
    int range = 50;        // pitch range [0, 100]; 0 is a monotone
    int rate = 175;        // words per minute [80, 450]
    float peak = 0.7f;     // loudest sample of a clip after normalising, (0, 1]
};

}  // namespace rw
