#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/services/ConsentForm.h"
#include "game/services/ConsentManager.h"
#include "tests/game/services/AdsTestSupport.h"

namespace rw::test {
namespace {

// A network whose consent service says the player must answer, a form in the scene, and the
// settings store that keeps the answer between runs.
class ConsentTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Prefs::OpenInMemory();
        NewRun();
    }
    void TearDown() override {
        AdsTest::TearDown();
        Prefs::Close();
        form = nullptr;  // gone with the world
        consentManager = nullptr;
    }
    // A fresh start of the game over the same settings store: a new network and new objects.
    void NewRun(const std::string& consent = R"("consent": {"required": true, "canRequestAds": false})") {
        std::string fill = kQuickFill;
        fill.replace(fill.find("REWARDED_EXTRA"), 14, "");
        fill.insert(fill.rfind('}'), ", " + consent);
        if (form) GameObject::Destroy(form->gameObject());
        if (consentManager) GameObject::Destroy(consentManager->gameObject());
        Runtime::Frame();
        // The last run ends whole: its network stops, and what it handed the main thread runs now,
        // before this run's form exists to be shown by it.
        manager->UseNetwork(nullptr);
        ads::AdNetwork::InstallShared(nullptr);
        net.reset();
        while (MainThreadQueue::wkr.load()->RunNextJob()) {}
        net = ads::AdNetwork::Create(ads::AdFill::Parse(fill, "fill.json"));
        ads::AdNetwork::InstallShared(net);
        manager->UseNetwork(net);
        manager->isadInit = false;
        GameObject* root = GameObject::Create("ConsentFormRoot");
        GameObject* panel = GameObject::Create("ConsentPanel", root);
        panel->SetActive(false);
        form = root->AddComponent<ConsentForm>();
        form->ConsentPanel = panel;
        consentManager = GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
    }
    void Answer() {
        ASSERT_TRUE(FramesUntil([&] { return form->isShowing() || manager->isadInit; }));
    }
    // Past init_Ads' 12 game seconds, to the loads and their answers.
    void Loads() {
        Runtime::Frames(12 * 60 + 2);
        ASSERT_TRUE(FramesUntil([&] { return !net->requests().empty(); }));
        Settle();
    }
    bool AllRequestsNonPersonalized(bool expected) const {
        for (const auto& r : net->requests())
            if (r.nonPersonalized != expected) return false;
        return !net->requests().empty();
    }

    ConsentForm* form = nullptr;
    ConsentManager* consentManager = nullptr;
};

TEST_F(ConsentTest, TheFirstRunShowsTheFormAndStartsNoAdBeforeAnAnswer) {
    Answer();
    EXPECT_TRUE(form->isShowing());
    Runtime::Frames(13 * 60);
    Settle();
    EXPECT_TRUE(form->isShowing());
    EXPECT_FALSE(manager->isadInit);
    EXPECT_TRUE(net->requests().empty());
}

