// A mode's length is its level table's: a level added to the data unlocks, plays, leads on with Next
// and counts in the mode bar like the shipped ones; and a stored progress outside the table is
// repaired once, with one log line, before the level screen uses it.
#include "MenuTest.h"

#include "content/gameplay/GamePlayData.h"
#include "content/gameplay/GamePlayScene.h"
#include "game/frontend/LevelSelection_Script.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/ModeLevels.h"

namespace rw::test {
namespace {

class MenuModeLength : public MenuTest {
protected:
    // A copy of the data folder whose Duck Hunting table ends with an eleventh level, a copy of the
    // first with its own objective; the gameplay scene is registered again from it.
    void UseElevenDuckLevels() {
        const std::filesystem::path shipped =
            std::filesystem::path(Application::DataPath("services.json")).parent_path();
        const std::filesystem::path data = dir_ / "data";
        std::filesystem::copy(shipped, data, std::filesystem::copy_options::recursive);
        const std::filesystem::path levels = data / "levels" / "levels.json";
        std::ifstream in(levels);
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        // The first Duck Hunting record, as written, becomes the last one with the next number.
        const size_t table = json.find("\"duckHunting\": [");
        ASSERT_NE(table, std::string::npos);
        const size_t first = json.find('{', table);
        const size_t next = json.find("\n      {", first);
        std::string record = json.substr(first, next - first);
        record = record.substr(0, record.find_last_of(','));
        record.replace(record.find("\"level\": 0"), 10, "\"level\": 10");
        const std::string objective = "\"objective\": \"";
        record.insert(record.find(objective) + objective.size(), "An eleventh morning on the lake. ");
        json.insert(json.find("\n    ]", first), ",\n      " + record);
        std::ofstream(levels) << json;
        GamePlayScene::Register(GamePlayData::Load(data.string()));
    }

    void OpenLevels(int m) {
        Click("MainMenuNext_BtnClick");
        Click("WeaponsNext_BtnClick");
        Click("Mode_BtnClick" + std::to_string(m));
        Click("modeNextBtn");
        ASSERT_TRUE(Active("LevelsPanel"));
    }
    bool Locked(int level) { return menu->LevelSelectionScript->LevelButtons[level]->children()[2]->activeSelf(); }
    std::string DuckBar() { return Run("text MenuCanvas/ModeSelection/Mode_BtnClick1/PercText"); }
    int Stored(const std::string& key) {
        const std::string v = Run("pref " + key);
        return v.rfind("int ", 0) == 0 ? std::stoi(v.substr(4)) : -1;
    }

    // Plays the level on show to its completion panel; its kills.
    int PlayThrough() {
        for (int f = 0; f < 60 * 20 && !(GameManager::Instance && SceneManager::loadedScenes().size() == 2); ++f)
            Runtime::Frame();
        EXPECT_TRUE(GameManager::Instance) << "the level never came";
        const std::string reply = Run("autoplay 900");
        EXPECT_EQ(reply.rfind("completed kills ", 0), 0u) << reply;
        EXPECT_TRUE(Active("CompletePanel"));
        return reply.rfind("completed kills ", 0) == 0 ? std::stoi(reply.substr(16)) : 0;
    }
};

TEST_F(MenuModeLength, AnEleventhDuckLevelUnlocksPlaysLeadsOnAndCounts) {
    Start(
        [] {
            Prefs::SetInt("LanguageSelected", 1);
            Prefs::SetInt("LEVELS_COMPLETED_DUCK1", 9);
        },
        [this] { UseElevenDuckLevels(); });
    ASSERT_EQ(ModeLevels::Count(GameMode::DuckHunting), 11);
    Click("MainMenuNext_BtnClick");
    Click("WeaponsNext_BtnClick");
    EXPECT_EQ(DuckBar(), "COMPLETED 90%");  // nine of ten steps
    Click("Mode_BtnClick1");
    Click("modeNextBtn");
    ASSERT_EQ(menu->LevelSelectionScript->LevelButtons.size(), 11u);
    EXPECT_EQ(Run("text LevelBtn_Click10"), "LEVEL 11");
    EXPECT_TRUE(Active("LevelBtn_Click10"));
    EXPECT_TRUE(Locked(10));
    EXPECT_FALSE(Locked(9));
    EXPECT_EQ(Run("get SelectedLevel"), "9");

    // Level 10 unlocks the new level and pays as every level does.
    const int coins = Stored("TOTAL_COINS_DUCK"), diamonds = Stored("TOTAL_DIAMONDS_DUCK");
    Run("click LevelNext_BtnClick");
    const int kills = PlayThrough();
    EXPECT_GE(kills, 5);  // the copied record's target
    EXPECT_EQ(Stored("LEVELS_COMPLETED_DUCK1"), 10);
    EXPECT_EQ(Stored("TOTAL_COINS_DUCK"), coins + 2000 + 200 * kills);
    EXPECT_EQ(Stored("TOTAL_DIAMONDS_DUCK"), diamonds + 5 * kills);

    // Next leads into the new level rather than back to the menu.
    Run("click Next");
    EXPECT_FALSE(Sel::isModeCompleted);
    EXPECT_EQ(Run("get SelectedLevel"), "10");
    Seconds(5.5f);
    const int coinsBefore = Stored("TOTAL_COINS_DUCK");
    const int killsAtEleven = PlayThrough();
    EXPECT_EQ(Run("text LevelNo"), "11");
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Instance->CurrentLevel.ObjectiveText.rfind("An eleventh morning", 0), 0u);
    EXPECT_EQ(Stored("LEVELS_COMPLETED_DUCK1"), 10);  // the last level: nothing past it to unlock
    EXPECT_EQ(Stored("TOTAL_COINS_DUCK"), coinsBefore + 2000 + 200 * killsAtEleven);
    // The mode's count of levels won reaches the new length.
    EXPECT_EQ(Stored("ACHIEVEMENTComplete5LevelOfHuntingCampaignMode"), 11);

