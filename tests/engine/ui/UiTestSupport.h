#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace rw::test {

// An empty world with one 1920x1080 screen and one canvas.
class UiTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        EventSystem::Reset();
        Canvas::SetScreenSize({1920, 1080});
        SceneManager::CreateScene("Test");
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        EventSystem::Reset();
        EngineTest::TearDown();
        Canvas::SetScreenSize({1920, 1080});
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        RectTransform* root = RectTransform::CreateElement(name, nullptr);
        Canvas* c = root->gameObject()->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // An element pinned at `anchor` with its pivot there too, carrying an Image so pointers hit it.
    static RectTransform* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                  Vector2 size, bool image = true) {
        RectTransform* rt = RectTransform::CreateElement(name, parent);
        rt->SetAnchor(anchor);
        rt->pivot = anchor;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        if (image) rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    GameObject* root() const { return canvas->gameObject(); }

    // Pointer gestures at canvas points of the test canvas, handled in the next frame.
    Vector2 Screen(Vector2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
    void Click(Vector2 at, int pointer = 0) {
        EventSystem::PointerDown(pointer, Screen(at));
        EventSystem::PointerUp(pointer, Screen(at));
        Runtime::Frame();
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4, int pointer = 0) {
        EventSystem::PointerDown(pointer, Screen(from));
        for (int i = 1; i <= steps; ++i)
            EventSystem::PointerMove(pointer, Screen(Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
        EventSystem::PointerUp(pointer, Screen(to));
        Runtime::Frame();
    }

    Canvas* canvas = nullptr;
};

}  // namespace rw::test
