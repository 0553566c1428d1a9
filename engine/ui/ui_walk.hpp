#pragma once
// One pass over a canvas tree in drawing order (parent first, children in sibling order), laying out each
// active element and carrying the canvas-group state down. Drawing and hit testing both walk this way, so
// what a finger hits is what was drawn on top.

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

struct UiNode {
    Object& object;
    const UiLayout& layout;
    Rect screen;   // canvas pixels, y down
    float alpha;   // group opacity down to here
    bool blocks;   // touches stop on this node's graphics
};

namespace detail {

inline void applyGroup(const Object& o, float& alpha, bool& blocks) {
    const CanvasGroup* g = o.get<CanvasGroup>();
    if (g && g->enabled()) {
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
    }
    if (alpha <= 0) blocks = false;
}

template <class Visit>
void walkNode(Object& o, const RectTransform* rt, const UiLayout& layout, float alpha, bool blocks,
              float canvasHeight, Visit& visit) {
    const Rect screen = layout.screenRect(canvasHeight);
    UiLayout::store(rt, screen);
    visit(UiNode{o, layout, screen, alpha, blocks});
    // A faded-out subtree is neither drawn nor touched: nothing below it needs laying out.
    if (alpha <= 0) return;
    for (size_t i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (!c->activeSelf()) continue;
        float childAlpha = alpha;
        bool childBlocks = blocks;
        applyGroup(*c, childAlpha, childBlocks);
        const RectTransform* childRt = c->get<RectTransform>();
        walkNode(*c, childRt, layout.child(*c, childRt), childAlpha, childBlocks, canvasHeight, visit);
    }
}

}  // namespace detail

template <class Visit>
void walkCanvas(const Canvas& canvas, const ScreenMapping& mapping, Visit&& visit) {
    Object& root = canvas.gameObject();
    float alpha = 1;
    bool blocks = true;
    detail::applyGroup(root, alpha, blocks);
    detail::walkNode(root, root.get<RectTransform>(), UiLayout::root(canvas, mapping), alpha, blocks,
                     mapping.canvasSize.y, visit);
}

}  // namespace eng
