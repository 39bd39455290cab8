/*
 * Checks the static front to the settings store: calls go to whichever store is installed, and a
 * store can be replaced, reopened or closed. It also covers use with no store installed and the
 * choice of the default file path from the environment. The installed store is shared by the
 * process, so the fixture closes it after each test.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/engine/prefs/TempDir.h"

namespace fs = std::filesystem;

namespace rw {
namespace {

class PrefsFacadeTest : public ::testing::Test {
protected:
    // Runs before dir_ is destroyed, so the store lets go of its file while the folder still
    // exists.
    void TearDown() override { Prefs::Close(); }
    test::TempDir dir_;
};

TEST_F(PrefsFacadeTest, CallsReachTheInstalledStore) {
    Prefs::OpenInMemory();
    Prefs::SetInt("TOTAL_COINS_DUCK", 40);
    Prefs::SetFloat("SOUND_VALUE", 0.75f);
    Prefs::SetString("PLAYER_NAME", "Ola");
    EXPECT_EQ(Prefs::Store().GetInt("TOTAL_COINS_DUCK", 0), 40);
    EXPECT_EQ(Prefs::GetInt("TOTAL_COINS_DUCK", 0), 40);
    EXPECT_EQ(Prefs::GetFloat("SOUND_VALUE", 1.0f), 0.75f);
    EXPECT_EQ(Prefs::GetString("PLAYER_NAME", "Player"), "Ola");
    EXPECT_TRUE(Prefs::HasKey("PLAYER_NAME"));
    Prefs::DeleteKey("PLAYER_NAME");
    EXPECT_FALSE(Prefs::HasKey("PLAYER_NAME"));

    // Installing another store replaces the first entirely.
    Prefs::Install(PrefsStore::OpenInMemory());
    // The default comes back because the new store is empty.
    EXPECT_EQ(Prefs::GetInt("TOTAL_COINS_DUCK", -1), -1);
}

TEST_F(PrefsFacadeTest, OpeningTheSameFileAgainKeepsEveryWrite) {
    const fs::path path = dir_ / "prefs.db";
    EXPECT_EQ(Prefs::Open(path).source(), PrefsSource::File);
    Prefs::SetInt("WEAPONS_LOCK3", 1);
    EXPECT_EQ(Prefs::Open(path).source(), PrefsSource::File);  // no explicit save in between
    EXPECT_EQ(Prefs::GetInt("WEAPONS_LOCK3", 0), 1);
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsInstalled());
}

// In debug builds the dying call runs in a child process, so this process still has no store. With
// NDEBUG it runs right here, which is why the checks on its effect are compiled only then.
TEST_F(PrefsFacadeTest, UseBeforeInstallIsAMistakeThatReleaseBuildsSurvive) {
    ASSERT_FALSE(Prefs::IsInstalled());
    // Debug builds stop at the assert; release builds carry on with a store in memory.
    EXPECT_DEBUG_DEATH(Prefs::SetInt("k", 1), "before a store was installed");
#ifdef NDEBUG
    EXPECT_EQ(Prefs::Store().source(), PrefsSource::Memory);
    EXPECT_EQ(Prefs::GetInt("k", 0), 1);
#endif
}

// Sets an environment variable for one scope and puts the old value back.
class EnvVar {
public:
    // A null value unsets the variable, which is a different case from setting it to "".
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied, because setenv may invalidate the pointer getenv returned.
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Kept as a pointer, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefsDefaultPathTest, FollowsTheXdgDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/data/xdg", "/home/ola", "/data/xdg/reedwater/prefs.db"},
        {nullptr, "/home/ola", "/home/ola/.local/share/reedwater/prefs.db"},
        {"", "/home/ola", "/home/ola/.local/share/reedwater/prefs.db"},
        {"relative/dir", "/home/ola", "/home/ola/.local/share/reedwater/prefs.db"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Both variables are restored at the end of each pass, so no case sees the values of the
        // one before. An empty or relative XDG_DATA_HOME counts as unset, and with no HOME either
        // the path is empty.
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(PrefsStore::DefaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace rw
