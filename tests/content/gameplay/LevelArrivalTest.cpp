// The way into a level as the player sees it: the loading screen stands over the gameplay scene from
// its first frame, telling the mode, the level, its objective and a tip in the environment's
// colours, until the environment is in and the level is set up; the first frame after it is the level.
#include "GamePlayTest.h"

#include "content/env/EnvironmentInfo.h"
#include "content/levels/LevelTables.h"
#include "content/menu/LoadingCard.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/Loading.h"

namespace rw::test {
namespace {

class LevelArrival : public GamePlayTest {};

std::string Label(const char* name) {
    GameObject* g = GameObject::Find(name);
    Text* t = g ? g->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
}

TEST_F(LevelArrival, TheLoadingScreenStandsUntilTheLevelIsSetUpThenTheLevelShows) {
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    struct Case {
        int mode, level;
        const char* heading;
    };
    for (Case c : {Case{1, 0, "Duck Hunting"}, Case{1, 2, "Duck Hunting"}, Case{2, 0, "Birds Hunting"},
                   Case{3, 1, "Deer Hunting"}, Case{0, 0, "Tutorial"}}) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
        // The framework has already run SetUp once before the body, so each case first tears that
        // down and then builds a fresh fixture. The last SetUp is paired with the framework's own
        // TearDown.
        TearDown();
        SetUp();
        BootOptions o = Options();
        o.mode = c.mode;
        o.level = c.level;
        o.weapon = 1;
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
        Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
        int covered = 0;
        bool shown = false;
        // Steps one frame at a time so that each frame under the loading screen can be checked.
        // The loop stops at the first frame without the screen, or gives up after 600, which
        // leaves shown false.
        for (int f = 0; f < 600 && !shown; ++f) {
            Runtime::Frame();
            UI_MangerGamePlay* h = UI_MangerGamePlay::Instance.get();
            // Until the HUD exists there is nothing to judge, so these frames count neither as
            // covered nor as shown.
            if (!h) continue;
            if (Active(h->loading)) {
                ++covered;
                EXPECT_EQ(Label("LoadingHeading"), c.heading);
                // Levels count from 0 in the boot options and from 1 on screen: level 2 of mode 1
                // must read "Level 3".
                EXPECT_EQ(Label("LoadingLevel"), "Level " + std::to_string(c.level + 1));
                EXPECT_EQ(Label("LoadingObjective"), tables.levels(c.mode)[static_cast<size_t>(c.level)].objective);
                EXPECT_FALSE(Label("LoadingTip").empty());
                continue;
            }
            // The first frame the screen is gone: the level, not an empty field.
            shown = true;
            EXPECT_NE(EnvironmentInfo::Find(), nullptr);
            EXPECT_EQ(GameObject::Find("DeerLoadingScript"), nullptr);
            // The screen's object is inactive by now, but its Loading component can still be read:
            // its shown value must have reached 1 before the screen went.
            EXPECT_GE(h->loading->GetComponent<Loading>()->shown(), 1.0f);
        }
        EXPECT_TRUE(shown) << "the loading screen never went";
        // At least three covered frames are needed, so a screen that only flashes up fails.
        EXPECT_GT(covered, 2);
    }
}

TEST_F(LevelArrival, ThePictureTakesTheColoursOfTheLevelsSky) {
    SkyMaterial dusk;
    dusk.zenith = {0.2f, 0.1f, 0.3f};
    dusk.horizon = {0.9f, 0.5f, 0.3f};
    dusk.ambient = {0.3f, 0.3f, 0.35f};
    // Left at its defaults, this sky is the brighter one: the comparisons below need its ambient
    // light to be stronger than the dusk's.
    SkyMaterial noon;
    const LoadingCard::Look a = LoadingCard::LookUnder(dusk), b = LoadingCard::LookUnder(noon);
    EXPECT_FLOAT_EQ(a.zenith.r, 0.2f);
    EXPECT_FLOAT_EQ(a.horizon.g, 0.5f);
    // A darker ambient light darkens the ground.
    EXPECT_LT(a.land.g, b.land.g);
    EXPECT_LT(a.hills.g, b.hills.g);
}

TEST(LoadingTips, EachModeGetsTheTipsAboutEveryHuntAndItsOwnInTurn) {
    const std::vector<LoadingCard::Tip> tips = {{"any", -1}, {"duck", 1}, {"deer", 3}, {"all", -1}};
    struct Case {
        int mode, turn;
        const char* tip;
    };
    // The turn counts through the fitting tips in list order and wraps round. Mode 1 fits any,
    // duck and all, so turn 3 is back at "any". Modes -1 and 2 have no tip of their own here and
    // fit only any and all, so turn 1 gives "all", and turn -1 wraps to the last of the two, also
    // "all".
    for (Case c : {Case{1, 0, "any"}, Case{1, 1, "duck"}, Case{1, 2, "all"}, Case{1, 3, "any"}, Case{3, 1, "deer"},
                   Case{-1, 0, "any"}, Case{-1, 1, "all"}, Case{2, 1, "all"}, Case{2, -1, "all"}})
        EXPECT_EQ(LoadingCard::TipFor(tips, c.mode, c.turn)->text, c.tip) << c.mode << " " << c.turn;
    // With no tip for the mode and none for every mode, the result is null.
    EXPECT_EQ(LoadingCard::TipFor({{"duck", 1}}, 3, 0), nullptr);
}

TEST(LoadingTips, ABadTipsFileIsNamedWithItsLineAndField) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (Case c : {Case{"{\"tips\": []}", "tips"}, Case{"{\"tips\": [{\"text\": \"\"}]}", "text"},
                   Case{"{\"tips\": [\n{\"text\": \"a\", \"mode\": \"Fishing\"}]}", "tips.json:2"},
                   Case{"{\"tips\": [{\"txt\": \"a\"}]}", "text"},
                   Case{"{\"tips\": [{\"text\": \"a\", \"when\": 1}]}", "when"}}) {
        try {
            LoadingCard::ParseTips(c.text, "tips.json");
            // Reached only when the parser did not throw.
            ADD_FAILURE() << c.text << " was taken";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("tips.json"), std::string::npos) << e.what();
        }
    }
    const auto tips = LoadingCard::ParseTips(
        "{\"tips\": [{\"text\": \"a\", \"mode\": \"DeerHunting\"}, {\"text\": \"b\"}]}", "tips.json");
    ASSERT_EQ(tips.size(), 2u);
    // The mode's name becomes its index, and a tip without a mode gets -1, the value TipFor offers
    // to every mode.
    EXPECT_EQ(tips[0].mode, 3);
    EXPECT_EQ(tips[1].mode, -1);
}

TEST(LoadingTips, TheShippedTipsLoadAndEveryModeHasOneOfItsOwn) {
    const auto tips = LoadingCard::LoadTips(Application::DataPath("tips.json"));
    // Modes 0 to 3 are the tutorial, duck, birds and deer. A general tip, with mode -1, does not
    // count for any of them.
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [mode](const LoadingCard::Tip& t) { return t.mode == mode; }))
            << mode;
}

}  // namespace
}  // namespace rw::test
