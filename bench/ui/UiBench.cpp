// The interface work of one frame on a busy HUD: a layout refresh of a few hundred elements, and
// the hit test and routing of a touch on the controls.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/Ui.h"

namespace rw {
namespace {

// Four canvases of `perCanvas` buttons with labels, in panels of ten; a stick on the last one.
Canvas* BuildHud(int perCanvas) {
    Runtime::Reset();
    EventSystem::Reset();
    Input::Reset();
    Canvas::SetScreenSize({1280, 720});
    SceneManager::CreateScene("Bench");
    Canvas* last = nullptr;
    for (int c = 0; c < 4; ++c) {
        RectTransform* root = RectTransform::CreateElement("Canvas" + std::to_string(c), nullptr);
        last = root->gameObject()->AddComponent<Canvas>();
        last->sortingOrder = c;
        RectTransform* panel = nullptr;
        for (int i = 0; i < perCanvas; ++i) {
            if (i % 10 == 0) {
                panel = RectTransform::CreateElement("Panel", root->gameObject());
                panel->SetAnchors({0, 0}, {1, 1});
                panel->sizeDelta = {0, 0};
                panel->gameObject()->AddComponent<LayoutGroup>()->direction = LayoutGroup::Direction::Horizontal;
            }
            RectTransform* b = RectTransform::CreateElement("Button", panel->gameObject());
            b->sizeDelta = {80, 60};
            b->gameObject()->AddComponent<Image>();
            b->gameObject()->AddComponent<Button>();
            RectTransform* label = RectTransform::CreateElement("Label", b->gameObject());
            label->gameObject()->AddComponent<Text>()->text = "OK";
        }
    }
    RectTransform* stick = RectTransform::CreateElement("Stick", last->gameObject());
    stick->SetAnchor({0, 0});
    stick->anchoredPosition = {300, 300};
    stick->sizeDelta = {300, 300};
    stick->gameObject()->AddComponent<Image>();
    stick->gameObject()->AddComponent<TouchJoystick>();
    Runtime::Frame();
    return last;
}

void BM_LayoutRefresh(benchmark::State& state) {
    BuildHud(static_cast<int>(state.range(0)));
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    state.SetLabel(std::to_string(state.range(0) * 4) + " labelled buttons");
    Runtime::Reset();
}
BENCHMARK(BM_LayoutRefresh)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    Canvas* top = BuildHud(static_cast<int>(state.range(0)));
    Canvas::ForceUpdateCanvases();
    Vector2 miss = top->CanvasToScreen({1900, 1060});  // passes every canvas: the worst case
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast(miss));
    Runtime::Reset();
}
BENCHMARK(BM_HitTest)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

// A frame in which a finger drags the stick: layout refresh, routing, and the Input latch.
void BM_FrameWithTouchDrag(benchmark::State& state) {
    Canvas* top = BuildHud(static_cast<int>(state.range(0)));
    EventSystem::PointerDown(1, top->CanvasToScreen({300, 300}));
    Runtime::Frame();
    float x = 300;
    for (auto _ : state) {
        x = x > 400 ? 300 : x + 1;
        EventSystem::PointerMove(1, top->CanvasToScreen({x, 300}));
        Runtime::Frame();
    }
    Runtime::Reset();
}
BENCHMARK(BM_FrameWithTouchDrag)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rw
