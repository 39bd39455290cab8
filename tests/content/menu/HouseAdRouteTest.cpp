// The game's own creatives lead where they say: the Deer Hunting evening and the ducks over the lake
// to their mode's level screen, the weapon of the week to the shop's guns, the daily reward to its
// panel; from every menu screen, and nowhere in a level.
#include "MenuTest.h"

#include "content/menu/HouseAdRoute.h"
#include "game/frontend/ShopScript.h"
#include "game/progress/GameMode.h"
#include "game/progress/PrefKey.h"

namespace rw::test {
namespace {

// Follows each of the four ad destinations from five places in the menu and checks which screen,
// mode or panel comes up, then checks that nothing is followed outside the menu. The fixture adds
// nothing to MenuTest: a test boots with Start, moves by clicking buttons by name, and reads the
// result from `menu` and the static Sel state. A true result from Follow means the route was
// taken, not that its target opened, since the sniper notice can come up instead. The last test
// needs no menu and checks the table that ties each sprite to its destination.
class HouseAdRouteTest : public MenuTest {};

using Leads = AdCreativeArt::Leads;

// Handed to Start as the step that fills the prefs, so the deer route is not stopped by the sniper
// notice. The stored index is one below the weapon number, hence the minus one.
void OwnASniper() { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kFirstSniperWeapon - 1), 1); }

TEST_F(HouseAdRouteTest, EachCreativeLeadsToWhatItShowsFromEveryScreen) {
    // The screens a player can be on when a banner or a card shows, by the clicks that reach them.
    const std::vector<std::vector<std::string>> from = {
        {},
        {"MainMenuNext_BtnClick"},
        {"MainMenuNext_BtnClick", "WeaponsNext_BtnClick"},
        {"MainMenuNext_BtnClick", "WeaponsNext_BtnClick", "modeNextBtn"},
        {"Shop_btnClick"}};
    for (const auto& clicks : from) {
        for (Leads leads : {Leads::DeerLevels, Leads::DuckLevels, Leads::WeaponShop, Leads::DailyReward}) {
            SCOPED_TRACE(std::to_string(clicks.size()) + " clicks in, leads " +
                         std::to_string(static_cast<int>(leads)));
            // gtest runs SetUp and TearDown once around the whole test body, so they are called by
            // hand to give each of the 20 combinations (five click paths, four destinations) its
            // own fixture.
            TearDown();
            SetUp();
            Start(OwnASniper);
            for (const std::string& c : clicks) Click(c);
            ASSERT_TRUE(HouseAdRoute::Follow(leads));
            Seconds(1);
            switch (leads) {
                case Leads::DeerLevels:
                case Leads::DuckLevels:
                    EXPECT_EQ(menu->CurrentState, MainMangerState::LevelSelecion);
                    EXPECT_EQ(Sel::SelectedMode,
                              leads == Leads::DeerLevels ? GameMode::DeerHunting : GameMode::DuckHunting);
                    EXPECT_EQ(Run("text HeadingText"), "LEVEL SELECTION");
                    EXPECT_TRUE(Active("LevelsPanel"));
                    EXPECT_FALSE(menu->ShopPenel->activeSelf());
                    break;
                case Leads::WeaponShop: {
                    EXPECT_TRUE(menu->ShopPenel->activeSelf());
                    auto* shop = menu->ShopPenel->GetComponent<ShopScript>();
                    ASSERT_TRUE(shop);
                    EXPECT_TRUE(shop->Panels[static_cast<size_t>(ShopScript::Tab::Guns)]->activeSelf());
                    break;
                }
                case Leads::DailyReward: EXPECT_TRUE(menu->DailyReward->activeSelf()); break;
            }
        }
    }
}

TEST_F(HouseAdRouteTest, TheDeerEveningStillAsksForASniperFirst) {
    Start();
    // Follow still returns true here: the request is accepted, and the menu answers it with the
    // notice in place of the level screen.
    ASSERT_TRUE(HouseAdRoute::Follow(Leads::DeerLevels));
    Seconds(1);
    EXPECT_TRUE(menu->SniperNotification->activeSelf());
    EXPECT_NE(menu->CurrentState, MainMangerState::LevelSelecion);
}

TEST_F(HouseAdRouteTest, InALevelACreativeLeadsNowhere) {
    Start();
    SceneManager::Register("LevelStandIn", [](Scene&) { GameObject::Create("LevelStandIn"); });
    Run("load LevelStandIn");
    Runtime::Frames(2);
    // The menu has to be gone before the loop, or the refusals below would say nothing about being
    // in a level.
    ASSERT_EQ(Sel::Instance.get(), nullptr);
    for (Leads leads : {Leads::DeerLevels, Leads::DuckLevels, Leads::WeaponShop, Leads::DailyReward})
        EXPECT_FALSE(HouseAdRoute::Follow(leads));
}

TEST(HouseAdCreatives, EachCreativeSaysWhereItLeads) {
    struct Case {
        const char* sprite;
        Leads leads;
    };
    const auto& all = AdCreativeArt::All();
    // Four entries in the table and four different sprites found below mean that no creative goes
    // unchecked.
    ASSERT_EQ(all.size(), 4u);
    for (Case c : {Case{"adicon_deer", Leads::DeerLevels}, Case{"adicon_weapon", Leads::WeaponShop},
                   Case{"adicon_camp", Leads::DailyReward}, Case{"adicon_duck", Leads::DuckLevels}}) {
        const auto it = std::find_if(all.begin(), all.end(), [&](const auto& k) { return k.sprite == c.sprite; });
        ASSERT_NE(it, all.end()) << c.sprite;
        EXPECT_EQ(it->leads, c.leads) << c.sprite;
    }
}

}  // namespace
}  // namespace rw::test
