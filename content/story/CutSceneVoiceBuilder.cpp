/*
 * Gathers the spoken lines of the built cut-scenes into one CutSceneVoice and works out how long
 * each may last. Build walks the scripts in index order; LineSlots turns a script's timeline steps
 * into one list of slots per speaker, and a speaker's n-th text is paired with that speaker's n-th
 * slot. A line without a slot is still added, with a fit of 0.
 */
#include "content/story/CutSceneVoiceBuilder.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutScene_Manager.h"
#include "kits/timeline/TimelinePlayer.h"

namespace rw {

namespace {

constexpr float kBreathSeconds = 0.3f;  // between one voice's end and the next line

// Seconds from each line's step to the next line's step (or the track's end), in speaking order.
void LineSlots(const TimelineTrack& track, std::vector<float>& father, std::vector<float>& player) {
    std::vector<std::pair<float, bool>> lines;  // time, by the player
    for (const TimelineTrack::Event& e : track.events()) {
        if (e.kind != TimelineTrack::EventKind::Step) continue;
        if (e.name == "ShowFatherText") lines.emplace_back(e.time, false);
        if (e.name == "ShowPlayerText" || e.name == "ExcitedPlayerText") lines.emplace_back(e.time, true);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        // Both speakers share one list because a line has to end before the next, whoever speaks
        // it. Steps at 2 s (father) and 5 s (player) on a 9 s track give the father 5 - 2 - 0.3 =
        // 2.7 and the player 9 - 5 - 0.3 = 3.7. Crowded steps still get 0.5.
        const float next = i + 1 < lines.size() ? lines[i + 1].first : track.duration;
        (lines[i].second ? player : father).push_back(std::max(0.5f, next - lines[i].first - kBreathSeconds));
    }
}

}  // namespace

CutSceneVoice* CutSceneVoiceBuilder::Build(const CutSceneObjects& cutScenes, const CutSceneVoiceTable& voices) {
    CutScene_Manager* manager = cutScenes.manager;
    if (!manager || !manager->CoversationText) return nullptr;
    auto* voice = manager->gameObject()->AddComponent<CutSceneVoice>();
    voice->Voices = voices;
    GameObject* source = GameObject::Create("CutSceneVoice", manager->CoversationText->gameObject());
    auto* audio = source->AddComponent<AudioSource>();
    audio->playOnAwake = false;
    voice->VoiceSource = audio;
    auto add = [voice](bool byPlayer, const std::string& text, float fit) {
        if (text.empty()) return;
        for (CutSceneVoice::Line& l : voice->Lines)
            if (l.byPlayer == byPlayer && l.text == text) {
                // A text repeated by the same speaker is stored once, so it keeps its tightest
                // slot: 2.7 then 1.9 leaves 1.9. A known slot replaces 0, but 0 does not replace a
                // known slot.
                if (fit > 0 && (l.fitSeconds <= 0 || fit < l.fitSeconds)) l.fitSeconds = fit;
                return;
            }
        voice->Lines.push_back({byPlayer, text, fit});
    };
    // By index, so the opening scene's lines are made first.
    for (const auto& [index, script] : cutScenes.scripts) {
        std::vector<float> father, player;
        if (auto* track = script->gameObject()->GetComponent<TimelinePlayer>(); track && track->track)
            LineSlots(*track->track, father, player);
        for (size_t i = 0; i < script->FatherText.size(); ++i)
            add(false, script->FatherText[i], i < father.size() ? father[i] : 0);
        for (size_t i = 0; i < script->PlayerText.size(); ++i)
            add(true, script->PlayerText[i], i < player.size() ? player[i] : 0);
    }
    return voice;
}

}  // namespace rw
