// Where the player's controls may act: every control moves the game in play, none behind the pause
// panel or a result panel, and keys walk only where the level shows the walking stick.
#include "GamePlayTest.h"

#include <iomanip>

#include "content/player/CallerKeys.h"
#include "game/play/Crosshair.h"
#include "game/progress/PrefKey.h"
#include "kits/flock/FlockMember.h"

namespace rw::test {
namespace {

constexpr int kSniper = 9;
void UnlockSniper() { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); }

// One control as a player works it: a button or an axis held for a moment.
struct Control {
    const char* name;
    bool axis;
};

const Control kControls[] = {
    {"Zoom", false},
    {"Xbox L Trigger", true},
    {"Fire", false},
    {"Reload", false},
    {"Select Next Weapon", false},
    {"Select Weapon 1", false},
    {"Throw Grenade", false},
    {CallerKeys::kControl, false},
    {"Forward", false},
    {"Joystick Move Y", true},
    {"Mouse X", true},
    {"Joystick Look X", true},
};

void Set(const Control& c, bool on) {
    if (c.axis) Input::SetScriptAxis(c.name, on ? 1.0f : 0.0f);
    else if (on)
        Input::Press(c.name);
    else
        Input::Release(c.name);
}

class ControlsGate : public GamePlayTest {
protected:
    // What a control can change, written out so that a failure shows what moved.
    std::string State() const {
        std::ostringstream s;
        s << std::fixed << std::setprecision(2);
        PlayerWeapons* set = Weapons();
        FpsWeapon* w = set ? set->currentWeapon() : nullptr;
        s << "slot " << (set ? set->currentSlot() : -1) << (set && set->isSwitching() ? " switching" : "");
        if (w)
            s << " bullets " << w->bulletsLeft << "+" << w->ammo << (w->isReloading() ? " reloading" : "")
              << (w->isZoomed() ? " zoomed" : "");
        const Vector3 feet = gm->Player->transform().position();
        const Vector3 look = gm->PlayerCamera->transform().forward();
        s << " feet " << feet.x << "," << feet.y << "," << feet.z << " look " << look.x << "," << look.y << ","
          << look.z;
        int settling = 0;
        for (Scene* sc : SceneManager::loadedScenes())
            for (GameObject* r : sc->rootObjects())
                for (FlockMember* m : r->GetComponentsInChildren<FlockMember>())
                    settling += !m->gameObject()->isTemplate() && m->state() != FlockMember::State::Flying;
        s << " birds down " << settling << " caller help " << Prefs::GetInt(PrefKey::FluitHelp, 0) << " kills "
          << gm->EnemiesKilledCounter;
        return s.str();
    }

    // The state while `c` is held for half a second, and after it is let go.
    std::pair<std::string, std::string> Work(const Control& c) {
        Set(c, true);
        Runtime::Frames(30);
        std::string held = State();
        Set(c, false);
        Runtime::Frames(30);
        return {held, State()};
    }

    void ReadyToPlay() {
        Run("click ObjectiveOk");
        // The first shot leaves the magazine short, so that a reload has something to do.
        ASSERT_EQ(AimAndFire([&] {
                      return gm->Player->transform().position() + Vector3{0, 30, 40};
                  }).status,
                  FpsWeapon::FireStatus::Fired);
        Runtime::Frames(60);
    }
};

TEST_F(ControlsGate, EveryControlActsInPlayAndNoneWhilePaused) {
    Start(1, 0, 1);
    ReadyToPlay();
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        Run("click PauseBtn");
        WatchAd();
        ASSERT_EQ(Run("active PausePanel"), "true");
        Runtime::Frame();
        ASSERT_TRUE(Crosshair::Instance);
        EXPECT_FALSE(Active(Crosshair::Instance->reticle)) << "the reticle shows over the pause panel";
        const std::string paused = State();
        const auto [held, after] = Work(c);
        EXPECT_EQ(held, paused);
        EXPECT_EQ(after, paused);
        Run("click Resume");
        Runtime::Frames(30);  // the look settles where it was aimed
        // The same control in play does move the game: the gate, not a dead control, held it still.
        const std::string live = State();
        Set(c, true);
        Runtime::Frames(30);
        EXPECT_NE(State(), live);
        Set(c, false);
        Runtime::Frames(120);  // a reload or a weapon switch runs out
    }
}

TEST_F(ControlsGate, NoControlActsBehindTheCompletionPanel) {
    Start(1, 0, 1);
    ReadyToPlay();
    gm->StartRoutine(gm->LevelComplete(0));
    ASSERT_GE(Until([&] { return Active(hud->CompletePanel); }, 1), 0);
    Runtime::Frames(30);
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        const std::string before = State();
        const auto [held, after] = Work(c);
        EXPECT_EQ(held, before);
        EXPECT_EQ(after, before);
    }
}

TEST_F(ControlsGate, TheDeerCompletionPanelIsAllThatIsLeft) {
    Start(3, 0, kSniper, UnlockSniper);
    Run("click ObjectiveOk");
    ASSERT_TRUE(Active(hud->deerHunting_PlayerCanvas));
    Input::Press("Zoom");
    ASSERT_GE(Until([&] { return Active(hud->sniperScope_deer); }, 2), 0);
    gm->StartRoutine(gm->LevelComplete(0));
    ASSERT_GE(Until([&] { return Active(hud->CompletePanel); }, 1), 0);
    Runtime::Frames(5);
    // A zoom still held, and one pressed anew, bring no scope over Home and Next.
    EXPECT_FALSE(Active(hud->sniperScope_deer));
    Input::Release("Zoom");
    Runtime::Frames(5);
    Input::Press("Zoom");
    Runtime::Frames(30);
    EXPECT_FALSE(Active(hud->sniperScope_deer));
    EXPECT_FALSE(Active(hud->deerHunting_PlayerCanvas));
    EXPECT_FALSE(Active(hud->playerCanvas));
    ASSERT_TRUE(Crosshair::Instance);
    EXPECT_FALSE(Active(Crosshair::Instance->reticle));
    EXPECT_TRUE(Active(hud->CompletePanel));
    Input::Release("Zoom");
}

TEST_F(ControlsGate, KeysWalkOnlyWhereTheLevelShowsTheWalkingStick) {
    struct Case {
        int mode, level, weapon;
        bool walks;
    };
    const Case cases[] = {{1, 0, 1, true}, {1, 4, 1, false}, {3, 0, kSniper, false}, {3, 2, kSniper, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        Start(c.mode, c.level, c.weapon, UnlockSniper);
        Run("click ObjectiveOk");
        EXPECT_EQ(hud->WalkingAllowed(), c.walks);
        Runtime::Frames(60);  // the level has put the player at its stand
        const Vector3 from = gm->Player->transform().position();
        Input::Press("Forward");
        Input::Press("Sprint");
        Runtime::Frames(120);
        Input::Release("Forward");
        Input::Release("Sprint");
        const float walked = Vector3::Distance(gm->Player->transform().position(), from);
        if (c.walks) EXPECT_GT(walked, 1.0f);
        else
            EXPECT_LT(walked, 0.05f);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace rw::test
