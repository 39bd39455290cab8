// The menu's small parts on a few objects: the camera orbit's spin, the mode bars' arithmetic, the
// pop-up dialog's rewiring and commands, the name panel and the language choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/frontend/LanguageBtnsHighlighter.h"
#include "game/frontend/ModeProgreesSCript.h"
#include "game/frontend/PlayerProfile_Name.h"
#include "game/frontend/PopUpManager.h"
#include "game/frontend/SelectLanguageHandler.h"
#include "game/frontend/SelectionCameraRotation.h"
#include "kits/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

// Drives the menu's small components without the real menu scene: each test builds the few objects
// a component needs, runs a frame so that it starts, then calls its handlers or clicks its
// buttons. Results are read from texts, active flags, Prefs and the list of addresses handed to
// the URL handler. That handler stands in for the browser, so nothing is really opened. The orbit
// and mode bar checks need no objects, as they call static arithmetic. Settings shared between
// tests are put back in TearDown.
class FrontendParts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Stored names and languages live in memory, so a test starts without a choice and leaves
        // nothing on disk.
        Prefs::OpenInMemory();
        SceneManager::CreateScene("Test");
        // A quit request outlives the scene; left over, it would fail the checks that no quit was
        // asked for.
        Application::ClearQuitRequest();
        Application::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be taken off before the fixture is
        // destroyed.
        Application::SetUrlHandler({});
        Application::ClearQuitRequest();
        // Static, so a language chosen in one test would otherwise be the next one's starting
        // value.
        SelectLanguageHandler::languageIndex = 0;
        loc::Localization::Unload();
        EngineTest::TearDown();
        // Closed after the engine is down, so code that runs during its teardown still finds the
        // store open.
        Prefs::Close();
    }
    std::vector<std::string> opened;
};

TEST_F(FrontendParts, TheOrbitSettlesAtTheIdleSpinOrAtTheSwipesSpin) {
    using Fingers = SelectionCameraRotation::Fingers;
    // Feeds the spin back into itself for 600 steps of 1/60, ten seconds, long enough for the
    // easing to end within the tolerances below.
    auto settle = [](Fingers f) {
        float x = 0;
        for (int i = 0; i < 600; ++i) x = SelectionCameraRotation::NextSpin(x, f, 5, 1.0f / 60);
        return x;
    };
    EXPECT_NEAR(settle({}), 0.1f, 1e-4f);                // no finger: 0.02 x speed
    EXPECT_NEAR(settle({2, true, -30}), 0.1f, 1e-4f);    // two fingers count as none
    EXPECT_NEAR(settle({1, true, -30}), -10.0f, 1e-3f);  // a fast swipe left, clamped to -2 x speed
    // Within the clamp the swipe's own movement counts: 1 x speed 5 = 5.
    EXPECT_NEAR(settle({1, true, 1}), 5.0f, 1e-3f);
    // A finger held still keeps the spin it has.
    EXPECT_FLOAT_EQ(SelectionCameraRotation::NextSpin(-7, {1, false, 0}, 5, 1.0f / 60), -7);
}

TEST_F(FrontendParts, TheModeBarsCountTheTutorialsSixLevelsAndTheOthersTen) {
    struct Case {
        int mode, unlocked, percent;
        float fill;
    };
    // The bar divides by the levels minus one, because the count of unlocked levels starts at 0
    // with the first one open: 5 of 5 steps is 100 in the tutorial, 3 of 9 is 33 elsewhere. The
    // percentage is cut, not rounded, so 8 of 9 (88.9) reads 88, while the fill keeps the exact
    // fraction.
    const Case cases[] = {{0, 0, 0, 0},   {0, 5, 100, 1},       {0, 2, 40, 0.4f},    {1, 3, 33, 3 / 9.0f},
                          {2, 9, 100, 1}, {3, 1, 11, 1 / 9.0f}, {3, 8, 88, 8 / 9.0f}};
    auto levels = [](int mode) { return mode == 0 ? 6 : 10; };  // the shipped tables
    for (const Case& c : cases) {
        EXPECT_EQ(ModeProgreesSCript::Percent(levels(c.mode), c.unlocked), c.percent) << c.mode << " " << c.unlocked;
        EXPECT_FLOAT_EQ(ModeProgreesSCript::Fill(levels(c.mode), c.unlocked), c.fill);
    }
    EXPECT_EQ(ModeProgreesSCript::Caption(levels(1), 3), "COMPLETED 33%");
    // A table's length is the data's: eleven levels make ten steps, one level is done from the start.
    EXPECT_EQ(ModeProgreesSCript::Percent(11, 9), 90);
    EXPECT_EQ(ModeProgreesSCript::Percent(11, 10), 100);
    // One level makes zero steps, so this case cannot go through the division.
    EXPECT_EQ(ModeProgreesSCript::Percent(1, 0), 100);
}

