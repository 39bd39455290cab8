#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFocus.h"

namespace rw {

namespace {

enum class EventKind { Down, Move, Up, Text, Backspace, Submit, Wheel };

// SceneManager::singleLoads() as of the last frame drawn: a load happens after the frame is drawn,
// so input pumped before the next frame was made on the screen the load has just replaced.
uint64_t gShownScenes = 0;
bool gShownKnown = false;
uint64_t shownScenes() { return gShownKnown ? gShownScenes : SceneManager::singleLoads(); }

struct QueuedEvent {
    EventKind kind;
    int pointerId = 0;
    Vector2 screen;
    std::string text;
    float amount = 0;                 // wheel notches
    uint64_t scenes = shownScenes();  // what was on screen when it was made
};

struct PointerState {
    Handle<Canvas> canvas;
    Handle<Component> press, click, drag;
    Vector2 pressPosition, lastPosition;
    bool dragging = false;
    uint64_t scenes = 0;  // SceneManager::singleLoads() at the press
};

std::deque<QueuedEvent>& queue() {
    static std::deque<QueuedEvent> q;
    return q;
}
std::map<int, PointerState>& pointers() {
    static std::map<int, PointerState> p;
    return p;
}

bool gInstalled = false;

// The nearest live component at or above `object` (up to its canvas) that takes `kind`.
Component* findHandler(GameObject* object, uint32_t kind) {
    for (GameObject* g = object; g; g = g->parent()) {
        for (auto& c : g->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && (h->pointerKinds() & kind) && c->isActiveAndEnabled()) return c.get();
        }
        // This test follows the component loop, so handlers on the canvas's own object are still
        // found, but nothing above it is.
        if (g->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Receivers are chosen at press time and may be destroyed or disabled before a later event, so
// each call checks again and gets null for one that is gone.
PointerHandler* asHandler(const Handle<Component>& h) {
    Component* c = h.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// One pass over an object's components for what the hit test needs.
struct HitParts {
    RectTransform* rect = nullptr;
    bool target = false, passThrough = false, canvas = false;
};
HitParts partsOf(const GameObject& g) {
    HitParts p;
    for (auto& c : g.components()) {
        Component* k = c.get();
        if (auto* rt = dynamic_cast<RectTransform*>(k)) p.rect = rt;
        else if (auto* gr = dynamic_cast<Graphic*>(k))
            p.target = p.target || (gr->enabled() && gr->raycastTarget);
        else if (auto* cg = dynamic_cast<CanvasGroup*>(k))
            p.passThrough = p.passThrough || (cg->enabled() && !cg->blocksRaycasts);
        else if (dynamic_cast<Canvas*>(k))
            p.canvas = true;
    }
    return p;
}

// Walks in the reverse of drawing order: children before their parent, the last sibling first, so
// the first hit is the topmost one.
GameObject* hitIn(GameObject& g, Vector2 p, bool isRoot) {
    if (!g.activeInHierarchy()) return nullptr;
    HitParts parts = partsOf(g);
    // Returning here drops the whole subtree. A nested canvas is skipped because Raycast visits it
    // as a root of its own, with its own scale.
    if (!parts.rect || parts.passThrough || (parts.canvas && !isRoot)) return nullptr;
    bool inside = parts.rect->canvasRect().Contains(p);
    // Children may stick out of their parent, so a point outside still has to be tried against
    // them unless the parent clips.
    if (inside || !parts.rect->clipChildren) {
        auto& kids = g.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (GameObject* hit = hitIn(**it, p, false)) return hit;
    }
    return inside && parts.target ? &g : nullptr;
}

PointerEvent makeEvent(int id, const PointerState& s, Canvas* canvas, Vector2 screen) {
    PointerEvent e;
    e.pointerId = id;
    e.canvas = canvas;
    e.screenPosition = screen;
    e.position = canvas ? canvas->ScreenToCanvas(screen) : screen;
    e.delta = e.position - s.lastPosition;
    e.pressPosition = s.pressPosition;
    return e;
}

void handleDown(int id, Vector2 screen) {
    UiFocus::HidePointerFocus();
    auto& all = pointers();
    if (all.count(id)) return;  // a second down without an up: keep the first press
    UiHit hit = EventSystem::Raycast(screen);
    PointerState s;
    Component* press = hit ? findHandler(hit.object, PointerHandler::kPress) : nullptr;
    if (InputField* f = InputField::focused(); f && f != press) InputField::EndEditOfFocused();
    if (!hit) {
        all[id] = s;  // a press on nothing still owns the pointer until it is lifted
        return;
    }
    s.canvas = Handle<Canvas>(hit.canvas);
    s.press = Handle<Component>(press);
    s.click = Handle<Component>(findHandler(hit.object, PointerHandler::kClick));
    s.drag = Handle<Component>(findHandler(hit.object, PointerHandler::kDrag));
    s.pressPosition = s.lastPosition = hit.canvasPosition;
    s.scenes = SceneManager::singleLoads();
    all[id] = s;
    if (PointerHandler* h = asHandler(s.press)) h->OnPointerDown(makeEvent(id, s, hit.canvas, screen));
}

void handleMove(int id, Vector2 screen) {
    auto it = pointers().find(id);
    if (it == pointers().end() || !it->second.canvas) return;
    PointerState& s = it->second;
    PointerEvent e = makeEvent(id, s, s.canvas.get(), screen);
    if (PointerHandler* h = asHandler(s.press)) h->OnPointerMove(e);
    // The distance is measured from the press point, not from the last move: an offset of (6, 8)
    // has length 10 and starts the drag. Once started, it goes on even if the pointer comes back.
    if (!s.dragging && s.drag && (e.position - s.pressPosition).magnitude() >= EventSystem::kDragThreshold) {
        s.dragging = true;
        if (s.drag.get() != s.press.get()) {
            // The drag belongs to another element (a list under a button): the press is over.
            if (PointerHandler* h = asHandler(s.press)) h->OnPointerUp(e);
            s.press.reset();
        }
        // Dragging a list by one of its buttons must not click the button on release; a click
        // survives only when the same component takes both.
        if (s.drag.get() != s.click.get()) s.click.reset();
        if (PointerHandler* h = asHandler(s.drag)) h->OnBeginDrag(e);
    }
    // The move that crosses the threshold reaches the receiver twice, as OnBeginDrag and then as
    // OnDrag.
    if (s.dragging)
        if (PointerHandler* h = asHandler(s.drag)) h->OnDrag(e);
    s.lastPosition = e.position;
}

void handleUp(int id, Vector2 screen) {
    auto it = pointers().find(id);
    if (it == pointers().end()) return;
    PointerState s = it->second;
    pointers().erase(it);
    // A press made on a screen that a scene load has since replaced clicks nothing on the new one.
    if (!s.canvas || s.scenes != SceneManager::singleLoads()) return;
    PointerEvent e = makeEvent(id, s, s.canvas.get(), screen);
    if (PointerHandler* h = asHandler(s.press)) h->OnPointerUp(e);
    if (s.click) {
        UiHit hit = EventSystem::Raycast(screen);
        Component* under = hit ? findHandler(hit.object, PointerHandler::kClick) : nullptr;
        if (under && under == s.click.get())
            if (PointerHandler* h = asHandler(s.click)) h->OnPointerClick(e);
    }
    if (s.dragging)
        if (PointerHandler* h = asHandler(s.drag)) h->OnEndDrag(e);
}

constexpr float kWheelStep = 60;  // canvas units a notch

void handleWheel(Vector2 screen, float steps) {
    UiHit hit = EventSystem::Raycast(screen);
    for (GameObject* g = hit.object; g; g = g->parent())
        if (auto* s = g->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) {
            // Turned away, the wheel goes back toward the start of the list (the top, or the left).
            const float d = steps * kWheelStep;
            s->Scroll(s->vertical ? Vector2{0, -d} : Vector2{d, 0});
            return;
        }
}

void push(QueuedEvent e) {
    EventSystem::Install();
    queue().push_back(std::move(e));
}

}  // namespace

void EventSystem::PointerDown(int id, Vector2 p) { push({EventKind::Down, id, p, {}}); }
void EventSystem::PointerMove(int id, Vector2 p) { push({EventKind::Move, id, p, {}}); }
void EventSystem::PointerUp(int id, Vector2 p) { push({EventKind::Up, id, p, {}}); }
void EventSystem::Wheel(Vector2 p, float steps) { push({EventKind::Wheel, 0, p, {}, steps}); }
void EventSystem::TypeText(std::string_view t) { push({EventKind::Text, 0, {}, std::string(t)}); }
void EventSystem::Backspace() { push({EventKind::Backspace, 0, {}, {}}); }
void EventSystem::Submit() { push({EventKind::Submit, 0, {}, {}}); }

void EventSystem::CancelAllPointers() {
    for (auto& [id, s] : pointers()) {
        Vector2 screen = s.canvas ? s.canvas->CanvasToScreen(s.lastPosition) : Vector2{};
        // Queued as an ordinary up, behind events already waiting, so press and drag receivers
        // still get their closing calls. The last position is turned back into pixels because
        // handleUp expects them.
        push({EventKind::Up, id, screen, {}});
    }
}

void EventSystem::Process() {
    // Handlers may queue more (a click that cancels pointers); those run in this pass too.
    while (!queue().empty()) {
        QueuedEvent e = std::move(queue().front());
        queue().pop_front();
        // A press or a move made on a screen a scene load has replaced does not reach the new one
        // (an Up still ends its pointer).
        if (e.scenes != SceneManager::singleLoads() && (e.kind == EventKind::Down || e.kind == EventKind::Move))
            continue;
        Canvas::ForceUpdateCanvases();
        switch (e.kind) {
            case EventKind::Down: handleDown(e.pointerId, e.screen); break;
            case EventKind::Move: handleMove(e.pointerId, e.screen); break;
            case EventKind::Up: handleUp(e.pointerId, e.screen); break;
            case EventKind::Text:
                if (InputField* f = InputField::focused()) f->Insert(e.text);
                break;
            case EventKind::Backspace:
                if (InputField* f = InputField::focused()) f->Backspace();
                break;
            case EventKind::Submit: InputField::EndEditOfFocused(); break;
            case EventKind::Wheel: handleWheel(e.screen, e.amount); break;
        }
    }
    UiFocus::Process();
}

UiHit EventSystem::Raycast(Vector2 screen) {
    std::vector<Canvas*> canvases = Canvas::all();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // Converted for each canvas, as their scale factors can differ.
        Vector2 p = (*it)->ScreenToCanvas(screen);
        if (GameObject* g = hitIn(*(*it)->gameObject(), p, true)) return {g, *it, p};
    }
    return {};
}

void EventSystem::Reset() {
    queue().clear();
    pointers().clear();
    gShownKnown = false;
    InputField::EndEditOfFocused();
    UiFocus::Reset();
}

void EventSystem::Install() {
    if (gInstalled) return;
    gInstalled = true;
    Runtime::AddHook(FramePhase::Input, [] { Process(); });
    Runtime::AddHook(FramePhase::FrameEnd, [] {
        gShownScenes = SceneManager::singleLoads();
        gShownKnown = true;
    });
}

}  // namespace rw
