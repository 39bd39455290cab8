// The player rig as the gameplay scene builds it, its on-screen controls and its driver commands.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/driver/CommandRegistry.h"
#include "app/driver/PlayerCommands.h"
#include "content/player/PlayerControlsLayout.h"
#include "content/player/PlayerRig.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/TouchButton.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/PointerHandler.h"
#include "game/field/InputControl.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/fps/Fps.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Gives each test a fresh scene, physics world, weapon catalogue and command registry. BuildLevel
// must be called by the test itself, since the choice of weapon and the stored unlocks have to be
// in place before the rig is made.
class Rig : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Log::SetEcho(false);
        Prefs::OpenInMemory();
        SceneManager::CreateScene("RigTest");
        world_ = std::make_unique<PhysicsWorld>();
        catalogue_ = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
        // A static outlives the test that sets it, so it goes back to 1 here and again in
        // TearDown. A test that wants another weapon sets it after SetUp, or the value is lost.
        MainMenuController::selectWeapon = 1;
        commands_ = CommandRegistry();
        AddPlayerCommands(commands_);
    }
    void TearDown() override {
        // The base tears down first, while the physics world and the in-memory prefs still exist;
        // they are released after it.
        EngineTest::TearDown();
        Input::Reset();
        world_.reset();
        Prefs::Close();
        MainMenuController::selectWeapon = 1;
        Log::SetEcho(true);
    }
    // The ground's centre is at -0.5 and it is 1 high, so its top lies at 0 and the player starts
    // 0.05 above it. The guard lasts until the return, so it spans the making of both the ground
    // and the rig.
    GameObject* BuildLevel() {
        DeferActivation defer;
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        return PlayerRig::Create(catalogue_, {0, 0.05f, 0});
    }
    // The line must parse, because the result is dereferenced without a look at the error text. A
    // command that parses and then fails comes back as its status line, as "aim Nobody" does
    // below.
    std::string Run(const std::string& line) {
        std::string error;
        auto cmd = DriverCommand::Parse(line, error);
        return commands_.Execute(*cmd).StatusLine();
    }

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<WeaponStats> catalogue_;
    CommandRegistry commands_;
};

TEST_F(Rig, TheChosenWeaponIsInHandWhenOwned) {
    struct Case {
        int selectWeapon;
        bool unlocked;
        int expectedSlot;
    };
    // A locked choice falls back to slot 0, which carries catalogue entry 0. Weapon 8 when owned
    // sits in slot 8 and is catalogue entry 7, one less than its slot.
    for (Case c : {Case{1, false, 1}, Case{8, true, 8}, Case{8, false, 0}}) {
        SCOPED_TRACE(c.selectWeapon);
        // Each case needs its own prefs: the unlock stored for the second case would otherwise
        // still stand in the third, which expects weapon 8 to be locked.
        TearDown();
        SetUp();
        MainMenuController::selectWeapon = c.selectWeapon;
        // The lock keys count from 0 while selectWeapon counts from 1, so weapon 8 is unlocked by
        // WEAPONS_LOCK7.
        if (c.unlocked) Prefs::SetInt("WEAPONS_LOCK" + std::to_string(c.selectWeapon - 1), 1);
        BuildLevel();
        Runtime::Frame();
        PlayerWeapons* set = PlayerWeapons::Active();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->currentSlot(), c.expectedSlot);
        EXPECT_EQ(set->currentWeapon()->catalogueIndex, c.expectedSlot == 0 ? 0 : c.expectedSlot - 1);
    }
}

