#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along the slider.
// onValueChanged runs with the new value whenever the value changes (from code too), never when a set
// leaves it as it was. The optional fill and handle elements are moved to show the value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rw {

class RectTransform;

class Slider : public Selectable {
    RW_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;    // stretched from the start to the value
    Handle<RectTransform> handleRect;  // pinned at the value
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Changing the range keeps the value inside it (and reports the change).
    void SetRange(float minValue, float maxValue);
    void SetMinValue(float v) { SetRange(v, max_); }
    void SetMaxValue(float v) { SetRange(min_, v); }

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers). A value that is not finite is refused
    // with a log line.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 across the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    uint32_t pointerKinds() const override { return kPress | kDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void Awake() override { updateVisuals(); }
    void RemapReferences(const CloneMap& map) override;

private:
    bool set(float v, bool notify);
    void setFromPointer(const PointerEvent& e);
    void updateVisuals();
    float min_ = 0, max_ = 1, value_ = 0;
    bool tracking_ = false;  // a pointer pressed on it is moving the value
};

}  // namespace rw
