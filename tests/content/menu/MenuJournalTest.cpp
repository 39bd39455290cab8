// The hunting journal screen from the main menu: the numbers of the chosen mode, the levels' best
// times, the last hunts newest first with the shots of the one pressed, and the way through it and
// out with the keys and pad as well as a finger.
#include "MenuTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFocus.h"
#include "game/frontend/HuntJournalScreen.h"
#include "game/progress/GameMode.h"
#include "game/progress/HuntJournal.h"

namespace rw::test {
namespace {

class MenuJournal : public MenuTest {
protected:
    // 24 hunts: Duck Hunting level 1 (index 0) won in 50 s and 41 s with a miss each, then lost once;
    // then Deer Hunting won twice; then 19 more duck hunts on level 3.
    static void Hunts() {
        Prefs::SetInt("LanguageSelected", 1);
        int64_t at = 1'800'000'000;
        auto record = [&at](int mode, int level, bool won, float seconds, std::vector<ShotRecord> shots) {
            HuntRecord h;
            h.mode = mode, h.level = level, h.completed = won, h.seconds = seconds, h.at = at += 3600;
            h.shots = std::move(shots);
            HuntJournal::Record(Prefs::Store(), h, 0);
        };
        const ShotRecord duck{"Reed Pump Shotgun", 31.6f, true, "Duck", HitZone::Wing, 1};
        const ShotRecord miss{"Reed Pump Shotgun", 0, false, "", HitZone::None, 0};
        const ShotRecord deer{"Scout Sniper", 96, true, "Deer", HitZone::HeartLungs, 1};
        record(GameMode::DuckHunting, 0, true, 50, {duck, miss, duck});
        record(GameMode::DuckHunting, 0, true, 41, {duck, duck, miss});
        record(GameMode::DuckHunting, 0, false, 70, {miss, miss});
        record(GameMode::DeerHunting, 1, true, 80, {deer});
        record(GameMode::DeerHunting, 0, true, 65, {miss, deer});
        for (int i = 0; i < 19; ++i) record(GameMode::DuckHunting, 2, true, 30, {duck});
    }
    HuntJournalScreen* Screen() {
        GameObject* panel = GameObject::Find("JournalPanel");
        return panel ? panel->GetComponent<HuntJournalScreen>() : nullptr;
    }
    static std::string Label(const Handle<Text>& t) { return t ? t->text : "<none>"; }
    static bool On(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }
    static bool On(const Handle<Text>& t) { return t && t->gameObject()->activeInHierarchy(); }
    static void Do(UiFocus::Action a) {
        UiFocus::Queue(a);
        Runtime::Frame();
    }
};

TEST_F(MenuJournal, TheJournalShowsTheModesNumbersAndTheLastHunts) {
    Start(Hunts);
    EXPECT_FALSE(Active("JournalPanel"));
    Click("Journal_BtnClick");
    ASSERT_TRUE(Active("JournalPanel"));
    HuntJournalScreen* s = Screen();
    ASSERT_NE(s, nullptr);

    Click("JournalTab_BtnClick1");
    EXPECT_EQ(s->currentTab(), GameMode::DuckHunting);
    EXPECT_TRUE(On(s->ModeTabs[1]->transform().Find("Selected")->gameObject()));
    EXPECT_FALSE(On(s->ModeTabs[3]->transform().Find("Selected")->gameObject()));
    // 3 + 3 + 2 + 19 shots, 4 + 19 of them hits.
    EXPECT_EQ(Label(s->ShotsText), "27");
    EXPECT_EQ(Label(s->AccuracyText), "85%");
    ASSERT_TRUE(On(s->SpeciesRows[0].row));
    EXPECT_FALSE(On(s->SpeciesRows[1].row));  // the misses are no species
    EXPECT_EQ(Label(s->SpeciesRows[0].name), "Ducks");
    EXPECT_EQ(Label(s->SpeciesRows[0].taken), "23");
    EXPECT_EQ(Label(s->SpeciesRows[0].longest), "32 m");
    EXPECT_FALSE(On(s->NoSpecies));
    // Level 1's best of its won hunts, two stars (one miss in three); level 2 never played.
    EXPECT_EQ(Label(s->LevelRows[0].best), "0:41");
    EXPECT_TRUE(On(s->LevelRows[0].stars[1]));
    EXPECT_FALSE(On(s->LevelRows[0].stars[2]));
    EXPECT_EQ(Label(s->LevelRows[1].best), "-");
    EXPECT_FALSE(On(s->LevelRows[1].stars[0]));
    EXPECT_EQ(Label(s->LevelRows[2].best), "0:30");

    Click("JournalTab_BtnClick3");
    EXPECT_EQ(Label(s->ShotsText), "3");
    EXPECT_EQ(Label(s->AccuracyText), "66%");
    EXPECT_EQ(Label(s->SpeciesRows[0].name), "Deer");
    EXPECT_EQ(Label(s->SpeciesRows[0].longest), "96 m");
    Click("JournalTab_BtnClick0");
    EXPECT_TRUE(On(s->NoSpecies));
    EXPECT_FALSE(On(s->SpeciesRows[0].row));
    EXPECT_EQ(Label(s->AccuracyText), "-");

    // Twenty hunts of the 24, the newest first; the failed one says so in place of its stars.
    ASSERT_EQ(s->HuntRows.size(), 20u);
    for (const auto& row : s->HuntRows) EXPECT_TRUE(On(row.row));
    EXPECT_EQ(Label(s->HuntRows[0].level), "Level 3");
    EXPECT_EQ(Label(s->HuntRows[0].hits), "Hits: 1/1");
    EXPECT_FALSE(Label(s->HuntRows[0].when).empty());
    const HuntJournalScreen::HuntRow& deer = s->HuntRows[19];  // the 5th hunt of 24
    EXPECT_EQ(Label(deer.mode), "Deer Hunting");
    EXPECT_EQ(Label(deer.level), "Level 1");
    EXPECT_TRUE(On(deer.starRow));
    EXPECT_FALSE(On(deer.result));
    Click("JournalHunt_BtnClick19");
    EXPECT_EQ(Label(s->ShotsOfHunt), "Reed Pump Shotgun: Missed, Scout Sniper: 96 m Heart and lungs");
    Click("JournalBack_BtnClick");
    EXPECT_FALSE(Active("JournalPanel"));
    EXPECT_TRUE(Active("MainMenuPanel"));
}

TEST_F(MenuJournal, AFailedHuntShowsSoInPlaceOfItsStars) {
    Start([] {
        Prefs::SetInt("LanguageSelected", 1);
        HuntRecord won, lost;
        won.mode = lost.mode = GameMode::DuckHunting;
        won.completed = true;
        won.shots = {{"Reed Pump Shotgun", 20, true, "Duck", HitZone::Body, 1}};
        lost.shots = {{"Reed Pump Shotgun", 0, false, "", HitZone::None, 0}};
        HuntJournal::Record(Prefs::Store(), won, 0);
        HuntJournal::Record(Prefs::Store(), lost, 0);
    });
    Click("Journal_BtnClick");
    HuntJournalScreen* s = Screen();
    ASSERT_NE(s, nullptr);
    const struct {
        int row;
        bool stars, failed;
        int lit;
    } cases[] = {{0, false, true, 0}, {1, true, false, 3}};
    for (const auto& c : cases) {
        const auto& r = s->HuntRows[c.row];
        EXPECT_EQ(On(r.starRow), c.stars) << c.row;
        EXPECT_EQ(On(r.result), c.failed) << c.row;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.stars[i]->activeSelf(), i < c.lit) << c.row << " star " << i;
    }
    EXPECT_FALSE(On(s->HuntRows[2].row));
    EXPECT_FALSE(On(s->NoHunts));
}

// Without a finger: the focus moves down through the tabs into the list of hunts, which scrolls to
// keep the focused one in view; the shoulder buttons switch the tabs; Back leaves.
TEST_F(MenuJournal, TheKeysAndPadReadTheWholeJournal) {
    Start(Hunts);
    Click("Journal_BtnClick");
    HuntJournalScreen* s = Screen();
    ASSERT_NE(s, nullptr);
    ScrollRect* list = s->HuntList.get();
    ASSERT_NE(list, nullptr);
    Canvas::ForceUpdateCanvases();                     // as a drawn frame lays them out
    EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1);  // the newest at the top

