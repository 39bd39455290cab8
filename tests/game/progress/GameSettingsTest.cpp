/*
 * Exercises the settings layer that sits on the preferences store. Values and key bindings must
 * survive a close and reopen, a bad stored value must be replaced on its first read, and writes
 * must be clamped or refused. The fixture gives each test an empty in-memory store, and the
 * restart test swaps it for a file. Repairs are counted through log lines, and that count empties
 * the log, so the order of reads and counts inside a test matters.
 */
#include "engine/visual/QualitySettings.h"
#include "game/progress/GameSettings.h"
#include "game/progress/QualityChoice.h"
#include "game/progress/SettingsWatch.h"

#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKey.h"
#include "game/progress/StoredKeys.h"

namespace rw {
namespace {

using GS = GameSettings;

class GameSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        // Echo is off because several tests provoke warnings on purpose. The log is cleared after
        // the store is opened, so that nothing logged by the opening is counted as a warning.
        Log::SetEcho(false);
        Prefs::OpenInMemory();
        Log::Clear();
    }
    void TearDown() override {
        Prefs::Close();
        Log::SetEcho(true);
    }
    // Counts the lines containing "settings:" logged since the last drain. It empties the log, so
    // a second call in a row gives 0 unless something new was logged.
    static int Warnings() {
        int n = 0;
        for (const std::string& l : Log::Drain()) n += l.find("settings:") != std::string::npos;
        return n;
    }
};

TEST_F(GameSettingsTest, EverySettingAndBindingComesBackAfterARestart) {
    // The process id in the name keeps runs side by side out of each other's file; the removal
    // below clears one left by an earlier process with the same id.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("rw-settings-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    Prefs::Open(file);
    // A value other than the default for each, inside its range.
    struct Case {
        std::string_view key;
        float value;
    };
    const Case cases[] = {{GS::LookSensitivity, 2},     {GS::ZoomLookSensitivity, 0.5f},
                          {GS::InvertLook, 1},          {GS::StickDeadZone, 0.35f},
                          {GS::StickSize, 1.4f},        {GS::PadVibration, 0},
                          {GS::MouseAsFinger, 1},       {GS::TouchControls, 1},
                          {GS::GraphicsQuality, 0},     {GS::FieldOfView, 75},
                          {GS::FrameCap, 30},           {GS::HudScale, 1.2f},
                          {PrefKey::MusicValue, 0.2f},  {PrefKey::SoundValue, 0},
                          {GS::VoiceVolume, 0.4f},      {GS::ReticleColor, 2},
                          {GS::ReticleShape, 1},        {GS::TextSize, 1.3f},
                          {GS::ZoomToggle, 1},          {GS::DisplayMode, 2},
                          {GS::ResolutionScale, 0.75f}, {GS::VerticalSync, 0},
                          {GS::PauseInBackground, 0},   {GS::QuietInBackground, 1}};
    // A setting added to Keys() without a row in the table stops the test here instead of going
    // untested.
    ASSERT_EQ(std::size(cases), GS::Keys().size()) << "a setting without a case";
    for (const Case& c : cases) {
        const StoredKey* row = StoredKeys::Find(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        // The default sits in the column of the row's own type. A case equal to its default would
        // pass even if the write were lost, so each must differ, as 2 does from the 1 of
        // LookSensitivity.
        const float def = row->type == PrefType::Int ? static_cast<float>(row->intDefault) : row->floatDefault;
        ASSERT_NE(c.value, def) << c.key << ": the case must differ from the default";
        GS::SetFloat(c.key, c.value);
    }
    // Bind gives back what stands in the way, so a result that tests false means the key was
    // accepted.
    ASSERT_FALSE(GS::Bind(4, false, "J"));            // Jump on J
    ASSERT_FALSE(GS::Bind(6, true, "Gamepad Back"));  // Reload on the pad's Back

    // Stands in for a restart: after the reopen the values have to come from the file.
    Prefs::Close();
    Prefs::Open(file);
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GS::Float(c.key), c.value) << c.key;
    EXPECT_EQ(GS::Binding(4, false), "J");
    EXPECT_EQ(GS::Binding(6, true), "Gamepad Back");
    // Covers the writes as well as the reads, since nothing has drained the log before this.
    EXPECT_EQ(Warnings(), 0);

    // The reset has to reach the float and int settings, the volumes under PrefKey and the
    // bindings, so one or more of each is looked at.
    GS::ResetToDefaults();
    EXPECT_FLOAT_EQ(GS::Float(GS::LookSensitivity), 1);
    EXPECT_EQ(GS::Int(GS::GraphicsQuality), 2);
    EXPECT_FLOAT_EQ(GS::Float(PrefKey::SoundValue), 1);
    EXPECT_EQ(GS::Binding(4, false), "Space");
    Prefs::Close();
    // SQLite can keep -wal and -shm files beside its database. Removing a name that does not exist
    // is no error, so the whole list can be tried.
    for (const char* ext : {"", "-wal", "-shm", ".bak"}) std::filesystem::remove(file.string() + ext);
}