class PopUps : public FrontendParts {
protected:
    void SetUp() override {
        FrontendParts::SetUp();
        GameObject* root = GameObject::Create("PopUpManager");
        // The manager is not handed the dialog and has to find it itself, so the dialog is in
        // place under the root before the component is added.
        dialog = GameObject::Create("PopUpDialog", root);
        dialog->SetActive(false);
        popups = root->AddComponent<PopUpManager>();
        auto button = [](const char* name) { return GameObject::Create(name)->AddComponent<Button>(); };
        popups->rateButton = button("rateButton");
        popups->moreButton = button("moreButton");
        popups->exitButton = button("exitButton");
        popups->privacyButton = button("privacyButton");
        popups->yes = button("yes");
        popups->no = button("no");
        popups->heading = GameObject::Create("heading")->AddComponent<Text>();
        popups->description = GameObject::Create("description")->AddComponent<Text>();
        // Two different addresses, so a test can tell which question's page was opened.
        popups->moreGamesLink = "https://example.org/more";
        popups->privacyPolicyLink = "https://example.org/privacy";
        Runtime::Frame();  // Start: the main buttons get their commands
    }
    PopUpManager* popups = nullptr;
    GameObject* dialog = nullptr;
};

TEST_F(PopUps, EachQuestionAsksBeforeItActs) {
    struct Case {
        const char* heading;
        const char* question;
        const char* page;  // opened by yes; "" quits
    };
    // Kept in a named string because the table below holds a pointer into it.
    const std::string rate = PopUpManager::RatePage(Application::identifier());
    const Case cases[] = {
        {"RATE US", "DO YOU WANT TO RATE THIS GAME?", rate.c_str()},
        {"MORE GAMES", "DO YOU WANT TO VISIT OUR MORE GAMES", "https://example.org/more"},
        {"PRIVACY POLICY", "DO YOU WANT TO VISIT OUR PRIVACY POLICY?", "https://example.org/privacy"},
        {"EXIT GAME", "DO YOU WANT TO QUIT THE GAME?", ""},
    };
    // In the order of the cases above. Exit comes last because its yes leaves the quit request
    // set, and an earlier question checks that none is pending. Pointers to the handles let the
    // loop click whichever button belongs to the case.
    Handle<Button>* opens[] = {&popups->rateButton, &popups->moreButton, &popups->privacyButton, &popups->exitButton};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.heading);
        opened.clear();
        (*opens[i])->Click();
        EXPECT_TRUE(dialog->activeSelf());
        EXPECT_EQ(popups->heading->text, c.heading);
        EXPECT_EQ(popups->description->text, c.question);
        // Opening a question must not act yet: no page and no quit before yes.
        EXPECT_TRUE(opened.empty());
        EXPECT_FALSE(Application::quitRequested());
        // No closes the dialog and does nothing else.
        popups->no->Click();
        Runtime::Frame();
        EXPECT_FALSE(dialog->activeSelf());
        EXPECT_TRUE(opened.empty());
        // Yes acts.
        (*opens[i])->Click();
        popups->yes->Click();
        Runtime::Frame();
        // An empty page marks the exit question, which quits instead of opening an address.
        if (*c.page) {
            EXPECT_EQ(opened, std::vector<std::string>{c.page});
            EXPECT_FALSE(dialog->activeSelf());
            // With its listeners gone, a second click on yes cannot open the page again.
            EXPECT_EQ(popups->yes->onClick.listenerCount(), 0u);  // until the next question
        } else {
            EXPECT_TRUE(Application::quitRequested());
        }
    }
    EXPECT_EQ(rate, "https://play.google.com/store/apps/details?id=" + Application::identifier());
}

TEST_F(PopUps, TheButtonsAnswerTheLastQuestionOpenedAndOtherCommandsDoNothing) {
    // The second question is opened over the first without an answer. Had the first one's command
    // stayed on yes, the click would open two addresses instead of one.
    popups->rateButton->Click();
    popups->privacyButton->Click();
    popups->yes->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    opened.clear();
    // Commands are matched exactly, so a different case or an unknown word falls through. The
    // heading checked below is still the last question's, which shows that the dialog's text was
    // not rewritten either.
    for (const char* command : {"exit", "EXIT", "ExitYES", "", "Nothing"}) popups->onMainButtonClicked(command);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(popups->heading->text, "PRIVACY POLICY");
}

