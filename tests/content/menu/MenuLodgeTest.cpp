// The trophy lodge from the main menu: the mounts filled from the journal's trophies, the plaque,
// the camera's glide between the mounts, the warm light while it is open, and the way back, by a
// finger and by the keys and pad.
#include "MenuTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFocus.h"
#include "engine/visual/Camera.h"
#include "engine/visual/RenderSettings.h"
#include "game/frontend/TrophyLodge.h"
#include "game/progress/GameMode.h"
#include "game/progress/HuntJournal.h"

namespace rw::test {
namespace {

class MenuLodge : public MenuTest {
protected:
    // A deer and a duck taken; no bird yet.
    static void TwoTrophies() {
        Prefs::SetInt("LanguageSelected", 1);
        HuntRecord deer, duck;
        deer.mode = GameMode::DeerHunting, deer.level = 1, deer.completed = true, deer.at = 1'800'000'000;
        deer.shots = {{"Scout Sniper", 133.4f, true, "Deer", HitZone::HeartLungs, 1, 8}};
        duck.mode = GameMode::DuckHunting, duck.level = 2, duck.completed = true, duck.at = 1'800'003'600;
        duck.shots = {{"Reed Pump Shotgun", 36.2f, true, "Duck", HitZone::Wing, 1},
                      {"Reed Pump Shotgun", 41, true, "Duck", HitZone::Body, 0}};
        HuntJournal::Record(Prefs::Store(), deer, 0);
        HuntJournal::Record(Prefs::Store(), duck, 0);
    }
    TrophyLodge* Lodge() {
        GameObject* panel = GameObject::Find("LodgePanel");
        return panel ? panel->GetComponent<TrophyLodge>() : nullptr;
    }
    static std::string Label(const Handle<Text>& t) { return t ? t->text : "<none>"; }
    static bool On(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }
    static void Do(UiFocus::Action a) {
        UiFocus::Queue(a);
        Runtime::Frame();
    }
    // Settles the landscape, which loads in the background behind the menu.
    void Settle() {
        for (int f = 0; f < 600 && !(menu->MainMenuScene && menu->MainMenuScene->activeSelf()); ++f) Runtime::Frame();
        ASSERT_TRUE(menu->MainMenuScene && menu->MainMenuScene->activeSelf()) << "the landscape never came in";
    }
};

TEST_F(MenuLodge, TheMountsHoldTheTrophiesWithTheirNumbersAndTheEmptyOneSaysHowToEarnIt) {
    Start(TwoTrophies);
    Settle();
    const auto daylight = RenderSettings::skybox;
    Click("Lodge_BtnClick");
    TrophyLodge* lodge = Lodge();
    ASSERT_NE(lodge, nullptr);
    ASSERT_TRUE(lodge->isOpen());
    ASSERT_EQ(lodge->Mounts.size(), 3u);
    EXPECT_TRUE(Active("LodgePanel"));
    EXPECT_TRUE(On(lodge->Hall));
    EXPECT_FALSE(Active("MenuCanvas"));
    EXPECT_FALSE(menu->MainMenuScene->activeSelf());  // the landscape is off behind the hall
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject(), lodge->Eye.get());
    EXPECT_EQ(RenderSettings::skybox, lodge->Light);