TEST_F(GameSettingsTest, AWatcherSeesEachRunOfWritesOnce) {
    SettingsWatch watch;
    EXPECT_TRUE(watch.Changed());  // the first look applies what is stored
    EXPECT_FALSE(watch.Changed());
    GameSettings::Float(GameSettings::LookSensitivity);  // a read is no change
    EXPECT_FALSE(watch.Changed());
    // Two writes give one true and then false: the watcher tells that something changed since its
    // last look, not how often.
    GameSettings::SetFloat(GameSettings::LookSensitivity, 2);
    GameSettings::SetInt(GameSettings::InvertLook, 1);
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed());
    GameSettings::ResetToDefaults();
    EXPECT_TRUE(watch.Changed());
    SettingsWatch another;  // each applier looks for itself
    EXPECT_TRUE(another.Changed());
}

// One route from the stored quality to the renderer's preset: the start, then each change of the
// stored one; a quality put in force by hand for the run stays until the stored one moves.
TEST_F(GameSettingsTest, TheStoredQualityIsFollowedOnlyWhenItMoves) {
    GS::SetInt(GS::GraphicsQuality, QualitySettings::Medium);
    QualityChoice::Start(std::nullopt);
    EXPECT_EQ(QualitySettings::level(), QualitySettings::Medium);
    QualityChoice::Start(QualitySettings::Low);  // the run's own
    EXPECT_EQ(QualitySettings::level(), QualitySettings::Low);
    // Follow goes by movement of the stored level, not by a difference from the level in force.
    // The store has held Medium since the start, so Low stays.
    QualityChoice::Follow();
    EXPECT_EQ(QualitySettings::level(), QualitySettings::Low);
    QualitySettings::Apply(QualitySettings::High);  // by hand, for the run
    // Writing an unrelated setting makes sure that a change of the settings in general does not
    // bring the stored quality back over High.
    GS::SetFloat(GS::FieldOfView, 80);
    QualityChoice::Follow();
    EXPECT_EQ(QualitySettings::level(), QualitySettings::High);
    // Medium to Low is a move of the stored level, so the High set by hand gives way.
    GS::SetInt(GS::GraphicsQuality, QualitySettings::Low);
    QualityChoice::Follow();
    EXPECT_EQ(QualitySettings::level(), QualitySettings::Low);
    GS::ResetToDefaults();
    QualityChoice::Follow();
    EXPECT_EQ(QualitySettings::level(), StoredKeys::GraphicsQualityDefault);
    // The level in force is not part of the store that TearDown closes, so it is put back for the
    // tests that follow.
    QualitySettings::Apply(QualitySettings::kDefaultLevel);
}

