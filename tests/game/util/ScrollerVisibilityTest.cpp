/*
 * Checks the calculation of where scroll content must go to bring one item into view. The fixture
 * builds the nesting it expects, scroll view, viewport, content and item, and the tests compare
 * the result for different positions of viewport and item. The result is minus the sum of the two
 * positions.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/util/ScrollerVisibility.h"
#include "tests/game/util/UtilTestSupport.h"

namespace rw::test {
namespace {

class ScrollSnapTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        RectTransform* view = RectTransform::CreateElement("LevelScroll", canvasObject);
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        viewport = RectTransform::CreateElement("Viewport", view->gameObject());
        content = RectTransform::CreateElement("Content", viewport->gameObject());
        item = RectTransform::CreateElement("Level7", content->gameObject());
        // Creating the children does not tell the ScrollRect about them; the viewport and content
        // it works with are set here.
        scroll->viewport = viewport;
        scroll->content = content;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    RectTransform* item = nullptr;
};

TEST_F(ScrollSnapTest, ItemAt300Minus40UnderAViewportAtTheOriginSnapsToMinus300Plus40) {
    viewport->anchoredPosition = {0, 0};
    item->anchoredPosition = {300, -40};
    EXPECT_EQ(ScrollerVisibility::GetSnapToPositionToBringChildIntoView(*scroll, *item), (Vector2{-300, 40}));
}

TEST_F(ScrollSnapTest, ViewportOffsetAddsAndDepthPlaysNoPart) {
    viewport->anchoredPosition = {20, 10};
    item->anchoredPosition = {300, -40};
    // Refreshes the layout first, so the local positions read below are current and only z is
    // changed when they are written back.
    Canvas::ForceUpdateCanvases();
    Vector3 deep = item->transform().localPosition();
    item->transform().SetLocalPosition({deep.x, deep.y, 55});
    Vector3 vdeep = viewport->transform().localPosition();
    viewport->transform().SetLocalPosition({vdeep.x, vdeep.y, -7});
    // Worked out as -(20 + 300) = -320 and -(10 - 40) = 30; the depths 55 and -7 do not enter.
    EXPECT_EQ(ScrollerVisibility::GetSnapToPositionToBringChildIntoView(*scroll, *item), (Vector2{-320, 30}));
}

TEST_F(ScrollSnapTest, AnItemMovedThisFrameCountsAtItsNewPlace) {
    item->anchoredPosition = {100, 0};
    Canvas::ForceUpdateCanvases();
    item->anchoredPosition = {500, -80};  // no refresh in between
    // The function must refresh the layout itself; with the positions from the last refresh it
    // would return -100 for x.
    EXPECT_EQ(ScrollerVisibility::GetSnapToPositionToBringChildIntoView(*scroll, *item), (Vector2{-500, 80}));
}

}  // namespace
}  // namespace rw::test