// Each gun is reloaded by its own action: no two share a reload, and each is over before the reload.
TEST_F(Rig, EveryGunReloadsWithItsOwnSoundWithinItsReloadTime) {
    BuildLevel();
    Runtime::Frame();
    PlayerWeapons* set = PlayerWeapons::Active();
    ASSERT_NE(set, nullptr);
    std::set<const AudioClip*> reloads;
    // Slot 0 is left out because it repeats the pistol of catalogue entry 0. Slots without a
    // weapon are passed over; the count after the loop catches a gun that is missing altogether.
    for (int slot = 1; slot < PlayerWeapons::kSlotCount; ++slot) {
        FpsWeapon* w = set->slots[static_cast<size_t>(slot)].weapon.get();
        if (!w) continue;
        ASSERT_TRUE(w->reloadSound) << slot;
        EXPECT_EQ(w->reloadSound->name(), "Reload" + std::to_string(w->catalogueIndex));
        EXPECT_LE(w->reloadSound->length(), w->reloadTime) << w->reloadSound->name();
        EXPECT_NE(w->reloadSound, w->fireSound);
        reloads.insert(w->reloadSound.get());
    }
    // The set holds distinct clips, so two guns sharing one, or a catalogue gun with no slot,
    // would leave it smaller than the catalogue.
    EXPECT_EQ(reloads.size(), catalogue_.size());
}

TEST_F(Rig, TheWeaponCycleShowsEachOwnedGunOnce) {
    struct Case {
        int selectWeapon;  // 8 is locked: the level starts with slot 0's copy of the pistol
        std::vector<int> nextSlots;
    };
    // From slot 1 the cycle goes 2, 1, 2. From slot 0 it must give the same: the next gun is 2 and
    // not 1, since slot 1 is the pistol already in hand, and slot 0 does not come round again.
    for (const Case& c : {Case{1, {2, 1, 2}}, Case{8, {2, 1, 2}}}) {
        SCOPED_TRACE(c.selectWeapon);
        TearDown();
        SetUp();
        MainMenuController::selectWeapon = c.selectWeapon;
        BuildLevel();
        Runtime::Frame();
        PlayerWeapons* set = PlayerWeapons::Active();
        ASSERT_NE(set, nullptr);
        std::vector<int> seen;
        for (size_t i = 0; i < c.nextSlots.size(); ++i) {
            EXPECT_TRUE(set->SelectNext());
            // The slot is read 40 frames after the call, which leaves a switch time to finish
            // before it is checked and before the next one is asked for.
            Runtime::Frames(40);
            seen.push_back(set->currentSlot());
        }
        EXPECT_EQ(seen, c.nextSlots);
    }
}

TEST_F(Rig, DriverAimsFiresAndReportsTheWeapon) {
    BuildLevel();
    GameObject* duck = nullptr;
    {
        DeferActivation defer;
        // The nearer duck is made last, so the pointer ends on the one at z 12. Both share a name,
        // and "aim Duck" has to pick the nearer instead of the first made. They lie in different
        // directions from the player, so a shot at the far one would not count.
        for (float z : {25.0f, 12.0f}) {
            duck = GameObject::Create("Duck");
            duck->transform().SetPosition({6, 3, z});
            duck->SetLayer(13);
            duck->AddComponent<SphereCollider>();
        }
    }
    Handle<GameObject> nearDuck(duck);
    int hits = 0;
    Runtime::Frames(2);
    PlayerWeapons::Active()->onHit = [&](const RaycastHit& h, FpsWeapon&) { hits += h.gameObject == nearDuck ? 1 : 0; };
    EXPECT_EQ(Run("aim Nobody"), "error: no active object named Nobody");
    // Only the start of the reply is compared, as the rest of the line is not fixed by this test.
    EXPECT_EQ(Run("aim Duck").rfind("ok Duck ", 0), 0u);
    Runtime::Frames(2);
    EXPECT_EQ(Run("fire"), "ok fired rays 1 hits 1");
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Run("fire"), "ok not-ready rays 0 hits 0");  // within the fire rate
    // One shot taken from a full 8 leaves 7; the refused second "fire" used no bullet.
    EXPECT_EQ(Run("weapon"), "ok slot 1 bullets 7/8 ammo 64");
}