TEST_F(ConsentTest, AllowAndDeclineEachStartTheNetworkWithTheirRequest) {
    struct Case {
        const char* name;
        bool allow;  // which button the player presses
        bool nonPersonalized;
        int stored;
    };
    const Case cases[] = {
        {"allow", true, false, 1},
        {"decline", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteKey(ads::ConsentService::kStoredKey);
        NewRun();
        Answer();
        ASSERT_TRUE(form->isShowing());
        if (c.allow) form->ConsentAllow_BtnClick();
        else
            form->ConsentDecline_BtnClick();
        ASSERT_TRUE(FramesUntil([&] { return manager->isadInit; }));
        EXPECT_FALSE(form->isShowing());
        Loads();
        EXPECT_TRUE(AllRequestsNonPersonalized(c.nonPersonalized));
        EXPECT_EQ(Prefs::GetInt(ads::ConsentService::kStoredKey, 0), c.stored);
    }
}

// Scenes ask for the banner and the rectangle from their first frame; on a first run that is before
// the answer, and the requests wait for it instead of going out unasked.
TEST_F(ConsentTest, BannersAskedForBeforeTheAnswerWaitForIt) {
    struct Case {
        const char* name;
        bool allow;
        bool rectHiddenBeforeAnswer;
    };
    const Case cases[] = {{"allow", true, false}, {"decline", false, false}, {"rectangle closed first", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();  // a first run on a fresh store, with a manager that holds nothing
        Answer();
        manager->ShowBanner();
        manager->ShowRectBanner();
        if (c.rectHiddenBeforeAnswer) manager->HideRectBanner();
        Runtime::Frames(60);
        Settle();
        EXPECT_TRUE(net->requests().empty());
        EXPECT_FALSE(manager->bannerView);
        if (c.allow) form->ConsentAllow_BtnClick();
        else
            form->ConsentDecline_BtnClick();
        ASSERT_TRUE(FramesUntil([&] { return manager->bannerView != nullptr; }));
        Settle();
        // At the answer, not 12 seconds later with the other loads.
        EXPECT_EQ(Requests(ads::AdFormat::Banner), c.rectHiddenBeforeAnswer ? 1 : 2);
        EXPECT_EQ(Requests(ads::AdFormat::Interstitial), 0);
        EXPECT_EQ(manager->Rect_Banner != nullptr, !c.rectHiddenBeforeAnswer);
        EXPECT_TRUE(AllRequestsNonPersonalized(!c.allow));
        ASSERT_TRUE(FramesUntil([&] { return manager->bannerView->isLoaded(); }));
        EXPECT_TRUE(manager->bannerView->isOnScreen());
    }
}

TEST_F(ConsentTest, ASecondRunAsksNothingAndKeepsTheAnswer) {
    Answer();
    form->ConsentDecline_BtnClick();
    ASSERT_TRUE(FramesUntil([&] { return manager->isadInit; }));
    NewRun();
    Answer();
    EXPECT_TRUE(manager->isadInit);
    EXPECT_FALSE(form->isShowing());
    Loads();
    EXPECT_TRUE(AllRequestsNonPersonalized(true));
}

TEST_F(ConsentTest, TheAnswerCanBeChangedLater) {
    Answer();
    form->ConsentDecline_BtnClick();
    ASSERT_TRUE(FramesUntil([&] { return manager->isadInit; }));
    consentManager->ChangeConsent_BtnClick();
    ASSERT_TRUE(FramesUntil([&] { return form->isShowing(); }));
    form->ConsentAllow_BtnClick();
    Runtime::Frames(2);
    Settle();
    size_t before = net->requests().size();
    Loads();
    auto r = net->requests();
    ASSERT_GT(r.size(), before);
    for (size_t i = before; i < r.size(); ++i) EXPECT_FALSE(r[i].nonPersonalized);
    EXPECT_EQ(Prefs::GetInt(ads::ConsentService::kStoredKey, 0), 1);
}

TEST_F(ConsentTest, NoFormNeededStartsTheNetworkAtOnce) {
    NewRun(R"("consent": {"required": false, "canRequestAds": true})");
    Answer();
    EXPECT_TRUE(manager->isadInit);
    EXPECT_FALSE(form->isShowing());
}

TEST_F(ConsentTest, ConsentErrorsAreLoggedAndStartNoAds) {
    const char* cases[] = {
        R"("consent": {"required": true, "updateError": "Consent update failed."})",
        R"("consent": {"required": true, "formError": "Consent form failed."})",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        Log::Clear();
        NewRun(c);
        ASSERT_TRUE(FramesUntil([&] { return Log::Contains("Consent: Consent "); }));
        Runtime::Frames(5);
        EXPECT_FALSE(manager->isadInit);
        EXPECT_FALSE(form->isShowing());
    }
}

}  // namespace
}  // namespace rw::test
