// Recording the cut-scene voices at build time: a line in each of the game's languages comes out as
// speech of a plausible length at its voice's peak, the two speakers differ in pitch, an unknown
// voice fails with a message, a line too long for its time is sped up to fit, a rebuild redoes only
// what changed, and the build's own recordings cover every line the game will look for.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "app/voices/EspeakProgram.h"
#include "app/voices/VoiceRenderer.h"
#include "app/voices/VorbisWriter.h"
#include "content/story/CutSceneLines.h"
#include "content/story/StoryContent.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/platform/Application.h"
#include "kits/localization/Localization.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

SpeechVoice Voice(const std::string& language, const std::string& variant = "", int pitch = 50) {
    SpeechVoice v;
    v.language = language;
    v.variant = variant;
    v.pitch = pitch;
    return v;
}

const EspeakProgram& Program() {
    static const EspeakProgram program("espeak-ng");
    return program;
}

// A line as the build records it: spoken, normalised and encoded, then read back as the game does.
AudioClipPtr Recorded(const std::string& text, const SpeechVoice& voice, const fs::path& folder) {
    fs::create_directories(folder);
    SpokenLine line = Program().Speak(text, voice, (folder / "scratch.wav").string());
    if (!line.error.empty()) return nullptr;
    const fs::path file = folder / "line.ogg";
    if (!VorbisWriter::Write(file.string(), VoiceRenderer::Normalised(line.samples, voice.peak), line.sampleRate,
                             VoiceRenderer::kQuality)
             .empty())
        return nullptr;
    return OggVorbisFile::Load(file.string(), "Line");
}

fs::path Scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("rw-voices-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Median fundamental of the voiced 40 ms windows, by autocorrelation over 60..400 Hz.
float MedianPitch(const AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    const int rate = clip.sampleRate(), window = rate / 25;
    const float loud = Rms(s);
    std::vector<float> found;
    for (size_t at = 0; at + static_cast<size_t>(window) * 2 < s.size(); at += static_cast<size_t>(window)) {
        std::vector<float> w(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at) + window);
        if (Rms(w) < loud) continue;  // the louder, voiced part
        double best = 0;
        int bestLag = 0;
        for (int lag = rate / 400; lag <= rate / 60; ++lag) {
            double c = 0;
            for (int i = 0; i < window; ++i)
                c += static_cast<double>(s[at + static_cast<size_t>(i)]) * s[at + static_cast<size_t>(i + lag)];
            if (c > best) best = c, bestLag = lag;
        }
        if (bestLag) found.push_back(static_cast<float>(rate) / static_cast<float>(bestLag));
    }
    if (found.empty()) return 0;
    std::nth_element(found.begin(), found.begin() + static_cast<long>(found.size() / 2), found.end());
    return found[found.size() / 2];
}

struct LanguageLine {
    const char* voice;
    const char* line;
};

class SpeechLanguages : public ::testing::TestWithParam<LanguageLine> {};

TEST_P(SpeechLanguages, ALineComesOutAsSpeechOfAPlausibleLength) {
    const LanguageLine p = GetParam();
    SpeechVoice v = Voice(p.voice, "m3");
    v.rate = 160;
    const fs::path folder = Scratch(std::string("lang-") + p.voice);
    AudioClipPtr clip = Recorded(p.line, v, folder);
    fs::remove_all(folder);
    ASSERT_NE(clip, nullptr) << p.voice;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->name(), "Line");
    // Six to ten words at 160 a minute, with the pauses a sentence has.
    EXPECT_GT(clip->length(), 1.2f) << p.voice;
    EXPECT_LT(clip->length(), 6.0f) << p.voice;
    const auto& s = clip->samples();
    const float peak = std::abs(
        *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(peak, v.peak, 0.08f) << "normalised to the voice's peak (lossy encoding moves it a few per cent)";
    EXPECT_GT(Rms(s), peak / 20) << "mostly silence";
}

INSTANTIATE_TEST_SUITE_P(GameLanguages, SpeechLanguages,
                         ::testing::Values(LanguageLine{"en", "Good shooting. That's the last of them for today."},
                                           LanguageLine{"de", "Guter Schuss. Das sind die letzten für heute."},
                                           LanguageLine{"fr", "Beau tir. Ce sont les derniers pour aujourd'hui."},
                                           LanguageLine{"es", "Buen disparo. Son los últimos por hoy."},
                                           LanguageLine{"it", "Bel colpo. Sono gli ultimi per oggi."},
                                           LanguageLine{"pt-br", "Belo tiro. São os últimos por hoje."},
                                           LanguageLine{"pl", "Dobry strzał. To ostatnie na dziś."},
                                           LanguageLine{"ru", "Хороший выстрел. На сегодня это последние."}));

TEST(VoiceRecording, TheFathersAndThePlayersVoicesDifferInPitch) {
    const std::string line = "Keep low and let them settle before you shoot.";
    const fs::path folder = Scratch("pitch");
    AudioClipPtr father = Recorded(line, Voice("en", "m3", 30), folder / "father");
    AudioClipPtr player = Recorded(line, Voice("en", "m1", 90), folder / "player");
    fs::remove_all(folder);
    ASSERT_TRUE(father && player);
    const float low = MedianPitch(*father), high = MedianPitch(*player);
    EXPECT_GT(low, 60);
    EXPECT_GT(high, low * 1.3f) << "father " << low << " Hz, player " << high << " Hz";
}

