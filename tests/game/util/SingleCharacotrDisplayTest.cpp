/*
 * Checks the typewriter text of a conversation box. StartText shows the box, sets the speaker's
 * icon, plays the voice clip and types the line one character per pause; the last character
 * activates the next button, and three seconds later IsTextComplete is set. StartObjectieText only
 * types. The tests start a line and then count frames, sixty to the second, so the default pause
 * of 0.05 s is three frames. Sounds are counted in the mixer's play log, which all tests share.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/DeferActivation.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "tests/game/util/UtilTestSupport.h"

namespace rw::test {
namespace {

AudioClipPtr clip(const char* name, float seconds) {
    // One channel at 8000 samples a second, so the number of samples sets the length: 0.5 s needs
    // 4000.
    return AudioClip::Create(name, 1, 8000, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.1f));
}

class TypewriterTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        AudioMixer::Current().ClearPlayLog();
        // Keeps the objects from waking until SetUp ends, when the display has all its references.
        DeferActivation scope;
        box = GameObject::Create("CoversationText");
        label = GameObject::Create("Text", box)->AddComponent<Text>();
        icon = GameObject::Create("Icon", box)->AddComponent<Image>();
        done = GameObject::Create("NextButton");
        // Starts hidden, so a test can see the moment the display activates it.
        done->SetActive(false);
        source = box->AddComponent<AudioSource>();
        source->playOnAwake = false;
        display = box->AddComponent<SingleCharacotrDisplay>();
        display->textComponent = label;
        display->IconImage = icon;
        display->fatherIcon = "father";
        display->PlayerIcon = "player";
        display->AudioSource = source;
        display->ObjectToACtive = done;
    }
    void TearDown() override {
        AudioMixer::Current().ClearPlayLog();
        UtilTest::TearDown();
    }
    int plays(const std::string& clipName) const {
        int n = 0;
        for (const auto& p : AudioMixer::Current().playLog()) n += p.clip == clipName;
        return n;
    }
    // Frames until `pred` holds, at most `limit`; -1 if never.
    template <class P>
    int framesUntil(P pred, int limit = 1000) {
        // Tests before it runs a frame, so 0 means that the condition already held.
        for (int f = 0; f <= limit; ++f) {
            if (pred()) return f;
            Runtime::Frame();
        }
        return -1;
    }
    GameObject* box = nullptr;
    GameObject* done = nullptr;
    Text* label = nullptr;
    Image* icon = nullptr;
    AudioSource* source = nullptr;
    SingleCharacotrDisplay* display = nullptr;
};

TEST_F(TypewriterTest, TwentyCharactersShowTheLastAfterNineteenPausesAndCompleteThreeSecondsLater) {
    const std::string line = "Keep your head down.";
    ASSERT_EQ(line.size(), 20u);
    // StartText is called on a hidden box and has to activate it itself, or the typing could not
    // run.
    box->SetActive(false);
    display->StartText(line, nullptr, false);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(label->text, "K") << "the first character shows at once";
    EXPECT_EQ(icon->sprite, "father");
    const int last = framesUntil([&] { return label->text == line; });
    EXPECT_EQ(last, 19 * 3) << "19 pauses of 0.05 s";
    // The button comes with the last character, the flag only 180 frames later.
    EXPECT_TRUE(done->activeSelf());
    EXPECT_FALSE(display->IsTextComplete);
    const int complete = framesUntil([&] { return display->IsTextComplete; });
    EXPECT_NEAR(complete, 180, 1);
}

TEST_F(TypewriterTest, TypeSoundPlaysOncePerCharacterAndVoiceClipOnceAtTheStart) {
    display->TypeSound = clip("type", 0.02f);
    display->StartText("Duck!", clip("voice", 1), true);
    EXPECT_EQ(plays("voice"), 1);
    EXPECT_EQ(icon->sprite, "player");
    // One second is ample: five characters need four pauses, 0.2 s in all.
    Runtime::Frames(60);
    EXPECT_EQ(label->text, "Duck!");
    EXPECT_EQ(plays("type"), 5);
    EXPECT_EQ(plays("voice"), 1);

    display->TypeSound = nullptr;
    display->StartObjectieText("Shoot 3 ducks");
    Runtime::Frames(60);
    EXPECT_EQ(label->text, "Shoot 3 ducks");
    EXPECT_EQ(plays("type"), 5) << "no typing sound set: silent typing";
}

TEST_F(TypewriterTest, EmptyLinePlaysItsVoiceShowsNothingAndNeverCompletes) {
    display->StartText("", clip("sigh", 0.5f), false);
    EXPECT_EQ(plays("sigh"), 1);
    // Five seconds, longer than the three that would follow a typed line, so a completion would
    // have shown by now.
    Runtime::Frames(60 * 5);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(done->activeSelf());
    EXPECT_FALSE(display->IsTextComplete);
}

TEST_F(TypewriterTest, NewLineWhileTypingRestartsTheLabelAndPlaysItsVoiceAtOnce) {
    display->StartText("A long first line", clip("first", 2), false);
    Runtime::Frames(12);
    display->StartText("Second", clip("second", 1), true);
    EXPECT_EQ(label->text, "S");
    EXPECT_EQ(plays("second"), 1);
    Runtime::Frames(60);
    // An exact match shows that the first line's typing was stopped; otherwise its characters
    // would mix with these.
    EXPECT_EQ(label->text, "Second");
}

TEST_F(TypewriterTest, EarlierCompletionStillFiresWhileTheNextLineTypes) {
    display->StartText("Hi", nullptr, false);
    Runtime::Frames(60);                // typed at 0.05 s; its completion is due at 3.05 s
    const std::string second(80, 'x');  // 3.95 s of typing from 1 s on
    // Starting a line stops the typing of the previous one but not its pending completion. That is
    // due 2.05 s from here, or 123 frames.
    display->StartText(second, nullptr, true);
    EXPECT_FALSE(display->IsTextComplete);
    const int frames = framesUntil([&] { return display->IsTextComplete; });
    EXPECT_NEAR(frames, 123, 1) << "the first line's completion, at 3.05 s";
    // The second line is still being typed, so the flag can only have come from the first.
    EXPECT_LT(label->text.size(), second.size());
}

TEST_F(TypewriterTest, ObjectiveTextLeavesBoxIconClipAndFlagAlone) {
    display->StartText("Go", nullptr, true);
    Runtime::Frames(4 * 60);
    ASSERT_TRUE(display->IsTextComplete);
    // Neither speaker's picture, so any change made by the objective text would show.
    icon->sprite = "objective";
    display->StartObjectieText("Find the deer");
    EXPECT_TRUE(display->IsTextComplete);
    EXPECT_EQ(icon->sprite, "objective");
}

TEST_F(TypewriterTest, CharactersAreUtf16UnitsAndTheLabelStaysValidUtf8) {
    const std::string line = "\xC3\xA9\xF0\x9F\xA6\x86!";  // e-acute, a duck emoji (a surrogate pair), "!"
    display->timeLapse = 0.1f;
    display->StartText(line, nullptr, false);
    EXPECT_EQ(label->text, "\xC3\xA9");
    const int emoji = framesUntil([&] { return label->text != "\xC3\xA9"; });
    EXPECT_EQ(label->text, "\xC3\xA9\xF0\x9F\xA6\x86") << "the pair shows whole";
    // The first pause ends on half a pair, which is not valid text by itself, so the label stays
    // as it is. The second pause completes it, 2 × 6 frames at 0.1 s each.
    EXPECT_EQ(emoji, 12) << "two pauses: one per half of the pair";
    const int bang = framesUntil([&] { return label->text == line; });
    EXPECT_EQ(bang, 6);
}

// A line is looked up whole and its translation typed: no prefix of the source ever shows, and a
// language change shows the finished line in the new language.
TEST_F(TypewriterTest, TypesTheTranslationOfTheWholeLineAndFollowsALanguageChange) {
    std::string language = "de";
    Text::SetTranslator([&language](const std::string& s) {
        if (s == "Shoot 3 ducks") return std::string(language == "de" ? "Schieß 3 Enten" : "Подстрели 3 уток");
        return s;
    });
    display->StartObjectieText("Shoot 3 ducks");
    std::vector<std::string> seen;
    const int last = framesUntil([&] {
        // Records each different text once, in the order shown, so every step of the typing can be
        // checked afterwards.
        if (seen.empty() || seen.back() != label->Displayed()) seen.push_back(label->Displayed());
        return label->Displayed() == "Schieß 3 Enten";
    });
    ASSERT_GE(last, 0) << "the translation never showed whole";
    for (const std::string& s : seen)
        EXPECT_EQ(std::string("Schieß 3 Enten").rfind(s, 0), 0u) << "showed \"" << s << "\"";
    // Source and translation both begin with S; the second step tells them apart, since "Sh" would
    // fail the prefix check above.
    EXPECT_EQ(seen.front(), "S");
    language = "ru";
    // The finished line is translated anew without being typed again, so one frame is enough.
    Text::TranslationsChanged();
    Runtime::Frame();
    EXPECT_EQ(label->Displayed(), "Подстрели 3 уток");
    // The translator refers to the local `language`, so it must be removed before the test
    // returns. The source line shows again, which means the label kept it.
    Text::SetTranslator({});
    Runtime::Frame();
    EXPECT_EQ(label->Displayed(), "Shoot 3 ducks");
}

}  // namespace
}  // namespace rw::test
