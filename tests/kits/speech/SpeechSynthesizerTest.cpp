// The synthesiser on the system's espeak-ng data: a line in each of the game's languages comes out
// as speech of a plausible length, the two speakers' voices differ in pitch, and a missing data set
// or voice gives silence with one log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "kits/speech/SpeechBatch.h"
#include "kits/speech/SpeechSynthesizer.h"

namespace rw::test {
namespace {

// Only language, variant and pitch are set here; rate, peak and the rest keep SpeechVoice's
// defaults unless a test changes them afterwards.
SpeechVoice Voice(const std::string& language, const std::string& variant = "", int pitch = 50) {
    SpeechVoice v;
    v.language = language;
    v.variant = variant;
    v.pitch = pitch;
    return v;
}

// The squares are summed in double because a clip has many thousands of small terms, which a float
// sum would round away. An empty input gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Median fundamental of the voiced 40 ms windows, by autocorrelation over 60..400 Hz.
float MedianPitch(const AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    // A twenty-fifth of a second is 40 ms: 882 samples at 22050 Hz.
    const int rate = clip.sampleRate(), window = rate / 25;
    // The threshold is the RMS of the whole clip, pauses included, so windows of silence or quiet
    // consonants fall below it.
    const float loud = Rms(s);
    std::vector<float> found;
    // Two windows must fit after the start because the correlation reads up to window + lag
    // samples ahead, and the longest lag, rate / 60, is shorter than a window of rate / 25. A clip
    // too short for that yields no windows and a pitch of 0.
    for (size_t at = 0; at + static_cast<size_t>(window) * 2 < s.size(); at += static_cast<size_t>(window)) {
        std::vector<float> w(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at) + window);
        if (Rms(w) < loud) continue;  // the louder, voiced part
        double best = 0;
        int bestLag = 0;
        // A lag is a candidate period in samples, so the short lags are the high pitches: at 22050
        // Hz the search runs from 55 samples (400 Hz) to 367 (60 Hz).
        for (int lag = rate / 400; lag <= rate / 60; ++lag) {
            double c = 0;
            for (int i = 0; i < window; ++i)
                c += static_cast<double>(s[at + static_cast<size_t>(i)]) * s[at + static_cast<size_t>(i + lag)];
            // The strict comparison keeps the shortest of equally good lags. Starting from 0 means
            // a window without positive correlation leaves bestLag at 0 and is dropped below. The
            // comma makes both assignments depend on the if.
            if (c > best) best = c, bestLag = lag;
        }
        // Period back to frequency: a lag of 147 samples at 22050 Hz is 150 Hz.
        if (bestLag) found.push_back(static_cast<float>(rate) / static_cast<float>(bestLag));
    }
    // Without this, the median below would read an element of an empty vector. Callers have to
    // treat 0 as "no voiced window found".
    if (found.empty()) return 0;
    // Only the middle element has to be in its sorted place, so a full sort isn't needed. An even
    // count takes the upper of the two middle values: index 2 of 4.
    std::nth_element(found.begin(), found.begin() + static_cast<long>(found.size() / 2), found.end());
    return found[found.size() / 2];
}

struct LanguageLine {
    const char* voice;
    const char* line;
};

// Carries only the parameter type; the TEST_P body runs once for each LanguageLine listed in the
// instantiation below.
class SpeechLanguages : public ::testing::TestWithParam<LanguageLine> {};

TEST_P(SpeechLanguages, ALineComesOutAsSpeechOfAPlausibleLength) {
    const LanguageLine p = GetParam();
    SpeechVoice v = Voice(p.voice, "m3");
    v.rate = 160;
    AudioClipPtr clip = SpeechSynthesizer::Speak(p.line, v, "Line");
    // The assertion after this call must stop the test on null, since each later check
    // dereferences the clip.
    ASSERT_NE(clip, nullptr) << p.voice;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->name(), "Line");
    // Six to ten words at 160 a minute, with the pauses a sentence has.
    EXPECT_GT(clip->length(), 1.2f) << p.voice;
    // At 160 words a minute six words take 2.25 s and ten take 3.75 s, so both bounds leave room
    // for pauses and for differences between languages.
    EXPECT_LT(clip->length(), 6.0f) << p.voice;
    const auto& s = clip->samples();
    // Samples are compared by magnitude so that a negative swing can be the peak; the outer abs
    // then drops its sign.
    const float peak = std::abs(
        *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(peak, v.peak, 0.01f) << "normalised to the voice's peak";
    // A lone click in a silent clip would reach the right peak but have a tiny RMS, which the peak
    // check alone would let through.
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

TEST(Speech, TheFathersAndThePlayersVoicesDifferInPitch) {
    // Both speakers say the same words, so a difference in pitch comes from the variant and pitch
    // settings and not from the text.
    const std::string line = "Keep low and let them settle before you shoot.";
    AudioClipPtr father = SpeechSynthesizer::Speak(line, Voice("en", "m3", 30), "Father");
    AudioClipPtr player = SpeechSynthesizer::Speak(line, Voice("en", "m1", 90), "Player");
    ASSERT_TRUE(father && player);
    const float low = MedianPitch(*father), high = MedianPitch(*player);
    // MedianPitch returns 0 when it finds nothing voiced, and any positive pitch would then pass
    // the ratio check below. With a father at 100 Hz the player must be above 130 Hz.
    EXPECT_GT(low, 60);
    EXPECT_GT(high, low * 1.3f) << "father " << low << " Hz, player " << high << " Hz";
}

TEST(Speech, AnUnknownVoiceGivesSilenceAndSaysSoOnce) {
    Log::SetEcho(false);
    // Emptying the log first means that Drain returns only what the two failing calls below wrote.
    Log::Clear();
    EXPECT_EQ(SpeechSynthesizer::Speak("Hello.", Voice("xx-nowhere"), "A"), nullptr);
    EXPECT_EQ(SpeechSynthesizer::Speak("Hello again.", Voice("xx-nowhere"), "B"), nullptr);
    auto lines = Log::Drain();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("xx-nowhere") != std::string::npos; }),
              1);
    // The failed lookups must not leave the synthesiser unusable for other voices.
    EXPECT_NE(SpeechSynthesizer::Speak("Hello.", Voice("en"), "C"), nullptr) << "a good voice still speaks";
    Log::SetEcho(true);
}

