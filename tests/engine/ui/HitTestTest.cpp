/*
 * Lays out elements on canvases and checks which one a given point hits, covering anchors, screen
 * scale, drawing order, clipping and groups. Tests state most points in canvas units, which Screen
 * turns into pixels, while some pass pixels directly to Raycast. The layout has to be brought up
 * to date after elements change and before a hit is asked for, so the helper does both in that
 * order.
 */
#include "UiTestSupport.h"

namespace rw::test {
namespace {

class HitTestTest : public UiTest {
protected:
    // Callers use the returned object straight away, so this is for points where a hit is
    // expected. To check for a miss, call Raycast and test the hit itself.
    GameObject* HitAtCanvas(Vector2 p) {
        Canvas::ForceUpdateCanvases();
        return EventSystem::Raycast(Screen(p)).object;
    }
};

TEST_F(HitTestTest, AnchorsHoldOnA1280x720Screen) {
    Canvas::SetScreenSize({1280, 720});
    Element("BottomLeft", root(), {0, 0}, {50, 50}, {200, 100});
    Element("TopRight", root(), {1, 1}, {-50, -50}, {200, 100});
    Element("BottomRight", root(), {1, 0}, {-50, 50}, {200, 100});
    Element("TopCentre", root(), {0.5f, 1}, {0, -20}, {400, 80});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f / 3.0f);

    // Pixels worked out by hand: canvas units times 2/3, y measured from the top.
    struct Case {
        // Pixel (100, 650) is canvas point (150, 105), inside BottomLeft's 50 to 250 by 50 to 150.
        // The misses lie just past an edge or in the empty middle: pixel x 30 is canvas 45, left
        // of 50, and pixel x 1250 is canvas 1875, right of BottomRight's edge at 1870.
        Vector2 pixel;
        const char* expected;  // null: nothing
    } cases[] = {
        {{100, 650}, "BottomLeft"}, {{30, 650}, nullptr},       {{1180, 60}, "TopRight"},
        {{1180, 30}, nullptr},      {{1180, 650}, "BottomRight"}, {{640, 40}, "TopCentre"},
        {{640, 360}, nullptr},      {{1250, 650}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x << "," << c.pixel.y);
        UiHit hit = EventSystem::Raycast(c.pixel);
        if (c.expected) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.object->name(), c.expected);
        } else {
            EXPECT_FALSE(hit);
        }
    }
}

TEST_F(HitTestTest, CornersStayInTheCornersOnAWideScreen) {
    Canvas::SetScreenSize({2400, 1080});
    Element("TopRight", root(), {1, 1}, {-50, -50}, {200, 100});
    RectTransform* stretch = RectTransform::CreateElement("Stretch", root());
    stretch->SetAnchors({0, 0}, {1, 1});
    // With anchors in opposite corners the size is relative to the parent: 100 units less on each
    // axis, which leaves a margin of 50 on every side.
    stretch->sizeDelta = {-100, -100};
    Canvas::ForceUpdateCanvases();
    // Width has grown by 1.25 and height not at all, and the scale is the geometric mean of the
    // two, about 1.118.
    float k = canvas->scaleFactor();
    EXPECT_NEAR(k, std::sqrt(2400.0f / 1920.0f), 1e-5f);
    // 50 canvas units in from the top-right corner, whatever the width.
    UiHit hit = EventSystem::Raycast({2400 - 60 * k, 60 * k});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->name(), "TopRight");
    const UiRect& r = stretch->canvasRect();
    EXPECT_NEAR(r.xMax(), 2400 / k - 50, 1e-3f);
    EXPECT_NEAR(r.yMax(), 1080 / k - 50, 1e-3f);
}

TEST_F(HitTestTest, TheTopmostElementWins) {
    // A and its child cover 100 to 400 on both axes and B covers 300 to 600, so (350, 350) lies in
    // all three and (500, 500) in B alone.
    RectTransform* a = Element("A", root(), {0, 0}, {100, 100}, {300, 300});
    Element("AChild", a->gameObject(), {0, 0}, {0, 0}, {300, 300});
    Element("B", root(), {0, 0}, {300, 300}, {300, 300});
    EXPECT_EQ(HitAtCanvas({150, 150})->name(), "AChild");  // a child is drawn over its parent
    EXPECT_EQ(HitAtCanvas({350, 350})->name(), "B");       // a later sibling over an earlier one's child
    EXPECT_EQ(HitAtCanvas({500, 500})->name(), "B");
}