    // After the new last level Next ends the mode, and the bar is full.
    Run("click Next");
    EXPECT_TRUE(Sel::isModeCompleted);
    for (int f = 0; f < 60 * 20 && !Sel::Instance; ++f) Runtime::Frame();
    ASSERT_TRUE(Sel::Instance) << "the menu never came back";
    menu = Sel::Instance.get();
    Runtime::Frames(30);
    EXPECT_EQ(DuckBar(), "COMPLETED 100%");
    Click("Mode_BtnClick1");
    Click("modeNextBtn");
    EXPECT_FALSE(Locked(10));
    EXPECT_EQ(Run("get SelectedLevel"), "10");
}

TEST_F(MenuModeLength, AStoredProgressOutsideTheTableIsRepairedOnceWhenTheLevelScreenReadsIt) {
    struct Case {
        const char* name;
        int mode;
        std::function<void(const std::string& key)> store;
        int repaired;  // the newest unlocked level after the repair
    };
    const Case cases[] = {
        {"-5", 1, [](const std::string& k) { Prefs::SetInt(k, -5); }, 0},
        {"-2", 1, [](const std::string& k) { Prefs::SetInt(k, -2); }, 0},
        {"-1", 1, [](const std::string& k) { Prefs::SetInt(k, -1); }, 0},
        {"above the table", 1, [](const std::string& k) { Prefs::SetInt(k, 14); }, 9},
        {"above the tutorial's table", 0, [](const std::string& k) { Prefs::SetInt(k, 6); }, 5},
        {"a string", 1, [](const std::string& k) { Prefs::SetString(k, "seven"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "LEVELS_COMPLETED_DUCK" + std::to_string(c.mode);
        const int levels = c.mode == GameMode::Tutorial ? 6 : 10;
        NewProfile();
        Start([&] {
            Prefs::SetInt("LanguageSelected", 1);
            c.store(key);
        });
        Log::Clear();
        OpenLevels(c.mode);
        EXPECT_EQ(Run("get SelectedLevel"), std::to_string(c.repaired));
        for (int k = 0; k < levels; ++k) EXPECT_EQ(Locked(k), k > c.repaired) << k;
        EXPECT_EQ(Run("pref " + key), "int " + std::to_string(c.repaired));
        EXPECT_EQ(LogCount("\"" + key + "\" held"), 1);
        // Repaired once: the mode bar and a second opening find a sound value.
        Click("Back_BtnClick");
        EXPECT_EQ(Run("text MenuCanvas/ModeSelection/Mode_BtnClick" + std::to_string(c.mode) + "/PercText"),
                  "COMPLETED " + std::to_string(c.repaired * 100 / (levels - 1)) + "%");
        Click("modeNextBtn");
        EXPECT_EQ(Run("get SelectedLevel"), std::to_string(c.repaired));
        EXPECT_EQ(LogCount("\"" + key + "\" held"), 1);
        GameBoot::Shutdown();
    }
}

}  // namespace
}  // namespace rw::test