TEST(VoiceRecording, AnUnknownVoiceOrProgramFailsWithAMessage) {
    const fs::path folder = Scratch("unknown");
    SpokenLine line = Program().Speak("Hello.", Voice("xx-nowhere"), (folder / "s.wav").string());
    EXPECT_NE(line.error.find("xx-nowhere"), std::string::npos) << line.error;
    EXPECT_TRUE(line.samples.empty());
    line = EspeakProgram("no-such-speech-program").Speak("Hello.", Voice("en"), (folder / "s.wav").string());
    EXPECT_NE(line.error.find("no-such-speech-program"), std::string::npos) << line.error;
    EXPECT_TRUE(Program().Speak("Hello <&> \"you\".", Voice("en"), (folder / "s.wav").string()).error.empty())
        << "markup characters in a line are spoken, not read as markup";
    fs::remove_all(folder);
}

TEST(VoiceRecording, ALineTooLongForItsTimeIsSpokenFasterAndARebuildRedoesOnlyWhatChanged) {
    const fs::path out = Scratch("render");
    const std::string text = "If the wind holds. Now call the dog and let's carry these birds home.";
    SpeechVoice v = Voice("en", "m3");
    v.rate = 140;
    const float natural = Program().Speak(text, v, (out / "n.wav").string()).seconds();
    ASSERT_GT(natural, 1);
    const VoiceRenderer renderer(Program(), out.string());
    std::vector<VoiceJob> jobs = {{"en", v, false, text, natural * 0.8f, "father-fitted.ogg"},
                                  {"en", v, true, text, natural * 2, "player-roomy.ogg"}};
    ASSERT_EQ(renderer.Run(jobs, 2), 0);
    AudioClipPtr fitted = OggVorbisFile::Load((out / "en/father-fitted.ogg").string(), "F");
    AudioClipPtr roomy = OggVorbisFile::Load((out / "en/player-roomy.ogg").string(), "R");
    ASSERT_TRUE(fitted && roomy);
    EXPECT_LE(fitted->length(), natural * 0.8f);
    EXPECT_GT(fitted->length(), natural / VoiceRenderer::kMaxSpeedUp);
    EXPECT_NEAR(roomy->length(), natural, 0.08f) << "a line with room keeps its pace";

    // Unchanged lines keep their files; a line gone from the data loses its file.
    const auto kept = fs::last_write_time(out / "en/player-roomy.ogg");
    jobs.erase(jobs.begin());
    ASSERT_EQ(renderer.Run(jobs, 2), 0);
    EXPECT_EQ(fs::last_write_time(out / "en/player-roomy.ogg"), kept);
    EXPECT_FALSE(fs::exists(out / "en/father-fitted.ogg"));
    jobs[0].voice.pitch = 80;  // a changed voice records again
    ASSERT_EQ(renderer.Run(jobs, 1), 0);
    EXPECT_NE(fs::last_write_time(out / "en/player-roomy.ogg"), kept);
    fs::remove_all(out);
}

// What the build recorded is what the game looks for: every line of every cut-scene, in every
// language with a voice, in the time it has.
TEST(VoiceRecording, TheBuildRecordedEveryLineTheGameWillLookFor) {
    const StoryContent story = StoryContent::Load();
    if (!loc::Localization::loaded())
        loc::Localization::Load(Application::DataPath("languages.json"), Application::DataPath("locale"));
    const CutSceneVoiceTable voices = CutSceneVoiceFile::Load(Application::DataPath("story/voices.json"));
    std::vector<std::string> codes;
    for (const auto& language : loc::Localization::Languages()) codes.push_back(language.code);
    const std::vector<VoiceJob> jobs = VoiceRenderer::Jobs(
        CutSceneLines::Of(story), voices, codes,
        [](int i, const std::string& text) { return loc::Localization::TranslateIn(i, text); });
    ASSERT_GT(jobs.size(), 8u * 20u);
    std::set<std::string> languages;
    for (const VoiceJob& j : jobs) {
        languages.insert(j.language);
        const std::string path = CutSceneVoice::ClipFolder(j.language) + "/" + j.file;
        AudioClipPtr clip = OggVorbisFile::Load(path, j.file);
        ASSERT_NE(clip, nullptr) << j.language << ": " << j.text;
        // The lines were timed in English; a longer translation is sped up as far as it may go.
        const float allowed = j.language == "en" ? j.fitSeconds : j.fitSeconds * VoiceRenderer::kMaxSpeedUp;
        if (j.fitSeconds > 0) {
            EXPECT_LE(clip->length(), allowed + 0.05f) << j.language << ": " << j.text;
        }
    }
    EXPECT_EQ(languages.size(), codes.size()) << "every language of the game has its voices";
}

}  // namespace
}  // namespace rw::test
