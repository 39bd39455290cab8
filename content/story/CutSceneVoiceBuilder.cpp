#include "content/story/CutSceneVoiceBuilder.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutScene_Manager.h"

namespace rw {

CutSceneVoice* CutSceneVoiceBuilder::Build(const CutSceneObjects& cutScenes, const CutSceneVoiceTable& voices) {
    CutScene_Manager* manager = cutScenes.manager;
    if (!manager || !manager->CoversationText) return nullptr;
    auto* voice = manager->gameObject()->AddComponent<CutSceneVoice>();
    voice->Voices = voices;
    GameObject* source = GameObject::Create("CutSceneVoice", manager->CoversationText->gameObject());
    auto* audio = source->AddComponent<AudioSource>();
    audio->playOnAwake = false;
    voice->VoiceSource = audio;
    auto add = [voice](bool byPlayer, const std::string& text) {
        CutSceneVoice::Line line{byPlayer, text};
        auto same = [&](const CutSceneVoice::Line& l) { return l.byPlayer == byPlayer && l.text == text; };
        if (!text.empty() && std::none_of(voice->Lines.begin(), voice->Lines.end(), same))
            voice->Lines.push_back(std::move(line));
    };
    // By index, so the opening scene's lines are made first.
    for (const auto& [index, script] : cutScenes.scripts) {
        for (const std::string& t : script->FatherText) add(false, t);
        for (const std::string& t : script->PlayerText) add(true, t);
    }
    return voice;
}

}  // namespace rw
