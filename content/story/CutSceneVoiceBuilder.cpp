/*
 * Adds the voice component and its audio source to an already built cut-scene set, then fills the
 * voice's lines from each script and its track. Without a manager or its text box it returns null
 * before creating anything.
 */
#include "content/story/CutSceneVoiceBuilder.h"

#include "content/story/CutSceneLines.h"
#include "engine/audio/AudioSource.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutScene_Manager.h"
#include "kits/timeline/TimelinePlayer.h"

namespace rw {

CutSceneVoice* CutSceneVoiceBuilder::Build(const CutSceneObjects& cutScenes) {
    CutScene_Manager* manager = cutScenes.manager;
    if (!manager || !manager->CoversationText) return nullptr;
    auto* voice = manager->gameObject()->AddComponent<CutSceneVoice>();
    GameObject* source = GameObject::Create("CutSceneVoice", manager->CoversationText->gameObject());
    auto* audio = source->AddComponent<AudioSource>();
    // Switching the conversation box on must not start the source by itself.
    audio->playOnAwake = false;
    voice->VoiceSource = audio;
    // By index, so the opening scene's lines are read first.
    for (const auto& [index, script] : cutScenes.scripts) {
        // A script without a player or track still has its lines added, just with no time limit.
        auto* track = script->gameObject()->GetComponent<TimelinePlayer>();
        CutSceneLines::Add(voice->Lines, track && track->track ? track->track.get() : nullptr, script->FatherText,
                           script->PlayerText);
    }
    return voice;
}

}  // namespace rw
