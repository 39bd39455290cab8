/*
 * Checks the table that describes each stored setting: its key, how the full key is formed, its
 * value type and its default. Some tests read an empty store through a row's default, which gives
 * the values a player meets on a fresh install; the others look only at the rows. Lookups by Row
 * report a missing key as a test failure.
 */
#include "game/progress/StoredKeys.h"

#include <gtest/gtest.h>

#include "engine/prefs/PrefsStore.h"
#include "game/progress/PrefKey.h"

namespace rw {
namespace {

// A missing key fails the test but still returns a valid reference, so the caller carries on
// without touching a null pointer. ASSERT_NE cannot be used here because it returns void; the
// fallback is static so that the reference outlives the call.
const StoredKey& Row(std::string_view key) {
    const StoredKey* row = StoredKeys::Find(key);
    EXPECT_NE(row, nullptr) << key;
    static const StoredKey none{};
    return row ? *row : none;
}

class FreshInstallTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the zero stored by one test is never seen
    // by another.
    std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
};

TEST_F(FreshInstallTest, OnlyLevelZeroOfEveryModeIsPlayable) {
    const StoredKey& levels = Row(PrefKey::LevelsCompleted);
    // The form is checked first because the loop builds its keys with WithIndex, which only fits a
    // row whose key takes an index.
    ASSERT_EQ(levels.form, KeyForm::PlusIndex);
    ASSERT_EQ(levels.type, PrefType::Int);
    for (int mode = 0; mode < 4; ++mode) {
        // A level index is playable when it is not above the highest unlocked one.
        EXPECT_EQ(store->GetInt(PrefKey::WithIndex(levels.key, mode), levels.intDefault), 0) << "mode " << mode;
    }
}

TEST_F(FreshInstallTest, MusicAtHalfSoundAtFullAndThePlayerIsPlayer) {
    const StoredKey& music = Row(PrefKey::MusicValue);
    const StoredKey& sound = Row(PrefKey::SoundValue);
    const StoredKey& name = Row(PrefKey::playerName);
    ASSERT_EQ(music.type, PrefType::Float);
    ASSERT_EQ(sound.type, PrefType::Float);
    ASSERT_EQ(name.type, PrefType::String);
    // Exact comparison is fine here, since 0.5 and 1.0 have exact binary float forms.
    EXPECT_EQ(store->GetFloat(music.key, music.floatDefault), 0.5f);
    EXPECT_EQ(store->GetFloat(sound.key, sound.floatDefault), 1.0f);
    EXPECT_EQ(store->GetString(name.key, name.stringDefault), "Player");
}

TEST_F(FreshInstallTest, LanguageChoiceIsAPresenceTestThatSeesAStoredZero) {
    const StoredKey& chosen = Row("LanguageSelected");
    EXPECT_FALSE(chosen.hasDefault);
    EXPECT_FALSE(store->HasKey(chosen.key));
    // Zero is what an unset int could also read as, so only HasKey can tell a stored choice of 0
    // from no choice.
    ASSERT_TRUE(store->SetInt(chosen.key, 0));
    EXPECT_TRUE(store->HasKey(chosen.key));
}

TEST(StoredKeysTest, EveryPrefKeyKeyIsListedOnceAndTheSceneNamesAreNot) {
    for (std::string_view key :
         {PrefKey::LevelsCompleted, PrefKey::TotalCoins, PrefKey::TotalDiamonds, PrefKey::TotalVC,
          PrefKey::WeaponsUnLock, PrefKey::MusicValue, PrefKey::SoundValue, PrefKey::FluitHelp,
          PrefKey::FluitHelpComming, PrefKey::FluitHelpScare, PrefKey::Watch_Video_Vc, PrefKey::Vc_ShopBtn_Claimed,
          PrefKey::Achievement, PrefKey::Achievement_Claimed, PrefKey::WatchVideoCounter, PrefKey::playerName}) {
        int rows = 0;
        // The comparison adds 1 for each match, so both a missing key (0) and a duplicated one (2)
        // fail.
        for (const StoredKey& row : StoredKeys::All()) rows += row.key == key;
        EXPECT_EQ(rows, 1) << key;
    }
    EXPECT_EQ(StoredKeys::Find(PrefKey::GamePlaySceneName), nullptr);
    EXPECT_EQ(StoredKeys::Find(PrefKey::MainMenuSceneName), nullptr);
}

TEST(StoredKeysTest, AchievementFamiliesAreFormedByName) {
    EXPECT_EQ(Row(PrefKey::Achievement).form, KeyForm::PlusAchievement);
    EXPECT_EQ(Row(PrefKey::Achievement_Claimed).form, KeyForm::PlusAchievement);
    // The literal and the PrefKey constant of the same name find rows of different forms, so they
    // are two different keys and must not be swapped.
    EXPECT_EQ(Row("WatchVideoCounter").form, KeyForm::PlusIndex);
    EXPECT_EQ(Row(PrefKey::WatchVideoCounter).form, KeyForm::Fixed);
}

TEST(StoredKeysTest, TheConsentAnswerAndTheDailyRewardKeysAreRows) {
    struct Case {
        std::string_view key;
        PrefType type;
        bool hasDefault;
    };
    for (const Case& c : {Case{"ADS_CONSENT", PrefType::Int, false}, Case{"LastRewardTime", PrefType::String, true},
                          Case{"LastReward", PrefType::Int, true}, Case{"Day", PrefType::Int, false},
                          Case{"LastRewardClockBehind", PrefType::String, true}}) {
        const StoredKey& row = Row(c.key);
        EXPECT_EQ(row.form, KeyForm::Fixed) << c.key;
        EXPECT_EQ(row.type, c.type) << c.key;
        EXPECT_EQ(row.hasDefault, c.hasDefault) << c.key;
    }
}

}  // namespace
}  // namespace rw