TEST(Speech, AMissingDataSetGivesSilenceAndSaysSoOnce) {
    Log::SetEcho(false);
    Log::Clear();
    // The directory exists but holds nothing, so the failure comes from the absent data and not
    // from a bad path.
    const auto empty = std::filesystem::temp_directory_path() / "rw-speech-no-data";
    std::filesystem::create_directories(empty);
    SpeechSynthesizer::UseDataPath(empty.string());
    EXPECT_FALSE(SpeechSynthesizer::Available());
    EXPECT_EQ(SpeechSynthesizer::Speak("Hello.", Voice("en"), "A"), nullptr);
    // A second language shows that the message is logged once for the data set, not once for each
    // voice.
    EXPECT_EQ(SpeechSynthesizer::Speak("Hello.", Voice("de"), "B"), nullptr);
    auto lines = Log::Drain();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("espeak-ng data") != std::string::npos; }),
              1);
    // The data path outlives this test, so it has to be put back or the tests that run later in
    // the same process would get no speech.
    SpeechSynthesizer::UseDataPath("");
    EXPECT_NE(SpeechSynthesizer::Speak("Hello.", Voice("en"), "C"), nullptr) << "the system's data set is back";
    std::filesystem::remove_all(empty);
    Log::SetEcho(true);
}

TEST(Speech, ABatchMakesEveryLineInOrderOffTheCallersThread) {
    std::vector<SpeechRequest> requests;
    // The empty line sits in the middle to show that a line without sound keeps its slot and
    // doesn't shift the clips after it.
    for (const char* line : {"First line.", "", "The third, a little longer than the first."})
        requests.push_back({line, Voice("en"), line});
    SpeechBatch batch(std::move(requests));
    batch.Wait();
    ASSERT_TRUE(batch.done());
    ASSERT_NE(batch.clip(0), nullptr);
    EXPECT_EQ(batch.clip(1), nullptr) << "an empty line has no sound";
    // A null clip alone can't tell a line still waiting from one finished without sound; ready()
    // can.
    EXPECT_TRUE(batch.ready(1));
    ASSERT_NE(batch.clip(2), nullptr);
    EXPECT_GT(batch.clip(2)->length(), batch.clip(0)->length());
    EXPECT_GT(batch.seconds(), 0);
}

TEST(Speech, ALineTooLongForItsTimeIsSpokenFasterToFit) {
    const std::string line = "If the wind holds. Now call the dog and let's carry these birds home.";
    SpeechVoice v = Voice("en", "m3");
    v.rate = 140;
    AudioClipPtr natural = SpeechSynthesizer::Speak(line, v, "Natural");
    ASSERT_NE(natural, nullptr);
    // Both limits derive from the measured natural length, so the test holds whatever the voice's
    // pace. A natural 4 s gives limits of 3.2 s and 8 s, and the first needs a speed-up of 1.25.
    SpeechBatch batch({{line, v, "Fitted", natural->length() * 0.8f}, {line, v, "Roomy", natural->length() * 2}});
    batch.Wait();
    ASSERT_TRUE(batch.clip(0) && batch.clip(1));
    EXPECT_LE(batch.clip(0)->length(), natural->length() * 0.8f);
    // The line may be hurried only as far as needed: a clip this short would mean the full
    // permitted speed-up had been used.
    EXPECT_GT(batch.clip(0)->length(), natural->length() / SpeechBatch::kMaxSpeedUp);
    // The synthesiser varies a line by a few milliseconds from one call to the next.
    EXPECT_NEAR(batch.clip(1)->length(), natural->length(), 0.05f) << "a line with room keeps its pace";
}

TEST(Speech, ACancelledBatchStopsEarlyAndLeavesNoLineWaiting) {
    std::vector<SpeechRequest> requests(
        200, SpeechRequest{"A line that takes a while to say, again and again.", Voice("en"), "L"});
    // Two hundred lines are far more than can be spoken before the Cancel on the next line takes
    // effect.
    SpeechBatch batch(std::move(requests));
    batch.Cancel();
    // Waiting is still needed after a cancel, since a line may be in progress; it must return
    // although most lines were never made.
    batch.Wait();
    EXPECT_TRUE(batch.done());
    int made = 0;
    // Each non-null clip adds 1; the cancelled lines stay null.
    for (size_t i = 0; i < batch.size(); ++i) made += batch.clip(i) != nullptr;
    EXPECT_LT(made, 100) << "the cancel came with the first lines, not after most of them";
}

}  // namespace
}  // namespace rw::test
