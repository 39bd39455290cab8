#pragma once
// Pointer and text input for the interface. The app (or a test) queues raw events between frames;
// they are handled in the Input phase of the next frame, in the order queued, after a layout
// refresh, so every handler runs inside the frame loop like any other game code.
//
// Hit test: over the enabled canvases from the top (highest sortingOrder, then the last enabled), the
// topmost element under the point whose Graphic is enabled and a raycast target, in the order the
// renderer draws (children over their parent, later siblings over earlier ones). Inactive objects,
// elements under a CanvasGroup that does not block raycasts, and children outside a clipping parent
// are passed over. See PointerHandler.h for how events reach components.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace rw {

class Canvas;

struct UiHit {
    GameObject* object = nullptr;  // null: nothing was hit
    Canvas* canvas = nullptr;
    Vector2 canvasPosition;
    explicit operator bool() const { return object != nullptr; }
};

class EventSystem {
public:
    EventSystem() = delete;

    // Pixels from the top-left of the screen. Pointer ids tell fingers (and the mouse) apart.
    static void PointerDown(int pointerId, Vector2 screenPixels);
    static void PointerMove(int pointerId, Vector2 screenPixels);
    static void PointerUp(int pointerId, Vector2 screenPixels);
    // A mouse wheel turned `steps` notches (> 0 away from the player) over `screenPixels`: the scroll
    // view under it moves its content by 60 canvas units a notch, away toward its start (the top, or
    // the left of a sideways one).
    static void Wheel(Vector2 screenPixels, float steps);
    // Lifts every pointer that is down, as when the window loses focus.
    static void CancelAllPointers();
    // Text for the focused text field (UTF-8), a backspace, and a submit (return key).
    static void TypeText(std::string_view utf8);
    static void Backspace();
    static void Submit();

    // Handles every queued event now, then the keyboard's and pad's focus moves (UiFocus). The Input
    // phase does this each frame.
    static void Process();
    // The topmost hit element, from the rectangles of the last layout refresh.
    static UiHit Raycast(Vector2 screenPixels);

    // Canvas units a pressed pointer must move before a drag starts.
    static constexpr float kDragThreshold = 10;

    // Drops queued events, pointer state and the focus (between tests).
    static void Reset();
    // Adds the Input-phase hook; done by the first queued event.
    static void Install();
};

}  // namespace rw
