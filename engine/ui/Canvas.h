#pragma once
// The root of an interface: every element below the Canvas's object is laid out on it. A canvas
// covers the whole screen. With ScaleWithScreenSize (the default) it keeps about the reference
// resolution in canvas units on any screen: the scale blends the width and height ratios
// (matchWidthOrHeight 0 = width, 1 = height, in log space), so a 1280x720 screen shows the
// 1920x1080 reference exactly, scaled by 2/3.
//
// Coordinates: canvas units have their origin at the lower-left of the screen, y up. Screen
// positions are pixels with the origin at the top-left, y down, as windows and touch screens
// report them. The object needs a RectTransform; its own anchors and position are ignored.
// A Canvas inside another canvas's hierarchy is a canvas of its own.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rw {

class Canvas : public Component {
    RW_COMPONENT(Canvas)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};  // canvas units, > 0
    float matchWidthOrHeight = 0.5f;          // 0..1
    float constantScaleFactor = 1;            // pixels per canvas unit in ConstantPixelSize, > 0
    int sortingOrder = 0;                     // higher is drawn over lower and hit first

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The canvas size in canvas units.
    Vector2 size() const;
    Vector2 ScreenToCanvas(Vector2 screenPixels) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // Brings this canvas's rectangles and layout groups up to date: those of the elements on show,
    // or of hidden ones too (what a panel will measure when it shows).
    enum class Hidden { Skip, LayOut };
    void UpdateLayout(Hidden hidden = Hidden::Skip);

    void OnEnable() override;
    void OnDisable() override;

    // The screen in pixels; the app sets it from the window (default 1920x1080).
    static void SetScreenSize(Vector2 pixels);
    static Vector2 screenSize();
    // Enabled canvases in drawing order: by sortingOrder, then the order they were enabled.
    static std::vector<Canvas*> all();
    // Every enabled canvas brings its layout up to date, hidden elements included.
    static void ForceUpdateCanvases();

private:
    void layoutElement(RectTransform& rt, const RectTransform& parent);
    void layoutChildren(RectTransform& parent, Hidden hidden);
    uint64_t enableOrder_ = 0;
    // The last factor worked out and what it was worked out from: it is asked for many times a frame.
    struct Factor {
        Vector2 screen, reference;
        float match = -1, value = 1;
    };
    mutable Factor factor_;
};

}  // namespace rw
