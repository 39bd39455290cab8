/*
 * Follows the daily reward panel through two days of claims. SetUp builds the panel, its seven
 * tiles and the DailyRewards component by hand, over an in-memory prefs store and a frozen device
 * clock, so that the balance and the day depend on the test alone. The test then claims through
 * OnClaimClick, runs frames to let the congratulation pass and the countdown appear, and moves the
 * clock to make the next day's reward due. Along the way it checks the tiles, texts and stored
 * totals.
 */
#include "game/economy/DailyRewardsInterface.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewards.h"
#include "game/progress/PrefKey.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

GameObject* Child(GameObject* parent, const std::string& name) { return GameObject::Create(name, parent); }

class DailyRewardsInterfaceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::OpenInMemory();
        SceneManager::CreateScene("Menu");
        Log::SetEcho(false);
        DeviceClock::Freeze(*DateTime::Parse("2026-12-25T09:00:00+01:00"));
        daily = GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
        for (int d = 1; d <= 7; ++d) daily->rewards.push_back("Day " + std::to_string(d));
        GameObject* panel = GameObject::Create("DailyRewardsPanel");
        ui = panel->AddComponent<DailyRewardsInterface>();
        ui->dailyRewardsPanel = panel;
        for (int d = 0; d < 7; ++d) {
            GameObject* t = Child(panel, "Tile" + std::to_string(d));
            auto* tile = t->AddComponent<DailyRewardUI>();
            tile->claimedSprit = Child(t, "claimed");
            tile->ActiveSprite = Child(t, "active");
            tile->Shine = Child(t, "shine");
            // The sprites start hidden and the button disabled, so whatever the test finds shown
            // or enabled was switched on by the code under test.
            for (auto* g : {tile->claimedSprit.get(), tile->ActiveSprite.get(), tile->Shine.get()}) g->SetActive(false);
            tile->Claimbtn = Child(t, "OnClaimClick")->AddComponent<Button>();
            tile->Claimbtn->interactable = false;
            ui->dailyRewardTiles.push_back(t);
        }
        ui->CoinsText = Child(panel, "CoinsText")->AddComponent<Text>();
        // The label sits inside a parent object of its own because the countdown is shown and
        // hidden through that parent; CountdownShown reads the parent's flag, not the label's.
        ui->txtTimeDue = Child(Child(panel, "TimeDue"), "txtTimeDue")->AddComponent<Text>();
        ui->CogratsText = Child(panel, "CogratsText");
        ui->CogratsText->SetActive(false);
        ui->RewardIMage = Child(panel, "RewardIMage")->AddComponent<Image>();
        ui->RewardSprites = {"gift", "gift_open"};
        // Each entry holds coins, gems and a text, and day n uses entry n - 1: day 1 pays 500
        // coins, day 2 pays 10 gems.
        ui->prizes = {{500, 0, "500 Coins"}, {0, 10, "10 Gems"}, {1000, 0, ""}, {0, 30, ""},
                      {2000, 0, ""},         {0, 50, ""},        {5000, 0, ""}};
        Runtime::Frame();
    }
    // The prefs, the clock and the log echo are global, so they are put back for tests that run
    // later in the same process.
    void TearDown() override {
        EngineTest::TearDown();
        Prefs::Close();
        DeviceClock::UseDeviceTime();
        Log::SetEcho(true);
    }
    DailyRewardUI* Tile(int i) { return ui->dailyRewardTiles[i]->GetComponent<DailyRewardUI>(); }
    bool CountdownShown() { return ui->txtTimeDue->gameObject()->transform().parent()->gameObject()->activeSelf(); }

    DailyRewards* daily = nullptr;
    DailyRewardsInterface* ui = nullptr;
};

TEST_F(DailyRewardsInterfaceTest, AClaimPaysCelebratesForTenSecondsThenCountsDown) {
    EXPECT_EQ(daily->availableReward, 1);
    EXPECT_TRUE(Tile(0)->ActiveSprite->activeSelf());
    EXPECT_TRUE(Tile(0)->Claimbtn->interactable);
    EXPECT_FALSE(Tile(1)->Claimbtn->interactable);
    EXPECT_EQ(ui->CoinsText->text, "Day 1");
    EXPECT_FALSE(CountdownShown());
    EXPECT_EQ(ui->txtTimeDue->text, "00:00:00");

    ui->OnClaimClick();
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 500);
    EXPECT_EQ(ui->CoinsText->text, "You are Rewarded by 500 coins");
    EXPECT_TRUE(ui->OnclaimBool);
    EXPECT_TRUE(ui->CogratsText->activeSelf());
    EXPECT_EQ(ui->RewardIMage->sprite, "gift_open");
    EXPECT_TRUE(Tile(0)->claimedSprit->activeSelf());
    EXPECT_FALSE(Tile(0)->Claimbtn->gameObject()->activeSelf());
    EXPECT_FALSE(Tile(0)->ActiveSprite->activeSelf());
    Runtime::Frame();
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(ui->txtTimeDue->text, "Return in <color=#ffa500ff>24:00:00</color> to claim your reward");

    ui->OnClaimClick();  // nothing claimable: nothing paid
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 500);
    Runtime::Frames(9 * 60);
    EXPECT_EQ(ui->CoinsText->text, "You are Rewarded by 500 coins");
    // With the single frame and the 9 * 60 before it, this makes 603 frames since the claim, just
    // over the ten seconds (600 frames) that the celebration lasts.
    Runtime::Frames(60 + 2);
    EXPECT_FALSE(ui->OnclaimBool);
    EXPECT_EQ(ui->CoinsText->text, "Day 2");  // the next day's description
    EXPECT_FALSE(ui->CogratsText->activeSelf());
    EXPECT_EQ(ui->RewardIMage->sprite, "gift");
    EXPECT_EQ(ui->txtTimeDue->text,
              "Return in <color=#ffa500ff>23:59:51</color> to claim your reward");  // whole seconds of game time

    // The frames run so far cover only about ten seconds, so the clock is set to the stored timer
    // plus a full day to make day 2 due.
    DeviceClock::Freeze(daily->timer + HoursTicks(24));  // a day later the panel offers day 2
    Runtime::Frames(2);
    EXPECT_EQ(daily->availableReward, 2);
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(Tile(1)->Claimbtn->interactable);
    ui->OnClaimClick();
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalDiamonds, 0), 10);
    EXPECT_EQ(ui->CoinsText->text, "You are Rewarded by 10 Gems");
}

}  // namespace
}  // namespace rw
