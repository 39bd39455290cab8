/*
 * Reads the voice table from JSON by layering: built-in defaults, then the speaker's own voice,
 * then the language's changes. Load and Parse both end in read, which applies voice once per layer
 * and stores one finished voice per speaker and language code.
 */
#include "content/story/CutSceneVoiceFile.h"

#include <initializer_list>

#include "engine/core/Json.h"

namespace rw {

namespace {

// Rejects misspelt or misplaced fields, which would otherwise be ignored silently; it does not
// demand that the known ones are present.
void onlyFields(const Json& j, std::initializer_list<const char*> known) {
    if (!j.isObject()) j.fail("expected an object");
    for (const auto& [key, value] : j.members()) {
        bool ok = false;
        for (const char* k : known) ok = ok || key == k;
        if (!ok) value.fail("unknown field \"" + key + "\"");
    }
}

// Fields of `j` over `v`.
SpeechVoice voice(const Json& j, SpeechVoice v) {
    // `v` is a copy holding the layer below, so a field left out keeps that layer's value and the
    // caller's voice is unchanged.
    onlyFields(j, {"variant", "pitch", "range", "rate", "peak"});
    v.variant = j.getString("variant", v.variant);
    if (j.has("pitch")) v.pitch = j["pitch"].asCount(100);
    if (j.has("range")) v.range = j["range"].asCount(100);
    if (const Json* rate = j.find("rate")) {
        v.rate = rate->asInt();
        if (v.rate < 80 || v.rate > 450) rate->fail("words per minute from 80 to 450");
    }
    if (const Json* peak = j.find("peak")) {
        v.peak = peak->asFloatAbove(0, 1);
    }
    return v;
}

}  // namespace

CutSceneVoiceTable CutSceneVoiceFile::Load(const std::string& path) { return read(Json::ParseFile(path)); }

CutSceneVoiceTable CutSceneVoiceFile::Parse(const std::string& text, const std::string& fileName) {
    return read(Json::Parse(text, fileName));
}

CutSceneVoiceTable CutSceneVoiceFile::read(const Json& root) {
    onlyFields(root, {"speakers", "languages"});
    const Json& speakers = root["speakers"];
    onlyFields(speakers, {"father", "player"});
    const SpeechVoice father = voice(speakers["father"], {});
    const SpeechVoice player = voice(speakers["player"], {});
    CutSceneVoiceTable table;
    const Json& languages = root["languages"];
    if (!languages.isObject()) languages.fail("expected an object of language codes");
    for (const auto& [code, entry] : languages.members()) {
        onlyFields(entry, {"voice", "father", "player"});
        const std::string& name = entry["voice"].asString();
        if (name.empty()) entry["voice"].fail("a synthesiser voice name");
        // Fresh copies for each language, so one language's changes never reach the next. If the
        // father has pitch 40 and a language gives him only rate 150, he ends with both. The voice
        // name is set beforehand, and no change can alter it, as "language" is not an accepted
        // field.
        SpeechVoice f = father, p = player;
        f.language = p.language = name;
        if (const Json* j = entry.find("father")) f = voice(*j, f);
        if (const Json* j = entry.find("player")) p = voice(*j, p);
        table.father[code] = f;
        table.player[code] = p;
    }
    return table;
}

}  // namespace rw
