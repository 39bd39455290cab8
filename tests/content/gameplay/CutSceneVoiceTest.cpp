// The cut-scene voices through the real start-up: Duck Hunting level 1's closing scene speaks each
// line as it appears, in its speaker's voice and the language shown, above the music and unclipped;
// a skip cuts the line short; a "VoiceVolume" of 0 keeps every line silent while the text shows.
#include "GamePlayTest.h"

#include <filesystem>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/ui/Text.h"
#include "game/play/CutSceneVoice.h"
#include "game/play/CutScene_Manager.h"
#include "game/progress/PrefKey.h"
#include "game/util/SingleCharacotrDisplay.h"

namespace rw::test {
namespace {

constexpr int kRifle = 7;

class CutSceneVoices : public GamePlayTest {
protected:
    // The level hunted to one short of its target, the last duck shot, and the closing scene on.
    void StartClosingScene(const std::function<void()>& prefs = {}) {
        Start(1, 0, kRifle, [prefs] {
            Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kRifle - 1), 1);
            if (prefs) prefs();
        });
        Run("click ObjectiveOk");
        QuietAmbience();  // the voice alone is heard
        ASSERT_NE(Voice(), nullptr);
        Voice()->WaitForVoices();  // a run's frames are faster than the worker's first lines
        gm->EnemiesKilledCounter = 4;
        ShootABird();
        device_.AttachToFrames();
        device_.StartCapture(20 + GameManager::kRetrieverWaitSeconds);
        ASSERT_GE(UntilClosingScene(), 0);
        ASSERT_TRUE(Active(gm->CutScenes[6]));
        start_ = Heard();
    }
    static CutSceneVoice* Voice() {
        CutScene_Manager* m = CutScene_Manager::Instance.get();
        return m ? m->gameObject()->GetComponent<CutSceneVoice>() : nullptr;
    }
    static std::vector<AudioPlay> VoicePlays() {
        std::vector<AudioPlay> out;
        for (const AudioPlay& p : AudioMixer::Current().playLog())
            if (p.source == "CutSceneVoice") out.push_back(p);
        return out;
    }
    static std::string Shown() {
        SingleCharacotrDisplay* box = CutScene_Manager::Instance->CoversationText.get();
        return box && box->gameObject()->activeInHierarchy() ? box->textComponent->text : "";
    }
    double Heard() const {
        return static_cast<double>(device_.captured().size()) / 2.0 / AudioMixer::Current().sampleRate();
    }
    void TearDown() override {
        device_.DetachFromFrames();
        GamePlayTest::TearDown();
    }

    SilentAudioDevice device_;
    double start_ = 0;  // captured seconds when the cut-scene began
};

TEST_F(CutSceneVoices, EachLineIsSpokenInItsSpeakersVoiceAsItAppearsAndASkipCutsIt) {
    StartClosingScene([] { Prefs::SetFloat(PrefKey::MusicValue, 0); });  // the voice alone is heard
    const SpeechBatch* batch = Voice()->batch();
    ASSERT_NE(batch, nullptr);
    EXPECT_GT(batch->seconds(), 0);
    // Each line ends before the next one comes, so none is cut short by the next.
    for (size_t i = 0; i < batch->size(); ++i) {
        ASSERT_NE(batch->clip(i), nullptr) << batch->request(i).text;
        ASSERT_GT(batch->request(i).fitSeconds, 0) << batch->request(i).text;
        EXPECT_LE(batch->clip(i)->length(), batch->request(i).fitSeconds) << batch->request(i).text;
    }
    Seconds(1.2f);  // the father's first line appears at 1 s
    std::vector<AudioPlay> plays = VoicePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip.rfind("Voice_en_Father_", 0), 0u) << plays[0].clip;

    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Voice()->VoiceSource->isPlaying());
    Seconds(4.5f);  // the player answers at 5.5 s
    plays = VoicePlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clip.rfind("Voice_en_Player_", 0), 0u) << plays[1].clip;
    // Speech is heard, never clipped.
    const double firstLine = start_ + 1.05;
    const float spoken = device_.Rms(firstLine, firstLine + 1.5);
    EXPECT_GT(spoken, 0.05f);
    EXPECT_GT(spoken, 5 * device_.Rms(start_ - 0.5, start_ + 0.7));
    EXPECT_LT(device_.Peak(start_, Heard()), 1.0f);

    Seconds(0.3f);
    ASSERT_TRUE(Voice()->VoiceSource->isPlaying());
    Run("click SkipBtn");
    Runtime::Frame();
    EXPECT_FALSE(Voice()->VoiceSource->isPlaying()) << "the skipped line kept talking";
    const double cut = Heard();
    Seconds(1.5f);  // the cut-scene ends a second after the skip
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_EQ(VoicePlays().size(), 2u);
    // Until the level's completion sounds a second later, nothing is left.
    EXPECT_LT(device_.Rms(cut + 0.1, cut + 0.9), spoken / 5);
}