    // It opens on the mode last chosen.
    EXPECT_EQ(s->currentTab(), Sel::SelectedMode);
    Click("JournalTab_BtnClick0");
    Do(UiFocus::Action::NextTab);
    EXPECT_EQ(s->currentTab(), 1);
    Do(UiFocus::Action::PreviousTab);
    Do(UiFocus::Action::PreviousTab);
    EXPECT_EQ(s->currentTab(), 3);  // wrapping

    std::string focused;
    for (int i = 0; i < 60 && focused != "JournalHunt_BtnClick19"; ++i) {
        Do(UiFocus::Action::Down);
        Selectable* f = UiFocus::focused();
        focused = f ? f->gameObject()->name() : "";
    }
    ASSERT_EQ(focused, "JournalHunt_BtnClick19");
    Canvas::ForceUpdateCanvases();
    EXPECT_LT(list->normalizedPosition().y, 0.01f);  // scrolled to the bottom
    const UiRect view = list->viewport->canvasRect();
    const UiRect row = UiFocus::focused()->gameObject()->GetComponent<RectTransform>()->canvasRect();
    EXPECT_GE(row.yMin(), view.yMin() - 0.5f);
    EXPECT_LE(row.yMax(), view.yMax() + 0.5f);
    Do(UiFocus::Action::Submit);
    EXPECT_EQ(Label(s->ShotsOfHunt), "Reed Pump Shotgun: Missed, Scout Sniper: 96 m Heart and lungs");

    Do(UiFocus::Action::Back);
    Seconds(0.5f);
    EXPECT_FALSE(Active("JournalPanel"));
}

}  // namespace
}  // namespace rw::test
