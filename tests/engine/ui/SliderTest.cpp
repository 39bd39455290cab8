/*
 * Drives one Slider through its setters and through pointer events, and compares the value with
 * the list its listener recorded. The slider is 400 wide from x = 100, so canvas x maps to (x -
 * 100) / 400 of the range. Pointer events are handled in Runtime::Frame, so a frame runs before
 * each check.
 */
#include <cmath>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Log.h"

namespace rw::test {
namespace {

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform* rt = Element("Volume", root(), {0, 0}, {100, 100}, {400, 40});
        slider = rt->gameObject()->AddComponent<Slider>();
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueChangedFiresOnEveryChangeAndOnlyOnChange) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2);  // clamped to the range
    // Moves the value but stays out of `changes`, so the list ends at 1.
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);

    Log::SetEcho(false);
    slider->SetValue(std::nanf(""));
    Log::SetEcho(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_TRUE(Log::Contains("refused a value that is not a number"));
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(SliderTest, NarrowingTheRangeKeepsTheValueInsideAndReportsIt) {
    slider->SetRange(0, 10);
    slider->SetValue(8);
    // 8 lies outside 0 to 5, so the value is pulled to 5 and reported as a change.
    slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(changes, (std::vector<float>{8, 5}));
}

TEST_F(SliderTest, PressingAndDraggingSetsTheValueAlongTheSlider) {
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    EventSystem::PointerDown(0, Screen({300, 120}));  // the middle
    Runtime::Frame();
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EventSystem::PointerMove(0, Screen({400, 300}));  // 3/4 along, off the slider: still tracking
    Runtime::Frame();
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounded
    EventSystem::PointerMove(0, Screen({900, 120}));
    // Released where the last move ended, past the right end: 800 / 400 = 2, held to 10 and
    // reported once.
    EventSystem::PointerUp(0, Screen({900, 120}));
    Runtime::Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, (std::vector<float>{5, 8, 10}));

    slider->interactable = false;
    // Would set 1.25, rounded to 1, if the slider still took input.
    Click({150, 120});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(SliderTest, TheFillAndHandleFollowTheValue) {
    RectTransform* fill = RectTransform::CreateElement("Fill", slider->gameObject());
    RectTransform* handle = RectTransform::CreateElement("Handle", slider->gameObject());
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetValue(0.3f);
    // The fill stretches from 0 to 0.3, while both handle anchors meet at 0.3.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.3f);
    EXPECT_FLOAT_EQ(handle->anchorMax.x, 0.3f);
}

}  // namespace
}  // namespace rw::test