TEST_F(CutSceneVoices, AVoiceVolumeOfZeroSpeaksNothingAndTheTextStillShows) {
    StartClosingScene([] { Prefs::SetFloat(CutSceneVoice::kVolumeKey, 0); });
    Seconds(3);
    EXPECT_FALSE(Shown().empty());
    Seconds(4);
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(VoicePlays().empty());
    // Read at each line: turned up mid-scene, the next line speaks.
    Prefs::SetFloat(CutSceneVoice::kVolumeKey, 0.5f);
    Seconds(4);
    ASSERT_EQ(VoicePlays().size(), 1u);
    EXPECT_NEAR(VoicePlays()[0].volume, 0.5f, 1e-4f);
}

TEST_F(CutSceneVoices, APauseHoldsTheLineAndResumingGoesOn) {
    StartClosingScene();
    Seconds(1.5f);
    ASSERT_TRUE(Voice()->VoiceSource->isPlaying());
    const float at = Voice()->VoiceSource->time();
    hud->Pause();
    Runtime::Frames(30);
    EXPECT_FALSE(Voice()->VoiceSource->isPlaying());
    EXPECT_NEAR(Voice()->VoiceSource->time(), at, 0.05f);
    hud->Resume();
    Runtime::Frames(2);
    EXPECT_TRUE(Voice()->VoiceSource->isPlaying());
    EXPECT_EQ(VoicePlays().size(), 1u) << "resumed, not started again";
}

// Every line any level's cut-scenes may show was recorded by the build, whichever talk the level
// chose: a line the data adds reaches the recordings, never only the text.
TEST_F(CutSceneVoices, EveryLineOfEveryLevelHasItsRecording) {
    for (int mode = 0; mode < 4; ++mode) {
        Start(mode, 0, 1);
        const int levels = static_cast<int>(gm->LevelTable(mode)->size());
        for (int level = 0; level < levels; ++level) {
            if (level > 0) Start(mode, level, 1);
            CutSceneVoice* voice = Voice();
            if (!voice) continue;
            const std::string folder = CutSceneVoice::ClipFolder("en");
            for (const CutSceneVoice::Line& line : voice->Lines)
                EXPECT_TRUE(std::filesystem::is_regular_file(
                    folder + "/" + CutSceneVoice::ClipFileName(line.byPlayer, Text::Translate(line.text))))
                    << "mode " << mode << " level " << level << ": \"" << line.text << "\" has no recording";
        }
    }
}

TEST_F(CutSceneVoices, ALineIsSpokenInTheLanguageShown) {
    StartClosingScene();
    Run("language 1");
    Voice()->WaitForVoices();  // the new language's lines, made on the worker
    Seconds(1.2f);
    ASSERT_EQ(VoicePlays().size(), 1u);
    EXPECT_EQ(VoicePlays()[0].clip.rfind("Voice_de_Father_", 0), 0u) << VoicePlays()[0].clip;
}

}  // namespace
}  // namespace rw::test