TEST_F(FrontendParts, TheNameKeepsTheOldOneWhenTheEntryIsEmpty) {
    auto* profile = GameObject::Create("Profile")->AddComponent<PlayerProfile_Name>();
    profile->playernameHeader = GameObject::Create("playernameHeader")->AddComponent<Text>();
    profile->playerNameInput = GameObject::Create("playerNameInput")->AddComponent<InputField>();
    profile->playerNamePanel = GameObject::Create("playerNamePanel");
    // Start fills the header and the entry from the store, and with no name stored both show the
    // default.
    Runtime::Frame();
    EXPECT_EQ(profile->playernameHeader->text, "Player");
    EXPECT_EQ(profile->playerNameInput->text(), "Player");
    profile->OnPlayerClick();
    profile->playerNameInput->SetText("Ana Marsh");
    profile->okBtn();
    EXPECT_EQ(profile->playernameHeader->text, "Ana Marsh");
    EXPECT_EQ(Prefs::GetString("PLAYER_NAME", ""), "Ana Marsh");
    // An empty entry is not taken as a name: the header and the stored value both keep the last
    // good one.
    profile->playerNameInput->SetText("");
    profile->okBtn();
    EXPECT_EQ(profile->playernameHeader->text, "Ana Marsh");
    EXPECT_EQ(Prefs::GetString("PLAYER_NAME", ""), "Ana Marsh");
    // The panel is hidden after an empty entry too, so the player is not held there until a name
    // is typed.
    EXPECT_FALSE(profile->playerNamePanel->activeSelf());
}

TEST_F(FrontendParts, TheLanguageChoiceIsStoredMarkedNamedFlaggedAndHeard) {
    const char* names[] = {"English", "Deutsch", "Français", "Español"};
    // Called twice, because the reset further down destroys the first set of objects. A button's
    // children are made in the order Flag, Name, Mark, so children()[2] in the checks is the mark.
    auto build = [&] {
        auto* handler = GameObject::Create("Languages")->AddComponent<SelectLanguageHandler>();
        handler->language = GameObject::Create("language")->AddComponent<Text>();
        handler->flag = GameObject::Create("flag")->AddComponent<Image>();
        for (int i = 0; i < 4; ++i) {
            GameObject* b = GameObject::Create(names[i]);
            auto* flag = GameObject::Create("Flag", b)->AddComponent<Image>();
            flag->sprite = "flag_" + std::to_string(i);
            handler->flags.push_back(flag);
            GameObject::Create("Name", b);
            // Hidden from the start, so a visible mark can come from nothing but the handler.
            GameObject::Create("Mark", b)->SetActive(false);
            handler->AllLanguageBtns.push_back(b);
        }
        return handler;
    };
    // The shipped languages, so the kit has a fourth to put in force.
    loc::Localization::Load(Application::DataPath("languages.json"), Application::DataPath("locale"));
    // Index 3 is chosen below; with fewer languages loaded the kit would have no such entry to
    // switch to.
    ASSERT_GE(loc::Localization::Languages().size(), 4u);
    SelectLanguageHandler* handler = build();
    Runtime::Frame();  // Start restores the stored choice: none yet, the first language
    EXPECT_EQ(handler->language->text, "English");
    EXPECT_EQ(handler->flag->sprite, "flag_0");
    handler->SelectHighlighter(3);
    EXPECT_EQ(Prefs::GetInt("SelectedLang", 0), 3);
    EXPECT_EQ(SelectLanguageHandler::languageIndex, 3);
    EXPECT_EQ(handler->language->text, "Español");
    EXPECT_EQ(handler->flag->sprite, "flag_3");
    // The choice moves a single mark: button 3 shows it and the other three do not.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(handler->AllLanguageBtns[i]->children()[2]->activeSelf(), i == 3);
    EXPECT_EQ(loc::Localization::CurrentLanguage(), 3);

    // The next menu start restores the choice, to the kit too.
    Runtime::Reset();
    // Puts the kit back to the first language, so that the 3 expected at the end shows Start
    // passing the restored choice on to it.
    loc::Localization::SetLanguage(0);
    SceneManager::CreateScene("Again");
    // The old pointer died with the reset, so it is replaced before use.
    handler = build();
    Runtime::Frame();
    EXPECT_EQ(handler->language->text, "Español");
    EXPECT_TRUE(handler->AllLanguageBtns[3]->children()[2]->activeSelf());
    EXPECT_EQ(loc::Localization::CurrentLanguage(), 3);
}

TEST_F(FrontendParts, OneLanguageFrameIsShown) {
    auto* frames = GameObject::Create("Panel")->AddComponent<LanguageBtnsHighlighter>();
    for (int i = 0; i < 3; ++i) frames->highlighters.push_back(GameObject::Create("Frame" + std::to_string(i)));
    // Chosen by the object itself, not by index. The frames start out visible, so the call has to
    // hide the other two as well as show this one.
    frames->SelectHighlighter(frames->highlighters[1]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frames->highlighters[i]->activeSelf(), i == 1);
}

}  // namespace
}  // namespace rw::test