    struct Mount {
        const char* species;
        bool earned;
        const char* title;
        const char* distance;
        const char* zone;
        const char* mode;
        const char* level;
    };
    const Mount mounts[] = {
        {"Duck", true, "Mallard", "36 m", "Wing", "Duck Hunting", "Level 3"},  // the kill, not the longer wound
        {"Deer", true, "Buck", "133 m", "Heart and lungs", "Deer Hunting", "Level 2"},
        {"Bird", false, "Pigeon", "", "", "", ""},
    };
    EXPECT_EQ(lodge->current(), 0);  // the first mount that holds a trophy
    for (int i = 0; i < 3; ++i) {
        const Mount& m = mounts[i];
        SCOPED_TRACE(m.species);
        if (i > 0) Click("LodgeNext_BtnClick", 0.1f);
        ASSERT_EQ(lodge->current(), i);
        EXPECT_EQ(lodge->Mounts[i].species, m.species);
        EXPECT_EQ(lodge->Mounts[i].trophy->activeSelf(), m.earned);
        EXPECT_EQ(Label(lodge->Title), m.title);
        EXPECT_EQ(Label(lodge->Count), std::to_string(i + 1) + " / 3");
        EXPECT_EQ(On(lodge->Earned), m.earned);
        EXPECT_EQ(On(lodge->Empty), !m.earned);
        if (m.earned) {
            EXPECT_EQ(Label(lodge->Distance), m.distance);
            EXPECT_EQ(Label(lodge->Zone), m.zone);
            EXPECT_EQ(Label(lodge->Mode), m.mode);
            EXPECT_EQ(Label(lodge->Level), m.level);
            EXPECT_FALSE(Label(lodge->When).empty());
            EXPECT_EQ(On(lodge->PointsRow), i == 1);  // the buck's antlers
        } else {
            EXPECT_EQ(Label(lodge->HowToEarn), "Take a bird in Birds Hunting: your longest shot perches here.");
        }
    }
    Click("LodgeNext_BtnClick", 0.1f);
    EXPECT_EQ(lodge->current(), 0);  // around the hall
    Click("LodgePrevious_BtnClick", 0.1f);
    EXPECT_EQ(lodge->current(), 2);