TEST_F(HitTestTest, CanvasesStackBySortingOrderThenByOrderOfEnabling) {
    Element("Low", root(), {0, 0}, {0, 0}, {500, 500});
    Canvas* high = MakeCanvas("High", 5);
    Element("OnHigh", high->gameObject(), {0, 0}, {0, 0}, {500, 500});
    Canvas* later = MakeCanvas("Later", 0);
    Element("OnLater", later->gameObject(), {0, 0}, {0, 0}, {500, 500});
    EXPECT_EQ(HitAtCanvas({100, 100})->name(), "OnHigh");
    high->gameObject()->SetActive(false);
    EXPECT_EQ(HitAtCanvas({100, 100})->name(), "OnLater");
}

TEST_F(HitTestTest, GroupsThatLetPointersThroughAndClippedChildrenAreNotHit) {
    Element("Under", root(), {0, 0}, {0, 0}, {1000, 1000});
    RectTransform* over = Element("Over", root(), {0, 0}, {0, 0}, {400, 400});
    over->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(HitAtCanvas({100, 100})->name(), "Under");

    RectTransform* view = Element("View", root(), {0, 0}, {500, 500}, {200, 200}, false);
    view->clipChildren = true;
    // The item spans 500 to 900 but its view ends at 700. So 550 hits the item, while 800 lies
    // inside the item's own rectangle and must still fall through to Under.
    Element("Item", view->gameObject(), {0, 0}, {0, 0}, {400, 400});
    EXPECT_EQ(HitAtCanvas({550, 550})->name(), "Item");
    EXPECT_EQ(HitAtCanvas({800, 800})->name(), "Under");  // the item reaches here, but clipped
}

TEST_F(HitTestTest, ANonInteractableButtonStillStopsTheClickBeneathIt) {
    int below = 0, above = 0;
    RectTransform* b = Element("Below", root(), {0, 0}, {0, 0}, {400, 400});
    b->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++below; });
    RectTransform* a = Element("Above", root(), {0, 0}, {0, 0}, {400, 400});
    Button* top = a->gameObject()->AddComponent<Button>();
    top->onClick.AddListener([&] { ++above; });
    // Switched off for clicks, it still covers the lower button exactly and takes the hit.
    // Deactivating the whole object is what lets the click through.
    top->interactable = false;
    Click({100, 100});
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0);
    a->gameObject()->SetActive(false);
    Click({100, 100});
    EXPECT_EQ(below, 1);
}

TEST_F(HitTestTest, ALocalPositionWrittenToTheTransformIsTakenIntoTheLayout) {
    RectTransform* e = Element("E", root(), {0, 0}, {100, 100}, {50, 50});
    Canvas::ForceUpdateCanvases();
    // The canvas root's pivot is its centre: local (0, 0) is the middle of the screen.
    EXPECT_FLOAT_EQ(e->localPosition().x, 100 - 960);
    // Local (0, 0) is the middle of the canvas, so measured from the bottom-left anchor the
    // position becomes (960, 540). The layout takes over x and y and must leave z as written.
    e->transform().SetLocalPosition({0, 0, 7});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(e->anchoredPosition.x, 960);
    EXPECT_FLOAT_EQ(e->anchoredPosition.y, 540);
    EXPECT_EQ(HitAtCanvas({980, 560}), e->gameObject());
    EXPECT_FLOAT_EQ(e->transform().localPosition().z, 7);
}

TEST_F(HitTestTest, ScaleShrinksTheElementAboutItsPivot) {
    RectTransform* e = Element("E", root(), {0, 0}, {100, 100}, {200, 200});
    e->pivot = {0.5f, 0.5f};
    // The pivot stays at 100 while the width halves from 200 to 100, so the left edge moves to 100
    // - 50 = 50.
    e->transform().SetLocalScale({0.5f, 0.5f, 1});
    Canvas::ForceUpdateCanvases();
    const UiRect& r = e->canvasRect();
    EXPECT_FLOAT_EQ(r.x, 50);
    EXPECT_FLOAT_EQ(r.width, 100);
}

}  // namespace
}  // namespace rw::test
