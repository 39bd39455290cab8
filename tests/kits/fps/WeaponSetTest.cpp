// Slots, ownership from the stored settings, and switching.
#include <string>
#include <vector>

#include "tests/kits/fps/FpsTestRig.h"

namespace rw {
namespace {

class WeaponSet : public FpsScene {
protected:
    // Weapons in every slot; slots 0-2 owned as the scene sets them, the rest from the store.
    TestRig Build(int startSlot) {
        // The key prefix and start slot are set while activation is deferred, so the weapon set
        // has them when it first wakes.
        DeferActivation defer;
        Ground();
        TestRig r = MakeRig();
        for (int s = 0; s < PlayerWeapons::kSlotCount; ++s) r.AddWeapon(s, s <= 2);
        r.weapons->ownedKeyPrefix = "WEAPONS_LOCK";
        r.weapons->startSlot = startSlot;
        return r;
    }
};

TEST_F(WeaponSet, OwnsStoredSlotsAndPicksTheChosenOneOrSlotZero) {
    struct Case {
        std::vector<int> unlockedIndices;  // stored "WEAPONS_LOCK" + index = 1
        int startSlot;
        int expectedSlot;
        const char* expectedLog;
    };
    // A start slot that is owned is selected. One that is not owned, such as 8, or that lies past
    // the last slot, such as 11, falls back to slot 0 and logs WeaponZero instead.
    const Case cases[] = {
        {{}, 1, 1, "WeaponSelected"},    {{}, 2, 2, "WeaponSelected"},
        {{4}, 5, 5, "WeaponSelected"},  // slot 5 from WEAPONS_LOCK4
        {{5}, 5, 0, "WeaponZero"},      // WEAPONS_LOCK5 owns slot 6, not 5
        {{9}, 10, 10, "WeaponSelected"}, {{}, 8, 0, "WeaponZero"},
        {{}, 11, 0, "WeaponZero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startSlot);
        TearDown();
        SetUp();
        // Stored after SetUp, which opens an empty store, and before Build, so the values are
        // there when ownership is read.
        for (int i : c.unlockedIndices) Prefs::SetInt("WEAPONS_LOCK" + std::to_string(i), 1);
        Prefs::SetInt("WEAPONS_LOCK20", 1);  // beyond the set: ignored
        TestRig r = Build(c.startSlot);
        Runtime::Frame();
        EXPECT_EQ(r.weapons->currentSlot(), c.expectedSlot);
        EXPECT_TRUE(Log::Contains(c.expectedLog));
        // Slots 0 to 2 are owned by the scene, so only the later ones follow the store. Slot s is
        // looked up at index s - 1: a stored 4 owns slot 5.
        for (int s = 3; s < PlayerWeapons::kSlotCount; ++s) {
            bool stored = std::find(c.unlockedIndices.begin(), c.unlockedIndices.end(), s - 1) !=
                          c.unlockedIndices.end();
            EXPECT_EQ(r.weapons->slots[s].owned, stored) << "slot " << s;
        }
        for (int s = 0; s < PlayerWeapons::kSlotCount; ++s) {
            FpsWeapon* w = r.weapons->slots[s].weapon.get();
            EXPECT_EQ(w->weaponNumber, s);
            // Exactly one weapon object may be active, the selected one.
            EXPECT_EQ(w->gameObject()->activeSelf(), s == c.expectedSlot) << "slot " << s;
        }
    }
}

TEST_F(WeaponSet, AStoredValueOtherThanOneIsNotOwned) {
    // Index 3 stands for slot 4. Its value is non-zero but not 1, so the slot stays locked and the
    // start falls back to slot 0.
    Prefs::SetInt("WEAPONS_LOCK3", 2);
    TestRig r = Build(4);
    Runtime::Frame();
    EXPECT_FALSE(r.weapons->slots[4].owned);
    EXPECT_EQ(r.weapons->currentSlot(), 0);
}

TEST_F(WeaponSet, SwitchHolstersThenDraws) {
    TestRig r = Build(1);
    Runtime::Frame();
    FpsWeapon* first = r.weapons->slots[1].weapon.get();
    FpsWeapon* second = r.weapons->slots[2].weapon.get();
    // A refused selection returns false and starts no switch, so the next call can still succeed.
    EXPECT_FALSE(r.weapons->SelectSlot(5));  // not owned
    ASSERT_TRUE(r.weapons->SelectSlot(2));
    EXPECT_TRUE(r.weapons->isSwitching());
    Runtime::Frames(6);  // 0.1 s: still putting the first away
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    Runtime::Frames(12);  // past the 0.25 s holster
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_FALSE(second->isReady());
    // The weapon is already visible but still being drawn, and Fire refuses until that ends.
    EXPECT_EQ(second->Fire().status, FpsWeapon::FireStatus::NotReady);
    // In total 6 + 12 + 24 = 42 frames, or 0.7 s, which is past holster and draw together (0.6 s).
    Runtime::Frames(24);  // past the 0.35 s draw
    EXPECT_TRUE(second->isReady());
    EXPECT_FALSE(r.weapons->isSwitching());
}

TEST_F(WeaponSet, SelectionInputsStepThroughOwnedSlots) {
    Prefs::SetInt("WEAPONS_LOCK6", 1);  // slot 7
    TestRig r = Build(1);
    Runtime::Frame();
    struct Step {
        // One function both presses and releases its control, so a step needs no separate undo.
        void (*press)(FpsInput&, bool);
        int expected;
    };
    // Owned here are 0, 1, 2 and 7. The steps run on from one another, each starting at the slot
    // the last one reached.
    const Step steps[] = {
        {[](FpsInput& in, bool v) { in.selectNextPress = v; }, 2},
        {[](FpsInput& in, bool v) { in.selectNextPress = v; }, 7},
        {[](FpsInput& in, bool v) { in.mouseWheel = v ? 1.0f : 0.0f; }, 0},  // wraps past 10
        {[](FpsInput& in, bool v) { in.selectPrevPress = v; }, 7},
        {[](FpsInput& in, bool v) { in.selectWeap2Press = v; }, 2},
        {[](FpsInput& in, bool v) { in.selectWeap9Press = v; }, 2},  // slot 9 not owned
    };
    for (const Step& s : steps) {
        s.press(*r.input, true);
        Runtime::Frame();
        // Released after one frame so the press acts once. The 40 frames that follow outlast the
        // 0.6 s switch.
        s.press(*r.input, false);
        Runtime::Frames(40);
        EXPECT_EQ(r.weapons->currentSlot(), s.expected);
    }
}

TEST_F(WeaponSet, TheCycleShowsTheFallbackGunOnce) {
    // As the game builds it: slot 0 a second copy of the gun in slot 1.
    Prefs::SetInt("WEAPONS_LOCK4", 1);  // slot 5
    TestRig r = Build(0);
    // Slots 0 and 1 both get catalogue index 0, which marks them as the same gun; slot 5 gets 4.
    for (int s = 0; s < PlayerWeapons::kSlotCount; ++s) r.weapons->slots[s].weapon->catalogueIndex = s == 0 ? 0 : s - 1;
    Runtime::Frame();
    ASSERT_EQ(r.weapons->currentSlot(), 0);
    std::vector<int> seen;
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(r.weapons->SelectNext());
        Runtime::Frames(40);
        seen.push_back(r.weapons->currentSlot());
    }
    // Owned are 0, 1, 2 and 5. From 0 the cycle skips 1, the same gun as the one in hand, and goes
    // to 2 and 5. It then wraps past 0 to 1, and on to 2.
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 1, 2}));
    ASSERT_TRUE(r.weapons->SelectPrevious());
    Runtime::Frames(40);
    EXPECT_EQ(r.weapons->currentSlot(), 1);
    ASSERT_TRUE(r.weapons->SelectPrevious());
    Runtime::Frames(40);
    EXPECT_EQ(r.weapons->currentSlot(), 5);  // past slot 0's copy
}

TEST_F(WeaponSet, GiveWeaponOwnsAndSwitches) {
    TestRig r = Build(1);
    Runtime::Frame();
    EXPECT_TRUE(r.weapons->GiveWeapon(9));
    // Ownership is set during the call itself, while the change of weapon needs the frames below.
    EXPECT_TRUE(r.weapons->slots[9].owned);
    Runtime::Frames(40);
    EXPECT_EQ(r.weapons->currentWeapon(), r.weapons->slots[9].weapon.get());
    EXPECT_TRUE(r.weapons->currentWeapon()->gameObject()->activeSelf());
    EXPECT_EQ(PlayerWeapons::Active(), r.weapons);
}

}  // namespace
}  // namespace rw
