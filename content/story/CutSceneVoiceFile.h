#pragma once
// The cut-scene voices as data/story/voices.json holds them: one voice per speaker, and per
// language the synthesiser's voice with any per-speaker changes.
//   { "speakers": { "father": VOICE, "player": VOICE },
//     "languages": { CODE: { "voice": NAME, "father": VOICE, "player": VOICE }, ... } }
//   VOICE: { "variant": NAME, "pitch": 0..100, "range": 0..100, "rate": 80..450, "peak": (0, 1] },
//   every field optional in a language's change.
// A language left out has silent cut-scenes. Throws rw::DataError naming the file, line and field.
#include <string>

#include "game/play/CutSceneVoice.h"

namespace rw {

class Json;

class CutSceneVoiceFile {
public:
    static CutSceneVoiceTable Load(const std::string& path);
    static CutSceneVoiceTable Parse(const std::string& text, const std::string& fileName);

private:
    static CutSceneVoiceTable read(const Json& root);
};

}  // namespace rw
