/*
 * Plays panels in and out and checks the elements' poses and the panel's active state after a set
 * number of frames. The shop panel holds two animated elements, one that scales for 0.25 seconds
 * and one that slides for 0.5, which at 60 frames a second is 15 and 30 frames. The different
 * lengths let a test look at the moment when one has finished and the other has not.
 */
#include "UiTestSupport.h"
#include "engine/core/Time.h"

namespace rw::test {
namespace {

class PanelAnimatorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        panel = Element("Shop", root(), {0.5f, 0.5f}, {0, 0}, {800, 600})->gameObject();
        pop = Element("Pop", panel, {0.5f, 0.5f}, {10, 20}, {300, 300})->gameObject()->AddComponent<PanelAnimation>();
        pop->entry = pop->exit = {PanelMotion::Kind::Scale, {}, 0.25f, 0};
        slide = Element("Slide", panel, {0.5f, 0.5f}, {0, 0}, {300, 300})->gameObject()->AddComponent<PanelAnimation>();
        // Starts 1000 units below its resting place on the way in and ends there on the way out.
        slide->entry = slide->exit = {PanelMotion::Kind::Slide, {0, -1000}, 0.5f, 0};
        Runtime::Frame();  // components start
    }
    GameObject* panel = nullptr;
    PanelAnimation* pop = nullptr;
    PanelAnimation* slide = nullptr;
    RectTransform* rectOf(PanelAnimation* a) { return a->gameObject()->GetComponent<RectTransform>(); }
};

TEST_F(PanelAnimatorTest, PlayInActivatesThePanelAndBringsEveryElementToRest) {
    panel->SetActive(false);
    auto elements = PanelAnimator::PlayIn(panel);
    EXPECT_EQ(elements.size(), 2u);
    EXPECT_TRUE(panel->activeSelf());
    // Checked before any frame has run: the start poses are set by the call itself, so the panel
    // cannot show for a frame with its elements at rest.
    EXPECT_FLOAT_EQ(pop->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(rectOf(slide)->anchoredPosition.y, -1000);
    Runtime::Frames(15);
    EXPECT_TRUE(slide->isPlaying());
    EXPECT_GT(rectOf(slide)->anchoredPosition.y, -1000);
    // Makes 31 frames in all, one more than the slide needs.
    Runtime::Frames(16);
    EXPECT_FALSE(pop->isPlaying());
    EXPECT_FALSE(slide->isPlaying());
    EXPECT_FLOAT_EQ(pop->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(rectOf(pop)->anchoredPosition.x, 10);
    EXPECT_FLOAT_EQ(rectOf(slide)->anchoredPosition.y, 0);
}

TEST_F(PanelAnimatorTest, PlayOutEndsInactiveWhenTheLastExitEnds) {
    PanelAnimator::PlayOut(panel);
    Runtime::Frames(29);  // the slide lasts 30 frames
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(pop->isPlaying());
    // The panel goes off with the longer exit, not when the scaling ends at frame 15.
    Runtime::Frames(2);
    EXPECT_FALSE(panel->activeSelf());
    // Back at rest, ready for the next play-in.
    EXPECT_FLOAT_EQ(pop->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(rectOf(slide)->anchoredPosition.y, 0);
}

TEST_F(PanelAnimatorTest, WithTheSettingOffThePanelStaysActiveWithItsElementsOff) {
    // The setting belongs to the element, so both have to be changed to keep the panel active.
    pop->deactivatePanelOnExit = false;
    slide->deactivatePanelOnExit = false;
    PanelAnimator::PlayOut(panel);
    Runtime::Frames(60);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(pop->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(rectOf(slide)->anchoredPosition.y, -1000);
}

TEST_F(PanelAnimatorTest, PlayInDuringAPlayOutKeepsThePanel) {
    PanelAnimator::PlayOut(panel);
    // Both exits are still running at frame 10. The 60 frames after the play-in outlast them, so a
    // deactivation left over from the play-out would show.
    Runtime::Frames(10);
    PanelAnimator::PlayIn(panel);
    Runtime::Frames(60);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(pop->transform().localScale().x, 1);
}

TEST_F(PanelAnimatorTest, AnEmptyPanelPlayedOutGoesOffAtOnce) {
    GameObject* bare = Element("Bare", root(), {0.5f, 0.5f}, {0, 0}, {10, 10})->gameObject();
    PanelAnimator::PlayOut(bare);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(PanelAnimatorTest, RealTimeElementsRunWhilePausedAndGameTimeOnesWait) {
    slide->realTime = false;
    Time::SetTimeScale(0);
    PanelAnimator::PlayOut(panel);
    Runtime::Frames(60);
    EXPECT_FALSE(pop->isPlaying());
    EXPECT_TRUE(slide->isPlaying());
    EXPECT_TRUE(panel->activeSelf());
    Time::SetTimeScale(1);
    // The slide did not advance during the pause, so it needs its full 30 frames from here.
    Runtime::Frames(31);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PanelAnimatorTest, AFadeGoesThroughTheElementsGroup) {
    pop->exit = {PanelMotion::Kind::Fade, {}, 0.25f, 0};
    // With both settings off the panel is not deactivated, so the faded state stays to be checked
    // instead of going back to rest.
    pop->deactivatePanelOnExit = false;
    slide->deactivatePanelOnExit = false;
    PanelAnimator::PlayOut(panel);
    // About halfway through the 15 frames of the fade, so alpha must lie strictly between 0 and 1.
    Runtime::Frames(8);
    auto* group = pop->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    Runtime::Frames(10);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*pop->gameObject()), 0);
}

}  // namespace
}  // namespace rw::test
