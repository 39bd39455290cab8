#pragma once
// Speaks the cut-scene lines: each line a cut-scene shows is played in the language shown, in the
// father's or the player's voice, from the clips made at build time (voices/<language>/, see
// ClipFileName), read on a worker thread when the scene starts (again after a language change). A
// language or a line without its clip is shown as text only. The stored "VoiceVolume" (0..1, 0 = off) is read at each line;
// the text shows whatever it says. A clip still being made when its line appears starts once ready,
// as long as the line is on. Stop cuts it, as does switching the voice source's object off; a pause
// of the game (time scale 0) holds it.
// Lives on the CutScene_Manager's object. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/progress/GameSettings.h"
#include "kits/speech/SpeechBatch.h"

namespace rw {

class CutSceneVoice : public Component {
    RW_COMPONENT(CutSceneVoice)
public:
    static constexpr std::string_view kVolumeKey = GameSettings::VoiceVolume;

    struct Line {
        bool byPlayer = false;
        std::string text;      // as the cut-scene holds it, before translation
        float fitSeconds = 0;  // until the next line comes, less a breath; 0: no limit
    };

    Handle<AudioSource> VoiceSource;
    std::vector<Line> Lines;  // every line the scene's cut-scenes may show

    // A line has just appeared in the conversation box: cuts the previous one and plays this one.
    void Speak(bool byPlayer, const std::string& text);
    void Stop();
    // Blocks until the current language's clips are made (tests, and headless runs that want every
    // line voiced from its first frame).
    void WaitForVoices();
    // The current language's batch; null before Start and when no line has a voice.
    const SpeechBatch* batch() const { return batch_.get(); }
    static std::string CurrentLanguageCode();
    // The file that holds a line's clip in its language's folder, named after the words spoken (as
    // translated), so a changed line never plays an old recording.
    static std::string ClipFileName(bool byPlayer, const std::string& spokenText);
    // The folder of a language's clips: voices/<code> of the game's built data.
    static std::string ClipFolder(const std::string& languageCode);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Prepare();
    void PlayIfReady();

    std::shared_ptr<SpeechBatch> batch_;  // a copy made from a template shares it: the clips are immutable
    std::string batchLanguage_;
    std::vector<size_t> lineOf_;  // batch entry -> index into Lines
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t pending_ = kNone;  // batch entry whose line is on but whose clip was not ready
    float pendingVolume_ = 0;
    bool reported_ = false;     // the batch's time is in the trace
    bool heldByPause_ = false;  // the voice was paused with the game
};

}  // namespace rw
