#pragma once
// What an interface component implements to receive pointer (mouse or touch) events. The event
// system finds the topmost hit element, then gives each kind of event to the nearest component at
// or above it that asks for that kind:
//   Press  OnPointerDown when the pointer goes down, OnPointerMove on every move while it is down,
//          OnPointerUp when it is lifted (or when a drag is taken over by another element)
//   Click  OnPointerClick when the pointer is lifted over the element it went down on
//   Drag   OnBeginDrag once the pointer has moved past the drag threshold, OnDrag, OnEndDrag;
//          a drag taken by another element than the pressed one cancels the press and the click
// Positions are canvas units of the canvas that was hit at the press.
#include <cstdint>

#include "engine/core/Math.h"

namespace rw {

class Canvas;

struct PointerEvent {
    int pointerId = 0;        // the mouse, or one finger
    Vector2 position;         // canvas units, now
    Vector2 delta;            // canvas units since the previous event of this pointer
    Vector2 pressPosition;    // canvas units, where it went down
    Vector2 screenPosition;   // pixels, top-left origin
    Canvas* canvas = nullptr; // the canvas of the press, for this call only
};

class PointerHandler {
public:
    enum Kind : uint32_t { kPress = 1, kClick = 2, kDrag = 4 };
    virtual ~PointerHandler() = default;
    // The kinds this handler takes (a mask of Kind).
    virtual uint32_t pointerKinds() const = 0;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace rw
