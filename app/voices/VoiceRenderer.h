#pragma once
// Records every cut-scene line in every language that has a voice, as the game will look for them:
// OUT/<code>/<CutSceneVoice::ClipFileName>, with OUT/<code>/lines.tsv listing what each file says.
// A line too long for the time it has before the next one is spoken again faster (up to
// kMaxSpeedUp), then brought to its voice's peak level. Files of lines no longer in the data are
// removed; a file whose line, time and voice are unchanged is kept, so a rebuild redoes only what
// changed.
#include <string>
#include <vector>

#include "app/voices/EspeakProgram.h"
#include "content/story/CutSceneVoiceFile.h"
#include "game/play/CutSceneVoice.h"

namespace rw {

struct VoiceJob {
    std::string language;  // the game's code, e.g. "de"
    SpeechVoice voice;
    bool byPlayer = false;
    std::string text;  // as spoken, translated
    float fitSeconds = 0;
    std::string file;  // name inside the language's folder
};

class VoiceRenderer {
public:
    static constexpr float kMaxSpeedUp = 1.5f;
    static constexpr float kQuality = 0.3f;  // libvorbis' scale

    VoiceRenderer(EspeakProgram program, std::string outDir)
        : program_(std::move(program)), outDir_(std::move(outDir)) {}

    // One job per line and language with a voice for its speaker. `languages` are the game's codes
    // in the order of its language list, with `translate(index, text)` giving a line in one.
    template <class Translate>
    static std::vector<VoiceJob> Jobs(const std::vector<CutSceneVoice::Line>& lines, const CutSceneVoiceTable& voices,
                                      const std::vector<std::string>& languages, Translate translate);
    // Records the jobs on `threads` workers. Returns the number that failed (each logged to stderr).
    int Run(const std::vector<VoiceJob>& jobs, int threads) const;
    // Brings a spoken line to `peak`: synthetic speech peaks about 8 times above its mean level, so
    // a gentle soft limit (tanh) lifts it about 4.5 dB, enough to carry over the music.
    static std::vector<float> Normalised(const std::vector<float>& samples, float peak);

private:
    std::string record(const VoiceJob& job, const std::string& scratch) const;  // empty, or why it failed

    EspeakProgram program_;
    std::string outDir_;
};

template <class Translate>
std::vector<VoiceJob> VoiceRenderer::Jobs(const std::vector<CutSceneVoice::Line>& lines,
                                          const CutSceneVoiceTable& voices, const std::vector<std::string>& languages,
                                          Translate translate) {
    std::vector<VoiceJob> jobs;
    for (size_t index = 0; index < languages.size(); ++index) {
        const std::string& code = languages[index];
        for (const CutSceneVoice::Line& line : lines) {
            const auto& table = line.byPlayer ? voices.player : voices.father;
            const auto voice = table.find(code);
            if (voice == table.end()) continue;
            std::string spoken = translate(static_cast<int>(index), line.text);
            std::string file = CutSceneVoice::ClipFileName(line.byPlayer, spoken);
            bool seen = false;
            for (VoiceJob& j : jobs)
                if (j.language == code && j.file == file) {
                    seen = true;
                    if (line.fitSeconds > 0 && (j.fitSeconds <= 0 || line.fitSeconds < j.fitSeconds))
                        j.fitSeconds = line.fitSeconds;
                }
            if (!seen)
                jobs.push_back(
                    {code, voice->second, line.byPlayer, std::move(spoken), line.fitSeconds, std::move(file)});
        }
    }
    return jobs;
}

}  // namespace rw
