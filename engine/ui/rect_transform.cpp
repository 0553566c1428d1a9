/*
 * Turns anchors, pivot and size into rectangles, first inside the parent and then on the canvas.
 * UiLayout carries the result down the tree: root() sets the first rectangle and frame, child()
 * derives the next through rectIn(), and screenRect() applies the frame and flips y.
 * RectTransform::screenRect() climbs to the root canvas and runs this chain anew on each call,
 * leaving the stored layout alone.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"

#include <cmath>

namespace eng {

Vec2 RectTransform::anchoredPosition() const { return gameObject().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec3 l = gameObject().localPosition();
    gameObject().setLocalPosition({p.x, p.y, l.z});
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // With a centred pivot, unequal margins move the middle by half their difference: left 30 and
    // right 10 make the element 40 narrower than its parent and shift it 10 to the right.
    setAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    sizeDelta = size;
    setAnchoredPosition(position);
}

Rect RectTransform::rectIn(const Rect& p) const {
    const float minX = p.x + anchorMin.x * p.w, maxX = p.x + anchorMax.x * p.w;
    const float minY = p.y + anchorMin.y * p.h, maxY = p.y + anchorMax.y * p.h;
    const float w = maxX - minX + sizeDelta.x, h = maxY - minY + sizeDelta.y;
    const Vec2 pos = anchoredPosition();
    // In a parent 400 wide at x 0, anchors at 0.5, pivot 0, position 10 and size 100 put the pivot
    // at 210, so the element spans 210 to 310.
    const float pivotX = minX + (maxX - minX) * pivot.x + pos.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + pos.y;
    return {pivotX - pivot.x * w, pivotY - pivot.y * h, w, h};
}

namespace {

// The layout of o, found from its canvas root down; false if o is in no canvas.
bool layoutOf(const Object& o, const ScreenMapping& mapping, UiLayout& out) {
    const Canvas* canvas = o.get<Canvas>();
    // Only a root canvas ends the climb; a nested one is laid out like any other child.
    if (canvas && canvas->isRoot()) {
        out = UiLayout::root(*canvas, mapping);
        return true;
    }
    UiLayout parent;
    if (!o.parent() || !layoutOf(*o.parent(), mapping, parent)) return false;
    out = parent.child(o, o.get<RectTransform>());
    return true;
}

}  // namespace

Rect RectTransform::screenRect(const ScreenMapping& mapping) const {
    UiLayout l;
    if (!layoutOf(gameObject(), mapping, l)) return {};
    return l.screenRect(mapping.canvasSize.y);
}

UiLayout UiLayout::child(const Object& o, const RectTransform* rt) const {
    // Elements without a RectTransform (plain grouping objects) take their parent's place.
    if (!rt) return *this;
    UiLayout c;
    c.textScale = textScale;
    c.rect = rt->rectIn(rect);
    const Vec2 q{c.rect.x + rt->pivot.x * c.rect.w, c.rect.y + rt->pivot.y * c.rect.h};
    const Vec3 s = o.localScale();
    // With q.x = 100, s.x = 0.5 and an unscaled parent, the offset is 50, so x 100 maps to 50 +
    // 0.5 * 100 = 100: the pivot stays put.
    c.frame.scale = {frame.scale.x * s.x, frame.scale.y * s.y};
    // Scaling about the pivot q: parent point p' = q + (p - q) * s, then the parent's own frame.
    c.frame.offset = {frame.offset.x + frame.scale.x * q.x * (1 - s.x),
                      frame.offset.y + frame.scale.y * q.y * (1 - s.y)};
    return c;
}

Rect UiLayout::screenRect(float canvasHeight) const {
    const Vec2 a = frame.apply({rect.x, rect.y});
    const Vec2 b = frame.apply({rect.x + rect.w, rect.y + rect.h});
    // The upper edge in y-up space gives y in y-down space: on a canvas 1080 high, 1000 becomes
    // 80. Minimum and maximum keep the size positive when a scale is negative.
    const float top = std::max(a.y, b.y);
    return {std::min(a.x, b.x), canvasHeight - top, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

UiLayout UiLayout::root(const Canvas& canvas, const ScreenMapping& mapping) {
    UiLayout l;
    const Object& o = canvas.gameObject();
    if (canvas.renderMode == Canvas::RenderMode::ScreenSpace) {
        l.rect = {0, 0, mapping.canvasSize.x, mapping.canvasSize.y};
        return l;
    }
    const RectTransform* rt = o.get<RectTransform>();
    const Vec2 size = rt ? rt->sizeDelta : Vec2{};
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    // The pivot becomes the layout origin, so the frame's offset is simply where the object's
    // position lands on the screen.
    l.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec2 s = mapping.worldToScreen(o.position());
    // worldToScreen() answers y down while the frame works y up, hence the flip.
    l.frame.offset = {s.x, mapping.canvasSize.y - s.y};
    const Vec3 scale = o.lossyScale();
    // A mirrored or turned enemy keeps an upright bar: only the size of the scale counts.
    l.frame.scale = {std::fabs(scale.x) * mapping.pixelsPerUnit, std::fabs(scale.y) * mapping.pixelsPerUnit};
    l.textScale = l.frame.scale.y;
    return l;
}

}  // namespace eng
