/*
 * Makes the clips for the scene's lines as one batch per language, then plays each line as the
 * cut-scene shows it. Prepare fills lineOf_ in step with the requests, so a batch entry leads back
 * to its line. Speak stores the matching entry in pending_, and PlayIfReady, tried at once and
 * then in each Update, plays it when the clip exists. A changed language leads back through
 * Prepare, either at the next Speak or in an Update with no line pending.
 */
#include "game/play/CutSceneVoice.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "kits/localization/Localization.h"

namespace rw {

std::string CutSceneVoice::CurrentLanguageCode() {
    if (!loc::Localization::loaded()) return "en";
    const auto& languages = loc::Localization::Languages();
    const int i = loc::Localization::CurrentLanguage();
    return i >= 0 && static_cast<size_t>(i) < languages.size() ? languages[static_cast<size_t>(i)].code : "en";
}

void CutSceneVoice::Start() { Prepare(); }

void CutSceneVoice::Prepare() {
    // The entry numbers belong to the old batch, so a pending one is dropped before they are dealt
    // out anew.
    pending_ = kNone;
    batch_.reset();
    lineOf_.clear();
    reported_ = false;
    batchLanguage_ = CurrentLanguageCode();
    auto father = Voices.father.find(batchLanguage_);
    auto player = Voices.player.find(batchLanguage_);
    std::vector<SpeechRequest> requests;
    for (size_t i = 0; i < Lines.size(); ++i) {
        const Line& line = Lines[i];
        const auto& table = line.byPlayer ? Voices.player : Voices.father;
        const auto voice = line.byPlayer ? player : father;
        if (voice == table.end()) continue;
        requests.push_back({Text::Translate(line.text), voice->second,
                            "Voice_" + batchLanguage_ + (line.byPlayer ? "_Player_" : "_Father_") + std::to_string(i),
                            line.fitSeconds});
        // Lines without a voice get no entry, so entry and line numbers can differ: for the lines
        // player, father, father with only a father's voice, lineOf_ is {1, 2}.
        lineOf_.push_back(i);
    }
    if (requests.empty()) {
        if (!Lines.empty()) Log::Info("cut-scene voices: none for language \"" + batchLanguage_ + "\"");
        return;
    }
    batch_ = std::make_shared<SpeechBatch>(std::move(requests));
}

void CutSceneVoice::Speak(bool byPlayer, const std::string& text) {
    Stop();
    if (CurrentLanguageCode() != batchLanguage_) Prepare();
    const float volume = GameSettings::Float(kVolumeKey);
    if (volume <= 0 || !batch_) return;
    for (size_t k = 0; k < lineOf_.size(); ++k) {
        const Line& line = Lines[lineOf_[k]];
        // The match is made on the untranslated text. If one speaker has the same text twice, the
        // first entry serves both.
        if (line.byPlayer != byPlayer || line.text != text) continue;
        pending_ = k;
        pendingVolume_ = volume;
        PlayIfReady();
        return;
    }
}

void CutSceneVoice::PlayIfReady() {
    if (pending_ == kNone || !batch_ || !batch_->ready(pending_)) return;
    AudioClipPtr clip = batch_->clip(pending_);
    // Cleared before the checks below, so a line with no clip or a switched-off source is dropped,
    // not tried again every frame.
    pending_ = kNone;
    if (!clip || !VoiceSource || !VoiceSource->gameObject()->activeInHierarchy()) return;
    VoiceSource->clip = std::move(clip);
    VoiceSource->volume = pendingVolume_;
    VoiceSource->loop = false;
    VoiceSource->Play();
}

void CutSceneVoice::Stop() {
    pending_ = kNone;
    heldByPause_ = false;
    if (VoiceSource) VoiceSource->Stop();
}

void CutSceneVoice::WaitForVoices() {
    if (CurrentLanguageCode() != batchLanguage_ || (!batch_ && !Lines.empty())) Prepare();
    if (batch_) batch_->Wait();
}

void CutSceneVoice::Update() {
    if (batch_ && !reported_ && batch_->done()) {
        reported_ = true;
        Log::Trace("cut-scene voices: " + std::to_string(batch_->size()) + " lines (" + batchLanguage_ + ") made in " +
                   std::to_string(batch_->seconds()) + " s");
    }
    if (pending_ != kNone) {
        // The line went with its box: nothing to say any more.
        if (!VoiceSource || !VoiceSource->gameObject()->activeInHierarchy()) pending_ = kNone;
        PlayIfReady();
    }
    // Prepare would drop a pending line, so the switch of language waits until none is left.
    if (pending_ == kNone && CurrentLanguageCode() != batchLanguage_) Prepare();
    // The line's text holds while the game is paused, and so does its voice.
    const bool paused = Time::timeScale() == 0;
    // heldByPause_ is set only when a playing voice was paused here, so UnPause runs only for a
    // pause made by this method.
    if (VoiceSource && paused != heldByPause_) {
        if (paused && VoiceSource->isPlaying()) {
            VoiceSource->Pause();
            heldByPause_ = true;
        } else if (!paused) {
            VoiceSource->UnPause();
            heldByPause_ = false;
        }
    }
}

void CutSceneVoice::OnDestroy() { batch_.reset(); }

void CutSceneVoice::RemapReferences(const CloneMap& map) { VoiceSource = map.Remap(VoiceSource); }

}  // namespace rw