TEST_F(GameSettingsTest, ABadStoredValueIsRepairedWithOneLogLineBeforeItIsRead) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::string_view key;
        std::function<void()> store;
        float expected;
    };
    // The cases write through Prefs, because GameSettings would clamp or refuse such values. A
    // number out of range goes to the nearest bound: a sound volume of -3 reads 0, not its default
    // of 1. A wrong type is not converted: ReticleShape stored as 1.0f reads 0, although 1 is a
    // valid shape.
    const Case cases[] = {
        {"NaN", GS::LookSensitivity, [&] { Prefs::SetFloat(GS::LookSensitivity, nan); }, 1},
        {"infinite", GS::FieldOfView, [] { Prefs::SetFloat(GS::FieldOfView, std::numeric_limits<float>::infinity()); },
         60},
        {"negative", PrefKey::SoundValue, [] { Prefs::SetFloat(PrefKey::SoundValue, -3); }, 0},
        {"huge", GS::HudScale, [] { Prefs::SetFloat(GS::HudScale, 1e30f); }, 1.25f},
        {"a string for a float", PrefKey::MusicValue, [] { Prefs::SetString(PrefKey::MusicValue, "loud"); }, 0.5f},
        {"an int for a float", GS::StickSize, [] { Prefs::SetInt(GS::StickSize, 2); }, 1},
        {"a float for an int", GS::ReticleShape, [] { Prefs::SetFloat(GS::ReticleShape, 1.0f); }, 0},
        {"a negative int", GS::FrameCap, [] { Prefs::SetInt(GS::FrameCap, -30); }, 0},
        {"a huge int", GS::GraphicsQuality, [] { Prefs::SetInt(GS::GraphicsQuality, 1 << 30); }, 2},
        {"a string for an int", GS::InvertLook, [] { Prefs::SetString(GS::InvertLook, "yes"); }, 0},
    };
    // Every case has a key of its own, and each count drains the log, so no case can hide or add
    // to the warnings of another.
    for (const Case& c : cases) {
        c.store();
        EXPECT_FLOAT_EQ(GS::Float(c.key), c.expected) << c.what;
        EXPECT_EQ(Warnings(), 1) << c.what << ": one log line";
        EXPECT_FLOAT_EQ(GS::Float(c.key), c.expected) << c.what << ": repaired in the store";
        EXPECT_EQ(Warnings(), 0) << c.what << ": the repair is not logged again";
    }
}

TEST_F(GameSettingsTest, AStoredBindingNoControlCanTakeReadsTheDefault) {
    const std::string key = std::string(GS::KeyBind) + "Jump";
    // In turn: no key, a pad button in the keyboard slot, a key reserved for a fixed control, and
    // an overlong name. Each overwrites the one before, and each has to log its own line.
    for (const char* bad : {"", "Gamepad A", "Escape", "a name far too long to be any key at all"}) {
        Prefs::SetString(key, bad);
        EXPECT_EQ(GS::Binding(4, false), "Space") << bad;
        EXPECT_EQ(Warnings(), 1) << bad;
    }
    Prefs::SetInt(key, 7);
    EXPECT_EQ(GS::Binding(4, false), "Space");
}

TEST_F(GameSettingsTest, ABindingAnotherControlHoldsIsRefusedAndNothingChanges) {
    EXPECT_EQ(GS::Bind(4, false, "W"), "Forward");  // Jump onto Forward's key
    EXPECT_EQ(GS::Binding(4, false), "Space");
    EXPECT_EQ(GS::Binding(0, false), "W");
    EXPECT_EQ(GS::Bind(4, false, "Escape"), "a fixed control");
    // The pad button is refused in the keyboard slot before any holder is looked for; in the pad
    // slot below, the same button meets Reload.
    EXPECT_EQ(GS::Bind(4, false, "Gamepad X"), "another device");
    EXPECT_EQ(GS::Bind(4, true, "Gamepad X"), "Reload");
    const unsigned before = GS::version();
    EXPECT_FALSE(GS::Bind(4, false, "J"));
    // An accepted binding has to raise the version, or code that looks for changes through it
    // would miss the new key.
    EXPECT_GT(GS::version(), before);
    // Conflicts are judged by the bindings in force, not by the defaults.
    EXPECT_EQ(GS::Bind(0, false, "J"), "Jump");  // J now belongs to Jump
}

TEST_F(GameSettingsTest, WritesAreClampedAndNotNumbersRefused) {
    GS::SetFloat(GS::LookSensitivity, 100);
    EXPECT_FLOAT_EQ(GS::Float(GS::LookSensitivity), 4);
    // The 4 from the clamped write must remain. A reset would show the default of 1, so this tells
    // a refusal from a repair.
    GS::SetFloat(GS::LookSensitivity, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(GS::Float(GS::LookSensitivity), 4);
    // An int setting takes a float as a whole number; 2.4 gives 2 whether rounded or cut off.
    GS::SetFloat(GS::ReticleColor, 2.4f);
    EXPECT_EQ(GS::Int(GS::ReticleColor), 2);
}

}  // namespace
}  // namespace rw
