// A level cannot be won with every round spent: it fails a few seconds after the last one and the
// failure panel says why; a gun with rounds left, or a last round that reaches the target, keeps it.
#include "GamePlayTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kits/fps/FpsWeapon.h"

namespace rw::test {
namespace {

class OutOfAmmunition : public GamePlayTest {
protected:
    void StartDuckLevel() {
        Start(1, 0, 1);
        Run("click ObjectiveOk");
        ASSERT_EQ(Run("active playerCanvas"), "true");
    }
    // Leaves `inHand` rounds in the magazine of the gun in hand and `others` in every other gun owned.
    void Ration(int inHand, int others) {
        PlayerWeapons* set = Weapons();
        ASSERT_TRUE(set);
        for (auto& slot : set->slots) {
            if (!slot.owned || !slot.weapon) continue;
            slot.weapon->ammo = 0;
            slot.weapon->bulletsLeft = others;
        }
        set->currentWeapon()->bulletsLeft = inHand;
    }
    // One round into the sky, over the lake.
    void FireUp() {
        AimAndFire([this] { return gm->Player->transform().position() + Vector3{0, 80, 20}; });
    }
};

TEST_F(OutOfAmmunition, TheLastRoundSpentFailsTheLevelAndThePanelSaysWhy) {
    StartDuckLevel();
    Ration(2, 0);
    FireUp();
    Runtime::Frames(4 * 60);
    EXPECT_FALSE(Active(hud->FailedPanel)) << "failed with a round left";
    FireUp();
    // A falling bird of the last round would still count: the failure waits for it.
    EXPECT_LT(Until([&] { return Active(hud->FailedPanel); }, 2), 0);
    EXPECT_GE(Until([&] { return Active(hud->FailedPanel); }, 3), 0) << "the level never ended";
    EXPECT_TRUE(gm->failed);
    EXPECT_FALSE(gm->LevelCompleted);
    EXPECT_EQ(hud->FailedReason->text, GameManager::kOutOfAmmunitionReason);
    EXPECT_TRUE(Active(hud->FailedReason->gameObject()));
    // Restart is the way on.
    bool restart = false;
    for (Button* b : hud->FailedPanel->GetComponentsInChildren<Button>())
        restart = restart || (b->gameObject()->name() == "Restart" && Active(b->gameObject()));
    EXPECT_TRUE(restart);
}

TEST_F(OutOfAmmunition, TheFallbackSlotsCopyOfAGunIsNoRoundsToSpare) {
    StartDuckLevel();
    Ration(1, 0);
    // Slot 0 holds a second pistol beside slot 1's; the weapon cycle never draws it.
    FpsWeapon* fallback = Weapons()->slots[0].weapon.get();
    ASSERT_TRUE(fallback);
    ASSERT_TRUE(Weapons()->slots[0].owned);
    fallback->ammo = 20;
    FireUp();
    EXPECT_GE(Until([&] { return Active(hud->FailedPanel); }, 5), 0) << "rounds no gun in reach holds kept it";
}

TEST_F(OutOfAmmunition, AnotherGunWithRoundsKeepsTheLevelInPlay) {
    StartDuckLevel();
    PlayerWeapons* set = Weapons();
    int owned = 0;
    for (auto& slot : set->slots) owned += slot.owned && slot.weapon;
    ASSERT_GE(owned, 2) << "a fresh player owns two guns";
    Ration(1, 3);
    FireUp();
    Runtime::Frames(8 * 60);
    EXPECT_FALSE(Active(hud->FailedPanel));
    EXPECT_FALSE(gm->failed);
}

TEST_F(OutOfAmmunition, ALastRoundThatReachesTheTargetWinsTheLevel) {
    StartDuckLevel();
    gm->EnemiesKilledCounter = gm->CurrentLevel.Target - 1;
    Ration(6, 0);
    ShootABird();
    ASSERT_TRUE(gm->completed);
    Ration(0, 0);
    Runtime::Frames(10 * 60);
    EXPECT_FALSE(gm->failed);
    EXPECT_FALSE(Active(hud->FailedPanel));
}

TEST_F(OutOfAmmunition, AutoplayReachesForAnotherGunWhenTheOneInHandRunsDry) {
    StartDuckLevel();
    const int first = Weapons()->currentSlot();
    Ration(0, 10);
    const std::string reply = Status("autoplay 300");
    EXPECT_EQ(reply.rfind("ok completed kills 5 ", 0), 0u) << reply;
    EXPECT_NE(Weapons()->currentSlot(), first);
    EXPECT_EQ(Weapons()->slots[static_cast<size_t>(first)].weapon->bulletsLeft, 0);
}

}  // namespace
}  // namespace rw::test
