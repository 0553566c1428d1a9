#pragma once
// Where a UI element sits inside its parent's rectangle.
//
// Layout space is y up, in canvas pixels: anchor (0,0) is the parent's bottom-left corner, (1,1) its
// top-right, and a positive y moves up, the way menus are authored. The anchors pick a reference area of
// the parent; sizeDelta is how much bigger than that area the element is (its plain size when both anchors
// are the same point); the pivot is the element's own point that sits at anchoredPosition, measured from
// the anchors' reference point (the anchors' area interpolated by the pivot).
//
// anchoredPosition is the object's local x and y, so tweens and code that move the object move the element.
// The object's local scale scales the element and its children about the pivot. Rotation is not drawn.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Canvas;

// Maps an element's own layout space onto the canvas (scale, then offset); y up.
struct UiFrame {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    Vec2 apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
};

// The camera mapping that places world-space canvases on the screen.
struct ScreenMapping {
    Vec2 cameraPosition;
    float pixelsPerUnit = 100;
    Vec2 canvasSize{1920, 1080};
    Vec2 worldToScreen(Vec3 p) const {
        return {canvasSize.x * 0.5f + (p.x - cameraPosition.x) * pixelsPerUnit,
                canvasSize.y * 0.5f - (p.y - cameraPosition.y) * pixelsPerUnit};
    }
};

class RectTransform : public Cloneable<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // Fills the parent, inset by the given margins (left, bottom, right, top), in pixels.
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Both anchors and the pivot at one point of the parent, with a plain size and offset.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});

    // The element's rectangle in its parent's layout space (y up), given the parent's rectangle.
    Rect rectIn(const Rect& parentRect) const;

    // Where the element is on the screen now, in canvas pixels (y down); computed through the parents.
    // An element outside any canvas gives an empty rectangle.
    Rect screenRect(const ScreenMapping& mapping = {}) const;
    // Where it was at the last layout pass of its canvas (input routing or drawing); cheap.
    const Rect& laidOutRect() const { return laidOut_; }
    // The middle of screenRect(), or of the last layout when that is empty: where a finger (or a key
    // pressing for one) lands on it now.
    Vec2 middleNow() const {
        Rect r = screenRect();
        if (r.w <= 0 || r.h <= 0) r = laidOut_;
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }

private:
    friend struct UiLayout;
    mutable Rect laidOut_{};
};

// The layout arithmetic shared by drawing, hit testing and screenRect().
struct UiLayout {
    Rect rect;       // in the element's own layout space (y up)
    UiFrame frame;   // own layout space -> canvas (y up)
    float textScale = 1;  // canvas pixels per layout pixel at the canvas root (text is rasterised at this)

    // The layout of a child object (with or without a RectTransform) inside this one.
    UiLayout child(const Object& o, const RectTransform* rt) const;
    // Canvas pixels, y down.
    Rect screenRect(float canvasHeight) const;
    static void store(const RectTransform* rt, const Rect& screen) {
        if (rt) rt->laidOut_ = screen;
    }

    static UiLayout root(const Canvas& canvas, const ScreenMapping& mapping);
};

}  // namespace eng
