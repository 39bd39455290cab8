/*
 * Checks the shipped graphics presets and how QualitySettings loads, applies and refuses them. The
 * settings are static state, so the fixture loads the shipped file before each test, and
 * afterwards loads it again and applies the default level. The tests compare neighbouring presets,
 * apply levels in and out of range, and map names to levels. The last one writes copies of the
 * shipped file with one fault each and expects Load to throw a DataError that points at the fault
 * while the current preset stays as it was.
 */
#include "engine/visual/QualitySettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace rw {
namespace {

// RW_DATA_DIR must be set, since a std::string can't be built from the null pointer getenv returns
// for a missing variable.
std::string ShippedFile() { return std::string(std::getenv("RW_DATA_DIR")) + "/quality.json"; }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct QualityFixture : ::testing::Test {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("rw-quality-test-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(folder);
        QualitySettings::Load(ShippedFile());
    }
    void TearDown() override {
        QualitySettings::Load(ShippedFile());
        QualitySettings::Apply(QualitySettings::kDefaultLevel);
        std::filesystem::remove_all(folder);
    }
    // The shipped file with its first `from` replaced by `to`, written to the scratch folder.
    std::string Damaged(const std::string& from, const std::string& to) {
        std::string text = ReadAll(ShippedFile());
        // Only the first match is replaced, so a text that occurs in several presets damages the
        // one written first in the file.
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        const std::string path = (folder / "quality.json").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller can open the path.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(QualityFixture, EachPresetIsCheaperThanTheNextInEveryRespect) {
    const QualityPreset& low = QualitySettings::preset(QualitySettings::Low);
    const QualityPreset& medium = QualitySettings::preset(QualitySettings::Medium);
    const QualityPreset& high = QualitySettings::preset(QualitySettings::High);
    EXPECT_EQ(low.name, "low");
    EXPECT_EQ(high.name, "high");
    for (auto [a, b] : {std::pair{&low, &medium}, std::pair{&medium, &high}}) {
        EXPECT_LT(a->drawDistance, b->drawDistance) << a->name;
        EXPECT_LT(a->farMeshDistance, b->farMeshDistance) << a->name;
        EXPECT_LT(a->shadowDistance, b->shadowDistance) << a->name;
        EXPECT_LT(a->particles, b->particles) << a->name;
        EXPECT_LT(a->waterDetail, b->waterDetail) << a->name;
        EXPECT_LT(a->renderScale, b->renderScale) << a->name;
        EXPECT_LE(a->surfaceDetail, b->surfaceDetail) << a->name;
        EXPECT_LE(a->antialiasing, b->antialiasing) << a->name;
    }
    EXPECT_EQ(low.antialiasing, 0);
    EXPECT_GE(high.antialiasing, 2);
    EXPECT_FALSE(low.shadows);
    EXPECT_TRUE(high.shadows);
    EXPECT_EQ(high.renderScale, 1.0f);
    // Neighbours may tie on surfaceDetail in the loop, so this makes sure it still rises from low
    // to high.
    EXPECT_LT(low.surfaceDetail, high.surfaceDetail);
}

TEST_F(QualityFixture, ApplyMakesAPresetCurrentAndRefusesALevelOutOfRange) {
    EXPECT_EQ(QualitySettings::Apply(QualitySettings::Low), QualitySettings::Low);
    EXPECT_EQ(&QualitySettings::current(), &QualitySettings::preset(QualitySettings::Low));
    for (int bad : {-1, 3, 1000}) {
        // Clearing the log and going back to Low on each pass ties the level and message found
        // below to this bad value, not to the pass before.
        Log::Clear();
        QualitySettings::Apply(QualitySettings::Low);
        EXPECT_EQ(QualitySettings::Apply(bad), QualitySettings::kDefaultLevel) << bad;
        EXPECT_EQ(QualitySettings::level(), QualitySettings::kDefaultLevel);
        EXPECT_TRUE(Log::Contains("graphics quality " + std::to_string(bad))) << bad;
    }
}

TEST_F(QualityFixture, NamesMapToLevels) {
    for (int level = 0; level < QualitySettings::kLevels; ++level)
        EXPECT_EQ(QualitySettings::LevelNamed(QualitySettings::NameOf(level)), level);
    EXPECT_EQ(QualitySettings::LevelNamed("ultra"), -1);
    // Lookup is case-sensitive: the preset is named "low", so "Low" is as unknown as "ultra".
    EXPECT_EQ(QualitySettings::LevelNamed("Low"), -1);
}

TEST_F(QualityFixture, ADamagedFileNamesTheFileTheLineAndTheField) {
    struct Case {
        std::string from, to, field, why;
        std::string lineOf;  // the text on the line the message names; empty: `to`
    };
    // In the two "missing" rows the key is removed or misspelt, so it has no line of its own to
    // report. The line expected is the one where the enclosing object opens: "low" for particles,
    // "presets" for high.
    const Case cases[] = {
        {"\"renderScale\": 1", "\"renderScale\": 0.1", "presets.high.renderScale", "from 0.25 to 1", ""},
        {"\"shadows\": false", "\"shadows\": 0", "presets.low.shadows", "", ""},
        {"\"waterDetail\": 1", "\"waterDetail\": 3", "presets.medium.waterDetail", "", ""},
        {"\"antialiasing\": 4", "\"antialiasing\": 16", "presets.high.antialiasing", "", ""},
        {"\"particles\": 0.35,", "", "particles", "missing", "\"low\": {"},
        {"\"drawDistance\": 1500", "\"drawDistance\": \"far\"", "presets.high.drawDistance", "", ""},
        {"\"high\"", "\"hihg\"", "high", "missing", "\"presets\": {"},
    };
    QualitySettings::Apply(QualitySettings::Low);
    const float before = QualitySettings::current().renderScale;
    for (const Case& c : cases) {
        const std::string path = Damaged(c.from, c.to);
        // The line of the damaged value in the written file.
        const std::string text = ReadAll(path);
        const size_t at = text.find(c.lineOf.empty() ? c.to : c.lineOf);
        ASSERT_NE(at, std::string::npos) << c.field;
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        try {
            QualitySettings::Load(path);
            ADD_FAILURE() << c.field << ": accepted";
        } catch (const DataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("quality.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
            EXPECT_NE(message.find("quality.json:" + std::to_string(line) + ":"), std::string::npos) << message;
        }
        EXPECT_EQ(QualitySettings::current().renderScale, before) << "a refused file keeps the presets";
    }
}

}  // namespace
}  // namespace rw