    Click("LodgeBack_BtnClick");
    EXPECT_FALSE(lodge->isOpen());
    EXPECT_FALSE(Active("LodgePanel"));
    EXPECT_FALSE(On(lodge->Hall));
    EXPECT_TRUE(Active("MenuCanvas"));
    EXPECT_TRUE(Active("MainMenuPanel"));
    EXPECT_TRUE(menu->MainMenuScene->activeSelf());
    EXPECT_EQ(RenderSettings::skybox, daylight);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_NE(Camera::main()->gameObject(), lodge->Eye.get());
}

// A doe on the buck's plinth: it shows as a doe, with no antler points on its plaque.
TEST_F(MenuLodge, ADoeStandsOnTheDeersPlinthUntilABuckTakesItsPlace) {
    Start([] {
        Prefs::SetInt("LanguageSelected", 1);
        HuntRecord doe;
        doe.mode = GameMode::DeerHunting, doe.completed = true;
        doe.shots = {{"Scout Sniper", 150, true, "Deer", HitZone::Body, 1, 0}};
        HuntJournal::Record(Prefs::Store(), doe, 0);
    });
    Click("Lodge_BtnClick");
    TrophyLodge* lodge = Lodge();
    ASSERT_NE(lodge, nullptr);
    ASSERT_EQ(lodge->current(), 1);  // the deer's is the only trophy
    const TrophyLodge::Mount& deer = lodge->Mounts[1];
    ASSERT_TRUE(deer.plainTrophy);
    EXPECT_TRUE(deer.plainTrophy->activeSelf());
    EXPECT_FALSE(deer.trophy->activeSelf());
    EXPECT_EQ(Label(lodge->Title), "Doe");
    EXPECT_FALSE(On(lodge->PointsRow));
    Click("LodgeBack_BtnClick");

    HuntRecord buck;
    buck.mode = GameMode::DeerHunting, buck.completed = true;
    buck.shots = {{"Scout Sniper", 60, true, "Deer", HitZone::Neck, 1, 8}};
    HuntJournal::Record(Prefs::Store(), buck, 0);
    Click("Lodge_BtnClick");
    EXPECT_TRUE(deer.trophy->activeSelf());
    EXPECT_FALSE(deer.plainTrophy->activeSelf());
    EXPECT_EQ(Label(lodge->Title), "Buck");
    EXPECT_TRUE(On(lodge->PointsRow));
    EXPECT_EQ(Label(lodge->Points), "8");
    EXPECT_EQ(Label(lodge->Distance), "60 m");
}

// The camera glides from mount to mount rather than jumping, and settles on each.
TEST_F(MenuLodge, TheCameraGlidesBetweenTheMounts) {
    Start(TwoTrophies);
    Click("Lodge_BtnClick", 2);
    TrophyLodge* lodge = Lodge();
    ASSERT_NE(lodge, nullptr);
    Transform& eye = lodge->Eye->transform();
    EXPECT_LT(Vector3::Distance(eye.position(), lodge->Mounts[0].eye), 0.01f);
    Run("click LodgeNext_BtnClick");
    const Vector3 target = lodge->Mounts[1].eye;
    float last = Vector3::Distance(eye.position(), target);
    ASSERT_GT(last, 1.0f);
    Runtime::Frame();
    EXPECT_GT(Vector3::Distance(eye.position(), target), last * 0.5f) << "it jumped";
    for (int f = 0; f < 120; ++f) {  // two seconds, near seven time constants
        Runtime::Frame();
        const float d = Vector3::Distance(eye.position(), target);
        EXPECT_LE(d, last + 1e-4f) << "frame " << f;
        last = d;
    }
    EXPECT_LT(last, 0.05f);
    const Vector3 ahead = eye.forward();
    const Vector3 toMount = (lodge->Mounts[1].lookAt - lodge->Mounts[1].eye).normalized();
    EXPECT_GT(Vector3::Dot(ahead, toMount), 0.999f);
}

// A finger drawn across the hall steps between the mounts; a short or an upward drag does not, and a
// swipe that starts on an arrow steps once, without pressing it as well; a tap still presses it.
TEST_F(MenuLodge, AFingerSwipedAcrossTheHallStepsBetweenTheMounts) {
    Start(TwoTrophies);
    Click("Lodge_BtnClick");
    TrophyLodge* lodge = Lodge();
    ASSERT_NE(lodge, nullptr);
    Canvas::ForceUpdateCanvases();
    // Points as fractions of the screen from its top-left; the arrow's centre where it is drawn.
    const Vector2 screen = Canvas::screenSize();
    auto at = [screen](float x, float y) { return Vector2{x * screen.x, y * screen.y}; };
    GameObject* next = GameObject::Find("LodgeNext_BtnClick");
    ASSERT_NE(next, nullptr);
    const UiRect r = next->GetComponent<RectTransform>()->canvasRect();
    const Vector2 arrow = next->GetComponentInParent<Canvas>()->CanvasToScreen((r.min() + r.max()) * 0.5f);
    ASSERT_TRUE(EventSystem::Raycast(arrow));
    ASSERT_EQ(EventSystem::Raycast(arrow).object, next) << "something covers the next arrow";
    struct Swipe {
        const char* what;
        Vector2 from, to;
        int step;  // mounts moved on
    };
    const Swipe swipes[] = {
        {"leftward: the next mount", at(0.7f, 0.35f), at(0.4f, 0.37f), 1},
        {"rightward: the previous one", at(0.4f, 0.35f), at(0.7f, 0.33f), -1},
        {"too short", at(0.5f, 0.35f), at(0.47f, 0.35f), 0},
        {"more up than across", at(0.5f, 0.6f), at(0.42f, 0.2f), 0},
        {"from the next arrow, leftward", arrow, arrow - Vector2{0.3f * screen.x, 0}, 1},
        {"a tap on the next arrow", arrow, arrow, 1},
    };
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(s.what);
        const int before = lodge->current();
        EventSystem::PointerDown(1, s.from);
        Runtime::Frame();
        for (int i = 1; i <= 4; ++i) {
            EventSystem::PointerMove(1, Vector2::Lerp(s.from, s.to, static_cast<float>(i) / 4));
            Runtime::Frame();
        }
        EventSystem::PointerUp(1, s.to);
        Runtime::Frame();
        EXPECT_EQ(lodge->current(), (before + s.step + 3) % 3);
        EXPECT_TRUE(lodge->isOpen());
    }
}

TEST_F(MenuLodge, TheKeysAndPadStepBetweenTheMountsAndLeave) {
    Start(TwoTrophies);
    Click("Lodge_BtnClick");
    TrophyLodge* lodge = Lodge();
    ASSERT_NE(lodge, nullptr);
    Do(UiFocus::Action::NextTab);
    EXPECT_EQ(lodge->current(), 1);
    Do(UiFocus::Action::PreviousTab);
    Do(UiFocus::Action::PreviousTab);
    EXPECT_EQ(lodge->current(), 2);
    // The focus starts on the next arrow: Enter steps on.
    Do(UiFocus::Action::Down);
    Selectable* f = UiFocus::focused();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gameObject()->name(), "LodgeNext_BtnClick");
    Do(UiFocus::Action::Submit);
    EXPECT_EQ(lodge->current(), 0);
    Do(UiFocus::Action::Back);
    Seconds(0.5f);
    EXPECT_FALSE(lodge->isOpen());
    EXPECT_TRUE(Active("MainMenuPanel"));
}

}  // namespace
}  // namespace rw::test
