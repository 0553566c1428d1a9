/*
 * Turns a value, a bound or a finger position into anchors for the fill and handle. A press or
 * drag goes through followPointer(), which finds a fraction of the track, then
 * setNormalizedValue() and set(), where the value is clamped, stored, shown and reported, in that
 * order.
 */
#include "engine/ui/slider.hpp"

#include "engine/core/object.hpp"

#include <cmath>

namespace eng {

// fillRect and handleRect stay empty, so onCreate() finds the copy's own children instead of
// moving the original's.
Slider::Slider(const Slider& other)
    : Cloneable<Slider, Selectable>(other),
      direction(other.direction),
      wholeNumbers(other.wholeNumbers),
      min_(other.min_),
      max_(other.max_),
      value_(other.value_) {}

std::unique_ptr<Component> Slider::asBuilt() const {
    auto copy = std::make_unique<Slider>(*this);
    // The copy constructor drops the links, so they are put back by hand.
    keepLinksIn(*copy);
    copy->fillRect = fillRect;
    copy->handleRect = handleRect;
    return copy;
}

float Slider::clamped(float v) const {
    // std::clamp would let NaN through, and NaN never equals value_, so it becomes min_. hi keeps
    // the clamp legal when min_ is above max_: everything then clamps to min_.
    if (std::isnan(v)) v = min_;
    const float hi = std::max(min_, max_);
    v = std::clamp(v, min_, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    v = clamped(v);
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
    // set() returns early if the value held, yet its share of the range changed: 5 of 0..10 is
    // 0.5, of 0..20 it is 0.25.
    updateVisuals();
}

float Slider::normalizedValue() const {
    const float range = max_ - min_;
    return range > 0 ? (value_ - min_) / range : 0;
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * math::clamp01(t)); }

void Slider::onCreate() {
    Selectable::onCreate();
    if (!fillRect)
        if (Object* o = gameObject().findChild("Fill Area/Fill")) fillRect = o->get<RectTransform>();
    if (!handleRect)
        if (Object* o = gameObject().findChild("Handle Slide Area/Handle")) handleRect = o->get<RectTransform>();
    updateVisuals();
}

void Slider::updateVisuals() {
    // Only the anchors along the slider's axis move; across it they stay as authored.
    const float t = normalizedValue();
    // For a reversed direction at t = 0.25 the fill spans 0.75 to 1 and the handle sits at 0.75.
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    auto along = [vertical](Vec2& v) -> float& { return vertical ? v.y : v.x; };
    if (RectTransform* fill = fillRect.get()) {
        along(fill->anchorMin) = reverse ? 1 - t : 0;
        along(fill->anchorMax) = reverse ? 1 : t;
    }
    if (RectTransform* handle = handleRect.get())
        along(handle->anchorMin) = along(handle->anchorMax) = reverse ? 1 - t : t;
}

void Slider::followPointer(Vec2 p) {
    // The area the handle slides over, else the fill's area, else the slider itself (canvas pixels, y down).
    Rect area = gameObject().get<RectTransform>() ? gameObject().get<RectTransform>()->laidOutRect() : Rect{};
    if (handleRect && handleRect->gameObject().parent())
        if (auto* rt = handleRect->gameObject().parent()->get<RectTransform>()) area = rt->laidOutRect();
    if (!handleRect && fillRect && fillRect->gameObject().parent())
        if (auto* rt = fillRect->gameObject().parent()->get<RectTransform>()) area = rt->laidOutRect();
    float t;
    // Screen y runs down, so BottomToTop measures from the lower edge: y 100, height 200, finger
    // at 250 gives (300 - 250) / 200 = 0.25. A finger beyond the ends is clamped in
    // setNormalizedValue().
    switch (direction) {
        case Direction::LeftToRight: t = area.w > 0 ? (p.x - area.x) / area.w : 0; break;
        case Direction::RightToLeft: t = area.w > 0 ? (area.x + area.w - p.x) / area.w : 0; break;
        case Direction::BottomToTop: t = area.h > 0 ? (area.y + area.h - p.y) / area.h : 0; break;
        default: t = area.h > 0 ? (p.y - area.y) / area.h : 0; break;
    }
    setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    followPointer(e.position);
}

void Slider::onPointerDrag(const PointerEvent& e) {
    // Asked again on each move: the slider may have been disabled since the press.
    if (isInteractable()) followPointer(e.position);
}

}  // namespace eng
