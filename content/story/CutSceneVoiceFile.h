#pragma once
// The cut-scene voices as data/story/voices.json holds them: one voice per speaker, and per
// language the synthesiser's voice with any per-speaker changes.
//   { "speakers": { "father": VOICE, "player": VOICE },
//     "languages": { CODE: { "voice": NAME, "father": VOICE, "player": VOICE }, ... } }
//   VOICE: { "variant": NAME, "pitch": 0..100, "range": 0..100, "rate": 80..450, "peak": (0, 1] },
//   every field optional in a language's change.
// Read at build time, when the voices are made; a language left out has silent cut-scenes. Throws
// rw::DataError naming the file, line and field.
#include <map>
#include <string>

namespace rw {

// How one speaker sounds: the synthesiser's language voice with a variant and its prosody.
struct SpeechVoice {
    std::string language;  // synthesiser voice name, e.g. "en-gb", "pt-br"
    std::string variant;   // voice variant, e.g. "m3"; empty: the language's own
    int pitch = 50;        // base pitch [0, 100]
    int range = 50;        // pitch range [0, 100]; 0 is a monotone
    int rate = 175;        // words per minute [80, 450]
    float peak = 0.7f;     // loudest sample of a clip after normalising, (0, 1]
};

// The two speakers' voices per language code ("en", "de", ...).
struct CutSceneVoiceTable {
    std::map<std::string, SpeechVoice> father, player;
};

class Json;

class CutSceneVoiceFile {
public:
    static CutSceneVoiceTable Load(const std::string& path);
    static CutSceneVoiceTable Parse(const std::string& text, const std::string& fileName);

private:
    static CutSceneVoiceTable read(const Json& root);
};

}  // namespace rw