TEST_F(Rig, ACopyOfTheTemplateIsWiredToItself) {
    GameObject* copy = nullptr;
    {
        DeferActivation defer;
        GameObject* tmpl = PlayerRig::CreateTemplate(catalogue_);
        // The template is still there when the copy is made, so a reference that was not remapped
        // would point at the template's own input, weapons or camera. The checks below compare
        // each one with the copy's own objects.
        copy = GameObject::CreateFrom(*tmpl, {3, 0.05f, 3}, Quaternion::identity());
    }
    Runtime::Frame();
    auto* set = copy->GetComponentInChildren<PlayerWeapons>();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->input.get(), copy->GetComponent<FpsInput>());
    EXPECT_EQ(set->currentWeapon()->gameObject()->parent(), set->gameObject());
    EXPECT_EQ(copy->GetComponent<FpsWalker>()->view.get(), copy->transform().Find("Camera")->gameObject());
}

TEST_F(Rig, OnScreenControlsFeedTheNamedControlsAndTheCaller) {
    GameObject* player = BuildLevel();
    GameObject* controls = PlayerControlsLayout::Build(nullptr, player->GetComponent<InputControl>());
    Runtime::Frame();
    // A level controller, left switched off, with a landing controller it names in the log as it lands.
    GameObject* level = GameObject::Create("GameManager");
    level->SetActive(false);
    GameManager::Instance = level->AddComponent<GameManager>();
    GameManager::Instance->_landingSpotController =
        GameObject::Create("RigSpots")->AddComponent<LandingSpotController>();
    // Counts the log lines that are exactly the landing controller's name, so other logging does
    // not disturb the number.
    const auto landings = [] {
        int n = 0;
        for (const std::string& line : Log::Peek()) n += line == "RigSpots";
        return n;
    };
    auto* caller = controls->transform().Find("BirdCaller")->gameObject()->GetComponent<TouchButton>();
    auto* fire = controls->transform().Find("Fire")->gameObject()->GetComponent<TouchButton>();
    PointerEvent finger;
    finger.pointerId = 1;
    // The events go straight to the two buttons with no hit test, which is why one pointer id can
    // hold both at once.
    fire->OnPointerDown(finger);
    caller->OnPointerDown(finger);
    Runtime::Frame();
    auto* input = player->GetComponent<InputControl>();
    EXPECT_TRUE(input->fireHold);
    EXPECT_TRUE(input->grenadeHold);
    // The caller's button is bound to the grenade control: one press raises "Throw Grenade", sets
    // grenadeHold and brings the birds down once.
    EXPECT_TRUE(Input::GetButton("Throw Grenade"));
    EXPECT_EQ(landings(), 1);
    caller->OnPointerUp(finger);
    fire->OnPointerUp(finger);
    Runtime::Frames(200);
    EXPECT_FALSE(input->fireHold);
    EXPECT_FALSE(input->grenadeHold);
    for (const char* name : {"MoveStick", "LookArea", "Zoom", "Sprint", "Jump", "Reload", "SwitchWeapon"})
        EXPECT_NE(controls->transform().Find(name), nullptr) << name;
}

TEST_F(Rig, DesktopKeysDriveTheSameControls) {
    Input::SetBindings(PlayerControlsLayout::DesktopBindings());
    GameObject* player = BuildLevel();
    Runtime::Frames(10);
    Input::DeviceButton("W", true);
    Input::DeviceButton("Mouse Right", true);
    Input::DeviceButton("3", true);
    Runtime::Frame();
    auto* input = player->GetComponent<InputControl>();
    // The axis reads a full 1 in the first frame after the key goes down, so the movement is not
    // eased in.
    EXPECT_EQ(input->moveY, 1);
    EXPECT_TRUE(input->zoomHold);
    EXPECT_TRUE(input->selectWeap3Press);
}

}  // namespace
}  // namespace rw
