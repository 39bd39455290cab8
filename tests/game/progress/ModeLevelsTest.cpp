/*
 * Exercises the number of levels per mode and the stored progress checked against it. Tests set a
 * count, put a raw value under the mode's key and read the unlocked level, which is repaired in
 * the store if the table cannot hold it. The counts live outside the preferences, so the fixture
 * saves and restores them around each test.
 */
#include "game/progress/ModeLevels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/GameMode.h"

namespace rw {
namespace {

class ModeLevelsTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Prefs::OpenInMemory();
        for (int m = 0; m < GameMode::Count; ++m) saved_[m] = ModeLevels::Count(m);
    }
    void TearDown() override {
        for (int m = 0; m < GameMode::Count; ++m) ModeLevels::SetCount(m, saved_[m]);
        Prefs::Close();
        Log::SetEcho(true);
    }
    // Counts the log lines naming the duck key and empties the log. The birds' key,
    // LEVELS_COMPLETED_DUCK2, contains the same text, so its repairs are counted too.
    static int Repairs() {
        int n = 0;
        for (const std::string& l : Log::Drain()) n += l.find("LEVELS_COMPLETED_DUCK") != std::string::npos;
        return n;
    }
    int saved_[GameMode::Count] = {};
};

TEST_F(ModeLevelsTest, CountsComeFromWhoeverSetThemAndOutsideTheModesAreZero) {
    ModeLevels::SetCount(GameMode::DuckHunting, 11);
    ModeLevels::SetCount(GameMode::Tutorial, 6);
    ModeLevels::SetCount(GameMode::DeerHunting, -3);  // nothing below zero
    EXPECT_EQ(ModeLevels::Count(GameMode::DuckHunting), 11);
    EXPECT_EQ(ModeLevels::Count(GameMode::DeerHunting), 0);
    EXPECT_EQ(ModeLevels::Count(-1), 0);
    EXPECT_EQ(ModeLevels::Count(GameMode::Count), 0);
    // Not an exact match, because modes this test does not set may hold a larger count.
    EXPECT_GE(ModeLevels::Largest(), 11);
    EXPECT_EQ(ModeLevels::Key(GameMode::BirdsHunting), "LEVELS_COMPLETED_DUCK2");
}

TEST_F(ModeLevelsTest, AStoredProgressOutsideTheTableIsRepairedOnceAndANewLevelCounts) {
    struct Case {
        const char* name;
        int levels;
        std::function<void(const std::string&)> store;
        int unlocked;
        int repairs;
    };
    // The stored value is an index from 0, so ten levels allow 0 to 9: 14 comes down to 9, while
    // 10 is valid once there are eleven. Negative values and wrong types go to 0.
    const Case cases[] = {
        {"nothing stored", 10, [](const std::string&) {}, 0, 0},
        {"in the table", 10, [](const std::string& k) { Prefs::SetInt(k, 7); }, 7, 0},
        {"-5", 10, [](const std::string& k) { Prefs::SetInt(k, -5); }, 0, 1},
        {"-1", 10, [](const std::string& k) { Prefs::SetInt(k, -1); }, 0, 1},
        {"past the last level", 10, [](const std::string& k) { Prefs::SetInt(k, 14); }, 9, 1},
        {"the eleventh level of a longer table", 11, [](const std::string& k) { Prefs::SetInt(k, 10); }, 10, 0},
        {"a string", 10, [](const std::string& k) { Prefs::SetString(k, "seven"); }, 0, 1},
        {"a float", 10, [](const std::string& k) { Prefs::SetFloat(k, 3.5f); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = ModeLevels::Key(GameMode::DuckHunting);
        // Removes what the previous case stored; otherwise "nothing stored" would depend on its
        // place in the table.
        Prefs::DeleteKey(key);
        Log::Clear();
        ModeLevels::SetCount(GameMode::DuckHunting, c.levels);
        c.store(key);
        EXPECT_EQ(ModeLevels::Unlocked(GameMode::DuckHunting), c.unlocked);
        EXPECT_EQ(ModeLevels::Unlocked(GameMode::DuckHunting), c.unlocked);  // the second read finds it sound
        EXPECT_EQ(Repairs(), c.repairs);
        if (c.repairs) {
            // The fallback of -100 is no expected result, so a key that was deleted rather than
            // repaired would show.
            EXPECT_EQ(Prefs::GetInt(key, -100), c.unlocked);
        }
    }
}

TEST_F(ModeLevelsTest, WithNoTableKnownNothingIsRepaired) {
    ModeLevels::SetCount(GameMode::BirdsHunting, 0);
    Prefs::SetInt(ModeLevels::Key(GameMode::BirdsHunting), 4);
    EXPECT_EQ(ModeLevels::Unlocked(GameMode::BirdsHunting), 0);
    // With a count of 0 there is no range to judge by: the read gives 0, but the stored 4 stays
    // for when the table is known.
    EXPECT_EQ(Prefs::GetInt(ModeLevels::Key(GameMode::BirdsHunting), 0), 4);
    EXPECT_EQ(Repairs(), 0);
}

}  // namespace
}  // namespace rw
