// The keyboard's and pad's focus over a screen of buttons, a slider, a dialog and a scrolled list.
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace rw::test {
namespace {

// A 3x2 grid of 180x90 buttons, E nearest the centre of the screen (canvas units, y up):
//   A (760,700)  B (960,700)  C (1160,700)
//   D (760,500)  E (960,500)  F (1160,500)
class UiFocusTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const char* names = "ABCDEF";
        for (int i = 0; i < 6; ++i) {
            // i % 3 is the column and i / 3, a whole-number division, the row. For E, i = 4 gives
            // x = 760 + 200 = 960 and y = 700 - 200 = 500.
            const float x = 760 + 200.0f * static_cast<float>(i % 3), y = 700 - 200.0f * static_cast<float>(i / 3);
            Button* b = AddButton(std::string(1, names[i]), root(), {x, y});
            // names points to a string literal, which lives as long as the program, so the copied
            // pointer stays valid after SetUp returns.
            b->onClick.AddListener([this, i, names] { clicked += names[i]; });
        }
        Runtime::Frame();
    }
    // The pivot in the middle makes the given position the button's centre, not its corner.
    static Button* AddButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size = {180, 90}) {
        RectTransform* rt = Element(name, parent, {0, 0}, at, size);
        rt->pivot = {0.5f, 0.5f};
        return rt->gameObject()->AddComponent<Button>();
    }
    static std::string Focused() {
        Selectable* s = UiFocus::focused();
        return s ? s->gameObject()->name() : "none";
    }
    // Runs a frame after queueing, so the caller can check the outcome as soon as this returns.
    static void Act(UiFocus::Action a) {
        UiFocus::Queue(a);
        Runtime::Frame();
    }
    // Joins the names in the order Reachable gives them, with no separator, so one comparison
    // checks both the members and their order.
    static std::string Names() {
        std::string out;
        for (Selectable* s : UiFocus::Reachable()) out += s->gameObject()->name();
        return out;
    }
    std::string clicked;
};

using A = UiFocus::Action;

