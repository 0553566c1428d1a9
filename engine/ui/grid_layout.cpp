/*
 * Places the active children that have a RectTransform by rewriting their anchors, pivot, size and
 * position on each pass; skipped children leave no gap.
 */
#include "engine/ui/grid_layout.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void GridLayout::arrange() {
    int perRow = columns;
    if (perRow <= 0) {
        const RectTransform* own = gameObject().get<RectTransform>();
        // The width as laid out at the last pass (the element's own width in canvas pixels).
        const float width = own ? own->laidOutRect().w - paddingLeft : 0;
        // A row of n cells has n - 1 gaps, so one gap is added first: width 640, cell 200 and
        // spacing 20 give 660 / 220 = 3.
        perRow = std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
    }
    int index = 0;
    for (Object* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        RectTransform* rt = child->get<RectTransform>();
        if (!rt) continue;
        const int col = index % perRow, row = index / perRow;
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = cellSize;
        rt->setAnchoredPosition({paddingLeft + col * (cellSize.x + spacing.x), -(paddingTop + row * (cellSize.y + spacing.y))});
        ++index;
    }
}

}  // namespace eng
