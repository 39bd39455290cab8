#include <vector>

#include "UiTestSupport.h"

namespace rw::test {
namespace {

// A 400x500 viewport at (100, 100) with a column of ten 200x100 items, 10 apart, 5 from the top.
class ScrollLayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = Element("Viewport", root(), {0, 0}, {100, 100}, {400, 500});
        view->clipChildren = true;
        content = Element("Content", view->gameObject(), {0, 1}, {0, 0}, {400, 0}, false);
        auto* group = content->gameObject()->AddComponent<LayoutGroup>();
        group->direction = LayoutGroup::Direction::Vertical;
        group->spacing = {0, 10};
        group->paddingTop = 5;
        group->fitContent = true;
        for (int i = 0; i < 10; ++i) {
            RectTransform* item = Element("Item" + std::to_string(i), content->gameObject(), {0.5f, 0.5f}, {0, 0},
                                          {200, 100});
            item->pivot = {0.5f, 0.5f};
            Button* b = item->gameObject()->AddComponent<Button>();
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
            items.push_back(item);
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->viewport = view;
        scroll->horizontal = false;
        Canvas::ForceUpdateCanvases();
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> items;
    std::vector<int> clicked;
};

TEST_F(ScrollLayoutTest, AColumnPlacesItemsFromTheTopAndTheContentFitsThem) {
    EXPECT_FLOAT_EQ(content->rect().height, 5 + 10 * 100 + 9 * 10);
    // Relative to the content's pivot (its upper-left corner): centre of item 3.
    Vector2 p = items[3]->localPosition();
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, -(5 + 3 * 110) - 50);
    EXPECT_FLOAT_EQ(items[3]->transform().localPosition().y, p.y);
    // An item switched off leaves the column, and the next refresh closes the gap.
    items[0]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(items[1]->localPosition().y, -5 - 50);
}

TEST_F(ScrollLayoutTest, DraggingScrollsWithinBoundsAndTheNormalizedPositionFollows) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);  // top of the list in view
    Drag({300, 300}, {300, 500});
    EXPECT_TRUE(clicked.empty());  // the drag took the press from the button under it
    EXPECT_FLOAT_EQ(content->canvasRect().yMax(), 600 + 200);
    float hidden = content->rect().height - 500;
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 200 / hidden, 1e-5f);
    Drag({300, 150}, {300, 1050});  // far past the end: stops at the bottom
    EXPECT_FLOAT_EQ(content->canvasRect().y, 100);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(content->canvasRect().yMax(), 600);
}

TEST_F(ScrollLayoutTest, TheWheelOverTheListScrollsItANotchAtATimeAndNothingElse) {
    EventSystem::Wheel(Screen({300, 300}), 1);  // turned away at the top: nothing further up
    Runtime::Frame();
    EXPECT_FLOAT_EQ(content->canvasRect().yMax(), 600);
    EventSystem::Wheel(Screen({300, 300}), -2);  // turned toward the player: further down
    Runtime::Frame();
    EXPECT_FLOAT_EQ(content->canvasRect().yMax(), 600 + 120);
    EventSystem::Wheel(Screen({300, 300}), 1);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(content->canvasRect().yMax(), 600 + 60);
    EventSystem::Wheel(Screen({1500, 300}), 3);  // beside the list
    Runtime::Frame();
    EXPECT_FLOAT_EQ(content->canvasRect().yMax(), 600 + 60);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollLayoutTest, ATapOnAnItemIsAClickAndItemsScrolledOutOfViewAreNot) {
    Click({300, 545});  // item 0 spans 595 down to 495
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    Click({300, 50});  // item 5 lies below the viewport, clipped
    EXPECT_EQ(clicked, (std::vector<int>{0}));
}

TEST_F(ScrollLayoutTest, AGridFillsRowsAndFitsItsHeight) {
    auto* group = content->gameObject()->GetComponent<LayoutGroup>();
    group->direction = LayoutGroup::Direction::Grid;
    group->cellSize = {120, 80};
    group->spacing = {10, 10};
    group->paddingTop = 0;
    Canvas::ForceUpdateCanvases();
    // 400 wide: three columns of 120 with 10 between.
    EXPECT_FLOAT_EQ(items[4]->localPosition().x, 130 + 60);
    EXPECT_FLOAT_EQ(items[4]->localPosition().y, -90 - 40);
    EXPECT_FLOAT_EQ(content->rect().height, 4 * 80 + 3 * 10);
}

}  // namespace
}  // namespace rw::test