TEST_F(UiFocusTest, TheFirstKeyShowsTheFocusNearestTheCentreThenKeysMoveAndEnterPresses) {
    EXPECT_FALSE(UiFocus::visible());
    Act(A::Right);
    EXPECT_TRUE(UiFocus::visible());
    EXPECT_EQ(Focused(), "E") << "shown, not moved";
    struct Step {
        A action;
        const char* then;
    };
    // The second Right stays on F because nothing lies further right. Previous and Next go in
    // reading order across the row ends: from D, the first of the lower row, Previous goes to C,
    // the last of the upper one.
    for (Step s : {Step{A::Right, "F"}, Step{A::Right, "F"}, Step{A::Up, "C"}, Step{A::Left, "B"}, Step{A::Left, "A"},
                   Step{A::Down, "D"}, Step{A::Previous, "C"}, Step{A::Next, "D"}, Step{A::Next, "E"}}) {
        Act(s.action);
        EXPECT_EQ(Focused(), s.then);
    }
    Act(A::Submit);
    EXPECT_EQ(clicked, "E");
    // A pointer hides the focus; the next key shows it where it was.
    Click({100, 100});
    EXPECT_FALSE(UiFocus::visible());
    // Unlike the very first key, this one also moves: the focus was left on E, and B is the button
    // above it.
    Act(A::Up);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(UiFocusTest, ADialogOverTheScreenTakesTheFocusAndBackPressesItsWayOut) {
    Act(A::Down);
    ASSERT_EQ(Focused(), "E");
    Canvas* top = MakeCanvas("Dialog", 5);
    // The card spans x 560 to 1360 and y 290 to 790. The grid's buttons reach from 670 to 1250 and
    // from 455 to 745, so all six lie behind it.
    RectTransform* card = Element("Card", top->gameObject(), {0, 0}, {560, 290}, {800, 500});
    for (auto [name, x] : {std::pair{"RateYes", 760.0f}, std::pair{"RateNo", 1160.0f}})
        AddButton(name, top->gameObject(), {x, 500})->onClick.AddListener([this, name] { clicked += name; });
    Runtime::Frame();
    EXPECT_EQ(Names(), "RateYesRateNo") << "the screen behind is covered";
    // Both buttons are equally far from the centre, 200 to either side, and the tie goes to
    // RateYes, the first in reading order.
    EXPECT_EQ(Focused(), "RateYes") << "the focus follows the screen";
    // Back does not press the focused button: the focus is on RateYes, yet RateNo is clicked.
    Act(A::Back);
    EXPECT_EQ(clicked, "RateNo");
    // The words that mean back, in their order of rank.
    struct Case {
        std::vector<std::string> names;
        std::string pressed;
    };
    // Rank decides, not position: ExitNo stands after SkipBtn and still wins. A word must stand by
    // itself: Background does not count as back though Backbtn does, lookBtn does not count as ok,
    // and Nothing does not count as no. An empty result means that Back clicks nothing.
    const Case cases[] = {{{"Play", "SkipBtn", "ExitNo", "Back_BtnClick"}, "Back_BtnClick"},
                          {{"QuietInBackground", "daily_rewardBackbtn"}, "daily_rewardBackbtn"},
                          {{"QuietInBackground", "Play"}, ""},
                          {{"Play", "SkipBtn", "ExitNo", "CrossBtn"}, "CrossBtn"},
                          {{"SkipBtn", "Resume"}, "Resume"},
                          {{"SkipBtn", "ExitNo"}, "ExitNo"},
                          {{"SkipBtn"}, "SkipBtn"},
                          {{"okBtn", "lookBtn"}, "okBtn"},
                          {{"lookBtn"}, ""},
                          {{"Play", "Nothing"}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        // A layer over the whole screen replaces the card and covers RateYes and RateNo too, so
        // only the names of the case can answer.
        card->gameObject()->SetActive(false);
        GameObject* layer = Element("Layer", top->gameObject(), {0, 0}, {0, 0}, {1920, 1080})->gameObject();
        // Each button adds 250 before it is placed, so four of them stand at 550, 800, 1050 and
        // 1300, clear of each other at a width of 180.
        float x = 300;
        for (const std::string& n : c.names)
            AddButton(n, layer, {x += 250, 300})->onClick.AddListener([this, n] { clicked = n; });
        clicked.clear();
        Runtime::Frame();
        Act(A::Back);
        EXPECT_EQ(clicked, c.pressed);
        // Removes this case's buttons before the next case adds its own, as names such as SkipBtn
        // recur.
        GameObject::Destroy(layer);
        Runtime::Frame();
    }
}

TEST_F(UiFocusTest, TheFocusLandsOnTheScreensDefaultAndOnADialogsPrimaryWhenItOpens) {
    GameObject::Find("A")->GetComponent<Button>()->isDefault = true;
    Act(A::Down);
    EXPECT_EQ(Focused(), "A") << "the default, not the one nearest the centre";
    Act(A::Right);
    EXPECT_EQ(Focused(), "B");
    Canvas* top = MakeCanvas("Dialog", 5);
    Element("Card", top->gameObject(), {0, 0}, {560, 290}, {800, 500});
    AddButton("RateYes", top->gameObject(), {760, 500})->isDefault = true;
    AddButton("RateNo", top->gameObject(), {1160, 500});
    Runtime::Frame();
    EXPECT_EQ(Focused(), "RateYes");
    // RateNo is now the only button in reach, and the focus must go there without a key being
    // pressed.
    GameObject::Find("RateYes")->GetComponent<Button>()->interactable = false;
    Runtime::Frame();
    EXPECT_EQ(Focused(), "RateNo") << "a default out of reach leaves the rule of the centre";
    top->gameObject()->SetActive(false);
    Runtime::Frame();
    // The focus was on B when the dialog opened, but it comes back to the default and not to where
    // it was.
    EXPECT_EQ(Focused(), "A") << "back on the screen, its default again";
}

TEST_F(UiFocusTest, AFocusedSliderStepsWithLeftAndRightAndTheVerticalKeysLeaveIt) {
    RectTransform* rt = Element("Volume", root(), {0, 0}, {960, 240}, {400, 40});
    rt->pivot = {0.5f, 0.5f};
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->SetValue(0.5f);
    Runtime::Frame();
    UiFocus::Focus(slider);
    // One press changes the value by 0.05: from 0.5 to 0.55, then two Lefts bring it to 0.45.
    Act(A::Right);
    EXPECT_FLOAT_EQ(slider->value(), 0.55f);
    Act(A::Left);
    Act(A::Left);
    EXPECT_FLOAT_EQ(slider->value(), 0.45f);
    // Left and Right are spent on the value, so a vertical key has to lead away. E stands straight
    // above, also at x 960.
    Act(A::Up);
    EXPECT_EQ(Focused(), "E");
}

TEST_F(UiFocusTest, AControlOfAScrolledListIsReachedAndScrolledIntoView) {
    RectTransform* view = Element("Viewport", root(), {0, 0}, {1500, 100}, {300, 300});
    view->clipChildren = true;
    RectTransform* content = Element("Content", view->gameObject(), {0, 1}, {0, 0}, {300, 1200}, false);
    content->pivot = {0, 1};
    // Row9 has its centre at 1150 - 990 = 160, which is 1040 below the top of the content, while
    // the viewport shows only 300.
    for (int i = 0; i < 10; ++i) AddButton("Row" + std::to_string(i), content->gameObject(), {150, 1150.0f - 110 * i});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    Runtime::Frame();
    const std::string names = Names();
    EXPECT_NE(names.find("Row9"), std::string::npos) << "out of sight, still in the list: " << names;
    Selectable* last = nullptr;
    for (Selectable* s : UiFocus::Reachable())
        if (s->gameObject()->name() == "Row9") last = s;
    ASSERT_TRUE(last);
    UiFocus::Focus(last);
    // Brings the layout up to date, so the rectangles read below include the scrolling that the
    // focus caused.
    Canvas::ForceUpdateCanvases();

    const UiRect r = last->gameObject()->GetComponent<RectTransform>()->canvasRect(), v = view->canvasRect();
    // A row is 90 high and the viewport 300, so the whole row can fit. The 0.01 allows for float
    // rounding.
    EXPECT_GE(r.yMin(), v.yMin() - 0.01f);
    EXPECT_LE(r.yMax(), v.yMax() + 0.01f);
}

TEST_F(UiFocusTest, EnterOnATextFieldStartsTypingAndAMoveEndsIt) {
    RectTransform* rt = Element("playerNameInput", root(), {0, 0}, {960, 240}, {400, 60});
    rt->pivot = {0.5f, 0.5f};
    auto* field = rt->gameObject()->AddComponent<InputField>();
    Runtime::Frame();
    UiFocus::Focus(field);
    // The focus of UiFocus and the field's own isFocused are separate: Submit turns the second on,
    // and Up later ends it while moving the first to E.
    Act(A::Submit);
    EXPECT_TRUE(field->isFocused());
    EventSystem::TypeText("Ann");
    Runtime::Frame();
    EXPECT_EQ(field->text(), "Ann");
    Act(A::Up);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Focused(), "E");
}

// Three tabs the shoulders step through.
class Tabs : public Component, public UiTabs {
    RW_COMPONENT(Tabs)
public:
    int tabCount() const override { return 3; }
    int currentTab() const override { return tab; }
    // Takes the index without a range check, so the wrapping seen in the test is done by the
    // caller.
    void SelectTab(int t) override { tab = t; }
    int tab = 0;
};

TEST_F(UiFocusTest, TheShouldersStepThroughTheTabsOfWhatIsOnShowAndWrap) {
    auto* tabs = root()->AddComponent<Tabs>();
    // From tab 0 one step back wraps to 2. The two steps forward then go from 2 to 0 and on to 1.
    Act(A::PreviousTab);
    EXPECT_EQ(tabs->tab, 2);
    Act(A::NextTab);
    Act(A::NextTab);
    EXPECT_EQ(tabs->tab, 1);
    // While nothing is reachable under it (covered), its tabs stay.
    Canvas* top = MakeCanvas("Cover", 5);
    // The sheet fills the 1920x1080 canvas, so no button under it can be reached, and NextTab must
    // leave the tab at 1 instead of going to 2.
    Element("Sheet", top->gameObject(), {0, 0}, {0, 0}, {1920, 1080});
    Runtime::Frame();
    Act(A::NextTab);
    EXPECT_EQ(tabs->tab, 1);
}

}  // namespace
}  // namespace rw::test
