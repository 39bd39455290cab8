/*
 * Finds the recorded clip for each cut-scene line in the current language, has them made as one
 * batch, and plays the one whose line is on. Prepare builds the batch and fills lineOf_, which
 * leads from a batch entry back to its line. Speak looks a line up there and leaves the entry in
 * pending_; PlayIfReady, tried at once and again from Update, turns it into sound. A current
 * language code that differs from batchLanguage_ leads to a new Prepare.
 */
#include "game/play/CutSceneVoice.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "kits/localization/Localization.h"

namespace rw {

// Falls back to "en" before the localization is loaded and for an index outside the language list.
std::string CutSceneVoice::CurrentLanguageCode() {
    if (!loc::Localization::loaded()) return "en";
    const auto& languages = loc::Localization::Languages();
    const int i = loc::Localization::CurrentLanguage();
    return i >= 0 && static_cast<size_t>(i) < languages.size() ? languages[static_cast<size_t>(i)].code : "en";
}

std::string CutSceneVoice::ClipFileName(bool byPlayer, const std::string& spokenText) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a: stable across builds and machines
    // Bytes are taken unsigned: a signed char above 127 would be sign-extended and give accented
    // text another file name.
    for (unsigned char c : spokenText) hash = (hash ^ c) * 1099511628211ull;
    char name[40];
    std::snprintf(name, sizeof name, "%s-%016llx.ogg", byPlayer ? "player" : "father",
                  static_cast<unsigned long long>(hash));
    return name;
}

std::string CutSceneVoice::ClipFolder(const std::string& languageCode) {
    return Application::BuiltDataPath("voices/" + languageCode);
}

void CutSceneVoice::Start() { Prepare(); }

void CutSceneVoice::Prepare() {
    // pending_ and lineOf_ index into the batch being replaced, so they are cleared along with it.
    pending_ = kNone;
    batch_.reset();
    lineOf_.clear();
    reported_ = false;
    batchLanguage_ = CurrentLanguageCode();
    if (Lines.empty()) return;
    const std::string folder = ClipFolder(batchLanguage_);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Info("cut-scene voices: none for language \"" + batchLanguage_ + "\"; the lines show as text");
        return;
    }
    std::vector<SpeechRequest> requests;
    size_t missing = 0;
    for (size_t i = 0; i < Lines.size(); ++i) {
        const Line& line = Lines[i];
        const std::string spoken = Text::Translate(line.text);
        std::string path = folder + "/" + ClipFileName(line.byPlayer, spoken);
        if (!std::filesystem::is_regular_file(path, ec)) {
            ++missing;
            continue;
        }
        requests.push_back({std::move(path),
                            "Voice_" + batchLanguage_ + (line.byPlayer ? "_Player_" : "_Father_") + std::to_string(i),
                            spoken, line.fitSeconds});
        lineOf_.push_back(i);
    }
    if (missing > 0)
        Log::Info("cut-scene voices: " + std::to_string(missing) + " line(s) of \"" + batchLanguage_ +
                  "\" have no recording and show as text");
    if (requests.empty()) return;
    batch_ = std::make_shared<SpeechBatch>(std::move(requests));
}

void CutSceneVoice::Speak(bool byPlayer, const std::string& text) {
    // Comes before the early returns, so the previous line is cut even when the new one has no
    // voice.
    Stop();
    if (CurrentLanguageCode() != batchLanguage_) Prepare();
    const float volume = GameSettings::Float(kVolumeKey);
    if (volume <= 0 || !batch_) return;
    for (size_t k = 0; k < lineOf_.size(); ++k) {
        const Line& line = Lines[lineOf_[k]];
        // Compares the untranslated text. Of two equal lines by one speaker the first serves, as
        // both lead to the same file.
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
    // Cleared before the checks, so an entry without a clip or an active source is dropped rather
    // than tried each frame.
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
    // Waits while a line is pending, because Prepare would drop it.
    if (pending_ == kNone && CurrentLanguageCode() != batchLanguage_) Prepare();
    // The line's text holds while the game is paused, and so does its voice.
    const bool paused = Time::timeScale() == 0;
    // heldByPause_ turns true only when a playing voice was paused here, so a clip that starts
    // during the pause is still caught, and UnPause follows only such a hold.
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
