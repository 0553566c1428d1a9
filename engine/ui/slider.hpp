#pragma once
// A bar with a value between min and max: the fill child stretches to the value and the handle child sits
// at it. A finger that presses an interactable slider sets the value where it is and drags it while held.
// Values are always kept within [min, max]; onValueChanged runs when the value really changes.
//
// The fill and handle are found at creation under their usual names ("Fill Area/Fill" and
// "Handle Slide Area/Handle") unless set; the handle's parent is the area the finger slides over.

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class Slider : public Cloneable<Slider, Selectable> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    // A d-pad press on a slider's middle would set it there: sliders are for fingers.
    Slider() { focusable = false; }
    Slider(const Slider& other);
    Slider& operator=(const Slider&) = default;
    std::unique_ptr<Component> asBuilt() const override;
    // A slider built with listeners cannot get them back; its template is built fresh each time.
    bool restorable() const override { return onValueChanged.listenerCount() == 0; }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    // Changing a bound clamps the value again (and reports it if that moved it).
    void setMinValue(float v);
    void setMaxValue(float v);
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0 at min, 1 at max (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onCreate() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;

private:
    float clamped(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void followPointer(Vec2 position);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace eng
