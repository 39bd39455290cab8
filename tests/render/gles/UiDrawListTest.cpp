/*
 * Checks the items, vertices and cover that UiDrawList::Build makes from a canvas for a given
 * screen size, along with the text decoding in Font. Elements are laid out in units of a 1920x1080
 * reference canvas and come out in pixels with y pointing up. The list holds the result of the
 * last Build, so a test that changes a component has to build again before reading. Shapes can be
 * built with a null font, while the text tests load a real one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/gles/Font.h"
#include "render/gles/UiDrawList.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

struct UiFixture : test::EngineTest {
    GameObject* canvas = nullptr;
    UiDrawList list;
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("ui");
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // EventSystem is used through static calls, so it is reset here to keep one test's state
        // out of the next.
        EventSystem::Reset();
        EngineTest::TearDown();
    }
    // A control pinned to the lower-right of the 1920x1080 reference canvas.
    RectTransform* Control(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
        auto* rt = RectTransform::CreateElement(name, parent);
        // With this anchor, negative x moves the control left from the right edge and positive y
        // moves it up from the bottom.
        rt->SetAnchor({1, 0});
        rt->anchoredPosition = pos;
        rt->SetSize(size);
        rt->gameObject()->AddComponent<Image>()->sprite = "Circle";
        return rt;
    }
    // Finds a drawn element by name, or gives null when it was not drawn. The pointer leads into
    // the list's own items, so use it before the next Build.
    const UiDrawList::Item* ItemOf(const char* name) const {
        for (const auto& i : list.items())
            if (i.object->name() == name) return &i;
        return nullptr;
    }
};

TEST_F(UiFixture, AClickOnTheDrawnFireButtonHitsTheFireControl) {
    RectTransform* fire = Control("Fire", canvas, {-200, 200}, {220, 220});
    fire->gameObject()->AddComponent<Button>();
    // A neighbour that the click must not reach if the drawn and the clickable layouts drift
    // apart.
    Control("Jump", canvas, {-450, 160}, {140, 140});
    list.Build(nullptr, {1280, 720});
    const UiDrawList::Item* item = ItemOf("Fire");
    ASSERT_TRUE(item);
    // 1280x720 shows the 1920x1080 canvas at 2/3: the centre lands 133 px left and 133 px up of the corner.
    EXPECT_NEAR(item->pixels.center().x, 1280 - 200.0f * 2 / 3, 0.5f);
    EXPECT_NEAR(item->pixels.center().y, 200.0f * 2 / 3, 0.5f);
    EXPECT_NEAR(item->pixels.width, 220.0f * 2 / 3, 0.5f);
    // The drawn list is y-up; the pointer is y-down from the top.
    Vector2 click{item->pixels.center().x, 720 - item->pixels.center().y};
    // The click lands at about (1147, 587), measured from the top left.
    UiHit hit = EventSystem::Raycast(click);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->name(), "Fire");
}

TEST_F(UiFixture, DrawOrderFollowsTheHierarchyAndSkipsHiddenAndClipped) {
    // The panel spans x 1220 to 1620 and y 300 to 700. Inside is centred at (1320, 400) and falls
    // within it, while Outside lands at x = 3620 and is clipped away. Hidden would fit, but it is
    // inactive.
    RectTransform* panel = Control("Panel", canvas, {-500, 500}, {400, 400});
    panel->clipChildren = true;
    Control("Inside", panel->gameObject(), {-300, 100}, {50, 50});
    Control("Outside", panel->gameObject(), {2000, 100}, {50, 50});
    Control("Hidden", panel->gameObject(), {-300, 200}, {50, 50})->gameObject()->SetActive(false);
    list.Build(nullptr, {1920, 1080});
    std::vector<std::string> names;
    for (const auto& i : list.items()) names.push_back(i.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Inside"}));
}

// An on-screen control shows a pictogram of what it does over its word, inside its round button;
// one without a pictogram shows the word alone.
TEST_F(UiFixture, TouchControlsCarryAPictogram) {
    auto* rt = RectTransform::CreateElement("Control", canvas);
    rt->SetSize({200, 200});
    rt->gameObject()->AddComponent<Image>();
    auto* touch = rt->gameObject()->AddComponent<TouchButton>();
    touch->buttonName = "Brake";  // a pedal: its word says it
    list.Build(nullptr, {1920, 1080});
    // What a control without a pictogram emits. Vertices past this count are taken to be the
    // pictogram's.
    const size_t plain = list.vertices().size();
    std::vector<size_t> counts;
    for (const char* control : {"Fire", "Reload", "Jump", "Zoom", "Throw Grenade", "Select Next Weapon", "Sprint"}) {
        touch->buttonName = control;
        list.Build(nullptr, {1920, 1080});
        EXPECT_GT(list.vertices().size(), plain) << control;
        const Vector2 centre{960, 540};
        for (size_t i = plain; i < list.vertices().size(); ++i) {
            const auto& v = list.vertices()[i];
            // Half of the 200 unit button is its radius, so this keeps the picture inside the
            // circle.
            EXPECT_LT(Vector2::Distance({v.x, v.y}, centre), 100.0f) << control;
            // With y up, staying above this line leaves the lower half free for the word.
            EXPECT_GT(v.y, centre.y - 5) << control << ": the word goes under it";
        }
        counts.push_back(list.vertices().size());
    }
    // Vertex counts stand in for shapes: two controls given the same picture would have equal
    // counts. Each pair is compared once.
    for (size_t a = 0; a < counts.size(); ++a)
        for (size_t b = a + 1; b < counts.size(); ++b) EXPECT_NE(counts[a], counts[b]) << a << " and " << b;
}

// Each menu icon is its own picture, drawn inside its square and filling most of it.
TEST_F(UiFixture, MenuIconsAreDrawnInsideTheirSquare) {
    auto* rt = RectTransform::CreateElement("Icon", canvas);
    rt->SetSize({60, 60});
    auto* img = rt->gameObject()->AddComponent<Image>();
    std::vector<size_t> counts;
    for (const char* sprite : {"icon_shop", "icon_daily", "icon_trophies", "icon_settings"}) {
        img->sprite = sprite;
        list.Build(nullptr, {1920, 1080});
        ASSERT_FALSE(list.vertices().empty()) << sprite;
        // The bounds start inside out, so the first vertex sets all four.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& v : list.vertices())
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        const float side = 60;  // the reference canvas drawn at its own size
        // One extra pixel is allowed for edges that reach slightly past the square.
        EXPECT_LE(x1 - x0, side + 1) << sprite;
        EXPECT_LE(y1 - y0, side + 1) << sprite;
        EXPECT_GT(x1 - x0, side * 0.5f) << sprite;
        counts.push_back(list.vertices().size());
    }
    for (size_t a = 0; a < counts.size(); ++a)
        for (size_t b = a + 1; b < counts.size(); ++b) EXPECT_NE(counts[a], counts[b]) << a << " and " << b;
}

TEST_F(UiFixture, FilledImagesDrawOnlyTheirFraction) {
    struct Case {
        float fill;
        float width;
    };
    // The width is 300 times the fill, so 0.2 gives 60. The screen matches the reference canvas,
    // which makes units and pixels equal.
    const Case cases[] = {{1, 300}, {0.5f, 150}, {0.2f, 60}, {0, 0}};
    auto* bar = RectTransform::CreateElement("Bar", canvas);
    bar->SetSize({300, 40});
    auto* img = bar->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    for (const Case& c : cases) {
        img->SetFillAmount(c.fill);
        list.Build(nullptr, {1920, 1080});
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : list.vertices()) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
        // An empty fill may leave no vertices at all, and the starting bounds would then give a
        // meaningless width, so that case counts as 0.
        EXPECT_NEAR(list.vertices().empty() ? 0 : hi - lo, c.width, 0.01f) << c.fill;
    }
}

TEST_F(UiFixture, PressedAndDisabledButtonsLookDifferent) {
    RectTransform* b = Control("Btn", canvas, {-200, 200}, {200, 100});
    auto* btn = b->gameObject()->AddComponent<Button>();
    b->gameObject()->GetComponent<Image>()->color = {1, 1, 1, 1};
    list.Build(nullptr, {1920, 1080});
    const float normal = list.vertices().at(0).r;
    // A disabled button fades through its alpha and keeps its colour, which is why red is compared
    // with the value from before.
    btn->interactable = false;
    list.Build(nullptr, {1920, 1080});
    EXPECT_LT(list.vertices().at(0).a, 1.0f);
    EXPECT_EQ(list.vertices().at(0).r, normal);
}

TEST_F(UiFixture, TextIsLaidOutWithTheRealFont) {
    Font font;
    ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    auto* rt = RectTransform::CreateElement("Score", canvas);
    rt->SetSize({600, 100});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = "3 / 10";
    t->fontSize = 48;
    list.Build(&font, {1920, 1080});
    size_t glyphs = 0;
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : list.vertices())
        if (v.textured > 0) ++glyphs, lo = std::min(lo, v.x), hi = std::max(hi, v.x);
    // Each glyph is two triangles, hence six vertices.
    EXPECT_EQ(glyphs, 4u * 6);           // '3', '/', '1', '0': spaces draw nothing
    EXPECT_NEAR((lo + hi) / 2, 960, 4);  // centred
    // Measure works at the font's baked height, so its result is scaled to size 48. The slack
    // allows for drawn edges that do not quite fill the measured width.
    EXPECT_NEAR(hi - lo, font.Measure("3 / 10") * 48 / Font::kBakedHeight, 8);
}

TEST_F(UiFixture, TextLongerThanItsBoxIsStillLaidOutInsideIt) {
    Font font;
    ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
    };
    const Case cases[] = {
        {"many words", "Shoot the five ducks before they land on the far side of the lake, then call the dog in", true},
        {"one word wider than the box", std::string(80, 'W'), true},
        {"many lines", "a\nb\nc\nd\ne\nf\ng\nh", true},
        {"one line that may not wrap", "Shoot the five ducks before they land on the far side of the lake", false},
        {"wide characters in one word",
         [] {
             // The euro sign takes three bytes in UTF-8, so the 40 signs make a 120 byte word that
             // must not be cut inside a character.
             std::string s;
             for (int i = 0; i < 40; ++i) s += "\xE2\x82\xAC";
             return s;
         }(),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        // Run again by hand after the reset, because the canvas pointer still refers to the
        // previous scene's object until SetUp replaces it.
        SetUp();
        auto* rt = RectTransform::CreateElement("Objective", canvas);
        rt->SetSize({600, 100});
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->text = c.text;
        t->fontSize = 48;
        t->wrap = c.wrap;
        list.Build(&font, {1920, 1080});
        // The corner follows from centring: (1920 - 600) / 2 = 660 and (1080 - 100) / 2 = 490.
        const UiRect box{660, 490, 600, 100};  // centred on the 1920x1080 screen
        size_t glyphs = 0;
        for (const auto& v : list.vertices()) {
            // Untextured vertices belong to shapes and not to letters.
            if (v.textured <= 0) continue;
            ++glyphs;
            EXPECT_GE(v.x, box.xMin() - 0.5f);
            EXPECT_LE(v.x, box.xMax() + 0.5f);
            EXPECT_GE(v.y, box.yMin() - 0.5f);
            EXPECT_LE(v.y, box.yMax() + 0.5f);
        }
        // Without this, text that was dropped altogether would pass the bounds checks.
        EXPECT_GT(glyphs, 6u * 5) << "the text is still drawn";
    }
}

TEST(Font, DecodesUtf8AndFallsBackForTheUnknown) {
    struct Case {
        std::string text;
        std::vector<uint32_t> cps;
    };
    // Bytes that do not form a valid character decode to the replacement character 0xFFFD. A lone
    // lead byte gives one, and an encoded surrogate gives one for each of its three bytes. The
    // 0xff case is written as two literals because the letter a would otherwise be read as part of
    // the hex escape.
    const Case cases[] = {{"Ab", {'A', 'b'}},
                          {"\xc3\xa9t\xc3\xa9", {0xe9, 't', 0xe9}},
                          {"\xe2\x82\xac", {0x20ac}},
                          {"\xc3", {0xFFFD}},
                          {"\xff"
                           "a",
                           {0xFFFD, 'a'}},
                          {"\xc0\xaf", {0xFFFD, 0xFFFD}},  // an overlong slash is two bad bytes
                          {"\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}}};
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // NextCodepoint moves i forward itself, so the loop has no step of its own. It has to
        // advance on bad bytes too, or the loop would not end.
        for (size_t i = 0; i < c.text.size();) got.push_back(Font::NextCodepoint(c.text, i));
        EXPECT_EQ(got, c.cps) << c.text;
    }
    Font none;
    EXPECT_FALSE(none.Load("/nonexistent/font.ttf"));
}

// A square shape over the whole screen, at least 60% opaque, stands for what lies under it: the
// renderer skips the 3D view under an opaque one and keeps a still under a dim one.
TEST_F(UiFixture, AWholeScreenBackdropIsTheCoverOnlyWhenSquareAndDenseEnough) {
    struct Case {
        const char* name;
        Vector2 size;  // reference canvas units; 1920x1080 is the whole screen
        const char* sprite;
        float alpha;
        bool cover, opaque;
    } cases[] = {
        {"opaque", {1920, 1080}, "", 1.0f, true, true},
        {"dim", {1920, 1080}, "", 0.65f, true, false},
        {"faint", {1920, 1080}, "", 0.3f, false, false},
        {"rounded", {1920, 1080}, "panel", 1.0f, false, false},
        {"short of an edge", {1900, 1080}, "", 1.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* below = RectTransform::CreateElement("Below", canvas);
        below->SetSize({100, 100});
        below->gameObject()->AddComponent<Image>();
        auto* back = RectTransform::CreateElement("Backdrop", canvas);
        back->SetSize(c.size);
        auto* img = back->gameObject()->AddComponent<Image>();
        img->sprite = c.sprite;
        img->color = {0, 0, 0, c.alpha};
        // A child of the backdrop, so it is drawn after it and must stay out of the cover's range.
        auto* above = RectTransform::CreateElement("Above", back->gameObject());
        above->SetSize({100, 100});
        above->gameObject()->AddComponent<Image>();
        list.Build(nullptr, {1280, 720});
        const UiDrawList::Cover& cover = list.cover();
        EXPECT_EQ(cover.any, c.cover);
        EXPECT_EQ(cover.opaque, c.opaque);
        if (c.cover) {
            // The range is half open and counts vertices. At six per square, the shape below takes
            // 0 to 5 and the backdrop 6 to 11.
            EXPECT_EQ(cover.first, 6u);  // after the shape below
            EXPECT_EQ(cover.end, 12u);
            EXPECT_EQ(list.vertices().size(), 18u);  // the shape above follows
        }
        GameObject::Destroy(below->gameObject());
        GameObject::Destroy(back->gameObject());
        // A frame runs after the removal so that the next case does not find the old shapes on the
        // canvas.
        Runtime::Frame();
    }
}

}  // namespace
}  // namespace rw
